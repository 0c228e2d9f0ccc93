/*
 * Holds a packed RGB picture and draws rectangles, outlines and text onto it with a small built-in
 * bitmap font. Every drawing call ends in setPixel, which drops pixels outside the picture, so
 * shapes may lie partly off the edge. Text is looked up one character at a time in the font table.
 * textWidth uses the same per-character advance as drawText, so callers can centre or right-align
 * labels with it.
 */
#include "picgen/raster.h"

#include <array>
#include <stdexcept>
#include <string>

namespace picgen {

namespace {

constexpr int glyphWidth = 5;
// Each character takes 5 pixel columns plus one blank column before the next.
constexpr int glyphAdvance = glyphWidth + 1;

struct Glyph {
    char ch;
    std::array<const char*, glyphHeight> rows;
};

// Only the characters the pictures use.
constexpr Glyph font[] = {
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
};

const Glyph& glyphFor(char ch)
{
    for (const Glyph& glyph : font)
        if (glyph.ch == ch) return glyph;
    // Any character missing from the table throws, lowercase letters included. Characters earlier
    // in the string have already been drawn by then.
    throw std::invalid_argument(std::string("no glyph for '") + ch + "'");
}

}  // namespace

Raster::Raster(int width, int height, Rgb background)
    : width_(width), height_(height), data_(static_cast<std::size_t>(width) * height * 3)
{
    // The vector starts zeroed, and this paints the requested background over it.
    fillRect(0, 0, width, height, background);
}

Rgb Raster::pixel(int x, int y) const
{
    // Reads without the clipping that setPixel does, so x and y must lie inside the picture.
    const std::uint8_t* p = row(y) + x * 3;
    return {p[0], p[1], p[2]};
}

void Raster::setPixel(int x, int y, Rgb colour)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &data_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
}

void Raster::fillRect(int x, int y, int w, int h, Rgb colour)
{
    // A width or height of zero or less draws nothing.
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) setPixel(column, row, colour);
}

void Raster::frameRect(int x, int y, int w, int h, int thickness, Rgb colour)
{
    // The top, bottom, left and right strips overlap at the corners.
    fillRect(x, y, w, thickness, colour);
    fillRect(x, y + h - thickness, w, thickness, colour);
    fillRect(x, y, thickness, h, colour);
    fillRect(x + w - thickness, y, thickness, h, colour);
}

void Raster::drawText(int x, int y, std::string_view text, int scale, Rgb colour)
{
    for (char ch : text) {
        const Glyph& glyph = glyphFor(ch);
        for (int row = 0; row < glyphHeight; ++row)
            for (int column = 0; column < glyphWidth; ++column)
                if (glyph.rows[row][column] == '#')
                    fillRect(x + column * scale, y + row * scale, scale, scale, colour);
        // A space has no '#' cells but still advances by 6 * scale.
        x += glyphAdvance * scale;
    }
}

int textWidth(std::string_view text, int scale)
{
    // No gap follows the last character, hence the minus one. CARRIER at scale 1 is 7 * 6 - 1 = 41
    // pixels, and OUT at scale 2 is (3 * 6 - 1) * 2 = 34.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * glyphAdvance - 1) * scale;
}

}  // namespace picgen
