#pragma once
// The two small windows of the formant-sequence memory: the choice of where a converted
// sequence goes, and the notice that asks for the synthesizer's memory to be initialised.
#include <cstdint>

#include "platform/ui/window.h"

namespace qp::core {

// Dialog of the converter: "Current" (the edit buffer) or "Int 1" to "Int 6". The result is 1
// ("Int 1") until OK is pressed, then the chosen item index. Closed any other way, it leaves
// the choice unmade.
class TFSEQStoreForm : public ui::Window {
public:
    // `sizeCode` is read when the dialog is shown: it decides which slots are offered.
    TFSEQStoreForm(const ui::Window* owner, std::int32_t& result, const std::int32_t& sizeCode);

    // Shows the dialog modally, centred on its owner; true when it was left with OK.
    bool execute();
    // Offers only the slots from which a sequence of the size code still fits into six.
    void FormShow();
    void FSEQStoreBtnClick();

private:
    const ui::Window* owner_;
    std::int32_t& result_;
    const std::int32_t& sizeCode_;
};

// The notice with its four front-panel steps; it has no behaviour of its own.
class TFSEQ_InitInfoForm : public ui::Window {
public:
    explicit TFSEQ_InitInfoForm(const ui::Window* owner);
    void execute();

private:
    void drawSteps();
    const ui::Window* owner_;
};

}  // namespace qp::core
