#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace picgen {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// A plain 24-bit picture with the few drawing operations the pictures need.
// Everything drawn outside the picture is clipped.
class Raster {
public:
    Raster(int width, int height, Rgb background);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb pixel(int x, int y) const;
    // Rows top to bottom, three bytes (red, green, blue) per pixel, no padding.
    const std::uint8_t* row(int y) const { return &data_[static_cast<std::size_t>(y) * width_ * 3]; }

    void setPixel(int x, int y, Rgb colour);
    void fillRect(int x, int y, int w, int h, Rgb colour);
    // An outline of the given thickness lying inside the rectangle.
    void frameRect(int x, int y, int w, int h, int thickness, Rgb colour);
    // Text in the built-in 5 x 7 font, each font pixel drawn as scale x scale pixels;
    // (x, y) is the top left corner of the first character.
    void drawText(int x, int y, std::string_view text, int scale, Rgb colour);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> data_;
};

// Width in pixels of text drawn with drawText at this scale.
int textWidth(std::string_view text, int scale);
inline constexpr int glyphHeight = 7;

}  // namespace picgen
