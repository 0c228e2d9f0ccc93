// The internal formant-sequence memory: writing a `.syx` file into a slot, the test button,
// the Clear command and its notice.
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <set>

#include "protocol/fseq_file.h"
#include "protocol/fseq_fixture.h"
#include "core/fseq_windows.h"
#include "core/form_fixture.h"

namespace fs = std::filesystem;
using namespace qp;
using qp::test::FormFixture;

namespace {

// Box text when the selected slot is taken by a sequence or a continuation, and also when no slot
// is selected; in these cases the refusal comes before any file dialog opens.
constexpr const char* kTaken = "Can't overwrite this internal FSEQ data!";
// Box text when the file's size code runs the sequence past slot 06: a size code of n covers n+1
// slots, so index 4 with code 2 needs indices 4 to 6 and index 5 with code 1 needs 5 to 6.
constexpr const char* kPastEnd = "Can't write this internal memory! Please confirm FSEQ data size.";
// Box text when a slot after the selected one is not free; the cases also expect it for size code
// 4 from index 0.
constexpr const char* kFollowingTaken =
    "Can't write this internal memory! Please confirm FSEQ data size or Internal FSEQ data can't overwrite.";

using Items = std::array<std::string, 6>;

// The list as it stands with every slot free, numbered 01 to 06, which is also what Clear
// restores.
Items freeItems() { return {"01: Store OK !", "02: Store OK !", "03: Store OK !", "04: Store OK !", "05: Store OK !", "06: Store OK !"}; }

struct FseqMemory : FormFixture {
    // Every call writes to the same seq.syx under the fixture's home, so each call replaces the
    // file from the previous one.
    fs::path writeSyx(const test::SyxSpec& spec)
    {
        const auto p = home / "seq.syx";
        test::writeBytes(p, test::makeSyx(spec));
        return p;
    }
    // Copies one slot row into a vector in the order loop start, loop end, loop mode, byte30,
    // speed velocity, pitch, level velocity, start delay, end step, as the expectations read them.
    std::vector<std::int32_t> slotRow(int i) const
    {
        const auto& r = form->State.FseqSlotInfo[i];
        return {std::begin(r), std::end(r)};
    }
};

}  // namespace

TEST_F(FseqMemory, TheListStartsFreeAndTheSlotsAtTheFirstPreset)
{
    EXPECT_EQ(form->FseqIntItems, freeItems());
    EXPECT_EQ(form->FseqIntItemIndex, 0);
    // Preset 1 gives loop start 0, loop end 498, loop mode 0, pitch 0, start delay 0, end step 504.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(slotRow(i), (std::vector<std::int32_t>{0, 498, 0, 0, 0, 0, 64, 0, 504}));
}

TEST_F(FseqMemory, WriteIntoAFreeSlot)
{
    // The file's own device byte is 0x00; the sent copy is expected to carry DeviceNumber instead.
    const auto path = writeSyx({.size = 300, .sizeCode = 2, .name = "Voxy", .loopStart = 300, .loopEnd = 301,
                                .loopMode = 1, .byte30 = 5, .speedVel = 6, .pitch = 1, .levelVel = 70,
                                .startDelay = 12, .endStep = 302, .deviceByte = 0x00});
    form->Proto.DeviceNumber = 3;
    // Index 2 is item 03; size code 2 covers three slots, so 04 and 05 become continuations shown
    // as asterisks.
    form->FseqIntItemIndex = 2;
    // Snapshot taken so the store can be compared byte for byte after the write.
    const auto before = form->State;
    dialogs.chooseFile(path.string());
    form->Pfm_Fseq_FseqIntWriteClick();

    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form->FseqIntItems, (Items{"01: Store OK !", "02: Store OK !", "03: Voxy", "04: *********",
                                         "05: *********", "06: Store OK !"}));
    EXPECT_EQ(slotRow(2), (std::vector<std::int32_t>{300, 301, 1, 5, 6, 1, 70, 12, 302}));
    for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(slotRow(i), (std::vector<std::int32_t>{0, 498, 0, 0, 0, 0, 64, 0, 504})) << i;

    // The expected buffer is rebuilt from the same spec and patched as the write sends it: bytes 6
    // and 8 become 0x61 and 0x02, and the checksum is recomputed into index 298 of the 300 bytes.
    auto sent = test::makeSyx({.size = 300, .sizeCode = 2, .name = "Voxy", .loopStart = 300, .loopEnd = 301,
                               .loopMode = 1, .byte30 = 5, .speedVel = 6, .pitch = 1, .levelVel = 70,
                               .startDelay = 12, .endStep = 302});
    sent[6] = 0x61;
    sent[8] = 0x02;
    sent[298] = test::checksumOf(sent);
    sent[2] = 0x03;  // the device number, added on the way out
    // Exactly one buffer: the whole message goes out in a single SysEx call.
    EXPECT_EQ(out.buffers, std::vector<std::vector<std::uint8_t>>{sent});

    const auto& timer = form->Form().timer("FSEQTimer");
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.tag(), 0);
    // The interval is 200 ms per covered slot: size code 2 gives 200 × 3 = 600.
    EXPECT_EQ(timer.interval(), 600);
    EXPECT_EQ(form->FseqIntItemIndex, 2);
    // The list is shown before the selection change runs, both with the kept index 2.
    EXPECT_EQ(performance.calls, (std::vector<std::string>{"ShowFseqIntItems 2", "Pfm_Fseq_FseqIntChange 2"}));
    // The store is the sequence selection's business, not the write's.
    EXPECT_EQ(std::memcmp(&form->Store(), &before.Store, sizeof before.Store), 0);
}

// Each refusal: its box, nothing sent, the list and the slots unchanged.
TEST_F(FseqMemory, WriteRefusals)
{
    // slot is the item index, with -1 for none; dialogRuns tells whether the file dialog opened,
    // since size-based refusals need the size code read from the file first.
    struct Case {
        const char* name;
        Items items;
        int slot;
        int sizeCode;
        const char* box;
        bool dialogRuns;
    };
    // named2 has a sequence in 02; continuation3 has that sequence spread into 03.
    auto named2 = freeItems();
    named2[1] = "02: Other";
    auto continuation3 = freeItems();
    continuation3[1] = "02: Other";
    continuation3[2] = "03: *********";
    const std::vector<Case> cases = {
        {"slot holds a sequence", named2, 1, 0, kTaken, false},
        {"slot holds a continuation", continuation3, 2, 0, kTaken, false},
        {"runs past slot 6", freeItems(), 4, 2, kPastEnd, true},
        {"slot 6 and one more", freeItems(), 5, 1, kPastEnd, true},
        {"the following slot holds a sequence", named2, 0, 1, kFollowingTaken, true},
        {"a following slot is a continuation", continuation3, 0, 2, kFollowingTaken, true},
        {"size code 4", freeItems(), 0, 4, kFollowingTaken, true},
        {"no slot selected", freeItems(), -1, 0, kTaken, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->FseqIntItems = c.items;
        form->FseqIntItemIndex = c.slot;
        // Dialog records and queued files are cleared so each case sees only its own box and
        // request.
        dialogs.boxes.clear();
        dialogs.openRequests.clear();
        dialogs.files.clear();
        const auto path = writeSyx({.sizeCode = c.sizeCode});
        dialogs.chooseFile(path.string());
        const auto before = form->State;
        form->Pfm_Fseq_FseqIntWriteClick();
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, c.box);
        EXPECT_EQ(dialogs.boxes[0].caption, "Quillon Pad");
        EXPECT_EQ(dialogs.boxes[0].icon, ui::MessageIcon::Information);
        EXPECT_EQ(dialogs.openRequests.size(), c.dialogRuns ? 1u : 0u);
        EXPECT_EQ(form->FseqIntItems, c.items);
        // The whole State must be byte-identical after a refusal.
        EXPECT_EQ(std::memcmp(&form->State, &before, sizeof before), 0);
    }
    // Checked once after all cases: no refusal sent anything, started the timer or called the
    // page.
    EXPECT_TRUE(out.buffers.empty());
    EXPECT_FALSE(form->Form().timer("FSEQTimer").enabled());
    EXPECT_TRUE(performance.calls.empty());

    // An unreadable file: the file-operation box.
    dialogs.boxes.clear();
    dialogs.files.clear();
    form->FseqIntItems = freeItems();
    form->FseqIntItemIndex = 0;
    // none.syx is never written, so opening it fails.
    dialogs.chooseFile((home / "none.syx").string());
    form->Pfm_Fseq_FseqIntWriteClick();
    ASSERT_EQ(dialogs.boxTexts(),
              std::vector<std::string>{"Can't perform one of the following file operations: Open, Seek, Read, Close."});
    EXPECT_EQ(dialogs.boxes[0].caption, "File Error");
    EXPECT_TRUE(out.buffers.empty());
}

TEST_F(FseqMemory, TestShowsTheSequenceAndSendsItToTheEditBuffer)
{
    const test::SyxSpec spec{.size = 150, .sizeCode = 3, .name = "Tst", .loopStart = 200, .loopEnd = 250,
                             .loopMode = 0, .byte30 = 9, .speedVel = 4, .pitch = 1, .levelVel = 80, .startDelay = 3,
                             .endStep = 300};
    dialogs.chooseFile(writeSyx(spec).string());
    // Device 15 ends up as 0x0F in byte 2 of the sent buffer.
    form->Proto.DeviceNumber = 15;
    const auto before = form->State;
    const auto items = form->FseqIntItems;
    form->Pfm_Fseq_FseqTestBtnClick();

    EXPECT_EQ(performance.calls, std::vector<std::string>{"ShowFseqTestValues"});
    EXPECT_EQ(performance.testValues, (std::vector<std::int32_t>{200, 250, 0, 9, 4, 1, 80, 3, 300}));
    // UpdatingControls is 1 while the values are shown and back to 0 afterwards.
    EXPECT_EQ(performance.updatingDuringTest, 1);
    EXPECT_EQ(form->UpdatingControls, 0);
    auto sent = test::makeSyx(spec);
    // Unlike a write, bytes 6 and 8 go out as 0x60 and 0x00, and the checksum of the 150-byte
    // message sits at index 148.
    sent[6] = 0x60;
    sent[8] = 0x00;
    sent[148] = test::checksumOf(sent);
    sent[2] = 0x0F;
    EXPECT_EQ(out.buffers, std::vector<std::vector<std::uint8_t>>{sent});
    // Size code 3 gives 200 × 4 = 800 ms.
    EXPECT_EQ(form->Form().timer("FSEQTimer").interval(), 800);
    EXPECT_TRUE(form->Form().timer("FSEQTimer").enabled());
    // Nothing stored: not the store, the slots, the list or the caption.
    EXPECT_EQ(std::memcmp(&form->State, &before, sizeof before), 0);
    EXPECT_EQ(form->FseqIntItems, items);
    EXPECT_EQ(form->Proto.Modified, 0);
}

TEST_F(FseqMemory, ClearResetsTheListAndShowsTheNotice)
{
    // With StartingUp set, Clear skips the selection change and only shows the list.
    for (int startingUp : {0, 1}) {
        SCOPED_TRACE(startingUp);
        form->StartingUp = static_cast<std::uint8_t>(startingUp);
        form->FseqIntItems = {"01: A", "02: *********", "03: Store OK !", "04: B", "05: Store OK !", "06: Store OK !"};
        form->FseqIntItemIndex = 3;
        // Altered slot values prove that Clear puts every row back to the first preset.
        form->State.FseqSlotInfo[3][core::SlotEndStep] = 99;
        form->State.FseqSlotInfo[0][core::SlotLevelVel] = 1;
        performance.calls.clear();
        dialogs.modalWindows.clear();
        std::vector<std::string> callsWhileNotice;
        // The scripted modal captures the page calls at the moment the notice opens, so the notice
        // must come after the page updates.
        dialogs.modalScripts.push_back([&](ui::Window&) { callsWhileNotice = performance.calls; });

        form->Pfm_Fseq_FseqIntClearClick();  // as the transfers call it

        EXPECT_EQ(form->FseqIntItems, freeItems());
        EXPECT_EQ(form->FseqIntItemIndex, 0);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(slotRow(i), (std::vector<std::int32_t>{0, 498, 0, 0, 0, 0, 64, 0, 504})) << i;
        const std::vector<std::string> expected =
            startingUp ? std::vector<std::string>{"ShowFseqIntItems 0"}
                       : std::vector<std::string>{"ShowFseqIntItems 0", "Pfm_Fseq_FseqIntChange 0"};
        EXPECT_EQ(performance.calls, expected);
        EXPECT_EQ(callsWhileNotice, expected);  // the notice comes last
        EXPECT_EQ(dialogs.modalWindows, std::vector<std::string>{"FSEQ_InitInfoForm"});
    }
    EXPECT_TRUE(out.buffers.empty());
}

TEST(FseqInitInfo, TheNoticeWindow)
{
    test::ScriptedDialogs dialogs;
    core::TFSEQ_InitInfoForm notice(nullptr);
    EXPECT_EQ(notice.caption(), "Quillon Pad");
    EXPECT_EQ(notice.clientWidth(), 418);
    EXPECT_EQ(notice.clientHeight(), 166);
    auto& title = notice.get<ui::Label>("Title");
    EXPECT_EQ(title.caption(), "Prease initialize RO1V Internal FSEQ Memory !");
    // Alpha is masked off so only the colour is compared: pure blue.
    EXPECT_EQ(title.widget()->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0x0000FFu);
    EXPECT_TRUE(title.widget()->font().bold());

    // A picture of its own: drawn, of several colours, in each quarter.
    const QImage& pic = notice.get<ui::Image>("FSEQInitImage").bitmap();
    EXPECT_EQ(pic.size(), QSize(401, 141));
    // Four 100-column quarters over rows 0 to 139; each must hold at least four distinct colours,
    // so a blank or flat image fails.
    for (int q = 0; q < 4; ++q) {
        std::set<QRgb> colours;
        for (int y = 0; y < 140; ++y)
            for (int x = q * 100; x < q * 100 + 100; ++x) colours.insert(pic.pixel(x, y) & 0xFFFFFF);
        EXPECT_GE(colours.size(), 4u) << q;
    }
    // execute runs through the scripted dialogs, which record the window name instead of blocking.
    notice.execute();
    EXPECT_EQ(dialogs.modalWindows, std::vector<std::string>{"FSEQ_InitInfoForm"});
}

TEST_F(FseqMemory, ProgressRunsElevenTicksWithTheWindowsOffAndTheThruCut)
{
    // Start-up opens the devices and connects the keyboard thru to the synthesizer, which the
    // first tick must cut.
    showWithDevices();
    ASSERT_TRUE(midi.isThruConnected("Keys", "RO1V Out"));
    for (int code : {0, 3}) {
        SCOPED_TRACE(code);
        form->FseqIntItems = freeItems();
        form->FseqIntItemIndex = 0;
        dialogs.chooseFile(writeSyx({.sizeCode = code}).string());
        form->Pfm_Fseq_FseqIntWriteClick();
        auto& t = form->Form().timer("FSEQTimer");
        // Code 0 gives 200 ms and code 3 gives 800 ms.
        EXPECT_EQ(t.interval(), 200 * (code + 1));
        ASSERT_TRUE(t.enabled());
        EXPECT_TRUE(form->TransferRunning());

        // The first tick disables the window and keyboard, cuts the thru and opens the progress
        // window at position 0.
        t.tick();
        EXPECT_FALSE(form->Form().enabled());
        EXPECT_FALSE(form->V_MIDIKeyboard().enabled());
        EXPECT_FALSE(midi.isThruConnected("Keys", "RO1V Out"));
        ASSERT_TRUE(form->DataBulkDump);
        EXPECT_EQ(form->DataBulkDump->text(), "Now Sending FSEQ Data!");
        EXPECT_TRUE(form->DataBulkDump->Form().showing());
        EXPECT_EQ(form->DataBulkDump->position(), 0);
        // Nine more ticks advance the bar by 27 each, ending at 243.
        for (int step = 1; step <= 9; ++step) {
            t.tick();
            EXPECT_EQ(form->DataBulkDump->position(), 27 * step);
        }
        EXPECT_FALSE(form->Form().enabled());
        // The eleventh tick stops the timer, closes the progress window and restores everything
        // the first tick turned off.
        t.tick();
        EXPECT_FALSE(t.enabled());
        EXPECT_FALSE(form->DataBulkDump);
        EXPECT_TRUE(form->Form().enabled());
        EXPECT_TRUE(form->V_MIDIKeyboard().enabled());
        EXPECT_TRUE(midi.isThruConnected("Keys", "RO1V Out"));
        EXPECT_FALSE(form->TransferRunning());
    }
}

TEST_F(FseqMemory, NothingIsWrittenOrTestedWhileATransferRuns)
{
    // Receive-all starts a transfer that the write and test buttons must respect.
    form->DataRcvAllClick();
    ASSERT_TRUE(form->TransferRunning());
    // Both queued files stay unused: the empty open-request list shows neither button reached the
    // file dialog.
    dialogs.chooseFile(writeSyx({}).string());
    dialogs.chooseFile(writeSyx({}).string());
    form->Pfm_Fseq_FseqIntWriteClick();
    form->Pfm_Fseq_FseqTestBtnClick();
    EXPECT_TRUE(dialogs.openRequests.empty());
    EXPECT_TRUE(out.buffers.empty());
    EXPECT_EQ(form->FseqIntItems, freeItems());
    EXPECT_FALSE(form->Form().timer("FSEQTimer").enabled());
}
