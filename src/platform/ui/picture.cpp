#include "platform/ui/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstdio>  // before jpeglib.h, which uses FILE

#include <jpeglib.h>

#include "platform/ui/image.h"

namespace qp::ui {

std::unique_ptr<Canvas> Picture::canvas()
{
    // What is drawn on is pixels, in full colour (a file may be compressed, indexed or grey).
    if (!jpeg_.isEmpty()) {
        image_ = image();
        jpeg_.clear();
    }
    if (!image_.isNull() && image_.format() != QImage::Format_RGB32) image_ = image_.convertToFormat(QImage::Format_RGB32);
    return std::make_unique<Canvas>(&image_);
}

namespace {

// Far beyond any picture the editor shows; stops a forged header from claiming gigabytes.
constexpr long long maxPixels = 50'000'000;

PictureLoad failure(const std::filesystem::path& path, const std::string& reason)
{
    return {Picture(), path.string() + ": " + reason};
}

struct JpegErrors {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void leaveDecoder(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// Warnings report corrupt or missing data that libjpeg would paper over with grey;
// a damaged picture is refused like a broken one.
void onJpegMessage(j_common_ptr info, int level)
{
    if (level < 0) leaveDecoder(info);
}

// Keeps no object with a destructor alive across the calls into libjpeg, so that leaving
// them by longjmp skips nothing. Without an image the rows go to a scratch row of libjpeg's
// own, which only checks that the whole picture decodes.
bool decodeJpeg(jpeg_decompress_struct& info, JpegErrors& errors, const QByteArray& bytes, QImage* image)
{
    if (setjmp(errors.escape)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (static_cast<long long>(info.image_width) * info.image_height > maxPixels) {
        std::snprintf(errors.message, sizeof errors.message, "picture too large (%u x %u)", info.image_width,
                      info.image_height);
        return false;
    }
    info.out_color_space = JCS_RGB;
    if (!image) {
        // Only checking: every coefficient is still read from the data, so the same broken files
        // fail, but the rows come out at an eighth of the size and cost little to make.
        info.scale_num = 1;
        info.scale_denom = 8;
    }
    jpeg_start_decompress(&info);
    JSAMPARRAY scratch = nullptr;
    if (image) {
        *image =
            QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
        if (image->isNull()) {
            std::snprintf(errors.message, sizeof errors.message, "out of memory");
            return false;
        }
    } else {
        scratch = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                            info.output_width * static_cast<JDIMENSION>(info.output_components), 1);
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image ? image->scanLine(static_cast<int>(info.output_scanline)) : scratch[0];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// Decodes into `image`, or only checks when it is null; the error text when it fails. The
// picture's size goes to `size`.
std::string runJpeg(const QByteArray& bytes, QImage* image, QSize* size = nullptr)
{
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveDecoder;
    errors.manager.emit_message = onJpegMessage;
    const bool decoded = decodeJpeg(info, errors, bytes, image);
    if (size) *size = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    jpeg_destroy_decompress(&info);
    return decoded ? std::string() : std::string(errors.message);
}

PictureLoad loadJpeg(const std::filesystem::path& path, const QByteArray& bytes)
{
    QImage image;
    if (auto error = runJpeg(bytes, &image); !error.empty()) return failure(path, error);
    return {Picture(std::move(image)), {}};
}

unsigned readLittleEndian(const QByteArray& bytes, int at, int size)
{
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Qt shows a cut-off bitmap with its missing rows blank; refuse it instead. The file must
// be as long as its header says and, when uncompressed, hold every row.
bool bmpComplete(const QByteArray& bytes)
{
    constexpr int fileHeader = 14;
    if (bytes.size() < fileHeader + 16) return true;  // too short for a header: Qt refuses it
    const long long size = bytes.size();
    if (size < readLittleEndian(bytes, 2, 4)) return false;
    const unsigned infoSize = readLittleEndian(bytes, fileHeader, 4);
    long long width, height;
    unsigned bitsPerPixel, compression = 0;
    if (infoSize == 12) {
        width = readLittleEndian(bytes, 18, 2);
        height = readLittleEndian(bytes, 20, 2);
        bitsPerPixel = readLittleEndian(bytes, 24, 2);
    } else {
        if (size < fileHeader + 20) return true;
        width = static_cast<std::int32_t>(readLittleEndian(bytes, 18, 4));
        height = std::llabs(static_cast<std::int32_t>(readLittleEndian(bytes, 22, 4)));
        bitsPerPixel = readLittleEndian(bytes, 28, 2);
        compression = readLittleEndian(bytes, 30, 4);
    }
    constexpr unsigned uncompressed = 0, bitFields = 3;
    if (compression != uncompressed && compression != bitFields) return true;
    const long long rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const long long pixelBytes = size - readLittleEndian(bytes, 10, 4);
    if (rowBytes <= 0 || height == 0) return true;  // nothing to hold, or Qt refuses the header
    return pixelBytes >= 0 && pixelBytes / rowBytes >= height;
}

PictureLoad loadBmp(const std::filesystem::path& path, QByteArray bytes)
{
    if (!bmpComplete(bytes)) return failure(path, "the bitmap is cut short");
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    QImage image = reader.read();
    if (image.isNull()) return failure(path, reader.errorString().toStdString());
    return {Picture(std::move(image)), {}};
}

// The file's bytes, or the reason there are none.
std::string readPictureFile(const std::filesystem::path& path, QByteArray& bytes)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return file.errorString().toStdString();
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return file.errorString().toStdString();
    if (bytes.isEmpty()) return "the file is empty";
    return {};
}

bool isJpeg(const QByteArray& bytes) { return bytes.startsWith("\xFF\xD8\xFF"); }

PictureLoad loadBytes(const std::filesystem::path& path, const QByteArray& bytes)
{
    if (isJpeg(bytes)) return loadJpeg(path, bytes);
    if (bytes.startsWith("BM")) return loadBmp(path, bytes);
    return failure(path, "not a JPEG or BMP picture");
}

}  // namespace

QImage Picture::image() const
{
    if (jpeg_.isEmpty()) return image_;
    QImage decoded;
    runJpeg(jpeg_, &decoded);  // checked when it was read: it decodes
    return decoded;
}

PictureLoad loadPicture(const std::filesystem::path& path)
{
    QByteArray bytes;
    if (auto error = readPictureFile(path, bytes); !error.empty()) return failure(path, error);
    return loadBytes(path, bytes);
}

PictureLoad checkPicture(const std::filesystem::path& path)
{
    QByteArray bytes;
    if (auto error = readPictureFile(path, bytes); !error.empty()) return failure(path, error);
    if (!isJpeg(bytes)) return loadBytes(path, bytes);
    QSize size;
    if (auto error = runJpeg(bytes, nullptr, &size); !error.empty()) return failure(path, error);
    Picture picture;
    picture.jpeg_ = std::move(bytes);
    picture.width_ = size.width();
    picture.height_ = size.height();
    return {std::move(picture), {}};
}

}  // namespace qp::ui
