// The mute overrides sent again after bulk sends.
#include <cstring>
#include <gtest/gtest.h>

#include "core/main_form.h"
#include "platform/midi/recording_backend.h"
#include "platform/os/settings_folder.h"
#include "support/recorded_sleep.h"

using namespace qp;
using Bytes = std::vector<std::uint8_t>;

namespace {
// Each test gets a fresh form on a recording backend with one input and one output, so the log
// holds only what the test itself sets off.
struct MutesTest : ::testing::Test {
    midi::RecordingBackend midi;
    std::unique_ptr<core::TMainForm> form;

    MutesTest()
    {
        midi.addInput("In");
        midi.addOutput("Out");
        form = std::make_unique<core::TMainForm>(midi, os::programFolder());
        // Opens input 0 and output 0; the third argument is left empty, where the transfers
        // fixture passes 1, the index of its second input.
        form->OpenDevices(0, 0, std::nullopt);
        form->Proto.DeviceNumber = 2;  // n = 2 in every message
        // Drops whatever opening the devices sent, so each expected list starts with the test's
        // own messages.
        midi.clearLog();
    }
    std::vector<Bytes> sent() const { return midi.sentMessages(); }
};
}  // namespace

// Only parts 1 and 3 are muted, so exactly two messages go out and parts 0 and 2 send nothing; the
// part index shows as the low nibble of byte 4 (0x31, 0x33).
TEST_F(MutesTest, PartMutesSendVolumeZeroForMutedPartsOnly)
{
    form->State.PartMute[1] = 1;
    form->State.PartMute[3] = 1;
    form->SendPartMutes();
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0xF0, 0x43, 0x12, 0x5E, 0x31, 0x00, 0x0B, 0x00, 0x00, 0xF7},
                                          {0xF0, 0x43, 0x12, 0x5E, 0x33, 0x00, 0x0B, 0x00, 0x00, 0xF7}}));
}

TEST_F(MutesTest, OperatorMutesOfAVoice)
{
    struct Case {
        const char* name;
        int voice;
        std::vector<int> voicedMuted, unvoicedMuted, voicedSwitchOn, unvoicedSwitchOn;
        std::vector<Bytes> expected;
    };
    // In each expected mask (byte 6 of 0x29 for voiced, 0x2B for unvoiced), bit k is set only when
    // operator k's switch is on and it is not muted: switches 0 and 3 with 3 muted give 0x01,
    // switches 2 and 5 give 0x24, all eight with 7 muted give 0x7F.
    const std::vector<Case> cases = {
        {"voiced 3 of voice 1 muted, switches 0 and 3 on",
         1,
         {3},
         {},
         {0, 3},
         {2, 5},
         {{0xF0, 0x43, 0x12, 0x5E, 0x61, 0x03, 0x16, 0x00, 0x00, 0xF7},
          {0xF0, 0x43, 0x12, 0x5E, 0x41, 0x00, 0x29, 0x00, 0x01, 0xF7},
          {0xF0, 0x43, 0x12, 0x5E, 0x41, 0x00, 0x2B, 0x00, 0x24, 0xF7}}},
        {"unvoiced 7 of voice 2 muted",
         2,
         {},
         {7},
         {},
         {7},
         {{0xF0, 0x43, 0x12, 0x5E, 0x42, 0x00, 0x29, 0x00, 0x00, 0xF7},
          {0xF0, 0x43, 0x12, 0x5E, 0x62, 0x07, 0x2E, 0x00, 0x00, 0xF7},
          {0xF0, 0x43, 0x12, 0x5E, 0x42, 0x00, 0x2B, 0x00, 0x00, 0xF7},
          {0xF0, 0x43, 0x12, 0x5E, 0x42, 0x00, 0x2A, 0x00, 0x00, 0xF7}}},
        {"voiced 7 and unvoiced 0 of voice 2 muted, every switch on",
         2,
         {7},
         {0},
         {0, 1, 2, 3, 4, 5, 6, 7},
         {0, 1, 2, 3, 4, 5, 6, 7},
         {{0xF0, 0x43, 0x12, 0x5E, 0x62, 0x07, 0x16, 0x00, 0x00, 0xF7},
          {0xF0, 0x43, 0x12, 0x5E, 0x42, 0x00, 0x29, 0x00, 0x7F, 0xF7},
          {0xF0, 0x43, 0x12, 0x5E, 0x42, 0x00, 0x28, 0x00, 0x00, 0xF7},
          {0xF0, 0x43, 0x12, 0x5E, 0x62, 0x00, 0x2E, 0x00, 0x00, 0xF7},
          {0xF0, 0x43, 0x12, 0x5E, 0x42, 0x00, 0x2B, 0x00, 0x7E, 0xF7}}},
        {"nothing muted: the two masks as stored",
         0,
         {},
         {},
         {6},
         {},
         {{0xF0, 0x43, 0x12, 0x5E, 0x40, 0x00, 0x29, 0x00, 0x40, 0xF7},
          {0xF0, 0x43, 0x12, 0x5E, 0x40, 0x00, 0x2B, 0x00, 0x00, 0xF7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one form, so the mutes and the chosen voice's switches are cleared
        // first; otherwise a mute from the previous case would leak into this case's expected
        // list.
        std::memset(form->State.VoicedOpMute, 0, sizeof form->State.VoicedOpMute);
        std::memset(form->State.UnvoicedOpMute, 0, sizeof form->State.UnvoicedOpMute);
        auto& voice = form->Store().Voice[c.voice];
        for (int k = 0; k < 8; ++k) voice.VoicedOp[k].FseqSw = voice.UnvoicedOp[k].FseqSw = 0;
        for (int k : c.voicedMuted) form->State.VoicedOpMute[c.voice][k] = 1;
        for (int k : c.unvoicedMuted) form->State.UnvoicedOpMute[c.voice][k] = 1;
        for (int k : c.voicedSwitchOn) voice.VoicedOp[k].FseqSw = 1;
        for (int k : c.unvoicedSwitchOn) voice.UnvoicedOp[k].FseqSw = 1;
        // A byte copy of the store, compared after sending to show that sending mutes leaves the
        // stored parameters alone.
        const core::ParameterStore before = form->Store();
        midi.clearLog();
        form->SendOperatorMutes(c.voice);
        EXPECT_EQ(sent(), c.expected);
        EXPECT_EQ(std::memcmp(&before, &form->Store(), sizeof before), 0);
        // Sending the overrides does not count as an edit.
        EXPECT_EQ(form->Proto.Modified, 0);
    }
}
