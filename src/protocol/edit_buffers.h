#pragma once
// The clipboards and undo copies of the edit commands. None is saved; a copy or undo copy
// that was never filled is empty, and the commands then write nothing.
#include <cstdint>
#include <optional>

#include "protocol/parameter_store.h"

namespace qp::core {

struct EditBuffers {
    std::optional<TPfmPart> PartClipboard;
    std::int32_t PartCopySource = 0;  // the part (0..3) it was copied from
    std::optional<TVoice> VoiceClipboard;
    std::int32_t VoiceCopySource = 0;
    std::optional<TVcVoicedOp> VoicedOpClipboard;
    std::optional<TVcUnvoicedOp> UnvoicedOpClipboard;
    // The operator tab of the last Op Copy: 0..7 voiced, in VoicedOpClipboard; 8..15 unvoiced.
    std::int32_t OperatorCopySource = 0;
    // One undo level for parts and one for voices (voice and operator pastes).
    std::optional<TPfmPart> PartUndo;
    std::int32_t PartUndoTarget = 0;
    std::optional<TVoice> VoiceUndo;
    std::int32_t VoiceUndoTarget = 0;
    // 1 when the latest voice paste switched its part's bank from "off" to "Int", so that its
    // undo switches it back.
    std::uint8_t PasteSwitchedBank = 0;
};

}  // namespace qp::core
