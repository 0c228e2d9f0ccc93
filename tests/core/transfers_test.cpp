// The timed transfers, ticked by hand, against recorded MIDI devices whose answers the test
// controls. The dumps' own contents are another test's business: here an answer is any
// non-empty SysEx message, taken by a stand-in parser.
#include <gtest/gtest.h>

#include "core/main_form.h"
#include "platform/midi/recording_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"

using namespace qp;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Serves as both page services and records each refresh as its name, then @ and the value of
// step() at the moment of the call, so tests can tell during which step a refresh ran.
struct RecordingPages : core::PerformancePageServices, core::VoicePageServices {
    std::vector<std::string> calls;
    std::function<int()> step = [] { return 0; };
    void note(const std::string& what) { calls.push_back(what + "@" + std::to_string(step())); }
    void RefreshPerformancePages() override { note("performance"); }
    void RefreshFseqControllersSystem() override { note("system"); }
    void RefreshVoicePage(int v) override { note("voice" + std::to_string(v)); }
};

// Opens In, Keys and Out; each request sent is answered on In with a short SysEx echoing the
// request's byte 4, until answerUntilRequest requests have been answered.
struct TransfersTest : ::testing::Test {
    midi::RecordingBackend midi;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<core::TMainForm> form;
    RecordingPages pages;
    int answerUntilRequest = 1000;  // answer this many requests, then stay silent
    // Counts requests over the fixture's life; tests that need a fresh count reset it.
    int requests = 0;
    // RequestedBlock at each parse, so a test sees which block each answer was taken as.
    std::vector<int> parsedBlocks;

    TransfersTest()
    {
        midi.addInput("In");
        midi.addInput("Keys");
        midi.addOutput("Out");
        form = std::make_unique<core::TMainForm>(midi, os::programFolder());
        // The third argument is Keys, index 1; the tests check that its thru to Out is cut during
        // transfers and restored afterwards.
        form->OpenDevices(0, 0, 1);
        form->setPerformancePage(&pages);
        form->setVoicePage(&pages);
        // Replaces the real parser: an empty buffer is ignored and any other marks the block
        // received, without writing anything into the store.
        form->ParseBulkDump = [this](const midi::ReceiveBuffer& b) {
            if (b.bytesRecorded == 0) return;
            form->BulkReceived = 1;
            parsedBlocks.push_back(form->RequestedBlock);
        };
        // Answers only 8-byte SysEx messages whose byte 2 has 0x20 in its high nibble, the shape
        // request() builds.
        midi.onSent([this](const midi::RecordingBackend::Entry& e) {
            if (e.kind != midi::RecordingBackend::Entry::Kind::SysEx || e.bytes.size() != 8 ||
                (e.bytes[2] & 0xF0) != 0x20)
                return;
            // Post-increment: with answerUntilRequest n, requests counted 0 to n-1 are answered
            // and every later one is silent, so n = 0 leaves even the first unanswered.
            if (requests++ < answerUntilRequest) {
                const Bytes answer = {0xF0, 0x43, 0x00, 0x5E, e.bytes[4], 0x00, 0xF7};
                // Injected answers reach the form only at deliverMidiEvents.
                midi.injectSysEx("In", answer);
            }
        });
        midi.clearLog();
    }

    ui::Timer& timer(const char* name) { return form->Form().timer(name); }
    // Delivering after each tick puts an answer to this tick's request in place before the next
    // tick collects it.
    void tick(const char* name)
    {
        timer(name).tick();
        midi::deliverMidiEvents();
    }
    // The SysEx messages sent, as their first bytes up to the address (or the whole request).
    std::vector<Bytes> sysex() const
    {
        std::vector<Bytes> out;
        for (const auto& e : midi.log())
            if (e.kind == midi::RecordingBackend::Entry::Kind::SysEx) out.push_back(e.bytes);
        return out;
    }
    // Same filter as the answering hook, so both agree on what counts as a request.
    std::vector<Bytes> requestsSent() const
    {
        std::vector<Bytes> out;
        for (const auto& m : sysex())
            if (m.size() == 8 && (m[2] & 0xF0) == 0x20) out.push_back(m);
        return out;
    }
};

// The request the form sends for address byte ah, in the shape requestsSent keeps.
Bytes request(std::uint8_t ah) { return {0xF0, 0x43, 0x20, 0x5E, ah, 0x00, 0x00, 0xF7}; }

// The SendBulkDump kind of a dump message (4 performance, 0..3 voice, 7 system), or -1.
int dumpKind(const Bytes& m)
{
    // Mute messages are 10 bytes and requests 8, so the size check alone rejects both; only dumps
    // with 0 in byte 2's high nibble pass.
    if (m.size() < 11 || (m[2] & 0xF0) != 0x00) return -1;
    const std::uint8_t ah = m[6];
    if (ah == 0x10) return 4;
    if (ah >= 0x40 && ah <= 0x43) return ah - 0x40;
    // Byte 6 of 0x00 is the system dump; any other address gives -1.
    return ah == 0x00 ? 7 : -1;
}

}  // namespace

TEST_F(TransfersTest, ReceiveAllAsksForEveryBlockRefreshesThreeTimesAndFillsTheBar)
{
    // Each refresh is labelled with the receive-all step current when it ran.
    pages.step = [this] { return timer("AllRcvTimer").tag(); };
    form->DataRcvAllClick();
    EXPECT_EQ(form->Proto.Modified, 0);
    std::vector<int> bar;
    std::vector<std::string> texts;
    // Steps 0 to 28; the tag must equal the step before each tick, so no step is skipped or
    // repeated.
    for (int step = 0; step <= 28; ++step) {
        ASSERT_EQ(timer("AllRcvTimer").tag(), step);
        tick("AllRcvTimer");
        if (form->DataBulkDump && (texts.empty() || texts.back() != form->DataBulkDump->text()))
            texts.push_back(form->DataBulkDump->text());
        if (step == 0) {
            EXPECT_EQ(form->DataBulkDump->Form().caption(), "Quillon Pad");
            EXPECT_TRUE(form->DataBulkDump->Form().showing());
        }
        if (step == 0) {
            EXPECT_FALSE(midi.isThruConnected("Keys", "Out"));
        }
        // Up to step 27 the progress dialog exists and both windows are disabled; step 28 removes
        // it.
        if (step < 28) {
            ASSERT_TRUE(form->DataBulkDump);
            bar.push_back(form->DataBulkDump->position());
            EXPECT_FALSE(form->Form().effectivelyEnabled());
            EXPECT_FALSE(form->V_MIDIKeyboard().effectivelyEnabled());
        }
    }
    EXPECT_EQ(requestsSent(), (std::vector<Bytes>{request(0x10), request(0x40), request(0x41), request(0x42),
                                                  request(0x43), request(0x00)}));
    // The system block is recorded as RequestedBlock 9, while dumpKind calls its dump 7.
    EXPECT_EQ(parsedBlocks, (std::vector<int>{4, 0, 1, 2, 3, 9}));
    EXPECT_EQ(texts, (std::vector<std::string>{"Now Receiving Performance Data!", "Now Receiving Voice1 Data!",
                                               "Now Receiving Voice2 Data!", "Now Receiving Voice3 Data!",
                                               "Now Receiving Voice4 Data!", "Now Receiving System Data!"}));
    // Refreshes run during the step that collected the block, before the tag moves on.
    EXPECT_EQ(pages.calls, (std::vector<std::string>{"performance@5", "voice0@25", "system@28"}));
    // The bar moves 10 per step except at steps 0 and 25: bar[4] is 40, bar[24] and bar[25] both
    // 240, and the 26 moving steps up to step 27 reach 260.
    EXPECT_EQ(bar.front(), 0);
    EXPECT_EQ(bar[4], 40);
    EXPECT_EQ(bar[25], 240);  // step 25 does not move the bar
    EXPECT_EQ(bar.back(), 260);
    // After step 28 the timer is off, the dialog freed, both windows enabled and the Keys thru
    // back.
    EXPECT_FALSE(timer("AllRcvTimer").enabled());
    EXPECT_FALSE(form->DataBulkDump);
    EXPECT_TRUE(form->Form().effectivelyEnabled());
    EXPECT_TRUE(form->V_MIDIKeyboard().effectivelyEnabled());
    EXPECT_TRUE(midi.isThruConnected("Keys", "Out"));
    EXPECT_FALSE(form->TransferRunning());
}

// Only a receive started while StartingUp is 1 leaves the data unmodified, and only then, with
// FseqMemory 1, does it call Pfm_Fseq_FseqIntClearClick.
TEST_F(TransfersTest, TheFirstCompleteReceiveAllLeavesTheDataUnmodifiedAndChecksTheFormantMemory)
{
    struct Case {
        bool startingUp;
        int fseqMemory;
        bool modified;
        bool memoryCheck;
    };
    for (const Case c : {Case{true, 0, false, false}, Case{true, 1, false, true}, Case{false, 1, true, false},
                         Case{false, 0, true, false}}) {
        SCOPED_TRACE(std::to_string(c.startingUp) + std::to_string(c.fseqMemory));
        form->StartingUp = c.startingUp ? 1 : 0;
        // MarkSaved clears the modified flag so each case starts saved.
        form->MarkSaved();
        form->Store().SysParam.FseqMemory = c.fseqMemory;
        int checks = 0;
        // Replaced to count calls; its checks show the call comes after the timer stops but before
        // StartingUp is cleared.
        form->Pfm_Fseq_FseqIntClearClick = [&] {
            ++checks;
            EXPECT_EQ(form->StartingUp, 1);
            EXPECT_FALSE(timer("AllRcvTimer").enabled());
        };
        pages.step = [] { return 0; };
        form->DataRcvAllClick();
        for (int step = 0; step <= 28; ++step) tick("AllRcvTimer");
        EXPECT_EQ(form->Proto.Modified == 1, c.modified);
        EXPECT_EQ(form->Form().caption(), c.modified ? "Quillon Pad (Changed)" : "Quillon Pad");
        EXPECT_EQ(checks, c.memoryCheck ? 1 : 0);
        EXPECT_EQ(form->StartingUp, 0);
    }
}

// The steps that collect the performance, the four voices and the system; answerUntilRequest n
// silences request n, counted from 0, so n = 0 fails at step 5 and n = 5 at step 28.
TEST_F(TransfersTest, ReceiveAllWithoutAnAnswerStopsAtThatCollectingStep)
{
    pages.step = [this] { return timer("AllRcvTimer").tag(); };
    const int collectSteps[] = {5, 10, 15, 20, 25, 28};
    for (int n = 0; n < 6; ++n) {
        const int failAt = collectSteps[n];
        SCOPED_TRACE(failAt);
        requests = 0;
        answerUntilRequest = n;  // the n-th request goes unanswered
        dialogs.boxes.clear();
        pages.calls.clear();
        // No tick of the stopped timer may run while the box is open.
        dialogs.whileOpen = [&](const ui::MessageBoxRequest&) {
            const auto sent = midi.log().size();
            tick("AllRcvTimer");
            EXPECT_EQ(midi.log().size(), sent);
            EXPECT_EQ(timer("AllRcvTimer").tag(), failAt);
        };
        form->StartingUp = 1;
        form->MarkSaved();
        form->DataRcvAllClick();
        for (int step = 0; step <= failAt; ++step) tick("AllRcvTimer");
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, "Please connect MIDI cable!");
        EXPECT_EQ(dialogs.boxes[0].caption, "Quillon Pad : MIDI setting error");
        EXPECT_EQ(dialogs.boxes[0].icon, ui::MessageIcon::Warning);
        EXPECT_FALSE(timer("AllRcvTimer").enabled());
        EXPECT_EQ(timer("AllRcvTimer").tag(), failAt);
        EXPECT_FALSE(form->DataBulkDump);
        EXPECT_TRUE(form->Form().effectivelyEnabled());
        EXPECT_TRUE(midi.isThruConnected("Keys", "Out"));
        // StartingUp stays 1 and Modified 0, so the next receive-all is still treated as the
        // first.
        EXPECT_EQ(form->StartingUp, 1);
        EXPECT_EQ(form->Proto.Modified, 0);
        EXPECT_FALSE(form->TransferRunning());
        // Only the blocks collected before the failure were shown.
        EXPECT_EQ(pages.calls.size(), static_cast<size_t>(failAt >= 25 ? (failAt == 28 ? 2 : 1) : (failAt > 5)));
        dialogs.whileOpen = nullptr;
    }
}

TEST_F(TransfersTest, AnAnswerAfterTheCollectingStepIsNotTaken)
{
    // No request is answered: the second tick collects nothing and shows the box, and an answer
    // arriving after that is not parsed.
    answerUntilRequest = 0;
    form->Pfm_Data_Request_BtnClick();
    tick("Pfm_Timer");  // the request goes out; no answer yet
    tick("Pfm_Timer");  // collected: nothing there
    midi.injectSysEx("In", Bytes{0xF0, 0x43, 0x00, 0x5E, 0x10, 0x00, 0xF7});
    midi::deliverMidiEvents();
    EXPECT_TRUE(parsedBlocks.empty());
    EXPECT_EQ(dialogs.boxTexts(), (std::vector<std::string>{"Please connect MIDI cable!"}));
}

// Unlike receive-all, a single request sets the changed caption on the command itself, before any
// tick; the voice fetch takes four ticks, the others two.
TEST_F(TransfersTest, SingleRequestsMarkTheDataModifiedAtOnceAndRefreshTheirPage)
{
    pages.step = [] { return 0; };
    struct Case {
        std::function<void()> command;
        const char* timer;
        int ticks;
        Bytes request;
        std::string refresh;
    };
    const std::vector<Case> cases = {
        {[this] { form->Pfm_Data_Request_BtnClick(); }, "Pfm_Timer", 2, request(0x10), "performance@0"},
        {[this] { form->DataRcvVcClick(2); }, "Vc_Timer", 4, request(0x42), "voice0@0"},
        {[this] { form->DataRcvSysClick(); }, "Sys_Timer", 2, request(0x00), "system@0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        form->MarkSaved();
        midi.clearLog();
        pages.calls.clear();
        c.command();
        EXPECT_EQ(form->Form().caption(), "Quillon Pad (Changed)");
        for (int i = 0; i < c.ticks; ++i) tick(c.timer);
        EXPECT_EQ(requestsSent(), std::vector<Bytes>{c.request});
        EXPECT_EQ(pages.calls, std::vector<std::string>{c.refresh});
        EXPECT_FALSE(timer(c.timer).enabled());
        EXPECT_TRUE(form->Form().effectivelyEnabled());
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

// With no answers, each single request disables the window and cuts the Keys thru from its first
// tick, and its failure shows one box, refreshes nothing and restores both.
TEST_F(TransfersTest, SingleRequestsHoldTheWindowsAndTheThruAndFailAlone)
{
    struct Case {
        std::function<void()> command;
        const char* timer;
        int ticks;
    };
    const std::vector<Case> cases = {
        {[this] { form->Pfm_Data_Request_BtnClick(); }, "Pfm_Timer", 2},
        {[this] { form->DataRcvVcClick(1); }, "Vc_Timer", 4},
        {[this] { form->DataRcvSysClick(); }, "Sys_Timer", 2},
    };
    answerUntilRequest = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        dialogs.boxes.clear();
        pages.calls.clear();
        c.command();
        tick(c.timer);
        EXPECT_FALSE(form->Form().effectivelyEnabled());
        EXPECT_FALSE(midi.isThruConnected("Keys", "Out"));
        // Ticks while the box is open must not move the tag.
        dialogs.whileOpen = [&](const ui::MessageBoxRequest&) {
            const int tag = timer(c.timer).tag();
            tick(c.timer);
            EXPECT_EQ(timer(c.timer).tag(), tag);
        };
        for (int i = 1; i < c.ticks; ++i) tick(c.timer);
        dialogs.whileOpen = nullptr;
        EXPECT_EQ(dialogs.boxTexts(), std::vector<std::string>{"Please connect MIDI cable!"});
        EXPECT_TRUE(pages.calls.empty());
        EXPECT_TRUE(form->Form().effectivelyEnabled());
        EXPECT_TRUE(midi.isThruConnected("Keys", "Out"));
        EXPECT_FALSE(form->TransferRunning());
    }
}

TEST_F(TransfersTest, ASystemRequestChecksTheFormantMemoryWhenTheSynthesizerHasIt)
{
    for (int memory : {0, 1}) {
        int checks = 0;
        form->Pfm_Fseq_FseqIntClearClick = [&] { ++checks; };
        // The test's parser writes nothing, so FseqMemory is set directly; the check runs once
        // when it is 1 and not at all when 0.
        form->Store().SysParam.FseqMemory = memory;  // as the stand-in parser leaves it
        form->DataRcvSysClick();
        tick("Sys_Timer");
        tick("Sys_Timer");
        EXPECT_EQ(checks, memory) << memory;
    }
}

// While receive-all waits for its first tick, the other commands neither enable their timers nor
// send; once it has ended, a new performance request starts.
TEST_F(TransfersTest, OneTransferAtATime)
{
    form->DataRcvAllClick();
    form->Pfm_Data_Request_BtnClick();
    form->DataSendAllClick();
    form->DataSendSysClick();
    EXPECT_FALSE(timer("Pfm_Timer").enabled());
    EXPECT_FALSE(timer("AllSendTimer").enabled());
    EXPECT_TRUE(sysex().empty());
    for (int step = 0; step <= 28; ++step) tick("AllRcvTimer");
    form->Pfm_Data_Request_BtnClick();
    EXPECT_TRUE(timer("Pfm_Timer").enabled());
}

// A voice fetch asked for while another transfer still waits for its first tick (a program
// chosen then) is not dropped: it runs when that one ends, each voice once.
TEST_F(TransfersTest, AVoiceFetchAskedForDuringAnotherTransferRunsWhenItEnds)
{
    // Labels each refresh with the number of requests sent so far.
    pages.step = [this] { return static_cast<int>(requestsSent().size()); };
    form->DataRcvVcClick(0);
    // Asked for while the first fetch waits, this one is queued; the next asks for the same voice
    // and adds nothing.
    form->DataRcvVcClick(1);
    form->DataRcvVcClick(1);
    EXPECT_EQ(form->Form().caption(), "Quillon Pad (Changed)");
    for (int i = 0; i < 4; ++i) tick("Vc_Timer");
    // The first has ended and the second started at once.
    EXPECT_TRUE(timer("Vc_Timer").enabled());
    // The queued fetch starts at once, with the tag back at 0 and RequestedBlock 1.
    EXPECT_EQ(timer("Vc_Timer").tag(), 0);
    EXPECT_EQ(form->RequestedBlock, 1);
    for (int i = 0; i < 4; ++i) tick("Vc_Timer");
    EXPECT_FALSE(timer("Vc_Timer").enabled());

    // Behind a receive-all as well, also when that one fails.
    answerUntilRequest = 3;  // the performance, not the first voice
    // requests already counts 2, so answerUntilRequest 3 answers only the performance request and
    // the voice 0 request at step 10 goes unanswered.
    form->DataRcvAllClick();
    form->DataRcvVcClick(3);
    // Eleven ticks reach step 10, where the unanswered voice is collected.
    for (int i = 0; i <= 10; ++i) tick("AllRcvTimer");
    EXPECT_EQ(dialogs.boxTexts(), std::vector<std::string>{"Please connect MIDI cable!"});
    answerUntilRequest = 1000;
    // The voice 3 fetch queued behind the failed receive-all now runs with answers back on.
    for (int i = 0; i < 4; ++i) tick("Vc_Timer");

    EXPECT_EQ(requestsSent(), (std::vector<Bytes>{request(0x40), request(0x41), request(0x10), request(0x40),
                                                  request(0x43)}));
    EXPECT_EQ(parsedBlocks, (std::vector<int>{0, 1, 4, 3}));
    // Worked: voice0@1 and voice0@2 after the two single fetches, performance@3 when receive-all
    // collected the performance with three requests sent, voice0@5 for voice 3's fetch.
    EXPECT_EQ(pages.calls, (std::vector<std::string>{"voice0@1", "voice0@2", "performance@3", "voice0@5"}));
    EXPECT_FALSE(form->TransferRunning());
}

TEST_F(TransfersTest, SendAllSendsSixBlocksThenTheMutes)
{
    // Mutes on two parts and three operators, so the mutes sent after the dumps can be checked.
    form->State.PartMute[0] = form->State.PartMute[2] = 1;
    form->State.VoicedOpMute[1][4] = 1;
    form->State.UnvoicedOpMute[3][0] = 1;
    form->State.UnvoicedOpMute[3][7] = 1;
    form->DataSendAllClick();
    std::vector<int> bar;
    std::vector<std::string> texts;
    for (int step = 0; step <= 28; ++step) {
        tick("AllSendTimer");
        if (form->DataBulkDump) bar.push_back(form->DataBulkDump->position());
        if (form->DataBulkDump && (texts.empty() || texts.back() != form->DataBulkDump->text()))
            texts.push_back(form->DataBulkDump->text());
        if (step < 28) {
            EXPECT_FALSE(midi.isThruConnected("Keys", "Out"));
        }
    }
    // Ends at 270, ten more than receive-all's 260.
    EXPECT_EQ(bar.back(), 270);
    EXPECT_EQ(texts, (std::vector<std::string>{"Now Sending Performance Data!", "Now Sending Voice1 Data!",
                                               "Now Sending Voice2 Data!", "Now Sending Voice3 Data!",
                                               "Now Sending Voice4 Data!", "Now Sending System Data!"}));
    const auto sent = sysex();
    std::vector<int> kinds;
    for (const auto& m : sent)
        if (dumpKind(m) >= 0) kinds.push_back(dumpKind(m));
    EXPECT_EQ(kinds, (std::vector<int>{4, 0, 1, 2, 3, 7}));
    // The first six SysEx messages are the dumps; everything after them is the mutes.
    const std::vector<Bytes> mutes(sent.begin() + 6, sent.end());
    // Byte 2 is 0x10 here, where the mutes tests with DeviceNumber 2 see 0x12; the part mutes for
    // parts 0 and 2 come first, then voice by voice the two masks with that voice's per-operator
    // mutes among them.
    EXPECT_EQ(mutes, (std::vector<Bytes>{
                         {0xF0, 0x43, 0x10, 0x5E, 0x30, 0x00, 0x0B, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x32, 0x00, 0x0B, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x40, 0x00, 0x29, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x40, 0x00, 0x2B, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x61, 0x04, 0x16, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x41, 0x00, 0x29, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x41, 0x00, 0x2B, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x42, 0x00, 0x29, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x42, 0x00, 0x2B, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x43, 0x00, 0x29, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x63, 0x00, 0x2E, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x63, 0x07, 0x2E, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x43, 0x00, 0x2B, 0x00, 0x00, 0xF7},
                         {0xF0, 0x43, 0x10, 0x5E, 0x43, 0x00, 0x2A, 0x00, 0x00, 0xF7},
                     }));
    EXPECT_TRUE(midi.isThruConnected("Keys", "Out"));
    EXPECT_FALSE(form->DataBulkDump);
    // Sending leaves the data unmodified.
    EXPECT_EQ(form->Proto.Modified, 0);
}

TEST_F(TransfersTest, SingleSendsPauseOneSecondThenSendTheMutesAgain)
{
    using Kind = midi::RecordingBackend::Entry::Kind;
    form->State.PartMute[1] = 1;
    form->State.VoicedOpMute[2][0] = 1;
    // Turns the log into short entries and clears it, so each command is checked on its own
    // output; bytes print in decimal.
    auto summary = [this] {
        std::vector<std::string> out;
        for (const auto& e : midi.log()) {
            if (e.kind == Kind::Pause) out.push_back("pause " + std::to_string(e.ms));
            else if (e.kind == Kind::SysEx && dumpKind(e.bytes) >= 0) out.push_back("dump " + std::to_string(dumpKind(e.bytes)));
            else if (e.kind == Kind::SysEx) out.push_back("mute " + std::to_string(e.bytes[4]) + " " + std::to_string(e.bytes[6]));
        }
        midi.clearLog();
        return out;
    };
    form->Pfm_Data_Send_BtnClick();
    // 49 is 0x31 and 11 is 0x0B: part 1's mute, after a 1000 ms pause.
    EXPECT_EQ(summary(), (std::vector<std::string>{"dump 4", "pause 1000", "mute 49 11"}));
    form->DataSendVcClick(2);
    // 98 is 0x62, voice 2's operator mute, followed by voice 2's masks at 41 and 43 (0x29, 0x2B);
    // part 1's mute is not sent again.
    EXPECT_EQ(summary(), (std::vector<std::string>{"dump 2", "pause 1000", "mute 98 22", "mute 66 41", "mute 66 43"}));
    form->DataSendSysClick();
    // A system send has no pause and no mutes.
    EXPECT_EQ(summary(), (std::vector<std::string>{"dump 7"}));
    EXPECT_EQ(form->Proto.Modified, 0);
}
