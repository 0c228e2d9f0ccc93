// Note-reserve sharing: the worked examples, the reserve bar of the shown part, and the pool
// bounds over random reserves and filter switches.
#include "protocol/note_reserves.h"

#include <random>

#include "edit_fixture.h"

using namespace qp;
using test::Entry;
using test::pause;
using test::pc;
using core::PartValues;

namespace {

struct NoteReserves : test::EditFixture {
    void set(PartValues filters, PartValues reserves)
    {
        for (int k = 0; k < core::kPartCount; ++k) {
            store().PfmPart[k].FilterSw = filters[k];
            store().PfmPart[k].ReserveNote = reserves[k];
        }
    }
    PartValues reserves() { return field(&core::TPfmPart::ReserveNote); }
    PartValues maxima() { return field(&core::TPfmPart::ReserveNoteMax); }
    PartValues field(std::int32_t core::TPfmPart::*f)
    {
        PartValues v{};
        for (int k = 0; k < core::kPartCount; ++k) v[k] = store().PfmPart[k].*f;
        return v;
    }
    // A part's filter switched as both pages' switch handlers do it, without the switch's own
    // message.
    void switchFilter(int part, int on)
    {
        store().PfmPart[part].FilterSw = on;
        if (on == 1) form->RebalanceNoteReserves();
        form->UpdateNoteReserveLimits();
    }
    // The four reserve messages of a rebalance, each followed by its pause.
    static std::vector<Entry> sentReserves(PartValues r)
    {
        std::vector<Entry> out;
        for (int k = 0; k < core::kPartCount; ++k) {
            out.push_back(pc(static_cast<std::uint8_t>(0x30 + k), 0, 0, static_cast<std::uint8_t>(r[k])));
            out.push_back(pause(25));
        }
        return out;
    }
};

}  // namespace

TEST_F(NoteReserves, WorkedExamples)
{
    struct Case {
        const char* name;
        PartValues filters, reserves;
        int part, on;  // the filter switched; part -1: limits only
        PartValues reservesAfter, maximaAfter;
        bool sends;
    };
    const Case cases[] = {
        {"initial state", {0, 0, 0, 0}, {4, 4, 4, 4}, -1, 0, {4, 4, 4, 4}, {20, 20, 20, 20}, false},
        {"part 1 on, all fit", {0, 0, 0, 0}, {4, 4, 4, 4}, 0, 1, {4, 4, 4, 4}, {16, 8, 8, 8}, true},
        {"part 2 on, part 1 cut to 5 and given back 3", {0, 0, 0, 0}, {20, 4, 4, 4}, 1, 1, {8, 4, 4, 4},
         {8, 16, 4, 4}, true},
        {"part 4 on, the plain pool holds 14", {0, 0, 0, 0}, {8, 3, 3, 0}, 3, 1, {8, 3, 3, 0}, {10, 5, 5, 16}, true},
        {"part 1 on, the spare note goes to part 2", {0, 0, 0, 0}, {2, 10, 10, 10}, 0, 1, {2, 6, 5, 5},
         {16, 6, 5, 5}, true},
        {"part 1 off joins a full pool", {1, 1, 0, 0}, {8, 8, 8, 8}, 0, 0, {0, 8, 8, 8}, {0, 16, 8, 8}, false},
        // The others of part 1's pool hold 18 of 16: part 1 stops at 0, not below.
        {"part 3 off overfills its new pool", {0, 0, 1, 1}, {8, 8, 10, 6}, 2, 0, {0, 6, 10, 6}, {0, 6, 10, 16},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set(c.filters, c.reserves);
        forget();
        if (c.part < 0)
            form->UpdateNoteReserveLimits();
        else
            switchFilter(c.part, c.on);
        EXPECT_EQ(reserves(), c.reservesAfter);
        EXPECT_EQ(maxima(), c.maximaAfter);
        EXPECT_EQ(midi.log(), c.sends ? sentReserves(c.reservesAfter) : std::vector<Entry>{});
        EXPECT_EQ(form->UpdatingControls, 0);
        EXPECT_EQ(form->Proto.Modified, 0);
    }
}

// The reserve controls show the part of Pfm_PartTab; a bar left above its new maximum moves
// down, and its own handler sees UpdatingControls as the caller holds it.
TEST_F(NoteReserves, TheShownPartsReserveBarFollows)
{
    auto& bar = get<ui::ScrollBar>("Pfm_Part_ReserveNoteBar");
    auto& edit = get<ui::EditBox>("Pfm_Part_ReserveNoteEdit");
    std::vector<int> barMoves;  // UpdatingControls as each move of the bar found it
    bar.onChange = [&] { barMoves.push_back(form->UpdatingControls); };
    bar.setRange(0, 32);
    bar.setPosition(10);
    barMoves.clear();
    get<ui::TabControl>("Pfm_PartTab").setTabIndex(1);

    set({0, 0, 0, 0}, {2, 10, 10, 10});
    switchFilter(0, 1);
    EXPECT_EQ(bar.position(), 6);
    EXPECT_EQ(edit.text(), "6");
    EXPECT_EQ(bar.max(), 6);
    EXPECT_EQ(barMoves, (std::vector<int>{1}));

    // Part 1 of two filter parts switched off while it is shown: it joins a full pool, and
    // its bar drops to 0 outside a refresh.
    get<ui::TabControl>("Pfm_PartTab").setTabIndex(0);
    set({1, 1, 0, 0}, {8, 8, 8, 8});
    bar.setRange(0, 16);
    bar.setPosition(8);
    barMoves.clear();
    form->UpdatingControls = 0;
    switchFilter(0, 0);
    EXPECT_EQ(reserves(), (PartValues{0, 8, 8, 8}));
    EXPECT_EQ(bar.max(), 0);
    EXPECT_EQ(bar.position(), 0);
    EXPECT_EQ(barMoves, (std::vector<int>{0}));
}

// Over any reserves (data from outside included) and filter switches: limits keep every pool
// within its size and every value within 0..32; a rebalance never raises a reserve, keeps a
// pool that fits as it is, fits every pool, and sends what it stores.
TEST_F(NoteReserves, PoolsStayWithinTheirSize)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> reserve(-3, 36), coin(0, 1);
    for (int round = 0; round < 2000; ++round) {
        PartValues filters{}, start{};
        for (int k = 0; k < core::kPartCount; ++k) {
            filters[k] = coin(random);
            start[k] = round % 4 == 0 ? reserve(random) : reserve(random) % 17;
        }
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const bool anyFilter = filters != PartValues{};
        const int size = anyFilter ? 16 : 32;
        const auto checkPools = [&](const PartValues& r) {
            int sums[2] = {};
            for (int k = 0; k < core::kPartCount; ++k) {
                EXPECT_GE(r[k], 0);
                EXPECT_LE(r[k], size);
                sums[filters[k]] += r[k];
            }
            EXPECT_LE(sums[0], size);
            EXPECT_LE(sums[1], size);
        };

        set(filters, start);
        form->UpdateNoteReserveLimits();
        checkPools(reserves());
        for (int k = 0; k < core::kPartCount; ++k) {
            EXPECT_GE(maxima()[k], reserves()[k]);
            EXPECT_LE(maxima()[k], size);
        }

        if (!anyFilter) continue;
        set(filters, start);
        forget();
        form->RebalanceNoteReserves();
        const PartValues balanced = reserves();
        checkPools(balanced);
        EXPECT_EQ(midi.log(), sentReserves(balanced));
        for (int pool : {0, 1}) {
            int want = 0;
            bool allFit = true;
            for (int k = 0; k < core::kPartCount; ++k)
                if (filters[k] == pool) {
                    want += std::clamp(start[k], 0, 16);
                    allFit = allFit && start[k] >= 0 && start[k] <= 16;
                }
            for (int k = 0; k < core::kPartCount; ++k) {
                if (filters[k] != pool) continue;
                EXPECT_LE(balanced[k], std::clamp(start[k], 0, 16));
                if (want <= 16 && allFit) {
                    EXPECT_EQ(balanced[k], start[k]);
                }
            }
        }
        // What a rebalance leaves fits, so the limits lower nothing.
        form->UpdateNoteReserveLimits();
        EXPECT_EQ(reserves(), balanced);
    }
}
