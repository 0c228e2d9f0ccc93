#pragma once
#include <array>

#include "picgen/raster.h"
#include "tables/display_tables.h"

namespace picgen {

inline constexpr int algorithmCount = qp::tables::kAlgorithmCount;
inline constexpr int operatorCount = qp::tables::kCarrierOperatorCount;

// Sized for the Voice page's 200 x 120 image; the picker's 150 x 90 thumbnails keep the 5:3 shape.
inline constexpr int algorithmPictureWidth = 200;
inline constexpr int algorithmPictureHeight = 120;

// Where operator box k (0..7) lies, and its fill for carriers and for the others.
struct OperatorBox {
    int x, y, width, height;
};
OperatorBox operatorBox(int op);
inline constexpr Rgb carrierFill{32, 96, 192};
inline constexpr Rgb modulatorFill{255, 255, 255};

// For algorithm 1..88, whether each operator 1..8 (index 0..7) is a carrier.
std::array<bool, operatorCount> carrierFlags(int algorithm);

// The algorithm's number and its eight operators, carriers filled and joined to the output.
Raster drawAlgorithmPicture(int algorithm);

}  // namespace picgen
