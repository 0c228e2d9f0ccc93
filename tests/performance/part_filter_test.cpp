// A part's filter switch, from the part sheet and as the Voice page switches it: both copies,
// the note reserves re-divided and their limits, and the switch sent last.
#include "core/part_filter_switch.h"
#include "page_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;
using Entry = midi::RecordingBackend::Entry;

namespace {

struct PartFilter : test::PageTest {
    PartFilter() { stopStartUpTransfer(); }
    void set(std::array<int, 4> filters, std::array<int, 4> reserves)
    {
        for (int p = 0; p < 4; ++p) {
            store().PfmPart[p].FilterSw = filters[p];
            store().Voice[p].Common.FilterPartSw = filters[p];
            store().PfmPart[p].ReserveNote = reserves[p];
        }
    }
    std::array<int, 4> field(std::int32_t core::TPfmPart::*f)
    {
        std::array<int, 4> v{};
        for (int p = 0; p < 4; ++p) v[p] = store().PfmPart[p].*f;
        return v;
    }
    static Entry message(Bytes b) { return {Entry::Kind::SysEx, "RO1V Out", std::move(b)}; }
    static Entry pause(int ms) { return {.kind = Entry::Kind::Pause, .ms = ms}; }
    bool filterRowsEnabled() { return form->Form().find("Pfm_Part_LFO2FltModEdit")->enabled(); }
    ui::PageControl& pages() { return get<ui::PageControl>("RO1V_PageControl"); }
};

}  // namespace

TEST_F(PartFilter, OnRedividesTheReservesAndSendsThemBeforeTheSwitch)
{
    set({0, 0, 0, 0}, {2, 10, 10, 10});
    showPart(0);
    EXPECT_FALSE(filterRowsEnabled());
    get<ui::RadioGroup>("Pfm_Part_FilterSw").userClick(1);

    const std::vector<Entry> expected = {
        message(pc(0x30, 0, 0x00, 0, 0x02)), pause(25), message(pc(0x31, 0, 0x00, 0, 0x06)), pause(25),
        message(pc(0x32, 0, 0x00, 0, 0x05)), pause(25), message(pc(0x33, 0, 0x00, 0, 0x05)), pause(25),
        message(pc(0x30, 0, 0x07, 0, 0x01))};
    EXPECT_EQ(midi.log(), expected);
    EXPECT_EQ(store().PfmPart[0].FilterSw, 1);
    EXPECT_EQ(store().Voice[0].Common.FilterPartSw, 1);
    EXPECT_EQ(field(&core::TPfmPart::ReserveNote), (std::array<int, 4>{2, 6, 5, 5}));
    EXPECT_EQ(get<ui::ScrollBar>("Pfm_Part_ReserveNoteBar").max(), 16);
    EXPECT_EQ(get<ui::EditBox>("Pfm_Part_ReserveNoteEdit").text(), "2");
    EXPECT_TRUE(filterRowsEnabled());
    EXPECT_EQ(form->UpdatingControls, 0);
    EXPECT_EQ(form->Proto.Modified, 1);
}

// Parts 1 and 2 filtered with 8 notes each, parts 3 and 4 not, with 8 each: part 1's filter off
// puts it into a full pool. The shown part's reserve bar sends its lowered reserve before the
// switch, from either page; another part's lowered reserve is only stored.
TEST_F(PartFilter, OffLowersTheReserveThatTheShownPartsBarSends)
{
    struct Case {
        const char* what;
        bool voicePage;
        int shownPart;
        std::vector<Bytes> sent;
    };
    const Case cases[] = {
        {"part sheet", false, 0, {pc(0x30, 0, 0x00, 0, 0x00), pc(0x30, 0, 0x07, 0, 0x00)}},
        {"Voice page", true, 0, {pc(0x30, 0, 0x00, 0, 0x00), pc(0x30, 0, 0x07, 0, 0x00)}},
        {"Voice page, part 2 on the part sheet", true, 1, {pc(0x30, 0, 0x07, 0, 0x00)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pages().setActivePageIndex(0);
        set({1, 1, 0, 0}, {8, 8, 8, 8});
        showPart(c.shownPart);
        if (c.voicePage) {
            pages().setActivePageIndex(1);
            midi.clearLog();
            core::SwitchPartFilter(*form, 0, 0);
            EXPECT_EQ(pages().activePage()->name(), "Vc_TabSheet");
            EXPECT_TRUE(filterRowsEnabled());  // the part sheet follows at its next refresh
        } else {
            get<ui::RadioGroup>("Pfm_Part_FilterSw").userClick(0);
            EXPECT_FALSE(filterRowsEnabled());
        }
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(field(&core::TPfmPart::ReserveNote), (std::array<int, 4>{0, 8, 8, 8}));
        EXPECT_EQ(field(&core::TPfmPart::ReserveNoteMax), (std::array<int, 4>{0, 16, 8, 8}));
        EXPECT_EQ(store().PfmPart[0].FilterSw, 0);
        EXPECT_EQ(store().Voice[0].Common.FilterPartSw, 0);
        EXPECT_EQ(form->Proto.Modified, 1);
        EXPECT_EQ(form->UpdatingControls, 0);
    }
}
