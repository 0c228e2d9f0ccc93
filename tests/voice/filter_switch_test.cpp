// The part's filter switch on the Voice page: both copies, the note reserves shared out again,
// their limits, and the switch itself sent last.
#include "support/recorded_sleep.h"
#include "voice_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace {

struct FilterSwitch : test::VoiceTest {
    // Parts with the filters and reserves given; the part sheet shows `part`, its reserve bar
    // at that part's reserve; the Voice page shows voice tab v.
    void setUp(std::array<int, 4> filters, std::array<int, 4> reserves, int part, int v)
    {
        for (int p = 0; p < 4; ++p) {
            store().PfmPart[p].FilterSw = filters[p];
            store().Voice[p].Common.FilterPartSw = filters[p];
            store().PfmPart[p].ReserveNote = reserves[p];
        }
        get<ui::TabControl>("Pfm_PartTab").setTabIndex(part);
        form->UpdatingControls = 1;
        get<ui::ScrollBar>("Pfm_Part_ReserveNoteBar").setRange(0, 32);
        get<ui::ScrollBar>("Pfm_Part_ReserveNoteBar").setPosition(reserves[part]);
        form->UpdatingControls = 0;
        chooseVoice(v);
        voicePage->RefreshVoicePage(v);
        midi.clearLog();
    }
    void click(int item) { get<ui::RadioGroup>("Vc_FilterPartSw").userClick(item); }
    std::vector<int> maxima()
    {
        std::vector<int> out;
        for (const auto& part : store().PfmPart) out.push_back(part.ReserveNoteMax);
        return out;
    }
};

}  // namespace

TEST_F(FilterSwitch, OnSharesTheReservesOutAgainBeforeTheSwitchGoes)
{
    setUp({0, 0, 0, 0}, {4, 4, 4, 4}, 0, 2);
    test::RecordedSleep sleeps;
    click(1);
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x30, 0, 0, 4), pc(0x31, 0, 0, 4), pc(0x32, 0, 0, 4),
                                          pc(0x33, 0, 0, 4), pc(0x32, 0, 0x07, 1)}));
    EXPECT_EQ(sleeps.pauses, (std::vector<int>{25, 25, 25, 25}));
    EXPECT_EQ(maxima(), (std::vector<int>{8, 8, 16, 8}));
    EXPECT_EQ(store().PfmPart[2].FilterSw, 1);
    EXPECT_EQ(store().Voice[2].Common.FilterPartSw, 1);
    EXPECT_EQ(form->Proto.Modified, 1);
    EXPECT_EQ(form->UpdatingControls, 0);
    EXPECT_EQ(get<ui::PageControl>("RO1V_PageControl").activePage()->name(), "Vc_TabSheet");

    // The part sheet shows the new switch once it is shown again.
    get<ui::TabControl>("Pfm_PartTab").setTabIndex(2);
    get<ui::PageControl>("RO1V_PageControl").setActivePage(get<ui::TabSheet>("Pfm_TabSheet"));
    EXPECT_EQ(get<ui::RadioGroup>("Pfm_Part_FilterSw").itemIndex(), 1);
}

TEST_F(FilterSwitch, OffLowersAReserveThatOnlyTheShownPartsBarSends)
{
    // Parts 1 and 2 on with 8 each, 3 and 4 off with 8 each: part 1 joins a full pool.
    setUp({1, 1, 0, 0}, {8, 8, 8, 8}, 0, 0);
    click(0);
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x30, 0, 0, 0), pc(0x30, 0, 0x07, 0)}));
    EXPECT_EQ(store().PfmPart[0].ReserveNote, 0);
    EXPECT_EQ(store().PfmPart[0].FilterSw, 0);
    EXPECT_EQ(store().Voice[0].Common.FilterPartSw, 0);

    setUp({1, 1, 0, 0}, {8, 8, 8, 8}, 1, 0);
    click(0);
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x30, 0, 0x07, 0)}));
    EXPECT_EQ(store().PfmPart[0].ReserveNote, 0);
    EXPECT_EQ(maxima(), (std::vector<int>{0, 16, 8, 8}));
}

TEST_F(FilterSwitch, ARefreshShowsTheSwitchAndSendsNothing)
{
    store().Voice[3].Common.FilterPartSw = 1;
    chooseVoice(3);
    EXPECT_EQ(get<ui::RadioGroup>("Vc_FilterPartSw").itemIndex(), 1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(store().PfmPart[3].FilterSw, 0);
}
