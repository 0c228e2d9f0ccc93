// Every addressed field, changed alone, must send a message whose address lands - by the
// synthesizer's addressing rule and its exceptions - on the byte that the dump byte maps give
// for that field. The expected bytes below are transcribed from the dump byte maps, not from
// the address lists the descriptors were written from.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "protocol/bulk_dump.h"
#include "protocol/field_table.h"
#include "protocol/store_init.h"
#include "protocol/sysex.h"
#include "protocol/field_units.h"
#include "tables/built_tables.h"

namespace qp::core {
namespace {

// One field's location in a dump. mappedPlace turns it into a byte as base + unitStride × unit
// index + 62 × operator + element, so these three numbers fully fix where every unit of the field
// lands.
struct MapEntry {
    DumpBlock block;
    int base;        // byte of part/voice/set/operator 0, name position 0
    int unitStride;  // added per part or controller set
    // Width of the field in dump bytes. It is 2 for the speed, offset and loop pairs and for the
    // controller source pairs, and 1 otherwise.
    int bytes = 1;
};

// Short block aliases keep each add call below on one line.
constexpr auto P = DumpBlock::Performance;
constexpr auto V = DumpBlock::Voice;
constexpr auto S = DumpBlock::System;

// Data bytes of the performance, system and voice dumps, by field.
const std::map<std::string, MapEntry>& dumpMap()
{
    // Built once, on the first call, by an immediately invoked lambda. A function-local static is
    // initialised exactly once even under concurrent first calls.
    static const std::map<std::string, MapEntry> m = [] {
        std::map<std::string, MapEntry> m;
        // Assigning through m[name] means a second add of the same name replaces the first. A
        // stride of 0 is for fields that occur once per block.
        auto add = [&](const std::string& name, DumpBlock b, int base, int stride = 0, int bytes = 1) {
            m[name] = MapEntry{b, base, stride, bytes};
        };
        // Name characters are the field's elements, so character 3 of the performance name lands
        // on byte 0 + 3 = 3.
        add("TPfmCommon.Name", P, 0);
        add("TPfmCommon.Category", P, 14);
        add("TPfmCommon.Volume", P, 16);
        add("TPfmCommon.Pan", P, 17);
        add("TPfmCommon.Noteshift", P, 18);
        add("TPfmCommon.ReverbRtn", P, 170);
        add("TPfmCommon.VariationRtn", P, 173);
        // The receive channel is keyed under the performance common record, but its byte is in the
        // system dump.
        add("TPfmCommon.Ch", S, 9);
        add("TPfmEffect.IndividualOutput", P, 20);
        add("TPfmFseq.Part", P, 21);
        add("TPfmFseq.FseqBank", P, 22);
        // FseqInt and FseqPre both expect byte 23, so whichever one is changed, the message must
        // land on the same byte.
        add("TPfmFseq.FseqInt", P, 23);
        add("TPfmFseq.FseqPre", P, 23);
        // Speedmidi and Speed share the pair at 24-25. The parse test shows that a pair value
        // below 100 is read as the clock division and a value from 100 on is read as Speed + 100.
        add("TPfmFseq.Speedmidi", P, 24, 0, 2);
        add("TPfmFseq.Speed", P, 24, 0, 2);
        add("TPfmFseq.StartOffset", P, 26, 0, 2);
        add("TPfmFseq.LoopStart", P, 28, 0, 2);
        add("TPfmFseq.LoopEnd", P, 30, 0, 2);
        add("TPfmFseq.LoopMode", P, 32);
        add("TPfmFseq.Mode", P, 33);
        add("TPfmFseq.SpeedVel", P, 34);
        add("TPfmFseq.Pitch", P, 35);
        add("TPfmFseq.KeyOnTrig", P, 36);
        add("TPfmFseq.StartDelay", P, 38);
        add("TPfmFseq.LevelVel", P, 39);
        // Each controller set has one part-switch byte, at 40 + set. Set 3's switches are on byte
        // 43.
        for (const char* sw : {"P1", "P2", "P3", "P4"}) add(std::string("TCtrlSet.") + sw, P, 40, 1);
        // All fourteen sources of a set share one two-byte pair at 48 + 2 × set. For example, set
        // 2 uses bytes 52-53.
        for (const char* sw :
             {"KN1", "KN2", "KN3", "KN4", "MC1", "MC2", "MC3", "MC4", "FC", "BC", "MW", "CAT", "PAT", "PB"})
            add(std::string("TCtrlSet.") + sw, P, 48, 2, 2);
        // Destination and depth each take one byte per set, at 64 + set and 72 + set.
        add("TCtrlSet.Dest", P, 64, 1);
        add("TCtrlSet.Depth", P, 72, 1);
        add("TPfmEffect.ReverbType", P, 168);
        add("TPfmEffect.VariationType", P, 171);
        add("TPfmEffect.InsertionType", P, 175);
        const char* eq[] = {"EQ_LowGain", "EQ_LowFreq",  "EQ_LowQ",     "EQ_LowShape", "EQ_MidGain",  "EQ_MidFreq",
                            "EQ_MidQ",    "EQ_HighGain", "EQ_HighFreq", "EQ_HighQ",    "EQ_HighShape"};
        // The eleven equalizer fields follow the array order from byte 180. EQ_MidGain (i = 4) is
        // at byte 184.
        for (int i = 0; i < 11; ++i) add(std::string("TPfmEffect.") + eq[i], P, 180 + i);

        const char* part[] = {"ReserveNote",  "BankNum",       "PrgNum",       "RcvChMax",      "RcvCh",
                              "MonoPoly",     "MonoPriority",  "FilterSw",     "NoteShift",     "Detune",
                              "VNBalance",    "Volume",        "VelSensDepth", "VelSensOffset", "Pan",
                              "NoteLimitLow", "NoteLimitHigh", "DryLevel",     "VariationSend", "ReverbSend",
                              "InsEffectSw",  "LFO1Speed",     "LFO1Pmod",     "LFO1Delay",     "FilterFreq",
                              "FilterReso",   "EGAtkTime",     "EGDecayTime",  "EGReleaseTime", "Formant",
                              "Fm",           "FilterEGDepth", "PEGInitLvl",   "PEGAtkTime",    "PEGRelLvl",
                              "PEGRelTime",   "PortaSw",       "PortaTime",    "PBRange",       "PBRangeLo",
                              "PanScale",     "PanMod",        "VelLimitLow",  "VelLimitHigh",  "ExpLimitLo",
                              "SustainRcvSw", "LFO2Speed",     "LFO2FltMod"};
        // Each part field sits at 192 + 52 × part + its list position. Pan (position 14) of part 2
        // is at 192 + 104 + 14 = 310.
        for (int i = 0; i < 48; ++i) add(std::string("TPfmPart.") + part[i], P, 192 + i, 52);
        // PortaMode shares byte 36 with PortaSw. The bulk test expects 3 there when both are 1.
        add("TPfmPart.PortaMode", P, 192 + 36, 52);

        // The array index is the system dump byte. nullptr slots are bytes with no field in this
        // map, and the loop below skips them.
        const char* sys[] = {"MstrTune",      nullptr,        nullptr,      nullptr,     nullptr,     nullptr,
                             "MstrNote",      "DumpInterval", "RcvPgmMode", nullptr,     nullptr,     "KNCtrlMode",
                             nullptr,         "BCCurve",      "VelCrv",     nullptr,     nullptr,     "RcvNote",
                             "RcvBankSelect", "RcvPgmChange", "RcvKNCtrl",  "TrnKNCtrl", "AssignKN1", "AssignKN2",
                             "AssignKN3",     "AssignKN4",    "AssignMC1",  "AssignMC2", "AssignMC3", "AssignMC4",
                             "AssignFC",      "AssignBC",     "AssignFrm",  "AssignFM",  "Note1",     "Velocity1",
                             "Note2",         "Velocity2",    "Note3",      "Velocity3", "Note4",     "Velocity4"};
        for (int i = 0; i < 42; ++i)
            if (sys[i]) add(std::string("TSysParam.") + sys[i], S, i);
        // The memory field's byte, 71, lies past the 42-entry array, so it is added on its own.
        add("TSysParam.FseqMemory", S, 71);

        add("TVoice.Name", V, 0);
        // Listed in byte order, not name order. PitchEGLv3 is at 62, apart from the other pitch EG
        // levels at 31-34.
        const std::pair<const char*, int> common[] = {{"Category", 14},
                                                      {"LFO1Waveform", 16},
                                                      {"LFO1Speed", 17},
                                                      {"LFO1Delay", 18},
                                                      {"LFO1KeySync", 19},
                                                      {"LFO1PModDepth", 21},
                                                      {"LFO1AModDepth", 22},
                                                      {"LFO1FreqModDepth", 23},
                                                      {"LFO2Waveform", 24},
                                                      {"LFO2Speed", 25},
                                                      {"LFO2Phase", 28},
                                                      {"LFO2KeySync", 29},
                                                      {"NoteShift", 30},
                                                      {"PitchEGLv0", 31},
                                                      {"PitchEGLv1", 32},
                                                      {"PitchEGLv2", 33},
                                                      {"PitchEGLv4", 34},
                                                      {"PitchEGTime1", 35},
                                                      {"PitchEGTime2", 36},
                                                      {"PitchEGTime3", 37},
                                                      {"PitchEGTime4", 38},
                                                      {"PitchEGVelocitySens", 39},
                                                      {"Algorithm", 44},
                                                      {"PitchEGRange", 59},
                                                      {"PitchEGTimeScaling", 60},
                                                      {"Feedback", 61},
                                                      {"PitchEGLv3", 62},
                                                      {"FilterType", 84},
                                                      {"FilterResonance", 85},
                                                      {"FilterResoVelSns", 86},
                                                      {"FilterCutoffFreq", 87},
                                                      {"FilterEGDepthVelSns", 88},
                                                      {"LFO1FltModDepth", 89},
                                                      {"LFO2FltModDepth", 90},
                                                      {"FilterFreqScaling", 91},
                                                      {"FilterFScaleBP", 92},
                                                      {"FilterInputGain", 93},
                                                      {"FilterEGDepth", 100},
                                                      {"FilterEGLv4", 101},
                                                      {"FilterEGLv1", 102},
                                                      {"FilterEGLv2", 103},
                                                      {"FilterEGLv3", 104},
                                                      {"FilterEGTime1", 105},
                                                      {"FilterEGTime2", 106},
                                                      {"FilterEGTime3", 107},
                                                      {"FilterEGTime4", 108},
                                                      {"FilterEGTimeScaling", 110},
                                                      {"FilterEGAtkTVelSns", 110}};
        for (const auto& [name, d] : common) add(std::string("TVcCommon.") + name, V, d);
        // For each of the five formant and FM slots, Operator and Parameter share one byte, and
        // CtlDepth sits five bytes later. Fm3CtlDepth is at 79 + 2 = 81.
        for (int i = 0; i < 5; ++i) {
            const auto n = std::to_string(i + 1);
            add("TVcCommon.Frmt" + n + "Operator", V, 64 + i);
            add("TVcCommon.Frmt" + n + "Parameter", V, 64 + i);
            add("TVcCommon.Frmt" + n + "CtlDepth", V, 69 + i);
            add("TVcCommon.Fm" + n + "Operator", V, 74 + i);
            add("TVcCommon.Fm" + n + "Parameter", V, 74 + i);
            add("TVcCommon.Fm" + n + "CtlDepth", V, 79 + i);
        }
        // Operator fields: the byte within the operator's 62-byte block.
        const std::pair<const char*, int> voiced[] = {
            {"Transpose", 0},       {"KeySync", 0},      {"FreqCoarse", 1},     {"FreqFine", 2},
            {"FreqScaling", 3},     {"Form", 4},         {"SnsWidthBias", 4},   {"FseqTrk", 5},
            {"Skirt", 5},           {"FreqMode", 5},     {"BandWidth", 6},      {"Resonance", 6},
            {"Detune", 7},          {"FrqEGInitLvl", 8}, {"FrqEGAtakLvl", 9},   {"FrqEGAtakTime", 10},
            {"FrqEGDecayTime", 11}, {"EGLv1", 12},       {"EGLv2", 13},         {"EGLv3", 14},
            {"EGLv4", 15},          {"EGTime1", 16},     {"EGTime2", 17},       {"EGTime3", 18},
            {"EGTime4", 19},        {"EGHold", 20},      {"EGTimeScaling", 21}, {"OutputLvl", 22},
            {"LSBP", 23},           {"LSLeftDepth", 24}, {"LSRightDepth", 25},  {"LSLeftCrv", 26},
            {"LSRightCrv", 27},     {"PitchMod", 31},    {"SnsFreqBias", 31},   {"SnsFreqVel", 32},
            {"FreqMod", 32},        {"SnsAmpVel", 33},   {"AmpMod", 33},        {"SnsAmpEGBias", 34}};
        // Only the offset within the operator block is stored here. mappedPlace adds 62 × op, so
        // FreqCoarse of operator 3 is at 112 + 186 + 1 = 299.
        for (const auto& [name, i] : voiced) add(std::string("TVcVoicedOp.") + name, V, 112 + i);
        // Unvoiced fields use offsets 35-61 of the same 62-byte block, so operator k's voiced and
        // unvoiced fields share one block.
        const std::pair<const char*, int> unvoiced[] = {
            {"Transpose", 35},      {"FreqCoarse", 36},   {"FreqMode", 36},     {"FreqFine", 37},
            {"FreqScaling", 38},    {"BandWidth", 39},    {"SnsWidthBias", 40}, {"Skirt", 41},
            {"Resonance", 41},      {"FrqEGInitLvl", 42}, {"FrqEGAtakLvl", 43}, {"FrqEGAtakTime", 44},
            {"FrqEGDecayTime", 45}, {"OutputLvl", 46},    {"LvlScaling", 47},   {"EGLv1", 48},
            {"EGLv2", 49},          {"EGLv3", 50},        {"EGLv4", 51},        {"EGTime1", 52},
            {"EGTime2", 53},        {"EGTime3", 54},      {"EGTime4", 55},      {"EGHold", 56},
            {"EGTimeScaling", 57},  {"SnsFreqBias", 58},  {"SnsFreqVel", 59},   {"FreqMod", 59},
            {"SnsAmpVel", 60},      {"AmpMod", 60},       {"SnsAmpEGBias", 61}};
        for (const auto& [name, i] : unvoiced) add(std::string("TVcUnvoicedOp.") + name, V, 112 + i);
        return m;
    }();
    return m;
}

// The dump byte the maps give for a field of a unit.
std::optional<DumpPlace> mappedPlace(const FieldDesc& f, Unit u)
{
    // Held as a std::string so the comparisons below compare text.
    const std::string name(f.name);
    // Operator attenuation and the formant-sequence switches sit among the voice-common bytes.
    if (name == "TVcVoicedOp.OPAtt") return DumpPlace{V, 45 + u.op, 1};
    // Operator 7 has byte 40 to itself, and the other operators share byte 41. The bulk test
    // expects 0x05 on byte 41 when operators 0 and 2 are on.
    if (name == "TVcVoicedOp.FseqSw") return DumpPlace{V, u.op == 7 ? 40 : 41, 1};
    if (name == "TVcUnvoicedOp.FseqSw") return DumpPlace{V, u.op == 7 ? 42 : 43, 1};
    const auto it = dumpMap().find(name);
    // A field with no map entry is expected to have no dump byte. The test then requires
    // dumpPlaceOf and rulePlace to give nullopt as well.
    if (it == dumpMap().end()) return std::nullopt;
    const auto& e = it->second;
    // For records without operators, op stays 0 and its term drops out. TCtrlSet.KN1 of set 3
    // gives 48 + 2 × 3 = 54, two bytes wide.
    return DumpPlace{e.block, e.base + e.unitStride * u.index + 62 * u.op + u.elem, e.bytes};
}

// The addressing rule applied to a message's address bytes, with its exceptions.
std::optional<DumpPlace> rulePlace(const ParameterChange& m, const FieldDesc& f, int bytes)
{
    // The address high, mid and low bytes follow the four header bytes of the ten-byte parameter
    // change.
    const int ah = m[4], am = m[5], al = m[6];
    const std::string name(f.name);
    // With no dump byte, the expectation from mappedPlace is nullopt too, so the check still
    // passes.
    if (name == "TVcCommon.FilterPartSw") return std::nullopt;  // the voice dump has no byte for it
    // A system address maps its low byte straight to the system dump byte.
    if (ah == 0x00) return DumpPlace{S, al, bytes};
    // The mid byte counts 128s. Address 10 01 0A gives 128 + 10 = 138, and 10 00 6A gives 106.
    if (ah == 0x10) return DumpPlace{P, am * 128 + al, bytes};
    // High bytes 30-33 select the part. Address 32 xx 04 gives 192 + 52 × 2 + 4 = 300.
    if (ah >= 0x30 && ah <= 0x33) return DumpPlace{P, 192 + 52 * (ah - 0x30) + al, bytes};
    // High bytes 40-43 address voice-common bytes by the low byte alone. Only attenuation uses the
    // mid byte, as the operator number.
    if (ah >= 0x40 && ah <= 0x43) {
        if (name == "TVcVoicedOp.OPAtt") return DumpPlace{V, 45 + am, bytes};
        return DumpPlace{V, al, bytes};
    }
    // High bytes 60-63 are operator fields, with the mid byte as the operator. Mid 3, low 01 gives
    // 112 + 186 + 1 = 299.
    if (ah >= 0x60 && ah <= 0x63) return DumpPlace{V, 112 + 62 * am + al, bytes};
    // Any other high byte has no rule, so it can only match a field without a mapped byte.
    return std::nullopt;
}

TEST(Addressing, EveryFieldLandsOnItsDumpByteByTheAddressingRule)
{
    EditorState state;
    // The initialised state gives every field its default value, so each change starts from known
    // contents.
    InitAllData(state, test::builtTables());
    int checked = 0;
    for (const auto& f : fieldTable()) {
        // Effect-row addresses depend on the effect type, so the second test covers them.
        if (f.coding == Coding::EffectRow) continue;  // checked per effect type below
        // Every combination of unit index, operator and element is visited, including each
        // character of a name.
        for (int index = 0; index < unitCount(f.record); ++index)
            for (int op = 0; op < operatorCount(f.record); ++op)
                for (int elem = 0; elem < f.count; ++elem) {
                    const Unit u{index, op, elem};
                    SCOPED_TRACE(describe(f, u));
                    // Each case works on a fresh copy, and state.Store stays the unchanged
                    // reference for the byte comparison.
                    ParameterStore store = state.Store;
                    // The message built before the change is compared later to prove that the
                    // field's value is carried.
                    const auto before = buildParameterChange(store, f, u);
                    writeField(store, f, u, changedValue(f, readField(store, f, u)));

                    // Only the field's own bytes change.
                    const auto* a = reinterpret_cast<const uint8_t*>(&state.Store);
                    const auto* b = reinterpret_cast<const uint8_t*>(&store);
                    int differing = 0;
                    for (size_t i = 0; i < sizeof store; ++i) differing += a[i] != b[i];
                    EXPECT_GE(differing, 1);
                    EXPECT_LE(differing, f.size);

                    // These are the bytes transcribed from the maps, not computed from the field
                    // descriptors.
                    const auto expected = mappedPlace(f, u);
                    EXPECT_EQ(dumpPlaceOf(store, f, u), expected);
                    const auto message = buildParameterChange(store, f, u);
                    // Fields that travel in neither Both nor MessageOnly mode must produce no
                    // message at all.
                    if (f.travel != Travel::Both && f.travel != Travel::MessageOnly) {
                        EXPECT_FALSE(message.has_value());
                        continue;
                    }
                    ASSERT_TRUE(message.has_value());
                    ASSERT_TRUE(before.has_value());
                    // The fixed frame bytes and the closing F7 at index 9 make every message
                    // exactly ten bytes long.
                    EXPECT_EQ((*message)[0], 0xF0);
                    EXPECT_EQ((*message)[1], 0x43);
                    EXPECT_EQ((*message)[2], 0x10);
                    EXPECT_EQ((*message)[3], 0x5E);
                    EXPECT_EQ((*message)[9], 0xF7);
                    // If the field's value were not in its own message, the changed store would
                    // build the same bytes as before.
                    EXPECT_NE(*message, *before) << "the field is not in its own message";
                    // When the maps give no byte, a width of 1 is passed and rulePlace must also
                    // give nullopt.
                    EXPECT_EQ(rulePlace(*message, f, expected ? expected->bytes : 1), expected);
                    ++checked;
                }
    }
    // This floor catches the loops silently running far fewer cases, for example after a table
    // shrinks.
    EXPECT_GT(checked, 2000);
}

TEST(Addressing, EffectRowsLandOnTheirTypeRowBytesAndTailRowsOnTheFixedOnes)
{
    const auto& tables = test::builtTables();
    // The number of types tried per block; the loop indexes types 0 to count - 1.
    const int typeCounts[] = {17, 29, 41};
    const char* rows[] = {"TPfmEffect.ReverbPara", "TPfmEffect.VariationPara", "TPfmEffect.InsertionPara"};
    // The tail rows' fixed bytes, last row first.
    const std::vector<int> tails[] = {{169}, {174, 172}, {179, 178, 177, 176}};
    for (int block = 0; block < 3; ++block) {
        const auto& f = *findField(rows[block]);
        for (int type = 0; type < typeCounts[block]; ++type) {
            // The store is zeroed apart from the types. All three types are set to one index, and
            // the per-block loop bound keeps each within its block.
            ParameterStore store{};
            store.PfmEffect.ReverbType = store.PfmEffect.VariationType = store.PfmEffect.InsertionType = type;
            const auto& info = tables.effectType(type, block);
            for (int r = 0; r < kEffectRowCount; ++r) {
                SCOPED_TRACE(std::string(rows[block]) + " type " + std::to_string(type) + " row " + std::to_string(r));
                const auto m = buildParameterChange(store, f, Unit{0, 0, r}, &tables);
                const auto place = dumpPlaceOf(store, f, Unit{0, 0, r}, &tables);
                // Rows past a type's row count must have neither a message nor a dump byte.
                if (r >= info.RowCount) {
                    EXPECT_FALSE(m.has_value());
                    EXPECT_FALSE(place.has_value());
                    continue;
                }
                ASSERT_TRUE(m && place);
                // Effect rows are always addressed in the 10 area, with mid and low bytes taken
                // from the type's table.
                EXPECT_EQ((*m)[4], 0x10);
                EXPECT_EQ((*m)[5], info.ParamAM[r]);
                EXPECT_EQ((*m)[6], info.ParamAL[r]);
                EXPECT_EQ(rulePlace(*m, f, place->bytes), place);
                // fromEnd is 0 for the last row. With 9 insertion rows, row 8 maps to 179 and row
                // 5 to 176.
                const int fromEnd = info.RowCount - 1 - r;
                if (fromEnd < static_cast<int>(tails[block].size())) {
                    EXPECT_EQ(*place, (DumpPlace{P, tails[block][fromEnd], 1}));
                } else {
                    // Every other row must fall in 80-167, between the controller depths ending at
                    // 79 and the reverb type at 168.
                    EXPECT_GE(place->index, 80);
                    EXPECT_LE(place->index + place->bytes - 1, 167);
                }
            }
        }
    }
}

// Fields that share an address are packed into disjoint bits of one device value, or are the
// two alternatives a selector chooses between; apart from the part filter switch's copy, no
// address is shared across records or units.
TEST(Addressing, FieldsSharingAnAddressArePackedIntoDisjointBits)
{
    struct Holder {
        const FieldDesc* f;
        Unit u;
    };
    // Key is (high, mid, low); each entry lists every field unit sending to that address.
    std::map<std::tuple<int, int, int>, std::vector<Holder>> byAddress;
    // addressOf takes the store, so a zeroed store fixes any value-dependent address, such as
    // effect type 0.
    const ParameterStore store{};
    for (const auto& f : fieldTable())
        for (int index = 0; index < unitCount(f.record); ++index)
            for (int op = 0; op < operatorCount(f.record); ++op)
                for (int elem = 0; elem < f.count; ++elem)
                    if (const auto a = addressOf(store, f, Unit{index, op, elem}))
                        byAddress[{a->ah, a->am, a->al}].push_back({&f, Unit{index, op, elem}});
    for (const auto& [address, holders] : byAddress) {
        SCOPED_TRACE(std::string(holders[0].f->name));
        for (size_t i = 0; i < holders.size(); ++i)
            for (size_t j = i + 1; j < holders.size(); ++j) {
                const auto& x = holders[i];
                const auto& y = holders[j];
                // The one device parameter stored twice: the part's filter switch and the voice's copy.
                if (x.f->name == "TPfmPart.FilterSw" && y.f->name == "TVcCommon.FilterPartSw") {
                    // Part n's switch and voice n's copy must address the same unit.
                    EXPECT_EQ(x.u.index, y.u.index);
                    continue;
                }
                EXPECT_EQ(x.f->record, y.f->record) << y.f->name;
                EXPECT_EQ(x.u.index, y.u.index) << y.f->name;
                // A non-negative condOffset names a selector. Two fields with the same selector
                // are alternatives, and only one is in use at a time.
                const bool alternatives = x.f->condOffset >= 0 && x.f->condOffset == y.f->condOffset;
                if (alternatives) continue;
                // The mask covers bits ones starting at the field's shift. Three bits at shift 4
                // give 0x70.
                const uint32_t bx = ((1u << x.f->bits) - 1) << shiftOf(*x.f, x.u);
                const uint32_t by = ((1u << y.f->bits) - 1) << shiftOf(*y.f, y.u);
                // Overlapping masks would mean that writing one field changes the other.
                EXPECT_EQ(bx & by, 0u) << x.f->name << " and " << y.f->name;
            }
    }
}

}  // namespace
}  // namespace qp::core
