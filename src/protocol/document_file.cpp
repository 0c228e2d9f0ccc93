#include "protocol/document_file.h"

#include "protocol/bulk_dump.h"

#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace qp::core {

namespace {
constexpr char kMagic[12] = {'Q', 'u', 'i', 'l', 'l', 'o', 'n', '_', 'P', 'a', 'd', 0};

std::array<std::uint8_t, kDocumentHeaderSize> header()
{
    std::array<std::uint8_t, kDocumentHeaderSize> h{};
    std::memcpy(h.data(), kMagic, sizeof kMagic);
    const std::int32_t v = kDocumentVersion;
    std::memcpy(h.data() + 12, &v, sizeof v);  // the store is little-endian, so is the file
    return h;
}
}  // namespace

DocumentRead readDocument(const std::filesystem::path& path, ParameterStore& store)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return DocumentRead::ReadError;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size < 0) return DocumentRead::ReadError;
    if (static_cast<std::size_t>(size) != kDocumentSize) return DocumentRead::NotADocument;
    in.seekg(0, std::ios::beg);
    std::vector<std::uint8_t> bytes(kDocumentSize);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return DocumentRead::ReadError;
    const auto h = header();
    if (!std::equal(h.begin(), h.end(), bytes.begin())) return DocumentRead::NotADocument;
    std::memcpy(&store, bytes.data() + kDocumentHeaderSize, sizeof(ParameterStore));
    // A document from elsewhere may hold anything; what picks a table row stays within its table.
    clampTableIndexes(store);
    return DocumentRead::Ok;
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
