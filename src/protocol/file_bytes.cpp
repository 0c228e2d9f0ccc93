#include "protocol/file_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qp::core {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool isRegular(const struct stat& st)
{
    return S_ISREG(st.st_mode);
}

}  // namespace

FileBytes readRegularFile(const std::filesystem::path& path, std::size_t limit)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {FileRead::Failed, {}};
    if (!isRegular(st)) return {FileRead::NotARegularFile, {}};
    // Should the file be swapped for a pipe in between, the open must not wait for a writer
    // either; the type is then checked on what was opened.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return {FileRead::Failed, {}};
    if (::fstat(fd.get(), &st) != 0) return {FileRead::Failed, {}};
    if (!isRegular(st)) return {FileRead::NotARegularFile, {}};

    // One byte past the limit tells a file at the limit from a larger one; the size the file
    // reports is not trusted (files under /proc report none).
    FileBytes file{FileRead::Ok, std::vector<std::uint8_t>(limit + 1)};
    std::size_t got = 0;
    while (got < file.bytes.size()) {
        const ssize_t n = ::read(fd.get(), file.bytes.data() + got, file.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {FileRead::ReadFailed, {}};
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) return {FileRead::TooLarge, {}};
    file.bytes.resize(got);
    return file;
}

}  // namespace qp::core
