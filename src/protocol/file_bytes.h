#pragma once
// Files from outside read whole. Only a regular file is read: a pipe, a device or a socket
// could keep the reader waiting for ever, so anything else is refused before it is opened.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace qp::core {

enum class FileRead {
    Ok,
    NotARegularFile,  // a pipe, a device, a folder, a socket (after following links)
    TooLarge,         // longer than the limit the reader gave
    Failed,           // missing, or could not be opened
    ReadFailed,       // opened, but reading it failed
};

struct FileBytes {
    FileRead status = FileRead::Failed;
    std::vector<std::uint8_t> bytes;  // the whole file when status is Ok, else empty
};

FileBytes readRegularFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace qp::core
