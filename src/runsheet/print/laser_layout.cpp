/*
 * Runs the two station passes of a laser layout and draws the parts they have in common. draw
 * reads a pass's lines and hands them to the subclass's drawPass, which is expected to open its
 * page with startPass before printing rows and to close with the totals. Page number, font name
 * and grid position live in members that carry over from one pass to the next.
 */
#include "runsheet/print/laser_layout.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "printing/field_line.h"
#include "printing/page_preview.h"
#include "printing/text_print.h"
#include "runsheet/print/laser_fields.h"

namespace despatchly::runsheet {

namespace {

constexpr const char* kBodyFont = "Consolas";

} // namespace

void PrintField(printing::clsPagePreview& page, std::string_view text, int width, double left) {
    const printing::LineField field{text, static_cast<std::size_t>(width)};
    page.pPrintFields({&field, 1}, left);
}

std::string LaserRowText(const LaserLine& line, int serial) {
    // The single blanks between fields are counted in kConsignmentAt (5), kWeightAt (21) and
    // kPiecesAt (31), which place the column headings, so a change of width or separator must be
    // made in both places. A line without a piece count shows 1.
    return printing::NumberField(serial, kSerialWidth, printing::NumberAlign::Left) + " " +
           LeftField(line.origin + " " + std::to_string(line.consignmentNo), kConsignmentWidth) + " " +
           printing::NumberField(FormatWeight(line.weight), kWeightWidth, printing::NumberAlign::Left) + " " +
           printing::NumberField(line.pieces.value_or(1), kPiecesWidth, printing::NumberAlign::Left);
}

LaserLayout::LaserLayout(printing::clsPagePreview& page, const LaserRunsheet& runsheet, std::string printedAt,
                         std::vector<LaserLineStamp>& stamps)
    : page_(page), runsheet_(runsheet), stamps_(stamps), printedAt_(std::move(printedAt)) {
    // Set here because both the header and font() take the font name from state_.
    state_.strFontName = kBodyFont;
}

void LaserLayout::draw() {
    // drawPass is called even when a pass has no lines, so the subclass decides whether an empty
    // pass gets a page.
    for (const LaserPass pass : {LaserPass::OtherStations, LaserPass::HomeStation})
        drawPass(pass, ReadLaserLines(*common::gMainConnection, runsheet_.lngRSNo, runsheet_.dtmRSDate, pass));
}

void LaserLayout::startPass() {
    // startDocument also sets started_, so a layout that called it directly gets a new page here.
    // The page number must rise before header(), which prints it and derives the barcode from it.
    if (started_) {
        page_.pNewPage();
        ++pageNo_;
    } else {
        startDocument();
    }
    header();
}

void LaserLayout::startDocument() {
    page_.pStartDoc();
    started_ = true;
    pageNo_ = 1;
}

void LaserLayout::header() {
    // LaserDrsText is evaluated before the header is drawn, so page 100 throws TooManyLaserPages
    // here and RunLaserJob reports the job as refused.
    prnHeader_Laser(page_, state_,
                    {pageNo_, common::Trim(runsheet_.strRSArea), common::Trim(runsheet_.strRSStaff), runsheet_.lngRSNo,
                     runsheet_.dtmRSDate, LaserDrsText(runsheet_.lngRSNo, pageNo_), runsheet_.strVehicleType});
}

void LaserLayout::font(int size) {
    page_.FontName(state_.strFontName);
    page_.Fontsize(size);
}

void LaserLayout::fontClearOfRule(int size, std::string_view text, double left, double rule) {
    constexpr double kRuleClear = 2.0 / 72;
    // The full size is set first, so a reduction made for an earlier text does not carry over.
    // From 2.88 to a rule at 5.25 the text may be about 2.34 inches wide.
    font(size);
    page_.FontsizeToFit(text, rule - kRuleClear - left);
}

void LaserLayout::moveDown() { page_.CurrentY(page_.CurrentY() + 0.01); }

void LaserLayout::totalsFont() {
    moveDown();
    font(9);
    page_.FontBold(true);
}

void LaserLayout::footLines(std::string_view printLabel) {
    // lastUser_ is printed as it stands, so the pass must have set it by now. The bold that
    // totalsFont switched on ends with these lines.
    page_.pPrint(EnteredByLine(lastUser_, runsheet_.strCreateDate, printLabel, printedAt_), 0.1);
    page_.pPrint("");
    page_.pPrint(SignatureLine(), 0.1);
    page_.FontBold(false);
}

// The first total is the current page number, so it covers the whole run sheet only when this is
// called on the last page.
void LaserLayout::homePassTotals(int documents, int gapAfterPod, std::string_view printLabel) {
    totalsFont();
    page_.pPrint("Tot. Runsheet:- " + std::to_string(pageNo_) + Spaces(5) + "Total Dox:- " +
                     printing::NumberField(documents, 4) + Spaces(5) + "I Delivery:-" + Spaces(10) +
                     "II Delivery:-" + Spaces(10) + "RTN Dox:-",
                 0.1);
    page_.pPrint("");
    moveDown();
    page_.pPrint("Out Time:-" + Spaces(10) + "In Time:-" + Spaces(10) + "Total POD:-" + Spaces(gapAfterPod) +
                     "Delvy Points:-",
                 0.1);
    page_.pPrint("");
    moveDown();
    footLines(printLabel);
}

} // namespace despatchly::runsheet
