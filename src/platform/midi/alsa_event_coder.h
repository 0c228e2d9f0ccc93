#pragma once
// Turns MIDI bytes into ALSA sequencer events and back.
#include "platform/midi/midi_stream.h"

struct snd_seq_event;
struct snd_midi_event;

namespace qp::midi::alsa {

class EventCoder {
public:
    EventCoder();
    ~EventCoder();
    EventCoder(const EventCoder&) = delete;
    EventCoder& operator=(const EventCoder&) = delete;

    // False when alsa-lib could not make its coders (out of memory).
    bool ok() const { return encoder_ && decoder_; }

    // One short message as an event; false when the bytes make none.
    bool encode(Bytes shortMessage, snd_seq_event& event);

    // The MIDI bytes an event stands for, every message with its status byte (a SysEx
    // event gives its piece as it is); empty for events that carry no MIDI. The bytes stay
    // valid until the next call.
    Bytes decode(const snd_seq_event& event);

private:
    snd_midi_event* encoder_ = nullptr;
    snd_midi_event* decoder_ = nullptr;
    unsigned char decoded_[16];
};

}  // namespace qp::midi::alsa
