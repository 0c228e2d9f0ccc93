#include "platform/os/atomic_file.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qp::os {

namespace {

bool writeAll(int fd, std::span<const std::byte> bytes)
{
    const auto* p = reinterpret_cast<const char*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void letWritesFailPastTheFileSizeLimit()
{
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

bool writeFileAtomically(const fs::path& path, std::span<const std::byte> bytes)
{
    // Checked on every write: a limit smaller than the file must fail the save, never end
    // the program with the user's changes in it.
    letWritesFailPastTheFileSizeLimit();
    std::error_code ec;
    // Through a link, the file it points to is replaced and the link stays.
    fs::path target = path;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        target = fs::weakly_canonical(path, ec);
        if (ec) return false;
    }
    const auto old = fs::status(target, ec);  // not found: a new file
    const bool replacing = fs::exists(old);
    // A pipe, a device or a folder is not replaced by a file.
    if (replacing && !fs::is_regular_file(old)) return false;
    // A write-protected file stays as it is, as writing into it would have failed.
    if (replacing && ((old.permissions() & fs::perms::owner_write) == fs::perms::none ||
                      ::access(target.c_str(), W_OK) != 0))
        return false;

    // A unique name in the same folder: rename stays on one file system, and a user's own
    // file with a similar name is never touched.
    std::string tmp = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    const mode_t mode = replacing ? static_cast<mode_t>(old.permissions()) : newFileMode();
    // Synced before the rename, so a power cut leaves either the old or the whole new file;
    // errors that show only at close (quota, network folders) count as failures.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        fs::rename(tmp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(target.parent_path().empty() ? "." : target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace qp::os
