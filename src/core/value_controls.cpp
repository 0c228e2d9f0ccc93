#include "core/value_controls.h"

#include "protocol/text_codec.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

#include "protocol/sysex.h"

namespace qp::core {

namespace {

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isSign(char32_t c) { return c == U'+' || c == U'-'; }

// A number of digits with an optional leading sign; the text has been checked. Saturates far
// outside any range so that a long number still lands on the right end.
long long parseNumber(const std::string& text)
{
    long long v = 0;
    bool negative = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 0 && (c == '+' || c == '-')) {
            negative = c == '-';
            continue;
        }
        if (c < '0' || c > '9') break;
        v = std::min(v * 10 + (c - '0'), 1'000'000'000LL);
    }
    return negative ? -v : v;
}

std::string signedText(long long value) { return (value < 0 ? "-" : "+") + std::to_string(value < 0 ? -value : value); }

// The position a typed number stands for, by the inverse of the member's shown rule.
long long positionOfTyped(const BarMember& m, long long v)
{
    switch (m.shown) {
    case Shown::PlusOne: return v - 1;
    case Shown::Reversed99: return 99 - v;
    case Shown::Signed: return v + m.centre;
    case Shown::SignedReversed: return m.centre - v;
    default: return v;
    }
}

// Where an emptied edit box puts the bar: the position that shows 0 ("1" for p + 1).
int emptyPosition(const BarMember& m)
{
    switch (m.shown) {
    case Shown::Reversed99: return 99;
    case Shown::Signed:
    case Shown::SignedReversed: return m.centre;
    default: return 0;
    }
}

// The whole name array of the record (the field's characters, the terminator and filler);
// null for a record instance that does not exist.
std::uint8_t* nameBytes(ParameterStore& store, const FieldDesc& field, Unit unit)
{
    if (!isValidUnit(field, Unit{unit.index, 0, 0})) return nullptr;
    if (field.record == Record::Voice) return store.Voice[unit.index].Name;
    return store.PfmCommon.Name;
}

}  // namespace

std::string ValueControls::shownText(const BarMember& m, int position)
{
    // Wide enough for any number a document can hold, at either end.
    const long long p = position;
    switch (m.shown) {
    case Shown::Position: return std::to_string(p);
    case Shown::PlusOne: return std::to_string(p + 1);
    case Shown::Reversed99: return std::to_string(99 - p);
    case Shown::Signed: return signedText(p - m.centre);
    // The centre shows "+0" from either side.
    case Shown::SignedReversed: return signedText(m.centre - p);
    case Shown::Text: return m.text ? m.text(p) : std::string();
    }
    return {};
}

// ---- members ----------------------------------------------------------------------------

ValueControls::~ValueControls()
{
    for (auto& p : bars_) {
        p.bar.onChange = nullptr;
        p.edit.onChange = nullptr;
        p.edit.onExit = nullptr;
        p.edit.onKeyDown = nullptr;
    }
    for (auto& c : choices_) {
        if (auto* combo = dynamic_cast<ui::ComboBox*>(&c.control)) combo->onChange = nullptr;
        if (auto* radio = dynamic_cast<ui::RadioGroup*>(&c.control)) radio->onClick = nullptr;
        if (auto* check = dynamic_cast<ui::CheckBox*>(&c.control)) check->onClick = nullptr;
    }
    for (auto& p : pans_) {
        p.bar.onChange = nullptr;
        p.list.onChange = nullptr;
    }
    for (auto& n : names_) n.edit.onChange = nullptr;
}

const BarPair& ValueControls::add(BarMember m)
{
    if (!m.field) throw std::logic_error(m.stem + " has no field");
    if (m.largeStep <= 0) throw std::logic_error(m.stem + " states no large step");
    const bool showsSigned = m.shown == Shown::Signed || m.shown == Shown::SignedReversed;
    const bool typeable = m.family != Family::ReadOnly;
    // The edit handlers read back what they show: a typed pair shows a number of its own kind.
    if (typeable && (showsSigned != (m.family == Family::Signed) || m.shown == Shown::Text))
        throw std::logic_error(m.stem + ": its edit box can't read back what it shows");
    if (m.shown == Shown::Text && !m.text) throw std::logic_error(m.stem + " has no text");
    auto& bar = ctx_.window.get<ui::ScrollBar>(m.stem + "Bar");
    auto& edit = ctx_.window.get<ui::EditBox>(m.edit.empty() ? m.stem + "Edit" : m.edit);
    bar.setRange(m.min.value_or(m.field->min), m.max.value_or(m.field->max));
    bar.setLargeStep(m.largeStep);
    bar.setPosition(m.rest);
    edit.setMaxLength(m.maxLength);
    edit.setReadOnly(m.family == Family::ReadOnly);
    edit.setText(shownText(m, bar.position()));

    auto& p = bars_.emplace_back(BarPair{std::move(m), bar, edit});
    bar.onChange = [this, &p] { barChange(p); };
    edit.onKeyDown = [this, &p](int& key, ui::ShiftState) { editKeyDown(p, key); };
    if (p.member.family != Family::ReadOnly) edit.onChange = [this, &p] { editChange(p); };
    if (p.member.family == Family::Signed) edit.onExit = [this, &p] { editExit(p); };
    return p;
}

const Choice& ValueControls::add(ChoiceMember m)
{
    if (!m.field) throw std::logic_error(m.name + " has no field");
    ui::Control* c = ctx_.window.find(m.name);
    if (!c) throw std::logic_error("no control " + m.name);
    auto& choice = choices_.emplace_back(Choice{std::move(m), *c});
    const auto fire = [this, &choice] { choiceChange(choice); };
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&choice.control))
        combo->onChange = fire;
    else if (auto* radio = dynamic_cast<ui::RadioGroup*>(&choice.control))
        radio->onClick = fire;
    else if (auto* check = dynamic_cast<ui::CheckBox*>(&choice.control))
        check->onClick = fire;
    else
        throw std::logic_error(choice.member.name + " is no choice control");
    return choice;
}

const PanPair& ValueControls::add(PanMember m)
{
    if (!m.field) throw std::logic_error(m.stem + " has no field");
    auto& bar = ctx_.window.get<ui::ScrollBar>(m.stem + "Bar");
    auto& list = ctx_.window.get<ui::ComboBox>(m.stem);
    bar.setRange(m.field->min, m.field->max);
    bar.setLargeStep(m.largeStep);
    auto& p = pans_.emplace_back(PanPair{std::move(m), bar, list});
    bar.onChange = [this, &p] { panBarChange(p); };
    list.onChange = [this, &p] { panListChange(p); };
    return p;
}

const NameEdit& ValueControls::add(NameMember m)
{
    if (!m.field || m.field->coding != Coding::Name) throw std::logic_error(m.name + " edits no name");
    auto& edit = ctx_.window.get<ui::EditBox>(m.name);
    edit.setMaxLength(m.field->count);
    auto& n = names_.emplace_back(NameEdit{std::move(m), edit});
    edit.onChange = [this, &n] { nameChange(n); };
    return n;
}

ValueControls::Target ValueControls::targetOf(const FieldDesc* field, Select select, Unit unit,
                                              const FieldDesc* unvoiced) const
{
    const auto tab = [this](const char* name) { return std::max(0, ctx_.window.get<ui::TabControl>(name).tabIndex()); };
    switch (select) {
    case Select::Fixed: break;
    case Select::Part: unit.index = tab("Pfm_PartTab"); break;
    case Select::Voice: unit.index = tab("Vc_VoiceTab"); break;
    case Select::Operator: {
        unit.index = tab("Vc_VoiceTab");
        const int t = tab("Vc_OperatorTab");
        unit.op = t % kOperatorCount;
        if (t >= kOperatorCount && unvoiced) field = unvoiced;
        break;
    }
    case Select::EffectBlock: {
        static const FieldDesc* const rows[] = {&fieldOf(&TPfmEffect::ReverbPara), &fieldOf(&TPfmEffect::VariationPara),
                                                &fieldOf(&TPfmEffect::InsertionPara)};
        const int block = tab("Pfm_Effect_Tab") - 1;
        field = block >= 0 && block < static_cast<int>(std::size(rows)) ? rows[block] : nullptr;
        break;
    }
    }
    return {field, unit};
}

void ValueControls::storeAndSend(Target t, int value, const std::function<void(int)>& also, ui::Control* focusTo)
{
    if (!t.field) return;
    writeField(ctx_.store, *t.field, t.unit, value);
    if (also) also(value);
    const auto message = buildParameterChange(ctx_.store, *t.field, t.unit, &ctx_.tables);
    // After any movement of a bar the keys go on from its edit box (or its list).
    if (focusTo && !focusTo->focused()) focusTo->setFocus();
    if (message) ctx_.proto.SendSysEx(*message);
    ctx_.proto.MarkModified();
}

// ---- bar pairs --------------------------------------------------------------------------

void ValueControls::barChange(const BarPair& p)
{
    if (ctx_.updating != 0) return;
    const auto& m = p.member;
    const int position = p.bar.position();
    p.edit.setText(shownText(m, position));
    storeAndSend(targetOf(m.field, m.select, m.unit, m.unvoicedField), position, m.also, &p.edit);
}

void ValueControls::settle(const BarPair& p, long long position)
{
    const int lo = p.bar.min();
    const int hi = p.bar.max();
    if (position < lo || position > hi) {
        const int end = position < lo ? lo : hi;
        p.bar.setPosition(end);
        p.edit.setText(shownText(p.member, end));
        // A plain number under a least above 0 (the velocity limits start at 1) is taken as
        // an emptied box is: the least, selected for the next digit.
        if (position < lo && p.member.family == Family::Unsigned && p.member.shown == Shown::Position)
            p.edit.setSelection(0, static_cast<int>(p.edit.text().size()));
    } else if (position != p.bar.position()) {
        p.bar.setPosition(static_cast<int>(position));
    } else if (p.member.family == Family::Signed) {
        // "5" and "+05" become "+5"; an unsigned number typed as it stands is left alone.
        p.edit.setText(shownText(p.member, p.bar.position()));
    }
}

void ValueControls::editChange(const BarPair& p)
{
    if (showing_) return;
    const std::string text = p.edit.text();
    const auto chars = codePoints(text);
    const int n = static_cast<int>(chars.size());
    if (p.member.family == Family::Signed) return signedEditChange(p, text, n);

    if (!std::all_of(chars.begin(), chars.end(), isDigit)) {
        p.edit.setText(shownText(p.member, p.bar.position()));
        p.edit.setCaret(n);
    }
    if (n == 0) {
        // The next digit typed replaces the selected text.
        p.bar.setPosition(emptyPosition(p.member));
        p.edit.setText(shownText(p.member, p.bar.position()));
        p.edit.setSelection(0, 1);
        return;
    }
    settle(p, positionOfTyped(p.member, parseNumber(p.edit.text())));
}

void ValueControls::signedEditChange(const BarPair& p, const std::string& text, int n)
{
    const auto chars = codePoints(text);
    bool hold = false;
    for (int i = 0; i < n; ++i) {
        const char32_t c = chars[static_cast<std::size_t>(i)];
        if (isDigit(c)) continue;
        if (isSign(c) && i == 0) {
            if (n == 1) hold = true;  // a lone sign waits for digits or for the exit
            continue;
        }
        if (isSign(c)) hold = true;
        p.edit.setText(shownText(p.member, p.bar.position()));
        p.edit.setSelection(0, 2);
    }
    if (n == 0) {
        p.bar.setPosition(emptyPosition(p.member));
        p.edit.setText(shownText(p.member, p.bar.position()));
        p.edit.setSelection(0, 2);
        return;
    }
    if (hold) return;
    settle(p, positionOfTyped(p.member, parseNumber(p.edit.text())));
    p.edit.setCaret(n + 1);
}

void ValueControls::editExit(const BarPair& p)
{
    const std::string text = p.edit.text();
    if (text == "+" || text == "-") p.edit.setText(shownText(p.member, p.bar.position()));
}

void ValueControls::editKeyDown(const BarPair& p, int key)
{
    int step = 0;
    switch (key) {
    case ui::Key::PageUp: step = p.member.pageStep; break;
    case ui::Key::PageDown: step = -p.member.pageStep; break;
    case ui::Key::Up: step = 1; break;
    case ui::Key::Down: step = -1; break;
    default: return;
    }
    if (p.member.reversedKeys) step = -step;
    // The bar stops at its ends; the key goes on to the edit box as usual.
    p.bar.setPosition(std::clamp(p.bar.position() + step, p.bar.min(), p.bar.max()));
}

void ValueControls::show(const BarPair& p, int value)
{
    p.bar.setPosition(value);
    // A number beyond the bar's range (a document or a dump may hold one) stands in the edit
    // box as the store holds it, so the screen never shows a value that neither the store nor
    // the synthesizer has; a signed number and a table's text tell where the bar stands.
    const std::string text = shownText(p.member, p.member.family == Family::Unsigned ? value : p.bar.position());
    // The edit's own handler would take such a number back to the bar's end.
    const bool wasShowing = std::exchange(showing_, true);
    p.edit.setText(text);
    showing_ = wasShowing;
}

void ValueControls::showBar(const BarPair& p, int position)
{
    p.bar.setPosition(position);
    p.edit.setText(shownText(p.member, p.bar.position()));
}

// ---- choices ----------------------------------------------------------------------------

namespace {
int valueOf(const ui::Control& c)
{
    if (auto* combo = dynamic_cast<const ui::ComboBox*>(&c)) return combo->itemIndex();
    if (auto* radio = dynamic_cast<const ui::RadioGroup*>(&c)) return radio->itemIndex();
    return dynamic_cast<const ui::CheckBox&>(c).checked() ? 1 : 0;
}
}  // namespace

void ValueControls::choiceChange(const Choice& c)
{
    if (ctx_.updating != 0) return;
    const int index = valueOf(c.control);
    if (index < 0) return;  // no item: nothing to store
    const auto& m = c.member;
    const auto target = targetOf(m.field, m.select, m.unit);
    storeAndSend(target, index + m.offset, m.also, nullptr);
    if (target.field && m.after) m.after(index);
}

void ValueControls::show(const Choice& c, int value)
{
    // A document's value may be any number, one the offset would carry past the int's range.
    const long long wide = static_cast<long long>(value) - c.member.offset;
    const int index = wide >= 0 && wide <= std::numeric_limits<int>::max() ? static_cast<int>(wide) : -1;
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&c.control))
        combo->setItemIndex(index);
    else if (auto* radio = dynamic_cast<ui::RadioGroup*>(&c.control))
        radio->setItemIndex(index);
    else
        dynamic_cast<ui::CheckBox&>(c.control).setChecked(index == 1);
}

// ---- pan --------------------------------------------------------------------------------

void ValueControls::panBarChange(const PanPair& p)
{
    if (ctx_.updating != 0) return;
    const int position = p.bar.position();
    p.list.setItemIndex(position - p.member.offset);
    storeAndSend(targetOf(p.member.field, p.member.select, p.member.unit), position, nullptr, &p.list);
}

void ValueControls::panListChange(const PanPair& p)
{
    if (ctx_.updating != 0) return;
    // The list only moves the bar; the bar's handler stores and sends when it moved.
    p.bar.setPosition(p.list.itemIndex() + p.member.offset);
}

void ValueControls::show(const PanPair& p, int position)
{
    p.bar.setPosition(position);
    p.list.setItemIndex(p.bar.position() - p.member.offset);
}

// ---- names ------------------------------------------------------------------------------

void ValueControls::nameChange(const NameEdit& n)
{
    if (ctx_.updating != 0) return;
    const auto t = targetOf(n.member.field, n.member.select, n.member.unit);
    const int length = t.field->count;
    std::string bytes = utf8ToEightBit(n.edit.text());
    if (static_cast<int>(bytes.size()) > length) bytes.resize(static_cast<std::size_t>(length));
    // The text and its terminator; what lies behind stays as it was.
    std::uint8_t* name = nameBytes(ctx_.store, *t.field, t.unit);
    if (!name) return;
    std::copy(bytes.begin(), bytes.end(), name);
    name[bytes.size()] = 0;
    // Every position goes out, blanks past the end, so the synthesizer's name is whole.
    for (int j = 0; j < length; ++j) {
        const auto message = buildParameterChange(ctx_.store, *t.field, Unit{t.unit.index, 0, j});
        if (message) ctx_.proto.SendSysEx(*message);
    }
    ctx_.proto.MarkModified();
}

void ValueControls::show(const NameEdit& n)
{
    const auto t = targetOf(n.member.field, n.member.select, n.member.unit);
    if (const std::uint8_t* name = nameBytes(ctx_.store, *t.field, t.unit))
        n.edit.setText(eightBitToUtf8(std::span<const std::uint8_t>(name, static_cast<std::size_t>(t.field->count))));
}

}  // namespace qp::core
