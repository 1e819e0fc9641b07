// Lines, boxes, circles, pictures and turned text of the page drawing engine.

#include <exception>

#include "platform/gfx/print_error.h"
#include "printing/page_preview.h"
#include "printing/page_preview_internal.h"

namespace despatchly::printing {

using namespace detail;

namespace {

gfx::FillStyle fillStyleOf(int style) {
    if (style < 0 || style > 7) throw gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value: FillStyle");
    return static_cast<gfx::FillStyle>(style);
}

} // namespace

void clsPagePreview::pLine(double LeftMargin, double RightMargin, int LineWidth, bool IncludeSpace) {
    if (LeftMargin == -1) LeftMargin = CurrentX();
    if (IncludeSpace) CurrentY(CurrentY() + kRuleStep);
    const int savedWidth = DrawWidth();
    if (LineWidth > 0) DrawWidth(LineWidth);
    const double x = CurrentX();
    if (RightMargin <= LeftMargin) RightMargin = mPaperWidth;
    const double y = CurrentY();
    target().drawLine(LeftMargin, y, RightMargin, y);
    CurrentX(x);
    if (LineWidth > 0) DrawWidth(savedWidth);
    if (IncludeSpace) CurrentY(CurrentY() + kRuleStep);
}

void clsPagePreview::pDoubleLine(double LeftPos, double RightPos, int LineWidth, bool IncludeSpace) {
    const int savedWidth = DrawWidth();
    if (LineWidth > 0) DrawWidth(LineWidth);
    const double x = CurrentX();
    if (RightPos <= LeftPos) RightPos = mPaperWidth;
    for (int line = 0; line < 2; ++line) {
        CurrentY(CurrentY() + kRuleStep);
        const double y = CurrentY();
        target().drawLine(LeftPos, y, RightPos, y);
    }
    CurrentY(CurrentY() + kRuleStep);
    CurrentX(x);
    if (LineWidth > 0) DrawWidth(savedWidth);
    if (IncludeSpace) CurrentY(CurrentY() + kRuleStep);
}

void clsPagePreview::pVerticalLine(double LeftPos, double TopPos, double BottomPos, int LineWidth) {
    const int savedWidth = DrawWidth();
    const double x = CurrentX();
    const double y = CurrentY();
    if (LineWidth > 0) DrawWidth(LineWidth);
    if (BottomPos == -1) {
        // The footer line of pFooter.
        const int size = Fontsize();
        Fontsize(kFooterFontSize);
        BottomPos = mPaperHeight - 2 * GetTextHeight(kFooterMeasureText);
        Fontsize(size);
    }
    if (LeftPos == -1) LeftPos = x;
    if (LeftPos > mPaperWidth) LeftPos = mPaperWidth - 0.01;
    if (TopPos == -1) TopPos = y;
    target().drawLine(LeftPos, TopPos, LeftPos, BottomPos);
    CurrentX(x);
    CurrentY(y);
    if (LineWidth > 0) DrawWidth(savedWidth);
}

void clsPagePreview::pBox(double bLeft, double bTop, double bWidth, double bHeight, std::int32_t ColorLine,
                          std::int32_t ColorFill, int FilledBox) {
    const double x = CurrentX();
    const double y = CurrentY();
    const gfx::Color line = ColorLine == -1 ? ForeColor() : static_cast<gfx::Color>(ColorLine);
    const gfx::Color fill = ColorFill == -1 ? line : static_cast<gfx::Color>(ColorFill);
    if (bLeft == -1) bLeft = x;
    if (bTop == -1) bTop = y;
    if (bWidth == -1) bWidth = mPaperWidth;
    if (bHeight == -1) bHeight = GetTextHeight(kFooterMeasureText);

    gfx::Surface& surface = target();
    const gfx::Color savedFore = surface.foreColor();
    surface.setForeColor(line);
    if (FilledBox == static_cast<int>(gfx::FillStyle::Transparent)) {
        surface.setFillStyle(gfx::FillStyle::Transparent);
        surface.drawBox(bLeft, bTop, bLeft + bWidth, bTop + bHeight);
    } else {
        surface.setFillColor(fill);
        surface.setFillStyle(fillStyleOf(FilledBox));
        surface.drawBox(bLeft, bTop, bLeft + bWidth, bTop + bHeight);
        surface.setFillStyle(gfx::FillStyle::Transparent);
    }
    surface.setForeColor(savedFore);
    CurrentX(x);
    CurrentY(y);
}

void clsPagePreview::pCircle(double bLeft, double bTop, double bRadius, std::int32_t ColorLine, std::int32_t ColorFill,
                             int FilledCircle, double AspectRatio) {
    const gfx::Color line = ColorLine == -1 ? ForeColor() : static_cast<gfx::Color>(ColorLine);
    const gfx::Color fill = ColorFill == -1 ? line : static_cast<gfx::Color>(ColorFill);
    gfx::Surface& surface = target();
    if (FilledCircle != static_cast<int>(gfx::FillStyle::Transparent)) {
        surface.setFillStyle(fillStyleOf(FilledCircle));
        surface.setFillColor(fill);
    }
    surface.drawCircle(bLeft, bTop, bRadius, line, AspectRatio);
    surface.setFillStyle(gfx::FillStyle::Transparent);
}

void clsPagePreview::pPrintPicture(const gfx::Picture& NewPic, double LeftMargin, double TopMargin, double& pWidth,
                                   double& pHeight, bool& ScaleToFit, bool MaintainRatio) {
    if (pWidth == 0) pWidth = pHeight;
    if (pHeight == 0) pHeight = pWidth;
    if (pWidth == 0 && pHeight == 0) ScaleToFit = true;
    if (NewPic.isNull() || NewPic.width() <= 0 || NewPic.height() <= 0) return; // nothing to paint

    // The page's edges are the paper's on both targets, so a picture lands
    // on the preview where it lands on paper.
    const double pageWidth = mPaperWidth;
    const double pageHeight = mPaperHeight;
    const double ratio = static_cast<double>(NewPic.height()) / NewPic.width();
    double boxWidth = ScaleToFit ? pageWidth : pWidth;
    double boxHeight = ScaleToFit ? pageHeight : pHeight;
    double left = LeftMargin == -1 ? 0 : LeftMargin;
    double top = TopMargin == -1 ? (pageHeight - boxHeight) / 2 : TopMargin;
    if (MaintainRatio) {
        if (boxWidth > 0 && boxHeight / boxWidth > ratio) {
            boxHeight = boxWidth * ratio;
            top = TopMargin == -1 ? (pageHeight - boxHeight) / 2 : TopMargin;
        } else {
            boxWidth = boxHeight / ratio;
            left = LeftMargin == -1 ? (pageWidth - boxWidth) / 2 : LeftMargin;
            top = TopMargin == -1 ? 0 : TopMargin;
        }
    }
    target().paintPicture(NewPic, left, top, boxWidth, boxHeight);
}

void clsPagePreview::pPrintRotate(std::string_view PrintVar, int Degree, double LeftMargin) {
    if (PrintVar.empty()) return;
    if (Degree > 359) Degree = 359;
    if (Degree < 0) Degree = 0;
    if (LeftMargin != -1) CurrentX(LeftMargin);
    try {
        if (!previewing()) printOnTarget("", false); // the page is open
        target().printRotated(PrintVar, Degree * 10);
    } catch (const std::exception&) {
        // Turned text that cannot be drawn is left out.
    }
}

} // namespace despatchly::printing
