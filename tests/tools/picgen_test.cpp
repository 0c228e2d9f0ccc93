/*
 * Checks the picture generator from several sides. Algorithm pictures must fill each operator box
 * with the carrier or modulator colour, and pictures of two algorithms must differ. The low and
 * high EQ bands must give the expected gain at chosen frequencies, and EQ picture names must put
 * the low band's shape first. A raster written as BMP and as JPEG must read back through QImage
 * within a tolerance for each format. Each test builds its own input with picgen calls and
 * compares it with literal expectations, so no state passes between tests.
 */
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "picgen/algorithm_picture.h"
#include "picgen/eq_picture.h"
#include "picgen/image_files.h"

namespace {

using picgen::BandShape;

TEST(PicgenTest, AlgorithmPictureFillsTheCarriers)
{
    struct Case {
        int algorithm;
        // One character per operator, '1' for a carrier and '0' for a modulator. Position 0 is
        // operator 1, so algorithm 66's string marks operator 8 alone as a carrier.
        const char* carriers;  // operators 1 to 8
    };
    const Case cases[] = {{1, "11111111"},  {2, "00011111"},  {9, "11000101"},
                          {66, "00000001"}, {73, "10101111"}, {88, "00011111"}};
    for (const Case& c : cases) {
        const picgen::Raster picture = picgen::drawAlgorithmPicture(c.algorithm);
        for (int op = 0; op < 8; ++op) {
            // Inside the box's border, clear of its digit.
            const picgen::OperatorBox box = picgen::operatorBox(op);
            // Three pixels in from the box's corner lies inside the border and away from the
            // operator's digit, so this pixel is the fill colour itself.
            const picgen::Rgb fill = picture.pixel(box.x + 3, box.y + 3);
            const picgen::Rgb expected = c.carriers[op] == '1' ? picgen::carrierFill : picgen::modulatorFill;
            EXPECT_EQ(fill, expected) << "algorithm " << c.algorithm << " operator " << op + 1;
        }
    }
}

TEST(PicgenTest, AlgorithmPicturesOfOneCarrierSetDifferByTheirNumber)
{
    const picgen::Raster two = picgen::drawAlgorithmPicture(2);
    const picgen::Raster three = picgen::drawAlgorithmPicture(3);
    bool differ = false;
    // The scan stops at the first pixel that differs, so differ is true as soon as any pixel does.
    for (int y = 0; y < two.height() && !differ; ++y)
        for (int x = 0; x < two.width() && !differ; ++x) differ = !(two.pixel(x, y) == three.pixel(x, y));
    EXPECT_TRUE(differ);
}

TEST(PicgenTest, BandResponses)
{
    // A shelf reaches its full gain far on its own side, half of it at its corner and none
    // far on the other side; a peak reaches its full gain at its centre only.
    struct Case {
        bool lowBand;
        BandShape shape;
        double gainDb;
        double hz;
        double expectedDb;
    };
    // The corner frequencies come from picgen itself, so the half-gain cases follow them; 20 Hz
    // and 20000 Hz lie far below and above both corners.
    const double low = picgen::lowCornerHz, high = picgen::highCornerHz;
    const Case cases[] = {
        {true, BandShape::Shelving, 12, 20, 12},       {true, BandShape::Shelving, 12, low, 6},
        {true, BandShape::Shelving, -12, low, -6},     {true, BandShape::Shelving, 12, 20000, 0},
        {true, BandShape::Peaking, 12, low, 12},       {true, BandShape::Peaking, -12, low, -12},
        {true, BandShape::Peaking, 12, 20000, 0},      {false, BandShape::Shelving, 12, 20000, 12},
        {false, BandShape::Shelving, 12, high, 6},     {false, BandShape::Shelving, 12, 20, 0},
        {false, BandShape::Peaking, 12, high, 12},     {false, BandShape::Peaking, 12, 20, 0},
    };
    for (const Case& c : cases) {
        const double db = c.lowBand ? picgen::lowBandDb(c.shape, c.gainDb, c.hz)
                                    : picgen::highBandDb(c.shape, c.gainDb, c.hz);
        // Each result must land within 0.3 dB of its expectation. For example, a 12 dB low shelf
        // at its corner must give between 5.7 and 6.3 dB.
        EXPECT_NEAR(db, c.expectedDb, 0.3) << (c.lowBand ? "low" : "high") << " band, " << c.gainDb << " dB at "
                                           << c.hz << " Hz";
    }
}

TEST(PicgenTest, EqPictureNamesPutTheLowBandFirst)
{
    EXPECT_EQ(picgen::eqPictureName(BandShape::Shelving, BandShape::Shelving), "eq_shelv_shelv.bmp");
    EXPECT_EQ(picgen::eqPictureName(BandShape::Shelving, BandShape::Peaking), "eq_shelv_peak.bmp");
    EXPECT_EQ(picgen::eqPictureName(BandShape::Peaking, BandShape::Shelving), "eq_peak_shelv.bmp");
    EXPECT_EQ(picgen::eqPictureName(BandShape::Peaking, BandShape::Peaking), "eq_peak_peak.bmp");
}

TEST(PicgenTest, WrittenFilesReadBackAsDrawn)
{
    // Odd width: BMP rows are padded to four bytes. Every 8 x 8 block of one colour keeps
    // JPEG close everywhere.
    picgen::Raster picture(19, 16, {255, 255, 255});
    // The red 8 x 8 block fills the top-left JPEG block exactly. The blue rectangle covers columns
    // 8 to 18 and rows 8 to 15, so every 8 x 8 block holds one colour, including the three-column
    // block at the right edge.
    picture.fillRect(0, 0, 8, 8, {200, 30, 30});
    picture.fillRect(8, 8, 11, 8, {20, 60, 220});
    QTemporaryDir dir;
    const std::string bmp = dir.filePath("p.bmp").toStdString();
    const std::string jpeg = dir.filePath("p.jpg").toStdString();
    picgen::writeBmp(picture, bmp);
    picgen::writeJpeg(picture, jpeg);
    // The BMP must read back exactly, with zero tolerance, while the JPEG may differ by up to 8 in
    // any channel.
    for (const auto& [path, tolerance] : {std::pair{bmp, 0}, std::pair{jpeg, 8}}) {
        const QImage read(QString::fromStdString(path));
        ASSERT_EQ(read.width(), 19) << path;
        ASSERT_EQ(read.height(), 16) << path;
        int largest = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 19; ++x) {
                const picgen::Rgb drawn = picture.pixel(x, y);
                const QColor got = read.pixelColor(x, y);
                // largest keeps the worst absolute difference over every pixel and all three
                // channels, so one check covers the whole picture.
                largest = std::max({largest, std::abs(got.red() - drawn.r), std::abs(got.green() - drawn.g),
                                    std::abs(got.blue() - drawn.b)});
            }
        EXPECT_LE(largest, tolerance) << path;
    }
}

}  // namespace
