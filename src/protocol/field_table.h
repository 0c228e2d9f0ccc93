#pragma once
// One descriptor per field of the parameter store: where it lies, its range and default, the
// synthesizer address it is sent to and how its stored position becomes device bits. Parameter
// change messages, their templates and the bulk dumps are all built from this one table.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <span>
#include <string_view>

#include "protocol/parameter_store.h"

namespace qp::tables {
class DisplayTables;
}

namespace qp::core {

enum class Record : uint8_t {
    PfmCommon,
    PfmPart,
    PfmFseq,
    CtrlSet,
    SysParam,
    PfmEffect,
    Voice,
    VcCommon,
    VcVoicedOp,
    VcUnvoicedOp
};

// Address areas by their address-high base: system 00, performance 10, part 30+p, voice common
// 40+v, operator 60+v (operator in the address-mid byte).
enum class Area : uint8_t { System, Performance, Part, VoiceCommon, Operator };

enum class Coding : uint8_t {
    Plain,      // device value = position
    Offset,     // position + param (param may be negative)
    Invert,     // param - position (the envelope times and levels)
    Channel,    // 0..15 as they are, 16 ("all"/"pfm") as 10h, 17 ("off") as 7Fh
    Assign,     // controller number: position + 1 up to 30, + 2 above (number 32 is skipped)
    Name,       // one message per character position; outside 32..127 and past the end as a space
    EffectRow,  // address and device value from the effect type record of block param
};

// Where a field travels.
enum class Travel : uint8_t {
    Both,         // parameter change and bulk dump
    MessageOnly,  // the voice's filter switch copy: the performance dump carries the part's own
    DumpOnly,     // the note/velocity pairs of the system block: no control, no message
    ReceiveOnly,  // FseqMemory: read from a received system dump, sent as 0
    Never,        // bar maxima and kept values
};

enum class AddressMode : uint8_t {
    Normal,
    OperatorInAM,  // operator attenuation: voice-common area, operator in the address-mid byte
    SwitchMask,    // formant-sequence switches: operator 8 in bit 0 at AL, operators 1-7 at AL + 1
};

enum class DefaultRule : uint8_t {
    Value,             // def
    FirstOther,        // def for instance 0 (part 1, operator 1), alt for the others
    FirstFive,         // def for controller sets 1 to 5, alt for 6 to 8
    OperatorIndex,     // the operator number 0..7
    FseqPresetColumn,  // column def of the first formant-sequence preset
    EffectTypeRow,     // the row's default of effect type def (block from the field)
    NotSet,            // no initialiser writes it
};

enum class DumpBlock : uint8_t { Performance, Voice, System };

struct FieldDesc {
    std::string_view name;
    Record record;
    uint16_t offset;  // byte offset within one record
    uint8_t size;     // bytes of one element: 4 for a slot, 1 for a byte
    uint8_t count;    // elements: 1, 18 effect rows, or the character positions of a name
    int16_t slot;     // slot number as documented (-1 for byte fields)
    int32_t min, max;
    DefaultRule defaultRule;
    int32_t def, defAlt;
    Travel travel;
    Area area;
    AddressMode mode;
    uint8_t am, al;
    uint8_t alStride;  // controller set k adds k * alStride to the address-low byte
    Coding coding;
    int16_t codingParam;
    bool pair;            // a 14-bit value: high 7 bits in DH / the dump byte, low 7 in DL / the next byte
    uint8_t shift, bits;  // the field's bits within the (packed) device value
    int16_t condOffset;   // -1, or the record offset of the field that selects this one
    uint32_t condMask;    // the selecting values (bit v) for which this field is on the wire
    bool condElse;        // on the wire for every other selecting value instead
};

// Which record instance a field is read from: part, controller set or voice in index, the
// operator in op, the effect row or character position in elem.
struct Unit {
    int index = 0;
    int op = 0;
    int elem = 0;
};

struct Address {
    uint8_t ah, am, al;
    friend bool operator==(const Address&, const Address&) = default;
};

struct DumpPlace {
    DumpBlock block;
    int index;  // first data byte
    int bytes;  // 1, or 2 for a 14-bit value (high 7 bits first)
    friend bool operator==(const DumpPlace&, const DumpPlace&) = default;
};

std::span<const FieldDesc> fieldTable();

// The current type of effect block 0 (reverb), 1 (variation) or 2 (insertion).
int32_t effectTypeOf(const TPfmEffect& effect, int block);
// The 18 parameter rows of effect block 0..2; null for any other block.
int32_t* effectRowsOf(TPfmEffect& effect, int block);
const int32_t* effectRowsOf(const TPfmEffect& effect, int block);
// The descriptor of the field at byte offset within a record, or nullptr.
const FieldDesc* findField(Record record, int offset);
const FieldDesc* findField(std::string_view name);

// How many instances a record has: parts, controller sets, voices (operators come in op).
int unitCount(Record record);
int operatorCount(Record record);
bool isValidUnit(const FieldDesc& field, Unit unit);

int32_t readField(const ParameterStore& store, const FieldDesc& field, Unit unit);
void writeField(ParameterStore& store, const FieldDesc& field, Unit unit, int32_t value);

// The stored position turned into the device value this field contributes (before shifting).
int32_t encodeValue(const FieldDesc& field, int32_t position);
// The controller number of item 0..93 of a controller list, which skips controller 32. A
// stored item out of range wraps around rather than overflowing.
constexpr int controllerOfAssignItem(int item)
{
    return item <= 30 ? item + 1 : static_cast<int>(static_cast<unsigned>(item) + 2u);
}

// Where the field's bits sit in its device value; the formant-sequence switches of operators
// 1-7 take bit k of their mask.
int shiftOf(const FieldDesc& field, Unit unit);
// The field's share of its device value: encoded, cut to its bits and shifted into place.
int32_t contributionOf(const ParameterStore& store, const FieldDesc& field, Unit unit);

// False while the selecting field (bank, speed select, form) puts the other field of a pair on
// the wire at this address.
bool isOnWire(const ParameterStore& store, const FieldDesc& field, Unit unit);

// The parameter change address of a field, or nothing for a field that is never sent on its own
// or an effect row that its block's current type does not have.
std::optional<Address> addressOf(const ParameterStore& store, const FieldDesc& field, Unit unit,
                                 const tables::DisplayTables* tables = nullptr);

// Where the synthesizer keeps the field in its bulk dump, by the addressing rule and its
// exceptions; nothing for fields that no dump carries.
std::optional<DumpPlace> dumpPlaceOf(const ParameterStore& store, const FieldDesc& field, Unit unit,
                                     const tables::DisplayTables* tables = nullptr);

// Convenience: the descriptor of a store member, e.g. fieldOf(&TPfmPart::Volume).
template <class Rec>
constexpr Record recordOf();
// clang-format off
template <> constexpr Record recordOf<TPfmCommon>() { return Record::PfmCommon; }
template <> constexpr Record recordOf<TPfmPart>() { return Record::PfmPart; }
template <> constexpr Record recordOf<TPfmFseq>() { return Record::PfmFseq; }
template <> constexpr Record recordOf<TCtrlSet>() { return Record::CtrlSet; }
template <> constexpr Record recordOf<TSysParam>() { return Record::SysParam; }
template <> constexpr Record recordOf<TPfmEffect>() { return Record::PfmEffect; }
template <> constexpr Record recordOf<TVoice>() { return Record::Voice; }
template <> constexpr Record recordOf<TVcCommon>() { return Record::VcCommon; }
template <> constexpr Record recordOf<TVcVoicedOp>() { return Record::VcVoicedOp; }
template <> constexpr Record recordOf<TVcUnvoicedOp>() { return Record::VcUnvoicedOp; }
// clang-format on

template <class Rec, class M>
const FieldDesc& fieldOf(M Rec::*member)
{
    static const Rec probe{};
    const auto offset = reinterpret_cast<const char*>(&(probe.*member)) - reinterpret_cast<const char*>(&probe);
    const FieldDesc* field = findField(recordOf<Rec>(), static_cast<int>(offset));
    if (field == nullptr) throw std::logic_error("a filler has no descriptor");
    return *field;
}

}  // namespace qp::core
