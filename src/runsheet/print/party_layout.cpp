/*
 * Draws the run sheet pass by pass: drawPass takes the lines of one pass and sends them one by one
 * through drawLine. The order in there matters: page break, stamp, group change, row, the block
 * below the row, and last the fields the next line is compared with. A group's footer waits for a
 * line of another group, so the end of each pass has to close the last group itself. Some counters
 * start anew with each pass, while jobLines_ runs on through the job.
 */
#include "runsheet/print/party_layout.h"

#include "common/code128.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "printing/page_preview.h"
#include "printing/text_print.h"
#include "runsheet/print/laser_fields.h"
#include "runsheet/print/laser_layout.h"

namespace despatchly::runsheet {

namespace {

// Names and addresses just right of the rule before them.
constexpr double kNameLeft = kColumnRules[2] + 0.05;
// The characters of a name, an address line and a mobile number.
constexpr int kNameWidth = 30, kMobileWidth = 10;
// A group's count alone stands a little further right.
constexpr double kCountLeft = kColumnRules[2] + 0.25;
// A page is full once its line units reach these.
constexpr int kOtherStationsPageUnits = 54;
constexpr int kHomeStationPageUnits = 65;

// The texts one line prints.
struct Cells {
    std::string row;
    std::string name;
    std::string address1, address2, mobile, cod;
    std::string barcode;
};

// Missing texts become "-", so neighbouring lines without a consignee share that name and form one
// group.
Cells cellsOf(const LaserLine& line, int serial) {
    Cells cells;
    cells.row = LaserRowText(line, serial);
    cells.name = LeftField(line.consignee.value_or("-"), kNameWidth);
    cells.address1 = LeftField(line.address1.value_or("-"), kNameWidth);
    cells.address2 = LeftField(line.address2.value_or("-"), kNameWidth);
    cells.mobile = LeftField(line.mobile.value_or("-"), kMobileWidth);
    cells.cod = printing::NumberField(FormatAmount(line.cod), 8);
    if (common::gPrintBarcode == "YES") cells.barcode = common::EncodeCode128(line.consignmentCode());
    return cells;
}

class PartyLayout : public LaserLayout {
public:
    using LaserLayout::LaserLayout;

private:
    // An empty pass returns before startPass and draws neither totals nor foot. jobLines_ and
    // passCod_ are left out of the reset: the first counts the whole job, the second grows in pass
    // 1 only.
    void drawPass(LaserPass pass, const std::vector<LaserLine>& lines) override {
        firstPass_ = pass == LaserPass::OtherStations;
        pageUnits_ = 0;
        groupLines_ = 0;
        previousConsignee_.clear();
        if (lines.empty()) return;
        startPass();
        bool firstLine = true;
        for (const LaserLine& line : lines) {
            drawLine(line, firstLine);
            firstLine = false;
        }
        if (firstPass_) endFirstPass(static_cast<int>(lines.size()));
        else endSecondPass();
    }

    void drawLine(const LaserLine& line, bool firstLine) {
        // The budget is tested before a line and may be overrun by it. With barcodes off, COD
        // lines for different consignees in pass 1 cost 5 units each plus 1 for the footer between
        // them: nine come to 53, below 54, so a tenth is still drawn and the eleventh starts a new
        // page.
        if (pageUnits_ >= (firstPass_ ? kOtherStationsPageUnits : kHomeStationPageUnits)) pageBreak(line);
        // Comes after a possible page break, so that the stamp carries the page the line is
        // printed on.
        stamp(line);
        Cells cells = cellsOf(line, serial_);
        const db::Decimal amount = line.codAmount();
        if (firstPass_) passCod_ = passCod_ + amount;
        lastUser_ = line.createUser;

        // The firstLine test keeps a blank name from matching the emptied previousConsignee_ and
        // continuing a group that never began.
        const bool continuing = !firstLine && common::Trim(cells.name) == previousConsignee_;
        if (continuing) continueGroup(line, amount, cells);
        else startGroup(firstLine, amount);

        font(9);
        page_.FontBold(true);
        page_.pPrint(cells.row, kRowLeft, true);
        page_.FontBold(false);
        page_.Fontsize(9);
        page_.FontBold(true);
        printField(cells.name, kNameWidth, kNameLeft);
        page_.FontBold(false);
        if (!firstPass_) moveDown();
        ++pageUnits_;
        drawBelowRow(line, cells);

        previousConsignee_ = line.consignee.value_or("-");
        if (firstPass_) previousCod_ = amount;
        newPage_ = false;
        ++serial_;
        ++groupLines_;
        ++jobLines_;
    }

    // Replaces the name by "." where the group goes on down the same page, and drawBelowRow takes
    // that as the sign to leave out the text block. On a new page the name stays, so the page
    // shows whose lines these are. COD lines in pass 1 keep it too and so still get a block with
    // their own amount.
    void continueGroup(const LaserLine& line, const db::Decimal& amount, Cells& cells) {
        if (firstPass_) {
            page_.Fontsize(8);
            groupSubTotal_ = groupSubTotal_ + amount;
            if (newPage_) return;
            if (line.origin == "COD") {
                page_.pPrint("");
                return;
            }
            if (!IsZeroAmount(previousCod_)) page_.pPrint("");
            cells.name = ".";
        } else if (!newPage_) {
            cells.name = ".";
        }
    }

    // A group that spans a page break gets no footer at the page's foot.
    void startGroup(bool firstLine, const db::Decimal& amount) {
        // The footer reads the line count and subtotal of the group just ended, so it has to come
        // before both are reset.
        if (!firstLine && !newPage_) groupFooter();
        groupLines_ = 0;
        if (firstPass_) groupSubTotal_ = amount;
    }

    void drawBelowRow(const LaserLine& line, const Cells& cells) {
        // With barcodes on, the bars replace the address and COD block, and lines marked "." get
        // them too because this test comes first.
        if (common::gPrintBarcode == "YES") {
            DrawLineBarcode(page_, state_, cells.barcode, 0.5, 30);
            pageUnits_ += 3;
            return;
        }
        if (common::Trim(cells.name) == ".") return;
        if (firstPass_ && line.origin == "COD") {
            font(9);
            page_.FontBold(false);
            for (const std::string* text : {&cells.address1, &cells.address2})
                printField(*text, kNameWidth, kNameLeft);
            printField(cells.mobile, kMobileWidth, kNameLeft);
            // The label under the consignment, the amount under the weight,
            // each within its column.
            page_.pPrint("COD Amt Rs.:", RowCharacterLeft(page_, kConsignmentAt), true);
            // The same-line flag leaves this line open; a later print ends it, such as the empty
            // one in continueGroup or in the footer of a one-line group.
            page_.pPrint(cells.cod, RowCharacterLeft(page_, kWeightAt), true);
            pageUnits_ += 4;
            return;
        }
        page_.Fontsize(8);
        for (int i = 0; i < 3; ++i) page_.pPrint("");
        pageUnits_ += 3;
    }

    // The text that closes a pass-1 group of two or more lines.
    std::string subTotalText() const {
        return "Sub Total :" + groupSubTotal_.toString() + " No.Of Docs: " + std::to_string(groupLines_);
    }
    std::string countText() const { return "No.Of Docs: " + std::to_string(groupLines_); }
    // From the name column, clear of the rule before the remarks at the
    // largest subtotal a page holds.
    void printSubTotal() {
        const std::string text = subTotalText();
        fontClearOfRule(8, text, kNameLeft, kColumnRules[3]);
        page_.pPrint(text, kNameLeft);
        font(8);
    }

    // In pass 1 a footer costs 1 unit whatever it prints. In pass 2 it costs 1 for the rule alone
    // and 2 when a group of two or more lines also gets its count.
    void groupFooter() {
        if (firstPass_) {
            if (groupLines_ < 2) {
                page_.Fontsize(8);
                page_.pPrint("");
            } else {
                font(8);
                if (IsZeroAmount(groupSubTotal_)) page_.pPrint(countText(), kCountLeft);
                else printSubTotal();
            }
            DrawTableRule(page_);
            ++pageUnits_;
            return;
        }
        font(8);
        if (groupLines_ >= 2) {
            page_.pPrint(countText(), kNameLeft);
            ++pageUnits_;
        }
        DrawTableRule(page_);
        ++pageUnits_;
    }

    void pageBreak(const LaserLine& next) {
        if (firstPass_) {
            font(9);
            if (next.origin == "COD") page_.pPrint("");
            DrawColumnRules(page_, state_, page_.CurrentY());
            page_.Fontsize(8);
            DrawTableRule(page_, 9.0);
            page_.Fontsize(9);
        } else {
            font(8);
            DrawColumnRules(page_, state_, page_.CurrentY());
            DrawTableRule(page_);
        }
        page_.pNewPage();
        ++pageNo_;
        header();
        newPage_ = true;
        pageUnits_ = 0;
    }

    void stamp(const LaserLine& line) {
        stamps_.push_back(PageStamp(line, serial_, pageNo_, runsheet_.lngRSNo));
        // Overwritten by each line, so the foot shows the label of the last one.
        printLabel_ = PrintLabel(line);
    }

    void endFirstPass(int passLines) {
        if (groupLines_ < 2) {
            page_.pPrint("");
            page_.Fontsize(8);
        } else {
            font(8);
            if (IsZeroAmount(groupSubTotal_)) page_.pPrint(countText(), kNameLeft);
            else printSubTotal();
        }
        DrawTableRule(page_);
        DrawColumnRules(page_, state_, page_.CurrentY() - 0.01);
        totalsFont();
        page_.pPrint("Tot Docs:" + printing::NumberField(passLines, 4) + Spaces(4) + "Tot COD Amt:" +
                         printing::NumberField(passCod_.toString(), 8) + Spaces(5) + "Delvd Docs:" + Spaces(5) +
                         "Non Delvd Docs:" + Spaces(4) + "Delvy pts:",
                     0.1);
        moveDown();
        footLines(printLabel_);
    }

    void endSecondPass() {
        if (groupLines_ >= 2) {
            page_.Fontsize(8);
            page_.pPrint(countText(), kNameLeft);
        }
        font(8);
        DrawColumnRules(page_, state_, page_.CurrentY());
        DrawTableRule(page_);
        // Takes the count of the whole job: 12 lines in pass 1 and 30 here give 42.
        homePassTotals(jobLines_, 10, printLabel_);
    }

    bool firstPass_ = true;
    int pageUnits_ = 0;
    int groupLines_ = 0;
    int jobLines_ = 0;
    db::Decimal groupSubTotal_{0, 2};
    db::Decimal passCod_{0, 2};
    db::Decimal previousCod_{0, 2};
    std::string previousConsignee_;
    // True from pageBreak until the next row is drawn; startGroup and continueGroup read it in
    // between.
    bool newPage_ = false;
    std::string printLabel_;
};

} // namespace

LaserJobOutcome PrintPartyRunsheetLaser(const LaserJobPlace& place, const LaserRunsheet& runsheet) {
    return RunLaserJob(place, [&](printing::clsPagePreview& page, std::vector<LaserLineStamp>& stamps) {
        PartyLayout(page, runsheet, LaserPrintedAt(place.app), stamps).draw();
    });
}

} // namespace despatchly::runsheet
