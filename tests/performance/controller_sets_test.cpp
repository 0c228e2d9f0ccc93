// The eight controller rows: packed switches, destinations with their enabling, depths, and the
// picture behind the source columns.
#include <QApplication>
#include <QImage>
#include <QLabel>

#include "page_fixture.h"
#include "platform/ui/image.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace {

struct ControllerSets : test::PageTest {
    ui::CheckBox& box(int row, const std::string& column)
    {
        return get<ui::CheckBox>("Pfm_Ctrl_Chk" + std::to_string(row) + "_" + column);
    }
    void refresh()
    {
        page->RefreshPerformancePages();
        midi.clearLog();
    }
};

const char* const kSources[] = {"KN1", "KN2", "KN3", "KN4", "MC1", "MC2", "MC3",
                                "MC4", "FC",  "BC",  "MW",  "CAT", "PAT", "PB"};

}  // namespace

// A click sends the whole row's switches in two bytes, from what the boxes show.
TEST_F(ControllerSets, SourceSwitchesAreSentAsOneValue)
{
    struct Case {
        const char* name;
        int row;
        std::vector<const char*> storedOn;  // ticked before the click
        const char* clicked;
        std::uint8_t al, dh, dl;
    };
    const std::vector<Case> cases = {
        {"KN1 alone", 1, {}, "KN1", 0x30, 0x00, 0x01},
        {"MW alone", 1, {}, "MW", 0x30, 0x20, 0x00},
        {"PB alone", 1, {}, "PB", 0x30, 0x00, 0x40},
        {"all fourteen",
         1,
         {"KN1", "KN2", "KN3", "KN4", "MC1", "MC2", "MC3", "MC4", "FC", "BC", "MW", "CAT", "PAT"},
         "PB",
         0x30,
         0x7F,
         0x7F},
        {"row 8", 8, {}, "KN1", 0x3E, 0x00, 0x01},
        {"CAT, PAT, FC, BC, MC3, MC4 in the high byte", 4, {"CAT", "PAT", "FC", "BC", "MC3"}, "MC4", 0x36, 0x5F, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* s : kSources) box(c.row, s).setChecked(false);
        for (const char* s : c.storedOn) box(c.row, s).setChecked(true);
        midi.clearLog();
        box(c.row, c.clicked).setChecked(true);
        EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, c.al, c.dh, c.dl)});
    }
    EXPECT_EQ(form->Proto.Modified, 1);
}

// A byte other than 1 shows unticked; the next click writes every byte of the row again.
TEST_F(ControllerSets, AClickRewritesTheWholeRow)
{
    auto& set = store().CtrlSet[0];
    set.MW = 0;
    set.KN2 = 2;
    refresh();
    EXPECT_FALSE(box(1, "KN2").checked());
    box(1, "KN1").setChecked(true);
    EXPECT_EQ(set.KN1, 1);
    EXPECT_EQ(set.KN2, 0);
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x30, 0, 0x01)});

    // Part switches likewise: P1 and P3 of row 5.
    auto& five = store().CtrlSet[4];
    five.P1 = 1;
    five.P2 = 0;
    five.P3 = 0;
    five.P4 = 0;
    refresh();
    box(5, "P3").setChecked(true);
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x2C, 0, 0x05)});
    EXPECT_EQ(five.P3, 1);

    // Under the refresh flag nothing is stored or sent.
    form->UpdatingControls = 1;
    box(5, "P4").setChecked(true);
    box(5, "PB").setChecked(true);
    form->UpdatingControls = 0;
    EXPECT_EQ(five.P4, 0);
    EXPECT_EQ(five.PB, 0);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(ControllerSets, TheDestinationDecidesDepthAndParts)
{
    struct Case {
        int dest;
        bool depth, parts;
    };
    auto& list = get<ui::ComboBox>("Pfm_Ctrl_Dest3");
    for (const Case c : {Case{0, false, false}, Case{16, true, false}, Case{17, true, true}, Case{45, true, true},
                         Case{46, true, false}}) {
        SCOPED_TRACE(c.dest);
        midi.clearLog();
        list.userSelect(c.dest);
        EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x42, 0, static_cast<std::uint8_t>(c.dest))});
        EXPECT_EQ(get<ui::ScrollBar>("Pfm_Ctrl_Depth3Bar").enabled(), c.depth);
        EXPECT_EQ(get<ui::EditBox>("Pfm_Ctrl_Depth3Edit").enabled(), c.depth);
        for (const char* p : {"P1", "P2", "P3", "P4"}) EXPECT_EQ(box(3, p).enabled(), c.parts) << p;
    }
    // Disabled part boxes keep what they show and hold.
    EXPECT_TRUE(box(3, "P1").checked());
    EXPECT_EQ(store().CtrlSet[2].P1, 1);

    // The refresh applies the same rule; a destination outside the list shows no item, keeps
    // the depth and closes the parts.
    store().CtrlSet[5].Dest = 60;
    store().CtrlSet[6].Dest = 20;
    refresh();
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Ctrl_Dest6").itemIndex(), -1);
    EXPECT_TRUE(get<ui::ScrollBar>("Pfm_Ctrl_Depth6Bar").enabled());
    EXPECT_FALSE(box(6, "P1").enabled());
    EXPECT_TRUE(box(7, "P1").enabled());
    EXPECT_FALSE(get<ui::ScrollBar>("Pfm_Ctrl_Depth8Bar").enabled());
    EXPECT_TRUE(sent().empty());
}

TEST_F(ControllerSets, DepthIsSignedAroundSixtyFour)
{
    auto& bar = get<ui::ScrollBar>("Pfm_Ctrl_Depth1Bar");
    struct Case {
        int position;
        const char* shown;
    };
    for (const Case c : {Case{0, "-64"}, Case{64, "+0"}, Case{127, "+63"}}) {
        midi.clearLog();
        bar.setPosition(c.position);
        EXPECT_EQ(get<ui::EditBox>("Pfm_Ctrl_Depth1Edit").text(), c.shown);
        EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x10, 0, 0x48, 0, static_cast<std::uint8_t>(c.position))});
    }
    EXPECT_EQ(store().CtrlSet[0].Depth, 127);
}

// Items 1 to 14 name the insertion type stored at the last refresh.
TEST_F(ControllerSets, TheDestinationListsFollowTheInsertionTypeAtTheRefresh)
{
    store().PfmEffect.InsertionType = 0;
    refresh();
    for (int n = 1; n <= 8; ++n) {
        const auto items = get<ui::ComboBox>("Pfm_Ctrl_Dest" + std::to_string(n)).items();
        ASSERT_EQ(items.size(), 48u);
        EXPECT_EQ(items[0], "off");
        EXPECT_EQ(items[1], "I:(InsEF  1)");
        EXPECT_EQ(items[14], "I:(InsEF 14)");
        EXPECT_EQ(items[15], "Ins->Rev");
        EXPECT_EQ(items[39], "LFO1 Pitch");
        EXPECT_EQ(items[47], "FseqScratch");
    }
    store().PfmEffect.InsertionType = 1;  // "Chorus"
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Ctrl_Dest1").items()[1], "I:(InsEF  1)");
    refresh();
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Ctrl_Dest1").items()[1], "I:LFO Freq");
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Ctrl_Dest1").text(), "LFO1 Pitch");  // set 1's destination 39
}

// The picture behind the source columns: one band colour per kind of source.
TEST_F(ControllerSets, TheSourcePictureBandsTheColumns)
{
    const auto& image = get<ui::Image>("Pfm_Ctrl_SrcImage").bitmap();
    const int column = image.width() / 14;
    const auto colourAt = [&](int col) { return image.pixel(col * column + column / 2, image.height() / 2); };
    EXPECT_EQ(colourAt(0), colourAt(3));
    EXPECT_NE(colourAt(3), colourAt(4));
    EXPECT_NE(colourAt(7), colourAt(8));
    EXPECT_NE(colourAt(9), colourAt(10));
    EXPECT_EQ(colourAt(10), colourAt(13));
}

// Lines run along the group's frame and between the picture's columns; a text that one of them
// crossed would read as struck through. Every text of the group lies inside the frame, clear of
// the picture.
TEST_F(ControllerSets, NoLineCrossesAText)
{
    get<ui::PageControl>("Pfm_PageControl").setActivePageIndex(1);
    QApplication::processEvents();
    const QWidget* group = get<ui::GroupBox>("Pfm_CntlGrp").widget();
    const QWidget* picture = get<ui::Image>("Pfm_Ctrl_SrcImage").widget();
    int texts = 0;
    for (const auto* label : group->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label == picture) continue;
        ++texts;
        const QRect text = label->fontMetrics()
                               .boundingRect(label->contentsRect(), static_cast<int>(label->alignment()), label->text())
                               .translated(label->pos());
        const std::string what = label->text().toStdString();
        EXPECT_TRUE(group->contentsRect().contains(text)) << what << " on the frame";
        EXPECT_FALSE(text.intersects(picture->geometry())) << what << " on the picture";
    }
    EXPECT_EQ(texts, 30);  // "Source", 14 sources, "Destination", "Depth", "Part", P1..P4, VC1..VC8
}
