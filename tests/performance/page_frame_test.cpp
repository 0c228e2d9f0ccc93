// The page's frame: its sheets, the strip's lists, and the part tab that chooses the part.
#include <QApplication>
#include <QRadioButton>
#include <QStyle>

#include "page_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace {
// The fixture is used unchanged, so each test starts with the window shown, active and its
// start-up messages cleared.
struct Frame : test::PageTest {};
}  // namespace

TEST_F(Frame, ThreeSheetsWithThePartSheetShownAndTheStripsLists)
{
    auto& sheets = get<ui::PageControl>("Pfm_PageControl");
    // The assertion stops the test before page(1) and page(2) are read from a shorter list.
    ASSERT_EQ(sheets.pageCount(), 3);
    EXPECT_EQ(sheets.activePage()->name(), "Pfm_Part_TabSheet");
    EXPECT_EQ(sheets.page(1).name(), "Pfm_FSEQ_Ctrl_TabSheet");
    EXPECT_EQ(sheets.page(2).name(), "Pfm_Effect_TabSheet");
    EXPECT_EQ(get<ui::GroupBox>("Pfm_Name_Grp").caption(), "Name&Category");

    const auto category = get<ui::ComboBox>("Pfm_Category").items();
    ASSERT_EQ(category.size(), 23u);
    EXPECT_EQ(category[4], "Gt:Guiter");
    EXPECT_EQ(category[22], "Sq:Sequence");
    const auto channel = get<ui::ComboBox>("Pfm_Ch").items();
    // Sixteen channels take indices 0 to 15, and "all" follows at 16.
    ASSERT_EQ(channel.size(), 18u);
    EXPECT_EQ(channel[15], "16");
    EXPECT_EQ(channel[16], "all");
    const auto pan = get<ui::ComboBox>("Pfm_Pan").items();
    // That is 63 left positions, the centre at index 63, then 63 right positions: 63 + 1 + 63 =
    // 127.
    ASSERT_EQ(pan.size(), 127u);
    EXPECT_EQ(pan[0], "L63");
    EXPECT_EQ(pan[62], "L 1");
    EXPECT_EQ(pan[63], " C");
    EXPECT_EQ(pan[64], "R 1");
    EXPECT_EQ(pan[126], "R63");
}

TEST_F(Frame, ThePartTabChoosesThePartShownAndEdited)
{
    auto& menu = form->Form().mainMenu();
    // The items are made visible first, so the check after the tab change shows that choosing a
    // part hides them.
    for (const char* item : {"N9", "OPCopy", "OPPaste"}) menu.find(item)->setVisible(true);
    store().PfmPart[2].Volume = 33;
    form->State.PartMute[3] = 1;
    auto& tab = get<ui::TabControl>("Pfm_PartTab");

    tab.userSelect(2);
    EXPECT_EQ(get<ui::EditBox>("Pfm_Part_VolumeEdit").text(), "33");
    for (const char* item : {"N9", "OPCopy", "OPPaste"}) EXPECT_FALSE(menu.find(item)->visible()) << item;
    // Moving the bar stores the volume for part index 2 and sends one change to address 0x32,
    // 0x00, 0x0B with the value 40.
    get<ui::ScrollBar>("Pfm_Part_VolumeBar").setPosition(40);
    EXPECT_EQ(store().PfmPart[2].Volume, 40);

    // A muted part shows 0 on disabled controls.
    tab.userSelect(3);
    EXPECT_EQ(get<ui::EditBox>("Pfm_Part_VolumeEdit").text(), "0");
    EXPECT_FALSE(get<ui::ScrollBar>("Pfm_Part_VolumeBar").enabled());
    // The store keeps its volume while the muted part's controls show 0.
    EXPECT_EQ(store().PfmPart[3].Volume, 127);
    tab.userSelect(0);
    EXPECT_TRUE(get<ui::ScrollBar>("Pfm_Part_VolumeBar").enabled());
    EXPECT_EQ(get<ui::EditBox>("Pfm_Part_VolumeEdit").text(), "127");

    // Only the bar move sends anything; tab changes and the muted display send nothing.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x32, 0, 0x0B, 0, 40)}));
}

// Every radio button of the three sheets stands whole: a group box too low for its rows cuts
// the round marks off at the top and bottom.
TEST_F(Frame, NoRadioButtonIsCutOff)
{
    const int mark = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
    auto& sheets = get<ui::PageControl>("Pfm_PageControl");
    for (int i = 0; i < sheets.pageCount(); ++i) {
        auto& sheet = sheets.page(i);
        sheets.setActivePage(sheet);
        // Processing events lets the newly shown sheet lay out its widgets before their heights
        // are read.
        QApplication::processEvents();
        for (const auto* button : sheet.widget()->findChildren<QRadioButton*>())
            EXPECT_GE(button->height(), mark) << sheet.name() << ": " << button->text().toStdString();
    }
}
