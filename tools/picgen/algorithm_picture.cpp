/*
 * Draws the 200 x 120 picture for one algorithm: a title and a legend, a row of numbered operator
 * boxes, and, for each carrier, a drop line onto a bus that leads down to an OUT label.
 * carrierFlags reads which operators are carriers from display tables. operatorBox places each
 * box. drawAlgorithmPicture combines the two with Raster's drawing calls.
 */
#include "picgen/algorithm_picture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace picgen {

namespace {

constexpr Rgb background{255, 255, 255};
constexpr Rgb ink{40, 40, 40};
constexpr Rgb modulatorBorder{120, 120, 120};

constexpr int boxWidth = 20;
constexpr int boxHeight = 28;
constexpr int boxGap = 3;
constexpr int boxTop = 36;
constexpr int busY = 84;
constexpr int lineWidth = 2;
constexpr int outTop = 98;

}  // namespace

OperatorBox operatorBox(int op)
{
    // The row is centred. With eight operators it is 8 * 20 + 7 * 3 = 181 pixels wide and starts
    // at (200 - 181 + 1) / 2 = 10, so box k starts at 10 + 23k.
    constexpr int rowWidth = operatorCount * boxWidth + (operatorCount - 1) * boxGap;
    constexpr int left = (algorithmPictureWidth - rowWidth + 1) / 2;
    return {left + op * (boxWidth + boxGap), boxTop, boxWidth, boxHeight};
}

std::array<bool, operatorCount> carrierFlags(int algorithm)
{
    if (algorithm < 1 || algorithm > algorithmCount)
        throw std::out_of_range("algorithm " + std::to_string(algorithm));
    // Filled on the first call only and reused afterwards. A table value of 1 marks a carrier.
    static const qp::tables::DisplayTables tables = [] {
        qp::tables::DisplayTables filled;
        qp::tables::InitDisplayTables(filled);
        return filled;
    }();
    std::array<bool, operatorCount> flags{};
    for (int op = 0; op < operatorCount; ++op) flags[op] = tables.algorithmCarrier(algorithm, op) == 1;
    return flags;
}

Raster drawAlgorithmPicture(int algorithm)
{
    // Read before any drawing, so an algorithm outside 1..algorithmCount throws before anything is
    // drawn.
    const std::array<bool, operatorCount> carriers = carrierFlags(algorithm);
    Raster picture(algorithmPictureWidth, algorithmPictureHeight, background);

    picture.drawText(10, 8, "ALG " + std::to_string(algorithm), 2, ink);
    // Right-aligned with a 10-pixel margin. The 12 pixels cover the 8-pixel swatch and a 4-pixel
    // gap, so with CARRIER 41 pixels wide the swatch starts at 200 - 10 - 41 - 12 = 137.
    const int legendX = algorithmPictureWidth - 10 - textWidth("CARRIER", 1) - 12;
    picture.fillRect(legendX, 11, 8, 8, carrierFill);
    picture.drawText(legendX + 12, 12, "CARRIER", 1, ink);

    // Every carrier drops onto one bus that leads down to the output in the middle.
    const int outX = algorithmPictureWidth / 2;
    // The bus starts as the output column, so it always reaches the OUT line even when every
    // carrier lies to one side. With no carriers its width stays 0 and nothing is drawn.
    int busLeft = outX;
    int busRight = outX;
    for (int op = 0; op < operatorCount; ++op) {
        const OperatorBox box = operatorBox(op);
        const std::string digit = std::to_string(op + 1);
        const int digitX = box.x + (box.width - textWidth(digit, 2) + 1) / 2;
        const int digitY = box.y + (box.height - glyphHeight * 2) / 2;
        if (carriers[op]) {
            // The drop line runs from the box's bottom edge at row 64 down to the bus at row 84.
            const int centre = box.x + box.width / 2 - lineWidth / 2;
            picture.fillRect(centre, box.y + box.height, lineWidth, busY - box.y - box.height, ink);
            busLeft = std::min(busLeft, centre);
            busRight = std::max(busRight, centre + lineWidth);
            picture.fillRect(box.x, box.y, box.width, box.height, carrierFill);
            picture.drawText(digitX, digitY, digit, 2, background);
        } else {
            picture.fillRect(box.x, box.y, box.width, box.height, modulatorFill);
            picture.frameRect(box.x, box.y, box.width, box.height, lineWidth, modulatorBorder);
            picture.drawText(digitX, digitY, digit, 2, ink);
        }
    }
    picture.fillRect(busLeft, busY, busRight - busLeft, lineWidth, ink);
    // Stops 3 pixels above the OUT text so the line does not touch it.
    picture.fillRect(outX - lineWidth / 2, busY, lineWidth, outTop - 3 - busY, ink);
    picture.drawText(outX - textWidth("OUT", 2) / 2, outTop, "OUT", 2, ink);
    return picture;
}

}  // namespace picgen
