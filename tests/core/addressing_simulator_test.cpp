// End to end through the simulated synthesizer, which knows the addressing rule on its own:
// every addressed field, changed alone, must change exactly the bytes of its image that the
// editor's own dumps change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/midi/simulator_synth.h"
#include "protocol/bulk_dump.h"
#include "protocol/field_table.h"
#include "protocol/field_units.h"
#include "protocol/store_init.h"
#include "protocol/sysex.h"
#include "tables/built_tables.h"

namespace qp::core {
namespace {

using Image = std::vector<std::vector<uint8_t>>;  // performance, voices 1-4, system

Image editorImage(const ParameterStore& store)
{
    auto data = [](const auto& dump) { return std::vector<uint8_t>(dump.begin() + 9, dump.end() - 2); };
    Image image{data(BuildPerformanceDump(store, test::builtTables()))};
    for (int v = 0; v < kVoiceCount; ++v) image.push_back(data(BuildVoiceDump(store, v)));
    image.push_back(data(BuildSystemDump(store)));
    return image;
}

Image simulatorImage(const midi::SimulatedRO1V& synth)
{
    auto copy = [](std::span<const uint8_t> s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    Image image{copy(synth.performance())};
    for (int v = 0; v < kVoiceCount; ++v) image.push_back(copy(synth.voice(v)));
    image.push_back(copy(synth.system()));
    return image;
}

// The simulator with the editor's dumps of the store received into its edit buffers.
void loadInto(midi::SimulatedRO1V& synth, const ParameterStore& store)
{
    const auto& tables = test::builtTables();
    EXPECT_TRUE(synth.receive(BuildPerformanceDump(store, tables)).empty());
    for (int v = 0; v < kVoiceCount; ++v) EXPECT_TRUE(synth.receive(BuildVoiceDump(store, v)).empty());
    EXPECT_TRUE(synth.receive(BuildSystemDump(store)).empty());
}

// Where a selector picks one of two fields for an address, the store is set so that `f` is the
// one on the wire, as the page shows only that one's control.
void putOnWire(ParameterStore& store, const FieldDesc& f, Unit u)
{
    if (f.condOffset < 0 || isOnWire(store, f, u)) return;
    const FieldDesc* selector = findField(f.record, f.condOffset);
    ASSERT_NE(selector, nullptr);
    for (int32_t v = selector->min; v <= selector->max && !isOnWire(store, f, u); ++v)
        writeField(store, *selector, u, v);
    ASSERT_TRUE(isOnWire(store, f, u));
}

// Sends the change of `f` from s0 to s1 to a simulator holding s0; what changes there must be
// what changes in the editor's dumps.
void expectSimulatorFollows(const ParameterStore& s0, const ParameterStore& s1, const FieldDesc& f, Unit u)
{
    const auto& tables = test::builtTables();
    midi::SimulatedRO1V synth;
    loadInto(synth, s0);
    const Image before = editorImage(s0);
    ASSERT_EQ(simulatorImage(synth), before);
    const auto message = buildParameterChange(s1, f, u, &tables);
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(synth.receive(*message).empty());
    EXPECT_TRUE(synth.refused().empty()) << "refused";
    const Image after = editorImage(s1);
    EXPECT_NE(after, before) << "the change is in no dump";
    EXPECT_EQ(simulatorImage(synth), after);
}

TEST(Addressing, EveryParameterChangeMovesTheSimulatorExactlyWhereTheDumpsChange)
{
    EditorState state;
    InitAllData(state, test::builtTables());
    int checked = 0;
    for (const auto& f : fieldTable()) {
        if (f.coding == Coding::EffectRow || (f.travel != Travel::Both && f.travel != Travel::MessageOnly)) continue;
        if (f.name.ends_with("Type") && f.record == Record::PfmEffect) continue;  // below
        forEachUnit(f, [&](Unit u) {
            SCOPED_TRACE(describe(f, u));
            ParameterStore s0 = state.Store;
            putOnWire(s0, f, u);
            ParameterStore s1 = s0;
            writeField(s1, f, u, changedValue(f, readField(s1, f, u)));
            // Both page handlers of the filter switch write both of its copies.
            if (f.name == "TVcCommon.FilterPartSw")
                s1.PfmPart[u.index].FilterSw = s1.Voice[u.index].Common.FilterPartSw;
            expectSimulatorFollows(s0, s1, f, u);
            ++checked;
        });
    }
    EXPECT_GT(checked, 2000);
}

TEST(Addressing, EveryEffectRowChangeMovesTheSimulatorExactlyWhereTheDumpChanges)
{
    const auto& tables = test::builtTables();
    EditorState state;
    InitAllData(state, tables);
    const char* rows[] = {"TPfmEffect.ReverbPara", "TPfmEffect.VariationPara", "TPfmEffect.InsertionPara"};
    const char* types[] = {"TPfmEffect.ReverbType", "TPfmEffect.VariationType", "TPfmEffect.InsertionType"};
    for (int block = 0; block < tables::kEffectBlockCount; ++block) {
        const auto& rowField = *findField(rows[block]);
        const auto& typeField = *findField(types[block]);
        for (int type = 0; type < tables::effectTypeCountOf(block); ++type) {
            const auto& info = tables.effectType(type, block);
            ParameterStore s0 = state.Store;
            writeField(s0, typeField, Unit{}, type);
            for (int r = 0; r < kEffectRowCount; ++r) writeField(s0, rowField, Unit{0, 0, r}, info.ParamDefault[r]);
            for (int r = 0; r < info.RowCount; ++r) {
                SCOPED_TRACE(std::string(rows[block]) + " type " + std::to_string(type) + " row " + std::to_string(r));
                ParameterStore s1 = s0;
                const int32_t max = tables.valueMax(info.ParamKind[r]);
                writeField(s1, rowField, Unit{0, 0, r}, info.ParamDefault[r] == max ? 0 : max);
                expectSimulatorFollows(s0, s1, rowField, Unit{0, 0, r});
            }

            // A new type changes only the type byte on the synthesizer, which reads the rows it holds
            // by the new type; the editor reinterprets its stored rows instead (and the Effect sheet
            // sends the new type's rows), so only the row bytes may differ.
            SCOPED_TRACE(std::string(types[block]) + " from " + std::to_string(type));
            midi::SimulatedRO1V synth;
            loadInto(synth, s0);
            ParameterStore s1 = s0;
            const int next = (type + 1) % tables::effectTypeCountOf(block);
            writeField(s1, typeField, Unit{}, next);
            // The tail rows keep their values across the change, as the Effect sheet does it.
            const int tail = static_cast<int>(tables::EffectTailRows(block).size());
            for (int i = 1; i <= tail; ++i)
                writeField(s1, rowField, Unit{0, 0, tables.effectType(next, block).RowCount - i},
                           readField(s0, rowField, Unit{0, 0, info.RowCount - i}));
            EXPECT_TRUE(synth.receive(*buildParameterChange(s1, typeField, Unit{}, &tables)).empty());
            const Image before = editorImage(s0), after = editorImage(s1), sim = simulatorImage(synth);
            const int typeByte = dumpPlaceOf(s1, typeField, Unit{}, &tables)->index;
            for (size_t d = 0; d < kPerformanceDumpDataBytes; ++d) {
                const bool rowByte = d >= 80 && d < 168;
                if (d == static_cast<size_t>(typeByte) || !rowByte) {
                    EXPECT_EQ(sim[0][d], after[0][d]) << d;
                } else {
                    EXPECT_EQ(sim[0][d], before[0][d]) << d;
                }
            }
            EXPECT_NE(sim[0][typeByte], before[0][typeByte]);
        }
    }
}

}  // namespace
}  // namespace qp::core
