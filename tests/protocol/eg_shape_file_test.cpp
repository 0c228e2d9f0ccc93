// The EG-shape file: the image written from the shape table, and what the reader takes from
// a file or refuses, byte by byte.
#include "protocol/eg_shape_file.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace fs = std::filesystem;
using namespace qp;
using namespace qp::core;
using tables::TEGShapePreset;

namespace {

using Bytes = std::vector<std::uint8_t>;

fs::path tempDir()
{
    auto d = fs::temp_directory_path() / ("qp_eg_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(d);
    return d;
}

Bytes slice(const Bytes& b, std::size_t at, std::size_t n)
{
    return {b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n)};
}

tables::DisplayTables factoryTables()
{
    tables::DisplayTables t;
    tables::InitDisplayTables(t);
    return t;
}

// clang-format off
// The header of a file of `count` shapes, worked out by hand.
Bytes header(std::uint8_t count0, std::uint8_t count1 = 0, std::uint8_t count2 = 0, std::uint8_t count3 = 0)
{
    return {0x51, 0x75, 0x69, 0x6C, 0x6C, 0x6F, 0x6E, 0x5F, 0x50, 0x61, 0x64, 0x45,  // "Quillon_PadE"
            0x47, 0x00, 0x00, 0x00,                                                  // "G", zero, reserved
            0x64, 0x00, 0x00, 0x00,                                                  // version 100
            count0, count1, count2, count3};
}
// clang-format on

std::string nameOf(const TEGShapePreset& s)
{
    return std::string(s.Name, strnlen(s.Name, sizeof s.Name));
}

std::array<std::int32_t, 10> valuesOf(const TEGShapePreset& s)
{
    return {s.Hold, s.Time1, s.Time2, s.Time3, s.Time4, s.TimeScaling, s.Level1, s.Level2, s.Level3, s.Level4};
}

}  // namespace

TEST(EGShapeFile, FactoryListImage)
{
    const auto t = factoryTables();
    const Bytes image = egShapeFileImage(t, 23);

    ASSERT_EQ(image.size(), 6680u);
    EXPECT_EQ(slice(image, 0, 24), header(0x17));
    // clang-format off
    // Record 0, "EG Init": hold 0, times 0, 20, 20, 0, scaling 0, levels 99, 99, 99, 0.
    EXPECT_EQ(slice(image, 24, 52),
              (Bytes{0x45, 0x47, 0x20, 0x49, 0x6E, 0x69, 0x74, 0, 0, 0, 0, 0,  // "EG Init"
                     0, 0, 0, 0,    0, 0, 0, 0,    0x14, 0, 0, 0, 0x14, 0, 0, 0, 0, 0, 0, 0,
                     0, 0, 0, 0,    0x63, 0, 0, 0, 0x63, 0, 0, 0, 0x63, 0, 0, 0, 0, 0, 0, 0}));
    // Record 1, "Piano": hold 0, times 0, 68, 80, 43, scaling 4, levels 99, 75, 0, 0.
    EXPECT_EQ(slice(image, 76, 52),
              (Bytes{0x50, 0x69, 0x61, 0x6E, 0x6F, 0, 0, 0, 0, 0, 0, 0,  // "Piano"
                     0, 0, 0, 0,    0, 0, 0, 0,    0x44, 0, 0, 0, 0x50, 0, 0, 0, 0x2B, 0, 0, 0,
                     0x04, 0, 0, 0, 0x63, 0, 0, 0, 0x4B, 0, 0, 0, 0, 0, 0, 0,    0, 0, 0, 0}));
    // Record 13 at 24 + 52 x 13, "Synth SE": the one factory hold (32) and scaling 7.
    EXPECT_EQ(slice(image, 700, 52),
              (Bytes{0x53, 0x79, 0x6E, 0x74, 0x68, 0x20, 0x53, 0x45, 0, 0, 0, 0,  // "Synth SE"
                     0x20, 0, 0, 0, 0x3D, 0, 0, 0, 0x14, 0, 0, 0, 0x14, 0, 0, 0, 0, 0, 0, 0,
                     0x07, 0, 0, 0, 0x63, 0, 0, 0, 0x63, 0, 0, 0, 0, 0, 0, 0,    0, 0, 0, 0}));
    // clang-format on
    // Records 23..127 are empty in a fresh table.
    EXPECT_EQ(slice(image, 24 + 52 * 23, 52 * 105), Bytes(52 * 105, 0));
}

TEST(EGShapeFile, WriterKeepsRecordsBeyondTheCountAndEndsEveryNameField)
{
    auto t = factoryTables();
    TEGShapePreset odd{};
    std::memset(odd.Name, 'x', sizeof odd.Name);  // no zero byte anywhere in the field
    odd.Name[0] = static_cast<char>(0xE9);        // an 8-bit character passes as it is
    odd.Time2 = -5;
    odd.Level4 = 150;
    ASSERT_TRUE(t.setEGShapePreset(127, odd));

    for (const int count : {0, 200, -1}) {
        const Bytes image = egShapeFileImage(t, count);
        // The count written is the list's own, brought into 0..128; every record is written.
        EXPECT_EQ(image[20], count == 200 ? 0x80 : 0x00) << count;
        EXPECT_EQ(slice(image, 76, 5), (Bytes{0x50, 0x69, 0x61, 0x6E, 0x6F})) << count;
        // clang-format off
        EXPECT_EQ(slice(image, 24 + 52 * 127, 52),
                  (Bytes{0xE9, 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', 0,  // byte 11 zero
                         0, 0, 0, 0, 0, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x96, 0, 0, 0}))
            << count;
        // clang-format on
    }
}

TEST(EGShapeFile, SavedListReadsBackWithTheSameNamesAndValues)
{
    const auto t = factoryTables();
    const auto path = tempDir() / "factory.eg";
    qp::test::writeBytes(path, egShapeFileImage(t, 23));

    std::vector<TEGShapePreset> shapes;
    ASSERT_EQ(readEGShapeFile(path, shapes), EGShapeRead::Ok);
    ASSERT_EQ(shapes.size(), 23u);
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(nameOf(shapes[static_cast<std::size_t>(i)]), nameOf(t.egShapePreset(i))) << i;
        EXPECT_EQ(valuesOf(shapes[static_cast<std::size_t>(i)]), valuesOf(t.egShapePreset(i))) << i;
    }
    EXPECT_EQ(nameOf(shapes[11]), "Synth Lead");  // the factory name of ten characters
}

TEST(EGShapeFile, ReaderTakesCountsAndValuesAsTheyStand)
{
    Bytes image = header(0x01);
    image.resize(6680, 0);
    // clang-format off
    // Record 0: a twelve-byte name, hold 150, time2 -5, time scaling 9.
    const Bytes record0 = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L',
                           0x96, 0, 0, 0, 0, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF, 0x14, 0, 0, 0, 0, 0, 0, 0,
                           0x09, 0, 0, 0, 0x63, 0, 0, 0, 0x63, 0, 0, 0, 0x63, 0, 0, 0, 0, 0, 0, 0};
    // clang-format on
    std::copy(record0.begin(), record0.end(), image.begin() + 24);
    image[24 + 52 * 127] = 'Z';  // the last record, beyond every count below but 128 and more

    struct Case {
        Bytes count;
        std::size_t shapes;
    };
    const std::vector<Case> cases = {
        {{0x01, 0, 0, 0}, 1},
        {{0x00, 0, 0, 0}, 0},
        {{0x80, 0, 0, 0}, 128},
        {{0xC8, 0, 0, 0}, 128},           // 200
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0},    // -1
        {{0x00, 0x00, 0x00, 0x80}, 0},    // the most negative
        {{0xFF, 0xFF, 0xFF, 0x7F}, 128},  // the largest
    };
    for (const auto& c : cases) {
        std::copy(c.count.begin(), c.count.end(), image.begin() + 20);
        const auto shapes = parseEGShapeFile(image);
        ASSERT_TRUE(shapes) << int(c.count[0]);
        ASSERT_EQ(shapes->size(), c.shapes) << int(c.count[0]);
        if (c.shapes == 0) continue;
        const TEGShapePreset& s = shapes->front();
        // Name bytes 0..9, then zero to the end of the field.
        EXPECT_EQ(Bytes(s.Name, s.Name + 12), (Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 0, 0}));
        EXPECT_EQ(valuesOf(s), (std::array<std::int32_t, 10>{150, 0, -5, 20, 0, 9, 99, 99, 99, 0}));
        if (c.shapes == 128) {
            EXPECT_EQ(nameOf(shapes->back()), "Z");
        }
    }
}

TEST(EGShapeFile, RefusedImages)
{
    Bytes good = header(0x17);
    good.resize(6680, 0);
    ASSERT_TRUE(parseEGShapeFile(good));

    auto changed = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    Bytes longer = good;
    longer.push_back(0);
    Bytes shorter = good;
    shorter.pop_back();

    struct Case {
        const char* what;
        Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"6,679 bytes", shorter},
        {"6,681 bytes", longer},
        {"empty", {}},
        {"version 101", changed(16, 0x65)},
        {"version 100 + 2^24", changed(19, 0x01)},
        {"magic Quillon_PadEX", changed(12, 0x58)},
        {"magic without its zero byte", changed(13, 0x20)},
        {"a document's magic", changed(11, 0x00)},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseEGShapeFile(c.bytes)) << c.what;

    // The reserved bytes are not read.
    Bytes reserved = good;
    reserved[14] = 0xAA;
    reserved[15] = 0x55;
    EXPECT_TRUE(parseEGShapeFile(reserved));
}

TEST(EGShapeFile, FileVerdictsLeaveTheShapesAloneOnFailure)
{
    const auto dir = tempDir();
    Bytes good = header(0x01);
    good.resize(6680, 0);
    good[24] = 'N';
    Bytes longer = good;
    longer.push_back(0);
    qp::test::writeBytes(dir / "good.eg", good);
    qp::test::writeBytes(dir / "long.eg", longer);
    qp::test::writeBytes(dir / "empty.eg", {});

    const std::vector<TEGShapePreset> before(3);
    struct Case {
        fs::path path;
        EGShapeRead verdict;
    };
    const std::vector<Case> cases = {
        {dir / "long.eg", EGShapeRead::NotOurFile},
        {dir / "empty.eg", EGShapeRead::NotOurFile},
        {dir / "missing.eg", EGShapeRead::NotOurFile},  // a file that cannot be opened
        {dir, EGShapeRead::NotOurFile},                 // a folder is no file at all
        {"/dev/zero", EGShapeRead::NotOurFile},         // nor is a device, however much it gives
        {"/proc/self/mem", EGShapeRead::ReadError},     // opens, but its first byte can't be read
    };
    for (const auto& c : cases) {
        auto shapes = before;
        EXPECT_EQ(readEGShapeFile(c.path, shapes), c.verdict) << c.path;
        EXPECT_EQ(shapes.size(), 3u) << c.path;
    }
    std::vector<TEGShapePreset> shapes = before;
    ASSERT_EQ(readEGShapeFile(dir / "good.eg", shapes), EGShapeRead::Ok);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(nameOf(shapes[0]), "N");
}
