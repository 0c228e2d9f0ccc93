/*
 * Tests Window and the layout builders through real Qt widgets. The areas covered are client size
 * and caption, menu shortcuts and hints, disabled and hidden items, a disabled window, and the
 * close query. Further tests cover modal windows and dialogs through the scripted service, timers
 * ticked by hand, key preview, controls built from data and canvas drawing. The last one checks
 * that a window's wheel handler takes every turn over its own controls. activate shows a window
 * and waits until it is active, which tests that use focus or keys need before they send input.
 */
#include <QAction>
#include <QApplication>
#include <QStatusTipEvent>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/layout.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/window.h"
#include "support/scripted_dialogs.h"
#include "support/wheel_turn.h"

using namespace qp::ui;
using qp::test::turnWheel;

namespace {
void activate(Window& w)
{
    w.show();
    w.widget()->activateWindow();
    // Without this wait, key clicks could be sent before the system has made the window active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget()));
}
}  // namespace

TEST(Window, MainWindowHasTheFixedClientSizeAndItsCaption)
{
    Window w("MainForm", WindowKind::Main);
    // add returns the menu it made, so this chain puts Exit under File with Alt+F4 as its
    // shortcut.
    w.mainMenu().add("FileMenu", "&File").add("FileExit", "E&xit", "Alt+F4");
    w.setClientSize(941, 637);
    w.setCaption("Quillon Pad");
    w.show();
    EXPECT_EQ(w.clientWidth(), 941);
    EXPECT_EQ(w.clientHeight(), 637);
    EXPECT_EQ(w.caption(), "Quillon Pad");
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(w.widget()->minimumSize(), w.widget()->maximumSize());
}

TEST(Window, MenuShortcutsReachTheMenuWhileAnEditBoxHasTheFocus)
{
    Window w("MainForm", WindowKind::Main);
    auto& edit = w.add<EditBox>("Edit", "");
    auto& editMenu = w.mainMenu().add("EditMenu", "&Edit");
    std::vector<std::string> ran;
    // Each shortcut is one the edit box also knows, so the test shows that the menu item takes it
    // over the edit's own copy, paste and undo.
    editMenu.add("CopyC1", "&Copy", "Ctrl+C").onClick = [&] { ran.push_back("copy"); };
    editMenu.add("Paste", "&Paste", "Ctrl+V").onClick = [&] { ran.push_back("paste"); };
    editMenu.add("Undo", "&Undo", "Ctrl+Z").onClick = [&] { ran.push_back("undo"); };
    editMenu.add("OPCopy", "Op Copy", "Ctrl+Shift+C").onClick = [&] { ran.push_back("opcopy"); };
    w.setClientSize(300, 200);
    activate(w);
    edit.setText("12");
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(edit.widget(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(edit.widget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit.widget(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(edit.widget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ran, (std::vector<std::string>{"copy", "paste", "undo", "opcopy"}));
    // The text is still "12", so the edit did not act on any of the keys itself.
    EXPECT_EQ(edit.text(), "12");
}

// A menu item's hint is its status tip: hovering the item hands it to the window, which shows
// it where the platform shows such hints.
TEST(Window, HoveringAMenuItemTellsTheWindowItsHint)
{
    Window w("MainForm", WindowKind::Main);
    // ExportSMF hangs under FileMenu, and the last field of its row is the hint.
    buildMenu(w, {{"FileMenu", "", "&File"},
                  {"ExportSMF", "FileMenu", "&Export MIDI File...", "", true, true, "SMF format0"}});
    auto* item = w.mainMenu().find("ExportSMF");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->hint(), "SMF format0");
    // Records the tip of each status-tip event that reaches the window and returns false, so the
    // event still goes on.
    struct TipWatch : QObject {
        QString tip;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::StatusTip) tip = static_cast<QStatusTipEvent*>(e)->tip();
            return false;
        }
    } watch;
    w.widget()->installEventFilter(&watch);
    w.show();
    // The item is looked up as a QAction by its caption, ampersand included, because the test
    // drives Qt directly.
    const auto actions = w.widget()->findChildren<QAction*>();
    const auto it =
        std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->text() == "&Export MIDI File..."; });
    ASSERT_NE(it, actions.end());
    (*it)->showStatusText(w.widget());
    EXPECT_EQ(watch.tip, "SMF format0");
}

TEST(Window, DisabledMenuItemsAndHiddenItemsDoNotRun)
{
    Window w("MainForm", WindowKind::Main);
    auto& menu = w.mainMenu().add("EditMenu", "&Edit");
    int ran = 0;
    auto& paste = menu.add("Paste", "&Paste", "Ctrl+V");
    paste.onClick = [&] { ++ran; };
    auto& op = menu.add("OPPaste", "Op Paste", "Ctrl+Shift+V");
    op.onClick = [&] { ++ran; };
    paste.setEnabled(false);
    op.setVisible(false);
    // A click on a disabled or hidden item must not run its handler; after paste is enabled again,
    // the next click runs it.
    paste.click();
    op.click();
    EXPECT_EQ(ran, 0);
    paste.setEnabled(true);
    paste.click();
    EXPECT_EQ(ran, 1);
    // A hidden item can still be found by name.
    EXPECT_EQ(w.mainMenu().find("OPPaste"), &op);
}

TEST(Window, DisablingAWindowBlocksItsInput)
{
    Window w("MainForm", WindowKind::Main);
    auto& edit = w.add<EditBox>("Edit", "");
    auto& button = w.add<Button>("Btn", "");
    auto& menu = w.mainMenu().add("ToolsMenu", "&Tools");
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    menu.add("DataRcvAll", "&ALL", "Ctrl+R").onClick = [&] { ++clicks; };
    w.setClientSize(300, 200);
    activate(w);
    edit.setFocus();
    // Once the window is disabled, a typed key, a button click and a menu item click all do
    // nothing.
    w.setEnabled(false);
    QTest::keyClicks(edit.widget(), "5");
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    w.mainMenu().find("DataRcvAll")->click();
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(clicks, 0);
    w.setEnabled(true);
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(Window, CloseQueryCanKeepTheWindowOpen)
{
    Window w("MainForm", WindowKind::Main);
    bool allow = false;
    int closed = 0;
    // The query sets can from allow; with allow false, close leaves the window showing and does
    // not run onClose.
    w.onCloseQuery = [&](bool& can) { can = allow; };
    w.onClose = [&] { ++closed; };
    w.show();
    w.close();
    EXPECT_TRUE(w.showing());
    EXPECT_EQ(closed, 0);
    allow = true;
    w.close();
    EXPECT_FALSE(w.showing());
    EXPECT_EQ(closed, 1);
}

TEST(Window, ModalWindowsMessageBoxesAndFileDialogsGoThroughTheScriptedService)
{
    // For this test, each modal window runs the next queued script, message boxes take queued
    // answers, and file dialogs return what chooseFile set; each request is recorded for the
    // checks.
    qp::test::ScriptedDialogs dialogs;
    Window dlg("StoreForm", WindowKind::Dialog);
    auto& ok = dlg.add<Button>("OKBtn", "");
    ok.onClick = [&] { dlg.setModalResult(ModalResult::Ok); };
    dialogs.modalScripts.push_back([](Window& w) { w.get<Button>("OKBtn").click(); });
    EXPECT_EQ(dlg.showModal(), ModalResult::Ok);
    EXPECT_EQ(dlg.showModal(), ModalResult::Cancel);  // no script: cancelled
    EXPECT_EQ(dialogs.modalWindows, (std::vector<std::string>{"StoreForm", "StoreForm"}));

    dialogs.answers.push_back(MessageAnswer::No);
    EXPECT_EQ(messageBox("Quillon Pad", "Do you want to save changes to file ?", MessageIcon::Information,
                         MessageButtons::YesNoCancel),
              MessageAnswer::No);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].caption, "Quillon Pad");
    EXPECT_EQ(dialogs.boxes[0].icon, MessageIcon::Information);

    // The chosen path comes back with filter index 2, while a save dialog with nothing chosen is
    // not accepted.
    dialogs.chooseFile("/tmp/a.qpd", 2);
    auto r = qp::ui::dialogs().openFile({"Open", {{"Quillon Pad file", "*.qpd"}, {"All", "*.*"}}, 1, "qpd"});
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(r.filterIndex, 2);
    EXPECT_FALSE(qp::ui::dialogs().saveFile({}).accepted);
    EXPECT_EQ(dialogs.openRequests.at(0).filters.size(), 2u);
}

TEST(Window, TimersTickOnlyByHandInTestsAndOnlyWhileEnabled)
{
    Window w("MainForm", WindowKind::Main);
    auto& t = w.addTimer("AllRcvTimer");
    std::vector<int> steps;
    t.onTimer = [&] {
        // The handler logs the tag and then raises it, so the log counts the ticks that ran: 0,
        // then 1.
        steps.push_back(t.tag());
        t.setTag(t.tag() + 1);
    };
    t.setInterval(1200);
    // A tick before the timer is enabled does nothing.
    t.tick();
    EXPECT_TRUE(steps.empty());
    t.setEnabled(true);
    t.tick();
    t.tick();
    QTest::qWait(20);  // no real tick
    t.setEnabled(false);
    // A tick after the timer is disabled again adds nothing.
    t.tick();
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    // timer() returns the same object that addTimer made.
    EXPECT_EQ(&w.timer("AllRcvTimer"), &t);
}

TEST(Window, KeyPreviewSeesKeysBeforeTheFocusedControlWithTheRepeatFlag)
{
    Window w("Keyboard", WindowKind::Tool);
    auto& edit = w.add<EditBox>("Edit", "");
    w.setClientSize(200, 100);
    w.setKeyPreview(true);
    std::vector<std::string> seen;
    // The preview records each key, adding r for a repeat, and sets the key to None, so the edit
    // never receives it and its text stays empty.
    w.onKeyDown = [&](int& key, ShiftState, bool repeat) {
        seen.push_back(std::string(1, static_cast<char>(key)) + (repeat ? "r" : ""));
        key = Key::None;
    };
    w.onKeyUp = [&](int& key, ShiftState, bool) { seen.push_back("up" + std::string(1, static_cast<char>(key))); };
    activate(w);
    edit.setFocus();
    QTest::keyPress(edit.widget(), Qt::Key_Z);
    // The press with delay -1 and the one through sendKeyEvent may add extra entries, so only the
    // first entry, the repeat and the release are pinned down.
    QTest::keyPress(edit.widget(), Qt::Key_Z, Qt::NoModifier, -1);
    QTest::sendKeyEvent(QTest::Press, edit.widget(), Qt::Key_Z, 'z', Qt::NoModifier);
    // A key event with its autorepeat flag set, sent directly so the repeat flag is known.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z", true);
    QApplication::sendEvent(edit.widget(), &repeat);
    QTest::keyRelease(edit.widget(), Qt::Key_Z);
    EXPECT_EQ(edit.text(), "");
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "Z");
    EXPECT_EQ(seen[seen.size() - 2], "Zr");
    EXPECT_EQ(seen.back(), "upZ");
}

TEST(Layout, ControlsAreBuiltFromDataAndFoundByName)
{
    Window w("Form", WindowKind::Dialog);
    // The first entry sets its fields by position (kind, name, parent, bounds, caption); the other
    // entries name their fields.
    buildControls(w, {
                         {ControlKind::GroupBox, "Grp", "", {0, 0, 200, 100}, "Name&&Category"},
                         {.kind = ControlKind::ScrollBar, .name = "VolBar", .parent = "Grp", .bounds = {5, 20, 100, 16},
                          .max = 127, .position = 100},
                         {.kind = ControlKind::EditBox, .name = "VolEdit", .parent = "Grp", .bounds = {110, 20, 40, 20},
                          .maxLength = 3, .text = "100"},
                         {.kind = ControlKind::ComboBox, .name = "Ch", .bounds = {0, 110, 80, 20},
                          .items = {"01", "02"}, .itemIndex = 1},
                         {.kind = ControlKind::PageControl, .name = "Pages", .bounds = {0, 140, 200, 100}},
                         {.kind = ControlKind::TabSheet, .name = "Sheet1", .parent = "Pages", .caption = "PartParameter"},
                     });
    // caption() gives the text as shown, with the doubled ampersand read as one.
    EXPECT_EQ(w.get<GroupBox>("Grp").caption(), "Name&Category");
    // Qt shows a doubled ampersand as one and takes a single one for an access key.
    EXPECT_EQ(static_cast<QGroupBox*>(w.get<GroupBox>("Grp").widget())->title().toStdString(), "Name&&Category");
    EXPECT_EQ(w.get<ScrollBar>("VolBar").max(), 127);
    EXPECT_EQ(w.get<ScrollBar>("VolBar").position(), 100);
    EXPECT_EQ(w.get<EditBox>("VolEdit").text(), "100");
    EXPECT_EQ(w.get<ComboBox>("Ch").text(), "02");
    EXPECT_EQ(w.get<TabSheet>("Sheet1").caption(), "PartParameter");
    EXPECT_EQ(w.find("Missing"), nullptr);
    // find returns null for an unknown name, while get throws logic_error when the named control
    // is of another kind.
    EXPECT_THROW(w.get<EditBox>("VolBar"), std::logic_error);
}

TEST(Layout, AGroupsFontReachesTheControlsItHolds)
{
    Window w("Form", WindowKind::Dialog);
    buildControls(w, {
                         {.kind = ControlKind::GroupBox, .name = "Grp", .bounds = {0, 0, 200, 100}, .fontPixels = 11},
                         {.kind = ControlKind::Label, .name = "Inside", .parent = "Grp", .bounds = {5, 20, 80, 16}},
                         {.kind = ControlKind::Label, .name = "Outside", .bounds = {0, 110, 80, 16}},
                     });
    EXPECT_EQ(w.get<Label>("Inside").widget()->font().pixelSize(), 11);
    EXPECT_NE(w.get<Label>("Outside").widget()->font().pixelSize(), 11);
}

TEST(Layout, TabWidthStaysOnThePageControlsOwnTabs)
{
    Window w("Form", WindowKind::Main);
    buildControls(w, {
                         {.kind = ControlKind::PageControl, .name = "Pages", .bounds = {0, 0, 600, 300}},
                         {.kind = ControlKind::TabSheet, .name = "Sheet1", .parent = "Pages", .caption = "Sheet"},
                         {.kind = ControlKind::TabControl, .name = "Tabs", .parent = "Sheet1",
                          .bounds = {0, 0, 400, 24}, .items = {"Part1", "Part2"}},
                     });
    // The tab width set on the page control must not spread to the tab control on its sheet, whose
    // tabs stay narrower than 180.
    w.get<PageControl>("Pages").setTabWidth(180);
    w.setClientSize(600, 300);
    w.show();
    EXPECT_GE(w.get<PageControl>("Pages").tabWidget()->tabBar()->tabRect(0).width(), 180);
    EXPECT_LT(static_cast<QTabBar*>(w.get<TabControl>("Tabs").widget())->tabRect(0).width(), 180);
}

TEST(Canvas, DrawsLinesRectanglesAndText)
{
    Window w("Form", WindowKind::Dialog);
    auto& img = w.add<Image>("Img", "");
    img.setBitmapSize(40, 30);
    {
        auto c = img.canvas();
        c->clear(Colors::White);
        // A red pen 3 pixels wide along y 10 covers rows 9 to 11, as the checks at y 9 and y 11
        // confirm.
        c->setPen(Colors::Red, 3);
        c->moveTo(0, 10);
        c->lineTo(39, 10);
        c->setPen(Colors::Black);
        c->setBrush(Colors::Blue);
        // The 10 x 10 rectangle at (20, 15) gets its edge from the black pen at y 15 and its
        // inside from the blue brush at (25, 20).
        c->rectangle({20, 15, 10, 10});
        EXPECT_EQ(c->pixel(20, 9), Colors::Red);
        EXPECT_EQ(c->pixel(20, 11), Colors::Red);
        EXPECT_EQ(c->pixel(20, 15), Colors::Black);
        EXPECT_EQ(c->pixel(25, 20), Colors::Blue);
        EXPECT_EQ(c->pixel(5, 25), Colors::White);
        c->setFontColor(Colors::Black);
        c->textOut(0, 16, "8");
        EXPECT_GT(c->textWidth("888"), c->textWidth("8"));
    }
    int dark = 0;
    // After the canvas is released, the digit drawn at (0, 16) must leave more than three
    // non-white pixels in the 12 x 14 area below it.
    for (int y = 16; y < 30; ++y)
        for (int x = 0; x < 12; ++x)
            if ((img.bitmap().pixel(x, y) & 0xFFFFFF) != Colors::White) ++dark;
    EXPECT_GT(dark, 3);
}

TEST(Canvas, ADottedPenDrawsEveryOtherPixelAndASolidPenFollowsIt)
{
    Window w("Form", WindowKind::Dialog);
    auto& img = w.add<Image>("Img", "");
    img.setBitmapSize(10, 12);
    auto c = img.canvas();
    c->clear(Colors::Black);
    // A dotted pen one pixel wide: on the vertical line from y 1, the odd rows turn white and the
    // even rows stay black.
    c->setPen(Colors::White, 1, PenStyle::Dot);
    c->line(2, 1, 2, 10);
    c->line(1, 11, 8, 11);
    c->setPen(Colors::Red);  // a new pen is solid again
    c->line(6, 1, 6, 10);
    std::string dots, across, solid;
    for (int y = 1; y <= 9; ++y) dots += c->pixel(2, y) == Colors::White ? '*' : '.';
    for (int x = 1; x <= 7; ++x) across += c->pixel(x, 11) == Colors::White ? '*' : '.';
    for (int y = 1; y <= 9; ++y) solid += c->pixel(6, y) == Colors::Red ? '*' : '.';
    // The horizontal dotted line from x 1 alternates in the same way, beginning with its first
    // pixel.
    EXPECT_EQ(dots, "*.*.*.*.*");
    EXPECT_EQ(across, "*.*.*.*");
    EXPECT_EQ(solid, "*********");
    EXPECT_EQ(c->pixel(3, 2), Colors::Black);  // one pixel wide
}

TEST(Canvas, DrawsAndShowsPictures)
{
    QImage src(4, 3, QImage::Format_RGB32);
    src.fill(QColor(0, 0, 255));
    qp::ui::Picture pic(src);
    Window w("Form", WindowKind::Dialog);
    auto& img = w.add<Image>("Img", "");
    img.setBitmapSize(20, 20);
    {
        auto c = img.canvas();
        c->clear(Colors::White);
        // draw copies the 4 x 3 picture unscaled to x 10 to 13 and y 10 to 12, so x 14 stays
        // white.
        c->draw(10, 10, pic);
        // stretchDraw scales the picture to 8 x 6 at the origin, covering up to (7, 5) and leaving
        // (8, 6) white.
        c->stretchDraw({0, 0, 8, 6}, pic);
        EXPECT_EQ(c->pixel(10, 10), Colors::Blue);
        EXPECT_EQ(c->pixel(14, 10), Colors::White);
        EXPECT_EQ(c->pixel(7, 5), Colors::Blue);
        EXPECT_EQ(c->pixel(8, 6), Colors::White);
    }
    // setPicture replaces the 20 x 20 bitmap with one of the picture's own width.
    img.setPicture(pic);
    EXPECT_EQ(img.bitmap().width(), 4);
}

TEST(Window, DeletingAWindowRunsNoHandlerOfItsControls)
{
    int ran = 0;
    {
        // The window is destroyed at the end of this block while the edit still has the focus;
        // neither the edit's exit handler nor the window's deactivate handler may run during that
        // teardown.
        auto w = std::make_unique<Window>("TestForm", WindowKind::Main);
        auto& edit = w->add<EditBox>("Edit", "");
        w->add<EditBox>("Other", "");
        edit.onExit = [&] { ++ran; };
        w->onDeactivate = [&] { ++ran; };
        w->setClientSize(300, 200);
        activate(*w);
        edit.setFocus();
        ASSERT_TRUE(edit.focused());
    }
    EXPECT_EQ(ran, 0);
}

TEST(Window, ADuplicateNameIsRefusedBeforeAnyWidgetIsMade)
{
    Window w("TestForm", WindowKind::Main);
    w.add<EditBox>("Edit", "");
    // The number of client children before the refused add; it must not change, which shows the
    // name is checked before any widget is made.
    const auto before = w.client()->findChildren<QWidget*>().size();
    EXPECT_THROW(w.add<Button>("Edit", ""), std::logic_error);
    EXPECT_EQ(w.client()->findChildren<QWidget*>().size(), before);
}

TEST(Window, TitleBarCloseOfAModalDialogEndsItWithCancelAfterTheCloseQuery)
{
    qp::test::ScriptedDialogs dialogs;
    Window dlg("StoreForm", WindowKind::Dialog);
    bool allow = false;
    int closed = 0;
    int seen = -1;
    dlg.onCloseQuery = [&](bool& can) { can = allow; };
    dlg.onClose = [&] { ++closed; };
    // The script stands in for the user: the first close is refused by the query, the second is
    // allowed, and the result then reads Cancel.
    dialogs.modalScripts.push_back([&](Window& w) {
        w.widget()->close();  // what the title bar's close button does
        EXPECT_TRUE(w.showing());
        allow = true;
        w.widget()->close();
        EXPECT_FALSE(w.showing());
        seen = w.modalResult();
    });
    EXPECT_EQ(dlg.showModal(), ModalResult::Cancel);
    EXPECT_EQ(seen, ModalResult::Cancel);
    EXPECT_EQ(closed, 1);
}

TEST(Window, KeyPreviewSeesAKeyOnceWhenTheFocusedControlIgnoresIt)
{
    Window w("TestForm", WindowKind::Main);
    auto& edit = w.add<EditBox>("Edit", "");
    std::vector<int> keys;
    w.setKeyPreview(true);
    w.onKeyDown = [&](int& key, ShiftState, bool) { keys.push_back(key); };
    w.setClientSize(300, 200);
    activate(w);
    edit.setFocus();
    // F5 is a key the edit ignores; the preview must report it once and not again as the event
    // passes up to the window.
    QTest::keyClick(edit.widget(), Qt::Key_F5);
    // Key::F1 + 4 stands for F5, so the test relies on the codes from F1 onward being consecutive.
    EXPECT_EQ(keys, (std::vector<int>{Key::F1 + 4}));
}

// The controls that act on the wheel by themselves (a bar, a list, a scroll box and the
// picture in it) act as before until the window takes the wheel; then each turn over any of
// them, or over a control that ignores the wheel, reaches the window once and nothing else.
TEST(Window, TheWindowsWheelEventTakesEveryTurnOverItsControls)
{
    Window w("Form", WindowKind::Dialog);
    buildControls(w, {{.kind = ControlKind::EditBox, .name = "Edit", .bounds = {0, 0, 40, 20}},
                      {.kind = ControlKind::ScrollBar, .name = "Bar", .bounds = {0, 30, 100, 17}, .position = 50},
                      {.kind = ControlKind::ComboBox, .name = "List", .bounds = {0, 60, 100, 20},
                       .items = {"a", "b", "c"}, .itemIndex = 1},
                      {.kind = ControlKind::ScrollBox, .name = "Box", .bounds = {120, 0, 100, 100}},
                      {.kind = ControlKind::Image, .name = "Picture", .parent = "Box", .bounds = {0, 0, 60, 300}}});
    w.setClientSize(240, 120);
    w.show();
    auto& bar = w.get<ScrollBar>("Bar");
    auto& list = w.get<ComboBox>("List");
    auto& box = w.get<ScrollBox>("Box");
    int pictureTurns = 0;
    w.get<Image>("Picture").onWheel = [&](int) { ++pictureTurns; };
    // The state the turns may move, as one list.
    const auto state = [&] { return std::vector<int>{bar.position(), list.itemIndex(), box.position(), pictureTurns}; };
    QWidget* const boxInside = box.widget()->findChild<QWidget*>();  // the visible part, first made
    // Turns are sent over each control, the scroll box's visible area, the picture and the window
    // itself.
    QWidget* const over[] = {w.find("Edit")->widget(), bar.widget(), list.widget(), boxInside,
                             w.find("Picture")->widget(), w.widget()};

    // Each control that scrolls by itself moves something.
    for (QWidget* widget : {bar.widget(), list.widget(), w.find("Picture")->widget()}) {
        const auto before = state();
        // A turn of -120 is one notch.
        turnWheel(widget, -120);
        EXPECT_NE(state(), before) << widget->objectName().toStdString();
    }
    // With the picture's handler cleared, a turn over the box's visible area scrolls the box
    // itself.
    w.get<Image>("Picture").onWheel = nullptr;
    turnWheel(boxInside, -120);
    EXPECT_GT(box.position(), 0);

    std::vector<int> turns;
    // Once onMouseWheel is set, every turn over a listed widget must reach it exactly once with
    // its delta and leave the bar, list, box and picture unchanged.
    w.onMouseWheel = [&](int delta) { turns.push_back(delta); };
    w.get<Image>("Picture").onWheel = [&](int) { ++pictureTurns; };
    const auto before = state();
    std::vector<int> expected;
    for (QWidget* widget : over) {
        turnWheel(widget, -120);
        turnWheel(widget, 240);
        expected.insert(expected.end(), {-120, 240});
        EXPECT_EQ(state(), before) << widget->objectName().toStdString();
        EXPECT_EQ(turns, expected) << widget->objectName().toStdString();
    }

    // Another window's turns stay its own.
    Window other("Other", WindowKind::Tool);
    auto& otherBar = other.add<ScrollBar>("Bar", "");
    otherBar.setBounds({0, 0, 100, 17});
    otherBar.setPosition(50);
    other.show();
    turnWheel(otherBar.widget(), -120);
    // The other window has no wheel handler, so its own bar moves and the first window's list of
    // turns stays as it was.
    EXPECT_NE(otherBar.position(), 50);
    EXPECT_EQ(turns, expected);
}
