#pragma once
// A main window with the Performance page, started against recorded MIDI devices that are
// all configured (device number 2), shown and active, with the start-up's messages forgotten.
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "core/main_form.h"
#include "core/midi_settings.h"
#include "performance/performance_page.h"
#include "platform/midi/recording_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"
#include "support/settings_home.h"

namespace qp::test {

using Bytes = std::vector<std::uint8_t>;

// A parameter change as it leaves for device number 2.
inline Bytes pc(std::uint8_t ah, std::uint8_t am, std::uint8_t al, std::uint8_t dh, std::uint8_t dl)
{
    return {0xF0, 0x43, 0x12, 0x5E, ah, am, al, dh, dl, 0xF7};
}

struct PageTest : ::testing::Test {
    SettingsHome settings{"pfm"};
    midi::RecordingBackend midi;
    ScriptedDialogs dialogs;
    std::unique_ptr<core::TMainForm> form;
    std::unique_ptr<performance::PerformancePage> page;

    PageTest()
    {
        core::writeMidiSettings(settings.iniPath(), {"RO1V In", "RO1V Out", "", 2});
        midi.addInput("RO1V In");
        midi.addOutput("RO1V Out");
        form = std::make_unique<core::TMainForm>(midi, os::programFolder());
        page = std::make_unique<performance::PerformancePage>(*form);
        form->Form().show();
        form->Form().widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form->Form().widget()));
        midi.clearLog();
    }
    ~PageTest() override
    {
        page.reset();
        form.reset();
    }

    template <class T>
    T& get(const std::string& name)
    {
        return form->Form().get<T>(name);
    }
    core::ParameterStore& store() { return form->Store(); }
    // Lets the start-up's receive-all go, for tests of commands that wait for a transfer.
    void stopStartUpTransfer()
    {
        form->Form().timer("AllRcvTimer").setEnabled(false);
        form->endTransfer();
    }
    // Shows part 0..3 from the store as choosing its tab does, then forgets what happened
    // before: messages and Modified.
    void showPart(int part)
    {
        form->Form().get<ui::TabControl>("Pfm_PartTab").setTabIndex(part);
        page->RefreshPerformancePages();
        midi.clearLog();
        form->MarkSaved();
    }
    std::vector<Bytes> sent() const { return midi.sentMessages(); }
};

}  // namespace qp::test
