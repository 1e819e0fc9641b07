// Text output of the page drawing engine.

#include <chrono>
#include <ctime>

#include "printing/page_preview.h"
#include "printing/field_line.h"
#include "printing/page_preview_internal.h"
#include "printing/preview_canvas.h"
#include "printing/text_functions.h"
#include "printing/word_wrap.h"

namespace despatchly::printing {

using namespace detail;

namespace {

// The right margin pPrint wraps at, short of the paper's edge.
constexpr double kWrapShortOfEdge = 0.1;
// Where a left margin beyond the wrap margin is moved back to.
constexpr double kLeftMarginShortOfEdge = 0.5;

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// The three-dot sign and the bullet the fill and bullet operations print in
// the "Symbol" font.
constexpr const char* kFillSymbol = "\u2234";
constexpr const char* kBulletSymbol = "\u2022";
constexpr gfx::Color kFillSymbolColor = 65280; // green
constexpr gfx::Color kCancelledColor = 255;    // red

} // namespace

void clsPagePreview::pPrint(std::string_view PrintVar, double LeftMargin, bool SameLine) {
    if (!PrintVar.empty()) {
        if (LeftMargin == -1) LeftMargin = CurrentX();
        if (exceeds(GetTextWidth(PrintVar) + LeftMargin, mPaperWidth) || hasLineBreak(PrintVar)) {
            pMultiline(PrintVar, LeftMargin, mPaperWidth - kWrapShortOfEdge, {}, SameLine, true);
            return;
        }
    }
    if (LeftMargin >= 0) CurrentX(LeftMargin);
    printOnTarget(PrintVar, !SameLine);
}

void clsPagePreview::pPrintFields(std::span<const LineField> fields, double LeftMargin, bool SameLine) {
    if (LeftMargin >= 0) CurrentX(LeftMargin);
    printOnTarget("", false);
    PrintFields(target(), fields, SameLine ? gfx::LineEnd::No : gfx::LineEnd::Yes);
}

double clsPagePreview::pCenter(std::string_view PrintVar, bool SameLine, double ColWidth, double LeftMargin) {
    if (ColWidth == -1) ColWidth = mPaperWidth - LeftMargin;
    const double width = GetTextWidth(PrintVar);
    if (exceeds(width, mPaperWidth)) {
        pCenterMultiline(PrintVar, LeftMargin, LeftMargin + ColWidth, true, SameLine);
    } else {
        CurrentX((ColWidth - width) / 2 + LeftMargin);
        pPrint(PrintVar, -1, SameLine);
    }
    return ColWidth;
}

void clsPagePreview::pRightJust(std::string_view PrintVar, double RightMargin, bool SameLine) {
    const double width = GetTextWidth(PrintVar);
    if (RightMargin == -1) RightMargin = CurrentX() + width;
    CurrentX(RightMargin - width);
    printOnTarget(PrintVar, !SameLine);
}

void clsPagePreview::pRightTab(std::string_view PrintVar, double xFromRight, bool SameLine) {
    CurrentX(mPaperWidth - (GetTextWidth(PrintVar) + xFromRight));
    printOnTarget(PrintVar, !SameLine);
}

void clsPagePreview::pMultiline(std::string_view PrintVar, double LeftMargin, double RightMargin,
                                std::string_view IndentChar, bool SameLine, bool UsePageBreaks) {
    if (LeftMargin == -1) LeftMargin = CurrentX();
    if (LeftMargin > mPaperWidth - kWrapShortOfEdge) LeftMargin = mPaperWidth - kLeftMarginShortOfEdge;
    if (RightMargin < LeftMargin) RightMargin = mPaperWidth - kWrapShortOfEdge;
    if (PrintVar.empty()) {
        pPrint("", -1, SameLine);
        return;
    }
    WrapRules rules;
    rules.indent = std::string(IndentChar);
    rules.crEndsLine = true;
    rules.tidy = WrapRules::Tidy::RemoveBreaksThenTrim;
    wrapText(
        PrintVar, RightMargin - LeftMargin - kSameInches, [this](std::string_view text) { return GetTextWidth(text); },
        rules, [&](const std::string& line, bool last) {
            CurrentX(LeftMargin);
            printOnTarget(line, last ? !SameLine : true);
            if (!last && UsePageBreaks && pEndOfPage(0, true)) {
                pFooter("");
                pNewPage();
                pHeader("");
            }
        });
}

void clsPagePreview::pCenterMultiline(std::string_view PrintVar, double LeftMargin, double RightMargin,
                                      bool RemoveCrLf, bool SameLine) {
    if (RightMargin == -1) RightMargin = mPaperWidth;
    const double available = RightMargin - LeftMargin;
    if (PrintVar.empty()) {
        pPrint("", -1, false);
        return;
    }
    WrapRules rules;
    rules.crEndsLine = !RemoveCrLf;
    rules.tidy = WrapRules::Tidy::TrimThenRemoveBreaks;
    wrapText(
        PrintVar, available - kSameInches, [this](std::string_view text) { return GetTextWidth(text); }, rules,
        [&](const std::string& line, bool last) {
            CurrentX((available - GetTextWidth(line)) / 2 + LeftMargin);
            printOnTarget(line, last ? !SameLine : true);
        });
}

void clsPagePreview::pHeader(std::string_view MainTitle, std::optional<std::string> SubTitle,
                             std::optional<bool> ItalicMain) {
    if (MainTitle.empty() && mReportTitle.empty()) return;
    const gfx::Font saved = target().font();
    CurrentY(0);
    CurrentX(0);
    if (!MainTitle.empty()) mReportTitle = std::string(MainTitle);
    if (SubTitle) mReportSubTitle = std::move(*SubTitle);
    if (ItalicMain) mItalicMain = *ItalicMain;

    pFontName("Times New Roman");
    Fontsize(16);
    FontBold(true);
    FontItalic(mItalicMain);
    pCenter(mReportTitle, false, -1, 0);
    Fontsize(11);
    FontBold(false);
    FontItalic(false);
    if (!mReportSubTitle.empty()) pCenter(mReportSubTitle, false, -1, 0);
    pDoubleLine(0, -1, 1, true);
    pHalfSpace();
    target().setFont(saved);
}

void clsPagePreview::pFooter(std::string_view FooterText) {
    const gfx::Font saved = target().font();
    pFontName("Times New Roman");
    Fontsize(kFooterFontSize);
    FontBold(false);
    FontItalic(false);
    FontUnderline(false);
    FontStrikethru(false);
    CurrentY(mPaperHeight - 2 * GetTextHeight(kFooterMeasureText));
    if (!FooterText.empty()) {
        CurrentX(0);
        printOnTarget(FooterText, false);
    }
    target().setFont(saved);
}

void clsPagePreview::pPrintedDate(bool PrintCentered, double LeftMargin, bool SameLine) {
    const gfx::Font saved = target().font();
    Fontsize(9);
    FontBold(false);
    FontItalic(false);
    FontUnderline(false);
    FontStrikethru(false);
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    ::localtime_r(&now, &local);
    const std::string text = FormatPrintedDate(local);
    if (PrintCentered)
        pCenter(text, SameLine, -1, 0);
    else
        pPrint(text, LeftMargin, SameLine);
    // The font name stays as it is now; the rest goes back.
    setFontField([&](gfx::Font& font) {
        font.sizePoints = saved.sizePoints;
        font.bold = saved.bold;
        font.italic = saved.italic;
        font.underline = saved.underline;
        font.strikethrough = saved.strikethrough;
    });
}

void clsPagePreview::pCancled() {
    Fontsize(12);
    FontBold(true);
    ForeColor(kCancelledColor);
    pPrint("", -1, false);
    pPrint("**** PRINTING CANCLED ****", 0.5, false);
}

void clsPagePreview::spaceLine(int divisor, int minimumSize) {
    const int size = Fontsize();
    const int smaller = size / divisor;
    Fontsize(smaller < minimumSize ? minimumSize : smaller);
    pPrint("", -1, false);
    Fontsize(size);
}

void clsPagePreview::pHalfSpace() { spaceLine(2, 1); }
void clsPagePreview::pQuarterSpace() { spaceLine(4, 1); }

void clsPagePreview::p15Space() {
    pPrint("", -1, false);
    spaceLine(2, 0);
}

void clsPagePreview::fillLine(std::string_view fill, double RightMargin) {
    while (CurrentX() < RightMargin) {
        const double before = CurrentX();
        pPrint(fill, -1, true);
        // A fill character that wrapped back, or did not move on, would
        // fill for ever.
        if (CurrentX() <= before) break;
    }
}

void clsPagePreview::pSpaces(double RightMargin, double LeftMargin, bool UseSymbol) {
    const std::string savedName = FontName();
    const gfx::Color savedColor = ForeColor();
    if (LeftMargin != -1) CurrentX(LeftMargin);
    if (RightMargin == -1) RightMargin = mPaperWidth;
    std::string_view fill = " ";
    if (UseSymbol) {
        pFontName("Symbol");
        ForeColor(kFillSymbolColor);
        fill = kFillSymbol;
    }
    fillLine(fill, RightMargin);
    FontName(savedName);
    ForeColor(savedColor);
}

void clsPagePreview::pDots(double RightMargin, double LeftMargin) {
    if (LeftMargin > 0) CurrentX(LeftMargin);
    fillLine(".", RightMargin);
}

void clsPagePreview::pBullet(double LeftMargin) {
    if (LeftMargin == -1) LeftMargin = CurrentX();
    const gfx::Font saved = target().font();
    pFontName("Symbol");
    FontBold(false);
    FontItalic(false);
    FontUnderline(false);
    FontStrikethru(false);
    pPrint(std::string(kBulletSymbol) + "  ", LeftMargin, true);
    target().setFont(saved);
}

std::string clsPagePreview::GetRemoveCRLF(std::string_view TextString) const {
    return printing::GetRemoveCRLF(TextString);
}
std::string clsPagePreview::GetFormalCase(std::string_view TextString) const {
    return printing::GetFormalCase(TextString);
}
std::string clsPagePreview::GetStripQuotes(std::string_view TextString) const {
    return printing::GetStripQuotes(TextString);
}

// ---- Text background ----

std::int32_t clsPagePreview::BackColor() {
    if (previewing()) return static_cast<std::int32_t>(mCanvas->backColor());
    return static_cast<std::int32_t>(printer().textBackground().value_or(gfx::kWhite));
}

void clsPagePreview::BackColor(std::int32_t NewColor) {
    gfx::Surface& surface = target();
    if (NewColor == -1) {
        if (!previewing()) ClearPageBackground();
        surface.setTextBackground(gfx::kWhite);
        surface.setFontTransparent(true);
        return;
    }
    surface.setFontTransparent(false);
    surface.setTextBackground(static_cast<gfx::Color>(NewColor));
}

bool clsPagePreview::FontTransparent() { return target().fontTransparent(); }

void clsPagePreview::FontTransparent(bool vNewValue) {
    if (previewing() || !vNewValue) {
        target().setFontTransparent(vNewValue);
        return;
    }
    ClearPageBackground();
    BackColor(-1);
}

void clsPagePreview::ClearPageBackground() {
    const double x = CurrentX();
    const double y = CurrentY();
    BackColor(static_cast<std::int32_t>(gfx::kWhite));
    pQuarterSpace();
    CurrentX(x);
    CurrentY(y);
}

} // namespace despatchly::printing
