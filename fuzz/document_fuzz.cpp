// Feeds arbitrary bytes to the document reader. The first byte says whether the rest is the
// whole file or the store image of a document framed here with the right size and header, so
// that the path that takes a document in is reached as well as the checks in front of it.
// A refused file must leave the store alone. A taken one must have every table index in
// range, read back from its own image unchanged, and go out as dumps (as the send-all after
// an open does) that the parser takes again.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_store.h"
#include "protocol/bulk_dump.h"
#include "protocol/document_file.h"
#include "protocol/effect_tail_mirror.h"
#include "protocol/field_table.h"

namespace {

using namespace qp;

using fuzz::displayTables;
using fuzz::initialState;
using fuzz::require;

bool sameBytes(const void* a, const void* b, std::size_t n)
{
    return std::memcmp(a, b, n) == 0;
}

void checkTaken(core::EditorState& state, const std::uint8_t (&pick)[12])
{
    const auto& t = displayTables();
    const auto& s = state.Store;
    fuzz::requireTableIndexesInRange(s);

    // Clamping once is enough, and the store is written and read back byte for byte.
    core::ParameterStore again = s;
    core::clampTableIndexes(again);
    require(sameBytes(&again, &s, sizeof s));
    const auto image = core::documentImage(s);
    core::ParameterStore back{};
    require(core::parseDocument({reinterpret_cast<const std::uint8_t*>(image.data()), image.size()}, back) ==
            core::DocumentRead::Ok);
    require(sameBytes(&back, &s, sizeof s));

    // What an open does next: the mirror from the new store, then send-all.
    core::LoadEffectTailMirror(state, t);
    core::EditorState received = initialState();
    require(core::ParseBulkDump(received, t, core::kRequestPerformance, core::BuildPerformanceDump(s, t)) ==
            core::DumpVerdict::Taken);
    for (int v = 0; v < core::kVoiceCount; ++v)
        require(core::ParseBulkDump(received, t, v, core::BuildVoiceDump(s, v)) == core::DumpVerdict::Taken);
    require(core::ParseBulkDump(received, t, core::kRequestSystem, core::BuildSystemDump(s)) ==
            core::DumpVerdict::Taken);
    // The parameter change an edit of a loaded value sends, for a few fields the input picks.
    const auto fields = core::fieldTable();
    for (std::size_t k = 0; k < sizeof pick; k += 4) {
        const auto& field = fields[(pick[k] * 256u + pick[k + 1]) % fields.size()];
        const core::Unit unit{pick[k + 2] % core::unitCount(field.record),
                              pick[k + 3] % core::operatorCount(field.record), pick[k + 3] % field.count};
        if (const auto message = core::buildParameterChange(s, field, unit, &t))
            require(core::isOneMakerSysEx(*message));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    std::vector<std::uint8_t> file(data + 1, data + size);
    if (data[0] & 1) {
        // The store image as given, cut or padded with zeros to its size, behind a right header.
        file.resize(sizeof(core::ParameterStore));
        const auto header = core::documentImage(core::ParameterStore{});
        file.insert(file.begin(), reinterpret_cast<const std::uint8_t*>(header.data()),
                    reinterpret_cast<const std::uint8_t*>(header.data()) + core::kDocumentHeaderSize);
    }
    // The fields to edit are picked by the input's last bytes.
    std::uint8_t pick[12] = {};
    const std::size_t picked = std::min(size, sizeof pick);
    std::copy_n(data + size - picked, picked, pick);
    core::EditorState state = initialState();
    if (core::parseDocument(file, state.Store) == core::DocumentRead::Ok)
        checkTaken(state, pick);
    else
        require(sameBytes(&state, &initialState(), sizeof state));
    return 0;
}
