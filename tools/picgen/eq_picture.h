#pragma once
#include <string>

#include "picgen/raster.h"

namespace picgen {

enum class BandShape { Shelving, Peaking };

inline constexpr int eqPictureWidth = 200;
inline constexpr int eqPictureHeight = 100;

// The corner (shelving) or centre (peaking) frequency of each band as drawn.
inline constexpr double lowCornerHz = 150;
inline constexpr double highCornerHz = 5000;

// Response in dB at the given frequency of the low band (boost or cut of gainDb below its
// corner) and of the high band (above its corner).
double lowBandDb(BandShape shape, double gainDb, double hz);
double highBandDb(BandShape shape, double gainDb, double hz);

// "eq_peak_shelv.bmp" and so on: low band shape first.
std::string eqPictureName(BandShape low, BandShape high);

// Gain over log frequency: the range each band can boost and cut, for its shape.
Raster drawEqPicture(BandShape low, BandShape high);

}  // namespace picgen
