// Feeds arbitrary bytes to the bulk dump parser. The first byte picks the requested block and
// whether the rest is a whole received message or only the data of a dump that is framed here
// with a correct header and checksum, so that the branches that take a dump apart are reached
// as well as the checks in front of them. A taken dump must leave every table index in range
// and a store whose own dump of the block is taken again.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_store.h"
#include "protocol/bulk_dump.h"

namespace {

using namespace qp;

using fuzz::displayTables;
using fuzz::initialState;
using fuzz::require;

std::vector<std::uint8_t> framed(int requested, const std::uint8_t* data, std::size_t size)
{
    core::Address block = core::kSystemBlock;
    int count = core::kSystemDumpDataBytes;
    if (requested >= 0 && requested < core::kVoiceCount) {
        block = core::voiceEditBuffer(requested);
        count = core::kVoiceDumpDataBytes;
    } else if (requested == core::kRequestPerformance) {
        block = core::kPerformanceEditBuffer;
        count = core::kPerformanceDumpDataBytes;
    }
    std::vector<std::uint8_t> m(static_cast<std::size_t>(count) + core::kBulkDumpOverhead);
    core::beginBulkDump(m, block);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count) && i < size; ++i) m[9 + i] = data[i] & 0x7F;
    core::endBulkDump(m);
    return m;
}

void checkTaken(const core::EditorState& state, int requested)
{
    const auto& t = displayTables();
    const auto& s = state.Store;
    fuzz::requireTableIndexesInRange(s);
    const int types[] = {s.PfmEffect.ReverbType, s.PfmEffect.VariationType, s.PfmEffect.InsertionType};
    const std::int32_t* rows[] = {s.PfmEffect.ReverbPara, s.PfmEffect.VariationPara, s.PfmEffect.InsertionPara};
    for (int b = 0; b < 3; ++b) {
        const auto& type = t.effectType(types[b], b);
        for (int r = 0; r < type.RowCount; ++r) require(rows[b][r] >= 0 && rows[b][r] <= t.valueMax(type.ParamKind[r]));
    }
    for (int i = 0; i < core::kTailRowCount; ++i) require(state.EffectTailMirror[i] >= 0 && state.EffectTailMirror[i] <= 127);

    // Whatever was taken, the store's own dump of the block is well formed.
    core::EditorState again = state;
    core::DumpVerdict verdict;
    if (requested == core::kRequestPerformance)
        verdict = core::ParseBulkDump(again, t, requested, core::BuildPerformanceDump(s, t));
    else if (requested == core::kRequestSystem)
        verdict = core::ParseBulkDump(again, t, requested, core::BuildSystemDump(s));
    else
        verdict = core::ParseBulkDump(again, t, requested, core::BuildVoiceDump(s, requested));
    require(verdict == core::DumpVerdict::Taken);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const int requested = (data[0] & 0x0F) % 11;  // 0-3 voices, 4 performance, 9 system, others none
    const bool whole = (data[0] & 0x80) != 0;
    core::EditorState state = initialState();
    const auto message = whole ? std::vector<std::uint8_t>(data + 1, data + size) : framed(requested, data + 1, size - 1);
    const core::DumpVerdict verdict = core::ParseBulkDump(state, displayTables(), requested, message);
    if (verdict == core::DumpVerdict::Taken) {
        checkTaken(state, requested);
    } else {
        require(std::equal(reinterpret_cast<const std::uint8_t*>(&state),
                           reinterpret_cast<const std::uint8_t*>(&state) + sizeof state,
                           reinterpret_cast<const std::uint8_t*>(&initialState())));
    }
    return 0;
}
