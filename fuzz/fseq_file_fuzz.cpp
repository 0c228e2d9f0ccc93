// Feeds arbitrary bytes to the formant-sequence file reader as a `.syx` file. An accepted file
// is retargeted at the slot the first byte names and converted: the MIDI file must have the
// size its length field implies, and the slot list must take the sequence's name and size code
// without an index out of range.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "protocol/fseq_file.h"
#include "protocol/smf_file.h"

using namespace qp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const int target = data[0] % 8 - 1;  // -1 .. 6
    auto file = core::parseFseqFile(std::vector<std::uint8_t>(data + 1, data + size));
    if (!file) return 0;
    const std::size_t s = file->bytes.size();
    core::retargetFseq(file->bytes, target);
    const auto smf = core::buildConvertedSmf(*file);
    if (smf.size() != s + (file->header.sizeCode < 2 ? 71 : 72)) std::abort();

    std::array<std::string, core::kFseqSlotCount> items;
    for (int k = 0; k < core::kFseqSlotCount; ++k)
        items[static_cast<std::size_t>(k)] = k % 2 ? core::fseqFreeSlotText(k + 1) : core::fseqNamedSlotText(k + 1, file->header.name);
    for (int slot = 0; slot < core::kFseqSlotCount; ++slot) (void)core::checkFseqWrite(items, slot, file->header.sizeCode);
    return 0;
}
