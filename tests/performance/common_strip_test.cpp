// The common strip, byte-exact on the wire.
#include <QTest>
#include <cstring>

#include "core/value_controls.h"
#include "page_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace {
// Uses the shared page fixture, so the helpers get, sent(), store(), form and page come from
// test::PageTest.
struct Strip : test::PageTest {};

// The twelve messages a full name send produces, one per character, with the character index as
// the address low byte. Callers pass exactly twelve characters.
std::vector<Bytes> name(const std::string& twelve)
{
    std::vector<Bytes> out;
    for (std::uint8_t j = 0; j < 12; ++j) out.push_back(pc(0x10, 0, j, 0, static_cast<std::uint8_t>(twelve[j])));
    return out;
}
}  // namespace

TEST_F(Strip, EveryChangeOfTheNameSendsAllTwelvePositions)
{
    auto& edit = get<ui::EditBox>("Pfm_Name");
    EXPECT_EQ(edit.text(), "InitPerfrmnc");
    edit.setFocus();
    // Typing "Pian" runs the same path. The log is cleared so that only the effect of the last key
    // is checked.
    QTest::keyClicks(edit.widget(), "Pian");
    midi.clearLog();
    QTest::keyClicks(edit.widget(), "o");
    // One key sends all twelve positions, with the unused places after the text sent as blanks.
    EXPECT_EQ(sent(), name("Piano       "));
    // The text and its terminator are written; what lies behind stays.
    EXPECT_EQ(std::memcmp(store().PfmCommon.Name, "Piano\0rfrmnc\0", 13), 0);
    // A name change marks the performance modified, and the caption shows the changed mark.
    EXPECT_EQ(form->Proto.Modified, 1);
    EXPECT_EQ(form->Form().caption(), "Quillon Pad (Changed)");

    // A character above 127 is kept but sent as a blank; one the code page lacks is kept as '?'.
    midi.clearLog();
    edit.setText("Caf\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(sent(), name("Caf ?       "));
    EXPECT_EQ(std::memcmp(store().PfmCommon.Name, "Caf\xE9?\0", 6), 0);
}

TEST_F(Strip, CategoryAndChannelSendTheirItem)
{
    // Category index 5 is sent at address 10 00 0E. The channel goes to the system address 00 00
    // 09, with 16 sent as 0x10 and 17 as 0x7F.
    get<ui::ComboBox>("Pfm_Category").userSelect(5);
    get<ui::ComboBox>("Pfm_Ch").userSelect(16);  // "all"
    EXPECT_EQ(store().PfmCommon.Ch, 16);
    get<ui::ComboBox>("Pfm_Ch").userSelect(17);  // "off"
    get<ui::ComboBox>("Pfm_Ch").userSelect(0);
    // The channel is a system parameter.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0, 0x0E, 0, 5), pc(0x00, 0, 0x09, 0, 0x10),
                                          pc(0x00, 0, 0x09, 0, 0x7F), pc(0x00, 0, 0x09, 0, 0)}));
    EXPECT_EQ(store().PfmCommon.Category, 5);
    EXPECT_EQ(store().PfmCommon.Ch, 0);
}

TEST_F(Strip, PanBarAndPanListAgree)
{
    auto& bar = get<ui::ScrollBar>("Pfm_PanBar");
    auto& list = get<ui::ComboBox>("Pfm_Pan");
    // Bar position 70 is shown in the list as "R 6", 70 - 64. List index 63 maps to position 64, "
    // C", and index 0 to position 1, "L63".
    bar.setPosition(70);
    EXPECT_EQ(list.text(), "R 6");
    list.userSelect(63);
    EXPECT_EQ(bar.position(), 64);
    EXPECT_EQ(list.text(), " C");
    // Picking the item already shown leaves the bar alone and sends nothing, so three moves give
    // three messages.
    list.userSelect(63);  // the item shown: nothing
    list.userSelect(0);
    EXPECT_EQ(bar.position(), 1);
    EXPECT_EQ(list.text(), "L63");
    EXPECT_EQ(sent(),
              (std::vector<Bytes>{pc(0x10, 0, 0x11, 0, 70), pc(0x10, 0, 0x11, 0, 64), pc(0x10, 0, 0x11, 0, 1)}));
    EXPECT_EQ(store().PfmCommon.Pan, 1);
    EXPECT_TRUE(list.focused());
}

TEST_F(Strip, ValuePairsOfTheStrip)
{
    // Note shift steps by 4 and stops at +24.
    store().PfmCommon.Noteshift = 46;
    // The refresh shows 46 as 46 - 24 = "+22". Page up clamps at 48 ("+24"), and page down goes to
    // 44 ("+20").
    page->RefreshPerformancePages();
    auto& shift = get<ui::EditBox>("Pfm_NoteshiftEdit");
    EXPECT_EQ(shift.text(), "+22");
    QTest::keyClick(shift.widget(), Qt::Key_PageUp);
    EXPECT_EQ(shift.text(), "+24");
    QTest::keyClick(shift.widget(), Qt::Key_PageDown);
    EXPECT_EQ(shift.text(), "+20");

    // Volume starts at 127, so page down gives 117, sent at address low 0x10.
    QTest::keyClick(get<ui::EditBox>("Pfm_VolumeEdit").widget(), Qt::Key_PageDown);  // 127 - 10

    // The return levels also show on the Effect sheet's diagram.
    get<ui::ScrollBar>("Pfm_ReverbRtnBar").setPosition(90);
    // Both return levels are sent at address mid 1 and are copied into the Effect sheet's labels.
    get<ui::ScrollBar>("Pfm_VariationRtnBar").setPosition(3);
    EXPECT_EQ(get<ui::EditBox>("Pfm_ReverbRtnEdit").text(), "90");
    EXPECT_EQ(get<ui::Label>("Pfm_Effect_ImageRevRtn").caption(), "90");
    EXPECT_EQ(get<ui::Label>("Pfm_Effect_ImageVarRtn").caption(), "3");

    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0, 0x12, 0, 48), pc(0x10, 0, 0x12, 0, 44), pc(0x10, 0, 0x10, 0, 117),
                                          pc(0x10, 1, 0x2A, 0, 90), pc(0x10, 1, 0x2D, 0, 3)}));
    EXPECT_EQ(store().PfmCommon.Volume, 117);
    EXPECT_EQ(store().PfmCommon.ReverbRtn, 90);
}

TEST_F(Strip, AMuteButtonOverridesThePartsVolumeWithoutTouchingTheData)
{
    // Set straight in the store, with no refresh, so the part 1 controls still show 127.
    store().PfmPart[1].Volume = 100;
    auto& partBar = get<ui::ScrollBar>("Pfm_Part_VolumeBar");
    auto& partEdit = get<ui::EditBox>("Pfm_Part_VolumeEdit");
    EXPECT_EQ(partEdit.text(), "127");  // part 1 is shown

    // Part 2 is not shown: its button neither looks at nor leaves the refresh flag.
    form->UpdatingControls = 1;
    get<ui::ToggleButton>("Pfm_PartMuteBtn2").click();
    EXPECT_EQ(form->UpdatingControls, 1);
    form->UpdatingControls = 0;
    EXPECT_EQ(form->State.PartMute[1], 1);
    EXPECT_EQ(partEdit.text(), "127");
    EXPECT_TRUE(partBar.enabled());
    get<ui::ToggleButton>("Pfm_PartMuteBtn2").click();
    EXPECT_EQ(form->State.PartMute[1], 0);

    // Part 1 is shown: its volume controls stand at 0, disabled, and come back on release.
    get<ui::ToggleButton>("Pfm_PartMuteBtn1").click();
    EXPECT_EQ(partBar.position(), 0);
    EXPECT_EQ(partEdit.text(), "0");
    for (const char* c : {"Pfm_Part_VolumeText", "Pfm_Part_VolumeBar", "Pfm_Part_VolumeEdit"})
        EXPECT_FALSE(form->Form().find(c)->enabled()) << c;
    get<ui::ToggleButton>("Pfm_PartMuteBtn1").click();
    EXPECT_EQ(partEdit.text(), "127");
    EXPECT_TRUE(partBar.enabled() && partEdit.enabled());

    // Mute sends volume 0 and, on release, the stored volume for its own part (0x31 for part 2,
    // 0x30 for part 1). The store is unchanged and Modified stays 0.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x31, 0, 0x0B, 0, 0), pc(0x31, 0, 0x0B, 0, 100), pc(0x30, 0, 0x0B, 0, 0),
                                          pc(0x30, 0, 0x0B, 0, 127)}));
    EXPECT_EQ(store().PfmPart[0].Volume, 127);
    EXPECT_EQ(store().PfmPart[1].Volume, 100);
    EXPECT_EQ(form->Proto.Modified, 0);
}

TEST_F(Strip, TheRefreshShowsTheStoreAndSendsNothing)
{
    auto& common = store().PfmCommon;
    // Fills every byte of Name, leaving no terminator within the first twelve. The edit box must
    // still stop at twelve characters.
    std::memset(common.Name, 'A', sizeof common.Name);  // no terminator: twelve characters at most
    common.Category = 22;
    common.Ch = 17;
    common.Volume = 100;
    common.Pan = 1;
    common.ReverbRtn = 20;
    common.VariationRtn = 30;
    common.Noteshift = 0;
    form->State.PartMute[2] = 1;
    // The refresh clears the flag even when it was already set before the refresh began.
    form->UpdatingControls = 1;  // whatever it was, the refresh ends with it clear

    page->RefreshPerformancePages();

    EXPECT_EQ(form->UpdatingControls, 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(form->Proto.Modified, 0);
    EXPECT_EQ(get<ui::EditBox>("Pfm_Name").text(), "AAAAAAAAAAAA");
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Category").text(), "Sq:Sequence");
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Ch").text(), "off");
    EXPECT_EQ(get<ui::EditBox>("Pfm_VolumeEdit").text(), "100");
    // Pan 1 reads "L63", Ch 17 reads "off", and Noteshift 0 reads 0 - 24 = "-24".
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Pan").text(), "L63");
    EXPECT_EQ(get<ui::EditBox>("Pfm_ReverbRtnEdit").text(), "20");
    EXPECT_EQ(get<ui::EditBox>("Pfm_VariationRtnEdit").text(), "30");
    EXPECT_EQ(get<ui::EditBox>("Pfm_NoteshiftEdit").text(), "-24");
    EXPECT_FALSE(get<ui::ToggleButton>("Pfm_PartMuteBtn1").down());
    EXPECT_TRUE(get<ui::ToggleButton>("Pfm_PartMuteBtn3").down());
    // Index 12 still holds 'A', so showing the name wrote no terminator into the store.
    EXPECT_EQ(common.Name[12], 'A');  // showing stores nothing
}
