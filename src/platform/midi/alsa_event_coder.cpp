/*
 * Wraps two alsa-lib MIDI event parsers: one turns short-message bytes into sequencer events, the
 * other turns events back into bytes in the 16-byte decoded_ buffer. A failed allocation leaves
 * its pointer null, which ok() reports.
 */
#include "platform/midi/alsa_event_coder.h"

#include <alsa/asoundlib.h>

namespace qp::midi::alsa {

EventCoder::EventCoder()
{
    if (snd_midi_event_new(sizeof decoded_, &encoder_) < 0) encoder_ = nullptr;
    if (snd_midi_event_new(sizeof decoded_, &decoder_) < 0) decoder_ = nullptr;
    // Running status would leave the status byte out of a message repeating the one before.
    if (decoder_) snd_midi_event_no_status(decoder_, 1);
}

EventCoder::~EventCoder()
{
    if (encoder_) snd_midi_event_free(encoder_);
    if (decoder_) snd_midi_event_free(decoder_);
}

bool EventCoder::encode(Bytes shortMessage, snd_seq_event& event)
{
    snd_seq_ev_clear(&event);
    // Resetting drops any partial message left by an earlier call, so each call encodes only its
    // own bytes.
    snd_midi_event_reset_encode(encoder_);
    long used = snd_midi_event_encode(encoder_, shortMessage.data(), long(shortMessage.size()), &event);
    return used > 0 && event.type != SND_SEQ_EVENT_NONE;
}

Bytes EventCoder::decode(const snd_seq_event& event)
{
    // A SysEx event returns a view of the event's own data; nothing is copied into decoded_.
    if (event.type == SND_SEQ_EVENT_SYSEX)
        return {static_cast<const std::uint8_t*>(event.data.ext.ptr), event.data.ext.len};
    long length = snd_midi_event_decode(decoder_, decoded_, sizeof decoded_, &event);
    // A zero or negative decoded length, as for events carrying no MIDI, gives empty bytes.
    return length > 0 ? Bytes(decoded_, std::size_t(length)) : Bytes{};
}

}  // namespace qp::midi::alsa
