/*
 * Draws a run sheet in two passes over one document, the other stations' lines first and the home
 * station's after them, and collects a stamp for each line drawn. `drawPass` walks the lines, and
 * `drawLine` compares each consignee with the one before to choose between a new group and
 * "--do--". Groups are closed late, when the next consignee, a page break or the end of the pass
 * shows that they are over, so the group's count and amount must still be those of the old group
 * at that moment. Serial and page numbers run on from the first pass into the second.
 */
#include "runsheet/print/alt_layout.h"

#include "common/code128.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "printing/page_preview.h"
#include "printing/text_print.h"
#include "runsheet/print/laser_fields.h"
#include "runsheet/print/laser_layout.h"

namespace despatchly::runsheet {

namespace {

constexpr const char* kRowFont = "Courier New";
constexpr double kLeft = 0.25;
constexpr const char* kDitto = "--do--";
// The characters of a consignee's name.
constexpr int kNameWidth = 30;

class AltLayout : public LaserLayout {
public:
    using LaserLayout::LaserLayout;

    // The document is started first: a run sheet without lines gives one
    // empty page. The home station's lines always start a page of their own.
    void drawAll() {
        startDocument();
        const auto read = [&](LaserPass pass) {
            return ReadLaserLines(*common::gMainConnection, runsheet_.lngRSNo, runsheet_.dtmRSDate, pass);
        };
        if (const auto lines = read(LaserPass::OtherStations); !lines.empty()) {
            header();
            drawPass(LaserPass::OtherStations, lines);
        }
        sectionCod_ = groupCod_ = db::Decimal{0, 2};
        // Needed because `drawLine` keeps the count when the consignee repeats: if the home
        // station's first consignee is also the last one of the pass before, the old group's lines
        // would be counted again.
        groupLines_ = 0;
        if (const auto lines = read(LaserPass::HomeStation); !lines.empty()) {
            // Raised even when the first pass had no lines, so the home station's lines then carry
            // the second page's number.
            ++pageNo_;
            page_.pNewPage();
            header();
            drawPass(LaserPass::HomeStation, lines);
        }
    }

protected:
    void drawPass(LaserPass pass, const std::vector<LaserLine>& lines) override {
        const bool withCod = pass == LaserPass::OtherStations;
        pageStart_ = true;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const LaserLine& line = lines[i];
            // Taken before the serial goes up and before any page break, so the stamp holds the
            // serial and page this line is printed under.
            stamps_.push_back(stampOf(line));
            // Overwritten at each line: the totals show the label and user of the last line drawn.
            printLabel_ = PrintLabel(line);
            lastUser_ = line.createUser;
            const db::Decimal amount = withCod ? line.codAmount() : db::Decimal{0, 2};
            if (withCod) sectionCod_ = sectionCod_ + amount;
            drawLine(line, withCod);
            // Added only after `drawLine`, which may first print and zero the amount of the group
            // before. With A 100, A 50, B 30, drawing B closes A at 150, and B's 30 then starts
            // from zero.
            if (withCod) groupCod_ = groupCod_ + amount;
            previousConsignee_ = line.consignee.value_or("-");
            pageStart_ = false;
            ++serial_;
            ++groupLines_;

            // The last line never breaks the page here, since the group's closing and the totals
            // still follow it.
            if (!page_.pEndOfPage(0, true) || i + 1 == lines.size()) continue;
            const auto& next = lines[i + 1].consignee;
            if (next && *next != previousConsignee_) closeGroup(withCod);
            else dashedRule();
            // A consignee running on keeps its count and amount over the break: two lines here and
            // one on the next page close as three.
            page_.pNewPage();
            ++pageNo_;
            header();
            pageStart_ = true;
        }
        closeGroup(withCod);
        totals(withCod);
    }

private:
    // Every line printed gets its page data; one printed before is to be
    // transferred again. The printed status is left as it is.
    LaserLineStamp stampOf(const LaserLine& line) const {
        return {line.lineId, line.pagePrinted ? LaserLineStamp::Kind::Reprint : LaserLineStamp::Kind::PageData,
                serial_, pageNo_, LaserDrsNumber(runsheet_.lngRSNo, pageNo_)};
    }

    // Sets the name along with the size, because a barcode leaves its own font at size 30 behind.
    void rowFont(int size) {
        page_.FontName(kRowFont);
        page_.Fontsize(size);
    }

    void drawLine(const LaserLine& line, bool withCod) {
        const std::string consignee = LeftField(line.consignee.value_or("-"), kNameWidth);
        const bool continues = common::Trim(consignee) == previousConsignee_;
        // At the top of a page the group before was already dealt with at the break, so nothing is
        // closed here. The name is also printed in full there, even for a repeated consignee.
        if (!continues && !pageStart_) closeGroup(withCod);
        const bool ditto = continues && !pageStart_;
        rowFont(9);
        page_.pPrint(printing::NumberField(serial_, 4, printing::NumberAlign::Left) + Spaces(2) +
                         LeftField(line.origin + " " + std::to_string(line.consignmentNo), 18),
                     kLeft, true);
        rowFont(8);
        page_.pPrint(LeftField(line.entryTime, 14), 1.8, true);
        rowFont(9);
        PrintField(page_, ditto ? kDitto : consignee, kNameWidth, 3.1);
        if (common::gPrintBarcode == "YES") {
            page_.FontName(kLaserBarcodeFont);
            page_.Fontsize(30);
            page_.pPrint(common::EncodeCode128(line.consignmentCode()), 0.5);
        } else if (!ditto) {
            page_.pPrint("");
            page_.pPrint("");
        }
        // Reset only after `closeGroup` has used the old count; `drawPass` then counts this line
        // as the first.
        if (!continues) groupLines_ = 0;
    }

    // The group's COD amount (other stations) and its count when it has two
    // lines or more, then the dashed rule.
    void closeGroup(bool withCod) {
        // With two lines or more the amount leaves its line open and the count ends it; a lone
        // line's amount has to end the line itself, or the dashes would join it. A lone home
        // station line gets just the rule.
        const bool counted = groupLines_ >= 2;
        if (withCod) {
            rowFont(9);
            page_.pPrint("COD Rs.:" + printing::NumberField(groupCod_.toString(), 8), kLeft, counted);
        }
        if (counted) {
            rowFont(7);
            page_.pPrint("No.Of Docs: " + std::to_string(groupLines_), 2.9);
        }
        dashedRule();
        groupCod_ = db::Decimal{0, 2};
    }

    // 113 dashes, or as many as the paper holds: a rule wrapped onto a
    // second line would read as a stray row.
    void dashedRule() {
        constexpr std::size_t kDashes = 113;
        rowFont(8);
        // Keeps 0.1 free at the right edge: a paper width of 8 leaves 7.65 for the dashes,
        // measured in the size 8 font set above.
        const double room = page_.GetPaperWidth() - 0.1 - kLeft;
        std::size_t fit = kDashes;
        while (fit > 1 && page_.GetTextWidth(std::string(fit, '-')) > room) --fit;
        page_.pPrint(std::string(fit, '-'), kLeft);
    }

    void totals(bool withCod) {
        // `serial_` already stands at the next line's number, hence one less. It is not reset
        // between the passes, so the second count includes the first pass's lines.
        const std::string count = printing::NumberField(serial_ - 1, 4);
        rowFont(9);
        moveDown();
        if (withCod)
            page_.pPrint("Total Count:" + count + Spaces(4) + "Total COD Amt:Rs." +
                             printing::NumberField(sectionCod_.toString(), 8) + Spaces(3) + "Delivered Docs:" +
                             Spaces(5) + "Non Delivered Docs:",
                         kLeft);
        else
            page_.pPrint("Total No. Of Docs:" + count + Spaces(20) + "Delivered Docs:" + Spaces(10) +
                             "Non Delivered Docs:",
                         kLeft);
        moveDown();
        page_.pPrint("Entered By :" + common::Trim(lastUser_) + " " + runsheet_.strCreateDate + Spaces(4) +
                         printLabel_ + " " + printedAt(),
                     kLeft);
        page_.pPrint("");
        page_.pPrint(SignatureLine(), kLeft);
    }

    bool pageStart_ = false;
    int groupLines_ = 0;
    db::Decimal groupCod_{0, 2};
    db::Decimal sectionCod_{0, 2};
    std::string previousConsignee_;
    std::string printLabel_;
};

} // namespace

LaserJobOutcome PrintAltRunsheetLaser(const LaserJobPlace& place, const LaserRunsheet& runsheet) {
    // The layout lasts only for this call; the stamps it collects go into the vector that
    // `RunLaserJob` passes in.
    return RunLaserJob(place, [&](printing::clsPagePreview& page, std::vector<LaserLineStamp>& stamps) {
        AltLayout(page, runsheet, LaserPrintedAt(place.app), stamps).drawAll();
    });
}

} // namespace despatchly::runsheet
