#include "printing/page_preview.h"

#include <cmath>
#include <exception>

#include "platform/gfx/print_error.h"
#include "printing/page_preview_internal.h"
#include "printing/preview_canvas.h"
#include "printing/text_print.h"

namespace despatchly::printing {

using namespace detail;

namespace {

constexpr double kTwipsPerInch = 1440;

PreviewScrollBar scrollBar(double maxValue) {
    PreviewScrollBar bar;
    bar.max = static_cast<int>(std::lround(maxValue));
    bar.min = -500;
    bar.smallChange = static_cast<int>(std::lround(bar.max * 0.1));
    bar.largeChange = static_cast<int>(std::lround(bar.max * 0.5));
    return bar;
}

PreviewLayout layoutFor(const gfx::ImageSurface& canvas) {
    PreviewLayout layout;
    layout.canvasWidthTwips = canvas.widthPixels() * canvas.twipsPerPixelX();
    layout.canvasHeightTwips = canvas.heightPixels() * canvas.twipsPerPixelY();
    layout.vertical = scrollBar(layout.canvasHeightTwips * 0.5);
    layout.horizontal = scrollBar(layout.canvasWidthTwips * 0.25);
    return layout;
}

// Restores the printer's unit when a document ends, also when ending fails,
// so that prints measuring in the printer's own unit are not thrown off.
class RestoreScaleMode {
public:
    RestoreScaleMode(gfx::Surface& surface, gfx::ScaleMode mode) : surface_(surface), mode_(mode) {}
    ~RestoreScaleMode() { surface_.setScaleMode(mode_); }
    RestoreScaleMode(const RestoreScaleMode&) = delete;
    RestoreScaleMode& operator=(const RestoreScaleMode&) = delete;

private:
    gfx::Surface& surface_;
    gfx::ScaleMode mode_;
};

} // namespace

clsPagePreview::clsPagePreview(gfx::Printers& printers) : clsPagePreview(printers, Options{}) {}

clsPagePreview::clsPagePreview(gfx::Printers& printers, Options options)
    : mPrinters(printers), mOptions(std::move(options)) {
    ColorMode(2); // preview is still chosen here, so only the field is set
    Orientation(1);
    PrintCopies(1);
    SendToPrinter(true);
    mItalicMain = true;
}

clsPagePreview::~clsPagePreview() {
    // The window goes first: it may still refer to the page files.
    mWindow.reset();
}

gfx::Printer& clsPagePreview::printer() { return mPrinters.current(); }

gfx::Surface& clsPagePreview::target() {
    if (previewing()) return *mCanvas;
    return printer();
}

// ---- Documents and pages ----

void clsPagePreview::pStartDoc() {
    mPageIndex = 0;
    gfx::Printer& device = printer();
    mSavedPrinterScaleMode = device.scaleMode();
    device.setScaleMode(mScaleMode);
    mPaperWidth = device.scaleWidth();
    mPaperHeight = device.scaleHeight();

    if (mSendToPrinter) {
        try {
            device.print("", gfx::LineEnd::No); // opens the job on its first page
        } catch (const std::exception&) {
            // The printer's failure shows on the first drawing, where the
            // print procedure handles it.
        }
        return;
    }

    // Nothing is drawn on the printer while previewing: it gets its own unit
    // back at once, so prints that measure in it are not thrown off later.
    device.setScaleMode(mSavedPrinterScaleMode);
    mWindow.reset();
    mPages.begin();
    mCanvas = std::make_unique<PreviewCanvas>(mPaperWidth, mPaperHeight, mOptions.previewPixelsPerInch,
                                              [this] { turnPreviewPage(); });
    mCanvas->setScaleMode(mScaleMode);
    try {
        if (mOptions.previewWindow) mWindow = mOptions.previewWindow();
        if (mWindow) mWindow->load(layoutFor(*mCanvas));
    } catch (const std::exception&) {
        mWindow.reset();
    }
    // The canvas starts in the printer's font and colour, so both measure
    // alike from the first line on.
    mCanvas->setFont(device.font());
    mCanvas->setForeColor(device.foreColor());
    mCanvas->clear();
}

void clsPagePreview::savePage() {
    if (mOptions.previewPageFinished) mOptions.previewPageFinished(mPageIndex, *mCanvas);
    try {
        const std::filesystem::path file = mPages.file(mPageIndex);
        if (!file.empty() && mCanvas->save(file)) mPages.written(mPageIndex);
    } catch (const std::exception&) {
        // A page that cannot be saved is missing from the preview.
    }
}

void clsPagePreview::turnPreviewPage() {
    savePage();
    mCanvas->clear();
    ++mPageIndex;
}

void clsPagePreview::pNewPage() {
    if (mSendToPrinter) {
        try {
            printer().newPage();
        } catch (const std::exception&) {
            // As at the start: the next drawing reports the printer.
        }
    } else if (mCanvas) {
        turnPreviewPage();
    }
}

bool clsPagePreview::pEndOfPage(double Less, bool SaveRoomForFooter) {
    double room = GetTextHeight(kLineMeasureText);
    if (SaveRoomForFooter) {
        const int size = Fontsize();
        Fontsize(kFooterFontSize);
        room = 2 * GetTextHeight(kLineMeasureText);
        Fontsize(size);
    }
    return reaches(CurrentY() + GetTextHeight(kLineMeasureText) + room + Less, mPaperHeight);
}

void clsPagePreview::pEndDoc(int oModal, ui::Form* OwnerForm) {
    if (mSendToPrinter) {
        gfx::Printer& device = printer();
        const RestoreScaleMode restore(device, mSavedPrinterScaleMode);
        device.endDoc();
        mSendToPrinter = false;
        return;
    }
    if (!mCanvas) return;
    savePage();
    try {
        if (mWindow) mWindow->show(*this, mPages, mPageIndex, oModal, OwnerForm);
    } catch (const std::exception&) {
        // The preview is left; its pages are removed with the next document.
    }
}

int clsPagePreview::GetPage() { return mSendToPrinter ? printer().page() : mPageIndex + 1; }

// ---- Settings ----

void clsPagePreview::Orientation(int value) {
    try {
        if (value == 1 || value == 2) printer().setOrientation(static_cast<gfx::Orientation>(value));
    } catch (const std::exception&) {
        // The printer keeps its orientation; the engine still records the choice.
    }
    mOrientation = value;
}

void clsPagePreview::ColorMode(int value) {
    mColorMode = static_cast<std::uint8_t>(value);
    if (mSendToPrinter && (value == 1 || value == 2)) printer().setColorMode(static_cast<gfx::ColorMode>(value));
}

int clsPagePreview::PrintCopies() {
    try {
        return printer().settings().copies;
    } catch (const std::exception&) {
        return 0;
    }
}

void clsPagePreview::PrintCopies(int pNumber) {
    try {
        printer().setCopies(pNumber);
    } catch (const std::exception&) {
        // The printer keeps its number of copies.
    }
}

double clsPagePreview::CurrentX() { return target().currentX(); }
void clsPagePreview::CurrentX(double NewXvalue) { target().setCurrentX(NewXvalue); }
double clsPagePreview::CurrentY() { return target().currentY(); }
void clsPagePreview::CurrentY(double NewYvalue) { target().setCurrentY(NewYvalue); }

void clsPagePreview::setFontField(const std::function<void(gfx::Font&)>& change) {
    gfx::Surface& surface = target();
    gfx::Font font = surface.font();
    change(font);
    surface.setFont(font);
}

void clsPagePreview::printOnTarget(std::string_view text, bool lineEnd) {
    target().print(text, lineEnd ? gfx::LineEnd::Yes : gfx::LineEnd::No);
}

std::string clsPagePreview::FontName() { return target().font().name; }

void clsPagePreview::FontName(std::string_view NewFont) {
    setFontField([&](gfx::Font& font) { font.name = std::string(NewFont); });
    printOnTarget("", false); // the new font takes effect at once
}

void clsPagePreview::pFontName(std::string_view pFontName) { FontName(pFontName); }

int clsPagePreview::Fontsize() { return static_cast<int>(std::lround(target().font().sizePoints)); }

void clsPagePreview::Fontsize(int psize) {
    // A size below one point (half of one point, say) draws at one point.
    setFontField([&](gfx::Font& font) { font.sizePoints = psize < 1 ? 1 : psize; });
}

void clsPagePreview::FontsizeToFit(std::string_view text, double width) {
    for (int size = Fontsize(); size > kSmallestFacePoints && GetTextWidth(text) > width;)
        Fontsize(--size);
}

bool clsPagePreview::FontBold() { return target().font().bold; }
void clsPagePreview::FontBold(bool YesNo) {
    setFontField([&](gfx::Font& font) { font.bold = YesNo; });
}
bool clsPagePreview::FontItalic() { return target().font().italic; }
void clsPagePreview::FontItalic(bool YesNo) {
    setFontField([&](gfx::Font& font) { font.italic = YesNo; });
}
bool clsPagePreview::FontUnderline() { return target().font().underline; }
void clsPagePreview::FontUnderline(bool YesNo) {
    setFontField([&](gfx::Font& font) { font.underline = YesNo; });
}
bool clsPagePreview::FontStrikethru() { return target().font().strikethrough; }
void clsPagePreview::FontStrikethru(bool YesNo) {
    setFontField([&](gfx::Font& font) { font.strikethrough = YesNo; });
}

gfx::Color clsPagePreview::ForeColor() { return target().foreColor(); }
void clsPagePreview::ForeColor(gfx::Color NewColor) { target().setForeColor(NewColor); }

int clsPagePreview::DrawWidth() {
    const int width = target().drawWidth();
    return previewing() ? 2 * width : width;
}

void clsPagePreview::DrawWidth(int NewWidth) {
    const int width = NewWidth <= 0 ? 1 : NewWidth;
    if (!previewing()) {
        printer().setDrawWidth(width);
        return;
    }
    // The canvas draws at half the printer's width, a half rounding to even.
    const int half = static_cast<int>(std::nearbyint(width / 2.0));
    mCanvas->setDrawWidth(half < 1 ? 1 : half);
}

double clsPagePreview::GetTextWidth(std::string_view TextString) { return target().textWidth(TextString); }
double clsPagePreview::GetTextHeight(std::string_view TextString) { return target().textHeight(TextString); }

} // namespace despatchly::printing
