/*
 * Checks that alsa::EventCoder turns complete MIDI messages into sequencer events and back, byte
 * for byte, for each kind of status byte. It also checks that decode passes SysEx event data
 * through unchanged and gives no bytes for events that carry no MIDI. Encoding and decoding use
 * two separate coders, as a sender and a receiver would.
 */
#include "platform/midi/alsa_event_coder.h"

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>

using namespace qp::midi;
using ByteVector = std::vector<std::uint8_t>;

TEST(AlsaEventCoder, ShortMessagesTravelThroughEventsWithEveryStatusByte)
{
    alsa::EventCoder sender, receiver;
    // Both coders must report ok() before use; ASSERT stops the test rather than encoding with a
    // coder that failed to set up.
    ASSERT_TRUE(sender.ok() && receiver.ok());
    // The repeated 90 status must come back in full each time, so each event carries its own
    // status byte.
    const ByteVector messages[] = {
        {0x90, 0x3C, 0x64}, {0x90, 0x3C, 0x00}, {0x90, 0x3E, 0x64},  // same status again: no running status
        {0x80, 0x3C, 0x40}, {0xAF, 0x3C, 0x10}, {0xB0, 0x07, 0x64}, {0xB0, 0x7B, 0x00},
        {0xC5, 0x05},       {0xD0, 0x10},       {0xE0, 0x00, 0x40}, {0xF2, 0x01, 0x02},
        {0xF3, 0x04},       {0xF8},             {0xFA},             {0xFE},
    };
    for (const ByteVector& m : messages) {
        snd_seq_event_t ev;
        // The status byte is streamed in hex so a failure names the message that broke.
        ASSERT_TRUE(sender.encode(m, ev)) << std::hex << int(m[0]);
        Bytes back = receiver.decode(ev);
        EXPECT_EQ(ByteVector(back.begin(), back.end()), m) << std::hex << int(m[0]);
    }

    snd_seq_event_t ev;
    // Two bytes of a three-byte note message are not a whole message, so encode returns false.
    EXPECT_FALSE(sender.encode(ByteVector{0x90, 0x3C}, ev)) << "an unfinished message makes no event";
}

TEST(AlsaEventCoder, SysExPiecesPassAsTheyAreAndOtherEventsGiveNothing)
{
    alsa::EventCoder coder;
    ByteVector piece = {0xF0, 0x43, 0x00, 0x5E, 0x01};
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    snd_seq_ev_set_sysex(&ev, piece.size(), piece.data());
    Bytes back = coder.decode(ev);
    EXPECT_EQ(ByteVector(back.begin(), back.end()), piece);

    snd_seq_ev_clear(&ev);
    // A subscription notice is a sequencer event with no MIDI bytes, so decode returns an empty
    // result.
    ev.type = SND_SEQ_EVENT_PORT_SUBSCRIBED;
    EXPECT_TRUE(coder.decode(ev).empty());
}
