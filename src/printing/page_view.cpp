/*
 * Holds at most one picture and paints it unscaled. setPicture swaps the image and invalidates the
 * control, so the new one appears at a later paint, which draws nothing without a picture.
 */
#include "printing/page_view.h"

namespace despatchly::printing {

PageView::PageView(ui::Form& form, std::string name, int index) : OwnerDrawnControl(form, std::move(name), index) {
    setBackColor(gfx::kWhite);
}

void PageView::setPicture(std::optional<gfx::Picture> picture) {
    picture_ = std::move(picture);
    invalidate();
}

void PageView::paint(gfx::Surface& surface) {
    if (!picture_ || picture_->isNull()) return;
    surface.setScaleMode(gfx::ScaleMode::Pixels);
    surface.paintPicture(*picture_, 0, 0, picture_->width(), picture_->height());
}

} // namespace despatchly::printing
