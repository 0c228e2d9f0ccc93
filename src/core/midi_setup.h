#pragma once
// The MIDI setup dialog: chooses the synthesizer's input and output, an optional master
// keyboard and the SysEx device number, opens them and keeps the choice in the settings.
#include <cstdint>
#include <memory>

#include "platform/ui/window.h"

namespace qp::core {

class TMainForm;

class TMIDISetup {
public:
    // Building the dialog closes the open devices and fills the lists; `result` is set to 0
    // and then follows the user's choice of device ID.
    TMIDISetup(TMainForm& main, std::int32_t& result);
    ~TMIDISetup();

    // True when the dialog closed while it was built (no MIDI device at all).
    bool closedAtCreation() const { return closedAtCreation_; }
    ui::Window& Form() { return *window_; }

    void Setup_DevIDChange();
    void OKBitBtnClick();
    void CancelBitBtnClick();

private:
    void FormCreate();

    TMainForm& main_;
    std::int32_t& result_;
    std::unique_ptr<ui::Window> window_;
    bool closedAtCreation_ = false;
};

}  // namespace qp::core
