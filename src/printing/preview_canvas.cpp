#include "printing/preview_canvas.h"

#include <cmath>

namespace despatchly::printing {

PreviewCanvas::PreviewCanvas(double widthInches, double heightInches, double pixelsPerInch,
                             std::function<void()> turnPage)
    : gfx::ImageSurface(static_cast<int>(std::lround(widthInches * pixelsPerInch)),
                        static_cast<int>(std::lround(heightInches * pixelsPerInch)), pixelsPerInch),
      pageHeightTwips_(heightInches * 1440), turnPage_(std::move(turnPage)) {}

void PreviewCanvas::beforeLine(double lineHeight) {
    // The same rule as the printer's: a line that starts below the top and
    // would end past the page's bottom starts a new page at the same x.
    if (yTwips() > 0 && yTwips() + lineHeight > pageHeightTwips_) {
        const double x = xTwips();
        if (turnPage_) turnPage_();
        moveToTwips(x, 0);
    }
}

} // namespace despatchly::printing
