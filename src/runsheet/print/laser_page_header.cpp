#include "runsheet/print/laser_page_header.h"

#include "common/code128.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "printing/page_preview.h"
#include "runsheet/print/laser_fields.h"

#include <algorithm>
#include <chrono>

namespace despatchly::runsheet {

namespace {

constexpr int kBarcodeSize = 31;
// How far right of its column's rule a heading starts.
constexpr double kHeadingInset = 0.03;

std::string shownDate(const db::DateTime& date) {
    using namespace std::chrono;
    const local_days day{year{date.year} / date.month / date.day};
    return ui::formatDateTime(local_seconds{day}, "dd-MMM-yyyy");
}

// A text in the column between two margins, wrapped within it.
void column(printing::clsPagePreview& page, const std::string& text, double left, double right, bool sameLine) {
    page.pMultiline(text, left, right, {}, sameLine, true);
}

// The run sheet's number and date stand at 4.9 inch, or just right of the
// page's barcode where that reaches further: printed over the bars, neither
// the number nor the barcode could be read.
struct NumberColumn {
    double left = 4.9;
    double shift = 0;  // how far right of 4.9 inch
};

// A barcode is one piece: cut into lines it could not be read, so it is
// drawn whole from its column's left edge (3.0 inch), the line kept open,
// and drawn smaller where a long DRS number would leave the run sheet's
// date no room on the paper. Gives where the number and date go.
NumberColumn pageBarcode(printing::clsPagePreview& page, const std::string& drsText) {
    constexpr double kLeft = 3.0, kFurthestRight = 5.6, kClearance = 0.1;
    constexpr int kSmallest = 12;
    const std::string bars = common::EncodeCode128(drsText);
    page.FontName(kLaserBarcodeFont);
    page.Fontsize(kBarcodeSize);
    if (const double width = page.GetTextWidth(bars); width > kFurthestRight - kLeft)
        page.Fontsize(std::max(kSmallest, static_cast<int>(kBarcodeSize * (kFurthestRight - kLeft) / width)));
    const double right = kLeft + page.GetTextWidth(bars);
    page.pPrint(bars, kLeft, true);
    NumberColumn numbers;
    numbers.shift = std::max(0.0, right + kClearance - numbers.left);
    numbers.left += numbers.shift;
    return numbers;
}

} // namespace

void prnHeader_Laser(printing::clsPagePreview& page, LaserPageState& state, const LaserPageHeader& header) {
    state.keepClear.clear();
    using common::gCompanyCity;
    using common::gCompanyName;
    page.FontName(state.strFontName);
    page.Fontsize(12);
    page.CurrentY(0.07);
    page.FontBold(true);
    page.pCenter(gCompanyName + ", " + gCompanyCity);
    page.pCenter("Delivery Runsheet - " + common::gUserBranchCode + " - " + "Phone No.:" + common::gMainBranchPhone +
                 " - " + "Page No.:" + std::to_string(header.intPageNo));
    page.FontBold(false);
    const double rowTop = page.CurrentY();
    page.Fontsize(10);

    column(page, "Route: " + header.strPArea, 0.15, 2.8, true);
    const NumberColumn numbers = pageBarcode(page, header.strPDRSNo);
    page.FontName(state.strFontName);
    page.Fontsize(10);
    column(page, "RS No.: " + std::to_string(header.lngPRSNo), numbers.left, 6.45 + numbers.shift, true);

    page.CurrentY(rowTop + 0.16);
    page.FontName(state.strFontName);
    page.Fontsize(10);
    page.FontBold(true);
    column(page, "Staff: " + header.strPStaff, 0.15, 2.8, true);
    page.FontBold(false);
    column(page, "RS Date: " + shownDate(header.dtmPRSDate), numbers.left, 6.9 + numbers.shift, false);

    page.CurrentY(page.CurrentY() + 0.02);
    page.FontBold(true);
    column(page, "DRS No.: " + header.strPDRSNo, 0.15, 2.8, false);
    page.FontBold(false);

    page.FontName(state.strFontName);
    page.Fontsize(10);
    page.pPrint("Vehicle: " + header.strVehicleType, 0.2);

    page.FontName(state.strFontName);
    page.Fontsize(8);
    page.FontBold(true);
    DrawTableRule(page);
    state.sngGridTop = page.CurrentY();
    // Each heading inside its column: the weight's and the pieces' over
    // their fields of the rows, the last three just right of their rule.
    page.pPrint("S No" + Spaces(2) + "Consignment No", kRowLeft, true);
    page.pPrint("Weight", RowCharacterLeft(page, kWeightAt), true);
    page.pPrint("PCS", RowCharacterLeft(page, kPiecesAt), true);
    page.pPrint("Consignee Details", kColumnRules[2] + kHeadingInset, true);
    page.pPrint("Remarks", kColumnRules[3] + kHeadingInset, true);
    page.pPrint("Seal & Signature", kColumnRules[4] + kHeadingInset);
    DrawTableRule(page);
    page.FontBold(true);
    page.Fontsize(9);
}

void prnHeader_COD_Laser(printing::clsPagePreview& page, const LaserPageHeader& header, std::string_view strPBranch) {
    page.CurrentY(0.1);
    page.FontName(kCodPageFont);
    page.Fontsize(10);
    page.FontBold(true);
    page.pCenter("VKM/ZNP  DRS - " + std::string(strPBranch));
    page.Fontsize(9);
    page.FontBold(false);
    page.pPrint(Spaces(35) + "Phone No.:" + common::gMainBranchPhone + Spaces(18) + "Page No.:" +
                    std::to_string(header.intPageNo),
                0.5);

    const double blockTop = page.CurrentY();
    column(page, "Area :" + header.strPArea, 0.25, 2.8, true);
    const NumberColumn numbers = pageBarcode(page, header.strPDRSNo);
    page.FontName(kCodPageFont);
    page.Fontsize(9);
    column(page, "RS No.:" + std::to_string(header.lngPRSNo), numbers.left, 6.45 + numbers.shift, true);

    page.CurrentY(blockTop + 0.12);
    page.FontBold(true);
    column(page, "Staff :" + header.strPStaff, 0.25, 2.8, true);
    page.FontBold(false);
    column(page, "RS Date:" + shownDate(header.dtmPRSDate), numbers.left, 6.9 + numbers.shift, false);
    page.CurrentY(page.CurrentY() + 0.01);
    column(page, "DRS No. :" + header.strPDRSNo, 0.25, 2.8, false);
    page.pPrint("Vehicle: " + header.strVehicleType, 0.25);

    DrawCodDashes(page);
    page.pPrint("S No" + Spaces(2) + "Consignment No" + Spaces(25) + "Consignee Details" + Spaces(20) + "Signature",
                0.25);
    DrawCodDashes(page);
}

void DrawCodDashes(printing::clsPagePreview& page) {
    page.FontName(kCodPageFont);
    page.Fontsize(8);
    page.pPrint(std::string(110, '-'), 0.25);
}

void DrawTableRule(printing::clsPagePreview& page, double right) {
    page.pLine(0.1, std::min(right, page.GetPaperWidth()), 1, true);
}

void DrawLineBarcode(printing::clsPagePreview& page, LaserPageState& state, std::string_view fontText, double left,
                     int size) {
    page.FontName(kLaserBarcodeFont);
    page.Fontsize(size);
    const double top = page.CurrentY();
    const double width = page.GetTextWidth(fontText);
    page.pPrint(fontText, left);
    if (!fontText.empty()) state.keepClear.push_back({left, left + width, top, page.CurrentY()});
}

double RowCharacterLeft(printing::clsPagePreview& page, int at) {
    const int size = page.Fontsize();
    page.Fontsize(kRowPoints);
    const double left = kRowLeft + at * page.GetTextWidth("0");
    page.Fontsize(size);
    return left;
}

void DrawColumnRules(printing::clsPagePreview& page, const LaserPageState& state, double bottom) {
    for (const double x : kColumnRules) {
        double from = state.sngGridTop - 0.02;
        for (const LaserPageState::Band& band : state.keepClear) {
            if (x < band.left || x > band.right || band.bottom <= from || band.top >= bottom) continue;
            if (band.top > from) page.pVerticalLine(x, from, band.top, 1);
            from = std::max(from, band.bottom);
        }
        if (bottom > from) page.pVerticalLine(x, from, bottom, 1);
    }
}

} // namespace despatchly::runsheet
