#pragma once
#include <filesystem>

#include "picgen/raster.h"

namespace picgen {

// Both throw std::runtime_error with the reason when the file cannot be written.
void writeJpeg(const Raster& picture, const std::filesystem::path& path);
// An uncompressed 24-bit Windows bitmap.
void writeBmp(const Raster& picture, const std::filesystem::path& path);

}  // namespace picgen
