/*
 * Turns a MIDI note number into its list name.
 */
#include "forms/note_names.h"

namespace qp::forms {

std::string noteName(int note)
{
    static const char* const kLetters[12] = {"C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#", "A ", "A#", "B "};
    if (note < 0 || note > 127) return {};
    // Note 60 gives "C " + (5 − 2) = "C 3"; numbers outside 0 to 127 return an empty string.
    return std::string(kLetters[note % 12]) + std::to_string(note / 12 - 2);
}

}  // namespace qp::forms
