#pragma once

// Inside gfx only: the Qt image behind a Picture.

#include <QImage>

#include "platform/gfx/picture.h"

namespace despatchly::gfx {

struct Picture::Impl {
    QImage image;
};

struct PictureAccess {
    static const QImage& image(const Picture& picture);
    static Picture fromImage(QImage image);
};

} // namespace despatchly::gfx
