// The Edit commands (copy, paste and undo of a part, a voice or an operator) and the
// initialise commands of Tools > Initialize and File > New.
#include <cstddef>
#include <cstring>

#include "core/main_form.h"
#include "core/page_selection.h"
#include "protocol/param_change_templates.h"
#include "protocol/store_init.h"
#include "platform/os/sleep.h"
#include "platform/ui/dialogs.h"

namespace qp::core {

namespace {

// A bulk dump resets the parts' volumes and the operators' levels; the mutes go out again
// once the synthesizer has taken it.
constexpr int kAfterDumpPauseMs = 1000;

// The fields both operator kinds share, in the same order: the amplitude and frequency
// envelopes, the sensitivities and the modulation depths.
constexpr std::size_t kSharedOpBytes = offsetof(TVcVoicedOp, FreqMod) + sizeof(std::int32_t) -
                                       offsetof(TVcVoicedOp, EGHold);
static_assert(offsetof(TVcVoicedOp, EGHold) == 22 * 4 && offsetof(TVcUnvoicedOp, EGHold) == 13 * 4);
static_assert(kSharedOpBytes == 22 * 4 &&
              offsetof(TVcUnvoicedOp, FreqMod) + sizeof(std::int32_t) - offsetof(TVcUnvoicedOp, EGHold) ==
                  kSharedOpBytes);

template <class To, class From>
void copySharedOpFields(To& to, const From& from)
{
    std::memcpy(&to.EGHold, &from.EGHold, kSharedOpBytes);
}

// A part paste or undo: the part takes `from` but keeps its receive channels and note reserve,
// the voice's copy of the filter switch follows, the part is shown and the performance sent.
void replacePartAndSend(TMainForm& f, int p, const TPfmPart& from)
{
    auto& part = f.Store().PfmPart[p];
    const std::int32_t kept[] = {part.RcvCh, part.RcvChMax, part.ReserveNote};
    part = from;
    part.RcvCh = kept[0];
    part.RcvChMax = kept[1];
    part.ReserveNote = kept[2];
    f.Store().Voice[p].Common.FilterPartSw = part.FilterSw;
    f.UpdatingControls = 1;
    f.PerformancePage().RefreshPerformancePart();
    f.UpdatingControls = 0;
    f.SendBulkDump(kDumpPerformance, 0);
}

ParameterChange forPart(ParameterChange message, int part)
{
    message[4] = static_cast<std::uint8_t>(message[4] + part);
    return message;
}

// After a voice or operator paste: the voice's dump, then its operator mutes again.
void sendPastedVoice(TMainForm& f, int voice)
{
    f.SendBulkDump(voice, 0);
    os::sleepMs(kAfterDumpPauseMs);
    for (const bool voiced : {true, false})
        for (int k = 0; k < kOperatorCount; ++k) f.VoicePage().OpMuteClick(voiced, k);
}

}  // namespace

void TMainForm::bindEditCommands()
{
    auto& menu = window_->mainMenu();
    menu.find("InitPfm")->onClick = [this] { InitPfmClick(); };
    for (int v = 0; v < kVoiceCount; ++v) {
        menu.find("InitVc" + std::to_string(v + 1))->onClick = [this, v] { InitVcClick(v); };
        menu.find("StoreVc" + std::to_string(v + 1))->onClick = [this, v] { StoreVcClick(v); };
    }
    menu.find("InitSys")->onClick = [this] { InitSysClick(); };
    menu.find("InitAll")->onClick = [this] { InitAllClick(); };
    menu.find("FileNewItem")->onClick = [this] { InitAllClick(); };
    menu.find("CopyC1")->onClick = [this] { CopyC1Click(); };
    menu.find("Paste")->onClick = [this] { PasteClick(); };
    menu.find("OPCopy")->onClick = [this] { OPCopyClick(); };
    menu.find("OPPaste")->onClick = [this] { OPPasteClick(); };
    menu.find("Undo")->onClick = [this] { UndoClick(); };
    menu.find("StorePfm")->onClick = [this] { StorePfmClick(); };
    window_->get<ui::TabSheet>("Vc_TabSheet").onShow = [this] { Vc_TabSheetShow(); };
}

void TMainForm::Vc_TabSheetShow()
{
    VoicePage().RefreshVoicePage(shownVoice(*window_));
    auto& menu = window_->mainMenu();
    for (const char* item : {"N9", "OPCopy", "OPPaste"}) menu.find(item)->setVisible(true);
    if (VoicePageShown == 0 && Proto.Modified == 0) VoicePageShown = 1;
}

// ---- initialise ---------------------------------------------------------------------------

void TMainForm::InitPfmClick()
{
    if (TransferRunning()) return;
    InitPerformance(State, Tables);
    PerformancePage().RefreshPerformancePages();
    SendBulkDump(kDumpPerformance, 0);
}

void TMainForm::InitVcClick(int voice)
{
    if (voice < 0 || voice >= kVoiceCount || TransferRunning()) return;
    InitVoice(State, voice);
    VoicePage().RefreshVoicePage(shownVoice(*window_));
    SendBulkDump(voice, 0);
}

void TMainForm::InitSysClick()
{
    if (TransferRunning()) return;
    InitSystem(State);
    UpdatingControls = 1;
    PerformancePage().RefreshFseqControllersSystem();
    UpdatingControls = 0;
    SendBulkDump(kDumpSystem, 0);
}

void TMainForm::InitAllClick()
{
    // Send-all could not start while a transfer runs, and the editor would call unsent data saved.
    if (TransferRunning()) return;
    if (Proto.Modified == 1) {
        switch (ui::messageBox(std::string(kProductName), "Do you want to save changes to file ?",
                               ui::MessageIcon::Question, ui::MessageButtons::YesNoCancel)) {
        case ui::MessageAnswer::Yes:
            // Unsaved data is never thrown away: a Save As that was cancelled or failed stops here.
            if (!FileSaveAs()) return;
            break;
        case ui::MessageAnswer::No: break;
        default: return;
        }
    }
    InitAllData(State, Tables);
    PerformancePage().RefreshPerformancePages();
    VoicePage().RefreshVoicePage(shownVoice(*window_));
    StartAllSendTimer();
    MarkSaved();
}

// ---- copy, paste, undo --------------------------------------------------------------------

void TMainForm::CopyC1Click()
{
    window_->mainMenu().find("Paste")->setEnabled(true);
    if (partSheetShown(*window_)) {
        const int p = shownPart(*window_);
        Edit.PartClipboard = Store().PfmPart[p];
        Edit.PartCopySource = p;
    } else if (voicePageShown(*window_)) {
        const int v = shownVoice(*window_);
        Edit.VoiceClipboard = Store().Voice[v];
        Edit.VoiceCopySource = v;
    }
}

void TMainForm::PasteClick()
{
    if (TransferRunning()) return;
    window_->mainMenu().find("Undo")->setEnabled(true);
    if (partSheetShown(*window_)) {
        const int p = shownPart(*window_);
        if (Edit.PartClipboard && p != Edit.PartCopySource) {
            Edit.PartUndo = Store().PfmPart[p];
            Edit.PartUndoTarget = p;
            replacePartAndSend(*this, p, *Edit.PartClipboard);
            os::sleepMs(kAfterDumpPauseMs);
            for (int m = 0; m < kPartCount; ++m) PerformancePage().PartMuteClick(m);
        }
    } else if (voicePageShown(*window_)) {
        const int v = shownVoice(*window_);
        if (Edit.VoiceClipboard && v != Edit.VoiceCopySource) {
            auto& voice = Store().Voice[v];
            auto& part = Store().PfmPart[v];
            Edit.VoiceUndo = voice;
            Edit.VoiceUndoTarget = v;
            voice = *Edit.VoiceClipboard;
            // The part's filter switch stays; the voice's copy of it must agree.
            voice.Common.FilterPartSw = part.FilterSw;
            UpdatingControls = 1;
            VoicePage().RefreshVoicePage(v);
            // A part whose bank is off would not play the pasted voice.
            Edit.PasteSwitchedBank = part.BankNum == 0 ? 1 : 0;
            if (Edit.PasteSwitchedBank == 1) {
                part.BankNum = 1;
                SendSysEx(forPart(ParamChangeTemplates::VoiceBankInt, v));
            }
            UpdatingControls = 0;
            sendPastedVoice(*this, v);
        }
    }
    MarkModified();
}

void TMainForm::OPCopyClick()
{
    window_->mainMenu().find("OPPaste")->setEnabled(true);
    const int v = shownVoice(*window_);
    const int t = shownOperatorTab(*window_);
    if (t >= kOperatorCount)
        Edit.UnvoicedOpClipboard = Store().Voice[v].UnvoicedOp[t - kOperatorCount];
    else
        Edit.VoicedOpClipboard = Store().Voice[v].VoicedOp[t];
    Edit.OperatorCopySource = t;
}

void TMainForm::OPPasteClick()
{
    if (TransferRunning()) return;
    window_->mainMenu().find("Undo")->setEnabled(true);
    const bool fromVoiced = Edit.OperatorCopySource < kOperatorCount;
    if (fromVoiced ? !Edit.VoicedOpClipboard : !Edit.UnvoicedOpClipboard) return;

    const int v = shownVoice(*window_);
    const int t = shownOperatorTab(*window_);
    auto& voice = Store().Voice[v];
    Edit.VoiceUndo = voice;
    Edit.VoiceUndoTarget = v;
    // The undo copy is now this voice as it was; no bank of it was switched.
    Edit.PasteSwitchedBank = 0;
    const bool toVoiced = t < kOperatorCount;
    if (fromVoiced && toVoiced)
        voice.VoicedOp[t] = *Edit.VoicedOpClipboard;
    else if (!fromVoiced && !toVoiced)
        voice.UnvoicedOp[t - kOperatorCount] = *Edit.UnvoicedOpClipboard;
    else if (fromVoiced)
        copySharedOpFields(voice.UnvoicedOp[t - kOperatorCount], *Edit.VoicedOpClipboard);
    else
        copySharedOpFields(voice.VoicedOp[t], *Edit.UnvoicedOpClipboard);

    UpdatingControls = 1;
    VoicePage().RefreshVoicePage(v);
    UpdatingControls = 0;
    sendPastedVoice(*this, v);
    MarkModified();
}

void TMainForm::UndoClick()
{
    if (TransferRunning()) return;
    auto& undoItem = *window_->mainMenu().find("Undo");
    if (partSheetShown(*window_)) {
        const int p = shownPart(*window_);
        if (!Edit.PartUndo || p != Edit.PartUndoTarget) return;
        replacePartAndSend(*this, p, *Edit.PartUndo);
        undoItem.setEnabled(false);
    } else if (voicePageShown(*window_)) {
        const int v = shownVoice(*window_);
        if (!Edit.VoiceUndo || v != Edit.VoiceUndoTarget) return;
        auto& voice = Store().Voice[v];
        auto& part = Store().PfmPart[v];
        voice = *Edit.VoiceUndo;
        voice.Common.FilterPartSw = part.FilterSw;
        UpdatingControls = 1;
        VoicePage().RefreshVoicePage(v);
        if (Edit.PasteSwitchedBank == 1) {
            part.BankNum = 0;
            SendSysEx(forPart(ParamChangeTemplates::VoiceBankOff, v));
            Edit.PasteSwitchedBank = 0;
        }
        UpdatingControls = 0;
        SendBulkDump(v, 0);
        undoItem.setEnabled(false);
    }
}

}  // namespace qp::core
