// The Effect sheet: part sends and switches, the individual output, the three effect blocks
// with their types and rows, and the sheet's refresh; byte-exact on the wire.
#include <algorithm>
#include <array>

#include "effect_fixture.h"
#include "support/paint_count.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace {
// Adds nothing to the Effect sheet fixture; the tests below only need a suite name of their own.
struct EffectSheet : test::EffectSheetTest {};

constexpr ui::Color kYellow = 0xFFFF00;

ui::Color pixel(ui::Image& image, int x, int y)
{
    // The mask drops the alpha byte, so a colour read from the bitmap compares equal to a plain
    // 0xRRGGBB constant such as kYellow whatever alpha the bitmap stores.
    return image.bitmap().pixel(x, y) & 0xFFFFFF;
}
}  // namespace

TEST_F(EffectSheet, DelayTimesTravelInFourteenBitsAndThePanRowKeepsItsMirror)
{
    // Tab 2 is the variation block, whose type here is a delay with fourteen-bit time rows.
    tab(2);
    ASSERT_EQ(get<ui::ComboBox>("Pfm_Effect_Type").text(), "Delay LCR");
    EXPECT_EQ(get<ui::GroupBox>("Pfm_Effect_ParaGrp").caption(), "Variation Effect Parameter");
    auto& bar = rowBar(1);
    auto& edit = rowEdit(1);
    // Row 1 shows one more than the position in tenths: 127 reads 12.8 and 13649 reads 1365.0.
    bar.setPosition(127);
    EXPECT_EQ(edit.text(), "12.8");
    bar.setPosition(13649);
    EXPECT_EQ(edit.text(), "1365.0");
    bar.setPosition(127);
    // The keys step by 10, not by the kind's page of 100.
    EXPECT_EQ(bar.largeStep(), 100);
    key(edit, Qt::Key_PageUp);
    EXPECT_EQ(edit.text(), "13.8");
    EXPECT_EQ(store().PfmEffect.VariationPara[0], 137);
    // Each value goes out as position plus one in two seven-bit bytes: 127 becomes 128, sent as
    // 0x01 0x00; 13649 becomes 13650 = 106 * 128 + 82, sent as 0x6A 0x52; the key's 137 becomes
    // 138, sent as 0x01 0x0A.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0, 0x68, 0x01, 0x00), pc(0x10, 0, 0x68, 0x6A, 0x52),
                                          pc(0x10, 0, 0x68, 0x01, 0x00), pc(0x10, 0, 0x68, 0x01, 0x0A)}));
    EXPECT_TRUE(edit.focused());

    // The pan row: its value goes into the mirror, and any row but the first shows the
    // variation's send to the reverb as the mirror keeps it.
    form->State.EffectTailMirror[core::SendVarRev] = 5;
    ASSERT_EQ(rowName(12), "Var Pan");
    // Moving to 62 first makes the move to 63 a change of position whatever the row held, and
    // clearing the log between leaves only the second move to check.
    rowBar(12).setPosition(62);
    midi.clearLog();
    rowBar(12).setPosition(63);
    EXPECT_EQ(rowEdit(12).text(), " C ");
    // Position 63 reads as centre but goes out as 0x40, one more than the position, and at another
    // address than the delay row.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0x01, 0x2C, 0, 0x40)}));
    EXPECT_EQ(form->State.EffectTailMirror[core::VarPan], 63);
    // The picture's number shows the send to reverb that was put into the mirror by hand above;
    // the pan edit leaves that entry alone.
    EXPECT_EQ(number("VarSendtoRev"), "5");
    EXPECT_EQ(form->Proto.Modified, 1);

    // A refresh shows what the store holds and sends nothing.
    midi.clearLog();
    store().PfmEffect.VariationPara[0] = 3332;
    page->RefreshPerformancePages();
    EXPECT_EQ(edit.text(), "333.3");
    EXPECT_EQ(bar.position(), 3332);
    EXPECT_EQ(bar.max(), 13649);
    EXPECT_TRUE(sent().empty());
    // The refresh flag is back at 0, so later edits by the user are stored and sent again.
    EXPECT_EQ(form->UpdatingControls, 0);
}

TEST_F(EffectSheet, ReleaseRowsGoBareInTheSecondRowAndWithTheOffsetInTheFourth)
{
    // At position 0 both rows read 10, yet the fourth row of type 16 sends 0x34 while the second
    // row of type 23 sends 0x00; the address differs too, 0x26 against 0x0A.
    struct Case {
        int type, row;
        std::uint8_t al, dl;
    };
    // Insertion "T-Wah +Dist" row 4 and "Noise Gate" row 2, both at "10".
    for (const Case c : {Case{16, 4, 0x26, 0x34}, Case{23, 2, 0x0A, 0x00}}) {
        // The tab is chosen on every pass so the type combo works on the insertion block in each
        // case.
        tab(3);
        chooseType(c.type);
        ASSERT_EQ(rowName(c.row), "Release");
        midi.clearLog();
        rowBar(c.row).setPosition(0);
        EXPECT_EQ(rowEdit(c.row).text(), "10") << c.type;
        EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0x01, c.al, 0, c.dl)})) << c.type;
    }
}

TEST_F(EffectSheet, ATypeChangeSendsOnlyTheTypeAndCarriesTheTailRowsOver)
{
    tab(3);
    ASSERT_EQ(get<ui::ComboBox>("Pfm_Effect_Type").text(), "Chorus");
    ASSERT_EQ(rowName(15), "SendIns-Rev");
    rowBar(15).setPosition(20);
    EXPECT_EQ(number("InsSendtoRev"), "20");
    // The send-to-reverb row goes out bare: 20 is 0x14.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0x01, 0x31, 0, 0x14)}));

    // The rows beyond the new type's four are later compared with this copy.
    std::array<std::int32_t, 18> before{};
    std::copy(std::begin(store().PfmEffect.InsertionPara), std::end(store().PfmEffect.InsertionPara), before.begin());
    midi.clearLog();
    chooseType(0);  // "Thru": its four rows are all tail rows
    // Only the type goes out, at 0x2F for the insertion block, although rows change in the store.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0x01, 0x2F, 0, 0x00)}));
    const auto* rows = store().PfmEffect.InsertionPara;
    // The 20 set on row 15 under Chorus reappears as the second row of Thru.
    EXPECT_EQ((std::vector<int>{rows[0], rows[1], rows[2], rows[3]}), (std::vector<int>{63, 20, 0, 127}));
    // Rows 5 to 18 keep whatever the previous type left in them.
    EXPECT_TRUE(std::equal(rows + 4, rows + 18, before.begin() + 4));
    EXPECT_EQ(rowName(1), "Ins Pan");
    EXPECT_TRUE(rowBar(4).visible());
    for (int n = 5; n <= 18; ++n) EXPECT_FALSE(rowBar(n).visible()) << n;
    EXPECT_TRUE(get<ui::ComboBox>("Pfm_Effect_Type").focused());

    tab(2);
    midi.clearLog();
    chooseType(24);  // "Karaoke"
    // The variation type goes out at 0x2B, 24 as 0x18.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0x01, 0x2B, 0, 0x18)}));
    const auto* v = store().PfmEffect.VariationPara;
    EXPECT_EQ((std::vector<int>{v[0], v[1], v[2], v[3], v[4], v[5]}), (std::vector<int>{63, 96, 0, 14, 63, 0}));

    tab(1);
    midi.clearLog();
    chooseType(0);  // "No Effect"
    // The reverb type goes out at 0x28; its one row, the pan at 63, reads as centre.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0x01, 0x28, 0, 0x00)}));
    EXPECT_EQ(store().PfmEffect.ReverbType, 0);
    EXPECT_EQ(store().PfmEffect.ReverbPara[0], 63);
    EXPECT_EQ(rowName(1), "Reverb Pan");
    EXPECT_EQ(rowEdit(1).text(), " C ");
    EXPECT_FALSE(rowBar(2).visible());
    EXPECT_EQ(form->UpdatingControls, 0);
}

TEST_F(EffectSheet, InsertionSwitchesAndLevelsOfTheParts)
{
    auto& sw = get<ui::RadioGroup>("Pfm_Effect_P2InsSw");
    sw.userClick(1);
    // The first byte follows the part: 0x31 for part 2 here, 0x32 for part 3's send below.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x31, 0, 0x14, 0, 1)}));
    for (const char* level : {"DryLvl", "RevSend", "VarSend"})
        for (const char* role : {"Text", "Bar", "Edit"})
            EXPECT_FALSE(form->Form().find(std::string("Pfm_Effect_P2") + level + role)->enabled()) << level << role;
    // With the switch on, the part's own levels show *** in the picture.
    for (const char* n : {"DryLvl2", "RevSend2", "VarSend2"}) EXPECT_EQ(number(n), "***");
    // The routing picture follows the switch: part 2 turns down at column 45.
    auto& routing = get<ui::Image>("Pfm_Effect_ImageInsSw");
    // Pixel (45, 100) of the routing picture turns yellow while part 2 runs through the insertion
    // effect.
    EXPECT_EQ(pixel(routing, 45, 100), kYellow);

    midi.clearLog();
    sw.userClick(0);
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x31, 0, 0x14, 0, 0)}));
    // Switching off shows the stored levels again: dry 127, both sends 0.
    EXPECT_EQ((std::vector<std::string>{number("DryLvl2"), number("RevSend2"), number("VarSend2")}),
              (std::vector<std::string>{"127", "0", "0"}));
    EXPECT_TRUE(get<ui::ScrollBar>("Pfm_Effect_P2RevSendBar").enabled());
    EXPECT_EQ(pixel(routing, 45, 100), ui::Colors::Black);

    midi.clearLog();
    get<ui::ScrollBar>("Pfm_Effect_P3RevSendBar").setPosition(40);
    EXPECT_EQ(number("RevSend3"), "40");
    // The typed 200 is held to 127, which is stored and sent as 0x7F.
    get<ui::EditBox>("Pfm_Effect_P3RevSendEdit").setText("200");
    EXPECT_EQ(number("RevSend3"), "127");
    EXPECT_EQ(store().PfmPart[2].ReverbSend, 127);
    get<ui::RadioGroup>("Pfm_Effect_IndividualOutput").userClick(2);  // "post ins"
    // The individual output goes out at 0x14 with the clicked item, 2 for post ins.
    EXPECT_EQ(sent(),
              (std::vector<Bytes>{pc(0x32, 0, 0x13, 0, 0x28), pc(0x32, 0, 0x13, 0, 0x7F), pc(0x10, 0, 0x14, 0, 0x02)}));
    EXPECT_EQ(pixel(get<ui::Image>("Pfm_Effect_ImageIndividual"), 50, 79), kYellow);
}

// A click's picture is on screen when its handler returns, not at the event loop's next turn.
TEST_F(EffectSheet, TheRoutingPicturesArePaintedBeforeTheClickReturns)
{
    // Paints already queued are flushed first, so each counter sees only what its own click
    // causes.
    QCoreApplication::processEvents();  // what showing the sheet left to paint
    test::PaintCount routing(get<ui::Image>("Pfm_Effect_ImageInsSw").widget());
    test::PaintCount individual(get<ui::Image>("Pfm_Effect_ImageIndividual").widget());
    get<ui::RadioGroup>("Pfm_Effect_P2InsSw").userClick(1);
    // The paint is counted with no further turn of the event loop.
    EXPECT_EQ(routing.count, 1);
    get<ui::RadioGroup>("Pfm_Effect_IndividualOutput").userClick(1);
    EXPECT_EQ(individual.count, 1);
}

TEST_F(EffectSheet, TheRefreshShowsTheStoreAndSendsNothing)
{
    auto& s = store();
    s.PfmPart[1].InsEffectSw = 1;
    s.PfmPart[3].DryLevel = 90;
    s.PfmCommon.ReverbRtn = 70;
    s.PfmEffect.ReverbType = 0;
    s.PfmEffect.InsertionType = 0;
    // The Thru rows as the numbers below read them: index 1 is the send to reverb (20), index 2
    // the send to variation (0), index 3 the dry level (127).
    const std::int32_t thru[4] = {63, 20, 0, 127};
    std::copy(std::begin(thru), std::end(thru), s.PfmEffect.InsertionPara);
    page->RefreshPerformancePages();

    // With no tab chosen the part group shows and the row group is hidden.
    EXPECT_TRUE(get<ui::GroupBox>("Pfm_Effect_PartParaGrp").visible());
    EXPECT_FALSE(get<ui::GroupBox>("Pfm_Effect_ParaGrp").visible());
    EXPECT_EQ(get<ui::RadioGroup>("Pfm_Effect_P2InsSw").itemIndex(), 1);
    EXPECT_FALSE(get<ui::ScrollBar>("Pfm_Effect_P2DryLvlBar").enabled());
    EXPECT_EQ(number("VarSend2"), "***");
    EXPECT_EQ(number("DryLvl4"), "90");
    EXPECT_EQ(get<ui::EditBox>("Pfm_Effect_P4DryLvlEdit").text(), "90");
    EXPECT_EQ(number("RevRtn"), "70");
    EXPECT_EQ((std::vector<std::string>{number("InsDryLvl"), number("InsSendtoVar"), number("InsSendtoRev")}),
              (std::vector<std::string>{"127", "0", "20"}));

    tab(1);
    EXPECT_FALSE(get<ui::GroupBox>("Pfm_Effect_PartParaGrp").visible());
    EXPECT_TRUE(get<ui::GroupBox>("Pfm_Effect_ParaGrp").visible());
    // The type list is swapped with the tab: 17 reverb types here, 41 insertion types below.
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Effect_Type").items().size(), 17u);
    EXPECT_EQ(rowName(1), "Reverb Pan");
    EXPECT_TRUE(rowBar(1).visible());
    EXPECT_FALSE(rowBar(2).visible());
    tab(3);
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Effect_Type").items().size(), 41u);
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Effect_Type").text(), "Thru");
    EXPECT_TRUE(rowBar(4).visible());
    EXPECT_FALSE(rowBar(5).visible());

    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(form->Proto.Modified, 0);
    EXPECT_EQ(form->UpdatingControls, 0);
}

TEST_F(EffectSheet, RowsAndTypesOutsideTheTablesShowNothingAndReadNothingOutside)
{
    // A document may hold a row beyond its kind's texts: the bar stops at the end, the text is
    // empty, and nothing is sent.
    store().PfmEffect.ReverbPara[0] = 500;  // "Reverb Time", maximum 69
    page->RefreshPerformancePages();
    tab(1);
    // 500 lies past the row's last text at 69, so the bar stops at 69 and the edit stays empty.
    EXPECT_EQ(rowBar(1).position(), 69);
    EXPECT_EQ(rowEdit(1).text(), "");
    EXPECT_EQ(store().PfmEffect.ReverbPara[0], 500);
    EXPECT_TRUE(sent().empty());
}
