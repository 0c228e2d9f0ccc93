// The simulated synthesizer's factory image, as device bytes: every value within its device
// range, with names and settings unlike the editor's initial ones, so that receiving it
// visibly changes the pages.
#include <algorithm>
#include <cstring>

#include "platform/midi/simulator_synth.h"

namespace qp::midi {
namespace {

template <std::size_t N>
void put(std::array<std::uint8_t, N>& d, int first, std::initializer_list<int> bytes)
{
    for (int b : bytes) d[static_cast<std::size_t>(first++)] = static_cast<std::uint8_t>(b);
}

template <std::size_t N>
void putText(std::array<std::uint8_t, N>& d, const char* text, std::size_t length)
{
    std::copy_n(text, length, d.begin());
}

}  // namespace

std::array<std::uint8_t, SimulatedRO1V::kSystemBytes> simulatorFactorySystem()
{
    std::array<std::uint8_t, SimulatedRO1V::kSystemBytes> d{};
    d[0] = 64;                     // master tune +0
    put(d, 6, {64, 1, 0, 0});      // master note shift +0, dump interval, program mode, channel 1
    d[11] = 0;                     // knob control mode
    put(d, 13, {0, 1});            // breath curve, velocity curve
    put(d, 17, {0, 1, 1, 1, 1});   // note, bank select, program change, knob receive and transmit
    // Controller numbers of knobs 1-4, MIDI controllers 1-4, foot, breath, formant, FM.
    put(d, 22, {16, 17, 18, 19, 20, 21, 22, 13, 4, 2, 80, 81});
    put(d, 34, {60, 127, 60, 127, 60, 127, 60, 127});  // note and velocity pairs
    d[71] = 0;                     // the internal memory holds 128 voices
    return d;
}

std::array<std::uint8_t, SimulatedRO1V::kPerformanceBytes> simulatorFactoryPerformance(const char (&name)[13])
{
    std::array<std::uint8_t, SimulatedRO1V::kPerformanceBytes> d{};
    putText(d, name, 12);
    d[14] = 5;                 // category
    put(d, 16, {110, 64, 24});  // volume, pan, note shift +0
    // Formant sequence: part 1, preset 1, speed 100.0 %, steps 0 to 498, level velocity 64.
    put(d, 20, {0, 1, 1, 0, 0x07, 0x68, 0, 0, 0, 0, 0x03, 0x72, 0, 2, 0, 0, 0, 0, 0, 64});
    // Controller sets 1-5 act on every part; set 1: modulation wheel to LFO1 pitch.
    put(d, 40, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0, 0, 0});
    put(d, 48, {0x20, 0x00});
    for (int k = 0; k < 8; ++k) put(d, 64 + k, {k == 0 ? 39 : 0});
    for (int k = 0; k < 8; ++k) put(d, 72 + k, {k == 0 ? 100 : 64});

    // Reverb "Room1" (type 3): time, diffusion, initial delay, HPF, LPF as pairs, then the
    // one-byte rev delay, density, ER/Rev, high damp and feedback level; pan centre, return.
    put(d, 80, {0, 11, 0, 8, 0, 12, 0, 25, 0, 53});
    put(d, 98, {15, 4, 74, 10, 64});
    put(d, 168, {3, 64, 64});
    // Variation "Chorus" (type 1): LFO frequency and depth, feedback, delay offset, EQ, mode.
    put(d, 104, {0, 5, 0, 46, 0, 92, 0, 10});
    put(d, 114, {0, 20, 0, 64, 0, 50, 0, 64});
    put(d, 132, {0, 1});
    put(d, 171, {1, 64, 64, 0});
    // Insertion "HM Enhncer" (type 22): HPF cutoff, drive, mix level; pan, sends, dry level.
    put(d, 136, {0, 49, 0, 20, 0, 30});
    put(d, 175, {22, 64, 0, 0, 127});
    // Equalizer: flat, shelving bands at 125 Hz and 4.0 kHz, mid band at 1.0 kHz.
    put(d, 180, {64, 12, 7, 0, 64, 34, 7, 64, 54, 7, 0});

    // Parts: bank, program, receive channel, volume, reverb send, note reserve.
    struct Part {
        int bank, program, channel, volume, reverbSend, reserve, insertion;
    };
    const Part parts[4] = {{1, 5, 0x00, 100, 40, 8, 1},
                           {3, 10, 0x01, 90, 20, 8, 0},
                           {0, 0, 0x7F, 127, 0, 4, 0},
                           {0, 0, 0x7F, 127, 0, 4, 0}};
    for (int p = 0; p < 4; ++p) {
        const Part& x = parts[p];
        const int b = 192 + 52 * p;
        put(d, b, {x.reserve, x.bank, x.program, 0, x.channel, 1, 0, 0, 24, 64, 64, x.volume, 64, 64, 64, 0, 127,
                   127, 0, x.reverbSend, x.insertion});
        for (int i = 21; i <= 35; ++i) d[static_cast<std::size_t>(b + i)] = 64;
        // Portamento mode on and switch off, time, pitch-bend ranges +2/-2, pan scaling, limits.
        put(d, b + 36, {2, 50, 66, 62, 50, 0, 1, 127, 0, 1, 64, 64});
    }
    return d;
}

std::array<std::uint8_t, SimulatedRO1V::kVoiceBytes> simulatorFactoryVoice(const char (&name)[11], int variant)
{
    std::array<std::uint8_t, SimulatedRO1V::kVoiceBytes> d{};
    putText(d, name, 10);
    d[14] = static_cast<std::uint8_t>(variant + 1);  // category
    // LFO 1: triangle, speed 30, key sync on; LFO 2: speed 20, key sync on; note shift +0.
    put(d, 16, {1, 30, 0, 1, 0, 0, 0, 0, 0, 20, 0, 0, 0, 1, 24});
    // Pitch EG levels centred, times 20, velocity sensitivity 0.
    put(d, 31, {50, 50, 50, 50, 20, 20, 20, 20, 0});
    d[44] = static_cast<std::uint8_t>(4 + 10 * variant);  // algorithm 5, 15, 25, 35
    put(d, 59, {0, 0, static_cast<std::uint8_t>(variant), 50});  // PEG range and scaling, feedback, level 3
    for (int i = 0; i < 5; ++i) put(d, 69 + i, {64});            // formant control depths
    for (int i = 0; i < 5; ++i) put(d, 79 + i, {64});            // FM control depths
    // Filter: thru type, resonance, velocity sensitivities, cutoff, scaling, input gain.
    put(d, 84, {0, 36, 7, 85 + 5 * variant, 7, 0, 0, 69, 60, 12});
    // Filter EG: depth, levels, times.
    put(d, 100, {64, 50, 50, 75, 75, 30, 30, 30, 99, 0, 0});

    for (int k = 0; k < 8; ++k) {
        const int o = 112 + 62 * k;
        const int level = k == 0 ? 99 : k == 1 ? 70 : 0;
        // Voiced: transpose +0 with key sync, coarse 1, width bias 7, sequence track k, band
        // width, detune, frequency EG, amplitude EG, output level, level scaling, sensitivities.
        put(d, o, {88, 1, 0, 0, 56, k, 20, 15, 50, 50, 20, 20, 99, 99, 99, 0, 0, 20, 20, 0, 0, 0, level, 60, 0, 0, 3,
                   0, 0, 0, 0, 56, 7, 7, 7});
        // Unvoiced: transpose +0, coarse 14, band width, width bias, frequency EG, output level,
        // level scaling, amplitude EG, sensitivities.
        put(d, o + 35, {24, 14, 0, 0, 20, 7, 0, 50, 50, 20, 20, k == 0 ? 40 : 0, 7, 99, 99, 99, 0, 0, 20, 20, 0, 0, 0, 7,
                        7, 7, 7});
    }
    return d;
}

}  // namespace qp::midi
