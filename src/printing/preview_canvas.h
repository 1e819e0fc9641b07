#pragma once

#include <functional>

#include "platform/gfx/image_surface.h"

namespace despatchly::printing {

// The picture box a preview page is drawn on: the printable area of the
// paper at its true size, measured with the same font engine and units as
// the printer. Text that would run past the bottom of the page goes on at
// the top of the next page, as it does on the printer; `turnPage` is asked to
// finish the page (save and clear it) before that.
class PreviewCanvas : public gfx::ImageSurface {
public:
    PreviewCanvas(double widthInches, double heightInches, double pixelsPerInch, std::function<void()> turnPage);

    double pageHeightTwips() const { return pageHeightTwips_; }

protected:
    void beforeLine(double lineHeight) override;

private:
    double pageHeightTwips_;
    std::function<void()> turnPage_;
};

} // namespace despatchly::printing
