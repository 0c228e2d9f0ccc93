/*
 * Tests the picture loader against pictures installed beside the test binary, against files drawn
 * during the test and against deliberately broken files. Qt's own QImage reader serves as the
 * reference for what each picture should look like. Helpers find the program's folder through
 * /proc/self/exe, read and write raw bytes, and measure the largest channel difference between two
 * images of one size. The loading tests run both loadPicture and checkPicture and expect the same
 * pixels or the same refusal from each. A last test checks that drawing on a copied Picture leaves
 * the earlier copy as it was.
 */
#include "platform/ui/picture.h"

#include "platform/ui/image.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Resolves the running executable's symlink, so the lookup needs Linux with /proc mounted; all
// pictures are then found relative to the folder holding the test binary.
fs::path programFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::vector<char> readBytes(const fs::path& path)
{
    // A missing file leaves the stream failed, so the iterator range is empty and an empty vector
    // comes back instead of an error.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::vector<char>& bytes)
{
    // Truncates earlier contents, so each broken case in the loop below fully replaces the
    // previous case's bytes in the same file.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Largest difference of any colour channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    // Only red, green and blue are compared and alpha is ignored; b is indexed by a's width and
    // height, so the caller must pass images of equal size.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            largest = std::max({largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                std::abs(p.blue() - q.blue())});
        }
    return largest;
}

// Compared with Qt's own reader, which shares nothing with the loader's JPEG path.
void expectSameAsQtReads(const fs::path& path, const qp::ui::PictureLoad& load)
{
    // An ASSERT in a void helper returns from this helper only, so a failed load skips the pixel
    // comparison while the calling loop goes on to the next picture.
    ASSERT_TRUE(load.ok()) << load.error;
    const QImage reference(QString::fromStdString(path.string()));
    ASSERT_FALSE(reference.isNull()) << path;
    ASSERT_EQ(load.picture.width(), reference.width()) << path;
    ASSERT_EQ(load.picture.height(), reference.height()) << path;
    // A tolerance of 2 per channel allows small rounding differences between two decoders but
    // still fails on a wrong colour or a shifted picture.
    EXPECT_LE(largestDifference(load.picture.image(), reference), 2) << path;
}

TEST(PictureTest, LoadsEveryPictureBuiltBesideTheProgram)
{
    const fs::path folder = programFolder();
    int width = 0, height = 0;
    // The pictures are named alg_1.jpg to alg_88.jpg; a missing one fails in expectSameAsQtReads,
    // because both the load and Qt's reference fail.
    for (int algorithm = 1; algorithm <= 88; ++algorithm) {
        const fs::path path = folder / "alg" / ("alg_" + std::to_string(algorithm) + ".jpg");
        const qp::ui::PictureLoad load = qp::ui::loadPicture(path);
        expectSameAsQtReads(path, load);
        // Checked and kept compressed, the same picture comes out when it is drawn.
        const qp::ui::PictureLoad checked = qp::ui::checkPicture(path);
        EXPECT_TRUE(checked.picture.compressed()) << path;
        expectSameAsQtReads(path, checked);
        // The first picture's size becomes the size that every later picture must match.
        if (algorithm == 1) {
            width = load.picture.width();
            height = load.picture.height();
        }
        // One size for all; the picker fits them into 150 x 90 thumbnails without bars.
        EXPECT_EQ(load.picture.width(), width) << path;
        EXPECT_EQ(load.picture.height(), height) << path;
        // Width times 3 equal to height times 5 is a 5:3 ratio, the same as 150 x 90, so no
        // thumbnail needs bars.
        EXPECT_EQ(load.picture.width() * 3, load.picture.height() * 5) << path;
    }
    // The four BMP files go through the same comparison, covering a format other than JPEG.
    for (const char* name : {"eq_peak_peak.bmp", "eq_peak_shelv.bmp", "eq_shelv_peak.bmp", "eq_shelv_shelv.bmp"}) {
        const fs::path path = folder / "graphics" / name;
        expectSameAsQtReads(path, qp::ui::loadPicture(path));
    }
}

TEST(PictureTest, DecodesKnownColours)
{
    QTemporaryDir dir;
    // A 32 x 16 picture whose left half is (200, 30, 30) and whose right half is (20, 60, 220), so
    // the interior of each half has one known colour.
    QImage drawn(32, 16, QImage::Format_RGB32);
    drawn.fill(QColor(200, 30, 30));
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x) drawn.setPixelColor(x, y, QColor(20, 60, 220));
    for (const char* format : {"JPG", "BMP"}) {
        const QString file = dir.filePath(QString("known.") + format);
        // The quality 95 matters for JPEG only; the BMP keeps its pixels exactly, and both formats
        // are checked with the same tolerance.
        ASSERT_TRUE(drawn.save(file, format, 95));
        const qp::ui::PictureLoad load = qp::ui::loadPicture(file.toStdString());
        ASSERT_TRUE(load.ok()) << load.error;
        ASSERT_EQ(load.picture.width(), 32);
        ASSERT_EQ(load.picture.height(), 16);
        // Away from the edge where JPEG blurs the two halves together.
        EXPECT_LE(largestDifference(load.picture.image().copy(2, 2, 10, 12), drawn.copy(2, 2, 10, 12)), 6) << format;
        EXPECT_LE(largestDifference(load.picture.image().copy(20, 2, 10, 12), drawn.copy(20, 2, 10, 12)), 6) << format;
    }
}

TEST(PictureTest, BrokenFilesGiveAnErrorText)
{
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    const std::vector<char> jpeg = readBytes(programFolder() / "alg" / "alg_1.jpg");
    const std::vector<char> bmp = readBytes(programFolder() / "graphics" / "eq_peak_peak.bmp");
    // Both sources must be large enough for the cuts at 120 and 20 bytes and for the overwrite 700
    // bytes from the end to fall inside them.
    ASSERT_GT(jpeg.size(), 1000u);
    ASSERT_GT(bmp.size(), 1000u);
    std::vector<char> garbage(4000);
    unsigned seed = 12345;
    // The 4000 bytes come from a fixed seed, so the garbage is the same on every run and a failure
    // can be reproduced.
    for (char& byte : garbage) byte = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);

    struct Case {
        const char* name;
        std::vector<char> bytes;
    };
    // Each case breaks a different stage: no bytes at all, no valid start, a header cut short, a
    // valid start followed by noise, and pixel data truncated or overwritten behind an intact
    // header.
    const Case cases[] = {
        {"empty", {}},
        {"garbage", garbage},
        {"jpeg cut in its pixel data", {jpeg.begin(), jpeg.begin() + jpeg.size() / 2}},
        {"jpeg cut in its header", {jpeg.begin(), jpeg.begin() + 120}},
        {"jpeg start then garbage", [&] {
             // The first four bytes of a real JPEG make the file's start look right, so the
             // refusal must come from what follows.
             std::vector<char> bytes(jpeg.begin(), jpeg.begin() + 4);
             bytes.insert(bytes.end(), garbage.begin(), garbage.end());
             return bytes;
         }()},
        {"jpeg with its pixel data overwritten", [&] {
             std::vector<char> bytes = jpeg;
             // Overwrites 300 bytes beginning 700 bytes before the end, inside the pixel data, and
             // leaves the file's length and its last bytes unchanged.
             std::copy(garbage.begin(), garbage.begin() + 300, bytes.end() - 700);
             return bytes;
         }()},
        {"bmp cut in its pixel data", {bmp.begin(), bmp.begin() + bmp.size() / 2}},
        {"bmp cut in its header", {bmp.begin(), bmp.begin() + 20}},
    };
    // Checking a file refuses exactly what loading it refuses.
    for (auto read : {qp::ui::loadPicture, qp::ui::checkPicture}) {
        for (const Case& c : cases) {
            const fs::path path = folder / "broken";
            writeBytes(path, c.bytes);
            const qp::ui::PictureLoad load = read(path);
            EXPECT_FALSE(load.ok()) << c.name;
            // The error text must contain the file's path, so a message can tell which picture
            // failed.
            EXPECT_NE(load.error.find(path.string()), std::string::npos) << c.name << ": " << load.error;
            EXPECT_TRUE(load.picture.isNull()) << c.name;
        }
        // A file that does not exist and a folder passed as a file must also fail; their error
        // text is not checked.
        for (const fs::path& path : {folder / "missing.jpg", folder}) {
            const qp::ui::PictureLoad load = read(path);
            EXPECT_FALSE(load.ok()) << path;
            EXPECT_TRUE(load.picture.isNull()) << path;
        }
    }
}

}  // namespace

TEST(PictureTest, DrawingOnAPictureLeavesEarlierCopiesAsTheyWere)
{
    QImage src(6, 4, QImage::Format_RGB32);
    src.fill(QColor(0, 0, 255));
    qp::ui::Picture plain(src);
    // framed starts as a copy of plain, and plain must keep its blue corner after framed is drawn
    // on.
    qp::ui::Picture framed = plain;
    {
        auto c = framed.canvas();
        c->setPen(qp::ui::Colors::Red);
        c->setBrushClear();
        c->rectangle({0, 0, 6, 4});
    }
    // Masking with 0xFFFFFF drops the alpha byte of the 32-bit pixel, so only RGB is compared with
    // the colour constant.
    EXPECT_EQ(framed.image().pixel(0, 0) & 0xFFFFFF, qp::ui::Colors::Red);
    EXPECT_EQ(framed.image().pixel(5, 3) & 0xFFFFFF, qp::ui::Colors::Red);
    // With the brush cleared, the rectangle draws only its border, so the inside at (2, 2) stays
    // blue.
    EXPECT_EQ(framed.image().pixel(2, 2) & 0xFFFFFF, qp::ui::Colors::Blue);
    EXPECT_EQ(plain.image().pixel(0, 0) & 0xFFFFFF, qp::ui::Colors::Blue);
}
