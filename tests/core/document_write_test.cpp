#include "core/document_write.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace qp::core;

namespace {
std::vector<std::uint8_t> readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

ParameterStore randomStore(unsigned seed)
{
    ParameterStore s;
    std::mt19937 rng(seed);
    auto* bytes = reinterpret_cast<std::uint8_t*>(&s);
    for (size_t i = 0; i < sizeof s; ++i) bytes[i] = static_cast<std::uint8_t>(rng());
    return s;
}
}  // namespace

TEST(DocumentFile, AFailedWriteLeavesTheOldDocumentIntact)
{
    const auto dir = fs::temp_directory_path() / ("qp_docw_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto path = dir / "old.qpd";
    ASSERT_TRUE(writeDocument(path, randomStore(3)));
    const auto before = readAll(path);
    // A file size limit makes the write fail before the rename (even for root).
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ::getrlimit(RLIMIT_FSIZE, &oldLimit);
    rlimit small = oldLimit;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_FALSE(writeDocument(path, randomStore(4)));
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(readAll(path), before);
    fs::remove_all(dir);
}
