// The PartParameter sheet: one set of part controls for the part that Pfm_PartTab selects.
// Every value is a family row edited in the shown part; the rows take their range, rest
// position, steps and length from the sheet's layout.
#include "core/page_selection.h"
#include "core/part_filter_switch.h"
#include "performance/performance_page.h"

namespace qp::performance {

using core::Family;
using core::Shown;

namespace {

const std::string kPrefix = "Pfm_Part_";

// Offsets shown "+n" / "-n" around their centre.
struct SignedRow {
    const char* name;
    int centre;
};
constexpr SignedRow kSignedRows[] = {
    {"Formant", 64},     {"Fm", 64},          {"VNBalance", 64},     {"LFO1Speed", 64},   {"LFO1Pmod", 64},
    {"LFO1Delay", 64},   {"FilterFreq", 64},  {"FilterReso", 64},    {"FilterEGDepth", 64}, {"LFO2Speed", 64},
    {"LFO2FltMod", 64},  {"EGAtkTime", 64},   {"EGDecayTime", 64},   {"EGReleaseTime", 64}, {"PEGInitLvl", 64},
    {"PEGAtkTime", 64},  {"PEGRelLvl", 64},   {"PEGRelTime", 64},    {"Detune", 64},      {"NoteShift", 24},
    {"PBRange", 48},     {"PBRangeLo", 48},   {"PanScale", 50},
};

// Plain numbers. The velocity limits start at 1, the pan LFO depth stops at 99: the layout's
// bars say so.
constexpr const char* kUnsignedRows[] = {"DryLevel",    "ReverbSend",   "VariationSend", "PortaTime",
                                         "VelLimitLow", "VelLimitHigh", "VelSensDepth",  "VelSensOffset",
                                         "ExpLimitLo",  "PanMod"};

// Radio groups and lists that only store and send their item.
constexpr const char* kPlainChoices[] = {"PortaMode", "MonoPriority", "SustainRcvSw", "NoteLimitLow", "NoteLimitHigh"};

// Rows that a switch greys out.
constexpr std::initializer_list<const char*> kEffectLevels = {"DryLevel", "ReverbSend", "VariationSend"};
constexpr std::initializer_list<const char*> kFilterRows = {"FilterFreq", "FilterReso", "FilterEGDepth", "LFO2Speed",
                                                            "LFO2FltMod"};

const core::FieldDesc& partField(const std::string& name)
{
    const core::FieldDesc* field = core::findField("TPfmPart." + name);
    if (!field) throw std::logic_error("no part field " + name);
    return *field;
}

}  // namespace

core::BarMember PerformancePage::partBarMember(const std::string& name)
{
    const std::string stem = kPrefix + name;
    const auto& bar = window().get<ui::ScrollBar>(stem + "Bar");
    return core::BarMember{.stem = stem,
                           .field = &partField(name),
                           .select = core::Select::Part,
                           .min = bar.min(),
                           .max = bar.max(),
                           .rest = bar.position(),
                           .largeStep = bar.largeStep(),
                           .pageStep = bar.largeStep(),
                           .maxLength = window().get<ui::EditBox>(stem + "Edit").maxLength()};
}

void PerformancePage::addPartSheet()
{
    auto& f = families_;
    partVolume_ = &f.add(partBarMember("Volume"));
    for (const char* name : kUnsignedRows) partBars_.push_back(&f.add(partBarMember(name)));
    for (const auto& row : kSignedRows) {
        auto m = partBarMember(row.name);
        m.family = Family::Signed;
        m.shown = Shown::Signed;
        m.centre = row.centre;
        partBars_.push_back(&f.add(std::move(m)));
    }
    // The reserve steps by 2 from the keys too; its bar's maximum is the part's share of the
    // note pool, so a typed number stops there.
    reserveNote_ = &f.add(partBarMember("ReserveNote"));
    partBars_.push_back(reserveNote_);
    partPan_ = &f.add(core::PanMember{.stem = kPrefix + "Pan", .field = &partField("Pan"),
                                      .select = core::Select::Part, .offset = 0});

    const auto choice = [this](const std::string& name, std::function<void(int)> also = nullptr) {
        partChoices_.push_back(&families_.add(core::ChoiceMember{.name = kPrefix + name,
                                                                 .field = &partField(name),
                                                                 .select = core::Select::Part,
                                                                 .also = std::move(also)}));
    };
    for (const char* name : kPlainChoices) choice(name);
    // With the insertion effect on, the part's dry level and sends are the effect's business.
    choice("InsEffectSw", [this](int on) { enablePartRows(kEffectLevels, on != 1); });
    // The byte sent packs the switch with the stored mode.
    choice("PortaSw", [this](int on) {
        window().find("Pfm_Part_PortaMode")->setEnabled(on == 1);
        enablePartRows({"PortaTime"}, on == 1);
    });
    // The priority only matters to a mono part.
    choice("MonoPoly", [this](int poly) { window().find("Pfm_Part_MonoPriority")->setEnabled(poly != 1); });

    window().get<ui::RadioGroup>("Pfm_Part_FilterSw").onClick = [this] { Pfm_Part_FilterSwClick(); };
    addPartVoiceChannels();

    const auto partTabChange = [this] { Pfm_PartTabChange(); };
    window().get<ui::TabSheet>("Pfm_TabSheet").onShow = partTabChange;
    window().get<ui::TabSheet>("Pfm_Part_TabSheet").onShow = partTabChange;
    window().get<ui::TabControl>("Pfm_PartTab").onChange = partTabChange;
}

void PerformancePage::releasePartSheet()
{
    window().get<ui::RadioGroup>("Pfm_Part_FilterSw").onClick = nullptr;
    for (const char* name : {"Pfm_Part_BankNum", "Pfm_Part_PrgNum", "Pfm_Part_RcvCh", "Pfm_Part_RcvChMax"})
        window().get<ui::ComboBox>(name).onChange = nullptr;
}

void PerformancePage::Pfm_PartTabChange()
{
    // The operator copy and paste belong to the Voice page.
    auto& menu = window().mainMenu();
    for (const char* item : {"N9", "OPCopy", "OPPaste"}) menu.find(item)->setVisible(false);
    form_.UpdatingControls = 1;
    RefreshPerformancePart();
    form_.UpdatingControls = 0;
}

void PerformancePage::RefreshPerformancePart()
{
    RefreshPerformancePart(window().get<ui::TabControl>("Pfm_PartTab").tabIndex());
}

void PerformancePage::enablePartVolume(bool on) { enablePartRows({"Volume"}, on); }

void PerformancePage::enablePartRows(std::initializer_list<const char*> names, bool on)
{
    for (const char* name : names) enableValueRow(kPrefix + name, on);
}

void PerformancePage::Pfm_Part_FilterSwClick()
{
    if (form_.UpdatingControls != 0) return;
    const int on = window().get<ui::RadioGroup>("Pfm_Part_FilterSw").itemIndex();
    if (on < 0) return;
    enablePartRows(kFilterRows, on == 1);
    core::SwitchPartFilter(form_, core::shownPart(window()), on);
}

void PerformancePage::RefreshPerformancePart(int part)
{
    if (part < 0 || part >= core::kPartCount) return;
    const auto& store = form_.Store();
    const core::TPfmPart& stored = store.PfmPart[part];
    const auto radioShows = [this](const char* name) {
        return window().get<ui::RadioGroup>(kPrefix + name).itemIndex();
    };

    // Whatever a rule below may grey out is enabled first; the rules then follow what the
    // controls show. Controls are greyed out after they are filled, since moving a bar
    // enables it.
    enablePartRows({"Volume"}, true);
    enablePartRows(kEffectLevels, true);
    enablePartRows(kFilterRows, true);
    enablePartRows({"PortaTime"}, true);
    for (const char* name : {"Pfm_Part_PortaMode", "Pfm_Part_MonoPriority"}) window().find(name)->setEnabled(true);

    showVoiceChannels(part);

    // A muted part shows volume 0; the store keeps its volume.
    const bool muted = form_.State.PartMute[part] == 1;
    families_.show(*partVolume_, muted ? 0 : stored.Volume);

    // The reserves are kept within their pools first. A reserve lowered here is stored but
    // not sent, as no refresh sends: the reserve bar sends it when it next moves.
    form_.UpdateNoteReserveLimits();
    reserveNote_->bar.setMax(stored.ReserveNoteMax);

    const core::Unit unit{part};
    for (const auto* p : partBars_) families_.show(*p, core::readField(store, *p->member.field, unit));
    for (const auto* c : partChoices_) families_.show(*c, core::readField(store, *c->member.field, unit));
    window().get<ui::RadioGroup>("Pfm_Part_FilterSw").setItemIndex(stored.FilterSw);
    families_.show(*partPan_, stored.Pan);

    if (muted) enablePartVolume(false);
    if (radioShows("InsEffectSw") == 1) enablePartRows(kEffectLevels, false);
    if (radioShows("FilterSw") == 0) enablePartRows(kFilterRows, false);
    if (radioShows("PortaSw") == 0) {
        window().find("Pfm_Part_PortaMode")->setEnabled(false);
        enablePartRows({"PortaTime"}, false);
    }
    if (radioShows("MonoPoly") == 1) window().find("Pfm_Part_MonoPriority")->setEnabled(false);
}

}  // namespace qp::performance
