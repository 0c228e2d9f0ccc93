/*
 * Checks that a document write which fails partway keeps the previous file byte for byte. A
 * 16-byte soft RLIMIT_FSIZE makes the second writeDocument return false, and SIGXFSZ is ignored so
 * the oversized write returns an error instead of ending the process.
 */
#include "core/document_write.h"

#include "protocol/random_store.h"
#include "support/file_bytes.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace qp::core;

TEST(DocumentFile, AFailedWriteLeavesTheOldDocumentIntact)
{
    // The process id keeps test processes that run at the same time in separate folders.
    const auto dir = fs::temp_directory_path() / ("qp_docw_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto path = dir / "old.qpd";
    ASSERT_TRUE(writeDocument(path, qp::test::randomStore(3)));
    const auto before = qp::test::readBytes(path);
    // A file size limit makes the write fail before the rename (even for root).
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    ::getrlimit(RLIMIT_FSIZE, &oldLimit);
    rlimit small = oldLimit;
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_FALSE(writeDocument(path, qp::test::randomStore(4)));
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(qp::test::readBytes(path), before);
    fs::remove_all(dir);
}
