/*
 * Builds and reads the EG-shape file image: a 24-byte header (magic, version, count) and then
 * fixed 52-byte records. Integers are written and read byte by byte in little-endian order,
 * whatever the host's byte order. egShapeFileImage always writes every record of the table.
 * parseEGShapeFile checks size, magic and version before it takes only the first `count` records.
 * readEGShapeFile reads the file through readRegularFile, maps its statuses and then parses the
 * bytes.
 */
#include "protocol/eg_shape_file.h"

#include "protocol/file_bytes.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qp::core {

namespace {

using tables::TEGShapePreset;

// Fourteen bytes with the terminating zero; bytes 14 and 15 are the reserved ones, left zero by
// the zero-filled image, and the version follows at 16.
constexpr std::array<char, 14> kMagic = {'Q', 'u', 'i', 'l', 'l', 'o', 'n', '_', 'P', 'a', 'd', 'E', 'G', 0};
constexpr std::size_t kVersionAt = 16;
constexpr std::size_t kCountAt = 20;
// The values of a record start right after its name field, so a record is that field's size plus
// ten int32s.
constexpr std::size_t kNameFieldSize = sizeof(TEGShapePreset::Name);

// The ten values in the order they lie in a record.
constexpr std::array<std::int32_t TEGShapePreset::*, 10> kValues = {
    &TEGShapePreset::Hold,   &TEGShapePreset::Time1,       &TEGShapePreset::Time2,  &TEGShapePreset::Time3,
    &TEGShapePreset::Time4,  &TEGShapePreset::TimeScaling, &TEGShapePreset::Level1, &TEGShapePreset::Level2,
    &TEGShapePreset::Level3, &TEGShapePreset::Level4};

// Little-endian, lowest byte first: 0x01020304 is written as 04 03 02 01. A negative value goes
// out as its two's-complement bits.
void putInt32(std::uint8_t* at, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t getInt32(const std::uint8_t* at)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// Example: record 2 starts at 24 + 52 * 2 = 128.
std::size_t recordAt(int index)
{
    return kEGShapeHeaderSize + kEGShapeRecordSize * static_cast<std::size_t>(index);
}

}  // namespace

std::vector<std::uint8_t> egShapeFileImage(const tables::DisplayTables& tables, int count)
{
    std::vector<std::uint8_t> bytes(kEGShapeFileSize, 0);
    std::copy(kMagic.begin(), kMagic.end(), bytes.begin());
    putInt32(bytes.data() + kVersionAt, kEGShapeFileVersion);
    // Only the stored count is clamped; the loop below still writes all records, valid or not.
    putInt32(bytes.data() + kCountAt, std::clamp(count, 0, tables::kEGShapePresetCount));
    for (int i = 0; i < tables::kEGShapePresetCount; ++i) {
        const TEGShapePreset& shape = tables.egShapePreset(i);
        std::uint8_t* record = bytes.data() + recordAt(i);
        // Byte 11 stays zero, so even a name field without its zero byte ends inside the field.
        std::memcpy(record, shape.Name, kEGShapeNameLength + 1);
        // Value v of the record lies at name field + 4 * v, in the order of kValues.
        for (std::size_t v = 0; v < kValues.size(); ++v) putInt32(record + kNameFieldSize + 4 * v, shape.*kValues[v]);
    }
    return bytes;
}

std::optional<std::vector<TEGShapePreset>> parseEGShapeFile(std::span<const std::uint8_t> bytes)
{
    // The exact size is checked first, so every fixed offset read below lies inside the buffer.
    if (bytes.size() != kEGShapeFileSize) return std::nullopt;
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin(),
                    [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; }))
        return std::nullopt;
    if (getInt32(bytes.data() + kVersionAt) != kEGShapeFileVersion) return std::nullopt;

    // A negative count gives an empty list, and that is still a successful parse.
    const int count = std::clamp(getInt32(bytes.data() + kCountAt), 0, tables::kEGShapePresetCount);
    std::vector<TEGShapePreset> shapes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TEGShapePreset& shape = shapes[static_cast<std::size_t>(i)];
        const std::uint8_t* record = bytes.data() + recordAt(i);
        std::memcpy(shape.Name, record, kEGShapeNameLength);  // bytes 10 and 11 stay zero
        for (std::size_t v = 0; v < kValues.size(); ++v) shape.*kValues[v] = getInt32(record + kNameFieldSize + 4 * v);
    }
    return shapes;
}

EGShapeRead readEGShapeFile(const std::filesystem::path& path, std::vector<TEGShapePreset>& shapes)
{
    // A file that can't be opened, or is anything but a regular file of the right size, is
    // not one of ours; a pipe or a device is refused before it is opened.
    const auto file = readRegularFile(path, kEGShapeFileSize);
    // Failures to open or to stat, and a wrong size, count as a foreign file; only a failure while
    // reading the bytes is a read error.
    switch (file.status) {
        case FileRead::Ok:
            break;
        case FileRead::NotARegularFile:
        case FileRead::TooLarge:
        case FileRead::Failed:
            return EGShapeRead::NotOurFile;
        case FileRead::ReadFailed:
            return EGShapeRead::ReadError;
    }
    auto read = parseEGShapeFile(file.bytes);
    if (!read) return EGShapeRead::NotOurFile;
    // `shapes` is replaced only after the whole image has parsed.
    shapes = std::move(*read);
    return EGShapeRead::Ok;
}

}  // namespace qp::core
