/*
 * Keeps a form's picture and draws it unscaled over the background that Qt fills from the palette;
 * a null picture leaves just that background.
 */
#include "platform/qt/form_canvas.h"

#include <QPainter>

namespace despatchly::qtui {

FormCanvas::FormCanvas(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void FormCanvas::setPicture(QImage picture) {
    picture_ = std::move(picture);
    update();
}

void FormCanvas::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

} // namespace despatchly::qtui
