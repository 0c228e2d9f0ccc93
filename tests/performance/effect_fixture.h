#pragma once
// The page with its Effect sheet shown, nothing else running, and helpers for its rows.
#include <QTest>
#include <string>

#include "page_fixture.h"

namespace qp::test {

struct EffectSheetTest : PageTest {
    EffectSheetTest()
    {
        if (form->TransferRunning()) {
            form->Form().timer("AllRcvTimer").setEnabled(false);
            form->endTransfer();
        }
        get<ui::PageControl>("Pfm_PageControl").setActivePage(get<ui::TabSheet>("Pfm_Effect_TabSheet"));
        midi.clearLog();
    }

    void tab(int index) { get<ui::TabControl>("Pfm_Effect_Tab").userSelect(index); }
    void chooseType(int type) { get<ui::ComboBox>("Pfm_Effect_Type").userSelect(type); }
    // Row n = 1..18 of the block shown.
    ui::ScrollBar& rowBar(int n) { return get<ui::ScrollBar>("Pfm_Effect_Para" + std::to_string(n) + "Bar"); }
    ui::EditBox& rowEdit(int n) { return get<ui::EditBox>("Pfm_Effect_Para" + std::to_string(n) + "Edit"); }
    std::string rowName(int n) { return get<ui::Label>("Pfm_Effect_Para" + std::to_string(n) + "Text").caption(); }
    std::string number(const std::string& label) { return get<ui::Label>("Pfm_Effect_Image" + label).caption(); }
    void key(ui::Control& c, Qt::Key k) { QTest::keyClick(c.widget(), k); }
};

}  // namespace qp::test
