#pragma once
// A main window whose output goes to a recording device (device number 3), with recording
// stand-ins for the Performance and Voice pages and the controls of the pages that the edit
// commands read: the page controls and the part, voice and operator tabs.
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/main_form.h"
#include "forms/performance_layout.h"
#include "platform/midi/recording_backend.h"
#include "platform/os/settings_folder.h"
#include "platform/ui/layout.h"
#include "support/scripted_dialogs.h"

namespace qp::test {

using Bytes = std::vector<std::uint8_t>;
using Entry = midi::RecordingBackend::Entry;

// What the core asked of the pages, e.g. "RefreshVoicePage 2", "OpMute U 7", marked "[updating]"
// while UpdatingControls was set, each noted with the number of MIDI log entries before it.
struct PageCalls : core::PerformancePageServices, core::VoicePageServices {
    explicit PageCalls(const midi::RecordingBackend& m) : midi(m) {}
    const midi::RecordingBackend& midi;
    const std::uint8_t* updating = nullptr;
    std::vector<std::pair<std::size_t, std::string>> calls;
    void note(std::string call)
    {
        if (updating && *updating) call += " [updating]";
        calls.emplace_back(midi.log().size(), std::move(call));
    }

    void RefreshPerformancePages() override { note("RefreshPerformancePages"); }
    void RefreshPerformancePart() override { note("RefreshPerformancePart"); }
    void RefreshFseqControllersSystem() override { note("RefreshFseqControllersSystem"); }
    void PartMuteClick(int part) override { note("PartMute " + std::to_string(part)); }
    void RefreshVoicePage(int voice) override { note("RefreshVoicePage " + std::to_string(voice)); }
    void OpMuteClick(bool voiced, int op) override { note(std::string("OpMute ") + (voiced ? "V " : "U ") + std::to_string(op)); }
};

inline std::string hex(std::uint8_t b)
{
    static const char digits[] = "0123456789ABCDEF";
    return {digits[b >> 4], digits[b & 15]};
}

// A parameter change as it leaves for device number 3.
inline Entry pc(std::uint8_t ah, std::uint8_t am, std::uint8_t al, std::uint8_t dl)
{
    return {Entry::Kind::SysEx, "RO1V Out", {0xF0, 0x43, 0x13, 0x5E, ah, am, al, 0x00, dl, 0xF7}};
}
inline Entry pause(int ms) { return {.kind = Entry::Kind::Pause, .ms = ms}; }

struct EditFixture : ::testing::Test {
    midi::RecordingBackend midi;
    ScriptedDialogs dialogs;
    std::unique_ptr<core::TMainForm> form;
    PageCalls pages{midi};

    EditFixture()
    {
        midi.addInput("RO1V In");
        midi.addOutput("RO1V Out");
        form = std::make_unique<core::TMainForm>(midi, os::programFolder());
        form->OpenDevices(std::nullopt, 0, std::nullopt);
        form->Proto.DeviceNumber = 3;
        ui::buildControls(form->Form(), forms::performanceSheetsLayout());
        ui::buildControls(form->Form(),
                          {{.kind = ui::ControlKind::TabControl, .name = "Vc_VoiceTab", .parent = "Vc_TabSheet",
                            .items = {"Voice1", "Voice2", "Voice3", "Voice4"}},
                           {.kind = ui::ControlKind::TabControl, .name = "Vc_OperatorTab", .parent = "Vc_TabSheet",
                            .items = {"VOp1", "VOp2", "VOp3", "VOp4", "VOp5", "VOp6", "VOp7", "VOp8", "UOp1", "UOp2",
                                      "UOp3", "UOp4", "UOp5", "UOp6", "UOp7", "UOp8"}}});
        pages.updating = &form->UpdatingControls;
        form->setPerformancePage(&pages);
        form->setVoicePage(&pages);
    }
    ~EditFixture() override
    {
        form->setPerformancePage(nullptr);
        form->setVoicePage(nullptr);
    }

    core::ParameterStore& store() { return form->Store(); }
    ui::Window& window() { return form->Form(); }
    template <class T>
    T& get(const std::string& name)
    {
        return window().get<T>(name);
    }
    ui::MenuItem& item(const std::string& name) { return *window().mainMenu().find(name); }

    // The pages and tabs as the user would choose them.
    void showPartSheet(int part)
    {
        get<ui::PageControl>("RO1V_PageControl").setActivePageIndex(0);
        get<ui::PageControl>("Pfm_PageControl").setActivePageIndex(0);
        get<ui::TabControl>("Pfm_PartTab").setTabIndex(part);
    }
    void showVoice(int voice, int operatorTab = 0)
    {
        get<ui::PageControl>("RO1V_PageControl").setActivePageIndex(1);
        get<ui::TabControl>("Vc_VoiceTab").setTabIndex(voice);
        get<ui::TabControl>("Vc_OperatorTab").setTabIndex(operatorTab);
    }
    // The MIDI log and the page calls merged in order: "pc AH AM AL DH DL" for a parameter change,
    // "dump AH AM AL" for a bulk dump, "pause ms", and the calls as PageCalls names them.
    std::vector<std::string> trace() const
    {
        std::vector<std::string> out;
        auto call = pages.calls.begin();
        const auto& log = midi.log();
        for (std::size_t i = 0; i <= log.size(); ++i) {
            for (; call != pages.calls.end() && call->first == i; ++call) out.push_back(call->second);
            if (i == log.size()) break;
            const auto& e = log[i];
            if (e.kind == Entry::Kind::Pause) {
                out.push_back("pause " + std::to_string(e.ms));
            } else if (e.bytes.size() == 10 && e.bytes[0] == 0xF0 && e.bytes[1] == 0x43 && e.bytes[2] == 0x13 &&
                       e.bytes[3] == 0x5E && e.bytes[9] == 0xF7) {
                out.push_back("pc " + hex(e.bytes[4]) + " " + hex(e.bytes[5]) + " " + hex(e.bytes[6]) + " " +
                              hex(e.bytes[7]) + " " + hex(e.bytes[8]));
            } else if (e.bytes.size() > 10 && e.bytes[2] == 0x03) {
                out.push_back("dump " + hex(e.bytes[6]) + " " + hex(e.bytes[7]) + " " + hex(e.bytes[8]));
            } else {
                out.push_back("other");
            }
        }
        return out;
    }
    void forget()
    {
        midi.clearLog();
        pages.calls.clear();
    }
};

}  // namespace qp::test
