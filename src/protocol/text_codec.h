#pragma once
// The synthesizer's names are single bytes of an 8-bit code page (Latin-1); the window layer
// takes UTF-8. Conversions both ways, and UTF-8 read as characters.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qp::core {

// Code points of UTF-8 text; a broken sequence counts as one U+FFFD.
std::u32string codePoints(std::string_view text);
// 8-bit text as UTF-8, up to the first zero byte.
std::string eightBitToUtf8(std::span<const std::uint8_t> bytes);
// UTF-8 text in the 8-bit code page; a character the code page lacks becomes '?'.
std::string utf8ToEightBit(std::string_view text);

}  // namespace qp::core
