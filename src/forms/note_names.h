#pragma once
#include <string>

namespace qp::forms {

// The name of MIDI note 0..127 as the note lists show it: "C -2", "C#-2", ... "C 3", ... "G 8".
std::string noteName(int note);

}  // namespace qp::forms
