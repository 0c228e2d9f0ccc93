// Tools > Store: the number dialog, worked through the scripted dialog service, and the one
// dump a confirmed store sends.
#include "core/store_dialog.h"

#include <QTest>
#include <cstring>

#include "edit_fixture.h"

using namespace qp;
using test::Bytes;

namespace {

struct StoreDialog : test::EditFixture {
    static ui::ScrollBar& bar(ui::Window& w) { return w.get<ui::ScrollBar>("StoreNumBar"); }
    static ui::EditBox& edit(ui::Window& w) { return w.get<ui::EditBox>("StoreNumEdit"); }
    static void type(ui::Window& w, const std::string& text)
    {
        auto& e = edit(w);
        e.setFocus();
        e.selectAll();
        if (text.empty())
            QTest::keyClick(e.widget(), Qt::Key_Backspace);
        else
            QTest::keyClicks(e.widget(), QString::fromStdString(text));
    }
    static void key(ui::Window& w, Qt::Key k) { QTest::keyClick(edit(w).widget(), k); }
    static void press(ui::Window& w, const char* button) { w.get<ui::Button>(button).click(); }

    // Runs the store command of `part` (-1: the performance) with `script` working the dialog.
    void runStore(int part, std::function<void(ui::Window&)> script)
    {
        dialogs.modalScripts.push_back(std::move(script));
        if (part < 0)
            form->StorePfmClick();
        else
            form->StoreVcClick(part);
    }
    // The header of each message sent: byte 2 and the address.
    std::vector<Bytes> sentHeaders() const
    {
        std::vector<Bytes> out;
        for (const auto& m : midi.sentMessages()) out.push_back({m.at(2), m.at(6), m.at(7), m.at(8)});
        return out;
    }
};

}  // namespace

TEST_F(StoreDialog, RangeFollowsWhatIsStoredAndTheMemoryMode)
{
    struct Case {
        int part;  // -1 performance
        int fseqMemory;
        int max, maxLength;
    };
    for (const auto& c : {Case{1, 1, 63, 2}, Case{1, 0, 126, 3}, Case{-1, 1, 126, 3}, Case{-1, 0, 126, 3}}) {
        SCOPED_TRACE(::testing::Message() << "part " << c.part << " memory mode " << c.fseqMemory);
        store().SysParam.FseqMemory = c.fseqMemory;
        runStore(c.part, [&](ui::Window& w) {
            EXPECT_EQ(w.caption(), "Store");
            EXPECT_EQ(w.clientWidth(), 203);
            EXPECT_EQ(w.clientHeight(), 74);
            EXPECT_EQ(w.get<ui::Label>("StoreText").caption(), "Select internal voice number");
            EXPECT_EQ(bar(w).min(), 0);
            EXPECT_EQ(bar(w).max(), c.max);
            EXPECT_EQ(bar(w).position(), 0);
            EXPECT_EQ(edit(w).text(), "1");
            EXPECT_EQ(edit(w).maxLength(), c.maxLength);
            press(w, "StoreCancelBtn");
        });
        EXPECT_EQ(form->StoreKind, c.part < 0 ? 0 : 1);
        EXPECT_EQ(form->StoreMemoryMode, c.fseqMemory);
    }
}

// What the user types, what the box then shows, and where a confirmed store goes: a voice
// with 64 memories (two digits) and a performance (three digits, up to 127).
TEST_F(StoreDialog, TypedNumbersAndTheStoreThatFollows)
{
    struct Case {
        const char* typed;
        const char* voiceShows;
        int voiceNumber;  // 0-based
        const char* performanceShows;
        int performanceNumber;
    };
    const Case cases[] = {
        {"99", "64", 63, "99", 98},
        {"200", "20", 19, "127", 126},  // two digits at most for a voice
        {"12a", "12", 11, "12", 11},
        {"", "1", 0, "1", 0},
        {"0", "1", 0, "1", 0},  // never a number that is not the one stored to
    };
    store().SysParam.FseqMemory = 1;
    std::memcpy(store().Voice[1].Name, "Second", 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (const bool voice : {true, false}) {
            midi.clearLog();
            const char* shows = voice ? c.voiceShows : c.performanceShows;
            const int number = voice ? c.voiceNumber : c.performanceNumber;
            runStore(voice ? 1 : -1, [&](ui::Window& w) {
                type(w, c.typed);
                EXPECT_EQ(edit(w).text(), shows);
                EXPECT_EQ(bar(w).position(), number);
                if (std::string(shows) == "1") {
                    // Selected, so that the next digit typed replaces it.
                    EXPECT_EQ(edit(w).selLength(), 1);
                }
                press(w, "StoreOkBtn");
            });
            EXPECT_EQ(form->StoreNumber, number);
            // Voice of part 2 into internal voice memory, or the performance into internal
            // performance memory.
            const Bytes header = voice ? Bytes{0x03, 0x51, 0x00, static_cast<std::uint8_t>(number)}
                                       : Bytes{0x03, 0x11, 0x00, static_cast<std::uint8_t>(number)};
            EXPECT_EQ(sentHeaders(), std::vector<Bytes>{header});
            // Its data begins with the name of what is stored.
            const Bytes dump = midi.sentMessages().at(0);
            EXPECT_EQ(std::string(dump.begin() + 9, dump.begin() + 15), voice ? "Second" : "InitPe");
        }
    }
}

TEST_F(StoreDialog, KeysMoveTheNumberWithinItsRange)
{
    store().SysParam.FseqMemory = 1;
    runStore(0, [&](ui::Window& w) {
        std::vector<std::string> shown;
        for (const Qt::Key k : {Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageDown}) {
            key(w, k);
            shown.push_back(edit(w).text());
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"1", "11", "12", "2", "1"}));
        type(w, "60");
        key(w, Qt::Key_PageUp);
        EXPECT_EQ(edit(w).text(), "64");
        EXPECT_EQ(bar(w).position(), 63);
        // Moving the bar writes the box, which leaves the bar where it is.
        bar(w).setPosition(40);
        EXPECT_EQ(edit(w).text(), "41");
        EXPECT_EQ(bar(w).position(), 40);
        press(w, "StoreOkBtn");
    });
    EXPECT_EQ(form->StoreNumber, 40);
}

TEST_F(StoreDialog, EscapeAndCancelStoreNothing)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        form->StoreNumber = 5;
        runStore(2, [&](ui::Window& w) {
            type(w, "33");
            if (escape)
                key(w, Qt::Key_Escape);
            else
                press(w, "StoreCancelBtn");
            EXPECT_EQ(w.modalResult(), ui::ModalResult::Cancel);
        });
        EXPECT_EQ(form->StoreNumber, core::kStoreCancelled);
        EXPECT_TRUE(midi.sentMessages().empty());
    }
}
