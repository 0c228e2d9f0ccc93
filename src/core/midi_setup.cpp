/*
 * Runs the MIDI setup dialog on behalf of the main form. Building it closes any open devices and
 * refills the input, output and keyboard lists from the current device lists. The OK handler
 * checks the choices, finds each chosen name again in fresh device lists, opens them through the
 * main form and then saves the choice to the settings file. The caller's `result` follows the
 * device ID list.
 */
#include "core/midi_setup.h"

#include <utility>

#include "core/main_form.h"
#include "forms/midi_setup_layout.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/appearance.h"
#include "platform/ui/layout.h"

namespace qp::core {

namespace {

// The first device of the list named `name`.
template <class Devices>
std::optional<int> firstNamed(const Devices& devices, const std::string& name)
{
    // Only the first match is returned, so of two devices with the same name the first is always
    // the one opened.
    for (int i = 0; i < static_cast<int>(devices.size()); ++i)
        if (devices[static_cast<size_t>(i)].name == name) return i;
    return std::nullopt;
}
}  // namespace

TMIDISetup::TMIDISetup(TMainForm& main, std::int32_t& result)
    : main_(main), result_(result), window_(std::make_unique<ui::Window>("MIDISetup", ui::WindowKind::Dialog))
{
    // Starts at 0, the item that FormCreate selects in the device ID list.
    result_ = 0;
    auto& w = *window_;
    ui::buildControls(w, forms::midiSetupLayout());
    w.setCaption("MIDI Interface Setup");
    w.setClientSize(forms::kMidiSetupClientWidth, forms::kMidiSetupClientHeight);
    w.setBorderIcons(false);
    ui::centreOver(w, main_.Form());
    w.get<ui::ComboBox>("Setup_DevID").onChange = [this] { Setup_DevIDChange(); };
    w.get<ui::Button>("OKBitBtn").onClick = [this] { OKBitBtnClick(); };
    w.get<ui::Button>("CancelBitBtn").onClick = [this] { CancelBitBtnClick(); };
    // Runs after the handlers are attached, so its changes to the lists happen with them in place.
    FormCreate();
}

TMIDISetup::~TMIDISetup() = default;

void TMIDISetup::FormCreate()
{
    // MidiOpen is cleared only after both closes, because each close does nothing unless MidiOpen
    // is 1.
    if (main_.MidiOpen == 1) {
        main_.CloseMidiIn();
        main_.CloseMidiOut();
        main_.MidiOpen = 0;
    }
    auto& in = window_->get<ui::ComboBox>("MIDIIN_Box");
    auto& out = window_->get<ui::ComboBox>("MIDIOUT_Box");
    auto& kb = window_->get<ui::ComboBox>("MIDI_K_Box");
    in.setItems({});
    out.setItems({});
    kb.setItems({});

    const auto inputs = main_.Midi().inputDevices();
    // With no inputs both lists stay empty and closedAtCreation_ is set for the caller. The output
    // check still runs, so two messages can appear.
    if (inputs.empty()) {
        ui::messageBox(kProduct,
                       kNoMidiInputText,
                       ui::MessageIcon::Information);
        closedAtCreation_ = true;
    } else {
        std::vector<std::string> names;
        for (const auto& d : inputs) names.push_back(d.name);
        in.setItems(names);
        // Both lists hold the same names in the same order, so equal item indices in them mean the
        // same device.
        kb.setItems(names);
    }
    const auto outputs = main_.Midi().outputDevices();
    if (outputs.empty()) {
        ui::messageBox(kProduct,
                       kNoMidiOutputText,
                       ui::MessageIcon::Information);
        closedAtCreation_ = true;
    } else {
        // Only ports that lead to a synthesizer; sound makers inside the computer are not offered.
        std::vector<std::string> names;
        // The output list may hold fewer entries than `outputs`, so its item index is not a device
        // index and the device is found again by name.
        for (const auto& d : outputs)
            if (d.kind == midi::OutputKind::MidiPort) names.push_back(d.name);
        out.setItems(names);
    }
    window_->get<ui::ComboBox>("Setup_DevID").setItemIndex(0);
}

void TMIDISetup::Setup_DevIDChange() { result_ = window_->get<ui::ComboBox>("Setup_DevID").itemIndex(); }

void TMIDISetup::OKBitBtnClick()
{
    auto& in = window_->get<ui::ComboBox>("MIDIIN_Box");
    auto& out = window_->get<ui::ComboBox>("MIDIOUT_Box");
    auto& kb = window_->get<ui::ComboBox>("MIDI_K_Box");
    if (in.itemIndex() < 0) {
        ui::messageBox(kProduct, "Please select MIDIIN device !", ui::MessageIcon::Information);
        return;
    }
    if (out.itemIndex() < 0) {
        ui::messageBox(kProduct, "Please select MIDIOUT device !", ui::MessageIcon::Information);
        return;
    }
    // The input is already known to be chosen here, so both indices being -1 cannot reach this
    // test. Clearing the keyboard choice leaves it at "none" for the next OK.
    if (kb.itemIndex() == in.itemIndex()) {
        ui::messageBox(kProduct, "Please select MIDIKeyboad device different from MIDIIN device !",
                       ui::MessageIcon::Information);
        kb.setItemIndex(-1);
        return;
    }

    const auto inputs = main_.Midi().inputDevices();
    const auto outputs = main_.Midi().outputDevices();
    // An item index of -1 means no master keyboard.
    const bool withKeyboard = kb.itemIndex() >= 0;
    const auto synthIn = firstNamed(inputs, in.text());
    const auto synthOut = firstNamed(outputs, out.text());
    const auto keyboard = withKeyboard ? firstNamed(inputs, kb.text()) : std::nullopt;
    // A device unplugged since the lists were filled: opening "nothing" would leave the editor
    // believing it has MIDI, so it is reported like a device that failed to open.
    for (const auto& [found, name] : {std::pair{synthIn.has_value(), in.text()},
                                      std::pair{synthOut.has_value(), out.text()},
                                      std::pair{!withKeyboard || keyboard.has_value(), kb.text()}}) {
        if (!found) {
            ui::showError("The MIDI device \"" + name + "\" is no longer there.");
            return;
        }
    }
    // On failure OpenDevices has already closed what it opened, so the dialog stays open and OK
    // can be pressed again.
    try {
        main_.OpenDevices(synthIn, synthOut, keyboard);
    } catch (const MidiOpenError& e) {
        ui::showError(e.what());
        return;
    }

    MidiSettings s;
    s.midiIn = in.text();
    s.midiOut = out.text();
    s.midiKeyboard = withKeyboard ? kb.text() : std::string();
    s.deviceId = window_->get<ui::ComboBox>("Setup_DevID").itemIndex();
    // The devices are open either way; the user learns that the choice was not kept.
    if (!writeMidiSettings(main_.SettingsFilePath(), s))
        ui::messageBox("File Error", "Can't perform one of the following file operations: Write.",
                       ui::MessageIcon::None, ui::MessageButtons::OkCancel);
    // Reached only when the devices opened, even if the settings could not be written.
    window_->setModalResult(ui::ModalResult::Ok);
}

void TMIDISetup::CancelBitBtnClick() { window_->setModalResult(ui::ModalResult::Cancel); }

}  // namespace qp::core
