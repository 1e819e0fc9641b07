#pragma once

#include <optional>
#include <string>

#include "platform/gfx/picture.h"
#include "platform/ui/owner_drawn.h"

namespace despatchly::printing {

// A page image shown at its own size from the control's top-left corner,
// on white; the mouse reaches the handlers in twips from that corner.
class PageView : public ui::OwnerDrawnControl {
public:
    PageView(ui::Form& form, std::string name, int index);

    const std::optional<gfx::Picture>& picture() const { return picture_; }
    void setPicture(std::optional<gfx::Picture> picture);

    void paint(gfx::Surface& surface) override;

private:
    std::optional<gfx::Picture> picture_;
};

} // namespace despatchly::printing
