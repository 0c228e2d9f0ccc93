#pragma once
// The initialisers of the parameter store and the state beside it. They only write memory:
// nothing is sent, no control refreshed and Modified is left alone. Some reach beyond the record
// they are named after (receive channels, filter switches and note reserves of every part, the
// mute flags of every voice), as the synthesizer's own initialisation does.

#include <cstdint>
#include <optional>

#include "protocol/field_table.h"
#include "protocol/parameter_store.h"

namespace qp::tables {
class DisplayTables;
}

namespace qp::core {

inline constexpr char kInitPerformanceName[] = "InitPerfrmnc";
inline constexpr char kInitVoiceName[] = "Init Voice";

// The value the initialisers give a field; nothing for a field they leave alone (the names,
// FseqMemory) or whose default comes from tables that were not given.
std::optional<int32_t> defaultOf(const FieldDesc& field, Unit unit, const tables::DisplayTables* tables);

void InitAllData(EditorState& state, const tables::DisplayTables& tables);
void InitPerformance(EditorState& state, const tables::DisplayTables& tables);
void InitPerformanceCommon(EditorState& state);
void InitPart(EditorState& state, int part);
void InitEffects(EditorState& state, const tables::DisplayTables& tables);
void InitFseqAndCtrlSets(EditorState& state, const tables::DisplayTables& tables);
void InitSystem(EditorState& state);
void InitAllVoices(EditorState& state);
void InitVoice(EditorState& state, int voice);
void InitVoiceCommon(EditorState& state, int voice);
void InitVoicedOp(EditorState& state, int voice, int op);
void InitUnvoicedOp(EditorState& state, int voice, int op);

// Every internal formant-sequence slot back to the first preset's values.
void ResetFseqSlotInfo(EditorState& state, const tables::DisplayTables& tables);

}  // namespace qp::core
