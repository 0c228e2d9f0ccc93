#pragma once
#include <QByteArray>
#include <QImage>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace qp::ui {

struct PictureLoad;
class Canvas;

// A picture read from a file, ready for an image control or a canvas to draw. It holds either
// its pixels or, when checked but kept compressed, the file's JPEG bytes.
class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image) : image_(std::move(image)), width_(image_.width()), height_(image_.height()) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return image_.isNull() && jpeg_.isEmpty(); }
    // The pixels. A compressed picture is decoded anew for every call and keeps nothing: what
    // a control shows, the control holds, and no picture stays decoded that nobody shows.
    QImage image() const;
    bool compressed() const { return !jpeg_.isEmpty(); }
    // Drawing on the picture itself, which then holds its pixels; copies taken before keep
    // what they showed.
    std::unique_ptr<Canvas> canvas();

private:
    friend PictureLoad checkPicture(const std::filesystem::path& path);
    QImage image_;
    QByteArray jpeg_;
    int width_ = 0;
    int height_ = 0;
};

// Either a picture or, when the file is missing, unreadable or not a whole picture,
// a text saying why (the picture then is null).
struct PictureLoad {
    Picture picture;
    std::string error;

    bool ok() const { return error.empty(); }
};

// Reads a JPEG or BMP file, told apart by its first bytes. A broken file gives an error,
// never a partly drawn picture.
PictureLoad loadPicture(const std::filesystem::path& path);

// Checks a file exactly as loadPicture does (every row decoded, the same refusals) but keeps a
// JPEG compressed, to be decoded whenever it is drawn.
PictureLoad checkPicture(const std::filesystem::path& path);

}  // namespace qp::ui
