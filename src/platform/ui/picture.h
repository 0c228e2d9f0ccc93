#pragma once
#include <QImage>
#include <filesystem>
#include <string>
#include <utility>

namespace qp::ui {

// A picture read from a file, ready for an image control or a canvas to draw.
class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image) : image_(std::move(image)) {}

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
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

}  // namespace qp::ui
