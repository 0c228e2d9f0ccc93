/*
 * Draws the 200 x 100 equaliser pictures, one per pair of low and high band shapes. Each band's
 * gain comes from a second-order analogue response and is plotted over 20 Hz to 20 kHz on a log
 * axis. columnHz, columnOf and rowOf convert between pixels, frequency and dB. drawBand shades
 * each column between the +12 dB and -12 dB responses and traces both curves. drawEqPicture draws
 * the grid, the bands, the axes and the labels in that order, so later layers cover earlier ones.
 */
#include "picgen/eq_picture.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace picgen {

namespace {

constexpr double shelvingQ = 0.7071;
constexpr double peakingQ = 0.9;
constexpr double shownGainDb = 12;

constexpr double minHz = 20;
constexpr double decades = 3;  // 20 Hz to 20 kHz
constexpr double rangeDb = 15;

constexpr int plotLeft = 26;
constexpr int plotRight = 194;  // exclusive
constexpr int plotTop = 16;
constexpr int plotBottom = 82;  // exclusive

constexpr Rgb background{255, 255, 255};
constexpr Rgb grid{215, 215, 215};
constexpr Rgb axis{70, 70, 70};
constexpr Rgb lowInk{32, 96, 192};
constexpr Rgb lowShade{205, 222, 246};
constexpr Rgb highInk{200, 50, 40};
constexpr Rgb highShade{246, 212, 208};

using Complex = std::complex<double>;

double db(Complex h) { return 20 * std::log10(std::abs(h)); }

// Second-order analogue prototypes, evaluated at s = j f / f0.
double peakingDb(double gainDb, double hz, double cornerHz)
{
    // a is the square root of the linear gain. At the centre frequency s = j and the ratio reduces
    // to a squared, so the result there is exactly gainDb.
    const double a = std::pow(10.0, gainDb / 40);
    const Complex s(0, hz / cornerHz);
    return db((s * s + s * (a / peakingQ) + 1.0) / (s * s + s / (a * peakingQ) + 1.0));
}

double lowShelfDb(double gainDb, double hz, double cornerHz)
{
    // At hz = 0 the ratio is a * a / 1, giving gainDb. Far above the corner it tends to 1, giving
    // 0 dB.
    const double a = std::pow(10.0, gainDb / 40);
    const double k = std::sqrt(a) / shelvingQ;
    const Complex s(0, hz / cornerHz);
    return db(a * (s * s + k * s + a) / (a * s * s + k * s + 1.0));
}

double highShelfDb(double gainDb, double hz, double cornerHz)
{
    // The mirror of lowShelfDb: 0 dB at hz = 0 and gainDb far above the corner.
    const double a = std::pow(10.0, gainDb / 40);
    const double k = std::sqrt(a) / shelvingQ;
    const Complex s(0, hz / cornerHz);
    return db(a * (a * s * s + k * s + 1.0) / (s * s + k * s + a));
}

double columnHz(int x)
{
    // Maps plotLeft to 20 Hz and the last column, 193, to 20 kHz, over 167 steps.
    return minHz * std::pow(10.0, decades * (x - plotLeft) / (plotRight - 1 - plotLeft));
}

int columnOf(double hz)
{
    // The inverse of columnHz, rounded to the nearest column. For example, 1 kHz gives 26 +
    // round(log10(50) / 3 * 167) = 26 + 95 = 121.
    return plotLeft + static_cast<int>(std::lround(std::log10(hz / minHz) / decades * (plotRight - 1 - plotLeft)));
}

double rowOf(double gainDb)
{
    // +15 dB maps to row 16 and -15 dB to row 81, the last row inside the plot. 0 dB lands on
    // 48.5, which lround makes row 49, and +12 dB lands on 22.5, which becomes row 23.
    const double middle = (plotTop + plotBottom - 1) / 2.0;
    return middle - gainDb / rangeDb * (plotBottom - 1 - plotTop) / 2;
}

// Shades the range between the band's cut and boost curves and draws both curves
// where they leave the 0 dB line.
template <typename Response>
void drawBand(Raster& picture, Response response, Rgb ink, Rgb shade)
{
    int previousBoost = -1;
    int previousCut = -1;
    for (int x = plotLeft; x < plotRight; ++x) {
        const double hz = columnHz(x);
        const int boost = static_cast<int>(std::lround(rowOf(response(shownGainDb, hz))));
        const int cut = static_cast<int>(std::lround(rowOf(response(-shownGainDb, hz))));
        // Where the cut row is not below the boost row, the height is zero or negative and
        // fillRect draws nothing.
        picture.fillRect(x, boost, 1, cut - boost, shade);
        // Columns where the boosted response is within 0.25 dB of flat get shading only, so the
        // curves appear only where the band acts.
        const bool visible = std::abs(response(shownGainDb, hz)) > 0.25;
        for (auto [y, previous] : {std::pair{boost, previousBoost}, std::pair{cut, previousCut}}) {
            if (!visible) continue;
            // Joins to the previous column's row with a vertical run, so steep parts leave no
            // gaps. After a hidden stretch (-1) the first column draws only a 2 x 2 dot.
            const int from = previous < 0 ? y : previous;
            picture.fillRect(x, std::min(from, y), 2, std::abs(from - y) + 2, ink);
        }
        // Reset while hidden so the next visible column does not join back to a stale row.
        previousBoost = visible ? boost : -1;
        previousCut = visible ? cut : -1;
    }
}

}  // namespace

double lowBandDb(BandShape shape, double gainDb, double hz)
{
    return shape == BandShape::Shelving ? lowShelfDb(gainDb, hz, lowCornerHz) : peakingDb(gainDb, hz, lowCornerHz);
}

double highBandDb(BandShape shape, double gainDb, double hz)
{
    return shape == BandShape::Shelving ? highShelfDb(gainDb, hz, highCornerHz) : peakingDb(gainDb, hz, highCornerHz);
}

std::string eqPictureName(BandShape low, BandShape high)
{
    auto word = [](BandShape shape) { return shape == BandShape::Shelving ? "shelv" : "peak"; };
    return std::string("eq_") + word(low) + "_" + word(high) + ".bmp";
}

Raster drawEqPicture(BandShape low, BandShape high)
{
    Raster picture(eqPictureWidth, eqPictureHeight, background);

    for (double hz : {100.0, 1000.0, 10000.0}) {
        const int x = columnOf(hz);
        picture.fillRect(x, plotTop, 1, plotBottom - plotTop, grid);
        const char* label = hz == 100.0 ? "100" : hz == 1000.0 ? "1K" : "10K";
        picture.drawText(x - textWidth(label, 1) / 2, plotBottom + 4, label, 1, axis);
    }
    for (double gain : {shownGainDb, -shownGainDb})
        picture.fillRect(plotLeft, static_cast<int>(std::lround(rowOf(gain))), plotRight - plotLeft, 1, grid);

    drawBand(picture, [low](double gain, double hz) { return lowBandDb(low, gain, hz); }, lowInk, lowShade);
    // The high band is drawn second and covers the low band where their areas overlap.
    drawBand(picture, [high](double gain, double hz) { return highBandDb(high, gain, hz); }, highInk, highShade);

    // The 0 dB line and the frame come after the bands so they stay visible over the shading.
    const int zeroRow = static_cast<int>(std::lround(rowOf(0)));
    picture.fillRect(plotLeft, zeroRow, plotRight - plotLeft, 1, axis);
    picture.frameRect(plotLeft - 1, plotTop - 1, plotRight - plotLeft + 2, plotBottom - plotTop + 2, 1, axis);
    for (auto [gain, label] : {std::pair{shownGainDb, "+12"}, std::pair{0.0, "0"}, std::pair{-shownGainDb, "-12"}}) {
        const int y = static_cast<int>(std::lround(rowOf(gain)));
        // Subtracting half the glyph height (3) centres the 7-pixel-high label on its row.
        picture.drawText(plotLeft - 4 - textWidth(label, 1), y - glyphHeight / 2, label, 1, axis);
    }
    picture.drawText(plotLeft, 4, "LOW", 1, lowInk);
    picture.drawText(plotRight - textWidth("HIGH", 1), 4, "HIGH", 1, highInk);
    return picture;
}

}  // namespace picgen
