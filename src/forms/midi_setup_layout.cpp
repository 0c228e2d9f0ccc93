/*
 * Describes the MIDI setup dialog as one flat control list. It holds three device combos for
 * input, output and keyboard, each starting with no items, and a device ID combo. OK and Cancel
 * are marked as the default and cancel buttons.
 */
#include "forms/midi_setup_layout.h"

#include <string>

namespace qp::forms {

using ui::ControlKind;

std::vector<ui::ControlSpec> midiSetupLayout()
{
    std::vector<std::string> ids;
    // The IDs are two-digit strings "01" to "16", so combo index 0 is "01" and index 15 is "16".
    for (int i = 1; i <= 16; ++i) ids.push_back((i < 10 ? "0" : "") + std::to_string(i));
    // Labels stand at x 12 and combos at x 96 on 26-pixel steps, with each label 2 pixels lower
    // than its combo to share a baseline.
    return {
        {.kind = ControlKind::Label, .name = "Setup_ReadMeText", .bounds = {0, 6, 382, 16},
         .caption = "Please Select MIDI Interface Device", .centred = true},
        {.kind = ControlKind::Label, .name = "Setup_MIDIINText", .bounds = {12, 30, 80, 20}, .caption = "MIDI IN"},
        {.kind = ControlKind::ComboBox, .name = "MIDIIN_Box", .bounds = {96, 28, 190, 22}},
        {.kind = ControlKind::Label, .name = "Setup_MIDIOUTText", .bounds = {12, 56, 80, 20}, .caption = "MIDI OUT"},
        {.kind = ControlKind::ComboBox, .name = "MIDIOUT_Box", .bounds = {96, 54, 190, 22}},
        {.kind = ControlKind::Label, .name = "Setup_MIDIKeyboadText", .bounds = {12, 82, 80, 20},
         .caption = "MIDIKeyboad"},
        {.kind = ControlKind::ComboBox, .name = "MIDI_K_Box", .bounds = {96, 80, 190, 22}},
        {.kind = ControlKind::Label, .name = "Setup_DevIDText", .bounds = {12, 108, 80, 20}, .caption = "Device ID"},
        {.kind = ControlKind::ComboBox, .name = "Setup_DevID", .bounds = {96, 106, 60, 22}, .items = ids},
        {.kind = ControlKind::Button, .name = "OKBitBtn", .bounds = {298, 28, 74, 26}, .caption = "OK",
         .isDefault = true},
        {.kind = ControlKind::Button, .name = "CancelBitBtn", .bounds = {298, 62, 74, 26}, .caption = "Cancel",
         .isCancel = true},
    };
}

}  // namespace qp::forms
