// The main window's side of note-reserve sharing: it stores the reserves and maxima that the
// protocol computes, shows them on the part sheet and sends them.
#include <string>

#include "core/main_form.h"
#include "core/page_selection.h"
#include "platform/os/sleep.h"
#include "protocol/note_reserves.h"
#include "protocol/param_change_templates.h"

namespace qp::core {

namespace {
constexpr int kReserveSendPauseMs = 25;
}  // namespace

void TMainForm::RebalanceNoteReserves()
{
    const PartValues reserves = rebalancedNoteReserves(Store());
    UpdatingControls = 1;
    if (auto* bar = dynamic_cast<ui::ScrollBar*>(window_->find("Pfm_Part_ReserveNoteBar"))) {
        bar->setPosition(reserves[shownPart(*window_)]);
        if (auto* edit = dynamic_cast<ui::EditBox*>(window_->find("Pfm_Part_ReserveNoteEdit")))
            edit->setText(std::to_string(bar->position()));
    }
    for (int k = 0; k < kPartCount; ++k) {
        Store().PfmPart[k].ReserveNote = reserves[k];
        auto message = ParamChangeTemplates::NoteReserve;
        message[4] = static_cast<std::uint8_t>(message[4] + k);
        message[8] = static_cast<std::uint8_t>(reserves[k]);
        SendSysEx(message);
        // The synthesizer needs a moment for each reserve.
        os::sleepMs(kReserveSendPauseMs);
    }
    UpdatingControls = 0;
}

void TMainForm::UpdateNoteReserveLimits()
{
    const NoteReserveLimits limits = noteReserveLimits(Store());
    for (int k = 0; k < kPartCount; ++k) {
        Store().PfmPart[k].ReserveNote = limits.reserve[k];
        Store().PfmPart[k].ReserveNoteMax = limits.max[k];
    }
    // A bar above its new maximum moves down to it; outside a refresh, its own handler then
    // stores and sends the lowered reserve.
    if (auto* bar = dynamic_cast<ui::ScrollBar*>(window_->find("Pfm_Part_ReserveNoteBar")))
        bar->setMax(limits.max[shownPart(*window_)]);
}

}  // namespace qp::core
