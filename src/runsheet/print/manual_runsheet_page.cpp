/*
 * Draws a blank run sheet from the top of the page down, moving one cursor as it goes, so the foot
 * has to be drawn after the page. ManualSheetOfPaper settles only the size of the entry area; the
 * number and the date stamp are left for the caller to fill in. Positions are in inches.
 */
#include "runsheet/print/manual_runsheet_page.h"

#include "common/code128.h"
#include "common/shared_state.h"
#include "printing/page_preview.h"
#include "runsheet/print/laser_fields.h"
#include "runsheet/print/laser_page_header.h"

#include <algorithm>

namespace despatchly::runsheet {

namespace {

constexpr double kLeft = 0.25;
constexpr int kBarcodeSize = 31;

void font(printing::clsPagePreview& page, const char* name, int size) {
    page.FontName(name);
    page.Fontsize(size);
}

// A text in the column between two margins, wrapped within it.
void column(printing::clsPagePreview& page, const std::string& text, double left, double right, bool sameLine) {
    page.pMultiline(text, left, right, {}, sameLine, false);
}

// A barcode is one piece: cut into lines it could not be read, so it is
// drawn whole from its column's left edge, smaller where it would reach past
// the column's right edge or the paper's.
void barcode(printing::clsPagePreview& page, const std::string& text, double left, double right, bool sameLine) {
    constexpr int kSmallest = 12;
    const std::string bars = common::EncodeCode128(text);
    font(page, kLaserBarcodeFont, kBarcodeSize);
    // The bars are measured at full size, then scaled by room over width. With 1.8 of room and
    // bars 2.4 wide, 31 * 1.8 / 2.4 = 23.25 is cut to 23, so rounding does not widen them. Size 12
    // is the floor even when the ratio asks for less.
    const double room = std::min(right, page.GetPaperWidth() - 0.1) - left;
    if (const double width = page.GetTextWidth(bars); width > room)
        page.Fontsize(std::max(kSmallest, static_cast<int>(kBarcodeSize * room / width)));
    page.pPrint(bars, left, sameLine);
}

} // namespace

ManualRunsheetSheet ManualSheetOfPaper(int listIndex, const std::string& paperText) {
    static constexpr int kRowsOfPaper[] = {4, 7, 14};  // "POD Sheet", "Half Sheet", "A4 Sheet"
    ManualRunsheetSheet sheet;
    // An index outside the list gives 0 rows, and the page then goes from the column heading
    // straight to the foot.
    sheet.entryRows = listIndex >= 0 && listIndex < 3 ? kRowsOfPaper[listIndex] : 0;
    sheet.linesPerRow = paperText == "A4 Sheet" ? 4 : 3;
    return sheet;
}

void DrawManualRunsheetPage(printing::clsPagePreview& page, const ManualRunsheetSheet& sheet) {
    const std::string number = std::to_string(sheet.number);
    const std::string drsText = common::gDrsPrefix + number;
    font(page, kCodPageFont, 10);
    page.CurrentY(0.05);
    page.FontBold(true);
    page.pCenter("VKM/ZNP  DRS - " + common::gUserBranchCode);
    page.FontBold(false);
    page.Fontsize(9);
    page.pPrint(Spaces(35) + "Phone No.:" + common::gMainBranchPhone + Spaces(18) + "Page No.:" + "1", 0.5);

    // Mark for the second text line, which is set 0.12 below it, wherever the barcode's own line
    // end leaves the cursor.
    const double blockTop = page.CurrentY();
    column(page, "Area :", kLeft, 2.8, true);
    // Clear of the run sheet number that follows at 4.9 inch.
    barcode(page, drsText, 3.0, 4.8, true);
    // The barcode leaves its font and size on the page, so the text after it has to set its own
    // again.
    font(page, kCodPageFont, 9);
    column(page, "RS No.:" + number, 4.9, 6.45, true);
    barcode(page, number, 6.5, 8.2, false);

    page.CurrentY(blockTop + 0.12);
    font(page, kCodPageFont, 9);
    page.FontBold(true);
    column(page, "Staff :", kLeft, 2.8, true);
    page.FontBold(false);
    column(page, "RS Date:", 4.9, 6.9, false);
    page.CurrentY(page.CurrentY() + 0.01);
    column(page, "DRS No. :" + drsText, kLeft, 2.8, false);

    font(page, kCodPageFont, 8);
    page.pPrint(std::string(110, '-'), kLeft);
    page.pPrint("S No" + Spaces(2) + "Consignment No" + Spaces(25) + "Consignee Details" + Spaces(20) + "Signature",
                kLeft);
    // 100 dashes, the eight-digit stamp and 2 more dashes come to the 110 characters of the other
    // rules.
    page.pPrint(std::string(100, '-') + sheet.dateStamp + "--", kLeft);

    // The A4 entry of the paper list gives 14 rows of 4 empty lines, the half sheet 7 rows of 3,
    // each closed by a rule.
    for (int row = 0; row < sheet.entryRows; ++row) {
        for (int line = 0; line < sheet.linesPerRow; ++line) page.pPrint("");
        page.CurrentY(page.CurrentY() + 0.05);
        page.pPrint(std::string(110, '-'), kLeft);
    }
}

void DrawManualRunsheetFoot(printing::clsPagePreview& page) {
    font(page, kCodPageFont, 9);
    page.pPrint("Total No. Of Docs:" + Spaces(20) + "Delivered Docs:" + Spaces(10) + "Non Delivered Docs:", kLeft);
    page.pPrint("");
    page.pPrint(SignatureLine(), kLeft);
}

} // namespace despatchly::runsheet
