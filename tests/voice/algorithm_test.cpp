// The algorithm: typed, stepped and picked; its message, its picture and the operator
// attenuations it resets; and the picker window.
#include <QImage>
#include <QScrollBar>

#include "platform/ui/scroll_box.h"
#include "platform/ui/up_down.h"
#include "support/wheel_turn.h"
#include "voice/algorithm_select.h"
#include "voice_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace {

// Fixture for the Voice page's algorithm controls. It adds accessors for the algorithm edit, the
// four attenuation controls and the stored algorithm pictures to the shared voice test base.
struct Algorithm : test::VoiceTest {
    ui::EditBox& edit() { return get<ui::EditBox>("Vc_AlgorithmEdit"); }
    // Sets the algorithm and forgets its message.
    void startAt(int a)
    {
        edit().setText(std::to_string(a));
        // Clearing the log after setting the text means later sent() calls show only the messages
        // the test itself causes.
        midi.clearLog();
    }
    bool attenuationEnabled()
    {
        // True only when all four attenuation controls are enabled; a single disabled one makes it
        // false.
        for (const char* name : {"Vc_VOpOPAttText", "Vc_VOpOPAttBar", "Vc_VOpOPAttEdit", "Vc_VOpOPAttText2"})
            if (!form->Form().find(name)->enabled()) return false;
        return true;
    }
    QImage shownPicture() { return get<ui::Image>("Vc_AlgorithmImage").bitmap(); }
    // Algorithm numbers start at 1, so picture a sits at index a - 1. The stored picture is
    // converted to 32-bit RGB before it is compared with what the image control shows.
    QImage picture(int a) { return form->AlgorithmPictures[a - 1].image().convertToFormat(QImage::Format_RGB32); }
};

// The picker's images whose thumbnail wears the red frame.
std::vector<int> framed(voice::TAlgorithmSelectForm& picker)
{
    std::vector<int> out;
    // Every picker image from 1 to 88 is checked. A thumbnail counts as framed when its top-left
    // pixel, with the alpha byte masked off by 0xFFFFFF, equals the red colour.
    for (int n = 1; n <= 88; ++n) {
        const QImage& shown = picker.get<ui::Image>("Image" + std::to_string(n)).bitmap();
        if (!shown.isNull() && (shown.pixel(0, 0) & 0xFFFFFF) == ui::Colors::Red) out.push_back(n);
    }
    return out;
}

// The modal script receives a plain window, and this cast turns it into the picker form. A
// reference dynamic_cast throws std::bad_cast if the window is some other form.
voice::TAlgorithmSelectForm& asPicker(ui::Window& w) { return dynamic_cast<voice::TAlgorithmSelectForm&>(w); }

}  // namespace

TEST_F(Algorithm, AChangeSendsTheNumberLessOneAndResetsTheAttenuationsInTheStoreOnly)
{
    chooseOperator(1);  // VOp2
    // Every voiced operator's attenuation and the shown bar start at 5, so the reset to 0 shows in
    // both.
    for (auto& op : store().Voice[0].VoicedOp) op.OPAtt = 5;
    get<ui::ScrollBar>("Vc_VOpOPAttBar").setPosition(5);
    form->VoicePageShown = 0;
    midi.clearLog();

    edit().setText("66");
    // 66 goes out as 0x41, which is 65: the algorithm number less one.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x40, 0, 0x2C, 0x41)}));
    EXPECT_EQ(store().Voice[0].Common.Algorithm, 66);
    for (const auto& op : store().Voice[0].VoicedOp) EXPECT_EQ(op.OPAtt, 0);
    EXPECT_EQ(get<ui::ScrollBar>("Vc_VOpOPAttBar").position(), 0);
    EXPECT_EQ(get<ui::EditBox>("Vc_VOpOPAttEdit").text(), "-0.0");
    EXPECT_FALSE(attenuationEnabled());  // algorithm 66 lets only operator 8 be attenuated
    // A change of the user's data marks it, whether or not the page was first shown unmodified.
    EXPECT_EQ(form->Proto.Modified, 1);
    EXPECT_EQ(form->UpdatingControls, 0);
    EXPECT_EQ(get<ui::UpDown>("Vc_AlgorithmUpDown").position(), 66);
    EXPECT_EQ(shownPicture(), picture(66));

    chooseOperator(3);  // VOp4 is a carrier of algorithm 2
    startAt(2);
    // Algorithm 66 had disabled the controls. Setting algorithm 2 while one of its carriers is
    // shown enables all four again.
    EXPECT_TRUE(attenuationEnabled());
}

TEST_F(Algorithm, TypedNumbersAndKeysStayWithinOneTo88AndSendEachNumberOnce)
{
    struct Case {
        int from;
        const char* typed;  // or a key
        Qt::Key key;
        const char* shown;
        std::vector<Bytes> messages;
    };
    // Zero, non-numeric or empty text shows 1, and 95 shows 88. Each sends its bound less one, for
    // example 88 goes out as 0x57, which is 87.
    const Case cases[] = {
        {5, "0", {}, "1", {pc(0x40, 0, 0x2C, 0x00)}},
        {5, "x", {}, "1", {pc(0x40, 0, 0x2C, 0x00)}},
        {5, "", {}, "1", {pc(0x40, 0, 0x2C, 0x00)}},
        {5, "95", {}, "88", {pc(0x40, 0, 0x2C, 0x57)}},
        {5, "05", {}, "5", {}},  // the up-down writes its number back
        {5, nullptr, Qt::Key_PageDown, "1", {pc(0x40, 0, 0x2C, 0x00)}},
        {85, nullptr, Qt::Key_PageUp, "88", {pc(0x40, 0, 0x2C, 0x57)}},
        {88, nullptr, Qt::Key_Up, "88", {}},
        {1, nullptr, Qt::Key_Down, "1", {}},
        {30, nullptr, Qt::Key_Down, "29", {pc(0x40, 0, 0x2C, 0x1C)}},
    };
    // PageDown from 5 and PageUp from 85 land on the bounds. Up at 88 and Down at 1 stay where
    // they are and send nothing, because the value does not change.
    for (const auto& c : cases) {
        startAt(c.from);
        if (c.typed)
            edit().setText(c.typed);
        else
            key("Vc_AlgorithmEdit", c.key);
        EXPECT_EQ(edit().text(), c.shown) << c.from << " " << (c.typed ? c.typed : "key");
        EXPECT_EQ(sent(), c.messages) << c.from << " " << (c.typed ? c.typed : "key");
    }

    // Typed digit by digit: "9" is sent, then "95" becomes "88", sent once.
    startAt(5);
    type("Vc_AlgorithmEdit", "95");
    EXPECT_EQ(edit().text(), "88");
    // 0x08 is 9 less one, sent while only the first digit has been typed; 0x57 is 88 less one.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x40, 0, 0x2C, 0x08), pc(0x40, 0, 0x2C, 0x57)}));
}

TEST_F(Algorithm, TheUpDownStepsAndLeavesTheKeysToTheEditBox)
{
    startAt(87);
    get<ui::Button>("Vc_AlgorithmBtn").setFocus();
    auto& upDown = get<ui::UpDown>("Vc_AlgorithmUpDown");
    // Starting at 87, the first Up reaches 88 and sends 0x57; the second finds the top and sends
    // nothing.
    upDown.userClick(ui::UpDownButton::Up);
    upDown.userClick(ui::UpDownButton::Up);  // at 88: nothing
    EXPECT_EQ(edit().text(), "88");
    // Clicking the up-down moves the keyboard focus to the edit box, even though the button had it
    // before.
    EXPECT_TRUE(edit().focused());
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x40, 0, 0x2C, 0x57)}));
}

TEST_F(Algorithm, OnAnUnvoicedTabTheAttenuationControlsAreLeftAlone)
{
    chooseOperator(12);
    store().Voice[0].VoicedOp[2].OPAtt = 9;
    get<ui::ScrollBar>("Vc_VOpOPAttBar").setPosition(9);
    startAt(66);
    // The store's voiced attenuation still resets to 0. The bar keeps 9 because the shown controls
    // belong to the unvoiced tab.
    EXPECT_EQ(store().Voice[0].VoicedOp[2].OPAtt, 0);
    EXPECT_EQ(get<ui::ScrollBar>("Vc_VOpOPAttBar").position(), 9);
}

TEST_F(Algorithm, ThePickerFramesScrollsAndHandsBackItsChoice)
{
    startAt(85);
    // The script runs inside the picker's modal loop and ends it itself; here OK hands the edited
    // number back to the page.
    dialogs.modalScripts.push_back([](ui::Window& w) {
        auto& picker = asPicker(w);
        auto& box = picker.get<ui::ScrollBox>("AlgSelectScrollBox");
        EXPECT_EQ(picker.caption(), "Algorithm Select");
        EXPECT_EQ(framed(picker), std::vector<int>{85});
        EXPECT_EQ(box.position(), box.max());  // the end of the grid
        // The grid's scroll range is larger than 1536 units, so being at the maximum for 85 means
        // the picker opened scrolled to its last rows.
        EXPECT_GT(box.max(), 1536);

        // A leading zero stays as typed.
        auto& edit = picker.get<ui::EditBox>("AlgSelectEdit");
        edit.setText("5");
        edit.setFocus();
        edit.setCaret(0);
        // With the caret at the start, the 0 goes before the existing 5 and gives 05. The picker
        // keeps that text, frames 5 and scrolls back to the top.
        QTest::keyClicks(edit.widget(), "0");
        EXPECT_EQ(edit.text(), "05");
        EXPECT_EQ(framed(picker), std::vector<int>{5});
        EXPECT_EQ(box.position(), 0);
        picker.get<ui::Button>("AlgSelectOKBitBtn").click();
    });
    get<ui::Button>("Vc_AlgorithmBtn").click();
    EXPECT_EQ(dialogs.modalWindows, std::vector<std::string>{"AlgorithmSelectForm"});
    // OK hands back 5. The page shows it, sends 0x04, which is 5 less one, and shows picture 5.
    EXPECT_EQ(form->SelectedAlgorithm, 5);
    EXPECT_EQ(edit().text(), "5");
    EXPECT_TRUE(edit().focused());
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x40, 0, 0x2C, 0x04)}));
    EXPECT_EQ(shownPicture(), picture(5));
}

// The pictures are kept compressed: the page and the picker decode what they show, each control
// holds its own pixels, and none stays decoded in the main window afterwards.
TEST_F(Algorithm, ThePickerShowsEveryThumbnailAndNoPictureStaysDecoded)
{
    startAt(7);
    EXPECT_EQ(shownPicture(), picture(7));
    dialogs.modalScripts.push_back([this](ui::Window& w) {
        auto& picker = asPicker(w);
        for (int n = 1; n <= 88; ++n) {
            if (n == 7) continue;  // framed
            const QImage& thumbnail = picker.get<ui::Image>("Image" + std::to_string(n)).bitmap();
            // Every unframed thumbnail must equal the stored picture pixel for pixel.
            EXPECT_EQ(thumbnail, picture(n)) << n;
        }
        EXPECT_EQ(framed(picker), std::vector<int>{7});
        picker.get<ui::Button>("AlgSelectCancelBitBtn").click();
    });
    get<ui::Button>("Vc_AlgorithmBtn").click();
    ASSERT_EQ(dialogs.modalWindows, std::vector<std::string>{"AlgorithmSelectForm"});
    // After Cancel, every stored picture must be back in its compressed form.
    for (const auto& p : form->AlgorithmPictures) EXPECT_TRUE(p.compressed());
}

TEST_F(Algorithm, ThePickersKeysClicksAndWheel)
{
    startAt(3);
    dialogs.modalScripts.push_back([](ui::Window& w) {
        auto& picker = asPicker(w);
        auto& edit = picker.get<ui::EditBox>("AlgSelectEdit");
        auto& box = picker.get<ui::ScrollBox>("AlgSelectScrollBox");
        struct Case {
            int from;
            Qt::Key key;
            const char* shown;
        };
        // Each case sets a number and presses one key. Moves that would leave the range 1 to 88
        // stop at the nearest bound: Up from 3 gives 1 and PageUp from 80 gives 88. Left from 40
        // simply moves back one picture, to 39.
        const Case cases[] = {{88, Qt::Key_Right, "88"}, {1, Qt::Key_Left, "1"},     {3, Qt::Key_Up, "1"},
                              {86, Qt::Key_Down, "88"},  {9, Qt::Key_PageDown, "1"}, {10, Qt::Key_PageDown, "1"},
                              {80, Qt::Key_PageUp, "88"}, {40, Qt::Key_Left, "39"}};
        for (const auto& c : cases) {
            edit.setText(std::to_string(c.from));
            edit.setFocus();
            QTest::keyClick(edit.widget(), c.key);
            EXPECT_EQ(edit.text(), c.shown) << c.from;
        }
        // Text above 88 shows 88, and any other invalid text shows 1. The corrected text is then
        // selected whole: two characters for 88, one for 1.
        for (const char* typed : {"89", "0", "q"}) {
            edit.setText(typed);
            EXPECT_EQ(edit.text(), std::string(typed) == "89" ? "88" : "1") << typed;
            EXPECT_EQ(edit.selLength(), std::string(typed) == "89" ? 2 : 1) << typed;
        }

        // A click frames that picture alone and scrolls to its rows.
        edit.setText("3");
        // Scrolling elsewhere first shows that the click itself moves the grid to the clicked
        // picture's rows.
        box.setPosition(1000);
        QTest::mouseClick(picker.get<ui::Image>("Image20").widget(), Qt::LeftButton);
        EXPECT_EQ(edit.text(), "20");
        EXPECT_EQ(framed(picker), std::vector<int>{20});
        // 384 is four rows of 96 units, since a row is two of the 48-unit wheel notches used
        // below.
        EXPECT_EQ(box.position(), 384);

        // Whatever lies under the mouse, one notch moves the grid half a row once and chooses
        // nothing: the number edit, a thumbnail and the grid's own bar, which would take the
        // wheel for themselves, and a button.
        const std::pair<const char*, QWidget*> targets[] = {
            {"number edit", edit.widget()},
            {"thumbnail", picker.get<ui::Image>("Image18").widget()},
            {"grid's bar", box.widget()->findChild<QScrollBar*>()},
            {"OK button", picker.get<ui::Button>("AlgSelectOKBitBtn").widget()},
        };
        for (const auto& [what, widget] : targets) {
            ASSERT_NE(widget, nullptr) << what;
            box.setPosition(384);
            // A turn of -120 is one notch down: 384 plus half a row of 48 gives 432. Two notches
            // up then give 432 minus 96, which is 336.
            test::turnWheel(widget, -120);
            EXPECT_EQ(box.position(), 432) << what;
            test::turnWheel(widget, 120);
            test::turnWheel(widget, 120);
            EXPECT_EQ(box.position(), 336) << what;
        }
        EXPECT_EQ(edit.text(), "20");
        EXPECT_EQ(framed(picker), std::vector<int>{20});
        picker.get<ui::Button>("AlgSelectCancelBitBtn").click();
    });
    get<ui::Button>("Vc_AlgorithmBtn").click();
    // Cancel leaves the page's algorithm at 3 and sends nothing.
    EXPECT_EQ(form->SelectedAlgorithm, 3);
    EXPECT_EQ(edit().text(), "3");
    EXPECT_TRUE(sent().empty());
}

TEST_F(Algorithm, AStoredNumberOutsideOneTo88ShowsTheNearestWithItsPicture)
{
    // 0 and -7 show as 1, and 200 shows as 88, each with the picture of the shown number.
    for (const auto& [stored, shown] : {std::pair{0, 1}, std::pair{200, 88}, std::pair{-7, 1}}) {
        store().Voice[0].Common.Algorithm = stored;
        voicePage->RefreshVoicePage(0);
        EXPECT_EQ(edit().text(), std::to_string(shown)) << stored;
        EXPECT_EQ(shownPicture(), picture(shown)) << stored;
        EXPECT_EQ(store().Voice[0].Common.Algorithm, stored);  // the store keeps what it holds
    }
    EXPECT_TRUE(sent().empty());
}
