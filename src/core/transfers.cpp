// Moving whole blocks between the store and the synthesizer: the timed requests, receive-all
// and send-all with their progress window, and the single sends.
#include <algorithm>

#include "protocol/bulk_dump.h"
#include "core/main_form.h"
#include "core/page_selection.h"
#include "protocol/param_change_templates.h"
#include "platform/os/sleep.h"
#include "platform/ui/dialogs.h"

namespace qp::core {

namespace {

// The bulk-dump request for the voice edit buffer of part 0..3; Vc_Timer and receive-all both ask
// with it.
BulkDumpRequest voiceRequest(int part) { return makeBulkDumpRequest(voiceEditBuffer(part)); }
}  // namespace

// Makes the five transfer timers, each running its step method on every tick, and wires the
// receive and send menu items; the item numbered v + 1 acts on voice v.
void TMainForm::buildTransferTimers()
{
    struct Spec {
        const char* name;
        int interval;
        void (TMainForm::*step)();
    };
    // Intervals are in milliseconds: a single voice request leaves three ticks, about three
    // seconds, between asking and collecting, and a performance or system request one tick.
    for (const Spec s : {Spec{"Pfm_Timer", 1000, &TMainForm::Pfm_TimerTimer},
                         Spec{"Vc_Timer", 1000, &TMainForm::Vc_TimerTimer},
                         Spec{"Sys_Timer", 800, &TMainForm::Sys_TimerTimer},
                         Spec{"AllRcvTimer", 1200, &TMainForm::AllRcvTimerTimer},
                         Spec{"AllSendTimer", 500, &TMainForm::AllSendTimerTimer}}) {
        auto& t = window_->addTimer(s.name);
        t.setInterval(s.interval);
        t.onTimer = [this, step = s.step] { (this->*step)(); };
    }
    auto& menu = window_->mainMenu();
    menu.find("DataRcvPfm")->onClick = [this] { Pfm_Data_Request_BtnClick(); };
    menu.find("DataRcvSys")->onClick = [this] { DataRcvSysClick(); };
    menu.find("DataRcvAll")->onClick = [this] { DataRcvAllClick(); };
    menu.find("DataSendPfm")->onClick = [this] { Pfm_Data_Send_BtnClick(); };
    menu.find("DataSendSys")->onClick = [this] { DataSendSysClick(); };
    menu.find("DataSendAll")->onClick = [this] { DataSendAllClick(); };
    for (int v = 0; v < kVoiceCount; ++v) {
        menu.find("DataRcvVc" + std::to_string(v + 1))->onClick = [this, v] { DataRcvVcClick(v); };
        menu.find("DataSendVc" + std::to_string(v + 1))->onClick = [this, v] { DataSendVcClick(v); };
    }
}

// ---- commands -------------------------------------------------------------------------------

bool TMainForm::beginTransfer(const char* timer)
{
    // Two transfers at once would parse one's answer as the other's block.
    if (transferRunning_) return false;
    transferRunning_ = true;
    auto& t = window_->timer(timer);
    t.setTag(0);
    t.setEnabled(true);
    return true;
}

void TMainForm::Pfm_Data_Request_BtnClick()
{
    // The flag, not the timer, blocks a second transfer; Pfm_Timer's first tick sets
    // RequestedBlock. The data counts as modified from here, whether or not the answer comes.
    if (transferRunning_) return;
    BulkReceived = 0;
    beginTransfer("Pfm_Timer");
    MarkModified();
}

void TMainForm::Vc_GetDataBtnClick() { DataRcvVcClick(shownVoice(*window_)); }

void TMainForm::DataRcvVcClick(int voice)
{
    if (voice < 0 || voice >= kVoiceCount) return;
    // Each voice is queued once, however often it is asked for; endTransfer starts the queued
    // requests one by one, in the order they came.
    if (transferRunning_) {
        // Asked for before the running transfer's first tick (a program chosen then): fetched
        // once that one ends, else the part would keep a stale voice that send-all writes back.
        if (std::find(pendingVoiceRequests_.begin(), pendingVoiceRequests_.end(), voice) ==
            pendingVoiceRequests_.end())
            pendingVoiceRequests_.push_back(voice);
        MarkModified();
        return;
    }
    BulkReceived = 0;
    RequestedBlock = voice;
    beginTransfer("Vc_Timer");
    MarkModified();
}

void TMainForm::DataRcvSysClick()
{
    if (transferRunning_) return;
    BulkReceived = 0;
    RequestedBlock = kRequestSystem;
    beginTransfer("Sys_Timer");
    MarkModified();
}

void TMainForm::DataRcvAllClick()
{
    if (transferRunning_) return;
    BulkReceived = 0;
    beginTransfer("AllRcvTimer");
}

// Send-all has no guard of its own: beginTransfer refuses it while another transfer runs.
void TMainForm::DataSendAllClick() { StartAllSendTimer(); }
void TMainForm::StartAllSendTimer() { beginTransfer("AllSendTimer"); }

void TMainForm::Pfm_Data_Send_BtnClick()
{
    if (transferRunning_) return;
    SendBulkDump(kDumpPerformance, 0);
    // The part mutes go out one second after the performance dump; the sleep holds the caller for
    // that time.
    os::sleepMs(1000);
    SendPartMutes();
}

void TMainForm::Vc_SendDataBtnClick() { DataSendVcClick(shownVoice(*window_)); }

void TMainForm::DataSendVcClick(int voice)
{
    if (transferRunning_ || voice < 0 || voice >= kVoiceCount) return;
    SendBulkDump(voice, 0);
    os::sleepMs(1000);
    SendOperatorMutes(voice);
}

void TMainForm::DataSendSysClick()
{
    if (transferRunning_) return;
    SendBulkDump(kDumpSystem, 0);
}

// ---- shared steps -------------------------------------------------------------------------

void TMainForm::windowsOff()
{
    window_->setEnabled(false);
    V_MIDIKeyboard().setEnabled(false);
}

void TMainForm::windowsOn()
{
    window_->setEnabled(true);
    V_MIDIKeyboard().setEnabled(true);
}

void TMainForm::request(const BulkDumpRequest& message)
{
    // Receiving starts before the request goes out, so an answer that comes at once is not lost.
    StartSysExReceive();
    SendSysEx(message);
}

void TMainForm::failureBox()
{
    ui::messageBox("Quillon Pad : MIDI setting error", "Please connect MIDI cable!", ui::MessageIcon::Warning);
}

void TMainForm::endTransfer()
{
    transferRunning_ = false;
    windowsOn();
    // The oldest queued voice request starts at once: with voices 2 then 0 queued, voice 2 is
    // fetched now and voice 0 when that transfer ends.
    if (!pendingVoiceRequests_.empty()) {
        const int voice = pendingVoiceRequests_.front();
        pendingVoiceRequests_.erase(pendingVoiceRequests_.begin());
        BulkReceived = 0;
        RequestedBlock = voice;
        beginTransfer("Vc_Timer");
    }
}

// Takes the answer back; without one the sequence ends here with the failure box.
bool TMainForm::collect(ui::Timer& timer)
{
    StopSysExReceive();
    // Any BulkReceived but 1 counts as no answer: the timer stops, the progress window closes and
    // the transfer ends, so the caller must return without further steps.
    if (BulkReceived == 1) return true;
    timer.setEnabled(false);
    failureBox();
    DataBulkDump.reset();
    ReconnectThru();
    endTransfer();
    return false;
}

// The progress window of a timed transfer, with the windows off and the thru cut; and back.
void TMainForm::openProgress(const std::string& text)
{
    windowsOff();
    DisconnectThru();
    // The progress window lives as long as DataBulkDump; closeProgress and a failed collect both
    // reset it.
    DataBulkDump = std::make_unique<TDataBulkDump>(*window_);
    DataBulkDump->setText(text);
    DataBulkDump->Form().show();
}

void TMainForm::closeProgress(ui::Timer& t)
{
    t.setEnabled(false);
    ReconnectThru();
    DataBulkDump.reset();
}

// A received system block shown on its sheet.
void TMainForm::showSystemBlock()
{
    // Set while the sheet is refilled, so handlers that test UpdatingControls take the new values
    // for no edit to store or send.
    UpdatingControls = 1;
    PerformancePage().RefreshFseqControllersSystem();
    UpdatingControls = 0;
}

// ---- single requests ----------------------------------------------------------------------

// One request: step 0 asks, the last step collects and shows the block or the failure box;
// the steps between give the answer time to arrive.
void TMainForm::singleRequestStep(ui::Timer& t, int lastStep, const BulkDumpRequest& message,
                                  const std::function<void()>& show)
{
    // The tag counts ticks. For lastStep 3: tag 0 asks and becomes 1, ticks 1 and 2 only count,
    // tag 3 collects; a tag past lastStep does nothing.
    const int step = t.tag();
    if (step == 0) {
        windowsOff();
        DisconnectThru();
        request(message);
        t.setTag(1);
    } else if (step > 0 && step < lastStep) {
        t.setTag(step + 1);
    } else if (step == lastStep) {
        StopSysExReceive();
        // The timer stops before the box or the refresh, so no later tick repeats the last step.
        t.setEnabled(false);
        ReconnectThru();
        if (BulkReceived == 1)
            show();
        else
            failureBox();
        endTransfer();
    }
}

void TMainForm::Pfm_TimerTimer()
{
    auto& t = window_->timer("Pfm_Timer");
    // Only the first tick sets the requested block; for Vc_Timer the block was set by whoever
    // began it.
    if (t.tag() == 0) RequestedBlock = kRequestPerformance;
    singleRequestStep(t, 1, ParamChangeTemplates::PerformanceRequest,
                      [this] { PerformancePage().RefreshPerformancePages(); });
}

void TMainForm::Vc_TimerTimer()
{
    // The page is refreshed for the voice of the voice tab, which need not be the block just
    // received.
    singleRequestStep(window_->timer("Vc_Timer"), 3, voiceRequest(RequestedBlock),
                      [this] { VoicePage().RefreshVoicePage(shownVoice(*window_)); });
}

void TMainForm::Sys_TimerTimer()
{
    singleRequestStep(window_->timer("Sys_Timer"), 1, ParamChangeTemplates::SystemRequest, [this] {
        showSystemBlock();
        // A system block whose FseqMemory is 1 also clears the internal sequence list, when a
        // handler for that is set.
        if (Store().SysParam.FseqMemory == 1 && Pfm_Fseq_FseqIntClearClick) Pfm_Fseq_FseqIntClearClick();
    });
}

// ---- receive-all --------------------------------------------------------------------------

void TMainForm::AllRcvTimerTimer()
{
    // By tag: 0 asks the performance, 5 collects it and asks voice 0, 10, 15 and 20 collect a
    // voice and ask the next, 25 collects voice 3 and asks the system block, 28 collects it. Each
    // answer gets five ticks, six seconds at 1200 ms; the system block gets three.
    auto& t = window_->timer("AllRcvTimer");
    const int step = t.tag();
    auto bar = [this] {
        if (DataBulkDump) DataBulkDump->advance(10);
    };
    switch (step) {
    case 0:
        openProgress("Now Receiving Performance Data!");
        RequestedBlock = kRequestPerformance;
        request(ParamChangeTemplates::PerformanceRequest);
        t.setTag(1);
        return;
    case 5:
        if (!collect(t)) return;
        BulkReceived = 0;
        PerformancePage().RefreshPerformancePages();
        RequestedBlock = 0;
        request(voiceRequest(0));
        DataBulkDump->setText("Now Receiving Voice1 Data!");
        bar();
        t.setTag(6);
        return;
    case 10:
    case 15:
    case 20: {
        if (!collect(t)) return;
        BulkReceived = 0;
        // Step 10 gives voice 1, 15 voice 2 and 20 voice 3; voice 0 was asked at step 5.
        const int part = step / 5 - 1;  // 1, 2, 3
        RequestedBlock = part;
        request(voiceRequest(part));
        DataBulkDump->setText("Now Receiving Voice" + std::to_string(part + 1) + " Data!");
        bar();
        t.setTag(step + 1);
        return;
    }
    case 25:
        if (!collect(t)) return;
        BulkReceived = 0;
        VoicePage().RefreshVoicePage(shownVoice(*window_));
        RequestedBlock = kRequestSystem;
        request(ParamChangeTemplates::SystemRequest);
        DataBulkDump->setText("Now Receiving System Data!");
        t.setTag(26);
        return;
    case 28:
        if (!collect(t)) return;
        BulkReceived = 0;
        showSystemBlock();
        closeProgress(t);
        // At start-up the received data stays unmodified; StartingUp is cleared either way.
        if (StartingUp == 1) {
            if (Store().SysParam.FseqMemory == 1 && Pfm_Fseq_FseqIntClearClick) Pfm_Fseq_FseqIntClearClick();
        } else {
            MarkModified();
        }
        StartingUp = 0;
        endTransfer();
        return;
    default:
        // Ticks from 1 to 27 that are not handled above move the bar by 10 and count on; any other
        // tag does nothing.
        if (step > 0 && step < 28) {
            bar();
            t.setTag(step + 1);
        }
        return;
    }
}

// ---- send-all -----------------------------------------------------------------------------

void TMainForm::AllSendTimerTimer()
{
    // By tag: 0 opens the progress window and sends the performance, 5, 10, 15 and 20 send voices
    // 0..3, 25 sends the system block, and 28 closes and sends the mutes. At 500 ms the dumps go
    // out 2.5 seconds apart.
    auto& t = window_->timer("AllSendTimer");
    const int step = t.tag();
    if (step == 0) {
        openProgress("Now Sending Performance Data!");
        SendBulkDump(kDumpPerformance, 0);
        t.setTag(1);
        return;
    }
    if (step == 28) {
        closeProgress(t);
        SendPartMutes();
        // The mutes go out only after every dump: the part mutes first, then each voice's operator
        // mutes.
        for (int v = 0; v < kVoiceCount; ++v) SendOperatorMutes(v);
        endTransfer();
        return;
    }
    if (step < 0 || step > 28) return;
    if (step % 5 == 0 && step <= 20) {
        const int voice = step / 5 - 1;
        DataBulkDump->setText("Now Sending Voice" + std::to_string(voice + 1) + " Data!");
        SendBulkDump(voice, 0);
    } else if (step == 25) {
        DataBulkDump->setText("Now Sending System Data!");
        SendBulkDump(kDumpSystem, 0);
    }
    if (DataBulkDump) DataBulkDump->advance(10);
    t.setTag(step + 1);
}

// ---- mutes --------------------------------------------------------------------------------

void TMainForm::SendPartMutes()
{
    for (int p = 0; p < kPartCount; ++p)
        if (State.PartMute[p] == 1) SendSysEx(ParamChangeTemplates::PartVolumeMute[p]);
}

// For each operator kind: the muted operators' level messages, then a switch mask, then the last
// operator's own switch when it is muted. Every template is copied and patched.
void TMainForm::SendOperatorMutes(int voice)
{
    if (voice < 0 || voice >= kVoiceCount) return;
    const auto v = static_cast<std::uint8_t>(voice);
    const TVoice& stored = Store().Voice[voice];
    // One operator kind: the muted operators' levels, the switch mask of operators 1 to 7 with
    // the muted ones cleared, and operator 8's switch when it is muted.
    auto sendKind = [&](const std::uint8_t* muted, auto fseqSwOf, const ParamChangeTemplate& level,
                        const ParamChangeTemplate& mask, const ParamChangeTemplate& switch8) {
        for (int k = 0; k < kOperatorCount; ++k) {
            if (muted[k] != 1) continue;
            auto m = level;
            // Byte 4 becomes the template's value plus the voice, and byte 5 the operator.
            m[4] = static_cast<std::uint8_t>(m[4] + v);
            m[5] = static_cast<std::uint8_t>(k);
            SendSysEx(m);
        }
        auto m = mask;
        m[4] = static_cast<std::uint8_t>(m[4] + v);
        std::uint8_t bits = 0;
        // Each operator but the last has a bit: operator k sets bit k when its FseqSw is 1 and it
        // is not muted. With switches on for operators 0, 1 and 2 and operator 1 muted, the mask
        // is 5.
        for (int k = 0; k < kOperatorCount - 1; ++k)
            if (fseqSwOf(k) == 1 && muted[k] != 1) bits = static_cast<std::uint8_t>(bits | (1u << k));
        m[8] = bits;
        SendSysEx(m);
        // The last operator has no bit in the mask; its switch template is sent only when it is
        // muted.
        if (muted[kOperatorCount - 1] == 1) {
            auto s = switch8;
            s[4] = static_cast<std::uint8_t>(s[4] + v);
            SendSysEx(s);
        }
    };
    sendKind(State.VoicedOpMute[voice], [&](int k) { return stored.VoicedOp[k].FseqSw; },
             ParamChangeTemplates::VoicedOutputLevelMute, ParamChangeTemplates::VoicedFseqSwitchMask,
             ParamChangeTemplates::VoicedFseqSwitch8);
    sendKind(State.UnvoicedOpMute[voice], [&](int k) { return stored.UnvoicedOp[k].FseqSw; },
             ParamChangeTemplates::UnvoicedOutputLevelMute, ParamChangeTemplates::UnvoicedFseqSwitchMask,
             ParamChangeTemplates::UnvoicedFseqSwitch8);
}

}  // namespace qp::core
