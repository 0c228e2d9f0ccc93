// The system settings: controller assignments, the "Default" button, master values and the
// reception options.
#include "page_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace {
// No stopStartUpTransfer here; the button test stops the start-up reception itself.
struct SystemSheet : test::PageTest {};
}  // namespace

// The device receives the controller number, which skips 32.
TEST_F(SystemSheet, AnAssignmentSendsItsControllerNumber)
{
    auto& kn1 = get<ui::ComboBox>("Pfm_Cntl_AssignKN1");
    // Index 30 is controller 31 and index 31 is 33, so indices up to 30 send index plus 1 and
    // later ones send index plus 2.
    ASSERT_EQ(kn1.itemCount(), 94);
    EXPECT_EQ(kn1.items()[30], "31:-------");
    EXPECT_EQ(kn1.items()[31], "33:-------");
    kn1.userSelect(30);
    kn1.userSelect(31);
    get<ui::ComboBox>("Pfm_Cntl_AssignFM").userSelect(93);
    // The first message is written out byte by byte. 30 goes out as 0x1F, 31 as 0x21 and 93 as
    // 0x5F (95); the store keeps the list indices.
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0xF0, 0x43, 0x12, 0x5E, 0x00, 0x00, 0x16, 0x00, 0x1F, 0xF7},
                                          pc(0x00, 0, 0x16, 0, 0x21),
                                          pc(0x00, 0, 0x21, 0, 0x5F)}));
    EXPECT_EQ(store().SysParam.AssignKN1, 31);
    EXPECT_EQ(store().SysParam.AssignFM, 93);
}

// "Default" sets the lists silently and sends the whole system block once.
TEST_F(SystemSheet, DefaultSendsOneSystemDump)
{
    // Values away from the defaults give Default something to change. clearLog drops anything the
    // refresh sent.
    store().SysParam.MstrTune = 70;
    store().SysParam.AssignKN1 = 0;
    page->RefreshPerformancePages();
    midi.clearLog();
    form->UpdatingControls = 1;  // the button does not look at the flag
    get<ui::Button>("Pfm_Cntl_AssignDefaultBtn").click();
    form->UpdatingControls = 0;

    // The lists show the defaults, while the store holds indices: "16:Generl1" is stored as 15.
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Cntl_AssignKN1").text(), "16:Generl1");
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Cntl_AssignFM").text(), "81:-------");
    Bytes dump = {0xF0, 0x43, 0x02, 0x5E, 0x00, 0x4C, 0x00, 0x00, 0x00, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00,
                  0x40, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01,
                  0x01, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x0D, 0x04, 0x02, 0x50, 0x51};
    for (int i = 0; i < 4; ++i) dump.insert(dump.end(), {0x3C, 0x7F});
    dump.insert(dump.end(), 34, 0x00);
    dump.insert(dump.end(), {0x03, 0xF7});
    // 43 listed bytes, 8 for the four pairs, 34 zeros and the closing 2 make 87.
    ASSERT_EQ(dump.size(), 87u);
    EXPECT_EQ(sent(), std::vector<Bytes>{dump});
    EXPECT_EQ(store().SysParam.AssignKN1, 15);
    EXPECT_EQ(store().SysParam.AssignFrm, 78);
    EXPECT_EQ(form->Proto.Modified, 1);
}

TEST_F(SystemSheet, MasterValuesAndReceptionOptions)
{
    // Master tune shows position minus 64 and sends the position: 0 reads "-64" and 127 reads
    // "+63". Master note at 60 reads "-4" and sends 60.
    auto& tune = get<ui::ScrollBar>("Pfm_SystemMstrTuneBar");
    tune.setPosition(0);
    EXPECT_EQ(get<ui::EditBox>("Pfm_SystemMstrTuneEdit").text(), "-64");
    tune.setPosition(127);
    EXPECT_EQ(get<ui::EditBox>("Pfm_SystemMstrTuneEdit").text(), "+63");
    get<ui::ScrollBar>("Pfm_SystemMstrNoteBar").setPosition(60);
    EXPECT_EQ(get<ui::EditBox>("Pfm_SystemMstrNoteEdit").text(), "-4");
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0, 0, 0x00, 0, 0x00), pc(0, 0, 0x00, 0, 0x7F), pc(0, 0, 0x06, 0, 60)}));

    // Each radio group: its last item goes out at its own address.
    struct Case {
        const char* name;
        std::uint8_t al;
        // The store field that each group writes, read through the member pointer.
        std::int32_t core::TSysParam::*field;
    };
    const Case cases[] = {
        {"Pfm_SystemVelCrv", 0x0E, &core::TSysParam::VelCrv},
        {"Pfm_SystemDumpInterval", 0x07, &core::TSysParam::DumpInterval},
        {"Pfm_SystemRcvNote", 0x11, &core::TSysParam::RcvNote},
        {"Pfm_SystemBCCurve", 0x0D, &core::TSysParam::BCCurve},
        {"Pfm_SystemKNCtrlMode", 0x0B, &core::TSysParam::KNCtrlMode},
        {"Pfm_SystemRcvKNCtrl", 0x14, &core::TSysParam::RcvKNCtrl},
        {"Pfm_SystemTrnKNCtrl", 0x15, &core::TSysParam::TrnKNCtrl},
        {"Pfm_SystemRcvBankSelect", 0x12, &core::TSysParam::RcvBankSelect},
        {"Pfm_SystemRcvPgmChange", 0x13, &core::TSysParam::RcvPgmChange},
        {"Pfm_SystemRcvPgmMode", 0x08, &core::TSysParam::RcvPgmMode},
    };
    for (const auto& c : cases) {
        auto& radio = get<ui::RadioGroup>(c.name);
        const int last = radio.itemCount() - 1;
        // Clicking item 0 and clearing the log leaves the last item's click as the only message;
        // that item's index is the byte sent.
        radio.userClick(0);
        midi.clearLog();
        radio.userClick(last);
        EXPECT_EQ(sent(), std::vector<Bytes>{pc(0, 0, c.al, 0, static_cast<std::uint8_t>(last))}) << c.name;
        EXPECT_EQ(store().SysParam.*c.field, last) << c.name;
    }

    // Bank selects are received only with program changes; the setting is neither changed nor sent.
    auto& bankSelect = get<ui::RadioGroup>("Pfm_SystemRcvBankSelect");
    midi.clearLog();
    get<ui::RadioGroup>("Pfm_SystemRcvPgmChange").userClick(0);
    EXPECT_FALSE(bankSelect.enabled());
    get<ui::RadioGroup>("Pfm_SystemRcvPgmMode").userClick(0);
    EXPECT_FALSE(bankSelect.enabled());
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0, 0, 0x13, 0, 0), pc(0, 0, 0x08, 0, 0)}));
    // Neither the greying nor the mode click changes the bank select's stored 1.
    EXPECT_EQ(store().SysParam.RcvBankSelect, 1);
    get<ui::RadioGroup>("Pfm_SystemRcvPgmChange").userClick(1);
    EXPECT_TRUE(bankSelect.enabled());

    // The refresh applies the same rule from the store, and shows no item for a value outside.
    store().SysParam.RcvPgmChange = 0;
    store().SysParam.AssignMC2 = 100;
    midi.clearLog();
    // The refresh greys the bank select from the store. 100 is past the 94 assignment items, so no
    // item is selected.
    page->RefreshPerformancePages();
    EXPECT_FALSE(bankSelect.enabled());
    EXPECT_EQ(get<ui::ComboBox>("Pfm_Cntl_AssignMC2").itemIndex(), -1);
    EXPECT_TRUE(sent().empty());
}

// The receive and transmit buttons of the system block are the Data menu's.
TEST_F(SystemSheet, TheSystemBlockButtons)
{
    form->Form().timer("AllRcvTimer").setEnabled(false);
    form->endTransfer();
    // With the start-up reception's timer stopped and its transfer ended, the send button gives
    // one 87-byte dump, the length that Default sends.
    get<ui::Button>("Pfm_System_Send_Btn").click();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].size(), 87u);
    get<ui::Button>("Pfm_System_Request_Btn").click();
    auto& timer = form->Form().timer("Sys_Timer");
    EXPECT_TRUE(timer.enabled());
    // The request goes out on the timer's first tick: 8 bytes, with 0x22 in byte 2.
    timer.tick();
    EXPECT_EQ(sent().back(), (Bytes{0xF0, 0x43, 0x22, 0x5E, 0x00, 0x00, 0x00, 0xF7}));
}
