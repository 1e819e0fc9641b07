/*
 * Wraps a QImage behind a shared pointer, so copying a Picture copies only the pointer. The
 * methods use impl_ unchecked, so constructors and moves must keep it non-null; an empty picture
 * is an Impl whose QImage is null. PictureAccess passes images in and out for code that works with
 * Qt directly.
 */
#include "platform/gfx/picture.h"

#include <QImageReader>
#include <QString>

#include "platform/gfx/picture_access.h"

namespace despatchly::gfx {

namespace {
QString toQString(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}
} // namespace

Picture::Picture() : impl_(std::make_shared<Impl>()) {}

Picture::Picture(int width, int height) : impl_(std::make_shared<Impl>()) {
    impl_->image = QImage(width, height, QImage::Format_RGB32);
    impl_->image.fill(Qt::white);
}

Picture::~Picture() = default;
Picture::Picture(const Picture& other) = default;
Picture& Picture::operator=(const Picture& other) = default;
// The swap leaves `other` with a fresh, empty Impl instead of a null pointer, so isNull() and
// width() still work on it.
Picture::Picture(Picture&& other) noexcept : impl_(std::make_shared<Impl>()) { std::swap(impl_, other.impl_); }
// After the swap `other` holds this picture's former pixels, which live on until it is destroyed
// or assigned.
Picture& Picture::operator=(Picture&& other) noexcept {
    std::swap(impl_, other.impl_);
    return *this;
}

std::optional<Picture> Picture::load(const std::filesystem::path& file) {
    QImageReader reader(toQString(file));
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return PictureAccess::fromImage(std::move(image));
}

bool Picture::isNull() const { return impl_->image.isNull(); }
int Picture::width() const { return impl_->image.width(); }
int Picture::height() const { return impl_->image.height(); }

// Qt keeps red in the higher byte, so the channels are put together anew and alpha is dropped:
// pure red gives 0x000000FF. The point must lie inside the picture.
unsigned Picture::pixel(int x, int y) const {
    const QRgb p = impl_->image.pixel(x, y);
    return static_cast<unsigned>(qRed(p)) | (static_cast<unsigned>(qGreen(p)) << 8) |
           (static_cast<unsigned>(qBlue(p)) << 16);
}

bool Picture::save(const std::filesystem::path& file, int quality) const {
    // The null format makes Qt choose by the file's extension.
    return !isNull() && impl_->image.save(toQString(file), nullptr, quality);
}

bool Picture::save(const std::filesystem::path& file, PictureFormat format, int quality) const {
    const char* name = format == PictureFormat::Jpeg ? "JPG" : format == PictureFormat::Png ? "PNG" : "BMP";
    return !isNull() && impl_->image.save(toQString(file), name, quality);
}

const QImage& PictureAccess::image(const Picture& picture) { return picture.impl_->image; }

Picture PictureAccess::fromImage(QImage image) {
    // The new Picture has an Impl of its own, so setting its image touches no other picture.
    Picture picture;
    picture.impl_->image = std::move(image);
    return picture;
}

} // namespace despatchly::gfx
