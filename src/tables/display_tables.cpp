/*
 * Builds the display tables and answers lookups into them. InitDisplayTables must run first: it
 * fills the value texts and the effect type table for each type and block, copies the factory EG
 * shapes, and then sets filled_. Until that happens, most lookups return empty text, zero or an
 * empty row. effectType, egShapePreset and setEGShapePreset do not check filled_. Effect rows are
 * converted between a display position and a device value, and turned into dump byte ranges.
 * destinationName joins the insertion layout captions with the controller captions into one
 * numbering, with 0 meaning off.
 */
#include "tables/display_tables.h"

#include <algorithm>

#include "tables/table_data.h"
#include "tables/value_texts.h"

namespace qp::tables {

namespace {

// These empty objects are returned by reference for out-of-range indexes, so callers always get a
// valid object to read.
const TEffectTypeInfo kEmptyEffectType{};
const FseqPresetRow kEmptyFseqPreset{};
const TEGShapePreset kEmptyEGShape{};

bool inRange(int value, int count) { return value >= 0 && value < count; }

// The index is row-major: type 2 of block 1 with three blocks would land at 2 * 3 + 1 = 7.
std::size_t at(int row, int columns, int column)
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
}

// The "Release" in row 1 (variation types 15 and 16, insertion types 23 to 27) travels as the
// bare position, in the parameter change and in the dump alike; every other row adds its
// kind's offset.
bool isBareRow(int row, int kind) { return row == 1 && kind == 12; }

int tailRowCount(int block) { return static_cast<int>(EffectTailRows(block).size()); }

TEffectTypeInfo buildEffectType(int block, int type)
{
    TEffectTypeInfo info;
    const auto& blockSpec = data::kEffectBlocks[static_cast<std::size_t>(block)];
    // Insertion rows get AM 1 before the type check, so even unused rows and unknown types carry
    // it.
    if (block == InsertionBlock)
        info.ParamAM.fill(1);
    // A type the block lacks returns the info untouched apart from the insertion AM fill.
    if (!inRange(type, static_cast<int>(blockSpec.types.size())))
        return info;

    const auto& spec = blockSpec.types[static_cast<std::size_t>(type)];
    info.Name = spec.name;
    info.RowCount = spec.rows;
    std::size_t row = 0;
    auto put = [&](std::string_view caption, std::uint8_t am, std::uint8_t al, std::int32_t kind,
                   std::int32_t defaultPosition) {
        // Rows past kEffectRowCount are dropped without any notice.
        if (row >= kEffectRowCount)
            return;
        info.ParamName[row] = caption;
        info.ParamAM[row] = am;
        info.ParamAL[row] = al;
        info.ParamKind[row] = kind;
        info.ParamDefault[row] = defaultPosition;
        ++row;
    };
    // Layout rows come first, taking a default of 0 when spec.defaults is shorter; the tail rows
    // follow. effectRowDumpBytes relies on the tail rows being last, but RowCount comes from
    // spec.rows rather than from the rows actually put.
    if (spec.layout >= 0) {
        const auto& layout = blockSpec.layouts[static_cast<std::size_t>(spec.layout)];
        for (std::size_t i = 0; i < layout.size(); ++i) {
            const auto& r = layout[i];
            put(r.caption, r.am, r.al, r.kind, i < spec.defaults.size() ? spec.defaults[i] : 0);
        }
    }
    for (const auto& r : blockSpec.tail)
        put(r.caption, r.am, r.al, r.kind, r.defaultPosition);
    return info;
}

}  // namespace

int effectTypeCountOf(int block)
{
    if (!inRange(block, kEffectBlockCount))
        return 0;
    return static_cast<int>(data::kEffectBlocks[static_cast<std::size_t>(block)].types.size());
}

std::span<const EffectRowSpec> EffectTailRows(int block)
{
    if (!inRange(block, kEffectBlockCount))
        return {};
    return data::kEffectBlocks[static_cast<std::size_t>(block)].tail;
}

DisplayTables::DisplayTables()
    : ValueTextTable_(static_cast<std::size_t>(kValuePositionCount * kValueKindCount)),
      EffectTypeTable_(static_cast<std::size_t>(kEffectTypeCount * kEffectBlockCount))
{
}

void InitDisplayTables(DisplayTables& tables)
{
    tables.ValueTextTable_ = buildValueTexts();
    // Every block is built for every type number up to kEffectTypeCount, including type numbers
    // the block lacks.
    for (int type = 0; type < kEffectTypeCount; ++type) {
        for (int block = 0; block < kEffectBlockCount; ++block)
            tables.EffectTypeTable_[at(type, kEffectBlockCount, block)] = buildEffectType(block, type);
    }
    tables.EGShapePresetTable_ = {};
    std::copy(data::kFactoryEGShapes.begin(), data::kFactoryEGShapes.end(), tables.EGShapePresetTable_.begin());
    // filled_ is set last, so lookups stay empty until every table is in place.
    tables.filled_ = true;
}

std::string_view DisplayTables::voiceName(int programIndex, int column) const
{
    if (!filled_ || !inRange(programIndex, kProgramCount) || !inRange(column, kVoiceNameColumnCount))
        return {};
    return data::kVoiceNamesByColumn[static_cast<std::size_t>(column)][static_cast<std::size_t>(programIndex)];
}

std::string_view DisplayTables::fixedFreqText(int fine, int coarse) const
{
    if (!filled_ || !inRange(fine, kFineCount) || coarse < kCoarseMin || coarse > kCoarseMax)
        return {};
    // Coarse value c reads column c - 1.
    return data::kFixedFreqTexts[static_cast<std::size_t>(fine)][static_cast<std::size_t>(coarse - 1)];
}

std::string DisplayTables::valueText(int position, int kind) const
{
    if (!filled_ || !inRange(kind, kValueKindCount))
        return {};
    // The long delay times run past the table and have no entries in it.
    if (isLongDelayKind(kind))
        return position >= 0 && position <= valueMax(kind) ? tenthsText(position + 1) : std::string();
    if (!inRange(position, kValuePositionCount))
        return {};
    return ValueTextTable_[at(position, kValueKindCount, kind)];
}

int DisplayTables::valueOffset(int kind) const
{
    return filled_ && inRange(kind, kValueKindCount) ? data::kValueKinds[static_cast<std::size_t>(kind)].offset : 0;
}

int DisplayTables::valueMax(int kind) const
{
    return filled_ && inRange(kind, kValueKindCount) ? data::kValueKinds[static_cast<std::size_t>(kind)].max : 0;
}

int DisplayTables::valueStep(int kind) const
{
    return filled_ && inRange(kind, kValueKindCount) ? data::kValueKinds[static_cast<std::size_t>(kind)].step : 1;
}

const TEffectTypeInfo& DisplayTables::effectType(int type, int block) const
{
    // No filled_ check here: before InitDisplayTables this returns the default entries sized by
    // the constructor.
    if (!inRange(type, kEffectTypeCount) || !inRange(block, kEffectBlockCount))
        return kEmptyEffectType;
    return EffectTypeTable_[at(type, kEffectBlockCount, block)];
}

const TEffectTypeInfo* DisplayTables::effectRow(int block, int type, int row) const
{
    const TEffectTypeInfo& info = effectType(type, block);
    // A row counts only if it is below both the type's RowCount and kEffectRowCount.
    return row >= 0 && row < info.RowCount && row < kEffectRowCount ? &info : nullptr;
}

int DisplayTables::effectRowDeviceValue(int block, int type, int row, int position) const
{
    const TEffectTypeInfo* info = effectRow(block, type, row);
    if (!info)
        return 0;
    const int kind = info->ParamKind[static_cast<std::size_t>(row)];
    // The position is clamped to 0..max first; then, outside the bare row, the kind's offset is
    // added, so with offset k position 3 goes out as 3 + k.
    const int clamped = std::clamp(position, 0, valueMax(kind));
    return isBareRow(row, kind) ? clamped : clamped + valueOffset(kind);
}

int DisplayTables::effectRowPosition(int block, int type, int row, int deviceValue) const
{
    const TEffectTypeInfo* info = effectRow(block, type, row);
    if (!info)
        return 0;
    const int kind = info->ParamKind[static_cast<std::size_t>(row)];
    // This undoes effectRowDeviceValue: the offset is subtracted except on the bare row, and the
    // result is clamped to the position range.
    const int position = isBareRow(row, kind) ? deviceValue : deviceValue - valueOffset(kind);
    return std::clamp(position, 0, valueMax(kind));
}

DumpBytes DisplayTables::effectRowDumpBytes(int block, int type, int row) const
{
    const TEffectTypeInfo* info = effectRow(block, type, row);
    if (!info)
        return {};
    const auto r = static_cast<std::size_t>(row);
    // The first dump byte is the row's address as one number, AM * 128 + AL.
    const int first = info->ParamAM[r] * 128 + info->ParamAL[r];
    // The last tailRowCount rows of the type are tail rows, and each takes one byte.
    const bool tail = row >= info->RowCount - tailRowCount(block);
    // Reverb rows with AL of 0x60 or more also take one byte; every other row takes two.
    const bool oneByte = tail || (block == ReverbBlock && info->ParamAL[r] >= 0x60);
    return {first, oneByte ? 1 : 2};
}

std::string_view DisplayTables::insertionDestName(int insertionType, int index) const
{
    if (!filled_ || !inRange(index, kInsertionDestCount))
        return {};
    const auto& types = data::kEffectBlocks[InsertionBlock].types;
    if (!inRange(insertionType, static_cast<int>(types.size())))
        return {};
    // Types that share a parameter layout share their destination names.
    const int layout = types[static_cast<std::size_t>(insertionType)].layout + 1;
    return data::kInsertionDestLayouts[static_cast<std::size_t>(layout)][static_cast<std::size_t>(index)];
}

std::string_view DisplayTables::ctrlDestName(int index) const
{
    if (!filled_ || !inRange(index, kCtrlDestCount))
        return {};
    return data::kCtrlDestNames[static_cast<std::size_t>(index)];
}

std::string_view DisplayTables::destinationName(int insertionType, int dest) const
{
    if (!filled_ || !inRange(insertionType, effectTypeCountOf(InsertionBlock)))
        return {};
    // Destination 0 is always "off", whatever the insertion type.
    if (dest == 0)
        return "off";
    if (dest >= 1 && dest <= kInsertionDestCount)
        return insertionDestName(insertionType, dest - 1);
    // Destinations past the insertion range map to controller names; indexes that are negative or
    // past the end come back empty through ctrlDestName.
    return ctrlDestName(dest - 1 - kInsertionDestCount);
}

int DisplayTables::algorithmCarrier(int algorithm, int op) const
{
    // Algorithms are numbered from 1, so algorithm 1 reads row 0.
    if (!filled_ || algorithm < 1 || algorithm > kAlgorithmCount || !inRange(op, kCarrierOperatorCount))
        return 0;
    return data::kAlgorithmCarriers[static_cast<std::size_t>(algorithm - 1)][static_cast<std::size_t>(op)];
}

const FseqPresetRow& DisplayTables::fseqPreset(int index) const
{
    if (!filled_ || !inRange(index, kFseqPresetCount))
        return kEmptyFseqPreset;
    return data::kFseqPresets[static_cast<std::size_t>(index)];
}

const TEGShapePreset& DisplayTables::egShapePreset(int index) const
{
    // The EG shape presets need no filled_; InitDisplayTables later overwrites every entry with
    // the factory shapes, replacing anything set before it.
    if (!inRange(index, kEGShapePresetCount))
        return kEmptyEGShape;
    return EGShapePresetTable_[static_cast<std::size_t>(index)];
}

bool DisplayTables::setEGShapePreset(int index, const TEGShapePreset& preset)
{
    if (!inRange(index, kEGShapePresetCount))
        return false;
    EGShapePresetTable_[static_cast<std::size_t>(index)] = preset;
    return true;
}

}  // namespace qp::tables
