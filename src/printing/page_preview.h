#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gfx/image_surface.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/surface.h"
#include "printing/preview_pages.h"
#include "printing/preview_window.h"

namespace despatchly::printing {

class PreviewCanvas;
struct LineField;

// The page drawing engine under the graphic printouts. A document is drawn
// in inches from the top-left of the printable area, either on the
// program's current printer (SendToPrinter on) or as preview page images
// that the preview window shows when the document ends. Every operation,
// position, font property and measurement acts on the target chosen at the
// moment of the call.
//
// Both targets measure with the same font engine in the same unit, and one
// rule decides page ends (pEndOfPage), so a document breaks into the same
// pages and places everything alike on the printer and in the preview.
//
// -1 passed for a position, size or colour means the default the operation
// states. Printer failures while drawing reach the caller as gfx::PrintError;
// pStartDoc, pNewPage, the preview's pEndDoc, Orientation and PrintCopies
// ignore them.
class clsPagePreview {
public:
    struct Options {
        double previewPixelsPerInch = 96; // resolution of the page images
        PreviewWindowFactory previewWindow; // none: the preview is written but not shown
        // Told of every preview page when it is finished, before it is saved.
        std::function<void(int pageIndex, const gfx::ImageSurface& canvas)> previewPageFinished;
    };

    explicit clsPagePreview(gfx::Printers& printers);
    clsPagePreview(gfx::Printers& printers, Options options);
    ~clsPagePreview();
    clsPagePreview(const clsPagePreview&) = delete;
    clsPagePreview& operator=(const clsPagePreview&) = delete;

    // ---- Documents and pages ----
    // Begins a document on the current target; SendToPrinter and Orientation
    // must have their final values for the job.
    void pStartDoc();
    // Ends the page and begins the next one.
    void pNewPage();
    // True when one more line of the current font, the room kept at the
    // bottom (another such line, or two 10-point footer lines) and `Less`
    // inches would reach the paper's height.
    bool pEndOfPage(double Less = 0, bool SaveRoomForFooter = false);
    // Ends the document: the job goes to the printer (SendToPrinter turns
    // off), or the preview window shows the pages with `oModal` (1 = modal).
    void pEndDoc(int oModal = 1, ui::Form* OwnerForm = nullptr);
    // The page being drawn, from 1.
    int GetPage();

    // ---- Settings ----
    bool SendToPrinter() const { return mSendToPrinter; }
    void SendToPrinter(bool value) { mSendToPrinter = value; }
    int Orientation() const { return mOrientation; }
    void Orientation(int value);
    std::uint8_t ColorMode() const { return mColorMode; }
    void ColorMode(int value);
    // The printer's number of copies; 0 when the printer cannot tell.
    int PrintCopies();
    void PrintCopies(int pNumber);
    double GetPaperWidth() const { return mPaperWidth; }
    double GetPaperHeight() const { return mPaperHeight; }

    double CurrentX();
    void CurrentX(double NewXvalue);
    double CurrentY();
    void CurrentY(double NewYvalue);

    std::string FontName();
    void FontName(std::string_view NewFont);
    void pFontName(std::string_view pFontName);
    int Fontsize();
    void Fontsize(int psize);
    // The font a point smaller at a time, down to kSmallestFacePoints (of
    // text_print.h), while `text` is wider than `width`.
    void FontsizeToFit(std::string_view text, double width);
    bool FontBold();
    void FontBold(bool YesNo);
    bool FontItalic();
    void FontItalic(bool YesNo);
    bool FontUnderline();
    void FontUnderline(bool YesNo);
    bool FontStrikethru();
    void FontStrikethru(bool YesNo);
    gfx::Color ForeColor();
    void ForeColor(gfx::Color NewColor);
    // Line width in device pixels; the preview canvas draws at half of it.
    int DrawWidth();
    void DrawWidth(int NewWidth);
    double GetTextWidth(std::string_view TextString);
    double GetTextHeight(std::string_view TextString);

    const std::string& ReportTitle() const { return mReportTitle; }
    void ReportTitle(std::string vNewValue) { mReportTitle = std::move(vNewValue); }
    const std::string& ReportSubTitle() const { return mReportSubTitle; }
    void ReportSubTitle(std::string vNewValue) { mReportSubTitle = std::move(vNewValue); }

    // The colour behind printed text; -1 is transparent.
    std::int32_t BackColor();
    void BackColor(std::int32_t NewColor);
    bool FontTransparent();
    void FontTransparent(bool vNewValue);

    // ---- Text ----
    // The text at `LeftMargin` (-1: the current x); too wide for the paper or
    // holding a CR or LF, it goes to pMultiline.
    void pPrint(std::string_view PrintVar, double LeftMargin = -1, bool SameLine = false);
    // The fields side by side from `LeftMargin` (-1: the current x), each at
    // its column of the current font, fitted to it (PrintFields).
    void pPrintFields(std::span<const LineField> fields, double LeftMargin = -1, bool SameLine = false);
    // Centred in the column of `ColWidth` (-1: to the paper's right edge)
    // from `LeftMargin`; gives the column width used.
    double pCenter(std::string_view PrintVar, bool SameLine = false, double ColWidth = -1, double LeftMargin = 0);
    // Ending at `RightMargin` (-1: starting at the current x).
    void pRightJust(std::string_view PrintVar, double RightMargin = -1, bool SameLine = false);
    // Ending `xFromRight` inches before the paper's right edge.
    void pRightTab(std::string_view PrintVar, double xFromRight = 0, bool SameLine = false);
    // Word-wrapped between the margins, lines after the first preceded by
    // `IndentChar`, with page breaks (footer, new page, header) when asked.
    void pMultiline(std::string_view PrintVar, double LeftMargin = -1, double RightMargin = -1,
                    std::string_view IndentChar = {}, bool SameLine = false, bool UsePageBreaks = true);
    // Word-wrapped with every line centred between the margins
    // (`RightMargin` -1: the paper width).
    void pCenterMultiline(std::string_view PrintVar, double LeftMargin = 0, double RightMargin = -1,
                          bool RemoveCrLf = true, bool SameLine = false);

    // ---- Page furniture, spacing and fill ----
    void pHeader(std::string_view MainTitle, std::optional<std::string> SubTitle = std::nullopt,
                 std::optional<bool> ItalicMain = std::nullopt);
    // Moves to the footer line; a non-empty text is printed there.
    void pFooter(std::string_view FooterText = {});
    void pPrintedDate(bool PrintCentered = true, double LeftMargin = 0, bool SameLine = false);
    void pCancled();
    void pHalfSpace();
    void pQuarterSpace();
    void p15Space();
    void pSpaces(double RightMargin = -1, double LeftMargin = -1, bool UseSymbol = false);
    void pDots(double RightMargin, double LeftMargin = -1);
    void pBullet(double LeftMargin = -1);

    // ---- Text functions ----
    std::string GetRemoveCRLF(std::string_view TextString) const;
    std::string GetFormalCase(std::string_view TextString) const;
    std::string GetStripQuotes(std::string_view TextString) const;

    // ---- Lines, boxes, circles and pictures ----
    // `LineWidth` 0 or less keeps the current width; `IncludeSpace` puts a
    // rule step (0.03 inch) above and below.
    void pLine(double LeftMargin = -1, double RightMargin = -1, int LineWidth = 0, bool IncludeSpace = false);
    void pDoubleLine(double LeftPos = 0, double RightPos = -1, int LineWidth = 0, bool IncludeSpace = false);
    // From `TopPos` (-1: the current y) to `BottomPos` (-1: the footer line);
    // the position does not move.
    void pVerticalLine(double LeftPos = -1, double TopPos = -1, double BottomPos = -1, int LineWidth = 0);
    // `FilledBox` is a fill style (0 solid ... 7 diagonal cross, 1 outline only).
    void pBox(double bLeft = -1, double bTop = -1, double bWidth = -1, double bHeight = -1,
              std::int32_t ColorLine = -1, std::int32_t ColorFill = -1, int FilledBox = 1);
    void pCircle(double bLeft, double bTop, double bRadius, std::int32_t ColorLine = -1, std::int32_t ColorFill = -1,
                 int FilledCircle = 1, double AspectRatio = 1);
    // The picture stretched into a box of `pWidth` x `pHeight` (one of them 0:
    // square; both 0: the whole page, and `ScaleToFit` turns on), keeping its
    // proportions when `MaintainRatio`; the defaults are written back.
    void pPrintPicture(const gfx::Picture& NewPic, double LeftMargin, double TopMargin, double& pWidth,
                       double& pHeight, bool& ScaleToFit, bool MaintainRatio);
    // Text turned counter-clockwise by `Degree` (0 to 359).
    void pPrintRotate(std::string_view PrintVar, int Degree, double LeftMargin = -1);

    // ---- For tests and the preview window ----
    // The page files of the last previewed document.
    PreviewPages& previewPages() { return mPages; }
    const PreviewCanvas* canvas() const { return mCanvas.get(); }

private:
    gfx::Printer& printer();
    gfx::Surface& target();
    bool previewing() const { return !mSendToPrinter && mCanvas; }
    void savePage();
    void turnPreviewPage();
    void setFontField(const std::function<void(gfx::Font&)>& change);
    void printOnTarget(std::string_view text, bool lineEnd);
    void fillLine(std::string_view fill, double RightMargin);
    void spaceLine(int divisor, int minimumSize);
    void ClearPageBackground();

    gfx::Printers& mPrinters;
    Options mOptions;
    bool mSendToPrinter = false;
    std::unique_ptr<PreviewCanvas> mCanvas;
    std::unique_ptr<PagePreviewWindow> mWindow;
    gfx::ScaleMode mSavedPrinterScaleMode = gfx::ScaleMode::Twips;
    gfx::ScaleMode mScaleMode = gfx::ScaleMode::Inches;
    double mPaperWidth = 0;
    double mPaperHeight = 0;
    int mOrientation = 1;
    std::uint8_t mColorMode = 2;
    std::string mReportTitle;
    std::string mReportSubTitle;
    bool mItalicMain = true;
    int mPageIndex = 0;
    PreviewPages mPages;
};

} // namespace despatchly::printing
