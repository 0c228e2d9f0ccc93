#pragma once
// The value-control families of the editor pages. A member is one row of a table: its
// controls, the store field it edits, how the edit box shows and reads the position, its
// keys. One handler per family and event does the work for every member:
//
//   bar change   store the position, show it in the edit box, send the field, mark modified
//   edit change  repair the typed text and move the bar (the bar's handler does the rest)
//   edit exit    a lone sign goes back to the bar's text (signed pairs)
//   key down     Page Up/Down by the member's step, Up/Down by 1 (reversed where marked)
//   choice       store the item index or check state, send it, mark modified
//
// Every value handler returns at once while UpdatingControls is set; the edit handlers
// never test it, they only move their bar or rewrite their own text.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "protocol/field_table.h"
#include "protocol/parameter_store.h"
#include "core/protocol.h"
#include "platform/ui/window.h"
#include "tables/display_tables.h"

namespace qp::core {

// What the families work on: the page's window, the store and the way out.
struct FamilyContext {
    ui::Window& window;
    std::uint8_t& updating;  // TMainForm::UpdatingControls
    ParameterStore& store;
    const tables::DisplayTables& tables;
    Protocol& proto;
};

enum class Family : std::uint8_t {
    Unsigned,  // the edit box shows a plain number
    Signed,    // the edit box shows "+n" / "-n" around a centre
    ReadOnly,  // the edit box only shows the member's text and takes the step keys
};

// The edit box's text for bar position p.
enum class Shown : std::uint8_t {
    Position,        // p
    PlusOne,         // p + 1
    Reversed99,      // 99 - p (envelope times and levels on vertical bars)
    Signed,          // +-(p - centre)
    SignedReversed,  // +-(centre - p) (envelope levels on vertical bars)
    Text,            // the member's text function (read-only pairs)
};

// Which record instance receives the value: fixed by the member, or the one the page's tabs
// select when the handler runs.
enum class Select : std::uint8_t {
    Fixed,     // the member's unit
    Part,      // the part of Pfm_PartTab
    Voice,     // the voice of Vc_VoiceTab
    Operator,  // the voice of Vc_VoiceTab and the operator of Vc_OperatorTab
    // The rows of the effect block that Pfm_Effect_Tab shows (tab 1 reverb, 2 variation,
    // 3 insertion) in place of the member's field; the member's unit gives the row. On tab 0
    // there is no block and nothing is stored.
    EffectBlock,
};

// A scroll bar <stem>Bar with its edit box <stem>Edit.
struct BarMember {
    std::string stem;
    Family family = Family::Unsigned;
    const FieldDesc* field = nullptr;
    Select select = Select::Fixed;
    Unit unit{};                  // Fixed: the record instance; the element of an array field
    std::optional<int> min, max;  // the field's range unless stated
    int rest = 0;                 // the bar's position before the first refresh
    int largeStep = 0;            // the bar's own page step; every table states it
    int pageStep = 10;            // Page Up / Page Down in the edit box
    bool reversedKeys = false;    // vertical envelope bars: the keys move the other way
    Shown shown = Shown::Position;
    int centre = 0;               // Signed and SignedReversed
    int maxLength = 3;            // characters the user may type
    std::function<std::string(int position)> text;  // Shown::Text
    std::function<void(int position)> also;         // after showing, before sending
    // Operator members shared by both operator kinds: the field of an unvoiced operator.
    const FieldDesc* unvoicedField = nullptr;
    // The edit box, where it is not <stem>Edit: a bar that shows in another bar's box.
    std::string edit;
};

// A combo box, radio group or check box whose item index (or 1 / 0) is the value.
struct ChoiceMember {
    std::string name;
    const FieldDesc* field = nullptr;
    Select select = Select::Fixed;
    Unit unit{};
    // With the value stored (the item index + offset): dependents enabled or disabled, before
    // sending.
    std::function<void(int value)> also;
    std::function<void(int index)> after;  // once sent and marked modified
    int offset = 0;  // the stored value is the item index + offset (0 for check boxes)
};

// A scroll bar <stem>Bar carrying the value and the list <stem> of pan texts showing it.
struct PanMember {
    std::string stem;
    const FieldDesc* field = nullptr;
    Select select = Select::Fixed;
    Unit unit{};
    int offset = 0;  // item index = position - offset
    int largeStep = 10;
};

// A name edit: each change stores the text and sends every character position.
struct NameMember {
    std::string name;
    const FieldDesc* field = nullptr;  // a name field; its count is the name's length
    Select select = Select::Fixed;
    Unit unit{};
};

struct BarPair {
    BarMember member;
    ui::ScrollBar& bar;
    ui::EditBox& edit;
};

struct Choice {
    ChoiceMember member;
    ui::Control& control;
};

struct PanPair {
    PanMember member;
    ui::ScrollBar& bar;
    ui::ComboBox& list;
};

struct NameEdit {
    NameMember member;
    ui::EditBox& edit;
};

class ValueControls {
public:
    explicit ValueControls(FamilyContext context) : ctx_(context) {}
    // Unbinds the handlers: the window may outlive the families.
    ~ValueControls();
    ValueControls(const ValueControls&) = delete;
    ValueControls& operator=(const ValueControls&) = delete;

    // Finds the member's controls in the window, gives them the member's range, steps,
    // length and rest value, and binds the family handlers. The result lives as long as this.
    const BarPair& add(BarMember member);
    const Choice& add(ChoiceMember member);
    const PanPair& add(PanMember member);
    const NameEdit& add(NameMember member);

    // The family handlers, as bound to the controls.
    void barChange(const BarPair& p);
    void editChange(const BarPair& p);
    void editExit(const BarPair& p);
    void editKeyDown(const BarPair& p, int key);
    void choiceChange(const Choice& c);
    void panBarChange(const PanPair& p);
    void panListChange(const PanPair& p);
    void nameChange(const NameEdit& n);

    // Showing a stored value. The caller holds UpdatingControls, so nothing is stored or sent.
    // The bar stops at its ends; an unsigned pair's edit box shows the value itself.
    void show(const BarPair& p, int value);
    // Sets the bar and shows where it then stands, for values that are not the store's.
    void showBar(const BarPair& p, int position);
    void show(const Choice& c, int value);  // shows item value - offset
    void show(const PanPair& p, int position);
    void show(const NameEdit& n);

    // The edit box's text for a position.
    static std::string shownText(const BarMember& m, int position);

private:
    struct Target {
        const FieldDesc* field;  // null: nothing to store (no effect block shown)
        Unit unit;
    };
    Target targetOf(const FieldDesc* field, Select select, Unit unit, const FieldDesc* unvoiced = nullptr) const;
    // Stores the value, runs `also`, sends the field as the store now holds it.
    void storeAndSend(Target t, int value, const std::function<void(int)>& also, ui::Control* focusTo);
    void signedEditChange(const BarPair& p, const std::string& text, int n);
    // Moves the bar to a typed position; a position outside the range goes to that end and
    // the edit box shows the end.
    void settle(const BarPair& p, long long position);

    FamilyContext ctx_;
    bool showing_ = false;  // show() is writing an edit box: its change handler stands aside
    std::deque<BarPair> bars_;
    std::deque<Choice> choices_;
    std::deque<PanPair> pans_;
    std::deque<NameEdit> names_;
};

}  // namespace qp::core
