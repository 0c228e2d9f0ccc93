#pragma once
#include <filesystem>
#include <span>

namespace qp::os {

// Writes `bytes` to a temporary file beside `path` and renames it over `path`: either the
// whole new content is there afterwards, or the old file is left untouched. A file that is
// write-protected is refused; a replaced file keeps its permissions; through a symbolic link
// the file it points to is replaced.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes);

}  // namespace qp::os
