/*
 * Draws a laser run sheet in two passes, first the lines of other stations and then those of the
 * home station. Each pass that has lines goes through drawPass, which stamps a line, draws it,
 * breaks the page when its rows are used up and ends with the column rules and a summary. Stamping
 * and drawing read the same serial and page counters, so the order of the steps in that loop
 * matters.
 */
#include "runsheet/print/scanner_layout.h"

#include "common/code128.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "printing/page_preview.h"
#include "printing/text_print.h"
#include "runsheet/print/laser_fields.h"
#include "runsheet/print/laser_layout.h"

namespace despatchly::runsheet {

namespace {

constexpr int kLinesPerPage = 13;
// Names a little right of the rule before them.
constexpr double kNameLeft = kColumnRules[2] + 0.1;
constexpr int kNameWidth = 30;
// A COD amount's line is printed at kCodPoints, or smaller where its
// amount would come close to the rule after the consignment: the column's
// widest, "COD Rs.9999999999.99", at 6 points.
constexpr int kCodPoints = 8;

class ScannerLayout : public LaserLayout {
public:
    using LaserLayout::LaserLayout;

private:
    void drawPass(LaserPass pass, const std::vector<LaserLine>& lines) override {
        // An empty pass leaves before startPass, so it gets neither a summary nor rules.
        if (lines.empty()) return;
        const bool firstPass = pass == LaserPass::OtherStations;
        startPass();
        int rows = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const LaserLine& line = lines[i];
            stamp(line);
            lastUser_ = line.createUser;
            // Only the first pass adds to the COD total, at two decimals to match the total's own
            // scale; a line without an amount adds nothing.
            if (firstPass && line.cod) codTotal_ = codTotal_ + line.cod->rescaled(2);
            drawLine(line, firstPass);
            ++serial_;
            // A break needs a further line to print: 13 lines stay on one page, while a 14th
            // starts the next. The rules come before pNewPage because they belong to the page just
            // filled.
            if (++rows == kLinesPerPage && i + 1 < lines.size()) {
                DrawColumnRules(page_, state_, page_.CurrentY() - (firstPass ? 0.06 : 0.03));
                ++pageNo_;
                rows = 0;
                page_.pNewPage();
                header();
            }
        }
        DrawColumnRules(page_, state_, page_.CurrentY() - 0.06);
        if (firstPass) firstSummary();
        else secondSummary();
    }

    // A line printed for the first time gets its serial, page and page
    // number; a reprint leaves it as it is.
    void stamp(const LaserLine& line) {
        // The word is set again for each line, so the summary shows the one chosen by the last
        // line stamped.
        if (line.pagePrinted) {
            statusWord_ = "Reprinted On:";
            return;
        }
        statusWord_ = "Printed On:";
        // Runs before drawLine and before serial_ moves on, so the stamp holds the serial that is
        // printed.
        stamps_.push_back({line.lineId,
                           line.printStatus == 0 ? LaserLineStamp::Kind::FirstPrint : LaserLineStamp::Kind::PageData,
                           serial_, pageNo_, LaserDrsNumber(runsheet_.lngRSNo, pageNo_)});
    }

    void drawLine(const LaserLine& line, bool firstPass) {
        font(9);
        page_.FontBold(true);
        page_.pPrint(LaserRowText(line, serial_), kRowLeft, true);
        page_.FontBold(true);
        page_.Fontsize(9);
        printField(LeftField(line.consignee.value_or(""), kNameWidth), kNameWidth, kNameLeft);
        page_.FontBold(false);
        // The barcode setting is tested first: with "YES" a COD line shows its barcode and no
        // amount, yet still counts in the total.
        if (common::gPrintBarcode == "YES") {
            DrawLineBarcode(page_, state_, common::EncodeCode128(line.consignmentCode()), 0.5, 30);
        } else if (firstPass && line.origin == "COD") {
            font(8);
            page_.pPrint("");
            drawCodAmount(line);
        } else {
            font(8);
            for (int i = 0; i < 3; ++i) page_.pPrint("");
        }
        font(8);
        DrawTableRule(page_);
    }

    // Under the consignment, within its column.
    void drawCodAmount(const LaserLine& line) {
        const std::string text = "COD Rs." + FormatAmount(line.cod);
        const double left = RowCharacterLeft(page_, kConsignmentAt);
        // Must come before pPrint, which prints in the font chosen here.
        fontClearOfRule(kCodPoints, text, left, kColumnRules[1]);
        page_.pPrint(text, left);
    }

    void firstSummary() {
        totalsFont();
        // serial_ is already one past the last line drawn, hence the minus one.
        page_.pPrint("Tot Docs:" + printing::NumberField(serial_ - 1, 4) + Spaces(4) + "Tot COD Amt:" +
                         printing::NumberField(codTotal_.toString(), 8) + Spaces(5) + "Delvd Docs:" + Spaces(5) +
                         "Non Delvd Docs:" + Spaces(5) + "Delvy Pts:",
                     0.1);
        moveDown();
        footLines(statusWord_);
    }

    void secondSummary() { homePassTotals(serial_ - 1, 5, statusWord_); }

    db::Decimal codTotal_{0, 2};
    std::string statusWord_;
};

} // namespace

LaserJobOutcome PrintScannerRunsheetLaser(const LaserJobPlace& place, const LaserRunsheet& runsheet) {
    return RunLaserJob(place, [&](printing::clsPagePreview& page, std::vector<LaserLineStamp>& stamps) {
        ScannerLayout(page, runsheet, LaserPrintedAt(place.app), stamps).draw();
    });
}

} // namespace despatchly::runsheet
