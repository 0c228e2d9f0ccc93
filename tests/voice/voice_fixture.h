#pragma once
// The Performance page's fixture with the Voice page beside it: the start-up's receive-all is
// stopped, the Voice page is the page shown and its messages are forgotten.
#include "performance/page_fixture.h"
#include "voice/voice_page.h"

namespace qp::test {

// A parameter change of one data byte as it leaves for device number 2.
inline Bytes pc(std::uint8_t ah, std::uint8_t am, std::uint8_t al, std::uint8_t dl) { return pc(ah, am, al, 0, dl); }

struct VoiceTest : PageTest {
    std::unique_ptr<voice::VoicePage> voicePage;  // PageTest::page is the Performance page

    VoiceTest()
    {
        form->Form().timer("AllRcvTimer").setEnabled(false);
        form->endTransfer();
        voicePage = std::make_unique<voice::VoicePage>(*form);
        get<ui::PageControl>("RO1V_PageControl").setActivePage(get<ui::TabSheet>("Vc_TabSheet"));
        midi.clearLog();
    }
    ~VoiceTest() override { voicePage.reset(); }

    // The user's choice of a voice tab (0..3) and an operator tab (0..15).
    void chooseVoice(int v) { get<ui::TabControl>("Vc_VoiceTab").userSelect(v); }
    void chooseOperator(int t) { get<ui::TabControl>("Vc_OperatorTab").userSelect(t); }
    // Replaces an edit box's text as typing would.
    void type(const std::string& edit, const std::string& text)
    {
        auto& box = get<ui::EditBox>(edit);
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(box.widget(), QString::fromStdString(text));
    }
    void key(const std::string& edit, Qt::Key k)
    {
        auto& box = get<ui::EditBox>(edit);
        box.setFocus();
        QTest::keyClick(box.widget(), k);
    }
};

}  // namespace qp::test
