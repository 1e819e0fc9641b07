#pragma once

// The page headers of the laser run sheets (scanner and scanner-party, and
// COD), and the rules the first two draw between their column headings.

#include "platform/db/value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::printing {
class clsPagePreview;
}

namespace despatchly::runsheet {

// The font of the barcodes on the laser pages.
inline constexpr const char* kLaserBarcodeFont = "Code 128";
// The one text font of the COD pages.
inline constexpr const char* kCodPageFont = "Courier New";

// What one page's header shows; the texts come trimmed.
struct LaserPageHeader {
    int intPageNo = 1;
    std::string strPArea;
    std::string strPStaff;
    std::int64_t lngPRSNo = 0;
    db::DateTime dtmPRSDate;
    std::string strPDRSNo;  // the DRS prefix and the page's barcode DRS number
    std::string strVehicleType;
};

// The page fonts and positions the header shares with the layout drawing
// below it.
struct LaserPageState {
    // A stretch of the page the column rules give way to, in inches.
    struct Band {
        double left, right, top, bottom;
    };

    std::string strFontName;  // the body font, set by the layout
    double sngGridTop = 0;    // set by the header: the top of its column headings
    // The line barcodes drawn on the page so far, in the order drawn.
    std::vector<Band> keepClear;
};

// Draws the header at the top of the current page (the caller has started
// the document or the page) and leaves the position below the column
// headings, in the body font, bold, size 9.
void prnHeader_Laser(printing::clsPagePreview& page, LaserPageState& state, const LaserPageHeader& header);

// Draws the header of a COD page at the top of the current page (the caller
// has started the document or the page), titled with the run sheet's branch,
// and leaves the position below the column headings, in kCodPageFont size 8.
void prnHeader_COD_Laser(printing::clsPagePreview& page, const LaserPageHeader& header, std::string_view strPBranch);

// The row of dashes that frames the COD column headings and closes its
// consignee groups, from 0.25 inch, in kCodPageFont size 8.
void DrawCodDashes(printing::clsPagePreview& page);

// The line grid's columns, in inches from the paper's left edge: the rules
// between "S No", "Consignment No", "Weight  PCS", "Consignee Details",
// "Remarks" and "Seal & Signature". Each stands in the blank between two
// fields of the row, or past the widest text of its column: a consignment
// field of 15 characters, a busy station's weights (12345.678) and pieces
// (12345), a consignee's name of 30 characters at 9 points.
inline constexpr double kColumnRules[] = {0.43, 1.64, 2.85, 5.25, 5.8};
// A line's row (serial, consignment, weight, pieces) starts at kRowLeft in
// bold kRowPoints, its fields that many characters wide with a blank
// between them.
inline constexpr double kRowLeft = 0.1;
inline constexpr int kRowPoints = 9;
inline constexpr int kSerialWidth = 4, kConsignmentWidth = 15, kWeightWidth = 9, kPiecesWidth = 5;
// The first character of the row's consignment, weight and pieces fields.
inline constexpr int kConsignmentAt = kSerialWidth + 1;
inline constexpr int kWeightAt = kConsignmentAt + kConsignmentWidth + 1;
inline constexpr int kPiecesAt = kWeightAt + kWeightWidth + 1;
// Where the row's character `at` (from 0) starts, in the page's current
// font name at kRowPoints; the font size is left as it was.
double RowCharacterLeft(printing::clsPagePreview& page, int at);

// The rule across the line grid: 0.1 to `right` inch, with space around
// it; on a paper narrower than that it ends at the paper's printable edge.
void DrawTableRule(printing::clsPagePreview& page, double right = 8.0);

// A line's barcode: the font text in the "Code 128" font of that size at
// `left`, ending the line.
void DrawLineBarcode(printing::clsPagePreview& page, LaserPageState& state, std::string_view fontText, double left,
                     int size);

// The five column rules of the line grid, from just above the header's
// column headings down to `bottom`. A rule leaves out the line barcodes it
// would cross (a rule through the bars would make them unreadable); no
// text of the grid reaches a rule.
void DrawColumnRules(printing::clsPagePreview& page, const LaserPageState& state, double bottom);

} // namespace despatchly::runsheet
