// The shown part's bank, program and receive channels, byte-exact on the wire.
#include "page_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace {

// Each test starts after stopStartUpTransfer(); the lists are found by the "Pfm_Part_" prefix.
struct VoiceAndChannels : test::PageTest {
    VoiceAndChannels() { stopStartUpTransfer(); }
    ui::ComboBox& list(const std::string& name) { return get<ui::ComboBox>("Pfm_Part_" + name); }
    // The dump requests sent, by their address byte.
    std::vector<std::uint8_t> requestedBlocks() const
    {
        // Keeps byte 4 of each 8-byte message whose byte 2 is 0x22, so the other messages in the
        // log are ignored.
        std::vector<std::uint8_t> out;
        for (const auto& m : sent())
            if (m.size() == 8 && m[2] == 0x22) out.push_back(m[4]);
        return out;
    }
};

}  // namespace

TEST_F(VoiceAndChannels, ReceiveChannelsAreSharedOutAmongTheParts)
{
    // The RcvCh item indices of "off" and "pfm".
    constexpr int off = 17, pfm = 16;
    struct Case {
        const char* what;
        std::array<std::array<int, 2>, 4> parts;  // RcvCh, RcvChMax of parts 1..4
        int shown;
        const char* list;
        int chosen;
        int rcvCh, rcvChMax;  // of the shown part afterwards
        Bytes message;
        bool endEnabled;
    };
    // A refusal stores "off" (17) and sends 0x7F at address 0x04; an accepted channel is sent as
    // its index. An end goes out at 0x03 as the fitted value. For example, part 1 on 9 beside part
    // 2's 0..11 has 4 channels of room, so an end of 15 becomes 12. On channel 4, with 15 channels
    // of room, the room wraps to 2, so an end of 3 becomes 2.
    const Case cases[] = {
        {"part 2 takes all sixteen", {{{off, 0}, {0, 15}, {off, 0}, {off, 0}}}, 0, "RcvCh", 4, off, 0,
         pc(0x30, 0, 0x04, 0, 0x7F), false},
        {"\"pfm\" is refused alike", {{{off, 0}, {0, 15}, {off, 0}, {off, 0}}}, 0, "RcvCh", pfm, off, 0,
         pc(0x30, 0, 0x04, 0, 0x7F), false},
        {"part 3 refused", {{{0, 14}, {15, 15}, {off, 0}, {off, 0}}}, 2, "RcvCh", 2, off, 0,
         pc(0x32, 0, 0x04, 0, 0x7F), false},
        {"part 3 accepted beside twelve", {{{off, 5}, {0, 11}, {off, 0}, {off, 0}}}, 2, "RcvCh", 12, 12, 12,
         pc(0x32, 0, 0x04, 0, 0x0C), true},
        {"a channel shrinks the range, unsent", {{{2, 8}, {off, 0}, {off, 0}, {off, 0}}}, 0, "RcvCh", 6, 6, 6,
         pc(0x30, 0, 0x04, 0, 0x06), true},
        {"\"pfm\" on part 2", {{{off, 0}, {0, 0}, {off, 0}, {off, 0}}}, 1, "RcvCh", pfm, pfm, 0,
         pc(0x31, 0, 0x04, 0, 0x10), false},
        {"end beyond the room", {{{9, 9}, {0, 11}, {off, 0}, {off, 0}}}, 0, "RcvChMax", 15, 9, 12,
         pc(0x30, 0, 0x03, 0, 0x0C), true},
        {"wrapped end without room", {{{9, 9}, {0, 11}, {off, 0}, {off, 0}}}, 0, "RcvChMax", 1, 9, 9,
         pc(0x30, 0, 0x03, 0, 0x09), true},
        {"wrapped end beyond the room", {{{4, 4}, {0, 0}, {off, 0}, {off, 0}}}, 0, "RcvChMax", 3, 4, 2,
         pc(0x30, 0, 0x03, 0, 0x02), true},
        // Loaded data: part 2 wraps over all sixteen, so part 1 keeps its one channel.
        {"no room at all", {{{0, 0}, {1, 0}, {off, 0}, {off, 0}}}, 0, "RcvChMax", 4, 0, 0,
         pc(0x30, 0, 0x03, 0, 0x00), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case loads all four parts, then shows one part and makes a single choice.
        for (int p = 0; p < 4; ++p) {
            store().PfmPart[p].RcvCh = c.parts[p][0];
            store().PfmPart[p].RcvChMax = c.parts[p][1];
        }
        showPart(c.shown);
        list(c.list).userSelect(c.chosen);
        EXPECT_EQ(sent(), std::vector<Bytes>{c.message});
        EXPECT_EQ(store().PfmPart[c.shown].RcvCh, c.rcvCh);
        EXPECT_EQ(store().PfmPart[c.shown].RcvChMax, c.rcvChMax);
        // The item indices equal the stored values.
        EXPECT_EQ(list("RcvCh").itemIndex(), c.rcvCh);
        EXPECT_EQ(list("RcvChMax").itemIndex(), c.rcvChMax);
        EXPECT_EQ(list("RcvChMax").enabled(), c.endEnabled);
        // The end list is shown only for parts 1 and 2, and it is disabled while the channel is
        // "off" or "pfm".
        EXPECT_EQ(list("RcvChMax").visible(), c.shown < 2);
        // Modified reads 1 after each choice, whether it was refused or accepted.
        EXPECT_EQ(form->Proto.Modified, 1);
    }
}

TEST_F(VoiceAndChannels, ABankKeepsTheProgramAndTheChoiceFetchesThePartsVoice)
{
    store().PfmPart[0].PrgNum = 5;
    store().PfmPart[1].BankNum = 1;
    showPart(0);
    // The list numbers programs from 1, so the stored 5 reads "006".
    EXPECT_EQ(list("PrgNum").text(), "006 --:Internal Voice");

    list("BankNum").userSelect(3);  // "PrB"
    // A bank choice sends the bank at 0x01, then the kept program 5 at 0x02.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x30, 0, 0x01, 0, 0x03), pc(0x30, 0, 0x02, 0, 0x05)}));
    EXPECT_EQ(list("PrgNum").itemCount(), 128);
    EXPECT_EQ(list("PrgNum").itemIndex(), 5);
    EXPECT_EQ(list("PrgNum").text(), "006 Et:SuikinStr");
    auto& timer = form->Form().timer("Vc_Timer");
    // The choice starts Vc_Timer with tag 0 and RequestedBlock 0 to fetch the part's voice.
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.tag(), 0);
    EXPECT_EQ(form->RequestedBlock, 0);
    EXPECT_EQ(form->Proto.Modified, 1);

    // Part 2's program chosen before the first tick is fetched after part 1's voice.
    get<ui::TabControl>("Pfm_PartTab").userSelect(1);
    midi.clearLog();
    list("PrgNum").userSelect(9);
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x31, 0, 0x02, 0, 0x09)});
    for (int tick = 0; tick < 8; ++tick) timer.tick();  // no answers: two failure boxes
    // The requests follow the order of the choices: 0x40 first, then 0x41.
    EXPECT_EQ(requestedBlocks(), (std::vector<std::uint8_t>{0x40, 0x41}));
    EXPECT_EQ(store().PfmPart[1].PrgNum, 9);
}

TEST_F(VoiceAndChannels, BankOffKeepsAndSendsTheProgramAndFetchesNothing)
{
    store().PfmPart[2].BankNum = 4;
    store().PfmPart[2].PrgNum = 5;
    showPart(2);
    list("BankNum").userSelect(0);
    // Bank off still sends the program, but no fetch starts and the program list empties and is
    // disabled.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x32, 0, 0x01, 0, 0x00), pc(0x32, 0, 0x02, 0, 0x05)}));
    EXPECT_EQ(list("PrgNum").itemCount(), 0);
    EXPECT_FALSE(list("PrgNum").enabled());
    EXPECT_EQ(store().PfmPart[2].BankNum, 0);
    EXPECT_EQ(store().PfmPart[2].PrgNum, 5);
    EXPECT_FALSE(form->Form().timer("Vc_Timer").enabled());
    EXPECT_EQ(form->Proto.Modified, 1);

    // A bank again: the kept program comes back.
    list("BankNum").userSelect(2);
    // The kept 5 is selected again in the new bank's list.
    EXPECT_EQ(list("PrgNum").itemIndex(), 5);
    EXPECT_TRUE(list("PrgNum").enabled());
}

TEST_F(VoiceAndChannels, TheProgramListFollowsTheBankAndTheSynthesizersMemory)
{
    struct Case {
        int bank, fseqMemory;
        const char* item64;
    };
    // Item 64 is program 65. Under bank 1 its name depends on FseqMemory, while bank 2 lists a
    // named voice.
    const Case cases[] = {
        {1, 0, "065 --:Internal Voice"},
        {1, 1, "065 --:**********"},  // the memory keeps formant sequences instead
        {2, 1, "065 Br:ObiehornL"},   // "PrA"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item64);
        store().PfmPart[0].BankNum = c.bank;
        store().PfmPart[0].PrgNum = 64;
        store().SysParam.FseqMemory = c.fseqMemory;
        showPart(0);
        EXPECT_EQ(list("PrgNum").text(), c.item64);
    }
    // Values from outside the lists select nothing and list nothing.
    store().PfmPart[0].BankNum = 40;
    store().PfmPart[0].RcvCh = 99;
    showPart(0);
    EXPECT_EQ(list("BankNum").itemIndex(), -1);
    EXPECT_EQ(list("PrgNum").itemCount(), 0);
    EXPECT_EQ(list("RcvCh").itemIndex(), -1);
    EXPECT_FALSE(list("RcvChMax").enabled());
    EXPECT_TRUE(sent().empty());
}
