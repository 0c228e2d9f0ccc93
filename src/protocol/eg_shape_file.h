#pragma once
// The EG-shape file (.eg): the operator EG-shape list kept apart from documents. 6,680 bytes,
// integers little-endian: "Quillon_PadEG" and a zero byte, two reserved bytes, int32 version
// 100, int32 count of valid shapes, then all 128 shape records of 52 bytes each (a 12-byte
// name field, then Hold, Time1..Time4, TimeScaling, Level1..Level4 as int32).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "tables/display_tables.h"

namespace qp::core {

inline constexpr std::size_t kEGShapeHeaderSize = 24;
inline constexpr std::size_t kEGShapeRecordSize = 52;
inline constexpr std::size_t kEGShapeFileSize =
    kEGShapeHeaderSize + kEGShapeRecordSize * static_cast<std::size_t>(tables::kEGShapePresetCount);
inline constexpr std::int32_t kEGShapeFileVersion = 100;
// The name field holds at most this many characters; the byte after them is always zero.
inline constexpr int kEGShapeNameLength = 10;
static_assert(kEGShapeFileSize == 6680);

// The file's bytes: the header with `count` (brought into 0..128) and every record of the
// table, those from `count` on as the table holds them. Of each name field bytes 0..10 come
// from the table and byte 11 is zero; the reserved header bytes are zero.
std::vector<std::uint8_t> egShapeFileImage(const tables::DisplayTables& tables, int count);

// The shapes of a file image, the first `count` records: a count above 128 takes all 128,
// a count below 0 none. Each name keeps bytes 0..9 and ends at byte 10 at the latest (bytes
// 10 and 11 are zero); the values are taken as they stand, unchecked. Nothing when the image
// is not 6,680 bytes, its magic is not "Quillon_PadEG" or its version is not 100.
std::optional<std::vector<tables::TEGShapePreset>> parseEGShapeFile(std::span<const std::uint8_t> bytes);

enum class EGShapeRead {
    Ok,
    NotOurFile,  // cannot be opened, not a regular file, or wrong size, magic or version
    ReadError,   // opened, but its bytes could not be read
};

// Reads a file into `shapes`; on any failure `shapes` is left as it was. A pipe, a device or a
// folder is refused unread.
EGShapeRead readEGShapeFile(const std::filesystem::path& path, std::vector<tables::TEGShapePreset>& shapes);

}  // namespace qp::core
