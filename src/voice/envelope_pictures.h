#pragma once
// The Voice page's four envelope pictures. Each is drawn in two steps: a pure function turns
// the values the edit boxes show into geometry (axes, curve, markers, in bitmap pixels), and
// one painter draws any such geometry onto the picture control:
//
//   black bitmap of the control's size, axes blue 3 px, curve yellow 3 px,
//   breakpoint markers white 1 px dotted, key-off marker lime 1 px, in that order;
//   then the window paints at once whatever it has pending.
//
// Picture units are scaled by s and truncated toward zero, except the few fixed coordinates
// each picture names (the vertical axis at x 3, the curve's start at x 4, y 0).
#include <array>
#include <optional>
#include <vector>

#include "platform/ui/image.h"

namespace qp::voice {

// The factor by which the editor scales its own layouts, and so its pictures. Qt already
// scales the whole window for the screen; the layouts are in 96-dpi units as they stand.
float pictureScale();

struct Segment {
    ui::Point from, to;
    friend bool operator==(const Segment&, const Segment&) = default;
};

struct EnvelopeGeometry {
    std::vector<Segment> axes;      // blue, 3 px
    std::vector<ui::Point> curve;   // yellow, 3 px
    std::vector<Segment> markers;   // white, 1 px, dotted
    std::optional<Segment> keyOff;  // lime, 1 px
};

// The values as the edit boxes show them.
struct FilterEGValues {
    std::array<int, 4> time{};   // 0..99
    std::array<int, 4> level{};  // -50..+50
    int depth = 0;               // -64..+63
};

struct PitchEGValues {
    std::array<int, 5> level{};  // -50..+50, level 0 first
    std::array<int, 4> time{};   // 0..99
};

struct OperatorEGValues {
    int hold = 0;                // 0..99
    std::array<int, 4> time{};   // 0..99
    std::array<int, 4> level{};  // 0..99
};

struct OperatorFreqEGValues {
    int initLevel = 0;    // -50..+50
    int attackLevel = 0;  // -50..+50
    int attackTime = 0;   // 0..99
    int decayTime = 0;    // 0..99
};

// The depth folds into the levels: it flips and widens each excursion about y 114.
EnvelopeGeometry filterEGGeometry(const FilterEGValues& v, float s);
EnvelopeGeometry pitchEGGeometry(const PitchEGValues& v, float s);
// Hold at level 4, attack, decays, sustain at level 3, release, then flat to the axis end.
EnvelopeGeometry operatorEGGeometry(const OperatorEGValues& v, float s);
// The axes and the flat end reach the picture's width and height (in picture units).
EnvelopeGeometry operatorFreqEGGeometry(const OperatorFreqEGValues& v, int width, int height, float s);

// Draws the geometry onto a fresh bitmap of the control's laid-out size (also while the
// control is hidden); whatever lies past the edges is cut off.
void paintEnvelope(ui::Image& image, const EnvelopeGeometry& g);

}  // namespace qp::voice
