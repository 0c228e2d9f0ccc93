// Tabs laid out in rows and the scroll box keep the event rules of the window layer: a change
// by code fires nothing (a page's show event aside), a user's choice fires once.
#include <QApplication>
#include <QFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "platform/ui/appearance.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window.h"

using namespace qp::ui;

namespace {
// The tab bars of a control in rows, and the text of the tab each shows as chosen ("" for a row
// without the chosen tab).
std::vector<std::string> chosenPerRow(const Control& c)
{
    // Gives one entry per tab bar that is visible within the control, in findChildren order; bars
    // hidden inside it, such as a page control's own bar once rows replace it, are skipped.
    std::vector<std::string> out;
    for (auto* bar : c.widget()->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(c.widget())) continue;
        const int i = bar->currentIndex();
        // The current index counts only if that tab is visible in this bar; otherwise the row is
        // reported as "".
        out.push_back(bar->isTabVisible(i) ? bar->tabText(i).toStdString() : "");
    }
    return out;
}

void clickTab(const Control& c, const std::string& text)
{
    // Clicks the centre of the first visible tab with this text in any bar, so the choice takes
    // the user's path through mouse events; hidden tabs with that text are passed over.
    for (auto* bar : c.widget()->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isTabVisible(i) && bar->tabText(i).toStdString() == text)
                return QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
    // Reached only when no visible tab matched; FAIL records the failure and returns from this
    // helper.
    FAIL() << "no tab " << text;
}
}  // namespace

TEST(TabRows, ATabControlInRowsShowsOneChosenTabAndFiresOnlyForAUsersChoice)
{
    Window w("Form", WindowKind::Main);
    // Six items at three per row give two rows: V1 to V3 and U1 to U3.
    buildControls(w, {{.kind = ControlKind::TabControl, .name = "Ops", .bounds = {0, 0, 400, 50},
                       .items = {"V1", "V2", "V3", "U1", "U2", "U3"}, .tabsPerRow = 3}});
    w.setClientSize(420, 80);
    w.show();
    auto& tabs = w.get<TabControl>("Ops");
    int fired = 0;
    tabs.onChange = [&] { ++fired; };
    EXPECT_EQ(tabs.tabCount(), 6);
    EXPECT_EQ(tabs.tabIndex(), 0);
    EXPECT_EQ(chosenPerRow(tabs), (std::vector<std::string>{"V1", ""}));

    tabs.setTabIndex(4);  // by code: silent
    EXPECT_EQ(fired, 0);
    // Index 4 is U2, the second tab of the second row, so the choice moves to that row and the
    // first row shows none.
    EXPECT_EQ(chosenPerRow(tabs), (std::vector<std::string>{"", "U2"}));

    // A click in the other row is a user's choice: it fires once and sets the index to 2.
    clickTab(tabs, "V3");
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(tabs.tabIndex(), 2);
    EXPECT_EQ(chosenPerRow(tabs), (std::vector<std::string>{"V3", ""}));
    clickTab(tabs, "V3");  // the chosen tab again: nothing
    // userSelect acts as a user's choice made by code and fires like a click; the repeated click
    // on V3 did not fire, which is why the count is 2 and not 3.
    tabs.userSelect(3);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(tabs.tabIndex(), 3);

    // While the control is disabled, a user's choice is ignored and the index stays at 3.
    tabs.setEnabled(false);
    tabs.userSelect(5);
    EXPECT_EQ(tabs.tabIndex(), 3);
}

TEST(TabRows, APageControlInRowsShowsThePageOfTheClickedTab)
{
    Window w("Form", WindowKind::Main);
    // Two tabs per row over three sheets give the rows Alpha and Beta, then Gamma alone; the label
    // sits on sheet C to show that the chosen page is the one displayed.
    buildControls(w, {{.kind = ControlKind::PageControl, .name = "Pages", .bounds = {0, 0, 300, 200}, .tabsPerRow = 2},
                      {.kind = ControlKind::TabSheet, .name = "A", .parent = "Pages", .caption = "Alpha"},
                      {.kind = ControlKind::TabSheet, .name = "B", .parent = "Pages", .caption = "Beta"},
                      {.kind = ControlKind::TabSheet, .name = "C", .parent = "Pages", .caption = "Gamma"},
                      {.kind = ControlKind::Label, .name = "OnC", .parent = "C", .bounds = {4, 4, 60, 16}}});
    w.setClientSize(320, 220);
    w.show();
    auto& pages = w.get<PageControl>("Pages");
    std::vector<std::string> shown;
    int changed = 0;
    // name is captured by value, and it points at a string literal, so the handler stays valid
    // after the loop.
    for (const char* name : {"A", "B", "C"}) w.get<TabSheet>(name).onShow = [&shown, name] { shown.push_back(name); };
    pages.onChange = [&] { ++changed; };
    EXPECT_EQ(chosenPerRow(pages), (std::vector<std::string>{"Alpha", ""}));
    // The pages' own tab bar gives way to the rows.
    EXPECT_FALSE(pages.tabWidget()->tabBar()->isVisibleTo(pages.widget()));

    pages.setActivePageIndex(1);  // by code: the page's show event, no change event
    EXPECT_EQ(shown, (std::vector<std::string>{"B"}));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(chosenPerRow(pages), (std::vector<std::string>{"Beta", ""}));

    // Gamma is alone in the second row, so after the click the first row shows no chosen tab.
    clickTab(pages, "Gamma");
    EXPECT_EQ(shown, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(pages.activePage()->name(), "C");
    EXPECT_TRUE(w.find("OnC")->widget()->isVisible());
    EXPECT_EQ(chosenPerRow(pages), (std::vector<std::string>{"", "Gamma"}));

    // A new caption changes the tab's text without moving the choice, and the click that follows
    // finds the renamed tab.
    w.get<TabSheet>("A").setCaption("First");
    EXPECT_EQ(chosenPerRow(pages), (std::vector<std::string>{"", "Gamma"}));
    clickTab(pages, "First");
    EXPECT_EQ(pages.activePageIndex(), 0);
}

// A tab control that holds controls frames them below its tabs, also once a larger font has
// made its tabs taller, and keeps the event rules of tabs without pages.
TEST(TabControl, OneHoldingControlsFramesThemBelowItsTabs)
{
    Window w("Form", WindowKind::Main);
    // With holdsControls set, the group box can be placed on the tab control and is put into its
    // client area.
    buildControls(w, {{.kind = ControlKind::TabControl, .name = "Voices", .bounds = {0, 0, 300, 200},
                       .items = {"V1", "V2", "V3", "V4"}, .holdsControls = true},
                      {.kind = ControlKind::GroupBox, .name = "Grp", .parent = "Voices", .bounds = {0, 0, 200, 100}}});
    w.setClientSize(320, 220);
    w.show();
    auto& tabs = w.get<TabControl>("Voices");
    QWidget* frame = tabs.widget();
    const auto* bar = frame->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QWidget* grp = w.find("Grp")->widget();
    // After pending layout events have run, the group's top must lie at or below the tab bar's
    // bottom, the group must fit one pixel inside the frame on every side, and its parent must be
    // the client.
    const auto framed = [&](const char* when) {
        QApplication::processEvents();
        const QRect inFrame(grp->mapTo(frame, QPoint(0, 0)), grp->size());
        EXPECT_GE(inFrame.top(), bar->geometry().bottom()) << when;
        // Inside the frame's lines.
        EXPECT_TRUE(frame->rect().adjusted(1, 1, -1, -1).contains(inFrame)) << when;
        EXPECT_EQ(grp->parentWidget(), tabs.client()) << when;
    };
    framed("as built");
    // The client's top before the font change, kept to show that the client moved down once the
    // tabs grew taller.
    const int top = tabs.client()->y();
    setFont(tabs, 24);
    framed("with taller tabs");
    EXPECT_GT(tabs.client()->y(), top);

    int fired = 0;
    tabs.onChange = [&] { ++fired; };
    // Changing the tab by code fires nothing; a click on V4 fires once and sets the index to 3.
    tabs.setTabIndex(2);
    EXPECT_EQ(fired, 0);
    clickTab(tabs, "V4");
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(tabs.tabIndex(), 3);
}

TEST(ScrollBox, ThePositionIsClampedByCodeAndTheWheelGoesToItsHandler)
{
    Window w("Form", WindowKind::Main);
    std::vector<ControlSpec> specs = {{.kind = ControlKind::ScrollBox, .name = "Box", .bounds = {0, 0, 200, 104}}};
    // Ten rows of 50 pixels: the content is 500 high.
    for (int i = 0; i < 10; ++i)
        specs.push_back({.kind = ControlKind::Label, .name = "Row" + std::to_string(i), .parent = "Box",
                         .bounds = {0, 50 * i, 100, 50}});
    buildControls(w, specs);
    auto& box = w.get<ScrollBox>("Box");
    // Known before the box was ever shown: the content less what the frame leaves visible.
    const int visible = static_cast<QFrame*>(box.widget())->contentsRect().height();
    EXPECT_GT(visible, 90);
    EXPECT_EQ(box.max(), 500 - visible);
    // Position 150 moves the content up by 150 pixels, so its y becomes -150.
    box.setPosition(150);
    EXPECT_EQ(box.position(), 150);
    EXPECT_EQ(box.content()->y(), -150);
    // A value past the end is clamped to max, and a negative value is clamped to 0.
    box.setPosition(1000);
    EXPECT_EQ(box.position(), 500 - visible);
    box.setPosition(-5);
    EXPECT_EQ(box.position(), 0);

    w.setClientSize(220, 120);
    w.show();
    // Row0's parent is the content, and the content's parent is the visible area, which receives
    // the wheel events.
    QWidget* inside = w.find("Row0")->widget()->parentWidget()->parentWidget();
    const auto turn = [&](int delta) {
        // A vertical delta of 120 is one notch; a negative delta scrolls the content down.
        QWheelEvent e(QPointF(10, 10), inside->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(inside, &e);
    };
    turn(-120);  // nobody takes the wheel: one notch scrolls 48
    EXPECT_EQ(box.position(), 48);
    std::vector<int> turns;
    // Once onWheel is set, the turn goes to the handler with its raw delta and the box does not
    // move.
    box.onWheel = [&](int delta) { turns.push_back(delta); };
    turn(120);
    EXPECT_EQ(turns, (std::vector<int>{120}));
    EXPECT_EQ(box.position(), 48);
}

TEST(Layout, UpDownBevelAndAFlatEditAreBuiltFromData)
{
    Window w("Form", WindowKind::Tool);
    // Edit keeps the default border and Flat has it turned off; the up-down is tied to Edit and
    // starts at position 5 within the range 1 to 88.
    buildControls(w, {{.kind = ControlKind::EditBox, .name = "Edit", .bounds = {0, 0, 30, 20}},
                      {.kind = ControlKind::EditBox, .name = "Flat", .bounds = {0, 40, 30, 20}, .flat = true},
                      {.kind = ControlKind::UpDown, .name = "Steps", .bounds = {30, 0, 16, 20}, .min = 1, .max = 88,
                       .position = 5, .associate = "Edit"},
                      {.kind = ControlKind::Bevel, .name = "Line", .bounds = {0, 30, 100, 2}}});
    auto& steps = w.get<UpDown>("Steps");
    EXPECT_EQ(steps.min(), 1);
    EXPECT_EQ(steps.max(), 88);
    EXPECT_EQ(w.get<EditBox>("Edit").text(), "5");
    // An up click moves the position from 5 to 6, and the associated edit follows.
    steps.userClick(UpDownButton::Up);
    EXPECT_EQ(w.get<EditBox>("Edit").text(), "6");
    EXPECT_EQ(w.find("Line")->bounds().width, 100);
    EXPECT_TRUE(w.get<EditBox>("Edit").border());
    EXPECT_FALSE(w.get<EditBox>("Flat").border());
}
