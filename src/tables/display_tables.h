#pragma once
// The editor's display tables: every name, value text and lookup value that the pages
// show or consult. One DisplayTables lives in TMainForm; InitDisplayTables fills it once.
//
// Every accessor checks its indices. Positions and type numbers come from received dumps
// and documents, so an index outside a table gives an empty text or the safe value named
// beside the accessor; nothing ever reads outside a table.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qp::tables {

// Shapes. Indices are 0-based; where the synthesizer counts from 1 the parameter says so.
inline constexpr int kProgramCount = 128;         // VoiceNameTable rows: program number - 1
inline constexpr int kVoiceNameColumnCount = 13;  // 0..10 "PrA".."PrK", 11 internal,
inline constexpr int kInternalBankColumn = 11;    // 12 internal while the memory holds
inline constexpr int kInternal64BankColumn = 12;  //    64 voices and the sequences
inline constexpr int kFineCount = 128;            // FixedFreqTextTable rows
inline constexpr int kCoarseMin = 1;              // FixedFreqTextTable columns: coarse 1..21
inline constexpr int kCoarseMax = 21;
inline constexpr int kValuePositionCount = 128;   // ValueTextTable rows
inline constexpr int kValueKindCount = 59;        // ValueKind 0..58
inline constexpr int kEffectTypeCount = 41;       // type numbers 0..40 in every block column
inline constexpr int kEffectBlockCount = 3;
inline constexpr int kEffectRowCount = 18;
inline constexpr int kInsertionDestCount = 14;    // InsertionDestNameTable columns
inline constexpr int kCtrlDestCount = 33;         // CtrlDestNameTable
inline constexpr int kDestinationListCount = 48;  // "off", 14 insertion names, 33 fixed names
inline constexpr int kAlgorithmCount = 88;        // algorithms 1..88
inline constexpr int kCarrierOperatorCount = 8;
inline constexpr int kFseqPresetCount = 90;
inline constexpr int kEGShapePresetCount = 128;
inline constexpr int kFactoryEGShapeCount = 23;

// EffectBlock: the effect blocks of the performance.
enum EffectBlock : int { ReverbBlock = 0, VariationBlock = 1, InsertionBlock = 2 };

// Type numbers a block has: 17 (reverb), 29 (variation), 41 (insertion); 0 for a bad block.
int effectTypeCountOf(int block);

// The value kinds whose positions run past 127 (long delay times, 14-bit device values).
// They have no table texts: their text is (position + 1) / 10 with one decimal.
inline constexpr bool isLongDelayKind(int kind) { return kind == 26 || kind == 28; }

// One parameter row of an effect type as the tables describe it.
struct EffectRowSpec {
    std::string_view caption;
    std::uint8_t am;  // address 10 am al of the row's parameter change
    std::uint8_t al;
    std::int32_t kind;
    std::int32_t defaultPosition;
};

// EffectTailRows: the fixed last rows of every type of a block (1, 2 or 4 rows), in row
// order; an empty span for a bad block.
std::span<const EffectRowSpec> EffectTailRows(int block);

// One effect type of one block. Rows from RowCount on are blank (ParamAM 1 in the
// insertion block). A type number the block does not have is an all-empty record.
struct TEffectTypeInfo {
    std::string_view Name;
    std::int32_t RowCount = 0;
    std::array<std::string_view, kEffectRowCount> ParamName{};
    std::array<std::uint8_t, kEffectRowCount> ParamAM{};
    std::array<std::uint8_t, kEffectRowCount> ParamAL{};
    std::array<std::int32_t, kEffectRowCount> ParamKind{};
    std::array<std::int32_t, kEffectRowCount> ParamDefault{};
};

// The performance-dump bytes an effect row occupies: `count` bytes from `first`
// (count 0 for a row that does not exist).
struct DumpBytes {
    int first = 0;
    int count = 0;
};

// FseqPresetRow: one preset formant sequence.
struct FseqPresetRow {
    std::int32_t Pitch;       // 0 "fseq", 1 "fixed"
    std::int32_t StartDelay;  // 0..99
    std::int32_t LoopMode;    // 0 "oneway", 1 "round"
    std::int32_t LoopStart;
    std::int32_t LoopEnd;
    std::int32_t EndStep;     // last step; the maximum of the start and loop bars
};

// TEGShapePreset: one operator EG shape, 52 bytes, the same layout in memory and in the
// EG-shape file.
struct TEGShapePreset {
    char Name[12];  // zero-terminated
    std::int32_t Hold;
    std::int32_t Time1;
    std::int32_t Time2;
    std::int32_t Time3;
    std::int32_t Time4;
    std::int32_t TimeScaling;
    std::int32_t Level1;
    std::int32_t Level2;
    std::int32_t Level3;
    std::int32_t Level4;
};
static_assert(sizeof(TEGShapePreset) == 52);

class DisplayTables {
public:
    // Storage only: every text is empty and every number 0 until InitDisplayTables.
    DisplayTables();

    // VoiceNameTable: "NNN CC:name" of program index 0..127 in column 0..12.
    std::string_view voiceName(int programIndex, int column) const;

    // FixedFreqTextTable: the frequency text of fine 0..127 and coarse 1..21. Coarse 0 has
    // no entry (the Voice page shows "0.000" itself) and gives an empty text like any
    // other value out of range.
    std::string_view fixedFreqText(int fine, int coarse) const;

    // The text of a bar position of a value kind: ValueTextTable, or for the long delay
    // kinds (position + 1) / 10 with one decimal for positions 0..maximum. Empty out of range.
    std::string valueText(int position, int kind) const;

    // ValueOffsetTable, ValueMaxTable, ValueStepTable. A bad kind gives offset 0,
    // maximum 0 and step 1.
    int valueOffset(int kind) const;
    int valueMax(int kind) const;
    int valueStep(int kind) const;

    // EffectTypeTable[type][block]; a bad type or block gives an all-empty record.
    const TEffectTypeInfo& effectType(int type, int block) const;

    // The device value of row 0..17 of a type at a bar position, as sent in its parameter
    // change and written into the performance dump: position + the kind's offset, except
    // the "Release" in row 1 (kind 12; variation types 15 and 16, insertion types 23 to
    // 27), which goes bare. The position is first brought into 0..the kind's maximum.
    // A row that does not exist gives 0.
    int effectRowDeviceValue(int block, int type, int row, int position) const;
    // The inverse: the bar position of a received device value, brought into 0..maximum;
    // 0 for a row that does not exist.
    int effectRowPosition(int block, int type, int row, int deviceValue) const;
    // Where the row lives in the performance dump (AM x 128 + AL): tail rows and reverb rows
    // from AL 60h take one byte, every other row two (high 7 bits, low 7 bits).
    DumpBytes effectRowDumpBytes(int block, int type, int row) const;

    // InsertionDestNameTable: name index 0..13 (destination value index + 1) of an
    // insertion type 0..40.
    std::string_view insertionDestName(int insertionType, int index) const;
    // CtrlDestNameTable: fixed name 0..32 (destination value index + 15).
    std::string_view ctrlDestName(int index) const;
    // The controller destination list of an insertion type, item 0..47: "off", the
    // type's 14 names, the 33 fixed names; the item index is the destination value.
    std::string_view destinationName(int insertionType, int dest) const;

    // AlgorithmCarrierTable: 1 when voiced operator 0..7 is a carrier of algorithm 1..88
    // (its attenuation may be set), else 0; 0 out of range.
    int algorithmCarrier(int algorithm, int op) const;

    // FseqPresetTable: preset index 0..89 (preset number - 1); all zeros out of range.
    const FseqPresetRow& fseqPreset(int index) const;

    // EGShapePresetTable, preset 0..127: read (all zeros out of range) and replace
    // (false, and nothing changed, out of range).
    const TEGShapePreset& egShapePreset(int index) const;
    bool setEGShapePreset(int index, const TEGShapePreset& preset);

private:
    friend void InitDisplayTables(DisplayTables& tables);

    const TEffectTypeInfo* effectRow(int block, int type, int row) const;

    // The constant tables are read in place from static data once this is set.
    bool filled_ = false;
    std::vector<std::string> ValueTextTable_;      // [position * kValueKindCount + kind]
    std::vector<TEffectTypeInfo> EffectTypeTable_;  // [type * kEffectBlockCount + block]
    std::array<TEGShapePreset, kEGShapePresetCount> EGShapePresetTable_{};
};

// Fills every table once; reads no file and cannot fail.
void InitDisplayTables(DisplayTables& tables);

}  // namespace qp::tables
