#pragma once
// Formant-sequence `.syx` files for tests, laid out by hand: a bulk dump F0 43 0n 5E BH BL
// 60 00 00, the header fields at their bytes, sequence data, checksum and F7.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"

namespace qp::test {

struct SyxSpec {
    std::size_t size = 200;
    int sizeCode = 0;
    std::string name = "MySeq";  // up to 8 characters; the rest of the field is zero
    int loopStart = 300, loopEnd = 301, loopMode = 1, byte30 = 5, speedVel = 6, pitch = 1;
    int levelVel = 70, startDelay = 12, endStep = 302;
    std::uint8_t deviceByte = 0x00;
};

// The sum rule of every bulk dump: bytes 4 to size - 3 and the checksum add up to 0 mod 128.
inline std::uint8_t checksumOf(const std::vector<std::uint8_t>& b)
{
    unsigned sum = 0;
    for (std::size_t i = 4; i + 2 < b.size(); ++i) sum += b[i];
    return static_cast<std::uint8_t>((0u - sum) & 0x7F);
}

inline std::vector<std::uint8_t> makeSyx(const SyxSpec& s)
{
    std::vector<std::uint8_t> b(s.size, 0);
    const std::size_t count = s.size - 11;
    const std::uint8_t head[] = {0xF0, 0x43, s.deviceByte, 0x5E, static_cast<std::uint8_t>((count >> 7) & 0x7F),
                                 static_cast<std::uint8_t>(count & 0x7F), 0x60, 0x00, 0x00};
    std::copy(std::begin(head), std::end(head), b.begin());
    for (std::size_t i = 0; i < s.name.size() && i < 8; ++i) b[9 + i] = static_cast<std::uint8_t>(s.name[i]);
    auto two = [&](std::size_t at, int v) {
        b[at] = static_cast<std::uint8_t>(v / 128);
        b[at + 1] = static_cast<std::uint8_t>(v % 128);
    };
    two(25, s.loopStart);
    two(27, s.loopEnd);
    b[29] = static_cast<std::uint8_t>(s.loopMode);
    b[30] = static_cast<std::uint8_t>(s.byte30);
    b[31] = static_cast<std::uint8_t>(s.speedVel);
    b[32] = static_cast<std::uint8_t>(s.pitch);
    b[33] = 0x11;
    b[34] = static_cast<std::uint8_t>(s.levelVel);
    b[35] = static_cast<std::uint8_t>(s.startDelay);
    b[36] = static_cast<std::uint8_t>(s.sizeCode);
    b[37] = 0x22;
    b[38] = 0x33;
    two(39, s.endStep);
    for (std::size_t i = 41; i + 2 < s.size; ++i) b[i] = static_cast<std::uint8_t>((i * 7) & 0x7F);
    b[s.size - 2] = checksumOf(b);
    b[s.size - 1] = 0xF7;
    return b;
}

// Hexadecimal text of bytes, as the MIDI file reader prints them.
inline std::string hexOf(const std::uint8_t* b, std::size_t n)
{
    static const char* d = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += d[b[i] >> 4];
        s += d[b[i] & 15];
    }
    return s;
}

// What the independent MIDI file reader makes of each file: one line per file, "type=0
// tracks=1 name=<hex> sysex=<hex>,<hex>". Empty when it could not run.
inline std::vector<std::string> readWithMido(const std::vector<std::filesystem::path>& files)
{
    std::string cmd = QP_SMF_READER;
    for (const auto& f : files) cmd += " '" + f.string() + "'";
    cmd += " 2>&1";
    std::vector<std::string> lines;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[1 << 16];
        std::string all;
        while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) all.append(buf, n);
        ::pclose(p);
        std::size_t start = 0;
        for (std::size_t nl; (nl = all.find('\n', start)) != std::string::npos; start = nl + 1)
            lines.push_back(all.substr(start, nl - start));
        if (start < all.size()) lines.push_back(all.substr(start));
    }
    return lines;
}

}  // namespace qp::test
