// The MIDI setup dialog, worked through the scripted dialog service.
#include "core/midi_setup.h"

#include <fstream>
#include <gtest/gtest.h>

#include "core/main_form.h"
#include "core/midi_settings.h"
#include "platform/midi/recording_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"
#include "support/settings_home.h"

namespace fs = std::filesystem;
using namespace qp;
using midi::RecordingBackend;

namespace {

// Each test gets its own settings folder, a backend with two inputs and two outputs, and a main
// form over them. The second output is of synthesizer kind, and the output list leaves it out.
struct MidiSetupTest : ::testing::Test {
    test::SettingsHome settings{"setup"};
    fs::path home = settings.path();
    RecordingBackend midi;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<core::TMainForm> form;

    MidiSetupTest()
    {
        midi.addInput("RO1V In");
        midi.addInput("Keys");
        midi.addOutput("RO1V Out");
        midi.addOutput("Soft Synth", midi::OutputKind::Synthesizer);
        form = std::make_unique<core::TMainForm>(midi, os::programFolder());
        // Tests that need a settings path that cannot be written replace this value.
        form->SettingsBasePath = os::settingsBasePath(os::programFileName());
    }

    // Runs the dialog through the menu with `script` working its controls.
    void run(std::function<void(ui::Window&)> script)
    {
        // The scripted dialog service runs the queued script while the dialog is modal; each
        // script here ends with a click that closes it.
        dialogs.modalScripts.push_back(std::move(script));
        form->MIDI_configClick();
    }
    static void choose(ui::Window& w, const char* combo, int index) { w.get<ui::ComboBox>(combo).userSelect(index); }
    static void click(ui::Window& w, const char* button) { w.get<ui::Button>(button).click(); }
};

}  // namespace

TEST_F(MidiSetupTest, OpensWithNothingChosenAndDeviceIdOneAndListsNoSoftwareSynthesizer)
{
    form->OpenDevices(0, 0, std::nullopt);
    run([](ui::Window& w) {
        EXPECT_EQ(w.caption(), "MIDI Interface Setup");
        EXPECT_EQ(w.get<ui::ComboBox>("MIDIIN_Box").items(), (std::vector<std::string>{"RO1V In", "Keys"}));
        EXPECT_EQ(w.get<ui::ComboBox>("MIDI_K_Box").items(), (std::vector<std::string>{"RO1V In", "Keys"}));
        EXPECT_EQ(w.get<ui::ComboBox>("MIDIOUT_Box").items(), (std::vector<std::string>{"RO1V Out"}));
        EXPECT_EQ(w.get<ui::ComboBox>("MIDIIN_Box").itemIndex(), -1);
        // The device id list shows the number plus one, so DeviceNumber 0 appears as "01".
        EXPECT_EQ(w.get<ui::ComboBox>("Setup_DevID").text(), "01");
        click(w, "CancelBitBtn");
    });
    // Cancel leaves every device closed and the device number 0.
    EXPECT_EQ(form->MidiOpen, 0);
    EXPECT_FALSE(midi.isOpen("RO1V In"));
    EXPECT_FALSE(midi.isOpen("RO1V Out"));
    EXPECT_EQ(form->Proto.DeviceNumber, 0);
}

TEST_F(MidiSetupTest, ADeviceIdChosenThenCancelledIsTakenAnywayWithoutWritingSettings)
{
    form->Proto.DeviceNumber = 9;
    run([](ui::Window& w) {
        choose(w, "Setup_DevID", 4);  // "05"
        click(w, "CancelBitBtn");
    });
    // Index 4, shown as "05", becomes DeviceNumber 4 even though the dialog was cancelled.
    EXPECT_EQ(form->Proto.DeviceNumber, 4);
    EXPECT_FALSE(fs::exists(form->SettingsFilePath()));
}

TEST_F(MidiSetupTest, OkChecksItsChoices)
{
    run([](ui::Window& w) {
        // Each failed OK shows a message box and leaves the dialog open. The checks run in order:
        // the input, then the output, then the keyboard against the input.
        click(w, "OKBitBtn");  // nothing chosen
        choose(w, "MIDIIN_Box", 0);
        click(w, "OKBitBtn");  // no output
        choose(w, "MIDIOUT_Box", 0);
        choose(w, "MIDI_K_Box", 0);
        click(w, "OKBitBtn");  // keyboard = synthesizer input
        // A keyboard choice equal to the input is cleared back to -1.
        EXPECT_EQ(w.get<ui::ComboBox>("MIDI_K_Box").itemIndex(), -1);
        EXPECT_EQ(w.modalResult(), ui::ModalResult::None);
        click(w, "CancelBitBtn");
    });
    EXPECT_EQ(dialogs.boxTexts(), (std::vector<std::string>{
                                      "Please select MIDIIN device !",
                                      "Please select MIDIOUT device !",
                                      "Please select MIDIKeyboad device different from MIDIIN device !",
                                  }));
    EXPECT_EQ(form->MidiOpen, 0);
}

TEST_F(MidiSetupTest, OkOpensTheChoiceConnectsTheKeyboardAndWritesTheSettings)
{
    run([](ui::Window& w) {
        choose(w, "MIDIIN_Box", 0);
        choose(w, "MIDIOUT_Box", 0);
        // The keyboard "Keys" differs from the input "RO1V In", so OK passes every check.
        choose(w, "MIDI_K_Box", 1);
        choose(w, "Setup_DevID", 15);
        click(w, "OKBitBtn");
    });
    EXPECT_EQ(form->MidiOpen, 1);
    EXPECT_EQ(form->ThruConnected, 1);
    EXPECT_TRUE(midi.isThruConnected("Keys", "RO1V Out"));
    EXPECT_TRUE(midi.isStarted("Keys"));
    EXPECT_EQ(form->Proto.DeviceNumber, 15);
    // readMidiSettings reads back what OK wrote: the three devices by name and the device id as
    // the stored number.
    const auto s = core::readMidiSettings(form->SettingsFilePath());
    EXPECT_EQ(s.midiIn, "RO1V In");
    EXPECT_EQ(s.midiOut, "RO1V Out");
    EXPECT_EQ(s.midiKeyboard, "Keys");
    EXPECT_EQ(s.deviceId, 15);
}

TEST_F(MidiSetupTest, OkWithoutKeyboardWritesAnEmptyKeyboardAndOpensNone)
{
    run([](ui::Window& w) {
        // With "Keys" as the synthesizer's input, "RO1V In" stays closed, and with no keyboard
        // chosen nothing is thru-connected.
        choose(w, "MIDIIN_Box", 1);
        choose(w, "MIDIOUT_Box", 0);
        click(w, "OKBitBtn");
    });
    EXPECT_EQ(form->MidiOpen, 1);
    EXPECT_EQ(form->ThruConnected, 0);
    EXPECT_TRUE(midi.isOpen("Keys"));  // chosen as the synthesizer's input
    EXPECT_FALSE(midi.isOpen("RO1V In"));
    EXPECT_EQ(core::readMidiSettings(form->SettingsFilePath()).midiKeyboard, "");
}

TEST_F(MidiSetupTest, AFailedOpenShowsTheDriversTextKeepsTheDialogAndClosesWhatItOpened)
{
    // The backend fails the output's open with this text, which is shown as it stands.
    midi.failOpen("RO1V Out", "Device or resource busy");
    run([&](ui::Window& w) {
        choose(w, "MIDIIN_Box", 0);
        choose(w, "MIDIOUT_Box", 0);
        click(w, "OKBitBtn");
        EXPECT_EQ(w.modalResult(), ui::ModalResult::None);
        // The input that opened before the output failed has been closed again.
        EXPECT_FALSE(midi.isOpen("RO1V In"));
        // The user frees the device and tries again.
        midi.failOpen("RO1V Out", "");
        click(w, "OKBitBtn");
    });
    EXPECT_EQ(dialogs.boxTexts(), (std::vector<std::string>{"Device or resource busy"}));
    EXPECT_EQ(form->MidiOpen, 1);
    EXPECT_TRUE(midi.isOpen("RO1V In"));
    EXPECT_TRUE(midi.isOpen("RO1V Out"));
}

TEST_F(MidiSetupTest, WithoutDevicesItClosesAtOnceAsIfCancelled)
{
    // A backend with no devices at all, used by a form of its own rather than the fixture's.
    RecordingBackend none;
    core::TMainForm f(none, os::programFolder());
    f.MIDI_configClick();
    // Both messages are shown, one for missing inputs and one for missing outputs, and the dialog
    // never appears.
    EXPECT_TRUE(dialogs.modalWindows.empty());
    EXPECT_EQ(dialogs.boxTexts(),
              (std::vector<std::string>{
                  "MIDI input device is not found! Please install MIDI Interface device and restart Quillon Pad!",
                  "MIDI output device is not found! Please install MIDI Interface device and restart Quillon Pad!"}));
    EXPECT_EQ(f.MidiOpen, 0);
}

TEST_F(MidiSetupTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheDevicesStayOpen)
{
    // A file stands where the settings folder should be, so writing the settings fails.
    std::ofstream(home / "blocker") << "a file where a folder should be";
    form->SettingsBasePath = home / "blocker" / "quillonpad";
    run([](ui::Window& w) {
        choose(w, "MIDIIN_Box", 0);
        choose(w, "MIDIOUT_Box", 0);
        click(w, "OKBitBtn");
    });
    EXPECT_EQ(dialogs.boxTexts(),
              std::vector<std::string>{"Can't perform one of the following file operations: Write."});
    // The write fails only after the devices are open, and they are not closed because of it.
    EXPECT_EQ(form->MidiOpen, 1);
}

namespace {
// Lists its devices once as they were and from then on without "Keys", as if it was unplugged
// while the dialog was open.
struct UnpluggingBackend : midi::RecordingBackend {
    int listings = 0;
    std::vector<midi::InputDevice> inputDevices() override
    {
        auto all = midi::RecordingBackend::inputDevices();
        // listings counts the calls: call 0 returns every device, and every later call drops
        // "Keys".
        if (listings++ > 0) std::erase_if(all, [](const auto& d) { return d.name == "Keys"; });
        return all;
    }
};
}  // namespace

TEST_F(MidiSetupTest, ADeviceUnpluggedWhileTheDialogIsOpenIsReportedAndNothingOpens)
{
    // This test builds its own form over this backend, and the fixture's form is not used.
    UnpluggingBackend unplugging;
    unplugging.addInput("RO1V In");
    unplugging.addInput("Keys");
    unplugging.addOutput("RO1V Out");
    core::TMainForm f(unplugging, os::programFolder());
    dialogs.modalScripts.push_back([](ui::Window& w) {
        choose(w, "MIDIIN_Box", 1);  // "Keys", gone by the time OK is pressed
        choose(w, "MIDIOUT_Box", 0);
        click(w, "OKBitBtn");
        // OK fails and the dialog stays open, so the script closes it with Cancel.
        EXPECT_EQ(w.modalResult(), ui::ModalResult::None);
        click(w, "CancelBitBtn");
    });
    f.MIDI_configClick();
    EXPECT_EQ(dialogs.boxTexts(), std::vector<std::string>{"The MIDI device \"Keys\" is no longer there."});
    EXPECT_EQ(f.MidiOpen, 0);
    // The output is still present, but it is not opened either once the input is found missing.
    EXPECT_FALSE(unplugging.isOpen("RO1V Out"));
}
