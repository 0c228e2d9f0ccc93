/*
 * Converts text between UTF-8 and the single-byte code page. codePoints decodes UTF-8 into code
 * points. utf8ToEightBit builds on codePoints and replaces anything above 0xFF with '?'.
 * eightBitToUtf8 writes each byte from 0x80 up as a two-byte sequence.
 */
#include "protocol/text_codec.h"

namespace qp::core {

std::u32string codePoints(std::string_view s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte decides how many continuation bytes follow; a byte in 0x80..0xBF or from
        // 0xF8 up gets -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the text gives U+FFFD, and only its lead byte is
        // consumed.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cont & 0x3F);
        }
        out.push_back(ok ? c : char32_t{0xFFFD});
        // After a bad continuation byte only the lead byte is consumed, so the next byte is
        // decoded again as a possible lead.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

std::string eightBitToUtf8(std::span<const std::uint8_t> bytes)
{
    std::string out;
    for (const std::uint8_t c : bytes) {
        if (c == 0) break;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            // 0xE9 becomes C3 A9: 0xE9 >> 6 = 3 and 0xE9 & 0x3F = 0x29.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string utf8ToEightBit(std::string_view text)
{
    std::string out;
    for (char32_t c : codePoints(text)) out.push_back(c <= 0xFF ? static_cast<char>(c) : '?');
    return out;
}

}  // namespace qp::core
