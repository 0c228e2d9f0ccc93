#pragma once
// A main window for command tests: stand-ins for the two pages that log what the core asks
// of them, an output that keeps every buffer as it was handed over, scripted dialogs and a
// folder of its own for files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/midi_settings.h"
#include "platform/midi/recording_backend.h"
#include "platform/os/settings_folder.h"
#include "support/scripted_dialogs.h"
#include "support/settings_home.h"

namespace qp::test {

struct FakePerformancePage : core::PerformancePageServices {
    core::TMainForm* form = nullptr;
    std::vector<std::string> calls;
    std::vector<std::int32_t> testValues;
    int updatingDuringTest = -1;

    void RefreshPerformancePages() override { calls.push_back("RefreshPerformancePages"); }
    void Pfm_Fseq_FseqIntChange() override
    {
        calls.push_back("Pfm_Fseq_FseqIntChange " + std::to_string(form->FseqIntItemIndex));
    }
    void ShowFseqIntItems() override { calls.push_back("ShowFseqIntItems " + std::to_string(form->FseqIntItemIndex)); }
    void ShowFseqTestValues(std::span<const std::int32_t, core::kFseqSlotColumnCount> row) override
    {
        calls.push_back("ShowFseqTestValues");
        testValues.assign(row.begin(), row.end());
        updatingDuringTest = form->UpdatingControls;
    }
};

struct FakeVoicePage : core::VoicePageServices {
    std::vector<std::string> calls;
    void RefreshVoicePage(int voice) override { calls.push_back("RefreshVoicePage " + std::to_string(voice)); }
};

// Keeps each buffer handed to the output whole, so that one buffer is seen as one.
struct BufferOutput : midi::MidiOutput {
    std::string name_ = "buffers";
    std::vector<std::vector<std::uint8_t>> buffers;
    const std::string& name() const override { return name_; }
    bool sendShortMessage(std::uint8_t, std::uint8_t, std::uint8_t) override { return true; }
    void sendSysEx(std::span<const std::uint8_t> bytes) override { buffers.emplace_back(bytes.begin(), bytes.end()); }
    void reset() override {}
};

struct FormFixture : ::testing::Test {
    SettingsHome settings{"cmd"};
    std::filesystem::path home = settings.path();
    midi::RecordingBackend midi;
    ScriptedDialogs dialogs;
    FakePerformancePage performance;
    FakeVoicePage voice;
    BufferOutput out;
    std::unique_ptr<core::TMainForm> form;

    FormFixture()
    {
        form = std::make_unique<core::TMainForm>(midi, os::programFolder());
        performance.form = form.get();
        form->setPerformancePage(&performance);
        form->setVoicePage(&voice);
        form->Proto.setOutput(&out);
    }
    ~FormFixture() override
    {
        form->Proto.setOutput(nullptr);
        form.reset();
    }

    core::ParameterStore& store() { return form->Store(); }
    bool running(const char* timer) { return form->Form().timer(timer).enabled(); }

    // Shows the window as start-up does, with the synthesizer's ports "RO1V In" and "RO1V Out"
    // and the keyboard "Keys" configured, so that page show events run; then the start-up's
    // receive-all is stopped and sending goes to `out` again.
    void showWithDevices()
    {
        midi.addInput("RO1V In");
        midi.addInput("Keys");
        midi.addOutput("RO1V Out");
        const auto ini = os::settingsFilePath(home / "QuillonPad" / os::programFileName());
        ASSERT_TRUE(core::writeMidiSettings(ini, {"RO1V In", "RO1V Out", "Keys", 0}));
        form->Form().show();
        ASSERT_EQ(form->MidiOpen, 1);
        form->Form().timer("AllRcvTimer").setEnabled(false);
        form->endTransfer();
        form->Proto.setOutput(&out);
    }
};

}  // namespace qp::test
