#include "runsheet/print/cod_layout.h"

#include "common/code128.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "printing/page_preview.h"
#include "printing/text_print.h"
#include "runsheet/print/laser_fields.h"
#include "runsheet/print/laser_layout.h"
#include "runsheet/print/laser_page_header.h"

namespace despatchly::runsheet {

namespace {

constexpr double kLeft = 0.25;
constexpr double kNameLeft = 3.1;
// A page is full once its line units reach this.
constexpr int kPageUnits = 68;

// The characters of a name, an address line and a mobile number.
constexpr int kNameWidth = 30, kMobileWidth = 10;

// The texts one line prints.
struct Cells {
    std::string row;  // serial and consignment
    std::string name;
    std::string address1, address2, mobile, amount;
};

Cells cellsOf(const LaserLine& line, int serial) {
    Cells cells;
    cells.row = printing::NumberField(serial, 4, printing::NumberAlign::Left) + Spaces(2) +
                LeftField(line.origin + " " + std::to_string(line.consignmentNo), 18);
    cells.name = LeftField(line.consignee.value_or("-"), kNameWidth);
    cells.address1 = LeftField(line.address1.value_or("-"), kNameWidth);
    cells.address2 = LeftField(line.address2.value_or("-"), kNameWidth);
    cells.mobile = LeftField(line.mobile.value_or("-"), kMobileWidth);
    cells.amount = printing::NumberField(FormatAmount(line.codAmount()), 8);
    return cells;
}

// What a line prints below its first row.
enum class Below { Barcode, Nothing, AddressAndAmount, BlankLines };

// How a line joins the lines before it on its page.
struct Plan {
    bool continuing = false;   // the same consignee as the line before
    bool closesGroup = false;  // the group before gets its group line and dashes
    bool gapLine = false;      // an empty line before the row
    bool dotName = false;      // "." in place of the name
    Below below = Below::Nothing;
};

class CodLayout {
public:
    CodLayout(printing::clsPagePreview& page, const LaserRunsheet& runsheet, std::string printedAt,
              std::vector<LaserLineStamp>& stamps)
        : page_(page), runsheet_(runsheet), printedAt_(std::move(printedAt)), stamps_(stamps) {}

    void draw() {
        const std::vector<LaserLine> lines = ReadLaserLines(*common::gMainConnection, runsheet_.lngRSNo,
                                                            runsheet_.dtmRSDate, LaserPass::WholeRunsheet);
        if (lines.empty()) return;
        branch_ = lines.front().branchCode;
        page_.pStartDoc();
        header();
        for (std::size_t i = 0; i < lines.size(); ++i) drawLine(lines[i], i == 0, i + 1 == lines.size());
        endSheet();
    }

private:
    void header() {
        prnHeader_COD_Laser(page_,
                            {pageNo_, common::Trim(runsheet_.strRSArea), common::Trim(runsheet_.strRSStaff),
                             runsheet_.lngRSNo, runsheet_.dtmRSDate, LaserDrsText(runsheet_.lngRSNo, pageNo_),
                             runsheet_.strVehicleType},
                            branch_);
    }

    void font(int size) {
        page_.FontName(kCodPageFont);
        page_.Fontsize(size);
    }

    // What the line draws where it is now, given the lines before it.
    Plan planOf(const LaserLine& line, const Cells& cells, bool firstLine) const {
        Plan plan;
        plan.continuing = !firstLine && common::Trim(cells.name) == previousConsignee_;
        plan.closesGroup = !plan.continuing && !firstLine && !newPage_;
        // A repeated "COD" consignee keeps its name and address block, set
        // off by an empty line; any other repeat shows "." for the name. The
        // top of a page shows the name in full either way.
        plan.gapLine = plan.continuing && !newPage_ && line.origin == "COD";
        plan.dotName = plan.continuing && !newPage_ && line.origin != "COD";
        if (common::gPrintBarcode == "YES") plan.below = Below::Barcode;
        else if (plan.dotName || common::Trim(cells.name) == ".") plan.below = Below::Nothing;
        else if (line.origin == "COD") plan.below = Below::AddressAndAmount;
        else plan.below = Below::BlankLines;
        return plan;
    }

    void drawLine(const LaserLine& line, bool firstLine, bool lastLine) {
        Cells cells = cellsOf(line, serial_);
        Plan plan = planOf(line, cells, firstLine);
        if (pageUnits_ >= kPageUnits || (pageUnits_ > 0 && !fits(plan, lastLine))) {
            pageBreak();
            plan = planOf(line, cells, firstLine);
        }
        amountLineOpen_ = false;
        stamps_.push_back(PageStamp(line, serial_, pageNo_, runsheet_.lngRSNo));
        printLabel_ = PrintLabel(line);
        const db::Decimal amount = line.codAmount();
        grandTotal_ = grandTotal_ + amount;
        lastUser_ = line.createUser;

        if (plan.continuing) {
            groupSubTotal_ = groupSubTotal_ + amount;
        } else {
            if (plan.closesGroup) closeGroup();
            groupSubTotal_ = amount;
            groupLines_ = 0;
        }
        if (plan.gapLine) {
            font(8);
            page_.pPrint("");
        }
        if (plan.dotName) cells.name = ".";

        font(9);
        page_.FontBold(true);
        page_.pPrint(cells.row, kLeft, true);
        page_.FontBold(false);
        PrintField(page_, cells.name, kNameWidth, kNameLeft);
        ++pageUnits_;
        drawBelowRow(plan.below, line, cells);

        previousConsignee_ = line.consignee.value_or("-");
        newPage_ = false;
        ++serial_;
        ++groupLines_;
    }

    // A group that runs to the foot of a page is closed by the page's
    // dashes alone.
    void closeGroup() {
        groupLine("Sub Total Rs.:");
        DrawCodDashes(page_);
        ++pageUnits_;
    }

    // The height of a line of text in that font and size.
    double lineHeight(const char* fontName, int size) {
        const std::string wasName = page_.FontName();
        const int wasSize = page_.Fontsize();
        page_.FontName(fontName);
        page_.Fontsize(size);
        const double height = page_.GetTextHeight("X");
        page_.FontName(wasName);
        page_.Fontsize(wasSize);
        return height;
    }

    // Whether the line, and what ends the page after it (the run sheet's
    // totals after the last line), still fit above the paper's foot: a line
    // run past it would go on to a page of its own with no header, under
    // another page's barcode DRS number than the one written back to it.
    bool fits(const Plan& plan, bool lastLine) {
        const double text8 = lineHeight(kCodPageFont, 8);
        const double text9 = lineHeight(kCodPageFont, 9);
        double height = text9 + text9 + text8;  // the row; an open amount line ended and the page's dashes
        if (plan.closesGroup)
            height += (groupLines_ < 2 ? lineHeight(kCodPageFont, page_.Fontsize()) : text8) + text8;
        if (plan.gapLine) height += text8;
        switch (plan.below) {
        case Below::Barcode: height += lineHeight(kLaserBarcodeFont, 30); break;
        case Below::AddressAndAmount: height += 3 * text9 + lineHeight(kCodPageFont, 11); break;
        case Below::BlankLines: height += 3 * text9; break;
        case Below::Nothing: break;
        }
        // The last group's line, the dashes, the totals, who entered the run
        // sheet, a blank line and the signatures.
        if (lastLine)
            height += lineHeight(kCodPageFont, common::gPrintBarcode == "YES" ? 30 : 9) + text8 + 0.02 + 4 * text9;
        return page_.CurrentY() + height <= page_.GetPaperHeight();
    }

    void drawBelowRow(Below below, const LaserLine& line, const Cells& cells) {
        switch (below) {
        case Below::Barcode:
            page_.FontName(kLaserBarcodeFont);
            page_.Fontsize(30);
            page_.pPrint(common::EncodeCode128(line.consignmentCode()), 0.5);
            pageUnits_ += 3;
            return;
        case Below::Nothing: return;
        case Below::AddressAndAmount:
            for (const std::string* text : {&cells.address1, &cells.address2})
                PrintField(page_, *text, kNameWidth, kNameLeft);
            PrintField(page_, cells.mobile, kMobileWidth, kNameLeft);
            // What is printed next further right shares the amount's line.
            page_.Fontsize(11);
            page_.pPrint("COD Amt Rs.:" + cells.amount, 0.3, true);
            amountLineOpen_ = true;
            pageUnits_ += 4;
            page_.Fontsize(9);
            return;
        case Below::BlankLines:
            for (int i = 0; i < 3; ++i) page_.pPrint("");
            pageUnits_ += 3;
            return;
        }
    }

    // A group of one line ends with an empty line; a longer one with its
    // count, and its amount when it has one.
    void groupLine(std::string_view subTotalLabel) {
        page_.FontName(kCodPageFont);
        if (groupLines_ < 2) {
            page_.pPrint("");
            page_.Fontsize(8);
            return;
        }
        page_.Fontsize(8);
        const std::string count = "No.Of Docs: " + std::to_string(groupLines_);
        if (IsZeroAmount(groupSubTotal_)) page_.pPrint(count, 2.9);
        else page_.pPrint(std::string(subTotalLabel) + groupSubTotal_.toString() + " " + count, 2.5);
    }

    // The dashes closing a page go below a line's amount, not through it.
    void pageBreak() {
        if (amountLineOpen_) page_.pPrint("");
        DrawCodDashes(page_);
        page_.pNewPage();
        ++pageNo_;
        header();
        newPage_ = true;
        pageUnits_ = 0;
    }

    void moveDown() { page_.CurrentY(page_.CurrentY() + 0.01); }

    void endSheet() {
        groupLine("Sub Total :");
        DrawCodDashes(page_);
        moveDown();
        font(9);
        page_.pPrint("Tot Docs:" + printing::NumberField(serial_ - 1, 4) + Spaces(5) + "Tot COD Amt:" +
                         printing::NumberField(grandTotal_.toString(), 8) + Spaces(5) + "Delvd Docs:" + Spaces(5) +
                         "Non Delvd Docs:" + Spaces(5) + "Delvy Pts:",
                     kLeft);
        moveDown();
        page_.pPrint(EnteredByLine(lastUser_, runsheet_.strCreateDate, printLabel_, printedAt_), kLeft);
        page_.pPrint("");
        page_.pPrint("Staff Signature" + Spaces(40) + "Verified By", kLeft);
    }

    printing::clsPagePreview& page_;
    const LaserRunsheet& runsheet_;
    std::string printedAt_;
    std::vector<LaserLineStamp>& stamps_;
    std::string branch_;
    int pageNo_ = 1;
    int serial_ = 1;
    int pageUnits_ = 0;
    int groupLines_ = 0;
    db::Decimal groupSubTotal_{0, 2};
    db::Decimal grandTotal_{0, 2};
    std::string previousConsignee_;
    bool newPage_ = false;
    bool amountLineOpen_ = false;
    std::string printLabel_;
    std::string lastUser_;
};

} // namespace

LaserJobOutcome PrintCodRunsheetLaser(const LaserJobPlace& place, const LaserRunsheet& runsheet) {
    return RunLaserJob(place, [&](printing::clsPagePreview& page, std::vector<LaserLineStamp>& stamps) {
        CodLayout(page, runsheet, LaserPrintedAt(place.app), stamps).draw();
    });
}

} // namespace despatchly::runsheet
