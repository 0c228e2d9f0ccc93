#pragma once
// The constant parameter-change messages that sending sites copy and patch. A field's own
// template comes from its descriptor; the ones below serve sites whose address is not a single
// field's own (mutes, masks, effect rows and types, bank switching, dump requests).

#include <optional>

#include "protocol/sysex.h"

namespace qp::core {

using ParamChangeTemplate = ParameterChange;

namespace ParamChangeTemplates {

constexpr ParamChangeTemplate make(uint8_t ah, uint8_t am, uint8_t al, uint8_t dl = 0)
{
    return makeParameterChange(Address{ah, am, al}, 0, dl);
}

// A field's own template: its address for part, voice and operator 0 (the site adds the ones it
// edits), data 00 00, or DL 20 (a space) for a name.
std::optional<ParamChangeTemplate> of(const FieldDesc& field);

// The part volume sent as 0 for a muted part, one per part.
inline constexpr ParamChangeTemplate PartVolumeMute[kPartCount] = {make(0x30, 0, 0x0B), make(0x31, 0, 0x0B),
                                                                   make(0x32, 0, 0x0B), make(0x33, 0, 0x0B)};
// The Effect sheet's own copies of each part's dry level, variation send, reverb send and
// insertion switch, part fixed in AH.
enum EffectSheetSend : int { SheetDryLevel, SheetVariationSend, SheetReverbSend, SheetInsSwitch };
inline constexpr ParamChangeTemplate EffectSheetPartSend[kPartCount][4] = {
    {make(0x30, 0, 0x11), make(0x30, 0, 0x12), make(0x30, 0, 0x13), make(0x30, 0, 0x14)},
    {make(0x31, 0, 0x11), make(0x31, 0, 0x12), make(0x31, 0, 0x13), make(0x31, 0, 0x14)},
    {make(0x32, 0, 0x11), make(0x32, 0, 0x12), make(0x32, 0, 0x13), make(0x32, 0, 0x14)},
    {make(0x33, 0, 0x11), make(0x33, 0, 0x12), make(0x33, 0, 0x13), make(0x33, 0, 0x14)}};
// Output level 0 for a muted operator.
inline constexpr ParamChangeTemplate VoicedOutputLevelMute = make(0x60, 0, 0x16);
inline constexpr ParamChangeTemplate UnvoicedOutputLevelMute = make(0x60, 0, 0x2E);
// The formant-sequence switch bytes of a voice: operator 8 alone, operators 1 to 7 as a mask.
inline constexpr ParamChangeTemplate VoicedFseqSwitch8 = make(0x40, 0, 0x28);
inline constexpr ParamChangeTemplate VoicedFseqSwitchMask = make(0x40, 0, 0x29);
inline constexpr ParamChangeTemplate UnvoicedFseqSwitch8 = make(0x40, 0, 0x2A);
inline constexpr ParamChangeTemplate UnvoicedFseqSwitchMask = make(0x40, 0, 0x2B);
// A part's note reserve, sent by note-reserve sharing.
inline constexpr ParamChangeTemplate NoteReserve = make(0x30, 0, 0x00);
// A part's voice bank set to "Int" by a voice paste, and back to "off" by its undo.
inline constexpr ParamChangeTemplate VoiceBankInt = make(0x30, 0, 0x01, 0x01);
inline constexpr ParamChangeTemplate VoiceBankOff = make(0x30, 0, 0x01, 0x00);
// An effect type (AL set to the block's type address) and an effect parameter row (AM and AL
// from the row of the type's record).
inline constexpr ParamChangeTemplate EffectType = make(0x10, 1, 0x00);
inline constexpr ParamChangeTemplate EffectRow = make(0x10, 0, 0x00);

// The three dump requests; the voice request gets the part added to byte 4.
inline constexpr BulkDumpRequest PerformanceRequest = makeBulkDumpRequest(Address{0x10, 0, 0});
inline constexpr BulkDumpRequest VoiceRequest = makeBulkDumpRequest(Address{0x40, 0, 0});
inline constexpr BulkDumpRequest SystemRequest = makeBulkDumpRequest(Address{0x00, 0, 0});

}  // namespace ParamChangeTemplates
}  // namespace qp::core
