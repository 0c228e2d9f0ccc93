// The system settings on the "FSEQ , Control & System" sheet: master tuning and note shift,
// the controller numbers of the synthesizer's knobs, controllers and pedals, and the reception
// options.
#include <array>

#include "forms/performance_layout.h"
#include "performance/performance_page.h"

namespace qp::performance {

using core::fieldOf;
using core::TSysParam;

namespace {

// The assignments in the order of forms::kAssignNames.
constexpr std::array<std::int32_t TSysParam::*, forms::kAssignCount> kAssigns = {
    &TSysParam::AssignKN1, &TSysParam::AssignKN2, &TSysParam::AssignKN3, &TSysParam::AssignKN4,
    &TSysParam::AssignMC1, &TSysParam::AssignMC2, &TSysParam::AssignMC3, &TSysParam::AssignMC4,
    &TSysParam::AssignFC,  &TSysParam::AssignBC,  &TSysParam::AssignFrm, &TSysParam::AssignFM};

// Pairs a radio group's control name with the TSysParam field it edits. kRadios order is the order
// in which addSystemSheet fills systemChoices_ and refreshSystem reads it, so both use the same
// index.
struct SystemRadio {
    const char* name;
    std::int32_t TSysParam::*field;
};
constexpr std::array<SystemRadio, 10> kRadios = {{
    {"Pfm_SystemVelCrv", &TSysParam::VelCrv},
    {"Pfm_SystemDumpInterval", &TSysParam::DumpInterval},
    {"Pfm_SystemRcvNote", &TSysParam::RcvNote},
    {"Pfm_SystemBCCurve", &TSysParam::BCCurve},
    {"Pfm_SystemKNCtrlMode", &TSysParam::KNCtrlMode},
    {"Pfm_SystemRcvKNCtrl", &TSysParam::RcvKNCtrl},
    {"Pfm_SystemTrnKNCtrl", &TSysParam::TrnKNCtrl},
    {"Pfm_SystemRcvBankSelect", &TSysParam::RcvBankSelect},
    {"Pfm_SystemRcvPgmChange", &TSysParam::RcvPgmChange},
    {"Pfm_SystemRcvPgmMode", &TSysParam::RcvPgmMode},
}};

}  // namespace

// Registers with families_ the twelve assign lists, the two master bars and the ten radio groups,
// keeping the pointers refreshSystem indexes, and wires the sheet's three buttons. It must run
// before refreshSystem or Pfm_Cntl_AssignDefaultBtnClick, which dereference assigns_, mstrTune_,
// mstrNote_ and systemChoices_.
void PerformancePage::addSystemSheet()
{
    auto& f = families_;
    // Each list's control name is "Pfm_Cntl_Assign" plus the entry at the same index of
    // forms::kAssignNames, so kAssigns has to keep that order.
    for (std::size_t i = 0; i < kAssigns.size(); ++i)
        assigns_.push_back(&f.add(core::ChoiceMember{.name = std::string("Pfm_Cntl_Assign") + forms::kAssignNames[i],
                                                     .field = &fieldOf(kAssigns[i])}));
    // Both master bars are signed members whose rest value and centre are 64, with a large step of
    // 10.
    const auto master = [&](const char* stem, std::int32_t TSysParam::*field) {
        return &f.add(core::BarMember{.stem = stem,
                                      .family = core::Family::Signed,
                                      .field = &fieldOf(field),
                                      .rest = 64,
                                      .largeStep = 10,
                                      .shown = core::Shown::Signed,
                                      .centre = 64});
    };
    mstrTune_ = master("Pfm_SystemMstrTune", &TSysParam::MstrTune);
    mstrNote_ = master("Pfm_SystemMstrNote", &TSysParam::MstrNote);

    // Looked up once before the loop, so the program-change callback captures the control itself
    // by reference.
    auto& bankSelect = window().get<ui::RadioGroup>("Pfm_SystemRcvBankSelect");
    for (const auto& r : kRadios) {
        core::ChoiceMember m{.name = r.name, .field = &fieldOf(r.field)};
        // Bank selects are received only with program changes; the setting itself stays.
        if (r.field == &TSysParam::RcvPgmChange) m.also = [&bankSelect](int on) { bankSelect.setEnabled(on != 0); };
        systemChoices_.push_back(&f.add(std::move(m)));
    }

    auto& w = window();
    w.get<ui::Button>("Pfm_Cntl_AssignDefaultBtn").onClick = [this] { Pfm_Cntl_AssignDefaultBtnClick(); };
    w.get<ui::Button>("Pfm_System_Request_Btn").onClick = [this] { form_.DataRcvSysClick(); };
    w.get<ui::Button>("Pfm_System_Send_Btn").onClick = [this] { form_.DataSendSysClick(); };
}

// Writes every assign's field default both into its combo box and into the stored system block,
// then sends that block in one bulk dump and marks the document modified.
void PerformancePage::Pfm_Cntl_AssignDefaultBtnClick()
{
    // The lists are set without a message each: the whole system block goes out once.
    auto& sys = form_.Store().SysParam;
    for (std::size_t i = 0; i < kAssigns.size(); ++i) {
        const int item = fieldOf(kAssigns[i]).def;
        // The dynamic_cast to a reference throws std::bad_cast if a member's control is not a
        // ComboBox.
        dynamic_cast<ui::ComboBox&>(assigns_[i]->control).setItemIndex(item);
        // The store is updated directly so that the bulk dump below carries the new values.
        sys.*kAssigns[i] = item;
    }
    form_.SendBulkDump(core::kDumpSystem, 0);
    form_.MarkModified();
}

// Shows the stored system values in the same order as addSystemSheet registered them.
void PerformancePage::refreshSystem()
{
    const auto& sys = form_.Store().SysParam;
    for (std::size_t i = 0; i < kAssigns.size(); ++i) families_.show(*assigns_[i], sys.*kAssigns[i]);
    families_.show(*mstrTune_, sys.MstrTune);
    families_.show(*mstrNote_, sys.MstrNote);
    for (std::size_t i = 0; i < kRadios.size(); ++i) families_.show(*systemChoices_[i], sys.*kRadios[i].field);
    // Bank select's enabled state is recomputed from the program-change group's now-shown index,
    // so it follows the stored program-change setting after each refresh.
    const auto& pgmChange = window().get<ui::RadioGroup>("Pfm_SystemRcvPgmChange");
    window().get<ui::RadioGroup>("Pfm_SystemRcvBankSelect").setEnabled(pgmChange.itemIndex() != 0);
}

}  // namespace qp::performance
