/*
 * Writes and reads the editor's document file: a fixed 16-byte header, then the parameter store's
 * raw bytes. parseDocument accepts only bytes of the exact size with an identical header, copies
 * the store image, then clamps the table-index fields. readDocument maps the file-read status onto
 * the document verdicts. documentImage builds the same layout in reverse.
 */
#include "protocol/document_file.h"

#include "protocol/bulk_dump.h"
#include "protocol/file_bytes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace qp::core {

namespace {
// The 12 bytes, including the terminating zero, fill header offsets 0 to 11.
constexpr char kMagic[12] = {'Q', 'u', 'i', 'l', 'l', 'o', 'n', '_', 'P', 'a', 'd', 0};

std::array<std::uint8_t, kDocumentHeaderSize> header()
{
    std::array<std::uint8_t, kDocumentHeaderSize> h{};
    std::memcpy(h.data(), kMagic, sizeof kMagic);
    const std::int32_t v = kDocumentVersion;
    // The version fills offsets 12 to 15, so all 16 header bytes are set.
    std::memcpy(h.data() + 12, &v, sizeof v);  // the store is little-endian, so is the file
    return h;
}
}  // namespace

DocumentRead parseDocument(std::span<const std::uint8_t> bytes, ParameterStore& store)
{
    if (bytes.size() != kDocumentSize) return DocumentRead::NotADocument;
    const auto h = header();
    // All 16 bytes are compared, so a different version is also NotADocument.
    if (!std::equal(h.begin(), h.end(), bytes.begin())) return DocumentRead::NotADocument;
    // The store is written only after both checks pass, so a failed read leaves it unchanged.
    std::memcpy(&store, bytes.data() + kDocumentHeaderSize, sizeof(ParameterStore));
    // A document from elsewhere may hold anything; what picks a table row stays within its table.
    clampTableIndexes(store);
    return DocumentRead::Ok;
}

DocumentRead readDocument(const std::filesystem::path& path, ParameterStore& store)
{
    const auto file = readRegularFile(path, kDocumentSize);
    switch (file.status) {
        case FileRead::Ok:
            return parseDocument(file.bytes, store);
        case FileRead::NotARegularFile:
        case FileRead::TooLarge:
            return DocumentRead::NotADocument;
        case FileRead::Failed:
        case FileRead::ReadFailed:
            // An open or read failure falls through to ReadError.
            break;
    }
    return DocumentRead::ReadError;
}

std::vector<std::byte> documentImage(const ParameterStore& store)
{
    std::vector<std::byte> bytes(kDocumentSize);
    const auto h = header();
    std::memcpy(bytes.data(), h.data(), h.size());
    std::memcpy(bytes.data() + kDocumentHeaderSize, &store, sizeof store);
    return bytes;
}

}  // namespace qp::core
