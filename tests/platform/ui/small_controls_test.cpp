/*
 * Tests small controls and window helpers: an up-down tied to an edit box, a status bar's text,
 * and the hand cursor, font and centring helpers. Further tests show that a tool window does not
 * keep the event loop alive and that an edit box switches to a borderless plain-text look and
 * back. A last test checks where a group box draws its frame relative to its caption. Each test
 * builds its own Window and checks its results through the Qt widgets beneath the controls.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/ui/appearance.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window.h"

using namespace qp::ui;

TEST(UpDown, ShowsItsPositionInTheEditAndFiresOnlyWhenAUserClickMovesIt)
{
    Window w("Form", WindowKind::Tool);
    auto& edit = w.add<EditBox>("ChEdit", "");
    auto& ud = w.add<UpDown>("ChUpDown", "");
    ud.setBounds({40, 0, 16, 22});
    // Setting the range pulls the position into it, and associating the edit shows 1 in it at
    // once.
    ud.setRange(1, 16);
    ud.setAssociate(&edit);
    EXPECT_EQ(edit.text(), "1");
    std::vector<int> seen;  // position at each click, negative for the down arrow
    // The handler reads the position after the move, so each entry is the new position.
    ud.onClick = [&](UpDownButton b) { seen.push_back(b == UpDownButton::Up ? ud.position() : -ud.position()); };

    ud.setPosition(20);  // by code: clamped, shown, nothing fired
    EXPECT_EQ(ud.position(), 16);
    EXPECT_EQ(edit.text(), "16");
    ud.userClick(UpDownButton::Up);  // at the limit
    ud.setPosition(1);
    ud.userClick(UpDownButton::Down);
    // An up click at 16 and a down click at 1 move nothing, so neither fires; onClick fires only
    // when a click changes the position.
    EXPECT_TRUE(seen.empty());

    w.show();
    // The up arrow is the first tool button and the down arrow the second, as the signs recorded
    // below show.
    auto arrows = ud.widget()->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    QTest::mouseClick(arrows[1], Qt::LeftButton);
    // Two up clicks from 1 reach 2 and 3, then a down click returns to 2, recorded as -2.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, -2}));
    EXPECT_EQ(edit.text(), "2");
}

TEST(StatusBar, ShowsItsText)
{
    Window w("Form", WindowKind::Tool);
    auto& bar = w.add<StatusBar>("StatusBar", "");
    EXPECT_EQ(bar.simpleText(), "");
    bar.setSimpleText("KEY = C 3");
    EXPECT_EQ(bar.simpleText(), "KEY = C 3");
}

TEST(Appearance, HandCursorFontAndCentringOverAnotherWindow)
{
    Window owner("Main", WindowKind::Main);
    owner.setClientSize(600, 400);
    owner.widget()->move(100, 50);
    owner.show();
    Window tool("Tool", WindowKind::Tool);
    tool.setClientSize(200, 100);
    auto& label = tool.add<Label>("Title", "");
    // The hand cursor set on the window also reaches the label it holds.
    setHandCursor(tool);
    // A 24-pixel bold font.
    setFont(label, 24, true);
    EXPECT_EQ(tool.widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.widget()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.widget()->font().pixelSize(), 24);
    EXPECT_TRUE(label.widget()->font().bold());
    centreOver(tool, owner);
    const QPoint off = tool.widget()->frameGeometry().center() - owner.widget()->frameGeometry().center();
    EXPECT_LE(std::abs(off.x()), 1);  // halving odd sizes rounds
    EXPECT_LE(std::abs(off.y()), 1);
}

TEST(ToolWindow, DoesNotKeepTheProgramRunningWhenTheMainWindowCloses)
{
    Window main("Main", WindowKind::Main);
    Window tool("Tool", WindowKind::Tool);
    main.setClientSize(200, 100);
    tool.setClientSize(100, 50);
    main.show();
    tool.show();
    bool stillRunning = false;
    // Closing the main window on the first turn of the event loop must end exec; if the tool
    // window kept the loop alive, the one-second timer would set stillRunning and quit.
    QTimer::singleShot(0, [&] { main.close(); });
    QTimer::singleShot(1000, [&] {
        stillRunning = true;
        QCoreApplication::exit();
    });
    QCoreApplication::exec();
    EXPECT_FALSE(stillRunning);
}

TEST(EditBox, TurnsIntoPlainTextAndBackWhileTheProgramRuns)
{
    Window w("Form", WindowKind::Main);
    auto& before = w.add<EditBox>("Before", "");
    auto& box = w.add<EditBox>("Box", "");
    auto& after = w.add<EditBox>("After", "");
    box.setBounds({0, 30, 48, 21});
    after.setBounds({0, 60, 48, 21});
    w.setClientSize(100, 100);
    w.show();
    w.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget()));
    auto* edit = static_cast<QLineEdit*>(box.widget());
    // Reads the colour an edit paints its background with, for one colour group.
    const auto base = [edit](QPalette::ColorGroup g) { return edit->palette().color(g, QPalette::Base); };
    // The style's palette for a line edit is the reference that the ButtonFace and Window
    // backgrounds must match.
    const QPalette style = QApplication::palette(edit);
    const auto tabFrom = [](EditBox& from) {
        from.setFocus();
        QTest::keyClick(from.widget(), Qt::Key_Tab);
    };

    // These four calls turn the edit into plain text: no frame, a button-face background, an arrow
    // cursor and no Tab stop.
    box.setBorder(false);
    box.setBackground(EditBox::Background::ButtonFace);
    box.setArrowCursor(true);
    box.setTabStop(false);
    EXPECT_FALSE(edit->hasFrame());
    EXPECT_EQ(base(QPalette::Active), style.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(base(QPalette::Disabled), style.color(QPalette::Disabled, QPalette::Button));
    EXPECT_EQ(edit->cursor().shape(), Qt::ArrowCursor);
    tabFrom(before);
    EXPECT_TRUE(after.focused()) << "Tab passes over the plain text";
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(box.focused()) << "a click still reaches it";

    // Undoing each setting restores the normal edit: a frame, the base background, an I-beam
    // cursor and a Tab stop.
    box.setBorder(true);
    box.setBackground(EditBox::Background::Window);
    box.setArrowCursor(false);
    box.setTabStop(true);
    EXPECT_TRUE(box.border());
    EXPECT_EQ(box.background(), EditBox::Background::Window);
    EXPECT_EQ(base(QPalette::Active), style.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(edit->cursor().shape(), Qt::IBeamCursor);
    tabFrom(before);
    EXPECT_TRUE(box.focused());
}

// The layouts put a group's first row right below its caption: the frame runs through the
// caption's middle, never through that row.
TEST(GroupBox, TheFrameRunsThroughTheCaptionNotTheRowBelowIt)
{
    Window w("Form", WindowKind::Tool);
    auto& group = w.add<GroupBox>("Grp", "");
    group.setCaption("Controller Assign");
    group.setBounds({0, 0, 200, 80});
    auto& radio = w.add<RadioGroup>("Radio", "");
    radio.setCaption("Bank");
    radio.setBounds({0, 90, 200, 60});
    for (Control* c : {static_cast<Control*>(&group), static_cast<Control*>(&radio)}) {
        SCOPED_TRACE(c->name());
        setFont(*c, 11);
        // Renders the control into an image, so the frame's position can be read pixel by pixel.
        const QImage image = c->widget()->grab().toImage();
        const int captionHeight = c->widget()->fontMetrics().height();
        const int x = image.width() - 8;  // right of the caption, inside the frame
        // The reference colour, sampled 14 pixels below the caption's foot, well inside the frame.
        const QRgb inside = image.pixel(x, captionHeight + 14);
        // A line at the caption's middle, the inside plain from the caption's foot down.
        bool line = false;
        // Some pixel from the top down to just past half the caption's height must differ from the
        // inside; that pixel is the frame line.
        for (int y = 0; y <= captionHeight / 2 + 1; ++y) line = line || image.pixel(x, y) != inside;
        EXPECT_TRUE(line);
        // The 16 rows from the caption's foot down must all match the inside, so no line crosses
        // the first row of controls.
        for (int y = captionHeight; y < captionHeight + 16; ++y) EXPECT_EQ(image.pixel(x, y), inside) << "row " << y;
    }
}
