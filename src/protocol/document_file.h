#pragma once
// The editor's own document: a 16-byte header ("Quillon_Pad", a zero byte, int32 version
// 100) followed by the parameter store's byte image exactly as it lies in memory.
#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

#include "protocol/parameter_store.h"

namespace qp::core {

inline constexpr std::size_t kDocumentHeaderSize = 16;
inline constexpr std::size_t kDocumentSize = kDocumentHeaderSize + sizeof(ParameterStore);
inline constexpr std::int32_t kDocumentVersion = 100;
static_assert(kDocumentSize == 12996);

enum class DocumentRead {
    Ok,
    NotADocument,  // wrong size, magic or version
    ReadError,     // the file could not be opened or read
};

// Reads a document into `store`; values that pick a table row are brought into their range.
// On any failure `store` is left exactly as it was. Anything but a regular file is not a
// document, and is not opened.
DocumentRead readDocument(const std::filesystem::path& path, ParameterStore& store);
// The same for the bytes of a whole file.
DocumentRead parseDocument(std::span<const std::uint8_t> bytes, ParameterStore& store);

// The bytes of `store` as a document file: the header, then the store's image.
std::vector<std::byte> documentImage(const ParameterStore& store);

}  // namespace qp::core
