/*
 * Writes a Raster to disk as a JPEG or as an uncompressed BMP. Both encoders build the whole file
 * in memory first and then pass the bytes to writeWhole, so the file is opened only after encoding
 * has finished. Write failures come back as std::runtime_error through fail.
 */
#include "picgen/image_files.h"

#include <cerrno>
#include <cstdio>  // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace picgen {

namespace {

// Line drawings: high quality and no chroma subsampling keep thin coloured lines sharp.
constexpr int jpegQuality = 92;

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason)
{
    throw std::runtime_error("cannot write " + path.string() + ": " + reason);
}

// Least significant byte first, as BMP headers require. put32 writes the low 16 bits first, so 54
// comes out as the bytes 54, 0, 0, 0.
void put16(std::vector<unsigned char>& out, unsigned value)
{
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void put32(std::vector<unsigned char>& out, unsigned value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void writeWhole(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // The stream state after close reflects failures in opening, writing and flushing alike.
    if (!file) fail(path, std::strerror(errno));
}

}  // namespace

void writeJpeg(const Raster& picture, const std::filesystem::path& path)
{
    // libjpeg's own error handler prints the reason and ends the program; for a tool
    // run by the build that is the right outcome.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows buffer itself and sets size when compression finishes. The
    // buffer is released with free once its bytes are copied.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, jpegQuality, TRUE);
    // jpeg_set_defaults picks subsampled chroma, so these factors must be set after it.
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Raster rows are already packed three-component RGB, matching in_color_space. The
        // const_cast only satisfies the non-const JSAMPROW type.
        JSAMPROW row = const_cast<JSAMPROW>(picture.row(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const std::vector<unsigned char> bytes(buffer, buffer + size);
    std::free(buffer);
    writeWhole(path, bytes);
}

void writeBmp(const Raster& picture, const std::filesystem::path& path)
{
    // Each BMP row is padded to a multiple of 4 bytes: width 150 gives 450 bytes, rounded up to
    // 452, while width 200 stays at 600.
    const unsigned rowBytes = (static_cast<unsigned>(picture.width()) * 3 + 3) & ~3u;
    const unsigned pixelBytes = rowBytes * static_cast<unsigned>(picture.height());
    const unsigned headerBytes = 14 + 40;
    std::vector<unsigned char> out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, headerBytes + pixelBytes);
    // Two reserved 16-bit fields come first, then the offset of the pixel data, then the size of
    // the 40-byte info header.
    put32(out, 0);
    put32(out, headerBytes);
    put32(out, 40);
    put32(out, static_cast<unsigned>(picture.width()));
    put32(out, static_cast<unsigned>(picture.height()));  // positive: rows stored bottom up
    put16(out, 1);                                       // planes
    put16(out, 24);                                      // bits per pixel
    put32(out, 0);                                       // no compression
    put32(out, pixelBytes);
    put32(out, 2835);  // 72 dpi, in pixels per metre
    put32(out, 2835);
    // Colours used and important colours are both zero because no palette is stored.
    put32(out, 0);
    put32(out, 0);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const std::uint8_t* row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            // BMP stores blue, green, red, the reverse of the Raster's byte order.
            out.push_back(row[x * 3 + 2]);
            out.push_back(row[x * 3 + 1]);
            out.push_back(row[x * 3]);
        }
        out.resize(out.size() + (rowBytes - static_cast<unsigned>(picture.width()) * 3), 0);
    }
    writeWhole(path, out);
}

}  // namespace picgen
