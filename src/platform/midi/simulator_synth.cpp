#include "platform/midi/simulator_synth.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/midi/midi_stream.h"

namespace qp::midi {
namespace {

constexpr std::uint8_t kStart = 0xF0;
constexpr std::uint8_t kEnd = 0xF7;
constexpr std::uint8_t kRovere = 0x43;
constexpr std::uint8_t kModel = 0x5E;

// Byte 2, high four bits.
constexpr std::uint8_t kDump = 0x00;
constexpr std::uint8_t kChange = 0x10;
constexpr std::uint8_t kRequest = 0x20;

constexpr int kPartBase = 192;  // part p's bytes start at 192 + 52 p of the performance
constexpr int kPartBytes = 52;
constexpr int kVoiceCommonBytes = 112;
constexpr int kOperatorBytes = 62;
constexpr int kOperators = 8;
constexpr int kAttenuationAL = 0x2D;  // voice common, operator in AM; kept at byte 45 + operator

// The performance parameters that take two data bytes: the high 7 bits at their own byte, the
// low 7 bits at the next. The speed and the three step positions of the formant sequence, the
// source switches of the eight controller sets, the reverb parameters below 10 00 60, and every
// variation and insertion parameter.
bool takesTwoBytes(int d)
{
    if (d == 24 || d == 26 || d == 28 || d == 30) return true;
    const bool even = d % 2 == 0;
    return even && ((d >= 48 && d < 64) || (d >= 80 && d < 96) || (d >= 104 && d < 168));
}

std::uint8_t checksum(std::span<const std::uint8_t> bytes)
{
    unsigned sum = 0;
    for (std::uint8_t b : bytes) sum += b;
    return static_cast<std::uint8_t>((128 - sum % 128) % 128);
}

bool all7Bit(std::span<const std::uint8_t> bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b < 0x80; });
}

template <std::size_t N>
void fillNumberedNames(std::vector<std::array<std::uint8_t, N>>& places, int nameLength, const char* prefix)
{
    for (std::size_t m = 0; m < places.size(); ++m) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%03d", prefix, static_cast<int>(m) + 1);
        std::fill_n(places[m].begin(), nameLength, ' ');
        std::copy_n(name, std::min<std::size_t>(std::char_traits<char>::length(name), nameLength), places[m].begin());
    }
}

}  // namespace

SimulatedRO1V::SimulatedRO1V()
    : system_(simulatorFactorySystem()),
      performance_(simulatorFactoryPerformance("Sim Ensemble")),
      voices_{simulatorFactoryVoice("Sim Voice1", 0), simulatorFactoryVoice("Sim Voice2", 1),
              simulatorFactoryVoice("Sim Voice3", 2), simulatorFactoryVoice("Sim Voice4", 3)},
      performanceMemory_(kMemoryPlaces, performance_),
      voiceMemory_(kMemoryPlaces, voices_[0])
{
    fillNumberedNames(performanceMemory_, 12, "Sim Pfm  ");
    fillNumberedNames(voiceMemory_, 10, "Sim Vc ");
}

std::vector<std::vector<std::uint8_t>> SimulatedRO1V::receive(std::span<const std::uint8_t> m)
{
    std::vector<std::vector<std::uint8_t>> answers;
    bool done = false;
    if (m.size() >= 4 && m[0] == kStart && m[1] == kRovere && m[3] == kModel && m.back() == kEnd) {
        switch (m[2] & 0xF0) {
        case kChange: done = applyParameterChange(m); break;
        case kDump: done = applyBulkDump(m); break;
        case kRequest:
            if (m.size() == 8) {
                auto answer = dump(m[4], m[5], m[6], m[2] & 0x0F);
                if (!answer.empty()) {
                    answers.push_back(std::move(answer));
                    done = true;
                }
            }
            break;
        default: break;
        }
    }
    if (!done) refused_.emplace_back(m.begin(), m.end());
    return answers;
}

std::span<std::uint8_t> SimulatedRO1V::blockAt(std::uint8_t ah, std::uint8_t am, std::uint8_t al)
{
    if (am != 0) return {};
    if (ah == 0x00 && al == 0) return system_;
    if (ah == 0x10 && al == 0) return performance_;
    if (ah >= 0x40 && ah < 0x40 + kVoiceBuffers && al == 0) return voices_[ah - 0x40];
    if (ah == 0x11 && al < kMemoryPlaces) return performanceMemory_[al];
    if (ah == 0x51 && al < kMemoryPlaces) return voiceMemory_[al];
    return {};
}

std::vector<std::uint8_t> SimulatedRO1V::dump(std::uint8_t ah, std::uint8_t am, std::uint8_t al,
                                              std::uint8_t device) const
{
    const auto block = const_cast<SimulatedRO1V*>(this)->blockAt(ah, am, al);
    if (block.empty()) return {};
    const auto count = static_cast<int>(block.size());
    std::vector<std::uint8_t> out{kStart,
                                  kRovere,
                                  static_cast<std::uint8_t>(kDump | (device & 0x0F)),
                                  kModel,
                                  static_cast<std::uint8_t>(count >> 7),
                                  static_cast<std::uint8_t>(count & 0x7F),
                                  ah,
                                  am,
                                  al};
    out.insert(out.end(), block.begin(), block.end());
    out.push_back(checksum(std::span(out).subspan(4)));
    out.push_back(kEnd);
    return out;
}

// F0 43 1n 5E AH AM AL DH DL F7, by the addressing rule: system 00 00 AL, performance 10 AM AL
// at AM x 128 + AL, part p 3p 00 AL at 192 + 52 p + AL, voice common 4v 00 AL at AL (operator
// attenuation 4v k 2D at 45 + k), operator k 6v k AL at 112 + 62 k + AL.
bool SimulatedRO1V::applyParameterChange(std::span<const std::uint8_t> m)
{
    if (m.size() != 10 || !all7Bit(m.subspan(4, 5))) return false;
    const int ah = m[4], am = m[5], al = m[6];
    std::span<std::uint8_t> block;
    int d = -1;
    if (ah == 0x00 && am == 0 && al < kSystemBytes) {
        block = system_;
        d = al;
    } else if (ah == 0x10 && am <= 1 && am * 128 + al < kPartBase) {
        block = performance_;
        d = am * 128 + al;
    } else if (ah >= 0x30 && ah < 0x30 + kVoiceBuffers && am == 0 && al < kPartBytes) {
        block = performance_;
        d = kPartBase + kPartBytes * (ah - 0x30) + al;
    } else if (ah >= 0x40 && ah < 0x40 + kVoiceBuffers) {
        block = voices_[ah - 0x40];
        if (al == kAttenuationAL && am < kOperators) {
            d = kAttenuationAL + am;
        } else if (am == 0 && al < kVoiceCommonBytes) {
            d = al;
        }
    } else if (ah >= 0x60 && ah < 0x60 + kVoiceBuffers && am < kOperators && al < kOperatorBytes) {
        block = voices_[ah - 0x60];
        d = kVoiceCommonBytes + kOperatorBytes * am + al;
    }
    if (d < 0) return false;
    const bool performanceArea = ah == 0x10;
    if (performanceArea && takesTwoBytes(d)) {
        block[d] = m[7];
        block[d + 1] = m[8];
        return true;
    }
    // A one-byte parameter has no high byte, and the low half of a pair is not addressed alone.
    if (m[7] != 0 || (performanceArea && d > 0 && takesTwoBytes(d - 1))) return false;
    block[d] = m[8];
    return true;
}

// F0 43 0n 5E BH BL AH AM AL, the data, CS, F7.
bool SimulatedRO1V::applyBulkDump(std::span<const std::uint8_t> m)
{
    if (m.size() < 11) return false;
    const std::size_t count = m[4] * 128u + m[5];
    if (m.size() != count + 11 || !all7Bit(m.subspan(1, m.size() - 2))) return false;
    if (checksum(m.subspan(4, count + 5)) != m[m.size() - 2]) return false;
    const auto data = m.subspan(9, count);
    if (m[6] == 0x60 || m[6] == 0x61) return applyFseqDump(m[6], m[8], data);
    const auto block = blockAt(m[6], m[7], m[8]);
    if (block.empty() || block.size() != count) return false;
    std::copy(data.begin(), data.end(), block.begin());
    return true;
}

// A formant sequence for the edit buffer (AH 60) or internal slot AL (AH 61). Its data byte 27
// says how many further slots it fills.
bool SimulatedRO1V::applyFseqDump(std::uint8_t ah, std::uint8_t al, std::span<const std::uint8_t> data)
{
    if (ah == 0x60) {
        fseqEditBuffer_.assign(data.begin(), data.end());
        return true;
    }
    constexpr std::size_t kSizeCode = 27;
    if (data.size() <= kSizeCode || al >= kFseqSlots) return false;
    const int further = data[kSizeCode];
    if (further > 3 || al + further >= kFseqSlots) return false;
    fseqSlots_[al] = {{data.begin(), data.end()}, false};
    for (int i = 1; i <= further; ++i) fseqSlots_[al + i] = {{}, true};
    return true;
}

bool SimulatedRO1V::loadImage(std::span<const std::uint8_t> syx)
{
    const auto before = refused_.size();
    const auto messages = splitSysEx(syx);
    for (Bytes message : messages) {
        if (message.size() < 3 || (message[2] & 0xF0) != kDump || receive(message).size() != 0)
            refused_.emplace_back(message.begin(), message.end());
    }
    return !messages.empty() && refused_.size() == before;
}

}  // namespace qp::midi
