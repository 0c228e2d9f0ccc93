#pragma once
// Picks the MIDI backend by the environment variable QUILLONPAD_MIDI ("alsa" when unset).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/midi/midi.h"

namespace qp::midi {

using BackendFactory = std::function<std::unique_ptr<Backend>()>;

// Makes a backend known under `name` (replacing one of the same name). Call it before
// createBackend(), e.g. from main(); "alsa" is known from the start.
void registerBackend(std::string name, BackendFactory factory);

// The backend named by QUILLONPAD_MIDI, or ALSA when the variable is unset or empty.
std::unique_ptr<Backend> createBackend();

// The backend of that name. An unknown name gives a backend without devices whose
// unavailableReason() says so; this never fails.
std::unique_ptr<Backend> createBackend(std::string_view name);

}  // namespace qp::midi
