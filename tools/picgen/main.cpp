// Draws the pictures the editor loads from beside its binary:
//   picgen <program folder>
// writes alg/alg_1.jpg ... alg/alg_88.jpg and graphics/eq_<low>_<high>.bmp.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "picgen/algorithm_picture.h"
#include "picgen/eq_picture.h"
#include "picgen/image_files.h"

int main(int argc, char** argv)
{
    // Exits with status 2 for wrong usage, 1 when anything throws, and 0 when every file was
    // written.
    if (argc != 2) {
        std::cerr << "usage: picgen <program folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // create_directories succeeds when the folders already exist, so a rerun overwrites the
        // pictures in place.
        std::filesystem::create_directories(folder / "alg");
        std::filesystem::create_directories(folder / "graphics");
        // 1..algorithmCount is exactly the range that carrierFlags accepts.
        for (int algorithm = 1; algorithm <= picgen::algorithmCount; ++algorithm)
            picgen::writeJpeg(picgen::drawAlgorithmPicture(algorithm),
                              folder / "alg" / ("alg_" + std::to_string(algorithm) + ".jpg"));
        // Covers every pairing of the two shapes, so four bitmaps.
        for (auto low : {picgen::BandShape::Shelving, picgen::BandShape::Peaking})
            for (auto high : {picgen::BandShape::Shelving, picgen::BandShape::Peaking})
                picgen::writeBmp(picgen::drawEqPicture(low, high), folder / "graphics" / picgen::eqPictureName(low, high));
    } catch (const std::exception& error) {
        // The first failure stops the run, and files already written stay on disk.
        std::cerr << "picgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
