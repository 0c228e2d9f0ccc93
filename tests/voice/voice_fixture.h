#pragma once
// A main window with both pages, started against recorded MIDI devices that are all configured
// (device number 2), shown and active; the start-up's receive-all is stopped and its messages
// forgotten, and the Voice page is the page shown.
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/main_form.h"
#include "core/midi_settings.h"
#include "performance/performance_page.h"
#include "platform/midi/recording_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"
#include "support/settings_home.h"
#include "voice/voice_page.h"

namespace qp::test {

using Bytes = std::vector<std::uint8_t>;

// A parameter change as it leaves for device number 2.
inline Bytes pc(std::uint8_t ah, std::uint8_t am, std::uint8_t al, std::uint8_t dl)
{
    return {0xF0, 0x43, 0x12, 0x5E, ah, am, al, 0, dl, 0xF7};
}

struct VoiceTest : ::testing::Test {
    SettingsHome settings{"vc"};
    midi::RecordingBackend midi;
    ScriptedDialogs dialogs;
    std::unique_ptr<core::TMainForm> form;
    std::unique_ptr<performance::PerformancePage> performancePage;
    std::unique_ptr<voice::VoicePage> page;

    VoiceTest()
    {
        core::writeMidiSettings(settings.iniPath(), {"RO1V In", "RO1V Out", "", 2});
        midi.addInput("RO1V In");
        midi.addOutput("RO1V Out");
        form = std::make_unique<core::TMainForm>(midi, os::programFolder());
        performancePage = std::make_unique<performance::PerformancePage>(*form);
        page = std::make_unique<voice::VoicePage>(*form);
        form->Form().show();
        form->Form().timer("AllRcvTimer").setEnabled(false);
        form->endTransfer();
        form->Form().widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form->Form().widget()));
        get<ui::PageControl>("RO1V_PageControl").setActivePage(get<ui::TabSheet>("Vc_TabSheet"));
        midi.clearLog();
    }
    ~VoiceTest() override
    {
        page.reset();
        performancePage.reset();
        form.reset();
    }

    template <class T>
    T& get(const std::string& name)
    {
        return form->Form().get<T>(name);
    }
    core::ParameterStore& store() { return form->Store(); }
    std::vector<Bytes> sent() const { return midi.sentMessages(); }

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
