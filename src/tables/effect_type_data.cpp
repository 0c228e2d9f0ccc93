// Constant data, kept exactly as the synthesizer and its lists have it: inner blanks and
// spellings stand as written.
#include "tables/table_data.h"

namespace qp::tables::data {

namespace {

// The single tail row that every reverb type ends with, No Effect included. Each count in
// kReverbTypes is therefore its layout's row count plus one. The row's own default, 63, is carried
// here, not in the defaults arrays. It sits at AM 1, AL 29h, and as a tail row the header gives it
// one dump byte.
constexpr EffectRowSpec kReverbTail[] = {
    {"Reverb Pan", 0x01, 0x29, 22, 63},
};

// Layout of reverb types 1 to 8. Addresses step by two up to 58h and by one from Rev Delay at 62h
// on. This matches the header's rule that reverb rows from AL 60h take one dump byte. For example,
// HPF Cutoff at AM 0, AL 56h fills dump bytes 86 and 87, while Density at AL 63h fills byte 99
// alone.
constexpr LayoutRow kReverbLayout0[] = {
    {"Reverb Time", 0x00, 0x50, 0},
    {"Diffusion", 0x00, 0x52, 43},
    {"InitDelay", 0x00, 0x54, 1},
    {"HPF Cutoff", 0x00, 0x56, 2},
    {"LPF Cutoff", 0x00, 0x58, 3},
    {"Rev Delay", 0x00, 0x62, 53},
    {"Density", 0x00, 0x63, 46},
    {"ER/Rev", 0x00, 0x64, 23},
    {"High Damp", 0x00, 0x65, 24},
    {"FB Level", 0x00, 0x66, 25},
};
// Layout of reverb types 9 to 12. It is layout 0 with Width, Height, Depth and Wall Vary added in
// the two-address span 5Ah to 60h. That gives 14 rows, which becomes 15 with the tail row.
constexpr LayoutRow kReverbLayout1[] = {
    {"Reverb Time", 0x00, 0x50, 0},
    {"Diffusion", 0x00, 0x52, 43},
    {"InitDelay", 0x00, 0x54, 1},
    {"HPF Cutoff", 0x00, 0x56, 2},
    {"LPF Cutoff", 0x00, 0x58, 3},
    {"Width", 0x00, 0x5A, 54},
    {"Height", 0x00, 0x5C, 55},
    {"Depth", 0x00, 0x5E, 4},
    {"Wall Vary", 0x00, 0x60, 47},
    {"Rev Delay", 0x00, 0x62, 53},
    {"Density", 0x00, 0x63, 46},
    {"ER/Rev", 0x00, 0x64, 23},
    {"High Damp", 0x00, 0x65, 24},
    {"FB Level", 0x00, 0x66, 25},
};
// Layout of reverb type 13. Its four delay rows use kind 26, a long-delay kind whose positions run
// past 127. Their text is (position + 1) / 10, so the default 3332 shows as 333.3. The addresses
// jump from 5Ch to 64h, where the one-byte EQ rows begin.
constexpr LayoutRow kReverbLayout2[] = {
    {"Lch Delay", 0x00, 0x50, 26},
    {"Rch Delay", 0x00, 0x52, 26},
    {"Cch Delay", 0x00, 0x54, 26},
    {"FB Delay", 0x00, 0x56, 26},
    {"FB Level", 0x00, 0x58, 25},
    {"Cch Level", 0x00, 0x5A, 21},
    {"High Damp", 0x00, 0x5C, 24},
    {"EQ LowFreq", 0x00, 0x64, 5},
    {"EQ LowGain", 0x00, 0x65, 27},
    {"EQ HiFreq", 0x00, 0x66, 6},
    {"EQ HiGain", 0x00, 0x67, 27},
};
// Layout of reverb type 14. It is layout 2 without the Cch rows, with FB Delay1 and FB Delay2 in
// their place. That makes 10 rows, or 11 with the tail row.
constexpr LayoutRow kReverbLayout3[] = {
    {"Lch Delay", 0x00, 0x50, 26},
    {"Rch Delay", 0x00, 0x52, 26},
    {"FB Delay1", 0x00, 0x54, 26},
    {"FB Delay2", 0x00, 0x56, 26},
    {"FB Level", 0x00, 0x58, 25},
    {"High Damp", 0x00, 0x5A, 24},
    {"EQ LowFreq", 0x00, 0x64, 5},
    {"EQ LowGain", 0x00, 0x65, 27},
    {"EQ HiFreq", 0x00, 0x66, 6},
    {"EQ HiGain", 0x00, 0x67, 27},
};
// Layout of reverb type 15. Its four delay rows use kind 28, the other long-delay kind. So
// kReverbDefaults15 stores 2199 for Lch Delay1, which shows as 220.0.
constexpr LayoutRow kReverbLayout4[] = {
    {"Lch Delay1", 0x00, 0x50, 28},
    {"Lch FB Lvl", 0x00, 0x52, 25},
    {"Rch Delay1", 0x00, 0x54, 28},
    {"Rch FB Lvl", 0x00, 0x56, 25},
    {"High Damp", 0x00, 0x58, 24},
    {"Lch Delay2", 0x00, 0x5A, 28},
    {"Rch Delay2", 0x00, 0x5C, 28},
    {"Delay2 Lvl", 0x00, 0x5E, 21},
    {"EQ LowFreq", 0x00, 0x64, 5},
    {"EQ LowGain", 0x00, 0x65, 27},
    {"EQ HiFreq", 0x00, 0x66, 6},
    {"EQ HiGain", 0x00, 0x67, 27},
};
// Layout of reverb type 16, nine rows. The two delay rows are kind 28, with defaults far above
// 127.
constexpr LayoutRow kReverbLayout5[] = {
    {"L>R Delay", 0x00, 0x50, 28},
    {"R>L Delay", 0x00, 0x52, 28},
    {"FB Level", 0x00, 0x54, 25},
    {"Input Select", 0x00, 0x56, 57},
    {"High Damp", 0x00, 0x58, 24},
    {"EQ LowFreq", 0x00, 0x64, 5},
    {"EQ LowGain", 0x00, 0x65, 27},
    {"EQ HiFreq", 0x00, 0x66, 6},
    {"EQ HiGain", 0x00, 0x67, 27},
};

// The layout number in each kReverbTypes entry matches a position here, 0 to 5 for these six
// entries. Reordering or inserting entries would pair types with other row lists.
constexpr std::span<const LayoutRow> kReverbLayouts[] = {
    kReverbLayout0,
    kReverbLayout1,
    kReverbLayout2,
    kReverbLayout3,
    kReverbLayout4,
    kReverbLayout5,
};

// Default positions for Hall1: ten entries, one for each row of kReverbLayout0. Arrays 1 to 8 all
// have ten entries because all eight types share that layout.
constexpr std::int32_t kReverbDefaults1[] = {17, 10, 9, 24, 15, 34, 4, 68, 9, 63};
constexpr std::int32_t kReverbDefaults2[] = {27, 10, 28, 6, 12, 28, 3, 99, 9, 63};
constexpr std::int32_t kReverbDefaults3[] = {11, 8, 12, 25, 19, 15, 4, 73, 9, 63};
constexpr std::int32_t kReverbDefaults4[] = {9, 10, 8, 15, 26, 11, 4, 45, 6, 63};
constexpr std::int32_t kReverbDefaults5[] = {6, 10, 0, 15, 12, 9, 4, 48, 4, 63};
constexpr std::int32_t kReverbDefaults6[] = {12, 10, 16, 7, 17, 29, 3, 60, 4, 78};
constexpr std::int32_t kReverbDefaults7[] = {7, 10, 0, 0, 22, 29, 4, 45, 5, 72};
constexpr std::int32_t kReverbDefaults8[] = {15, 5, 7, 6, 20, 2, 3, 63, 6, 83};
// Fourteen defaults for White Room, one for each row of kReverbLayout1. Types 9 to 12 all use that
// layout and all carry 14 entries.
constexpr std::int32_t kReverbDefaults9[] = {1, 5, 0, 11, 4, 16, 73, 104, 6, 8, 4, 63, 3, 68};
constexpr std::int32_t kReverbDefaults10[] = {20, 6, 10, 0, 10, 33, 52, 70, 16, 20, 4, 53, 9, 106};
constexpr std::int32_t kReverbDefaults11[] = {5, 6, 3, 0, 0, 26, 0, 37, 15, 32, 3, 73, 9, 35};
constexpr std::int32_t kReverbDefaults12[] = {59, 6, 63, 0, 11, 34, 62, 91, 13, 11, 4, 71, 3, 99};
// Defaults for Delay LCR. The first four fill the kind-26 delay rows: 3332, 1666, 4999 and 4999
// show as 333.3, 166.7, 500.0 and 500.0. The remaining seven stay within 0 to 127.
constexpr std::int32_t kReverbDefaults13[] = {3332, 1666, 4999, 4999, 73, 100, 2, 22, 12, 18, 12};
// Delay L,R defaults against kReverbLayout3. 2499 shows as 250.0, and 3749 and 3751, two positions
// apart, show as 375.0 and 375.2.
constexpr std::int32_t kReverbDefaults14[] = {2499, 3749, 3751, 3749, 86, 2, 22, 12, 18, 12};
// Echo defaults. Positions 0, 2, 5 and 6 fill the kind-28 delay rows: 2199, 2099, 2299 and 2349
// show as 220.0, 210.0, 230.0 and 235.0.
constexpr std::int32_t kReverbDefaults15[] = {2199, 85, 2099, 84, 4, 2299, 2349, 62, 19, 6, 22, 11};
// Cross Delay defaults. Nine entries for kReverbLayout5, where both delays start at 3649, shown as
// 365.0.
constexpr std::int32_t kReverbDefaults16[] = {3649, 3649, 87, 1, 4, 21, 12, 22, 10};

// Reverb types by type number 0 to 16, seventeen entries, the count effectTypeCountOf gives for
// block 0. The third number of every entry equals its layout's rows plus the one tail row: Hall1
// 10 + 1 = 11, White Room 14 + 1 = 15, Delay LCR 11 + 1 = 12, Cross Delay 9 + 1 = 10. No Effect
// has layout -1, empty defaults and count 1, so only the tail row remains.
constexpr EffectTypeSpec kReverbTypes[] = {
    {"No Effect", -1, 1, {}},  // 0
    {"Hall1", 0, 11, kReverbDefaults1},  // 1
    {"Hall2", 0, 11, kReverbDefaults2},  // 2
    {"Room1", 0, 11, kReverbDefaults3},  // 3
    {"Room2", 0, 11, kReverbDefaults4},  // 4
    {"Room3", 0, 11, kReverbDefaults5},  // 5
    {"Stage1", 0, 11, kReverbDefaults6},  // 6
    {"Stage2", 0, 11, kReverbDefaults7},  // 7
    {"Plate", 0, 11, kReverbDefaults8},  // 8
    {"White Room", 1, 15, kReverbDefaults9},  // 9
    {"Tunnel", 1, 15, kReverbDefaults10},  // 10
    {"Basement", 1, 15, kReverbDefaults11},  // 11
    {"Canyon", 1, 15, kReverbDefaults12},  // 12
    {"Delay LCR", 2, 12, kReverbDefaults13},  // 13
    {"Delay L,R", 3, 11, kReverbDefaults14},  // 14
    {"Echo", 4, 13, kReverbDefaults15},  // 15
    {"Cross Delay", 5, 10, kReverbDefaults16},  // 16
};

// The two tail rows that end every variation type, so every variation count is its layout's rows
// plus 2. Their ALs, 2Ch and 2Eh, are two apart, yet the header gives tail rows one dump byte
// each.
constexpr EffectRowSpec kVariationTail[] = {
    {"Var Pan", 0x01, 0x2C, 22, 63},
    {"SendVar-Rev", 0x01, 0x2E, 21, 0},
};

// Layout of variation types 1 and 2. Mode lies past AM 0 at AM 1, AL 04h. That is dump offset 1 x
// 128 + 4 = 132, and as a two-byte row it fills bytes 132 and 133.
constexpr LayoutRow kVariationLayout0[] = {
    {"LFO Freq", 0x00, 0x68, 7},
    {"LFO Depth", 0x00, 0x6A, 21},
    {"FB Level", 0x00, 0x6C, 25},
    {"Delay Offset", 0x00, 0x6E, 8},
    {"EQ LowFreq", 0x00, 0x72, 5},
    {"EQ LowGain", 0x00, 0x74, 27},
    {"EQ HiFreq", 0x00, 0x76, 6},
    {"EQ HiGain", 0x00, 0x78, 27},
    {"Mode", 0x01, 0x04, 29},
};
// Layout of Flanger. It matches layout 0 except for the last row, LFO Phase at AM 1, AL 02h, in
// place of Mode.
constexpr LayoutRow kVariationLayout1[] = {
    {"LFO Freq", 0x00, 0x68, 7},
    {"LFO Depth", 0x00, 0x6A, 21},
    {"FB Level", 0x00, 0x6C, 25},
    {"Delay Offset", 0x00, 0x6E, 8},
    {"EQ LowFreq", 0x00, 0x72, 5},
    {"EQ LowGain", 0x00, 0x74, 27},
    {"EQ HiFreq", 0x00, 0x76, 6},
    {"EQ HiGain", 0x00, 0x78, 27},
    {"LFO Phase", 0x01, 0x02, 30},
};
// Layout of Symphonic. With no FB Level row, Delay Offset moves to 6Ch and nothing uses 6Eh or
// 70h. It has seven rows, nine with the tail.
constexpr LayoutRow kVariationLayout2[] = {
    {"LFO Freq", 0x00, 0x68, 7},
    {"LFO Depth", 0x00, 0x6A, 21},
    {"Delay Offset", 0x00, 0x6C, 8},
    {"EQ LowFreq", 0x00, 0x72, 5},
    {"EQ LowGain", 0x00, 0x74, 27},
    {"EQ HiFreq", 0x00, 0x76, 6},
    {"EQ HiGain", 0x00, 0x78, 27},
};
// Layout of Phaser1. Stage and Diffuse at 7Ch and 7Eh are listed before the EQ rows at 72h to 78h.
// Row numbers follow this list order, not address order.
constexpr LayoutRow kVariationLayout3[] = {
    {"LFO Freq", 0x00, 0x68, 7},
    {"LFO Depth", 0x00, 0x6A, 21},
    {"Phase Shift", 0x00, 0x6C, 21},
    {"FB Level", 0x00, 0x6E, 25},
    {"Stage", 0x00, 0x7C, 31},
    {"Diffuse", 0x00, 0x7E, 29},
    {"EQ LowFreq", 0x00, 0x72, 5},
    {"EQ LowGain", 0x00, 0x74, 27},
    {"EQ HiFreq", 0x00, 0x76, 6},
    {"EQ HiGain", 0x00, 0x78, 27},
};
// Layout of Phaser2. It is layout 3 with a kind-32 Stage and an LFO Phase at AM 1, AL 00h, in
// place of Diffuse.
constexpr LayoutRow kVariationLayout4[] = {
    {"LFO Freq", 0x00, 0x68, 7},
    {"LFO Depth", 0x00, 0x6A, 21},
    {"Phase Shift", 0x00, 0x6C, 21},
    {"FB Level", 0x00, 0x6E, 25},
    {"Stage", 0x00, 0x7C, 32},
    {"LFO Phase", 0x01, 0x00, 30},
    {"EQ LowFreq", 0x00, 0x72, 5},
    {"EQ LowGain", 0x00, 0x74, 27},
    {"EQ HiFreq", 0x00, 0x76, 6},
    {"EQ HiGain", 0x00, 0x78, 27},
};
// Layout of Ens Detune. The EQ rows sit at 7Ch and 7Eh and then cross into AM 1. EQ HiFreq at AM
// 1, AL 00h starts at dump offset 128.
constexpr LayoutRow kVariationLayout5[] = {
    {"Detune", 0x00, 0x68, 39},
    {"InitDelayL", 0x00, 0x6A, 8},
    {"InitDelayR", 0x00, 0x6C, 8},
    {"EQ LowFreq", 0x00, 0x7C, 5},
    {"EQ LowGain", 0x00, 0x7E, 27},
    {"EQ HiFreq", 0x01, 0x00, 6},
    {"EQ HiGain", 0x01, 0x02, 27},
};
// Layout of Rotary SP, six rows, the only variation layout without a feedback or delay row.
constexpr LayoutRow kVariationLayout6[] = {
    {"LFO Freq", 0x00, 0x68, 7},
    {"LFO Depth", 0x00, 0x6A, 21},
    {"EQ LowFreq", 0x00, 0x72, 5},
    {"EQ LowGain", 0x00, 0x74, 27},
    {"EQ HiFreq", 0x00, 0x76, 6},
    {"EQ HiGain", 0x00, 0x78, 27},
};
// Layout of Tremolo: nine rows, ending in LFO Phase and Mode in AM 1.
constexpr LayoutRow kVariationLayout7[] = {
    {"LFO Freq", 0x00, 0x68, 7},
    {"AM Depth", 0x00, 0x6A, 21},
    {"PM Depth", 0x00, 0x6C, 21},
    {"LFO Phase", 0x01, 0x02, 30},
    {"EQ LowFreq", 0x00, 0x72, 5},
    {"EQ LowGain", 0x00, 0x74, 27},
    {"EQ HiFreq", 0x00, 0x76, 6},
    {"EQ HiGain", 0x00, 0x78, 27},
    {"Mode", 0x01, 0x04, 29},
};
// Layout of Auto Pan. Its fourth row is Pan Dir with kind 9.
constexpr LayoutRow kVariationLayout8[] = {
    {"LFO Freq", 0x00, 0x68, 7},
    {"L/R Depth", 0x00, 0x6A, 21},
    {"F/R Depth", 0x00, 0x6C, 21},
    {"Pan Dir", 0x00, 0x6E, 9},
    {"EQ LowFreq", 0x00, 0x72, 5},
    {"EQ LowGain", 0x00, 0x74, 27},
    {"EQ HiFreq", 0x00, 0x76, 6},
    {"EQ HiGain", 0x00, 0x78, 27},
};
// Layout of Auto Wah, eight rows, ten with the tail.
constexpr LayoutRow kVariationLayout9[] = {
    {"LFO Freq", 0x00, 0x68, 7},
    {"LFO Depth", 0x00, 0x6A, 21},
    {"Cutoff Freq", 0x00, 0x6C, 21},
    {"Resonance", 0x00, 0x6E, 33},
    {"EQ LowFreq", 0x00, 0x72, 5},
    {"EQ LowGain", 0x00, 0x74, 27},
    {"EQ HiFreq", 0x00, 0x76, 6},
    {"EQ HiGain", 0x00, 0x78, 27},
};
// Layout of Touch Wah. It is the Auto Wah rows without the LFO, moved down to start at 68h.
constexpr LayoutRow kVariationLayout10[] = {
    {"Sensitivty", 0x00, 0x68, 21},
    {"Cutoff Freq", 0x00, 0x6A, 21},
    {"Resonance", 0x00, 0x6C, 33},
    {"EQ LowFreq", 0x00, 0x72, 5},
    {"EQ LowGain", 0x00, 0x74, 27},
    {"EQ HiFreq", 0x00, 0x76, 6},
    {"EQ HiGain", 0x00, 0x78, 27},
};
// Layout of 3-Band EQ. The rows run Low, Mid, High, but the addresses run 72h, then 68h to 6Eh,
// then 74h and 70h. The list position, not the address, gives the row number.
constexpr LayoutRow kVariationLayout11[] = {
    {"Low Freq", 0x00, 0x72, 34},
    {"Low Gain", 0x00, 0x68, 27},
    {"Mid Freq", 0x00, 0x6A, 10},
    {"Mid Gain", 0x00, 0x6C, 27},
    {"Mid Q", 0x00, 0x6E, 33},
    {"High Freq", 0x00, 0x74, 6},
    {"High Gain", 0x00, 0x70, 27},
    {"Mode", 0x01, 0x04, 29},
};
// Layout of HM Enhncer: the smallest variation layout, three rows, five with the tail.
constexpr LayoutRow kVariationLayout12[] = {
    {"HPF Cutoff", 0x00, 0x68, 6},
    {"Drive", 0x00, 0x6A, 21},
    {"Mix Level", 0x00, 0x6C, 21},
};
// Layout of Noise Gate, variation type 15. Release is row 1 with kind 12, the row the header's
// effectRowDeviceValue sends without the kind's offset.
constexpr LayoutRow kVariationLayout13[] = {
    {"Attack", 0x00, 0x68, 11},
    {"Release", 0x00, 0x6A, 12},
    {"Threshold", 0x00, 0x6C, 36},
    {"OutputLevel", 0x00, 0x6E, 21},
};
// Layout of Compressor, variation type 16. Release is again row 1 with kind 12, so both types the
// header names for the variation block share that position.
constexpr LayoutRow kVariationLayout14[] = {
    {"Attack", 0x00, 0x68, 11},
    {"Release", 0x00, 0x6A, 12},
    {"Threshold", 0x00, 0x6C, 37},
    {"Ratio", 0x00, 0x6E, 13},
    {"OutputLevel", 0x00, 0x70, 21},
};
// Layout shared by Distortion and Overdrive. The EQ Mid rows at 74h to 78h come before LPF Cutoff
// at 6Eh, and Edge sits at 7Ch.
constexpr LayoutRow kVariationLayout15[] = {
    {"Drive", 0x00, 0x68, 21},
    {"EQ Low Freq", 0x00, 0x6A, 5},
    {"EQ Low Gain", 0x00, 0x6C, 27},
    {"EQ Mid Freq", 0x00, 0x74, 10},
    {"EQ Mid Gain", 0x00, 0x76, 27},
    {"EQ Mid Q", 0x00, 0x78, 33},
    {"LPF Cutoff", 0x00, 0x6E, 3},
    {"Edge", 0x00, 0x7C, 21},
    {"OutputLevel", 0x00, 0x70, 21},
};
// Layout of Amp Sim. Amp Type uses kind 14, and Edge sits at 7Ch after LPF Cutoff at 6Ch.
constexpr LayoutRow kVariationLayout16[] = {
    {"Drive", 0x00, 0x68, 21},
    {"Amp Type", 0x00, 0x6A, 14},
    {"LPF Cutoff", 0x00, 0x6C, 3},
    {"Edge", 0x00, 0x7C, 21},
    {"OutputLevel", 0x00, 0x6E, 21},
};
// Layout of variation Delay LCR. The delay rows match reverb layout 2, but every row here takes
// two dump bytes, and the EQ sits at AM 1, ALs 00h to 06h.
constexpr LayoutRow kVariationLayout17[] = {
    {"Lch Delay", 0x00, 0x68, 26},
    {"Rch Delay", 0x00, 0x6A, 26},
    {"Cch Delay", 0x00, 0x6C, 26},
    {"FB Delay", 0x00, 0x6E, 26},
    {"FB Level", 0x00, 0x70, 25},
    {"Cch Level", 0x00, 0x72, 21},
    {"High Damp", 0x00, 0x74, 24},
    {"EQ LowFreq", 0x01, 0x00, 5},
    {"EQ LowGain", 0x01, 0x02, 27},
    {"EQ HiFreq", 0x01, 0x04, 6},
    {"EQ HiGain", 0x01, 0x06, 27},
};
// Layout of variation Delay L,R, ten rows, with the same kind-26 delays as reverb layout 3.
constexpr LayoutRow kVariationLayout18[] = {
    {"Lch Delay", 0x00, 0x68, 26},
    {"Rch Delay", 0x00, 0x6A, 26},
    {"FB Delay1", 0x00, 0x6C, 26},
    {"FB Delay2", 0x00, 0x6E, 26},
    {"FB Level", 0x00, 0x70, 25},
    {"High Damp", 0x00, 0x72, 24},
    {"EQ LowFreq", 0x01, 0x00, 5},
    {"EQ LowGain", 0x01, 0x02, 27},
    {"EQ HiFreq", 0x01, 0x04, 6},
    {"EQ HiGain", 0x01, 0x06, 27},
};
// Layout of variation Echo. Its delay rows are kind 28, and its defaults run past 127 as the
// reverb Echo's do.
constexpr LayoutRow kVariationLayout19[] = {
    {"Lch Delay1", 0x00, 0x68, 28},
    {"Lch FB Lvl", 0x00, 0x6A, 25},
    {"Rch Delay1", 0x00, 0x6C, 28},
    {"Rch FB Lvl", 0x00, 0x6E, 25},
    {"High Damp", 0x00, 0x70, 24},
    {"Lch Delay2", 0x00, 0x72, 28},
    {"Rch Delay2", 0x00, 0x74, 28},
    {"Delay2 Lvl", 0x00, 0x76, 21},
    {"EQ LowFreq", 0x01, 0x00, 5},
    {"EQ LowGain", 0x01, 0x02, 27},
    {"EQ HiFreq", 0x01, 0x04, 6},
    {"EQ HiGain", 0x01, 0x06, 27},
};
// Layout of variation Cross Delay. InputSelect uses kind 57, as Input Select does in the reverb
// block.
constexpr LayoutRow kVariationLayout20[] = {
    {"L>R Delay", 0x00, 0x68, 28},
    {"R>L Delay", 0x00, 0x6A, 28},
    {"FB Level", 0x00, 0x6C, 25},
    {"InputSelect", 0x00, 0x6E, 57},
    {"High Damp", 0x00, 0x70, 24},
    {"EQ LowFreq", 0x01, 0x00, 5},
    {"EQ LowGain", 0x01, 0x02, 27},
    {"EQ HiFreq", 0x01, 0x04, 6},
    {"EQ HiGain", 0x01, 0x06, 27},
};
// Layout of Karaoke. Delay Time here is kind 16, not a long-delay kind, so its positions stay
// within the table texts.
constexpr LayoutRow kVariationLayout21[] = {
    {"Delay Time", 0x00, 0x68, 16},
    {"FB Level", 0x00, 0x6A, 25},
    {"HPF Cutoff", 0x00, 0x6C, 2},
    {"LPF Cutoff", 0x00, 0x6E, 3},
};
// Layout shared by variation types 25 to 28. The reverb rows move to 68h, and the jump from 70h to
// 7Eh leaves 72h to 7Ch unused. ER/Rev to FB Level spill into AM 1.
constexpr LayoutRow kVariationLayout22[] = {
    {"Reverb Time", 0x00, 0x68, 0},
    {"Diffusion", 0x00, 0x6A, 43},
    {"InitDelay", 0x00, 0x6C, 1},
    {"HPF Cutoff", 0x00, 0x6E, 2},
    {"LPF Cutoff", 0x00, 0x70, 3},
    {"Density", 0x00, 0x7E, 46},
    {"ER/Rev", 0x01, 0x00, 23},
    {"High Damp", 0x01, 0x02, 24},
    {"FB Level", 0x01, 0x04, 25},
};

// Variation layout numbers 0 to 22 in kVariationTypes match positions in this array of 23. Its
// order must stay in step with those numbers.
constexpr std::span<const LayoutRow> kVariationLayouts[] = {
    kVariationLayout0,
    kVariationLayout1,
    kVariationLayout2,
    kVariationLayout3,
    kVariationLayout4,
    kVariationLayout5,
    kVariationLayout6,
    kVariationLayout7,
    kVariationLayout8,
    kVariationLayout9,
    kVariationLayout10,
    kVariationLayout11,
    kVariationLayout12,
    kVariationLayout13,
    kVariationLayout14,
    kVariationLayout15,
    kVariationLayout16,
    kVariationLayout17,
    kVariationLayout18,
    kVariationLayout19,
    kVariationLayout20,
    kVariationLayout21,
    kVariationLayout22,
};

// Chorus defaults, nine entries for the nine rows of kVariationLayout0. The tail rows take their
// defaults, 63 and 0, from kVariationTail.
constexpr std::int32_t kVariationDefaults1[] = {5, 46, 91, 10, 16, 12, 22, 12, 1};
constexpr std::int32_t kVariationDefaults2[] = {15, 25, 93, 102, 24, 12, 18, 12, 1};
constexpr std::int32_t kVariationDefaults3[] = {11, 30, 103, 2, 16, 12, 22, 12, 0};
constexpr std::int32_t kVariationDefaults4[] = {10, 40, 0, 18, 12, 22, 12};
// Phaser1 defaults, ten entries, one for each row of kVariationLayout3.
constexpr std::int32_t kVariationDefaults5[] = {20, 111, 76, 114, 2, 1, 19, 12, 22, 12};
constexpr std::int32_t kVariationDefaults6[] = {2, 127, 25, 114, 2, 0, 16, 12, 21, 12};
constexpr std::int32_t kVariationDefaults7[] = {20, 10, 30, 18, 12, 20, 12};
constexpr std::int32_t kVariationDefaults8[] = {51, 76, 18, 12, 20, 12};
constexpr std::int32_t kVariationDefaults9[] = {84, 60, 20, 60, 19, 12, 12, 12, 0};
constexpr std::int32_t kVariationDefaults10[] = {76, 127, 32, 5, 17, 12, 18, 24};
constexpr std::int32_t kVariationDefaults11[] = {28, 66, 33, 28, 19, 12, 20, 12};
constexpr std::int32_t kVariationDefaults12[] = {46, 28, 13, 15, 12, 20, 12};
constexpr std::int32_t kVariationDefaults13[] = {11, 12, 20, 12, 40, 24, 12, 0};
// HM Enhncer defaults, one for each of the three rows of kVariationLayout12.
constexpr std::int32_t kVariationDefaults14[] = {21, 20, 30};
// Noise Gate defaults. The 11 at position 1 is the Release row's position.
constexpr std::int32_t kVariationDefaults15[] = {0, 11, 27, 50};
constexpr std::int32_t kVariationDefaults16[] = {10, 2, 20, 4, 80};
constexpr std::int32_t kVariationDefaults17[] = {60, 15, 20, 21, 22, 0, 19, 80, 48};
constexpr std::int32_t kVariationDefaults18[] = {29, 20, 16, 22, 20, 0, 12, 104, 55};
constexpr std::int32_t kVariationDefaults19[] = {76, 3, 8, 102, 55};
// Variation Delay LCR defaults. They hold the same numbers as kReverbDefaults13, against a layout
// with the same row kinds.
constexpr std::int32_t kVariationDefaults20[] = {3332, 1666, 4999, 4999, 73, 100, 2, 22, 12, 18, 12};
constexpr std::int32_t kVariationDefaults21[] = {2499, 3749, 3751, 3749, 86, 2, 22, 12, 18, 12};
constexpr std::int32_t kVariationDefaults22[] = {2199, 85, 2099, 84, 4, 2299, 2349, 62, 19, 6, 22, 11};
constexpr std::int32_t kVariationDefaults23[] = {3649, 3649, 87, 1, 4, 21, 12, 22, 10};
// Karaoke defaults, four entries for kVariationLayout21.
constexpr std::int32_t kVariationDefaults24[] = {63, 96, 0, 14};
// Hall defaults for kVariationLayout22. Arrays 25 to 28 each hold nine entries because those four
// types share that layout.
constexpr std::int32_t kVariationDefaults25[] = {18, 10, 8, 13, 15, 2, 49, 7, 63};
constexpr std::int32_t kVariationDefaults26[] = {5, 10, 16, 4, 15, 2, 63, 7, 63};
constexpr std::int32_t kVariationDefaults27[] = {19, 10, 16, 7, 20, 2, 63, 5, 63};
constexpr std::int32_t kVariationDefaults28[] = {25, 10, 6, 8, 15, 2, 63, 4, 63};

// Variation types 0 to 28, twenty-nine entries. Each count equals its layout's rows plus 2: Chorus
// 9 + 2 = 11, HM Enhncer 3 + 2 = 5, Echo 12 + 2 = 14. No Effect has layout -1, no defaults and
// count 2, so only the two tail rows remain. Distortion and Overdrive share layout 15 but keep
// separate defaults.
constexpr EffectTypeSpec kVariationTypes[] = {
    {"No Effect", -1, 2, {}},  // 0
    {"Chorus", 0, 11, kVariationDefaults1},  // 1
    {"Celeste", 0, 11, kVariationDefaults2},  // 2
    {"Flanger", 1, 11, kVariationDefaults3},  // 3
    {"Symphonic", 2, 9, kVariationDefaults4},  // 4
    {"Phaser1", 3, 12, kVariationDefaults5},  // 5
    {"Phaser2", 4, 12, kVariationDefaults6},  // 6
    {"Ens Detune", 5, 9, kVariationDefaults7},  // 7
    {"Rotary SP", 6, 8, kVariationDefaults8},  // 8
    {"Tremolo", 7, 11, kVariationDefaults9},  // 9
    {"Auto Pan", 8, 10, kVariationDefaults10},  // 10
    {"Auto Wah", 9, 10, kVariationDefaults11},  // 11
    {"Touch Wah", 10, 9, kVariationDefaults12},  // 12
    {"3-Band EQ", 11, 10, kVariationDefaults13},  // 13
    {"HM Enhncer", 12, 5, kVariationDefaults14},  // 14
    {"Noise Gate", 13, 6, kVariationDefaults15},  // 15
    {"Compressor", 14, 7, kVariationDefaults16},  // 16
    {"Distortion", 15, 11, kVariationDefaults17},  // 17
    {"Overdrive", 15, 11, kVariationDefaults18},  // 18
    {"Amp Sim", 16, 7, kVariationDefaults19},  // 19
    {"Delay LCR", 17, 13, kVariationDefaults20},  // 20
    {"Delay L,R", 18, 12, kVariationDefaults21},  // 21
    {"Echo", 19, 14, kVariationDefaults22},  // 22
    {"Cross Delay", 20, 11, kVariationDefaults23},  // 23
    {"Karaoke", 21, 6, kVariationDefaults24},  // 24
    {"Hall", 22, 11, kVariationDefaults25},  // 25
    {"Room", 22, 11, kVariationDefaults26},  // 26
    {"Stage", 22, 11, kVariationDefaults27},  // 27
    {"Plate", 22, 11, kVariationDefaults28},  // 28
};

// The four tail rows that end every insertion type, at AM 1, ALs 30h to 33h, one dump byte each.
// Every insertion count is its layout's rows plus 4. With the longest layouts of 14 rows this
// reaches 18, the full kEffectRowCount.
constexpr EffectRowSpec kInsertionTail[] = {
    {"Ins Pan", 0x01, 0x30, 22, 63},
    {"SendIns-Rev", 0x01, 0x31, 21, 0},
    {"SendIns-Var", 0x01, 0x32, 21, 0},
    {"InsDryLevel", 0x01, 0x33, 21, 127},
};

// Layout of insertion Chorus and Celeste. Every insertion row lies in AM 1 from AL 08h and takes
// two bytes, so LFO Freq fills dump bytes 136 and 137. Dry/Wet at 1Ah is listed last although its
// address falls mid-range.
constexpr LayoutRow kInsertionLayout0[] = {
    {"LFO Freq", 0x01, 0x08, 7},
    {"LFO Depth", 0x01, 0x0A, 21},
    {"FB Level", 0x01, 0x0C, 25},
    {"Delay Offset", 0x01, 0x0E, 8},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ MidFreq", 0x01, 0x1C, 10},
    {"EQ MidGain", 0x01, 0x1E, 27},
    {"EQ Mid Q", 0x01, 0x20, 33},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
    {"Mode", 0x01, 0x24, 29},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion Flanger. It is layout 0 with LFO Phase at 22h in place of Mode.
constexpr LayoutRow kInsertionLayout1[] = {
    {"LFO Freq", 0x01, 0x08, 7},
    {"LFO Depth", 0x01, 0x0A, 21},
    {"FB Level", 0x01, 0x0C, 25},
    {"Delay Offset", 0x01, 0x0E, 8},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ MidFreq", 0x01, 0x1C, 10},
    {"EQ MidGain", 0x01, 0x1E, 27},
    {"EQ Mid Q", 0x01, 0x20, 33},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
    {"LFO Phase", 0x01, 0x22, 30},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion Symphonic: eleven rows, fifteen with the tail.
constexpr LayoutRow kInsertionLayout2[] = {
    {"LFO Freq", 0x01, 0x08, 7},
    {"LFO Depth", 0x01, 0x0A, 21},
    {"Delay Offset", 0x01, 0x0C, 8},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ MidFreq", 0x01, 0x1C, 10},
    {"EQ MidGain", 0x01, 0x1E, 27},
    {"EQ Mid Q", 0x01, 0x20, 33},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion Phaser1. Its Stage row uses kind 48, not the kind 31 the variation Phaser1
// uses.
constexpr LayoutRow kInsertionLayout3[] = {
    {"LFO Freq", 0x01, 0x08, 7},
    {"LFO Depth", 0x01, 0x0A, 21},
    {"Phase Shift", 0x01, 0x0C, 21},
    {"FB Level", 0x01, 0x0E, 25},
    {"Stage", 0x01, 0x1C, 48},
    {"Diffuse", 0x01, 0x1E, 29},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion Phaser2. Stage uses kind 49 here, against kind 32 in the variation block.
constexpr LayoutRow kInsertionLayout4[] = {
    {"LFO Freq", 0x01, 0x08, 7},
    {"LFO Depth", 0x01, 0x0A, 21},
    {"Phase Shift", 0x01, 0x0C, 21},
    {"FB Level", 0x01, 0x0E, 25},
    {"Stage", 0x01, 0x1C, 49},
    {"LFO Phase", 0x01, 0x20, 30},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of Pitch Change. Its two voices each have Fine, Pan and Out Level rows.
constexpr LayoutRow kInsertionLayout5[] = {
    {"Pitch", 0x01, 0x08, 50},
    {"InitDelay", 0x01, 0x0A, 16},
    {"Fine1", 0x01, 0x0C, 39},
    {"Fine2", 0x01, 0x0E, 39},
    {"FB Level", 0x01, 0x10, 25},
    {"Pan1", 0x01, 0x1C, 22},
    {"Out Level1", 0x01, 0x1E, 21},
    {"Pan2", 0x01, 0x20, 22},
    {"Out Level2", 0x01, 0x22, 21},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion Ens Detune: eight rows, with the EQ at 1Ch to 22h.
constexpr LayoutRow kInsertionLayout6[] = {
    {"Detune", 0x01, 0x08, 39},
    {"InitDelayL", 0x01, 0x0A, 8},
    {"InitDelayR", 0x01, 0x0C, 8},
    {"EQ LowFreq", 0x01, 0x1C, 5},
    {"EQ LowGain", 0x01, 0x1E, 27},
    {"EQ HiFreq", 0x01, 0x20, 6},
    {"EQ HiGain", 0x01, 0x22, 27},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion Rotary SP. Only it and layout 0 have EQ Mid rows between the low and high EQ
// rows.
constexpr LayoutRow kInsertionLayout7[] = {
    {"LFO Freq", 0x01, 0x08, 7},
    {"LFO Depth", 0x01, 0x0A, 21},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ MidFreq", 0x01, 0x1C, 10},
    {"EQ MidGain", 0x01, 0x1E, 27},
    {"EQ Mid Q", 0x01, 0x20, 33},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of 2WayRotary. It has no Dry/Wet row, and Mic Angle at 1Eh is listed before Cross Freq at
// 1Ch.
constexpr LayoutRow kInsertionLayout8[] = {
    {"Rotor Speed", 0x01, 0x08, 7},
    {"Drive Low", 0x01, 0x0A, 21},
    {"Drive High", 0x01, 0x0C, 21},
    {"Low/High", 0x01, 0x0E, 51},
    {"Mic Angle", 0x01, 0x1E, 52},
    {"Cross Freq", 0x01, 0x1C, 10},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
};
// Layout of insertion Tremolo: twelve rows with no Dry/Wet, sixteen with the tail.
constexpr LayoutRow kInsertionLayout9[] = {
    {"LFO Freq", 0x01, 0x08, 7},
    {"AM Depth", 0x01, 0x0A, 21},
    {"PM Depth", 0x01, 0x0C, 21},
    {"LFO Phase", 0x01, 0x22, 30},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ MidFreq", 0x01, 0x1C, 10},
    {"EQ MidGain", 0x01, 0x1E, 27},
    {"EQ MidQ", 0x01, 0x20, 33},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
    {"Mode", 0x01, 0x24, 29},
};
// Layout of insertion Auto Pan, eleven rows, also without Dry/Wet.
constexpr LayoutRow kInsertionLayout10[] = {
    {"LFO Freq", 0x01, 0x08, 7},
    {"L/R Depth", 0x01, 0x0A, 21},
    {"F/L Depth", 0x01, 0x0C, 21},
    {"Pan Dir", 0x01, 0x0E, 9},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ MidFreq", 0x01, 0x1C, 10},
    {"EQ MidGain", 0x01, 0x1E, 27},
    {"EQ MidQ", 0x01, 0x20, 33},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
};
// Layout of Ambience. Its seven rows give the type 11 rows.
constexpr LayoutRow kInsertionLayout11[] = {
    {"Delay Time", 0x01, 0x08, 8},
    {"Phase", 0x01, 0x0A, 56},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout shared by A-Wah +Dist and A-Wah +Odrv. With 14 rows plus the tail it fills all 18 rows,
// so no row of these types is blank.
constexpr LayoutRow kInsertionLayout12[] = {
    {"LFO Freq", 0x01, 0x08, 7},
    {"LFO Depth", 0x01, 0x0A, 21},
    {"Cutoff Freq", 0x01, 0x0C, 21},
    {"Resonance", 0x01, 0x0E, 33},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
    {"Drive", 0x01, 0x1C, 21},
    {"DS LowGain", 0x01, 0x1E, 27},
    {"DS MidGain", 0x01, 0x20, 27},
    {"LPF Cutoff", 0x01, 0x22, 3},
    {"Output Level", 0x01, 0x24, 21},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of the T-Wah types 16 and 17, also 18 rows in all. Release is row 3 at AL 26h, not row 1.
constexpr LayoutRow kInsertionLayout13[] = {
    {"Sensitivty", 0x01, 0x08, 21},
    {"Cutoff Freq", 0x01, 0x0A, 21},
    {"Resonance", 0x01, 0x0C, 33},
    {"Release", 0x01, 0x26, 12},
    {"EQ LowFreq", 0x01, 0x12, 5},
    {"EQ LowGain", 0x01, 0x14, 27},
    {"EQ HiFreq", 0x01, 0x16, 6},
    {"EQ HiGain", 0x01, 0x18, 27},
    {"Drive", 0x01, 0x1C, 21},
    {"DS LowGain", 0x01, 0x1E, 27},
    {"DS MidGain", 0x01, 0x20, 27},
    {"LPF Cutoff", 0x01, 0x22, 3},
    {"Output Level", 0x01, 0x24, 21},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of Wah-DS-Dly and Wah-OD-Dly. Row 8, Delay, is kind 26, so kInsertionDefaults18 stores
// 1899 there, shown as 190.0.
constexpr LayoutRow kInsertionLayout14[] = {
    {"Sensitivty", 0x01, 0x1C, 21},
    {"Cutoff Freq", 0x01, 0x1E, 21},
    {"Resonance", 0x01, 0x20, 33},
    {"Release", 0x01, 0x22, 12},
    {"Drive", 0x01, 0x0E, 21},
    {"Output Level", 0x01, 0x10, 21},
    {"DS LowGain", 0x01, 0x12, 27},
    {"DS MidGain", 0x01, 0x14, 27},
    {"Delay", 0x01, 0x08, 26},
    {"FB Level", 0x01, 0x0A, 25},
    {"Delay Mix", 0x01, 0x0C, 21},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of Lo-Fi. LPF Reso at 12h is listed before Filter at 10h.
constexpr LayoutRow kInsertionLayout15[] = {
    {"Sample Freq", 0x01, 0x08, 17},
    {"Word Length", 0x01, 0x0A, 58},
    {"Output Gain", 0x01, 0x0C, 40},
    {"LPF Cutoff", 0x01, 0x0E, 18},
    {"LPF Reso", 0x01, 0x12, 33},
    {"Filter", 0x01, 0x10, 19},
    {"BitAssign", 0x01, 0x14, 41},
    {"Emphasis", 0x01, 0x16, 42},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion 3-Band EQ. Mode sits at 24h, and there is no Dry/Wet row.
constexpr LayoutRow kInsertionLayout16[] = {
    {"Low Freq", 0x01, 0x12, 34},
    {"Low Gain", 0x01, 0x08, 27},
    {"Mid Freq", 0x01, 0x0A, 10},
    {"Mid Gain", 0x01, 0x0C, 27},
    {"Mid Q", 0x01, 0x0E, 33},
    {"High Freq", 0x01, 0x14, 6},
    {"High Gain", 0x01, 0x10, 27},
    {"Mode", 0x01, 0x24, 29},
};
// Layout of insertion HM Enhncer: three rows, seven with the tail.
constexpr LayoutRow kInsertionLayout17[] = {
    {"HPF Cutoff", 0x01, 0x08, 6},
    {"Drive", 0x01, 0x0A, 21},
    {"Mix Level", 0x01, 0x0C, 21},
};
// Layout of insertion Noise Gate, type 23. Release is row 1 with kind 12, the first of the
// insertion types 23 to 27 named in the header.
constexpr LayoutRow kInsertionLayout18[] = {
    {"Attack", 0x01, 0x08, 11},
    {"Release", 0x01, 0x0A, 12},
    {"Threshold", 0x01, 0x0C, 36},
    {"OutputLevel", 0x01, 0x0E, 21},
};
// Layout of insertion Compressor, type 24. Release is again row 1.
constexpr LayoutRow kInsertionLayout19[] = {
    {"Attack", 0x01, 0x08, 11},
    {"Release", 0x01, 0x0A, 12},
    {"Threshold", 0x01, 0x0C, 37},
    {"Ratio", 0x01, 0x0E, 13},
    {"OutputLevel", 0x01, 0x10, 21},
};
// Layout of Comp + Dist, type 25. The compressor rows at 1Eh to 24h come first, so Release stays
// row 1. The distortion rows follow from 08h.
constexpr LayoutRow kInsertionLayout20[] = {
    {"Attack", 0x01, 0x1E, 11},
    {"Release", 0x01, 0x20, 12},
    {"Threshold", 0x01, 0x22, 37},
    {"Ratio", 0x01, 0x24, 13},
    {"Drive", 0x01, 0x08, 21},
    {"EQ LowFreq", 0x01, 0x0A, 5},
    {"EQ LowGain", 0x01, 0x0C, 27},
    {"EQ MidFreq", 0x01, 0x14, 10},
    {"EQ MidGain", 0x01, 0x16, 27},
    {"EQ MidQ", 0x01, 0x18, 33},
    {"LPF Cutoff", 0x01, 0x0E, 3},
    {"Edge", 0x01, 0x1C, 21},
    {"Output Level", 0x01, 0x10, 21},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout shared by types 26 and 27. Release is row 1 at 1Eh, and Delay is row 8, kind 26.
constexpr LayoutRow kInsertionLayout21[] = {
    {"Attack", 0x01, 0x1C, 11},
    {"Release", 0x01, 0x1E, 12},
    {"Threshold", 0x01, 0x20, 37},
    {"Ratio", 0x01, 0x22, 13},
    {"Drive", 0x01, 0x0E, 21},
    {"Output Level", 0x01, 0x10, 21},
    {"DS LowGain", 0x01, 0x12, 27},
    {"DS MidGain", 0x01, 0x14, 27},
    {"Delay", 0x01, 0x08, 26},
    {"FB Level", 0x01, 0x0A, 25},
    {"Delay Mix", 0x01, 0x0C, 21},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout shared by Distortion (28) and Overdrive (30). The types using it are not adjacent in the
// type list.
constexpr LayoutRow kInsertionLayout22[] = {
    {"Drive", 0x01, 0x08, 21},
    {"EQ LowFreq", 0x01, 0x0A, 5},
    {"EQ LowGain", 0x01, 0x0C, 27},
    {"EQ MidFreq", 0x01, 0x14, 10},
    {"EQ MidGain", 0x01, 0x16, 27},
    {"EQ MidQ", 0x01, 0x18, 33},
    {"LPF Cutoff", 0x01, 0x0E, 3},
    {"Edge", 0x01, 0x1C, 21},
    {"Output Level", 0x01, 0x10, 21},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout shared by Dist+Delay (29) and Odrv+Delay (31). The three kind-26 delay rows get the
// defaults 499, 999 and 1999, shown as 50.0, 100.0 and 200.0.
constexpr LayoutRow kInsertionLayout23[] = {
    {"Drive", 0x01, 0x12, 21},
    {"DS LowGain", 0x01, 0x16, 27},
    {"DS MidGain", 0x01, 0x18, 27},
    {"Lch Delay", 0x01, 0x08, 26},
    {"Rch Delay", 0x01, 0x0A, 26},
    {"FB Delay", 0x01, 0x0C, 26},
    {"FB Level", 0x01, 0x0E, 25},
    {"Delay Mix", 0x01, 0x10, 21},
    {"Output Level", 0x01, 0x14, 21},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion Amp Sim: six rows, ten with the tail.
constexpr LayoutRow kInsertionLayout24[] = {
    {"Drive", 0x01, 0x08, 21},
    {"Amp Type", 0x01, 0x0A, 14},
    {"LPF Cutoff", 0x01, 0x0C, 3},
    {"Edge", 0x01, 0x1C, 21},
    {"Output Level", 0x01, 0x0E, 21},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion Delay LCR. The EQ rows sit at 20h to 26h, after Dry/Wet's 1Ah.
constexpr LayoutRow kInsertionLayout25[] = {
    {"Lch Delay", 0x01, 0x08, 26},
    {"Rch Delay", 0x01, 0x0A, 26},
    {"Cch Delay", 0x01, 0x0C, 26},
    {"FB Delay", 0x01, 0x0E, 26},
    {"FB Level", 0x01, 0x10, 25},
    {"Cch Level", 0x01, 0x12, 21},
    {"High Damp", 0x01, 0x14, 24},
    {"EQ LowFreq", 0x01, 0x20, 5},
    {"EQ LowGain", 0x01, 0x22, 27},
    {"EQ HiFreq", 0x01, 0x24, 6},
    {"EQ HiGain", 0x01, 0x26, 27},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion Delay L,R: eleven rows with kind-26 delays.
constexpr LayoutRow kInsertionLayout26[] = {
    {"Lch Delay", 0x01, 0x08, 26},
    {"Rch Delay", 0x01, 0x0A, 26},
    {"FB Delay1", 0x01, 0x0C, 26},
    {"FB Delay2", 0x01, 0x0E, 26},
    {"FB Level", 0x01, 0x10, 25},
    {"High Damp", 0x01, 0x12, 24},
    {"EQ LowFreq", 0x01, 0x20, 5},
    {"EQ LowGain", 0x01, 0x22, 27},
    {"EQ HiFreq", 0x01, 0x24, 6},
    {"EQ HiGain", 0x01, 0x26, 27},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion Echo. It uses every even AL from 08h to 26h except 18h to 1Eh.
constexpr LayoutRow kInsertionLayout27[] = {
    {"Lch Delay1", 0x01, 0x08, 28},
    {"Lch FB Lvl", 0x01, 0x0A, 25},
    {"Rch Delay1", 0x01, 0x0C, 28},
    {"Rch FB Lvl", 0x01, 0x0E, 25},
    {"High Damp", 0x01, 0x10, 24},
    {"Lch Delay2", 0x01, 0x12, 28},
    {"Rch Delay2", 0x01, 0x14, 28},
    {"Delay2 Lvl", 0x01, 0x16, 21},
    {"EQ LowFreq", 0x01, 0x20, 5},
    {"EQ LowGain", 0x01, 0x22, 27},
    {"EQ HiFreq", 0x01, 0x24, 6},
    {"EQ HiGain", 0x01, 0x26, 27},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout of insertion Cross Delay. Its delay rows are kind 28.
constexpr LayoutRow kInsertionLayout28[] = {
    {"L>R Delay", 0x01, 0x08, 28},
    {"R>L Delay", 0x01, 0x0A, 28},
    {"FB Level", 0x01, 0x0C, 25},
    {"Input Select", 0x01, 0x0E, 57},
    {"High Damp", 0x01, 0x10, 24},
    {"EQ LowFreq", 0x01, 0x20, 5},
    {"EQ LowGain", 0x01, 0x22, 27},
    {"EQ HiFreq", 0x01, 0x24, 6},
    {"EQ HiGain", 0x01, 0x26, 27},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout shared by ER 1 and ER 2. Early Type uses kind 20, and Density uses kind 44.
constexpr LayoutRow kInsertionLayout29[] = {
    {"Early Type", 0x01, 0x08, 20},
    {"Room Size", 0x01, 0x0A, 15},
    {"Diffusion", 0x01, 0x0C, 43},
    {"Init Delay", 0x01, 0x0E, 1},
    {"FB Level", 0x01, 0x10, 25},
    {"HPF Cutoff", 0x01, 0x12, 2},
    {"LPF Cutoff", 0x01, 0x14, 3},
    {"Liveness", 0x01, 0x1C, 43},
    {"Density", 0x01, 0x1E, 44},
    {"High Damp", 0x01, 0x20, 24},
    {"Dry/Wet", 0x01, 0x1A, 38},
};
// Layout shared by Gate Reverb and Reverse Gate. It matches layout 29 except for a kind-45 first
// row.
constexpr LayoutRow kInsertionLayout30[] = {
    {"Gate Type", 0x01, 0x08, 45},
    {"Room Size", 0x01, 0x0A, 15},
    {"Diffusion", 0x01, 0x0C, 43},
    {"Init Delay", 0x01, 0x0E, 1},
    {"FB Level", 0x01, 0x10, 25},
    {"HPF Cutoff", 0x01, 0x12, 2},
    {"LPF Cutoff", 0x01, 0x14, 3},
    {"Liveness", 0x01, 0x1C, 43},
    {"Density", 0x01, 0x1E, 44},
    {"High Damp", 0x01, 0x20, 24},
    {"Dry/Wet", 0x01, 0x1A, 38},
};

// Insertion layout numbers 0 to 30 in kInsertionTypes match positions in this array of 31.
constexpr std::span<const LayoutRow> kInsertionLayouts[] = {
    kInsertionLayout0,
    kInsertionLayout1,
    kInsertionLayout2,
    kInsertionLayout3,
    kInsertionLayout4,
    kInsertionLayout5,
    kInsertionLayout6,
    kInsertionLayout7,
    kInsertionLayout8,
    kInsertionLayout9,
    kInsertionLayout10,
    kInsertionLayout11,
    kInsertionLayout12,
    kInsertionLayout13,
    kInsertionLayout14,
    kInsertionLayout15,
    kInsertionLayout16,
    kInsertionLayout17,
    kInsertionLayout18,
    kInsertionLayout19,
    kInsertionLayout20,
    kInsertionLayout21,
    kInsertionLayout22,
    kInsertionLayout23,
    kInsertionLayout24,
    kInsertionLayout25,
    kInsertionLayout26,
    kInsertionLayout27,
    kInsertionLayout28,
    kInsertionLayout29,
    kInsertionLayout30,
};

// Insertion Chorus defaults: thirteen entries, one for each row of kInsertionLayout0, ending with
// Dry/Wet 63.
constexpr std::int32_t kInsertionDefaults1[] = {6, 62, 78, 80, 18, 12, 25, 12, 0, 23, 12, 0, 63};
constexpr std::int32_t kInsertionDefaults2[] = {18, 28, 63, 10, 11, 12, 26, 10, 0, 23, 12, 0, 126};
constexpr std::int32_t kInsertionDefaults3[] = {11, 30, 103, 2, 16, 12, 25, 12, 0, 22, 12, 0, 95};
constexpr std::int32_t kInsertionDefaults4[] = {10, 40, 0, 18, 12, 32, 9, 0, 22, 12, 95};
constexpr std::int32_t kInsertionDefaults5[] = {14, 92, 76, 99, 2, 1, 18, 12, 12, 12, 97};
constexpr std::int32_t kInsertionDefaults6[] = {2, 127, 25, 114, 2, 0, 16, 12, 21, 12, 95};
constexpr std::int32_t kInsertionDefaults7[] = {24, 1, 65, 34, 63, 0, 125, 126, 127, 60};
constexpr std::int32_t kInsertionDefaults8[] = {20, 10, 30, 18, 12, 20, 12, 63};
constexpr std::int32_t kInsertionDefaults9[] = {86, 71, 18, 8, 29, 0, 14, 23, 2, 126};
constexpr std::int32_t kInsertionDefaults10[] = {87, 89, 62, 16, 31, 11, 11, 12, 16, 12};
constexpr std::int32_t kInsertionDefaults11[] = {40, 112, 0, 60, 10, 12, 25, 12, 0, 23, 12, 1};
constexpr std::int32_t kInsertionDefaults12[] = {41, 80, 32, 5, 13, 12, 25, 12, 0, 22, 12};
// Ambience defaults, seven entries for kInsertionLayout11.
constexpr std::int32_t kInsertionDefaults13[] = {112, 1, 18, 12, 20, 2, 73};
// A-Wah +Dist defaults. There are fourteen entries because its layout alone fills 14 of the 18
// rows.
constexpr std::int32_t kInsertionDefaults14[] = {32, 84, 46, 24, 18, 14, 18, 12, 60, 20, 16, 18, 64, 126};
constexpr std::int32_t kInsertionDefaults15[] = {25, 64, 32, 13, 18, 14, 18, 12, 16, 16, 20, 11, 68, 126};
constexpr std::int32_t kInsertionDefaults16[] = {80, 18, 35, 12, 18, 14, 18, 12, 30, 20, 22, 19, 72, 126};
constexpr std::int32_t kInsertionDefaults17[] = {61, 30, 31, 12, 18, 14, 18, 12, 15, 16, 20, 15, 72, 126};
// Wah-DS-Dly defaults. The 1899 at position 8 is the kind-26 Delay row.
constexpr std::int32_t kInsertionDefaults18[] = {102, 20, 13, 7, 60, 53, 16, 20, 1899, 83, 30, 126};
constexpr std::int32_t kInsertionDefaults19[] = {80, 35, 20, 12, 16, 87, 12, 12, 1599, 83, 50, 126};
constexpr std::int32_t kInsertionDefaults20[] = {2, 0, 3, 50, 19, 4, 1, 0, 126};
// Insertion 3-Band EQ defaults. They hold the same numbers as the variation 3-Band EQ's
// kVariationDefaults13, as arrays 22 to 24 match 14 to 16 there.
constexpr std::int32_t kInsertionDefaults21[] = {11, 12, 20, 12, 40, 24, 12, 0};
constexpr std::int32_t kInsertionDefaults22[] = {21, 20, 30};
constexpr std::int32_t kInsertionDefaults23[] = {0, 11, 27, 50};
constexpr std::int32_t kInsertionDefaults24[] = {10, 2, 20, 4, 80};
constexpr std::int32_t kInsertionDefaults25[] = {6, 2, 21, 5, 60, 18, 17, 32, 20, 0, 19, 120, 70, 126};
constexpr std::int32_t kInsertionDefaults26[] = {6, 11, 16, 5, 60, 51, 16, 20, 1899, 71, 38, 126};
constexpr std::int32_t kInsertionDefaults27[] = {6, 2, 16, 4, 18, 65, 16, 17, 1899, 73, 50, 126};
constexpr std::int32_t kInsertionDefaults28[] = {60, 15, 20, 21, 22, 0, 19, 80, 65, 126};
// Dist+Delay defaults. 499, 999 and 1999 fill the three kind-26 delay rows.
constexpr std::int32_t kInsertionDefaults29[] = {60, 20, 22, 499, 999, 1999, 83, 80, 42, 126};
constexpr std::int32_t kInsertionDefaults30[] = {29, 20, 16, 22, 20, 0, 12, 104, 80, 126};
constexpr std::int32_t kInsertionDefaults31[] = {25, 16, 20, 499, 999, 1999, 83, 64, 55, 126};
constexpr std::int32_t kInsertionDefaults32[] = {76, 3, 8, 102, 80, 126};
// Insertion Delay LCR defaults: the reverb and variation Delay LCR numbers with Dry/Wet 31
// appended.
constexpr std::int32_t kInsertionDefaults33[] = {3332, 1666, 4999, 4999, 73, 100, 2, 22, 12, 18, 12, 31};
constexpr std::int32_t kInsertionDefaults34[] = {2499, 3749, 3751, 3749, 86, 2, 22, 12, 18, 12, 31};
constexpr std::int32_t kInsertionDefaults35[] = {2199, 85, 2099, 84, 4, 2299, 2349, 62, 19, 6, 22, 11, 31};
constexpr std::int32_t kInsertionDefaults36[] = {3649, 3649, 87, 1, 4, 21, 12, 22, 10, 31};
constexpr std::int32_t kInsertionDefaults37[] = {0, 25, 5, 6, 73, 0, 12, 7, 1, 9, 28};
constexpr std::int32_t kInsertionDefaults38[] = {2, 12, 8, 4, 66, 0, 22, 5, 3, 9, 28};
constexpr std::int32_t kInsertionDefaults39[] = {0, 6, 10, 0, 63, 0, 18, 5, 3, 4, 51};
constexpr std::int32_t kInsertionDefaults40[] = {1, 15, 8, 3, 63, 0, 13, 6, 3, 9, 126};

// Insertion types 0 to 40, forty-one entries, which is kEffectTypeCount. Each count is its
// layout's rows plus 4: Chorus 13 + 4 = 17, A-Wah +Dist 14 + 4 = 18, HM Enhncer 3 + 4 = 7. Thru
// has layout -1, no defaults and count 4, leaving only the tail rows.
constexpr EffectTypeSpec kInsertionTypes[] = {
    {"Thru", -1, 4, {}},  // 0
    {"Chorus", 0, 17, kInsertionDefaults1},  // 1
    {"Celeste", 0, 17, kInsertionDefaults2},  // 2
    {"Flanger", 1, 17, kInsertionDefaults3},  // 3
    {"Symphonic", 2, 15, kInsertionDefaults4},  // 4
    {"Phaser1", 3, 15, kInsertionDefaults5},  // 5
    {"Phaser2", 4, 15, kInsertionDefaults6},  // 6
    {"Pitch Change", 5, 14, kInsertionDefaults7},  // 7
    {"Ens Detune", 6, 12, kInsertionDefaults8},  // 8
    {"Rotary SP", 7, 14, kInsertionDefaults9},  // 9
    {"2WayRotary", 8, 14, kInsertionDefaults10},  // 10
    {"Tremolo", 9, 16, kInsertionDefaults11},  // 11
    {"Auto Pan", 10, 15, kInsertionDefaults12},  // 12
    {"Ambience", 11, 11, kInsertionDefaults13},  // 13
    {"A-Wah +Dist", 12, 18, kInsertionDefaults14},  // 14
    {"A-Wah +Odrv", 12, 18, kInsertionDefaults15},  // 15
    {"T-Wah +Dist", 13, 18, kInsertionDefaults16},  // 16
    {"T-Wah +Odrv", 13, 18, kInsertionDefaults17},  // 17
    {"Wah-DS-Dly", 14, 16, kInsertionDefaults18},  // 18
    {"Wah-OD-Dly", 14, 16, kInsertionDefaults19},  // 19
    {"Lo-Fi", 15, 13, kInsertionDefaults20},  // 20
    {"3-Band EQ", 16, 12, kInsertionDefaults21},  // 21
    {"HM Enhncer", 17, 7, kInsertionDefaults22},  // 22
    {"Noise Gate", 18, 8, kInsertionDefaults23},  // 23
    {"Compressor", 19, 9, kInsertionDefaults24},  // 24
    {"Comp + Dist", 20, 18, kInsertionDefaults25},  // 25
    {"Cmp+DS+Dly", 21, 16, kInsertionDefaults26},  // 26
    {"Cmp+OD+Dly", 21, 16, kInsertionDefaults27},  // 27
    {"Distortion", 22, 14, kInsertionDefaults28},  // 28
    {"Dist+Delay", 23, 14, kInsertionDefaults29},  // 29
    {"Overdrive", 22, 14, kInsertionDefaults30},  // 30
    {"Odrv+Delay", 23, 14, kInsertionDefaults31},  // 31
    {"Amp Sim", 24, 10, kInsertionDefaults32},  // 32
    {"Delay LCR", 25, 16, kInsertionDefaults33},  // 33
    {"Delay L,R", 26, 15, kInsertionDefaults34},  // 34
    {"Echo", 27, 17, kInsertionDefaults35},  // 35
    {"Cross Delay", 28, 14, kInsertionDefaults36},  // 36
    {"ER 1", 29, 15, kInsertionDefaults37},  // 37
    {"ER 2", 29, 15, kInsertionDefaults38},  // 38
    {"Gate Reverb", 30, 15, kInsertionDefaults39},  // 39
    {"Reverse Gate", 30, 15, kInsertionDefaults40},  // 40
};

}  // namespace

// One entry per block, in EffectBlock order: reverb 0, variation 1, insertion 2. Each pairs a type
// list with its layouts and tail rows. The type lists hold 17, 29 and 41 entries, the counts
// effectTypeCountOf gives.
const std::array<EffectBlockSpec, kEffectBlockCount> kEffectBlocks = {{
    {kReverbTypes, kReverbLayouts, kReverbTail},
    {kVariationTypes, kVariationLayouts, kVariationTail},
    {kInsertionTypes, kInsertionLayouts, kInsertionTail},
}};

}  // namespace qp::tables::data
