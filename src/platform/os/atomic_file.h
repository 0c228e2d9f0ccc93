#pragma once
#include <filesystem>
#include <span>

namespace qp::os {

// Writes `bytes` to a temporary file beside `path` and renames it over `path`: either the
// whole new content is there afterwards, or the old file is left untouched. A file that is
// write-protected is refused, and so is anything that is not a regular file (a pipe, a
// device); a replaced file keeps its permissions; through a symbolic link the file it points
// to is replaced.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes);

// A write past the process's file-size limit raises a signal that ends the program unless it
// is ignored; ignored, the write just fails. Sets that, unless a handler is installed already.
// writeFileAtomically does it itself; the program calls it at start for its other writes.
void letWritesFailPastTheFileSizeLimit();

}  // namespace qp::os
