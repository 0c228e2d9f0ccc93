#include "platform/os/atomic_file.h"

#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qp::os {

bool writeFileAtomically(const fs::path& path, std::span<const std::byte> bytes)
{
    std::error_code ec;
    // Through a link, the file it points to is replaced and the link stays.
    fs::path target = path;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        target = fs::weakly_canonical(path, ec);
        if (ec) return false;
    }
    const auto old = fs::status(target, ec);  // not found: a new file
    const bool replacing = fs::exists(old);
    // A write-protected file stays as it is, as writing into it would have failed.
    if (replacing && ((old.permissions() & fs::perms::owner_write) == fs::perms::none ||
                      ::access(target.c_str(), W_OK) != 0))
        return false;

    auto tmp = target;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    if (replacing) fs::permissions(tmp, old.permissions(), ec);
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace qp::os
