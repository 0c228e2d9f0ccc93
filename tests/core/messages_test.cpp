// Message frames, the checksum, the templates, and the two services that end every edit.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "protocol/param_change_templates.h"
#include "core/protocol.h"
#include "protocol/sysex.h"
#include "platform/midi/recording_backend.h"

namespace qp::core {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(BulkDumpFrame, AllZeroSystemDumpHasChecksum34h)
{
    // Every byte starts at EEh, so the zeros checked below show that beginBulkDump and endBulkDump
    // together write the whole frame, the data area included, and not only the header and the
    // tail.
    Bytes dump(kSystemDumpDataBytes + kBulkDumpOverhead, 0xEE);
    // beginBulkDump needs a vector already sized to the data plus kBulkDumpOverhead; it fills the
    // header, with the byte count in bytes 4 and 5 and the address in bytes 6 to 8.
    beginBulkDump(dump, Address{0x00, 0x00, 0x00});
    endBulkDump(dump);
    // The 87 bytes are 9 header bytes, 76 data bytes at indexes 9 to 84, the checksum at 85 and
    // F7h at 86.
    ASSERT_EQ(dump.size(), 87u);
    EXPECT_EQ(Bytes(dump.begin(), dump.begin() + 9), (Bytes{0xF0, 0x43, 0x00, 0x5E, 0x00, 0x4C, 0x00, 0x00, 0x00}));
    // The checksum makes the bytes from the count through the checksum add up to a multiple of
    // 128: the count byte 4Ch is 76, and 76 + 34h (52) = 128.
    EXPECT_EQ(dump[85], 0x34);
    EXPECT_EQ(dump[86], 0xF7);
    for (int i = 9; i < 85; ++i) EXPECT_EQ(dump[i], 0) << i;
}

TEST(BulkDumpFrame, HeaderCountsTheDataAndTheChecksumCompletesAMultipleOf128)
{
    struct Kind {
        int count;
        Address address;
        // bh and bl are the two byte-count header bytes expected for each dump kind.
        uint8_t bh, bl;
    };
    for (const auto& k : {Kind{kPerformanceDumpDataBytes, {0x10, 0, 0}, 0x03, 0x10},
                          Kind{kVoiceDumpDataBytes, {0x51, 0, 5}, 0x04, 0x60}}) {
        Bytes dump(k.count + kBulkDumpOverhead);
        beginBulkDump(dump, k.address);
        // Masking with 7Fh keeps each data byte within 7 bits while still varying them, so the
        // checksum is tested on data that is not all zero.
        for (int i = 0; i < k.count; ++i) dump[9 + i] = static_cast<uint8_t>((i * 37) & 0x7F);
        endBulkDump(dump);
        EXPECT_EQ(dump[4], k.bh);
        EXPECT_EQ(dump[5], k.bl);
        EXPECT_EQ(dump[6], k.address.ah);
        EXPECT_EQ(dump[8], k.address.al);
        EXPECT_EQ(dump.back(), 0xF7);
        // The sum starts at the first count byte and stops before the closing F7h, so F0h and the
        // three bytes after it are left out.
        const int sum = std::accumulate(dump.begin() + 4, dump.end() - 1, 0);
        EXPECT_EQ(sum % 128, 0);
        // The checksum must itself stay below 80h, because every byte between F0h and F7h of a
        // SysEx message is a 7-bit data byte.
        EXPECT_LT(dump[dump.size() - 2], 0x80);
    }
}

TEST(Templates, SiteTemplatesHoldTheirAreaBaseAndAddress)
{
    using namespace ParamChangeTemplates;
    // Builds the ten-byte parameter change expected of each template, with ah, am and al at
    // indexes 4 to 6 and dl at index 8. Byte 2 stays at 10h, and SendSysEx later fills its low
    // nibble with the device number.
    auto pc = [](uint8_t ah, uint8_t am, uint8_t al, uint8_t dl = 0) {
        return ParamChangeTemplate{0xF0, 0x43, 0x10, 0x5E, ah, am, al, 0x00, dl, 0xF7};
    };
    // A part's template differs from the others only in ah, which is 30h plus the part index: part
    // 0 gives 30h and part 3 gives 33h.
    EXPECT_EQ(PartVolumeMute[0], pc(0x30, 0, 0x0B));
    EXPECT_EQ(PartVolumeMute[3], pc(0x33, 0, 0x0B));
    EXPECT_EQ(EffectSheetPartSend[2][SheetVariationSend], pc(0x32, 0, 0x12));
    EXPECT_EQ(EffectSheetPartSend[1][SheetInsSwitch], pc(0x31, 0, 0x14));
    EXPECT_EQ(VoicedFseqSwitchMask, pc(0x40, 0, 0x29));
    EXPECT_EQ(UnvoicedFseqSwitch8, pc(0x40, 0, 0x2A));
    // The two bank templates share one address and differ only in the data byte dl, 01h against
    // 00h.
    EXPECT_EQ(VoiceBankInt, pc(0x30, 0, 0x01, 0x01));
    EXPECT_EQ(VoiceBankOff, pc(0x30, 0, 0x01, 0x00));
    EXPECT_EQ(EffectType, pc(0x10, 1, 0x00));
    EXPECT_EQ(EffectRow, pc(0x10, 0, 0x00));
    // Requests are eight bytes long and have no data byte. Their byte 2 is 20h where a parameter
    // change has 10h and a bulk dump 00h, and the SendSysEx tests below show that high nibble
    // kept.
    EXPECT_EQ(PerformanceRequest, (BulkDumpRequest{0xF0, 0x43, 0x20, 0x5E, 0x10, 0x00, 0x00, 0xF7}));
    EXPECT_EQ(VoiceRequest, (BulkDumpRequest{0xF0, 0x43, 0x20, 0x5E, 0x40, 0x00, 0x00, 0xF7}));
    EXPECT_EQ(SystemRequest, (BulkDumpRequest{0xF0, 0x43, 0x20, 0x5E, 0x00, 0x00, 0x00, 0xF7}));

    // The fields' own templates come from their descriptors.
    EXPECT_EQ(of(*findField("TPfmPart.Volume")), PartVolumeMute[0]);
    // of returns an optional template built from a field's descriptor. A field with no
    // parameter-change template of its own gives an empty optional, as the last three checks show.
    EXPECT_EQ(of(*findField("TPfmPart.ReserveNote")), NoteReserve);
    EXPECT_EQ(of(*findField("TPfmPart.BankNum")), VoiceBankOff);
    EXPECT_EQ(of(*findField("TVcVoicedOp.OutputLvl")), VoicedOutputLevelMute);
    EXPECT_EQ(of(*findField("TVcUnvoicedOp.OutputLvl")), UnvoicedOutputLevelMute);
    EXPECT_EQ(of(*findField("TVcVoicedOp.OPAtt")), pc(0x40, 0, 0x2D));
    EXPECT_EQ(of(*findField("TVcCommon.FilterPartSw")), pc(0x30, 0, 0x07));
    EXPECT_EQ(of(*findField("TPfmCommon.Ch")), pc(0x00, 0, 0x09));
    EXPECT_EQ(of(*findField("TPfmCommon.ReverbRtn")), pc(0x10, 1, 0x2A));
    EXPECT_EQ(of(*findField("TPfmCommon.Name")), pc(0x10, 0, 0x00, 0x20));
    EXPECT_EQ(of(*findField("TVoice.Name")), pc(0x40, 0, 0x00, 0x20));
    EXPECT_EQ(of(*findField("TPfmEffect.VariationPara")), EffectRow);
    EXPECT_FALSE(of(*findField("TPfmPart.ReserveNoteMax")).has_value());
    EXPECT_FALSE(of(*findField("TSysParam.Note1")).has_value());
    EXPECT_FALSE(of(*findField("TSysParam.FseqMemory")).has_value());
}

// The synthesizer's output through the recording backend.
class SendSysExTest : public ::testing::Test {
protected:
    // Registers one output, opens it and gives only its raw pointer to the protocol, while out
    // keeps ownership for the life of the fixture.
    SendSysExTest()
    {
        midi.addOutput("RO1V Out");
        out = midi.openOutput(0).port;
        protocol.setOutput(out.get());
        // The sink is called each time the caption is set, so tests can count the updates as well
        // as read CaptionText.
        protocol.setCaptionSink([this](const std::string& caption) { captions.push_back(caption); });
    }

    midi::RecordingBackend midi;
    std::unique_ptr<midi::MidiOutput> out;
    Protocol protocol;
    std::vector<std::string> captions;
};

TEST_F(SendSysExTest, DeviceNumberGoesIntoByte2OfACopyByMessageKind)
{
    protocol.DeviceNumber = 5;
    const auto change = ParamChangeTemplates::PartVolumeMute[1];
    const auto request = ParamChangeTemplates::SystemRequest;
    Bytes dump(kSystemDumpDataBytes + kBulkDumpOverhead);
    beginBulkDump(dump, Address{0, 0, 0});
    endBulkDump(dump);
    protocol.SendSysEx(change);
    protocol.SendSysEx(request);
    protocol.SendSysEx(dump);
    const auto sent = midi.sentMessages();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], (Bytes{0xF0, 0x43, 0x15, 0x5E, 0x31, 0x00, 0x0B, 0x00, 0x00, 0xF7}));
    EXPECT_EQ(sent[1], (Bytes{0xF0, 0x43, 0x25, 0x5E, 0x00, 0x00, 0x00, 0xF7}));
    EXPECT_EQ(sent[2][2], 0x05);
    // Only byte 2 differs. The checksum starts at byte 4, so it does not cover byte 2 and stays
    // valid without being recomputed.
    EXPECT_EQ(Bytes(sent[2].begin() + 3, sent[2].end()), Bytes(dump.begin() + 3, dump.end()));
}

TEST_F(SendSysExTest, OneBufferSentTwelveTimesCarriesTheDeviceNumberOnce)
{
    protocol.DeviceNumber = 5;
    const ParameterChange name = ParamChangeTemplates::make(0x10, 0, 0x00, 0x20);
    // The same buffer is sent twelve times and must give 15h every time; if SendSysEx added 5 into
    // the caller's buffer, byte 2 would grow with each send.
    for (int i = 0; i < 12; ++i) protocol.SendSysEx(name);
    const auto sent = midi.sentMessages();
    ASSERT_EQ(sent.size(), 12u);
    for (const auto& m : sent) EXPECT_EQ(m[2], 0x15);
    EXPECT_EQ(name[2], 0x10) << "the caller's buffer was changed";
}

TEST_F(SendSysExTest, ADeviceNumberAlreadyInAFileIsReplacedWithoutCarry)
{
    protocol.DeviceNumber = 5;
    // Byte 2 already holds 0Fh, dump kind 0 with device number 15, so its low nibble has to be
    // replaced rather than added to.
    const Bytes file = {0xF0, 0x43, 0x0F, 0x5E, 0x00, 0x01, 0x60, 0x00, 0x00, 0x00, 0x12, 0x0D, 0xF7};
    protocol.SendSysEx(file);
    ASSERT_EQ(midi.sentMessages().size(), 1u);
    EXPECT_EQ(midi.sentMessages()[0][2], 0x05);  // an addition would have made it a parameter change (14h)
}

TEST_F(SendSysExTest, WithoutAnOpenOutputNothingIsSent)
{
    // The port stays open until after the send, so an empty record can come only from the null
    // output set here.
    protocol.setOutput(nullptr);
    protocol.SendSysEx(ParamChangeTemplates::EffectRow);
    out.reset();
    EXPECT_TRUE(midi.sentMessages().empty());
}

TEST_F(SendSysExTest, MarkModifiedSetsTheFlagAndTheChangedCaptionEveryTime)
{
    // A new Protocol starts unmodified and with the plain caption.
    EXPECT_EQ(protocol.Modified, 0);
    EXPECT_EQ(protocol.CaptionText, "Quillon Pad");
    protocol.MarkModified();
    // The second call keeps Modified at 1 but still pushes the caption again, which gives the two
    // equal entries below.
    protocol.MarkModified();
    EXPECT_EQ(protocol.Modified, 1);
    EXPECT_EQ(protocol.CaptionText, "Quillon Pad (Changed)");
    EXPECT_EQ(captions, (std::vector<std::string>{"Quillon Pad (Changed)", "Quillon Pad (Changed)"}));
    protocol.ClearModified();
    EXPECT_EQ(protocol.Modified, 0);
    EXPECT_EQ(captions.back(), "Quillon Pad");
    // Neither marking nor clearing sends anything to the synthesizer.
    EXPECT_TRUE(midi.sentMessages().empty());
}

}  // namespace
}  // namespace qp::core
