// Feeds arbitrary bytes to the EG-shape file reader. Unless the first byte is zero, the rest is
// framed as a file of the right size with a correct magic and version, so that the count and
// the records are reached and not only the checks in front of them. An accepted file must give
// at most 128 shapes whose names end inside their field, and writing them back as a list must
// reproduce the name bytes and values that were read.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "protocol/eg_shape_file.h"

using namespace qp;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    if (data[0] != 0) {
        bytes.resize(core::kEGShapeFileSize, 0);
        const char magic[] = "Quillon_PadEG";
        std::memcpy(bytes.data(), magic, sizeof magic);
        bytes[16] = 100;
        bytes[17] = bytes[18] = bytes[19] = 0;
    }
    const auto shapes = core::parseEGShapeFile(bytes);
    if (!shapes) return 0;
    if (shapes->size() > static_cast<std::size_t>(tables::kEGShapePresetCount)) std::abort();

    tables::DisplayTables t;
    for (std::size_t i = 0; i < shapes->size(); ++i) {
        const auto& s = (*shapes)[i];
        if (s.Name[10] != 0 || s.Name[11] != 0) std::abort();
        t.setEGShapePreset(static_cast<int>(i), s);
    }
    const auto image = core::egShapeFileImage(t, static_cast<int>(shapes->size()));
    const auto again = core::parseEGShapeFile(image);
    if (!again || again->size() != shapes->size()) std::abort();
    for (std::size_t i = 0; i < shapes->size(); ++i)
        if (std::memcmp(&(*again)[i], &(*shapes)[i], sizeof(tables::TEGShapePreset)) != 0) std::abort();
    return 0;
}
