/*
 * Records drawing operations and paints them onto a pixel image only when the picture is asked
 * for. Drawing appends to ops_; picture() makes the image if it is null, paints the operations
 * past Canvas::painted and hands out the result. A change of size or back colour drops the image,
 * so the next picture() starts again from the first operation.
 */
#include "platform/gfx/image_surface.h"

#include <cmath>

#include <QImage>
#include <QPainter>

#include "platform/gfx/picture_access.h"
#include "platform/gfx/qt_app.h"
#include "platform/gfx/renderer.h"

namespace despatchly::gfx {

// The painted image and how many operations are on it; painting catches up
// when the picture is asked for.
struct ImageSurface::Canvas {
    QImage image;
    std::size_t painted = 0;
};

ImageSurface::ImageSurface(int widthPixels, int heightPixels, double pixelsPerInch)
    : widthPixels_(std::max(1, widthPixels)), heightPixels_(std::max(1, heightPixels)),
      pixelsPerInch_(pixelsPerInch > 0 ? pixelsPerInch : 96), canvas_(std::make_unique<Canvas>()) {
    ensureGuiApplication();
}

// Defined here because the unique_ptr needs the complete Canvas to delete it.
ImageSurface::~ImageSurface() = default;

Sheet ImageSurface::sheet() const {
    return {widthPixels_ * twipsPerPixelX(), heightPixels_ * twipsPerPixelY(), 0};
}

void ImageSurface::resizePixels(int widthPixels, int heightPixels) {
    widthPixels_ = std::max(1, widthPixels);
    heightPixels_ = std::max(1, heightPixels);
    clear();
}

void ImageSurface::resizeTwips(double widthTwips, double heightTwips) {
    resizePixels(static_cast<int>(std::lround(widthTwips / twipsPerPixelX())),
                 static_cast<int>(std::lround(heightTwips / twipsPerPixelY())));
}

void ImageSurface::setBackColor(Color color) {
    backColor_ = color;
    // ops_ stays, unlike in clear(): the next picture() fills the new colour and repaints the
    // whole drawing over it.
    canvas_->image = QImage();
}

void ImageSurface::clear() {
    ops_.clear();
    canvas_->image = QImage();
    moveToTwips(0, 0);
}

Picture ImageSurface::picture() const {
    Canvas& canvas = *canvas_;
    if (canvas.image.isNull()) {
        canvas.image = QImage(widthPixels_, heightPixels_, QImage::Format_RGB32);
        // A Color holds red in its lowest byte, so 0x0000FF fills with QColor(255, 0, 0).
        canvas.image.fill(QColor(backColor_ & 0xFF, (backColor_ >> 8) & 0xFF, (backColor_ >> 16) & 0xFF));
        // 96 pixels an inch / 0.0254 is 3779.5, stored as 3780.
        const int dotsPerMeter = static_cast<int>(std::lround(pixelsPerInch_ / 0.0254));
        canvas.image.setDotsPerMeterX(dotsPerMeter);
        canvas.image.setDotsPerMeterY(dotsPerMeter);
        canvas.painted = 0;
    }
    if (canvas.painted < ops_.size()) {
        QPainter painter(&canvas.image);
        mapTwips(painter, sheet(), 1 / twipsPerPixelX());
        paintOps(painter, ops_, canvas.painted, BarSnapping::WholePixels);
        canvas.painted = ops_.size();
    }
    // The result shares the image's pixels until later painting detaches them, so pictures handed
    // out earlier do not change.
    return PictureAccess::fromImage(canvas.image);
}

bool ImageSurface::save(const std::filesystem::path& file, int quality) const { return picture().save(file, quality); }

} // namespace despatchly::gfx
