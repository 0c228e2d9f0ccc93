#pragma once
// The builders of the page's value rows, and the operator half of the page as its parts keep
// it: the value rows that the operator refresh fills, in its order, the members whose handlers
// do more than their family, and the controls behind each row whose state OperatorStates
// decides.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/value_controls.h"
#include "platform/ui/keys.h"
#include "voice/operator_states.h"

namespace qp::voice {

// A value control filled from a field of the voiced or the unvoiced operator shown; a row
// without a field of one kind is not filled on that kind's tabs.
struct OperatorRow {
    const core::BarPair* pair = nullptr;
    const core::Choice* choice = nullptr;
    const core::FieldDesc* voiced = nullptr;
    const core::FieldDesc* unvoiced = nullptr;
};

struct OperatorMembers {
    std::vector<OperatorRow> voicedHead;    // switch, track, form, frequency mode
    std::vector<OperatorRow> voicedTail;    // frequency scaling .. attenuation
    std::vector<OperatorRow> unvoicedTail;  // frequency scaling .. level scaling
    std::vector<OperatorRow> shared;        // sensitivities and modulation depths

    const core::Choice* vFseqSw = nullptr;
    const core::BarPair* vFseqTrk = nullptr;
    const core::Choice* vForm = nullptr;
    const core::Choice* vFreqMode = nullptr;
    const core::BarPair* vCoarse = nullptr;
    const core::BarPair* vFine = nullptr;
    const core::BarPair* vBandWidth = nullptr;
    const core::BarPair* vResonance = nullptr;
    const core::BarPair* vOutputLvl = nullptr;

    const core::Choice* uFseqSw = nullptr;
    const core::Choice* uFreqMode = nullptr;
    const core::BarPair* uCoarse = nullptr;
    const core::BarPair* uFine = nullptr;
    const core::BarPair* uOutputLvl = nullptr;

    std::array<std::vector<ui::Control*>, kOpRowCount> rowControls;
};

// Members of the page's value rows. The record a row edits is the one the page's tabs select:
// the shown voice's common record (Select::Voice) or the shown operator (Select::Operator).
inline core::BarMember plainPair(std::string stem, const core::FieldDesc& field, core::Select select, int largeStep,
                                 int pageStep, int maxLength)
{
    return {.stem = std::move(stem),
            .field = &field,
            .select = select,
            .largeStep = largeStep,
            .pageStep = pageStep,
            .maxLength = maxLength};
}

// "+n" / "-n" around a centre, which is also the rest.
inline core::BarMember signedPair(std::string stem, const core::FieldDesc& field, core::Select select, int centre,
                                  int largeStep, int pageStep, int maxLength)
{
    auto m = plainPair(std::move(stem), field, select, largeStep, pageStep, maxLength);
    m.family = core::Family::Signed;
    m.rest = centre;
    m.shown = core::Shown::Signed;
    m.centre = centre;
    return m;
}

inline core::ChoiceMember choiceMember(std::string name, const core::FieldDesc& field, core::Select select)
{
    return {.name = std::move(name), .field = &field, .select = select};
}

inline core::BarMember operatorPair(const char* stem, const core::FieldDesc& field, int largeStep, int pageStep,
                                    int maxLength)
{
    return plainPair(stem, field, core::Select::Operator, largeStep, pageStep, maxLength);
}

inline core::BarMember operatorSigned(const char* stem, const core::FieldDesc& field, int centre, int largeStep,
                                      int pageStep, int maxLength)
{
    return signedPair(stem, field, core::Select::Operator, centre, largeStep, pageStep, maxLength);
}

// A read-only pair whose edit box shows a text of the member's own.
inline core::BarMember operatorText(const char* stem, const core::FieldDesc& field, int largeStep, int pageStep,
                                    std::function<std::string(int)> text)
{
    auto m = operatorPair(stem, field, largeStep, pageStep, 5);
    m.family = core::Family::ReadOnly;
    m.shown = core::Shown::Text;
    m.text = std::move(text);
    return m;
}

// The keys of a frequency edit: Page Up and Down step the coarse bar, Up and Down the fine one.
inline void stepFrequency(ui::ScrollBar& coarse, ui::ScrollBar& fine, int key)
{
    const auto step = [](ui::ScrollBar& bar, int by) {
        bar.setPosition(std::clamp(bar.position() + by, bar.min(), bar.max()));
    };
    switch (key) {
    case ui::Key::PageUp: step(coarse, 1); break;
    case ui::Key::PageDown: step(coarse, -1); break;
    case ui::Key::Up: step(fine, 1); break;
    case ui::Key::Down: step(fine, -1); break;
    default: break;
    }
}

inline core::ChoiceMember operatorChoice(const char* name, const core::FieldDesc& field)
{
    return choiceMember(name, field, core::Select::Operator);
}

}  // namespace qp::voice
