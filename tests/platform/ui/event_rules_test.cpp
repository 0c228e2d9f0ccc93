// The event rules the editor's handlers rely on: what a change made by code fires, and what a
// user's action fires. One rule per test.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/layout.h"
#include "platform/ui/window.h"

using namespace qp::ui;

namespace {
// Each test gets a fresh window, and any handler bound to count raises fired, so a test checks how
// many times an event ran by reading fired.
struct Fixture : ::testing::Test {
    Window window{"TestForm", WindowKind::Main};
    int fired = 0;
    // The lambda captures this, so it is only valid while the fixture object lives.
    Handler count = [this] { ++fired; };

    // Tests that type, click or move focus call this first, because key and focus events only
    // reach a window that is shown and active. A failed ASSERT here returns from showActive only,
    // not from the calling test.
    void showActive()
    {
        window.setClientSize(400, 300);
        window.show();
        window.widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()));
    }
};
}  // namespace

TEST_F(Fixture, ScrollBarFiresOnlyWhenThePositionReallyChanges)
{
    auto& bar = window.add<ScrollBar>("Bar", "");
    bar.setRange(0, 127);
    bar.setPosition(10);
    // The handler is attached after the first setPosition(10), so the setup does not count and the
    // repeated 10 shows that an equal position fires nothing.
    bar.onChange = count;
    bar.setPosition(10);
    EXPECT_EQ(fired, 0);
    bar.setPosition(11);
    EXPECT_EQ(fired, 1);
    bar.setPosition(500);  // clamped to 127: a change
    EXPECT_EQ(bar.position(), 127);
    EXPECT_EQ(fired, 2);
    bar.setPosition(200);  // clamped to 127 again: no change
    EXPECT_EQ(fired, 2);
}

TEST_F(Fixture, ScrollBarMaxLoweredBelowThePositionMovesItAndFires)
{
    auto& bar = window.add<ScrollBar>("Bar", "");
    bar.setRange(0, 511);
    bar.setPosition(300);
    int seen = -1;
    bar.onChange = [&] {
        ++fired;
        seen = bar.position();
    };
    // The position 300 is above the new max 200, so it is pulled down to 200, and the handler
    // already sees 200 when it runs.
    bar.setMax(200);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(seen, 200);
    bar.setMax(511);  // raising the max leaves the position
    EXPECT_EQ(fired, 1);
}

TEST_F(Fixture, ScrollBarChangeEnablesADisabledBar)
{
    auto& bar = window.add<ScrollBar>("Bar", "");
    bar.setRange(0, 10);
    bar.setEnabled(false);
    bar.setPosition(0);  // no change: stays disabled
    EXPECT_FALSE(bar.enabled());
    // Moving from 0 to 3 is a real change, and that change turns the disabled bar back on.
    bar.setPosition(3);
    EXPECT_TRUE(bar.enabled());
    // A bar that must end disabled is disabled after its position is set.
    bar.setPosition(4);
    bar.setEnabled(false);
    EXPECT_FALSE(bar.enabled());
}

TEST_F(Fixture, ScrollBarDraggedByTheUserFiresForEveryPosition)
{
    auto& bar = window.add<ScrollBar>("Bar", "");
    bar.setRange(0, 10);
    std::vector<int> seen;
    bar.onChange = [&] { seen.push_back(bar.position()); };
    // The Qt scroll bar is driven directly, as a user's step would drive it: two single steps give
    // 1 and 2, and the page step ends at the max 10, each firing once.
    auto* qbar = static_cast<QScrollBar*>(bar.widget());
    qbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    qbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    qbar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 10}));
}

TEST_F(Fixture, EditBoxFiresOnlyWhenTheTextReallyChanges)
{
    auto& edit = window.add<EditBox>("Edit", "");
    // Set before the handler is attached, so "12" becomes the baseline that the equal setText
    // below is compared with.
    edit.setText("12");
    edit.onChange = count;
    edit.setText("12");
    EXPECT_EQ(fired, 0);
    edit.setText("13");
    EXPECT_EQ(fired, 1);
    // Clearing to an empty string counts as a change too.
    edit.setText("");
    EXPECT_EQ(fired, 2);
}

TEST_F(Fixture, EditBoxMaxLengthLimitsTypingButNotCode)
{
    showActive();
    auto& edit = window.add<EditBox>("Edit", "");
    edit.setMaxLength(3);
    // Text set by code is kept whole even though it is longer than the limit of 3.
    edit.setText("16.0k");
    EXPECT_EQ(edit.text(), "16.0k");

    // Cleared first so typing starts from empty; of "12345" only the first three characters fit.
    edit.setText("");
    edit.setFocus();
    QTest::keyClicks(edit.widget(), "12345");
    EXPECT_EQ(edit.text(), "123");
    // With a selection, typing replaces it within the limit.
    edit.setSelection(0, 3);
    QTest::keyClicks(edit.widget(), "9");
    EXPECT_EQ(edit.text(), "9");
}

TEST_F(Fixture, EditBoxTypingFiresChangeForEachCharacterAndReentersSafely)
{
    showActive();
    auto& edit = window.add<EditBox>("Edit", "");
    std::vector<std::string> seen;
    // A handler that rewrites its own text re-enters once and stops, as the value pairs do.
    edit.onChange = [&] {
        seen.push_back(edit.text());
        // The rewrite to "0" fires onChange a second time, and since "0" is not "x" it stops
        // there, leaving exactly two entries in seen.
        if (edit.text() == "x") edit.setText("0");
    };
    edit.setFocus();
    QTest::keyClicks(edit.widget(), "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"x", "0"}));
    EXPECT_EQ(edit.text(), "0");
}

TEST_F(Fixture, EditBoxKeyDownRunsBeforeTheBoxAndCanKeepTheKey)
{
    showActive();
    auto& edit = window.add<EditBox>("Edit", "");
    std::vector<int> keys;
    edit.onKeyDown = [&](int& key, ShiftState) {
        keys.push_back(key);
        // Replacing the key with Key::None keeps it from the box, so 'B' never appears. Letter
        // keys arrive as upper-case codes while the unshifted click inserts lower case, and PageUp
        // inserts nothing, so the text is "a".
        if (key == 'B') key = Key::None;
    };
    edit.setFocus();
    QTest::keyClick(edit.widget(), Qt::Key_PageUp);
    QTest::keyClick(edit.widget(), Qt::Key_A);
    QTest::keyClick(edit.widget(), Qt::Key_B);
    EXPECT_EQ(keys, (std::vector<int>{Key::PageUp, 'A', 'B'}));
    EXPECT_EQ(edit.text(), "a");
}

TEST_F(Fixture, EditBoxExitFiresWhenTheFocusLeaves)
{
    showActive();
    auto& a = window.add<EditBox>("A", "");
    auto& b = window.add<EditBox>("B", "");
    a.onExit = count;
    a.setFocus();
    EXPECT_TRUE(a.focused());
    // Moving the focus to b fires a's onExit exactly once.
    b.setFocus();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(b.focused());
}

TEST_F(Fixture, EditBoxCaretAndSelection)
{
    auto& edit = window.add<EditBox>("Edit", "");
    edit.setText("+12");
    edit.setSelection(0, 2);
    EXPECT_EQ(edit.selStart(), 0);
    EXPECT_EQ(edit.selLength(), 2);
    // The caret is clamped to the text length 3, and placing it drops the earlier selection of 2.
    edit.setCaret(4);  // past the end: at the end
    EXPECT_EQ(edit.caret(), 3);
    EXPECT_EQ(edit.selLength(), 0);
}

TEST_F(Fixture, RadioGroupSetByCodeFiresClickWhenTheIndexChanged)
{
    auto& radio = window.add<RadioGroup>("Radio", "");
    radio.setItems({"off", "on"});
    radio.onClick = count;
    // Choosing index 1 is a change and fires once; choosing 1 again is not and does not fire.
    radio.setItemIndex(1);
    EXPECT_EQ(fired, 1);
    radio.setItemIndex(1);
    EXPECT_EQ(fired, 1);
    radio.userClick(0);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(radio.itemIndex(), 0);
    radio.userClick(0);  // clicking the chosen item changes nothing
    EXPECT_EQ(fired, 2);
}

TEST_F(Fixture, RadioGroupItemsAddedAndRemovedAtRunTime)
{
    auto& radio = window.add<RadioGroup>("Radio", "");
    radio.setItems({"a", "b", "c"});
    radio.setItemIndex(2);
    // Removing an item before the chosen one shifts the index from 2 to 1, so the choice stays on
    // "c".
    radio.deleteItem(0);
    EXPECT_EQ(radio.items(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(radio.itemIndex(), 1);  // still "c"
    radio.addItem("d");
    EXPECT_EQ(radio.itemCount(), 3);
    // Deleting the chosen item itself leaves no choice, so the index becomes -1.
    radio.deleteItem(1);
    EXPECT_EQ(radio.itemIndex(), -1);
}

TEST_F(Fixture, RadioGroupUserClickOnTheWidgetFires)
{
    showActive();
    auto& radio = window.add<RadioGroup>("Radio", "");
    radio.setBounds({0, 0, 200, 80});
    radio.setItems({"off", "on"});
    radio.setItemIndex(0);
    radio.onClick = count;
    auto buttons = radio.widget()->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // Clicks the second button near its left edge at half its height.
    QTest::mouseClick(buttons[1], Qt::LeftButton, {}, QPoint(6, buttons[1]->height() / 2));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(radio.itemIndex(), 1);
}

TEST_F(Fixture, CheckBoxSetByCodeFiresClickWhenTheStateChanged)
{
    auto& box = window.add<CheckBox>("Check", "");
    box.onClick = count;
    box.setChecked(false);
    EXPECT_EQ(fired, 0);
    box.setChecked(true);
    EXPECT_EQ(fired, 1);
    box.setChecked(true);
    EXPECT_EQ(fired, 1);
}

TEST_F(Fixture, ComboBoxSetByCodeStaysSilentWhileAUsersChoiceFires)
{
    showActive();
    auto& combo = window.add<ComboBox>("Combo", "");
    combo.onChange = count;
    combo.setItems({"a", "b", "c"});
    // Changes by code fire nothing even though the index really moves from 1 to 2; only userSelect
    // and key presses count as a user's choice.
    combo.setItemIndex(1);
    combo.setItemIndex(2);
    EXPECT_EQ(fired, 0);
    combo.userSelect(0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(combo.itemIndex(), 0);
    // A key press on the widget is a user's choice too.
    combo.setFocus();
    // Down moves the choice from 0 to 1 and fires as a user's choice.
    QTest::keyClick(combo.widget(), Qt::Key_Down);
    EXPECT_EQ(combo.itemIndex(), 1);
    EXPECT_EQ(fired, 2);
}

TEST_F(Fixture, TabControlSetByCodeStaysSilent)
{
    auto& tabs = window.add<TabControl>("Tabs", "");
    tabs.setTabs({"Part1", "Part2", "Part3", "Part4"});
    tabs.onChange = count;
    // Switching tab by code fires nothing; the index still moves to 2.
    tabs.setTabIndex(2);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(tabs.tabIndex(), 2);
    tabs.userSelect(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(Fixture, PageControlActivePageFiresTheShownPagesShowEvent)
{
    auto& pages = window.add<PageControl>("Pages", "");
    pages.setBounds({0, 0, 300, 200});
    auto& first = window.addPage("Pages", "First", "One");
    auto& second = window.addPage("Pages", "Second", "Two");
    std::vector<std::string> shown;
    first.onShow = [&] { shown.push_back("First"); };
    second.onShow = [&] { shown.push_back("Second"); };
    // Once the window is shown, only the first page, the active one, has fired its show event.
    showActive();
    EXPECT_EQ(shown, (std::vector<std::string>{"First"}));
    pages.setActivePage(second);
    pages.setActivePage(second);  // already shown: nothing
    // Index 0 switches back to First, which fires its show event again.
    pages.setActivePageIndex(0);
    EXPECT_EQ(shown, (std::vector<std::string>{"First", "Second", "First"}));
}

TEST_F(Fixture, ToggleButtonDownByCodeStaysSilentAndAClickToggles)
{
    auto& b = window.add<ToggleButton>("Toggle", "");
    b.onClick = count;
    // Setting the state by code fires nothing; click then flips it from down to up and fires once.
    b.setDown(true);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(b.down());
    b.click();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(b.down());
}
