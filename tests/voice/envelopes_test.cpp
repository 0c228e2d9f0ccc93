// The envelope rows of the Voice page: what they send, what they store, when their pictures
// are drawn and what the pictures show.
#include <QImage>
#include <functional>

#include "voice/voice_fixture.h"

using namespace qp;
using qp::test::Bytes;
using qp::test::pc;

namespace {

// Every envelope row is reached by its stem: the stem plus "Bar" names its scroll bar and the stem
// plus "Edit" names its edit box.
struct EnvelopeTest : test::VoiceTest {
    ui::ScrollBar& bar(const std::string& stem) { return get<ui::ScrollBar>(stem + "Bar"); }
    ui::EditBox& edit(const std::string& stem) { return get<ui::EditBox>(stem + "Edit"); }
    // Empties the box the way a user would, with focus, select-all and Delete, so the page reacts
    // to an emptied box and not to a programmatic text change.
    void empty(const std::string& stem)
    {
        auto& box = edit(stem);
        box.setFocus();
        box.selectAll();
        QTest::keyClick(box.widget(), Qt::Key_Delete);
    }
    ui::Color pixel(const std::string& image, int x, int y)
    {
        // The 0xFFFFFF mask drops the alpha byte of the QImage pixel, so only the RGB part is
        // compared with a colour constant.
        return get<ui::Image>(image).bitmap().pixel(x, y) & 0xFFFFFF;
    }
    // Four redraw counters, one per picture. The redraw test maps index 0 to the filter EG, 1 to
    // the pitch EG, 2 to the operator EG and 3 to the operator frequency EG.
    const std::array<int, 4>& draws() const { return voicePage->envelopeDraws(); }
};

}  // namespace

TEST_F(EnvelopeTest, FilterAndPitchRowsSendTheirBytes)
{
    // One input on one row. The case's act does the input, position and text are the row's bar and
    // box afterwards, and sent lists the messages in order.
    struct Case {
        const char* what;
        int voice;
        std::function<void()> act;
        std::string stem;
        int position;
        std::string text;
        std::vector<Bytes> sent;
    };
    const std::vector<Case> cases{
        // the lone "-" holds; "-7" is level 57, sent as 100 - 57
        {"level typed -7",
         0,
         [&] { type("Vc_FilterEGLv1Edit", "-7"); },
         "Vc_FilterEGLv1",
         57,
         "-7",
         {pc(0x40, 0, 0x66, 0x2B)}},
        {"level bar at its top",
         2,
         [&] { bar("Vc_FilterEGLv4").setPosition(0); },
         "Vc_FilterEGLv4",
         0,
         "+50",
         {pc(0x42, 0, 0x65, 0x64)}},
        // attack-time velocity sensitivity in bits 3-5, time scaling in bits 0-2 of one byte
        {"packed byte",
         0,
         [&] {
             // Time scaling is still 0 here, so position 3 sends 3<<3 = 0x18. Time scaling 5 then
             // gives 0x18|5 = 0x1D, and sensitivity 4 gives 4<<3|5 = 0x25.
             bar("Vc_FilterEGAtkTVelSns").setPosition(3);
             bar("Vc_FilterEGTimeScaling").setPosition(5);
             bar("Vc_FilterEGAtkTVelSns").setPosition(4);
         },
         "Vc_FilterEGTimeScaling",
         5,
         "5",
         {pc(0x40, 0, 0x6E, 0x18), pc(0x40, 0, 0x6E, 0x1D), pc(0x40, 0, 0x6E, 0x25)}},
        {"emptied time", 0, [&] { empty("Vc_FilterEGTime1"); }, "Vc_FilterEGTime1", 99, "0", {pc(0x40, 0, 0x69, 0x00)}},
        {"depth emptied",
         1,
         [&] {
             // A level bar shows 50 - position and sends 100 - position. The depth bar shows
             // position - 64 and sends the position itself: 80 is sent as 0x50, and the emptied
             // box goes to +0, which is position 64 and byte 0x40.
             bar("Vc_FilterEGDepth").setPosition(80);
             empty("Vc_FilterEGDepth");
         },
         "Vc_FilterEGDepth",
         64,
         "+0",
         {pc(0x41, 0, 0x64, 0x50), pc(0x41, 0, 0x64, 0x40)}},
        // three characters: 1, 15, then 150 beyond the end
        {"pitch time typed 150",
         0,
         [&] { type("Vc_PitchEGTime1Edit", "150"); },
         "Vc_PitchEGTime1",
         0,
         "99",
         {pc(0x40, 0, 0x23, 0x01), pc(0x40, 0, 0x23, 0x0F), pc(0x40, 0, 0x23, 0x63)}},
        {"pitch level 3 apart",
         3,
         [&] { type("Vc_PitchEGLv3Edit", "+5"); },
         "Vc_PitchEGLv3",
         45,
         "+5",
         {pc(0x43, 0, 0x3E, 0x37)}},
        {"pitch velocity",
         0,
         [&] { type("Vc_PitchEGVelocitySensEdit", "9"); },
         "Vc_PitchEGVelocitySens",
         7,
         "7",
         {pc(0x40, 0, 0x27, 0x07)}},
    };
    // Each case picks its voice and clears the log first, so sent() holds only that case's
    // messages. The cases share one store, so the checks after the loop see what the earlier cases
    // left.
    for (const auto& c : cases) {
        chooseVoice(c.voice);
        midi.clearLog();
        c.act();
        EXPECT_EQ(sent(), c.sent) << c.what;
        EXPECT_EQ(bar(c.stem).position(), c.position) << c.what;
        EXPECT_EQ(edit(c.stem).text(), c.text) << c.what;
    }
    // The store keeps bar positions, not the bytes sent. Level 1 holds 57 where 0x2B went out, and
    // pitch time 1 holds 0 where 99 went out.
    EXPECT_EQ(store().Voice[0].Common.FilterEGLv1, 57);
    EXPECT_EQ(store().Voice[0].Common.FilterEGTimeScaling, 5);
    EXPECT_EQ(store().Voice[0].Common.FilterEGAtkTVelSns, 4);
    EXPECT_EQ(store().Voice[2].Common.FilterEGLv4, 0);
    EXPECT_EQ(store().Voice[0].Common.PitchEGTime1, 0);

    midi.clearLog();
    // The range group sends its item index as it is, at address 0x3B.
    get<ui::RadioGroup>("Vc_PitchEGRange").userClick(3);
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x40, 0, 0x3B, 0x03)});
    EXPECT_EQ(store().Voice[0].Common.PitchEGRange, 3);
}

TEST_F(EnvelopeTest, OperatorRowsStoreIntoTheShownOperatorKindAndSendItsAddress)
{
    chooseVoice(1);
    // Tabs 8 to 15 are the unvoiced operators. The second byte sent is the operator's index within
    // its kind, here 2.
    chooseOperator(10);  // UOp3
    EXPECT_EQ(edit("Vc_OpEGLv2").text(), "99");
    midi.clearLog();
    type("Vc_OpEGLv2Edit", "50");
    // Each typed character sends at once: first "5", then "50" as 0x32. The store keeps 99 - 50 =
    // 49, so a stored 0 shows as "99".
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x61, 2, 0x31, 0x05), pc(0x61, 2, 0x31, 0x32)}));
    EXPECT_EQ(store().Voice[1].UnvoicedOp[2].EGLv2, 49);
    EXPECT_EQ(store().Voice[1].VoicedOp[2].EGLv2, 0);

    // the other operator kind shows its own record, and the first one again on return
    chooseOperator(2);
    EXPECT_EQ(edit("Vc_OpEGLv2").text(), "99");
    chooseOperator(10);
    EXPECT_EQ(edit("Vc_OpEGLv2").text(), "50");

    chooseVoice(3);
    chooseOperator(15);  // UOp8
    midi.clearLog();
    bar("Vc_OpFrqEGAtakTime").setPosition(33);
    chooseOperator(7);  // VOp8
    bar("Vc_OpFrqEGAtakTime").setPosition(34);
    bar("Vc_OpEGTimeScaling").setPosition(6);
    // UOp8 and VOp8 share the second byte 7. Only the address tells the kinds apart: 0x2C for the
    // unvoiced frequency attack time, 0x0A for the voiced one. The time is sent and stored as the
    // bar position.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x63, 7, 0x2C, 33), pc(0x63, 7, 0x0A, 34), pc(0x63, 7, 0x15, 6)}));
    EXPECT_EQ(store().Voice[3].UnvoicedOp[7].FrqEGAtakTime, 33);
    EXPECT_EQ(store().Voice[3].VoicedOp[7].FrqEGAtakTime, 34);

    chooseVoice(0);
    chooseOperator(0);
    midi.clearLog();
    type("Vc_OpFrqEGInitLvlEdit", "-7");  // not inverted: position 43
    // The shown value is position - 50, so "-7" is position 43, and 43 is both sent and stored.
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x60, 0, 0x08, 0x2B)});
    EXPECT_EQ(store().Voice[0].VoicedOp[0].FrqEGInitLvl, 43);
    // the amplitude EG keys move the thumb the way they point: Page Up raises the shown value
    midi.clearLog();
    type("Vc_OpEGTime1Edit", "95");
    key("Vc_OpEGTime1Edit", Qt::Key_PageUp);
    EXPECT_EQ(edit("Vc_OpEGTime1").text(), "99");
    EXPECT_EQ(sent().back(), pc(0x60, 0, 0x10, 99));
}

TEST_F(EnvelopeTest, OnlyTheMembersThatThePicturesShowRedrawThem)
{
    struct Case {
        std::string stem;
        int picture;  // -1: none
    };
    const std::vector<Case> cases{
        {"Vc_FilterEGTime1", 0},
        {"Vc_FilterEGTime4", 0},
        {"Vc_FilterEGLv1", 0},
        {"Vc_FilterEGLv4", 0},
        {"Vc_FilterEGDepth", 0},
        {"Vc_FilterEGTimeScaling", -1},
        {"Vc_FilterEGAtkTVelSns", -1},
        {"Vc_FilterEGDepthVelSns", -1},
        {"Vc_PitchEGTime1", 1},
        {"Vc_PitchEGTime4", 1},
        {"Vc_PitchEGLv0", 1},
        {"Vc_PitchEGLv3", 1},
        {"Vc_PitchEGTimeScaling", -1},
        {"Vc_PitchEGVelocitySens", -1},
        {"Vc_OpEGHold", 2},
        {"Vc_OpEGTime2", 2},
        {"Vc_OpEGLv4", 2},
        {"Vc_OpEGTimeScaling", -1},
        {"Vc_OpFrqEGInitLvl", 3},
        {"Vc_OpFrqEGAtakLvl", 3},
        {"Vc_OpFrqEGAtakTime", 3},
        {"Vc_OpFrqEGDecayTime", 3},
    };
    // Each bar moves by one, down or up from 0, so every case is a real change. Only the listed
    // picture's counter may rise.
    for (const auto& c : cases) {
        auto before = draws();
        auto& b = bar(c.stem);
        b.setPosition(b.position() == 0 ? 1 : b.position() - 1);
        if (c.picture >= 0) ++before[static_cast<std::size_t>(c.picture)];
        EXPECT_EQ(draws(), before) << c.stem;
    }
    const auto before = draws();
    // The pitch range is not drawn in any picture, so choosing another range redraws nothing.
    get<ui::RadioGroup>("Vc_PitchEGRange").userClick(2);
    EXPECT_EQ(draws(), before);
}

TEST_F(EnvelopeTest, ARefreshSendsNothingKeepsModifiedAndDrawsEachPictureOnceWhereItIsHidden)
{
    // The LFO sheet is in front, so the filter and pitch pictures lie on hidden sheets.
    ASSERT_EQ(get<ui::PageControl>("Vc_CommonPageControl").activePage(), &get<ui::TabSheet>("Vc_LFOTabSheet"));
    // A refresh must leave the modified flag as it found it in both states. It must also draw each
    // of the four pictures exactly once, send nothing and end with UpdatingControls back at 0.
    for (const bool modified : {false, true}) {
        if (modified)
            form->MarkModified();
        else
            form->MarkSaved();
        auto before = draws();
        voicePage->RefreshVoicePage(0);
        for (auto& d : before) ++d;
        EXPECT_EQ(draws(), before);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(form->Proto.Modified, modified ? 1 : 0);
        EXPECT_EQ(form->UpdatingControls, 0);
    }
    // A fresh voice, drawn on the hidden sheets at the pictures' own sizes.
    EXPECT_EQ(get<ui::Image>("Vc_FilterEGGraph").bitmap().size(), QSize(260, 232));
    EXPECT_EQ(pixel("Vc_FilterEGGraph", 150, 114), ui::Colors::Yellow);  // flat on the axis to x 180
    EXPECT_EQ(pixel("Vc_FilterEGGraph", 200, 114), ui::Colors::Blue);
    EXPECT_EQ(pixel("Vc_PitchEGGraph", 60, 50), ui::Colors::Yellow);  // to x 93
    EXPECT_EQ(pixel("Vc_PitchEGGraph", 120, 50), ui::Colors::Blue);
    EXPECT_EQ(pixel("Vc_OpEGGraph", 40, 1), ui::Colors::Yellow);  // the box's top, to x 61
    EXPECT_EQ(pixel("Vc_OpEGGraph", 61, 50), ui::Colors::Lime);
    EXPECT_EQ(pixel("Vc_OpEGGraph", 150, 100), ui::Colors::Yellow);
    EXPECT_EQ(pixel("Vc_OpFrqEGGraph", 100, 45), ui::Colors::Yellow);
    EXPECT_EQ(pixel("Vc_OpFrqEGGraph", 100, 20), ui::Colors::Black);

    // Showing a sheet draws its picture and nothing else.
    auto before = draws();
    // Bringing a sheet forward redraws only its own picture. The pitch sheet raises counter 1 and
    // the filter sheet counter 0.
    get<ui::PageControl>("Vc_CommonPageControl").setActivePage(get<ui::TabSheet>("Vc_PitchEGTabSheet"));
    ++before[1];
    get<ui::PageControl>("Vc_CommonPageControl").setActivePage(get<ui::TabSheet>("Vc_FilterEGTabSheet"));
    ++before[0];
    EXPECT_EQ(draws(), before);
    EXPECT_TRUE(sent().empty());
}

TEST_F(EnvelopeTest, AStoredValueBeyondTheBarStopsTheBarAndTheStoreKeepsIt)
{
    // A received time above 99 is a negative position; a level above 100 too. The time's box
    // tells the number stored, the signed level's box the bar's end.
    store().Voice[0].Common.FilterEGTime1 = -20;
    store().Voice[0].Common.FilterEGLv2 = -7;
    voicePage->RefreshVoicePage(0);
    EXPECT_EQ(bar("Vc_FilterEGTime1").position(), 0);
    // The box shows 99 minus the stored number, 99 - (-20) = 119, while the bar stops at 0. The
    // level box instead shows its bar's end, +50.
    EXPECT_EQ(edit("Vc_FilterEGTime1").text(), "119");
    EXPECT_EQ(edit("Vc_FilterEGLv2").text(), "+50");
    // Moving another row sends only that row's byte, 99 - 70 = 29, and leaves both out-of-range
    // stored values as they were.
    bar("Vc_FilterEGTime2").setPosition(70);
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x40, 0, 0x6A, 29)});
    EXPECT_EQ(store().Voice[0].Common.FilterEGTime1, -20);
    EXPECT_EQ(store().Voice[0].Common.FilterEGLv2, -7);
}

TEST_F(EnvelopeTest, ALoneSignDrawsItsBarsValueAndGoesBackWhenTheBoxIsLeft)
{
    get<ui::PageControl>("Vc_CommonPageControl").setActivePage(get<ui::TabSheet>("Vc_FilterEGTabSheet"));
    // "+20" is bar 50 - 20 = 30, and the store keeps 30.
    type("Vc_FilterEGLv1Edit", "+20");  // bar 30
    type("Vc_FilterEGLv1Edit", "-");
    ASSERT_EQ(edit("Vc_FilterEGLv1").text(), "-");
    ASSERT_TRUE(edit("Vc_FilterEGLv1").focused());
    midi.clearLog();
    // Depth 74 shows as +10, since 74 - 64 = 10, and sends 0x4A. The redraw uses level 1's bar,
    // not the lone "-" in its box.
    bar("Vc_FilterEGDepth").setPosition(74);  // +10, as a drag does
    EXPECT_EQ(sent(), std::vector<Bytes>{pc(0x40, 0, 0x64, 0x4A)});
    // level 1 at +20 with depth +10: its breakpoint 30 above the axis, at x 28
    EXPECT_EQ(pixel("Vc_FilterEGGraph", 16, 99), ui::Colors::Yellow);
    // The bar change moves focus to the depth box. Leaving the level box puts its text back from
    // its bar, and the store still holds 30.
    EXPECT_TRUE(edit("Vc_FilterEGDepth").focused());
    EXPECT_EQ(edit("Vc_FilterEGLv1").text(), "+20");
    EXPECT_EQ(store().Voice[0].Common.FilterEGLv1, 30);
}
