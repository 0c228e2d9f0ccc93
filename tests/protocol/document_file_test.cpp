/*
 * Checks how a parameter store is saved as a document and read back. A document is 12,996 bytes: a
 * 16-byte header (eleven magic characters, a zero at byte 11, version 100 as a little-endian
 * 32-bit number) and then the store's raw memory, so the store is 12,980 bytes. Reading returns
 * the exact bytes except for table-index fields, which it clamps into range. Every refusal,
 * whether wrong size, magic, version, a missing file or something that is not a regular file,
 * leaves the caller's store untouched.
 */
#include "protocol/document_file.h"

#include "protocol/bulk_dump.h"
#include "protocol/field_table.h"
#include "protocol/fseq_file.h"
#include "protocol/random_store.h"
#include "support/file_bytes.h"
#include "support/odd_files.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace fs = std::filesystem;
using namespace qp::core;

namespace {
// The folder is named after the process id and shared by every test in this file, so each test
// uses its own file names inside it; it is created if missing and never removed.
fs::path tempDir()
{
    auto d = fs::temp_directory_path() / ("qp_doc_" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
}

// A document as the editor writes it: the image of the store, nothing else.
bool writeDocument(const fs::path& p, const ParameterStore& store)
{
    const auto bytes = documentImage(store);
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Returns the stream's state after the write, so a file that could not be opened or fully
    // written gives false.
    return static_cast<bool>(out);
}

}  // namespace

TEST(DocumentFile, HeaderAndRoundTripKeepEveryByteFillersIncluded)
{
    const auto path = tempDir() / "round.qpd";
    ParameterStore store = qp::test::randomStore(7);  // filler bytes hold whatever they held
    // Reading clamps table indexes, so the store is clamped first; otherwise the byte-for-byte
    // comparison after reading back would fail on random out-of-range values.
    clampTableIndexes(store);                 // a document the editor itself could have written
    ASSERT_TRUE(writeDocument(path, store));
    const auto bytes = qp::test::readBytes(path);
    ASSERT_EQ(bytes.size(), 12996u);
    const std::uint8_t header[16] = {'Q', 'u', 'i', 'l', 'l', 'o', 'n', '_', 'P', 'a', 'd', 0, 100, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bytes.data(), header, 16), 0);
    // The body is the store's memory as it lies, padding and filler bytes included, right after
    // the header.
    EXPECT_EQ(std::memcmp(bytes.data() + 16, &store, sizeof store), 0);

    ParameterStore back{};
    ASSERT_EQ(readDocument(path, back), DocumentRead::Ok);
    EXPECT_EQ(std::memcmp(&back, &store, sizeof store), 0);
}

TEST(DocumentFile, ValuesThatPickATableRowAreBroughtIntoTheirRange)
{
    const auto path = tempDir() / "wild.qpd";
    ParameterStore wild = qp::test::randomStore(9);
    // Each value lies outside its field's range: too high, too low, or zero where the lowest
    // allowed is 1. Reading is expected to move each one to the nearest end of its range.
    wild.PfmPart[2].PrgNum = 5000;
    wild.PfmPart[0].BankNum = -3;
    wild.PfmEffect.VariationType = 99;
    wild.PfmFseq.FseqPre = 90;
    wild.Voice[3].Common.Algorithm = 0;
    ASSERT_TRUE(writeDocument(path, wild));
    ParameterStore back{};
    ASSERT_EQ(readDocument(path, back), DocumentRead::Ok);
    EXPECT_EQ(back.PfmPart[2].PrgNum, fieldOf(&TPfmPart::PrgNum).max);
    EXPECT_EQ(back.PfmPart[0].BankNum, fieldOf(&TPfmPart::BankNum).min);
    EXPECT_EQ(back.PfmEffect.VariationType, fieldOf(&TPfmEffect::VariationType).max);
    EXPECT_EQ(back.PfmFseq.FseqPre, 89);
    EXPECT_EQ(back.Voice[3].Common.Algorithm, 1);
    // Everything else is as written.
    ParameterStore expected = wild;
    clampTableIndexes(expected);
    // The read result equals the written store with only `clampTableIndexes` applied, so reading
    // changes no other byte.
    EXPECT_EQ(std::memcmp(&back, &expected, sizeof back), 0);
    EXPECT_EQ(std::memcmp(back.PfmCommon.Name, wild.PfmCommon.Name, sizeof wild.PfmCommon.Name), 0);
}

TEST(DocumentFile, RefusalsLeaveTheStoreAsItWas)
{
    const auto dir = tempDir();
    const auto good = dir / "good.qpd";
    ASSERT_TRUE(writeDocument(good, qp::test::randomStore(1)));
    const auto valid = qp::test::readBytes(good);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    ASSERT_EQ(valid.size(), 12996u);
    // Each bad image differs from a valid one in a single way: one byte shorter or longer, one
    // byte changed in the magic, the version or the zero at byte 11, or no bytes at all.
    const std::vector<std::uint8_t> shorter(valid.begin(), valid.end() - 1);
    auto longer = valid;
    longer.push_back(0);
    auto magic = valid;
    magic[3] = 'X';
    auto version = valid;
    version[12] = 101;
    auto byte11 = valid;
    byte11[11] = 'x';
    const std::vector<Case> cases = {{"12,995 bytes", shorter}, {"12,997 bytes", longer}, {"wrong magic", magic},
                                     {"version 101", version},  {"byte 11 not zero", byte11}, {"empty", {}}};
    const ParameterStore original = qp::test::randomStore(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = dir / "bad.qpd";
        qp::test::writeBytes(p, c.bytes);
        ParameterStore store = original;
        // A refused file must not write even part of the store before it is refused.
        EXPECT_EQ(readDocument(p, store), DocumentRead::NotADocument);
        EXPECT_EQ(std::memcmp(&store, &original, sizeof store), 0);
    }
    ParameterStore store = original;
    // A file that cannot be opened is a read error, not a non-document.
    EXPECT_EQ(readDocument(dir / "missing.qpd", store), DocumentRead::ReadError);
    EXPECT_EQ(std::memcmp(&store, &original, sizeof store), 0);
}

// A pipe, a device or a folder given as a file is refused without being opened for reading:
// reading a pipe nobody writes to would wait for ever.
TEST(OutsideFiles, ThatAreNotRegularFilesAreRefusedUnread)
{
    const auto dir = tempDir();
    qp::test::WatchedFifo fifo(dir / "pipe.qpd");
    ASSERT_TRUE(fifo.made());
    for (const fs::path& p : {fifo.path(), fs::path("/dev/null"), dir}) {
        SCOPED_TRACE(p.string());
        ParameterStore store = qp::test::randomStore(5);
        const ParameterStore before = store;
        EXPECT_EQ(readDocument(p, store), DocumentRead::NotADocument);
        EXPECT_EQ(std::memcmp(&store, &before, sizeof store), 0);
        EXPECT_FALSE(readSysExFile(p));
        EXPECT_FALSE(readFseqFile(p));
    }
    // The kind of file is checked before the path is opened. A FIFO opened for reading with no
    // writer would block for ever.
    EXPECT_FALSE(fifo.openedForReading());
    // Through a link, the file it points to counts.
    const auto target = dir / "real.qpd";
    ASSERT_TRUE(writeDocument(target, qp::test::randomStore(6)));
    fs::create_symlink(target, dir / "link.qpd");
    ParameterStore store{};
    // A symbolic link to a regular document is followed and read like the target itself.
    EXPECT_EQ(readDocument(dir / "link.qpd", store), DocumentRead::Ok);
    fs::remove(dir / "link.qpd");
}
