#include "platform/os/atomic_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
bool write(const fs::path& p, const std::string& text)
{
    return qp::os::writeFileAtomically(p, std::as_bytes(std::span(text.data(), text.size())));
}
}  // namespace

TEST(AtomicFile, ReplacesWholeKeepsPermissionsFollowsLinksAndRefusesProtectedFiles)
{
    const auto dir = fs::temp_directory_path() / ("qp_atomic_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    const auto file = dir / "doc.qpd";
    // A user's own file named like a temporary one is left alone.
    { std::ofstream(dir / "doc.qpd.tmp") << "mine"; }
    ASSERT_TRUE(write(file, "old"));
    // A new file gets the usual permissions, not those of a private temporary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(static_cast<mode_t>(fs::status(file).permissions()), 0666 & ~mask);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(write(file, "new"));
    EXPECT_EQ(readAll(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(readAll(dir / "doc.qpd.tmp"), "mine");

    const auto link = dir / "link.qpd";
    fs::create_symlink(file, link);
    ASSERT_TRUE(write(link, "through the link"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readAll(file), "through the link");

    fs::permissions(file, fs::perms::owner_read);
    EXPECT_FALSE(write(file, "refused"));
    EXPECT_EQ(readAll(file), "through the link");

    EXPECT_FALSE(write(dir / "no" / "such" / "folder.qpd", "x"));
    // Nothing temporary is left behind, neither after success nor after a refusal.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 3u);  // doc.qpd, doc.qpd.tmp, link.qpd
    fs::permissions(file, fs::perms::owner_all);
    fs::remove_all(dir);
}

// A pipe or device where the file should go stays what it is: renaming a file over it would
// replace it for every other program that uses it.
TEST(AtomicFile, RefusesToReplaceAnythingButARegularFile)
{
    const auto dir = fs::temp_directory_path() / ("qp_atomic_special_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto pipe = dir / "pipe.qpd";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(write(pipe, "x"));
    EXPECT_TRUE(fs::is_fifo(pipe));
    fs::create_symlink(pipe, dir / "link.qpd");
    EXPECT_FALSE(write(dir / "link.qpd", "x"));
    EXPECT_TRUE(fs::is_fifo(pipe));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 2u);
    fs::remove_all(dir);
}
