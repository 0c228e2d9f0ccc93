#pragma once
#include <memory>

#include "platform/midi/midi.h"

namespace qp::midi {

// The ALSA sequencer backend. Never throws: without a sequencer (no /dev/snd/seq) it
// lists no devices and unavailableReason() says why.
std::unique_ptr<Backend> createAlsaBackend();

}  // namespace qp::midi
