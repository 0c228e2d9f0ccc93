/*
 * Checks the About dialog: its caption, client size, three label texts and a 46×46 picture with at
 * least three colours, then that execute runs it modally while it shows, centred over a shown
 * owner within 2 pixels.
 */
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

#include "core/about_box.h"
#include "support/scripted_dialogs.h"

using namespace qp;

TEST(About, ShowsNameVersionNoticeAndPictureModallyOverItsOwner)
{
    test::ScriptedDialogs dialogs;
    ui::Window owner("MainForm", ui::WindowKind::Main);
    owner.setClientSize(941, 637);
    owner.widget()->move(40, 30);
    owner.show();
    core::TAbout about(&owner);
    EXPECT_EQ(about.caption(), "Version Information");
    EXPECT_EQ(about.clientWidth(), 266);
    EXPECT_EQ(about.clientHeight(), 115);
    EXPECT_EQ(about.get<ui::Label>("About_TitleText").caption(), "Quillon Pad");
    EXPECT_EQ(about.get<ui::Label>("About_VerText").caption(), "Ver 1.62");
    EXPECT_FALSE(about.get<ui::Label>("About_NoticeText").caption().empty());

    const QImage& pic = about.get<ui::Image>("VerInfoImage").bitmap();
    EXPECT_EQ(pic.size(), QSize(46, 46));
    std::set<QRgb> colours;
    // Alpha is masked off, so pixels that differ only in transparency count as one colour.
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 46; ++x) colours.insert(pic.pixel(x, y) & 0xFFFFFF);
    EXPECT_GE(colours.size(), 3u);  // drawn, not a blank square

    bool wasShowing = false;
    // The pushed script receives the modal window and records whether it was already showing.
    dialogs.modalScripts.push_back([&](ui::Window& w) { wasShowing = w.showing(); });
    about.execute();
    EXPECT_EQ(dialogs.modalWindows, std::vector<std::string>{"About"});
    EXPECT_TRUE(wasShowing);
    const QPoint off = about.widget()->frameGeometry().center() - owner.widget()->frameGeometry().center();
    // Within the frame's width: a window's frame is known only once it has been shown.
    EXPECT_LE(std::abs(off.x()), 2);
    EXPECT_LE(std::abs(off.y()), 2);
}
