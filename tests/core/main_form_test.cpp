// The main window's start-up, caption and close prompt, through the recording MIDI backend
// and the scripted dialogs.
#include "core/main_form.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>

#include "core/document_write.h"
#include "protocol/document_file.h"
#include "core/midi_settings.h"
#include "platform/midi/recording_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"
#include "support/settings_home.h"
#include "support/odd_files.h"

namespace fs = std::filesystem;
using namespace qp;
using core::TMainForm;
using midi::RecordingBackend;

namespace {

// Message-box texts are compared exactly, so any change to the wording in the form breaks these
// tests.
constexpr const char* kNoInput =
    "MIDI input device is not found! Please install MIDI Interface device and restart Quillon Pad!";
constexpr const char* kNoOutput =
    "MIDI output device is not found! Please install MIDI Interface device and restart Quillon Pad!";
constexpr const char* kNotOurFile = "File Error: This file is not Quillon Pad's file or broken file";

// Shared fixture: the settings folder that receives the ini and the documents, a recording MIDI
// backend with no devices until a test adds them, and dialogs that answer from a script.
struct MainFormTest : ::testing::Test {
    test::SettingsHome settings{"main"};
    fs::path home = settings.path();
    RecordingBackend midi;
    test::ScriptedDialogs dialogs;

    fs::path iniPath() const { return settings.iniPath(); }
    // Being a fatal assertion inside a helper, a failed write ends only this helper, not the
    // calling test.
    void writeIni(const core::MidiSettings& s) { ASSERT_TRUE(core::writeMidiSettings(iniPath(), s)); }

    // Uses the program folder with its shipped pictures; a given path is taken as the command-line
    // document.
    std::unique_ptr<TMainForm> makeForm(std::optional<std::string> doc = std::nullopt)
    {
        return std::make_unique<TMainForm>(midi, os::programFolder(), std::move(doc));
    }

    fs::path writeDocument(const std::string& name, std::vector<std::uint8_t> bytes)
    {
        auto p = home / name;
        // The temporary stream is flushed and closed at the end of this statement, before the path
        // is returned.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<std::streamsize>(bytes.size()));
        return p;
    }

    // A valid document image whose performance name is "DocName".
    std::vector<std::uint8_t> validDocument()
    {
        // The document is produced with the real writer and read back as raw bytes, so that cases
        // can cut or alter it byte by byte.
        core::ParameterStore store{};
        std::memcpy(store.PfmCommon.Name, "DocName", 8);
        store.PfmCommon.Volume = 77;
        auto p = home / "valid.qpd";
        EXPECT_TRUE(core::writeDocument(p, store));
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

}  // namespace

TEST_F(MainFormTest, ConstructionFillsTheTablesAndTheStoreAndShowsTheProductName)
{
    auto f = makeForm();
    EXPECT_EQ(f->Form().caption(), "Quillon Pad");
    EXPECT_EQ(f->Form().clientWidth(), 941);
    EXPECT_EQ(f->Form().clientHeight(), 637);
    // StartingUp stays 1 until the first receive-all has finished.
    EXPECT_EQ(f->StartingUp, 1);
    EXPECT_EQ(f->Proto.Modified, 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(f->Store().PfmCommon.Name), "InitPerfrmnc");
    EXPECT_FALSE(f->Tables.voiceName(0, 0).empty());
    // Every picture was checked; none stays decoded until a page shows it.
    for (const auto& pic : f->AlgorithmPictures) {
        EXPECT_FALSE(pic.isNull());
        EXPECT_TRUE(pic.compressed());
    }
    auto& menu = f->Form().mainMenu();
    EXPECT_FALSE(menu.find("Undo")->enabled());
    EXPECT_FALSE(menu.find("Paste")->enabled());
    EXPECT_FALSE(menu.find("OPPaste")->enabled());
    EXPECT_FALSE(menu.find("N9")->visible());
    EXPECT_FALSE(menu.find("OPCopy")->visible());
    EXPECT_EQ(menu.find("OPCopy")->shortcut(), "Ctrl+Shift+C");
    EXPECT_EQ(menu.find("FileSaveAsItem")->shortcut(), "F12");
}

// A missing or damaged picture stops construction, naming the first bad file by number.
TEST_F(MainFormTest, AMissingOrDamagedAlgorithmPictureStopsConstruction)
{
    struct Case {
        const char* name;
        std::vector<int> missing, damaged;
        const char* named;
    };
    // The error names the lowest-numbered bad file whether it is missing or damaged: 40 comes
    // before 70, and damaged 12 comes before missing 61.
    const Case cases[] = {
        {"last missing", {88}, {}, "alg_88.jpg"},
        {"two damaged", {}, {70, 40}, "alg_40.jpg"},
        {"damaged before missing", {61}, {12}, "alg_12.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto folder = home / "prog";
        fs::remove_all(folder);
        fs::create_directories(folder / "alg");
        for (int n = 1; n <= 88; ++n) {
            const auto name = "alg_" + std::to_string(n) + ".jpg";
            if (std::find(c.missing.begin(), c.missing.end(), n) != c.missing.end()) continue;
            fs::copy_file(os::programFolder() / "alg" / name, folder / "alg" / name);
            // Cut in its pixel data.
            if (std::find(c.damaged.begin(), c.damaged.end(), n) != c.damaged.end())
                fs::resize_file(folder / "alg" / name, fs::file_size(folder / "alg" / name) / 2);
        }
        try {
            // Construction itself must throw; reaching the next line means no error was raised.
            TMainForm f(midi, folder);
            ADD_FAILURE() << "constructed";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// One row per start-up situation: devices present, settings, command-line document.
TEST_F(MainFormTest, StartUpCases)
{
    struct Case {
        const char* name;
        std::vector<std::string> inputs, outputs;
        std::optional<core::MidiSettings> ini;
        std::optional<std::vector<std::uint8_t>> doc;  // command-line document
        std::vector<std::string> boxes;                // texts of the message boxes, in order
        bool setupDialogRuns;
        bool windowCloses;
        std::vector<std::string> open;  // devices open afterwards
        bool thru;
        int deviceNumber;
        int receiveAll, sendAll;
    };
    // Input, output, keyboard input and device number; an empty keyboard name means no keyboard is
    // configured.
    const core::MidiSettings all{"RO1V In", "RO1V Out", "Keys", 5};
    const core::MidiSettings noKeys{"RO1V In", "RO1V Out", "", 7};
    auto valid = validDocument();
    // Its length is fixed, so the short document is exactly one byte too short.
    ASSERT_EQ(valid.size(), 12996u);
    const std::vector<std::uint8_t> shortDoc(valid.begin(), valid.end() - 1);
    auto badMagic = valid;
    badMagic[0] = 'q';
    auto badVersion = valid;
    // The magic and the version are each broken by changing a single byte of the otherwise valid
    // image.
    badVersion[12] = 101;

    const std::vector<std::string> ins{"RO1V In", "Keys"}, outs{"RO1V Out"};
    // Whenever the setup dialog runs or the window closes, no device stays open and the device
    // number stays 0; receive-all starts after a complete start-up, but when a document is loaded
    // send-all starts instead.
    const std::vector<Case> cases = {
        {"no settings file", ins, outs, std::nullopt, std::nullopt, {}, true, false, {}, false, 0, 0, 0},
        {"everything present", ins, outs, all, std::nullopt, {}, false, false, {"RO1V In", "RO1V Out", "Keys"}, true,
         5, 1, 0},
        {"keyboard configured but missing", {"RO1V In"}, outs, all, std::nullopt, {}, true, false, {}, false, 0, 0, 0},
        {"no keyboard configured", ins, outs, noKeys, std::nullopt, {}, false, false, {"RO1V In", "RO1V Out"}, false,
         7, 1, 0},
        {"no inputs at all", {}, outs, all, std::nullopt, {kNoInput}, false, true, {}, false, 0, 0, 0},
        {"no outputs at all", ins, {}, all, std::nullopt, {kNoOutput}, false, true, {}, false, 0, 0, 0},
        {"valid document", ins, outs, noKeys, valid, {}, false, false, {"RO1V In", "RO1V Out"}, false, 7, 0, 1},
        {"document too short", ins, outs, noKeys, shortDoc, {kNotOurFile}, false, true, {}, false, 0, 0, 0},
        {"document of the wrong magic", ins, outs, noKeys, badMagic, {kNotOurFile}, false, true, {}, false, 0, 0, 0},
        {"document of the wrong version", ins, outs, noKeys, badVersion, {kNotOurFile}, false, true, {}, false, 0, 0,
         0},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own backend, so its devices and open state do not carry over from
        // earlier cases; the fixture's backend is not used here.
        RecordingBackend backend;
        for (const auto& i : c.inputs) backend.addInput(i);
        for (const auto& o : c.outputs) backend.addOutput(o);
        // Removed first so that a case without settings really finds none.
        fs::remove(iniPath());
        if (c.ini) writeIni(*c.ini);
        std::optional<std::string> docPath;
        if (c.doc) docPath = writeDocument("arg.qpd", *c.doc).string();
        dialogs.boxes.clear();
        dialogs.modalWindows.clear();

        TMainForm f(backend, os::programFolder(), docPath);
        // Taken before show(), because the start-up work (devices, document, boxes) happens when
        // the window is shown.
        const auto before = f.Store();
        f.Form().show();

        EXPECT_EQ(dialogs.boxTexts(), c.boxes);
        for (const auto& b : dialogs.boxes) {
            EXPECT_EQ(b.caption, "Quillon Pad");
            // Only the file error is a warning; the missing-device boxes are informational.
            EXPECT_EQ(b.icon, b.text == kNotOurFile ? ui::MessageIcon::Warning : ui::MessageIcon::Information);
            EXPECT_EQ(b.buttons, ui::MessageButtons::Ok);
        }
        EXPECT_EQ(!dialogs.modalWindows.empty(), c.setupDialogRuns);
        EXPECT_EQ(!f.Form().showing(), c.windowCloses);
        std::vector<std::string> open;
        // Fixed order, so the result compares directly with the case's list.
        for (const auto& n : {"RO1V In", "RO1V Out", "Keys"})
            if (backend.isOpen(n)) open.push_back(n);
        EXPECT_EQ(open, c.open);
        EXPECT_EQ(f.ThruConnected == 1, c.thru);
        EXPECT_EQ(backend.isThruConnected("Keys", "RO1V Out"), c.thru);
        EXPECT_EQ(f.Proto.DeviceNumber, c.deviceNumber);
        EXPECT_EQ(f.Form().timer("AllRcvTimer").enabled(), c.receiveAll == 1);
        EXPECT_EQ(f.Form().timer("AllSendTimer").enabled(), c.sendAll == 1);
        // Only a document that loaded without any box replaces the store, names the file and still
        // counts as unmodified.
        if (c.doc && c.boxes.empty()) {
            EXPECT_EQ(f.CurrentFileName, *docPath);
            EXPECT_STREQ(reinterpret_cast<const char*>(f.Store().PfmCommon.Name), "DocName");
            EXPECT_EQ(f.Proto.Modified, 0);
            EXPECT_EQ(f.StartingUp, 1);
        } else {
            EXPECT_EQ(std::memcmp(&before, &f.Store(), sizeof before), 0);
            EXPECT_EQ(f.CurrentFileName, "");
            EXPECT_EQ(f.Form().caption(), "Quillon Pad");
        }
        // Hidden so the next case starts from a window that is not showing.
        f.Form().hide();
    }
}

TEST_F(MainFormTest, ACommandLineDocumentThatCannotBeReadEndsTheProgram)
{
    midi.addInput("RO1V In");
    midi.addOutput("RO1V Out");
    writeIni({"RO1V In", "RO1V Out", "", 0});
    auto f = makeForm((home / "missing.qpd").string());
    f->Form().show();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // A file that cannot be opened gets a different box from a bad document: its own caption, no
    // icon, and OK and Cancel.
    EXPECT_EQ(dialogs.boxes[0].text, "Can't perform one of the following file operations: Open, Seek, Read, Close.");
    EXPECT_EQ(dialogs.boxes[0].caption, "File Error");
    EXPECT_EQ(dialogs.boxes[0].icon, ui::MessageIcon::None);
    EXPECT_EQ(dialogs.boxes[0].buttons, ui::MessageButtons::OkCancel);
    EXPECT_FALSE(f->Form().showing());
    // The window closes without leaving the synthesizer input open.
    EXPECT_FALSE(midi.isOpen("RO1V In"));
}

// A pipe where the settings file belongs reads as no settings file; a pipe given as the
// command-line document is not a document. Neither is opened: start-up would wait for ever.
TEST_F(MainFormTest, PipesAsSettingsOrDocumentAreRefusedUnread)
{
    midi.addInput("RO1V In");
    midi.addOutput("RO1V Out");
    fs::create_directories(iniPath().parent_path());
    {
        // The watched pipe records whether anything opened it for reading; opening it would block
        // start-up.
        test::WatchedFifo settingsPipe(iniPath());
        ASSERT_TRUE(settingsPipe.made());
        auto f = makeForm();
        f->Form().show();
        EXPECT_EQ(dialogs.modalWindows, std::vector<std::string>{"MIDISetup"});
        EXPECT_TRUE(dialogs.boxes.empty());
        EXPECT_FALSE(settingsPipe.openedForReading());
        f->Form().hide();
    }
    // Settings are written as a normal file again only after the settings pipe's block has ended.
    writeIni({"RO1V In", "RO1V Out", "", 0});
    test::WatchedFifo documentPipe(home / "pipe.qpd");
    ASSERT_TRUE(documentPipe.made());
    auto f = makeForm(documentPipe.path().string());
    f->Form().show();
    EXPECT_EQ(dialogs.boxTexts(), std::vector<std::string>{kNotOurFile});
    EXPECT_FALSE(f->Form().showing());
    EXPECT_FALSE(documentPipe.openedForReading());
}

TEST_F(MainFormTest, ClosingClosesTheDevicesAndCutsTheThruButNotWhileATransferRuns)
{
    midi.addInput("RO1V In");
    midi.addInput("Keys");
    midi.addOutput("RO1V Out");
    writeIni({"RO1V In", "RO1V Out", "Keys", 0});
    auto f = makeForm();
    f->Form().show();  // opens the devices and starts receive-all
    // Showing the window starts the receive-all, so a transfer is already running here.
    ASSERT_TRUE(f->TransferRunning());
    // Exit is refused while a transfer is running: the window stays and the output stays open.
    f->FileExit();
    EXPECT_TRUE(f->Form().showing());
    EXPECT_TRUE(midi.isOpen("RO1V Out"));

    f->Form().timer("AllRcvTimer").setEnabled(false);
    // Disabling the timer alone is not enough; the transfer must also be ended before exit goes
    // ahead.
    f->endTransfer();
    midi.clearLog();
    f->FileExit();
    EXPECT_FALSE(f->Form().showing());
    for (const char* d : {"RO1V In", "Keys", "RO1V Out"}) EXPECT_FALSE(midi.isOpen(d)) << d;
    using Kind = midi::RecordingBackend::Entry::Kind;
    std::vector<Kind> kinds;
    for (const auto& e : midi.log()) kinds.push_back(e.kind);
    // Closing disconnects the keyboard-to-output thru and sends a reset before the devices close.
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), Kind::ThruDisconnected), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), Kind::Reset), kinds.end());
    EXPECT_EQ(f->MidiOpen, 0);
    // Closing also releases the algorithm pictures.
    EXPECT_TRUE(f->AlgorithmPictures[0].isNull());
}

TEST_F(MainFormTest, NotesAndControllersGoOutOnTheOutput)
{
    midi.addInput("RO1V In");
    midi.addOutput("RO1V Out");
    auto f = makeForm();
    f->OpenDevices(0, 0, std::nullopt);
    midi.clearLog();
    f->SendNoteOn(15, 60, 0);
    f->SendControlChange(3, 74, 127);
    // The channel is zero-based and is added to the status byte: 15 gives 9F and 3 gives B3. A
    // note-on with velocity 0 is sent as given.
    EXPECT_EQ(midi.sentMessages(), (std::vector<std::vector<std::uint8_t>>{{0x9F, 60, 0}, {0xB3, 74, 127}}));
}

TEST_F(MainFormTest, TwoOutputsOfTheConfiguredNameOpenTheLastOne)
{
    midi.addInput("RO1V In");
    midi.addOutput("Same");
    midi.addOutput("Same");
    writeIni({"RO1V In", "Same", "", 0});
    auto f = makeForm();
    f->Form().show();
    // Both outputs share the configured name; the single logged message shows that only one of
    // them was opened.
    ASSERT_EQ(f->MidiOpen, 1);
    // Only the second "Same" is open: a message sent reaches exactly one output.
    f->SendNoteOn(0, 60, 100);
    ASSERT_EQ(midi.log().size(), 1u);
    EXPECT_EQ(midi.log()[0].bytes, (std::vector<std::uint8_t>{0x90, 60, 100}));
}

TEST_F(MainFormTest, AnOpenFailureShowsTheDriversTextAndClosesWhatItOpened)
{
    midi.addInput("RO1V In");
    midi.addInput("Keys");
    midi.addOutput("RO1V Out");
    // The keyboard is the device whose open fails, so the test shows that what had already opened
    // is closed again.
    midi.failOpen("Keys", "Device or resource busy");
    writeIni({"RO1V In", "RO1V Out", "Keys", 3});
    auto f = makeForm();
    f->Form().show();
    EXPECT_EQ(dialogs.boxTexts(), (std::vector<std::string>{"Device or resource busy"}));
    EXPECT_TRUE(f->Form().showing());
    EXPECT_EQ(f->MidiOpen, 0);
    EXPECT_FALSE(midi.isOpen("RO1V In"));
    EXPECT_FALSE(midi.isOpen("RO1V Out"));
    EXPECT_FALSE(f->Form().timer("AllRcvTimer").enabled());
    // Receive-all does not start and the configured device number 3 is not applied.
    EXPECT_EQ(f->Proto.DeviceNumber, 0);
}

TEST_F(MainFormTest, ASettingsDeviceIdOutOfRangeIsTakenAsZero)
{
    fs::create_directories(iniPath().parent_path());
    // Values outside 0 to 15, text, and numbers too large for an int are all read as 0, while the
    // other keys are still read.
    for (const char* id : {"16", "-1", "x", "99999999999"}) {
        std::ofstream(iniPath()) << "[MIDISetting]\nMIDIIN=RO1V In\nMIDIOUT=RO1V Out\nDeviceID=" << id << "\n";
        const auto settings = core::readMidiSettings(iniPath());
        EXPECT_EQ(settings.midiIn, "RO1V In");
        EXPECT_EQ(settings.deviceId, 0) << id;
    }
    std::ofstream(iniPath()) << "[MIDISetting]\nMIDIIN=RO1V In\nMIDIOUT=RO1V Out\nDeviceID=15\n";
    EXPECT_EQ(core::readMidiSettings(iniPath()).deviceId, 15);
}

TEST_F(MainFormTest, ReceivedShortMessagesAreShownBehindTheCaption)
{
    struct Case {
        std::uint8_t s, d1, d2;
        const char* text;  // nullptr: the caption stays
    };
    const std::string blanks(20, ' ');
    // The caption is the caption text, twenty blanks and the message; the channel is the low
    // nibble plus one, for example B9 shows as CH 10.
    const std::vector<Case> cases = {
        {0x80, 0x3C, 0x40, "Received MIDI Data : CH 1 NOTE OFF 3C 40"},
        {0x90, 0x3C, 0x64, "Received MIDI Data : CH 1 NOTE ON 3C 64"},
        {0xA1, 0x10, 0x7F, "Received MIDI Data : CH 2 POLY AFTER 10 7F"},
        {0xB9, 0x07, 0x00, "Received MIDI Data : CH 10 CTRL CHANGE 07 00"},
        {0xCF, 0x05, 0x00, "Received MIDI Data : CH 16 PROG CHANGE 05 00"},
        {0xD0, 0x20, 0x00, "Received MIDI Data : CH 1 CH AFTER TOUCH 20 00"},
        {0xEE, 0x00, 0x40, "Received MIDI Data : CH 15 PITCH BEND 00 40"},
        {0xFA, 0x00, 0x00, nullptr},
        {0xF8, 0x00, 0x00, nullptr},
        {0xFE, 0x00, 0x00, nullptr},
    };
    auto f = makeForm();
    // Marking the document modified makes the caption text "Quillon Pad (Changed)", which prefixes
    // every shown message.
    f->MarkModified();
    for (const auto& c : cases) {
        f->Form().setCaption("before");
        f->ShowReceivedShortMessage(midi::packShortMessage(c.s, c.d1, c.d2));
        // Start (FA) is shown as bare hex bytes right after the caption text, with no blanks;
        // clock and active sensing leave the caption untouched.
        if (c.s == 0xFA)
            EXPECT_EQ(f->Form().caption(), "Quillon Pad (Changed)FA 00 00");
        else if (!c.text)
            EXPECT_EQ(f->Form().caption(), "before") << int(c.s);
        else
            EXPECT_EQ(f->Form().caption(), "Quillon Pad (Changed)" + blanks + c.text);
    }
    EXPECT_EQ(f->Proto.CaptionText, "Quillon Pad (Changed)");
}

TEST_F(MainFormTest, ShortMessagesFromTheKeyboardInputAreShownToo)
{
    midi.addInput("RO1V In");
    midi.addInput("Keys");
    midi.addOutput("RO1V Out");
    writeIni({"RO1V In", "RO1V Out", "Keys", 0});
    auto f = makeForm();
    f->Form().show();
    ASSERT_TRUE(midi.injectShortMessage("Keys", 0x91, 0x40, 0x7F));
    midi::deliverMidiEvents();
    // The keyboard input is shown too; with nothing modified, the caption has no "(Changed)" part.
    EXPECT_EQ(f->Form().caption(), "Quillon Pad" + std::string(20, ' ') + "Received MIDI Data : CH 2 NOTE ON 40 7F");
}

TEST_F(MainFormTest, ClosePrompt)
{
    struct Case {
        const char* name;
        bool modified;
        std::optional<ui::MessageAnswer> answer;  // nothing: no question expected
        std::optional<std::string> saveTo;        // the Save As dialog's choice; nothing: cancelled
        bool closes;
        bool written;
    };
    midi.addInput("RO1V In");
    midi.addOutput("RO1V Out");
    writeIni({"RO1V In", "RO1V Out", "", 0});
    const auto good = (home / "saved.qpd").string();
    // This folder does not exist, so writing to it fails and the window stays open.
    const auto bad = (home / "no" / "such" / "folder" / "x.qpd").string();
    // The question is asked only when the document is modified; Yes must save successfully before
    // the window closes, No closes without saving, and Cancel keeps the window open.
    const std::vector<Case> cases = {
        {"not modified", false, std::nullopt, std::nullopt, true, false},
        {"Yes, saved", true, ui::MessageAnswer::Yes, good, true, true},
        {"Yes, Save As cancelled", true, ui::MessageAnswer::Yes, std::nullopt, false, false},
        {"Yes, write failed", true, ui::MessageAnswer::Yes, bad, false, false},
        {"No", true, ui::MessageAnswer::No, std::nullopt, true, false},
        {"Cancel", true, ui::MessageAnswer::Cancel, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(good);
        dialogs.boxes.clear();
        dialogs.saveRequests.clear();
        auto f = makeForm();
        f->Form().show();
        // The start-up's receive-all would hold the window open; it is not the point here.
        f->Form().timer("AllRcvTimer").setEnabled(false);
        f->endTransfer();
        if (c.modified) f->MarkModified();
        if (c.answer) dialogs.answers.push_back(*c.answer);
        if (c.answer == ui::MessageAnswer::Yes) {
            if (c.saveTo)
                dialogs.chooseFile(*c.saveTo);
            else
                dialogs.cancelFile();
        }
        f->FileExit();
        EXPECT_EQ(!f->Form().showing(), c.closes);
        EXPECT_EQ(fs::exists(good), c.written);
        if (c.answer) {
            ASSERT_GE(dialogs.boxes.size(), 1u);
            EXPECT_EQ(dialogs.boxes[0].text, "Do you want to save changes to file ?");
            EXPECT_EQ(dialogs.boxes[0].caption, "Quillon Pad");
            EXPECT_EQ(dialogs.boxes[0].buttons, ui::MessageButtons::YesNoCancel);
        } else {
            EXPECT_TRUE(dialogs.boxes.empty());
        }
        if (c.saveTo == bad) {
            EXPECT_EQ(dialogs.boxTexts().back(), "Can't perform one of the following file operations: Write.");
            EXPECT_EQ(dialogs.boxes.back().caption, "File Error");
        }
        if (c.answer == ui::MessageAnswer::Yes) {
            ASSERT_EQ(dialogs.saveRequests.size(), 1u);
            // The Save As dialog proposes the performance name plus ".qpd".
            EXPECT_EQ(dialogs.saveRequests[0].fileName, "InitPerfrmnc.qpd");
        }
        // Leftover answers and files are cleared so that they are not used by the next case.
        dialogs.answers.clear();
        dialogs.files.clear();
        f->Form().hide();
    }
}

TEST_F(MainFormTest, KeyboardAboutAndResetFromTheMenus)
{
    midi.addInput("RO1V In");
    midi.addOutput("RO1V Out");
    writeIni({"RO1V In", "RO1V Out", "", 0});
    auto f = makeForm();
    f->Form().show();
    auto& menu = f->Form().mainMenu();
    EXPECT_FALSE(f->V_MIDIKeyboard().showing());
    EXPECT_EQ(menu.find("VirtualKey")->shortcut(), "Ctrl+K");
    menu.find("VirtualKey")->click();
    EXPECT_TRUE(f->V_MIDIKeyboard().showing());

    // Only the messages sent after this point are compared, so whatever start-up sent is ignored.
    const auto before = midi.sentMessages().size();
    menu.find("PanicCancel")->click();
    const auto sent = midi.sentMessages();
    // The reset sends all sound off, reset all controllers and all notes off, in that order, on
    // channel 1 only.
    EXPECT_EQ(std::vector(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()),
              (std::vector<std::vector<std::uint8_t>>{{0xB0, 0x78, 0x00}, {0xB0, 0x79, 0x00}, {0xB0, 0x7B, 0x00}}));

    menu.find("HelpAboutItem")->click();
    EXPECT_EQ(dialogs.modalWindows.back(), "About");
}
