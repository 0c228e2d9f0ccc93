// File > Open, Save, Save As, Export MIDI File and Convert Syx to MIDI File on a main window.
#include <QTest>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sys/resource.h>

#include "protocol/bulk_dump.h"
#include "core/document_write.h"
#include "protocol/document_file.h"
#include "protocol/field_table.h"
#include "protocol/fseq_file.h"
#include "core/fseq_windows.h"
#include "protocol/fseq_fixture.h"
#include "core/form_fixture.h"
#include "support/odd_files.h"

namespace fs = std::filesystem;
using namespace qp;
using qp::test::FormFixture;

namespace {

// Shown when a document is refused, including when it cannot be found.
constexpr const char* kNotOurFile = "File Error: This file is not Quillon Pad's file or broken file";
constexpr const char* kNotBrannock = "File Error: This file is not Brannock Voicer's file or broken file";
// Shown when a Brannock Voicer file or a syx file cannot be read, including one past the size
// limit.
constexpr const char* kReadFailed = "Can't perform one of the following file operations: Open, Seek, Read, Close.";
constexpr const char* kMidiWriteFailed =
    "Can't perform one of the following file operations: Write. This file is used by other application! ";

// Adds the voice tab control the open command reads. It clears what showing the window recorded
// and records each page show in order.
struct FileCommands : FormFixture {
    std::vector<std::string> pageShows;

    FileCommands()
    {
        auto& w = form->Form();
        // Four voice tabs, so that an open can refresh the shown voice; the first test selects
        // voice 2.
        w.add<ui::TabControl>("Vc_VoiceTab", "Vc_TabSheet").setTabs({"Voice1", "Voice2", "Voice3", "Voice4"});
        showWithDevices();
        // Cleared after the window is shown, so that only what the test body causes is seen.
        pageShows.clear();
        performance.calls.clear();
        voice.calls.clear();
        w.get<ui::TabSheet>("Pfm_TabSheet").onShow = [this] { pageShows.push_back("Performance"); };
        w.get<ui::TabSheet>("Vc_TabSheet").onShow = [this] { pageShows.push_back("Voice"); };
    }

    // A document whose store differs from the initial one in name, a value and every tail row.
    core::ParameterStore documentStore()
    {
        // The document starts from the current store, so it differs only where it is changed
        // below.
        core::ParameterStore s = store();
        std::memcpy(s.PfmCommon.Name, "DocName\0\0\0\0\0", 12);
        s.PfmCommon.Volume = 77;
        auto& e = s.PfmEffect;
        e.ReverbType = 1;  // "Hall1": 11 rows, the last one "Reverb Pan"
        e.ReverbPara[10] = 21;
        // The tail rows are the last rows of the chosen effect type, so they are found by counting
        // back from its row count. For variation, v - 2 is Var Pan and v - 1 is SendVar-Rev.
        const int v = form->Tables.effectType(e.VariationType, tables::VariationBlock).RowCount;
        e.VariationPara[v - 2] = 22;  // Var Pan
        e.VariationPara[v - 1] = 23;  // SendVar-Rev
        // For insertion, the last four rows in order are Ins Pan, SendIns-Rev, SendIns-Var and
        // InsDryLevel, so they get 24 to 27.
        const int i = form->Tables.effectType(e.InsertionType, tables::InsertionBlock).RowCount;
        e.InsertionPara[i - 4] = 24;  // Ins Pan
        e.InsertionPara[i - 3] = 25;  // SendIns-Rev
        e.InsertionPara[i - 2] = 26;  // SendIns-Var
        e.InsertionPara[i - 1] = 27;  // InsDryLevel
        return s;
    }

    fs::path writeDoc(const std::string& name, const core::ParameterStore& s)
    {
        const auto p = home / name;
        // A failed write is reported but the path is still returned, so the test goes on and fails
        // at the open.
        EXPECT_TRUE(core::writeDocument(p, s));
        return p;
    }
};

}  // namespace

TEST_F(FileCommands, OpeningADocumentReplacesTheStoreAndSendsItAll)
{
    const auto doc = documentStore();
    const auto path = writeDoc("doc.qpd", doc);
    // The file name, two mutes, the shown voice and Modified are set beforehand, to see which of
    // them the open replaces and which it keeps.
    form->CurrentFileName = "before.qpd";
    form->State.PartMute[2] = 1;
    form->State.VoicedOpMute[1][3] = 1;
    form->Form().get<ui::TabControl>("Vc_VoiceTab").setTabIndex(2);
    form->MarkModified();

    // Filter 1 is the first in the dialog's list, the program's own document type; filter 2 is the
    // Brannock Voicer type.
    dialogs.chooseFile(path.string(), 1);
    form->Form().mainMenu().find("FileOpenItem")->click();

    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    const auto& r = dialogs.openRequests[0];
    EXPECT_EQ(r.title, "Quillon Pad OpenDialog");
    ASSERT_EQ(r.filters.size(), 2u);
    EXPECT_EQ(r.filters[0].description, "Quillon Pad SaveFile(qpd)");
    EXPECT_EQ(r.filters[0].pattern, "*.qpd");
    EXPECT_EQ(r.filters[1].description, "\"Brannock Voicer\" SaveFile(fs1)");
    EXPECT_EQ(r.filters[1].pattern, "*.fs1");
    EXPECT_EQ(r.initialFolder, "data");
    EXPECT_EQ(r.defaultExtension, "qpd");

    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(std::memcmp(&store(), &doc, sizeof doc), 0);
    EXPECT_EQ(form->CurrentFileName, path.string());
    EXPECT_EQ(performance.calls, std::vector<std::string>{"RefreshPerformancePages"});
    EXPECT_EQ(voice.calls, std::vector<std::string>{"RefreshVoicePage 2"});
    EXPECT_TRUE(running("AllSendTimer"));
    EXPECT_FALSE(running("AllRcvTimer"));
    // The open shows the voice page and then the performance page, and leaves the main page
    // control on its first page.
    EXPECT_EQ(pageShows, (std::vector<std::string>{"Voice", "Performance"}));
    EXPECT_EQ(form->Form().get<ui::PageControl>("RO1V_PageControl").activePageIndex(), 0);
    EXPECT_EQ(form->Proto.Modified, 0);
    EXPECT_EQ(form->Form().caption(), "Quillon Pad");
    // The mirror follows the new tail rows; the mutes are not the document's and stay.
    const std::int32_t mirror[] = {21, 23, 22, 27, 26, 25, 24};
    EXPECT_EQ(std::memcmp(form->State.EffectTailMirror, mirror, sizeof mirror), 0);
    EXPECT_EQ(form->State.PartMute[2], 1);
    EXPECT_EQ(form->State.VoicedOpMute[1][3], 1);
    EXPECT_TRUE(out.buffers.empty());  // sending is send-all's business

    // Send-all ends by sending the muted part's volume 0 again over the document's volume.
    for (int step = 0; step <= 28; ++step) form->Form().timer("AllSendTimer").tick();
    ASSERT_GE(out.buffers.size(), 7u);
    EXPECT_EQ(out.buffers[6], (std::vector<std::uint8_t>{0xF0, 0x43, 0x10, 0x5E, 0x32, 0x00, 0x0B, 0x00, 0x00, 0xF7}));
    EXPECT_FALSE(running("AllSendTimer"));
}

TEST_F(FileCommands, ABrannockFileIsSentWholeAndReadBack)
{
    // Two messages in one file; byte 2 of the first takes the device number.
    const std::vector<std::uint8_t> fs1 = {0xF0, 0x43, 0x00, 0x5E, 0x01, 0x02, 0xF7,
                                           0xF0, 0x43, 0x10, 0x5E, 0x10, 0x00, 0x00, 0x05, 0xF7};
    const auto path = home / "voices.fs1";
    test::writeBytes(path, fs1);
    form->CurrentFileName = "previous.qpd";
    // With device number 5, byte 2 of the first message goes from 00 to 05; the second message
    // keeps its 10, as the expected buffer shows.
    form->Proto.DeviceNumber = 5;
    form->MarkModified();
    const auto before = store();
    // Records whether receive-all was running while the success box was open; it must start only
    // after the box is closed.
    bool receiveAllWhileBoxOpen = true;
    dialogs.whileOpen = [&](const ui::MessageBoxRequest&) { receiveAllWhileBoxOpen = running("AllRcvTimer"); };

    dialogs.chooseFile(path.string(), 2);
    form->FileOpenItemClick();

    auto expected = fs1;
    expected[2] = 0x05;
    // The whole file goes out as one buffer, both messages together.
    EXPECT_EQ(out.buffers, std::vector<std::vector<std::uint8_t>>{expected});
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "File reading was successful !");
    EXPECT_EQ(dialogs.boxes[0].caption, "Quillon Pad");
    EXPECT_EQ(dialogs.boxes[0].icon, ui::MessageIcon::Information);
    EXPECT_FALSE(receiveAllWhileBoxOpen);
    EXPECT_TRUE(running("AllRcvTimer"));
    EXPECT_FALSE(running("AllSendTimer"));
    // A Brannock Voicer file replaces neither the store nor the file name, yet Modified is cleared
    // and the caption loses its mark.
    EXPECT_EQ(form->CurrentFileName, "previous.qpd");
    EXPECT_EQ(std::memcmp(&store(), &before, sizeof before), 0);
    EXPECT_EQ(pageShows, (std::vector<std::string>{"Voice", "Performance"}));
    EXPECT_EQ(form->Proto.Modified, 0);
    EXPECT_EQ(form->Form().caption(), "Quillon Pad");
}

// Every refusal leaves the store, the caption and the file name as they were and sends nothing.
TEST_F(FileCommands, RefusedFiles)
{
    // A valid document is 12,996 bytes; the cases below cut one byte, add one, or change a single
    // byte of the header.
    const auto valid = test::readBytes(writeDoc("valid.qpd", documentStore()));
    auto shorter = valid;
    shorter.pop_back();
    auto longer = valid;
    longer.push_back(0);
    auto magic = valid;
    magic[4] = 'o';
    auto zero = valid;
    zero[11] = ' ';
    auto version = valid;
    version[12] = 101;
    // One byte past the size limit and starting F0 43, so its size alone is what refuses it.
    std::vector<std::uint8_t> huge(core::kSysExFileLimit + 1, 0);
    huge[0] = 0xF0;
    huge[1] = 0x43;

    struct Case {
        const char* name;
        std::optional<std::vector<std::uint8_t>> bytes;  // nothing: no such file
        int filter;
        const char* text;
        const char* caption;
    };
    // A missing document gives the not-our-file text under the program's caption, while a missing
    // or oversized fs1 file gives the read-failed text under "File Error".
    const std::vector<Case> cases = {
        {"12,995 bytes", shorter, 1, kNotOurFile, "Quillon Pad"},
        {"12,997 bytes", longer, 1, kNotOurFile, "Quillon Pad"},
        {"wrong magic", magic, 1, kNotOurFile, "Quillon Pad"},
        {"magic without its zero byte", zero, 1, kNotOurFile, "Quillon Pad"},
        {"version 101", version, 1, kNotOurFile, "Quillon Pad"},
        {"no such document", std::nullopt, 1, kNotOurFile, "Quillon Pad"},
        {"a document through the fs1 filter", valid, 2, kNotBrannock, "Quillon Pad"},
        {"not F0 43", std::vector<std::uint8_t>{0xF0, 0x44, 0x00, 0xF7}, 2, kNotBrannock, "Quillon Pad"},
        {"a single F0", std::vector<std::uint8_t>{0xF0}, 2, kNotBrannock, "Quillon Pad"},
        {"empty", std::vector<std::uint8_t>{}, 2, kNotBrannock, "Quillon Pad"},
        {"no such fs1 file", std::nullopt, 2, kReadFailed, "File Error"},
        {"an fs1 file past the size limit", huge, 2, kReadFailed, "File Error"},
    };
    form->CurrentFileName = "kept.qpd";
    form->MarkModified();
    const auto before = store();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = home / "file";
        // The file is removed each time, so that a "no such file" case finds nothing left by the
        // case before.
        fs::remove(path);
        if (c.bytes) test::writeBytes(path, *c.bytes);
        dialogs.boxes.clear();
        dialogs.chooseFile(path.string(), c.filter);
        form->FileOpenItemClick();
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, c.text);
        EXPECT_EQ(dialogs.boxes[0].caption, c.caption);
        EXPECT_EQ(std::memcmp(&store(), &before, sizeof before), 0);
        EXPECT_EQ(form->CurrentFileName, "kept.qpd");
        // The document stays marked changed after every refusal.
        EXPECT_EQ(form->Form().caption(), "Quillon Pad (Changed)");
        EXPECT_EQ(form->Proto.Modified, 1);
    }
    EXPECT_TRUE(out.buffers.empty());
    EXPECT_FALSE(running("AllSendTimer") || running("AllRcvTimer"));
    EXPECT_TRUE(performance.calls.empty());

    // Cancelling the dialog does nothing at all.
    dialogs.boxes.clear();
    // The Open dialog is cancelled.
    dialogs.cancelFile();
    form->FileOpenItemClick();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form->Form().caption(), "Quillon Pad (Changed)");
}

// A Brannock Voicer file goes to the synthesizer only when it is made of whole messages of
// this maker and nothing else; any other file is refused and nothing at all is sent.
TEST_F(FileCommands, ABrannockFileOfAnythingButWholeMessagesIsRefused)
{
    const std::vector<std::uint8_t> message = {0xF0, 0x43, 0x10, 0x5E, 0x10, 0x00, 0x00, 0x05, 0xF7};
    const auto join = [](std::initializer_list<std::vector<std::uint8_t>> parts) {
        std::vector<std::uint8_t> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // A fixed seed gives the same random bytes on every run.
    std::mt19937 rng(23);
    std::vector<std::uint8_t> random = {0xF0, 0x43};
    for (int i = 0; i < 300; ++i) random.push_back(static_cast<std::uint8_t>(rng()));
    // One whole message without its final F7.
    const std::vector<std::uint8_t> cut(message.begin(), message.end() - 1);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"random bytes after F0 43", random},
        {"F0 43 and nothing more", {0xF0, 0x43}},
        {"a dump set cut before its last F7", join({message, message, cut})},
        {"a note-on inside a message", {0xF0, 0x43, 0x10, 0x5E, 0x90, 0x3C, 0x40, 0xF7}},
        {"a byte between two messages", join({message, {0x00}, message})},
        {"a note-on between two messages", join({message, {0x90, 0x3C, 0x40}, message})},
        {"a byte after the last message", join({message, {0x7F}})},
        {"a message of another maker", join({message, {0xF0, 0x41, 0x10, 0x42, 0xF7}})},
    };
    form->MarkModified();
    const auto before = store();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = home / "bad.fs1";
        test::writeBytes(path, c.bytes);
        dialogs.boxes.clear();
        dialogs.chooseFile(path.string(), 2);
        form->FileOpenItemClick();
        // Exactly one box, with the refusal text.
        ASSERT_EQ(dialogs.boxTexts(), std::vector<std::string>{kNotBrannock});
        EXPECT_EQ(dialogs.boxes[0].caption, "Quillon Pad");
        EXPECT_EQ(dialogs.boxes[0].icon, ui::MessageIcon::Warning);
        EXPECT_TRUE(out.buffers.empty());
        EXPECT_FALSE(running("AllRcvTimer") || running("AllSendTimer"));
        EXPECT_EQ(std::memcmp(&store(), &before, sizeof before), 0);
        EXPECT_EQ(form->Form().caption(), "Quillon Pad (Changed)");
    }
}

// A pipe chosen in the dialog is refused as not such a file, and never opened: reading it
// would wait for ever.
TEST_F(FileCommands, APipeIsRefusedUnread)
{
    // The watched FIFO reports whether anything opened it for reading; opening a FIFO for reading
    // waits for a writer.
    test::WatchedFifo fifo(home / "pipe");
    ASSERT_TRUE(fifo.made());
    for (const int filter : {1, 2}) {
        SCOPED_TRACE(filter);
        dialogs.boxes.clear();
        dialogs.chooseFile(fifo.path().string(), filter);
        form->FileOpenItemClick();
        // Each filter gives its own refusal text.
        EXPECT_EQ(dialogs.boxTexts(), std::vector<std::string>{filter == 1 ? kNotOurFile : kNotBrannock});
    }
    EXPECT_FALSE(fifo.openedForReading());
    EXPECT_TRUE(out.buffers.empty());
}

TEST_F(FileCommands, SaveAndSaveAs)
{
    // The name has leading blanks, a trailing blank and a control byte, and the suggested file
    // name "My Perf.qpd" has none of them; memcpy copies 12 bytes, the name field's size.
    std::memcpy(store().PfmCommon.Name, " \tMy Perf \x01\0", 12);
    const auto good = (home / "saved.qpd").string();
    // The folder "missing" does not exist, so a write there fails.
    const auto bad = (home / "missing" / "x.qpd").string();
    struct Case {
        const char* name;
        bool saveAs;                         // File > Save As, else File > Save
        std::string current;                 // CurrentFileName before
        std::optional<std::string> chosen;   // the dialog's answer; nothing: cancelled
        bool written;
        std::string currentAfter;
        int saveCancelled;
    };
    const std::vector<Case> cases = {
        {"Save without a name runs Save As", false, "", good, true, good, 0},
        {"Save As cancelled", true, "old.qpd", std::nullopt, false, "old.qpd", 1},
        {"Save As to a missing folder", true, "", bad, false, bad, 0},
        {"Save to the current name", false, good, std::nullopt, true, good, 0},
        {"Save As confirmed", true, "old.qpd", good, true, good, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(good);
        dialogs.saveRequests.clear();
        dialogs.boxes.clear();
        form->CurrentFileName = c.current;
        // Set to a value neither outcome gives, so the test sees the dialog set it to 0 or 1.
        form->SaveCancelled = 7;
        form->MarkModified();
        // Save runs the dialog only when there is no current name; Save As always does.
        const bool dialogRuns = c.saveAs || c.current.empty();
        // An answer is scripted only for a dialog that runs.
        if (dialogRuns) c.chosen ? dialogs.chooseFile(*c.chosen) : dialogs.cancelFile();
        const bool ok = c.saveAs ? form->FileSaveAs() : form->FileSaveItemClick();
        EXPECT_EQ(ok, c.written);
        // The good file is removed at the start of each case, so it exists only if this case wrote
        // it.
        EXPECT_EQ(fs::exists(good), c.written);
        EXPECT_EQ(form->Proto.Modified, c.written ? 0 : 1);
        EXPECT_EQ(form->Form().caption(), c.written ? "Quillon Pad" : "Quillon Pad (Changed)");
        // Save As to a missing folder still takes the chosen name although the write fails.
        EXPECT_EQ(form->CurrentFileName, c.currentAfter);
        if (dialogRuns) {
            EXPECT_EQ(form->SaveCancelled, c.saveCancelled);
            ASSERT_EQ(dialogs.saveRequests.size(), 1u);
            EXPECT_EQ(dialogs.saveRequests[0].fileName, "My Perf.qpd");
            EXPECT_EQ(dialogs.saveRequests[0].title, "Quillon Pad SaveDialog");
            EXPECT_EQ(dialogs.saveRequests[0].defaultExtension, "qpd");
        }
        if (c.chosen == bad) {
            ASSERT_EQ(dialogs.boxes.size(), 1u);
            EXPECT_EQ(dialogs.boxes[0].text, "Can't perform one of the following file operations: Write.");
            EXPECT_EQ(dialogs.boxes[0].caption, "File Error");
        }
    }
}

// Saving under a file-size limit smaller than a document: the write fails and says so, the
// program goes on, and the old document, the store and the unsaved state stay as they were.
TEST_F(FileCommands, ASaveThatHitsTheFileSizeLimitFailsAndTheEditorGoesOn)
{
    const auto path = writeDoc("old.qpd", documentStore());
    const auto before = test::readBytes(path);
    form->CurrentFileName = path.string();
    store().PfmCommon.Volume = 12;
    form->MarkModified();
    const auto edited = store();
    // Run in a child process, so the lowered limit and the default SIGXFSZ action cannot affect
    // the test process. The child's exit code says which check failed: 1 to 4, or 0 if all passed.
    const auto end = test::runInChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // 4096 bytes, less than a 12,996-byte document.
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        if (form->FileSaveItemClick()) return 1;
        if (dialogs.boxTexts() !=
            std::vector<std::string>{"Can't perform one of the following file operations: Write."})
            return 2;
        if (form->Proto.Modified != 1 || form->Form().caption() != "Quillon Pad (Changed)") return 3;
        if (std::memcmp(&store(), &edited, sizeof edited) != 0) return 4;
        return 0;
    });
    // With SIGXFSZ at its default action, a signal of 0 shows the child was not ended by a signal.
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, 0);
    // The old document is unchanged, and it is the only regular file left in the folder.
    EXPECT_EQ(test::readBytes(path), before);
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(home))
        if (e.is_regular_file()) left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<fs::path>{"old.qpd"});
}

TEST(FseqStoreForm, OffersTheSlotsFromWhichTheSequenceFits)
{
    test::ScriptedDialogs dialogs;
    const std::vector<std::string> all = {"Current", "Int 1", "Int 2", "Int 3", "Int 4", "Int 5", "Int 6"};
    struct Case {
        std::int32_t code;
        std::size_t items;
    };
    // Codes 0 to 3 offer 7, 6, 5 and 4 items, so code 2 offers "Current" to "Int 4". Code 4 and
    // code -1 offer all seven.
    for (const Case c : {Case{0, 7}, Case{1, 6}, Case{2, 5}, Case{3, 4}, Case{4, 7}, Case{-1, 7}}) {
        SCOPED_TRACE(c.code);
        // Starts at -5, so setting it to 1 in the constructor is visible.
        std::int32_t result = -5;
        core::TFSEQStoreForm dialog(nullptr, result, c.code);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(dialog.caption(), "Quillon Pad");
        EXPECT_EQ(dialog.clientWidth(), 462);
        EXPECT_EQ(dialog.clientHeight(), 110);
        std::vector<std::string> shown;
        dialogs.modalScripts.push_back([&](ui::Window& w) {
            auto& radio = w.get<ui::RadioGroup>("FSEQStoreRadio");
            shown = radio.items();
            EXPECT_EQ(radio.itemIndex(), 1);
            // The last item offered is chosen and OK pressed; the result is its index, items - 1.
            radio.userClick(static_cast<int>(c.items) - 1);
            w.get<ui::Button>("FSEQStoreBtn").click();
        });
        dialog.execute();
        EXPECT_EQ(shown, std::vector<std::string>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(c.items)));
        EXPECT_EQ(result, static_cast<std::int32_t>(c.items) - 1);
    }
    // One modal dialog per case: six.
    EXPECT_EQ(dialogs.modalWindows.size(), 6u);
}

TEST_F(FileCommands, ConvertingASyxFile)
{
    const auto syxPath = home / "seq.syx";
    // A 20,000-byte syx file with size code 3, which offers "Current" to "Int 3".
    const auto syx = test::makeSyx({.size = 20000, .sizeCode = 3, .name = "Sequence"});
    test::writeBytes(syxPath, syx);
    const auto midPath = home / "out.mid";
    // The device number is set, yet the expected message keeps byte 2 as the syx file has it.
    form->Proto.DeviceNumber = 9;
    const auto before = store();

    std::vector<std::string> offered;
    dialogs.chooseFile(syxPath.string());
    dialogs.modalScripts.push_back([&](ui::Window& w) {
        auto& radio = w.get<ui::RadioGroup>("FSEQStoreRadio");
        offered = radio.items();
        radio.userClick(2);  // "Int 2"
        w.get<ui::Button>("FSEQStoreBtn").click();
    });
    dialogs.chooseFile(midPath.string());
    form->Form().mainMenu().find("CnvSyx2SMF")->click();

    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].title, "Select FSEQ File (syx)");
    EXPECT_EQ(dialogs.openRequests[0].filters[0].description, "FSEQ Sysex file (*.syx)");
    EXPECT_EQ(dialogs.openRequests[0].initialFolder, "syx");
    EXPECT_EQ(offered, (std::vector<std::string>{"Current", "Int 1", "Int 2", "Int 3"}));
    EXPECT_EQ(form->FseqSizeCode, 3);
    EXPECT_EQ(form->FseqStoreTarget, 2);
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].title, "Quillon Pad MIDI File SaveDialog");
    // The suggested MIDI file name is the syx path with the extension changed to mid.
    EXPECT_EQ(dialogs.saveRequests[0].fileName, (home / "seq.mid").string());
    EXPECT_EQ(dialogs.saveRequests[0].filters[0].description, "MIDI File(SMF Format0)(*.mid)");
    EXPECT_EQ(dialogs.saveRequests[0].defaultExtension, "mid");

    const auto f = test::readBytes(midPath);
    // 20,072 bytes: 68 bytes before the message, the message without its leading F0 (19,999 bytes)
    // and 5 bytes after it.
    ASSERT_EQ(f.size(), 20072u);
    // The converter rewrites bytes 6 and 8, and the checksum at 19998, just before the final F7,
    // is recomputed over the rewritten message.
    auto message = syx;
    message[6] = 0x61;
    message[8] = 0x01;
    message[19998] = test::checksumOf(message);
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + 68, f.end() - 5),
              std::vector<std::uint8_t>(message.begin() + 1, message.end()));
    // Read back with mido: a type 0 file with one track, the 15-byte name from offset 26, and the
    // message without F0 and F7.
    EXPECT_EQ(test::readWithMido({midPath}),
              std::vector<std::string>{"type=0 tracks=1 name=" + test::hexOf(f.data() + 26, 15) +
                                       " sysex=" + test::hexOf(message.data() + 1, message.size() - 2)});
    // Nothing goes to the synthesizer, nothing in the editor changes.
    EXPECT_TRUE(out.buffers.empty());
    EXPECT_EQ(std::memcmp(&store(), &before, sizeof before), 0);
    EXPECT_EQ(form->Proto.Modified, 0);
    EXPECT_EQ(test::readBytes(syxPath), syx);
}

TEST_F(FileCommands, ConverterCancelsAndFailures)
{
    const auto syxPath = home / "seq.syx";
    test::writeBytes(syxPath, test::makeSyx({.size = 100, .sizeCode = 0}));

    // The save dialog cancelled: nothing written, the target kept.
    dialogs.chooseFile(syxPath.string());
    dialogs.modalScripts.push_back([](ui::Window& w) {
        // Slot 0 is chosen and OK is pressed; only the save dialog is then cancelled.
        w.get<ui::RadioGroup>("FSEQStoreRadio").userClick(0);
        w.get<ui::Button>("FSEQStoreBtn").click();
    });
    dialogs.cancelFile();
    form->CnvSyx2SMFClick();
    EXPECT_EQ(form->FseqStoreTarget, 0);
    EXPECT_FALSE(fs::exists(home / "seq.mid"));
    EXPECT_TRUE(dialogs.boxes.empty());

    // A file shorter than its header, and a file that isn't there.
    auto shortSyx = test::makeSyx({});
    // Cut to 40 bytes, shorter than the syx header.
    shortSyx.resize(40);
    test::writeBytes(home / "short.syx", shortSyx);
    for (const auto& p : {home / "short.syx", home / "none.syx"}) {
        dialogs.boxes.clear();
        dialogs.chooseFile(p.string());
        form->CnvSyx2SMFClick();
        ASSERT_EQ(dialogs.boxTexts(), std::vector<std::string>{kReadFailed});
        EXPECT_EQ(dialogs.boxes[0].caption, "File Error");
        EXPECT_EQ(dialogs.boxes[0].buttons, ui::MessageButtons::OkCancel);
    }
    // Only the first conversion reached the slot dialog; both read failures stop before it.
    EXPECT_EQ(dialogs.modalWindows.size(), 1u);

    // A MIDI file that can't be written.
    dialogs.boxes.clear();
    dialogs.chooseFile(syxPath.string());
    // OK is pressed without choosing, keeping the preselected slot.
    dialogs.modalScripts.push_back([](ui::Window& w) { w.get<ui::Button>("FSEQStoreBtn").click(); });
    dialogs.chooseFile((home / "missing" / "x.mid").string());
    form->CnvSyx2SMFClick();
    EXPECT_EQ(dialogs.boxTexts(), std::vector<std::string>{kMidiWriteFailed});
    EXPECT_EQ(dialogs.boxes[0].caption, "File Error");
}

// Only OK goes on with the conversion: the dialog closed by its close button, or by Escape,
// cancels it before the save dialog, and the target chosen before stays.
TEST_F(FileCommands, ClosingTheTargetDialogWithoutOkCancelsTheConversion)
{
    const auto syxPath = home / "seq.syx";
    test::writeBytes(syxPath, test::makeSyx({.size = 100, .sizeCode = 0}));
    const std::vector<std::pair<const char*, std::function<void(ui::Window&)>>> ways = {
        {"close button", [](ui::Window& w) { w.close(); }},
        {"Escape, and left without OK", [](ui::Window& w) { QTest::keyClick(w.widget(), Qt::Key_Escape); }},
        {"a slot chosen, then closed",
         [](ui::Window& w) {
             w.get<ui::RadioGroup>("FSEQStoreRadio").userClick(3);
             w.close();
         }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        // A target the dialogs never set, so that it surviving shows the conversion was cancelled.
        form->FseqStoreTarget = 5;
        dialogs.saveRequests.clear();
        dialogs.chooseFile(syxPath.string());
        dialogs.modalScripts.push_back(way);
        dialogs.chooseFile((home / "seq.mid").string());  // would be the save dialog's answer
        form->CnvSyx2SMFClick();
        // The save dialog's scripted answer goes unused and must not reach the next case.
        dialogs.files.clear();
        EXPECT_TRUE(dialogs.saveRequests.empty());
        EXPECT_FALSE(fs::exists(home / "seq.mid"));
        EXPECT_EQ(form->FseqStoreTarget, 5);
        EXPECT_TRUE(dialogs.boxes.empty());
    }
    EXPECT_TRUE(out.buffers.empty());
}

TEST_F(FileCommands, TheCommandLineDocumentLoadsTheMirrorToo)
{
    const auto path = writeDoc("arg.qpd", documentStore());
    // The third argument is a document path, loaded when the window is built.
    core::TMainForm f(midi, os::programFolder(), path.string());
    f.Form().show();
    EXPECT_EQ(f.CurrentFileName, path.string());
    // The same mirror order as after File > Open.
    const std::int32_t mirror[] = {21, 23, 22, 27, 26, 25, 24};
    EXPECT_EQ(std::memcmp(f.State.EffectTailMirror, mirror, sizeof mirror), 0);
    f.Form().hide();
}

TEST_F(FileCommands, ATypeNumberThatDoesNotExistIsBroughtIntoItsRange)
{
    auto doc = documentStore();
    // 99 is above the reverb type's range and -1 below the insertion type's; the open brings each
    // to the nearer end of its field's range.
    doc.PfmEffect.ReverbType = 99;
    doc.PfmEffect.InsertionType = -1;
    dialogs.chooseFile(writeDoc("odd.qpd", doc).string(), 1);
    form->FileOpenItemClick();
    EXPECT_EQ(store().PfmEffect.ReverbType, core::fieldOf(&core::TPfmEffect::ReverbType).max);
    EXPECT_EQ(store().PfmEffect.InsertionType, core::fieldOf(&core::TPfmEffect::InsertionType).min);
    // The variation type was valid: its tail rows reach the mirror as written.
    EXPECT_EQ(form->State.EffectTailMirror[1], 23);
    EXPECT_EQ(form->State.EffectTailMirror[2], 22);
}

TEST_F(FileCommands, BothMidiFileCommandsHintSmfFormat0)
{
    for (const char* item : {"ExportSMF", "CnvSyx2SMF"})
        EXPECT_EQ(form->Form().mainMenu().find(item)->hint(), "SMF format0");
}

TEST_F(FileCommands, ExportingTheStoreAsAMidiFile)
{
    form->Proto.DeviceNumber = 5;  // never in a file
    const auto path = home / "export.mid";
    dialogs.chooseFile(path.string());
    form->Form().mainMenu().find("ExportSMF")->click();

    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    // The suggested name is the performance name of the initial store.
    EXPECT_EQ(dialogs.saveRequests[0].fileName, "InitPerfrmnc.mid");
    EXPECT_EQ(dialogs.saveRequests[0].title, "Quillon Pad MIDI File SaveDialog");
    const auto f = test::readBytes(path);
    ASSERT_EQ(f.size(), 3063u);
    auto at = [&](std::size_t offset, std::size_t n) {
        return std::vector<std::uint8_t>(f.begin() + static_cast<std::ptrdiff_t>(offset),
                                         f.begin() + static_cast<std::ptrdiff_t>(offset + n));
    };
    using V = std::vector<std::uint8_t>;
    // The track length, big-endian: 0x0BE1 is 3041, which is 3063 less the 14-byte file header and
    // the 8-byte track header.
    EXPECT_EQ(at(18, 4), (V{0x00, 0x00, 0x0B, 0xE1}));
    // The 15-byte name field: the 12 bytes of the performance name, the last of them 0, then two
    // spaces.
    EXPECT_EQ(at(26, 15), (V{'I', 'n', 'i', 't', 'P', 'e', 'r', 'f', 'r', 'm', 'n', 'c', 0, ' ', ' '}));
    // The performance dump: 400 bytes (03 10) for 10 00 00.
    EXPECT_EQ(at(62, 12), (V{0x00, 0xF0, 0x83, 0x1A, 0x43, 0x00, 0x5E, 0x03, 0x10, 0x10, 0x00, 0x00}));
    // The voices: 608 bytes (04 60) for 4v 00 00.
    for (std::uint8_t v = 0; v < 4; ++v)
        EXPECT_EQ(at(476 + 623 * v, 13),
                  (V{0x84, 0x00, 0xF0, 0x84, 0x6A, 0x43, 0x00, 0x5E, 0x04, 0x60, static_cast<std::uint8_t>(0x40 + v), 0x00, 0x00}));
    // The system block: 76 bytes (00 4C) for 00 00 00.
    EXPECT_EQ(at(2968, 12), (V{0x84, 0x00, 0xF0, 0x56, 0x43, 0x00, 0x5E, 0x00, 0x4C, 0x00, 0x00, 0x00}));
    EXPECT_EQ(at(3058, 5), (V{0x81, 0x00, 0xFF, 0x2F, 0x00}));

    // What the sending builders make of the store, as an independent reader sees it.
    const auto perf = core::BuildPerformanceDump(store(), form->Tables);
    std::string dumps = test::hexOf(perf.data() + 1, perf.size() - 2);
    for (int v = 0; v < 4; ++v) {
        const auto d = core::BuildVoiceDump(store(), v);
        dumps += "," + test::hexOf(d.data() + 1, d.size() - 2);
    }
    const auto sys = core::BuildSystemDump(store());
    dumps += "," + test::hexOf(sys.data() + 1, sys.size() - 2);
    EXPECT_EQ(test::readWithMido({path}),
              std::vector<std::string>{"type=0 tracks=1 name=" + test::hexOf(f.data() + 26, 15) + " sysex=" + dumps});
    // Exporting sends nothing and leaves the document unchanged.
    EXPECT_TRUE(out.buffers.empty());
    EXPECT_EQ(form->Proto.Modified, 0);

    // Cancelled: nothing written; unwritable: the converter's box.
    dialogs.cancelFile();
    // A cancelled save dialog writes nothing and shows no box; the unwritable path that follows
    // gives the one box checked.
    form->ExportSMFClick();
    dialogs.chooseFile((home / "missing" / "x.mid").string());
    form->ExportSMFClick();
    EXPECT_EQ(dialogs.boxTexts(), std::vector<std::string>{kMidiWriteFailed});
    EXPECT_EQ(dialogs.boxes[0].caption, "File Error");
}
