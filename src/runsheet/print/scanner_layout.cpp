#include "runsheet/print/scanner_layout.h"

#include "common/code128.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "printing/page_preview.h"
#include "runsheet/print/laser_fields.h"
#include "runsheet/print/laser_page_header.h"

namespace despatchly::runsheet {

namespace {

constexpr const char* kBodyFont = "Consolas";
constexpr int kLinesPerPage = 13;

class ScannerLayout {
public:
    ScannerLayout(printing::clsPagePreview& page, const LaserRunsheet& runsheet, std::string printedAt,
                  std::vector<LaserLineStamp>& stamps)
        : page_(page), runsheet_(runsheet), printedAt_(std::move(printedAt)), stamps_(stamps) {
        state_.strFontName = kBodyFont;
    }

    void draw() {
        for (const LaserPass pass : {LaserPass::OtherStations, LaserPass::HomeStation})
            drawPass(pass, ReadLaserLines(*common::gMainConnection, runsheet_.lngRSNo, runsheet_.dtmRSDate, pass));
    }

private:
    void drawPass(LaserPass pass, const std::vector<LaserLine>& lines) {
        if (lines.empty()) return;
        const bool firstPass = pass == LaserPass::OtherStations;
        if (started_) page_.pNewPage();
        else page_.pStartDoc();
        started_ = true;
        ++pageNo_;
        header();
        int rows = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const LaserLine& line = lines[i];
            stamp(line);
            lastUser_ = line.createUser;
            if (firstPass && line.cod) codTotal_ = codTotal_ + line.cod->rescaled(2);
            drawLine(line, firstPass);
            ++serial_;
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

    void header() {
        prnHeader_Laser(page_, state_,
                        {pageNo_, common::Trim(runsheet_.strRSArea), common::Trim(runsheet_.strRSStaff),
                         runsheet_.lngRSNo, runsheet_.dtmRSDate, LaserDrsText(runsheet_.lngRSNo, pageNo_),
                         runsheet_.strVehicleType});
    }

    // A line printed for the first time gets its serial, page and page
    // number; a reprint leaves it as it is.
    void stamp(const LaserLine& line) {
        if (line.pagePrinted) {
            statusWord_ = "Reprinted On:";
            return;
        }
        statusWord_ = "Printed On:";
        stamps_.push_back({line.lineId,
                           line.printStatus == 0 ? LaserLineStamp::Kind::FirstPrint : LaserLineStamp::Kind::PageData,
                           serial_, pageNo_, LaserDrsNumber(runsheet_.lngRSNo, pageNo_)});
    }

    void body(int size) {
        page_.FontName(state_.strFontName);
        page_.Fontsize(size);
    }

    void drawLine(const LaserLine& line, bool firstPass) {
        body(9);
        page_.FontBold(true);
        page_.pPrint(LeftField(std::to_string(serial_), 4) + " " +
                         LeftField(line.origin + " " + std::to_string(line.consignmentNo), 15) + " " +
                         LeftField(FormatWeight(line.weight), 7) + " " +
                         LeftField(std::to_string(line.pieces.value_or(1)), 5),
                     0.1, true);
        page_.FontBold(true);
        page_.Fontsize(9);
        page_.pPrint(LeftField(line.consignee.value_or(""), 30), 2.55);
        page_.FontBold(false);
        if (common::gPrintBarcode == "YES") {
            DrawLineBarcode(page_, state_, common::EncodeCode128(line.consignmentCode()), 0.5, 30);
        } else if (firstPass && line.origin == "COD") {
            body(8);
            page_.pPrint("");
            page_.pPrint(Spaces(5) + "COD Rs." + FormatAmount(line.cod), 0.1);
        } else {
            body(8);
            for (int i = 0; i < 3; ++i) page_.pPrint("");
        }
        body(8);
        DrawTableRule(page_);
    }

    void moveDown() { page_.CurrentY(page_.CurrentY() + 0.01); }

    void summaryFont() {
        moveDown();
        body(9);
        page_.FontBold(true);
    }

    void enteredBy() {
        page_.pPrint(EnteredByLine(lastUser_, runsheet_.strCreateDate, statusWord_, printedAt_), 0.1);
    }

    void signatures() {
        page_.pPrint("");
        page_.pPrint(SignatureLine(), 0.1);
        page_.FontBold(false);
    }

    std::string documentCount() const { return RightField(std::to_string(serial_ - 1), 4); }

    void firstSummary() {
        summaryFont();
        page_.pPrint("Tot Docs:" + documentCount() + Spaces(4) + "Tot COD Amt:" + RightField(codTotal_.toString(), 8) +
                         Spaces(5) + "Delvd Docs:" + Spaces(5) + "Non Delvd Docs:" + Spaces(5) + "Delvy Pts:",
                     0.1);
        moveDown();
        enteredBy();
        signatures();
    }

    void secondSummary() {
        summaryFont();
        page_.pPrint("Tot. Runsheet:- " + std::to_string(pageNo_) + Spaces(5) + "Total Dox:- " + documentCount() +
                         Spaces(5) + "I Delivery:-" + Spaces(10) + "II Delivery:-" + Spaces(10) + "RTN Dox:-",
                     0.1);
        page_.pPrint("");
        moveDown();
        page_.pPrint("Out Time:-" + Spaces(10) + "In Time:-" + Spaces(10) + "Total POD:-" + Spaces(5) + "Delvy Points:-",
                     0.1);
        page_.pPrint("");
        moveDown();
        enteredBy();
        signatures();
    }

    printing::clsPagePreview& page_;
    const LaserRunsheet& runsheet_;
    std::string printedAt_;
    std::vector<LaserLineStamp>& stamps_;
    LaserPageState state_;
    bool started_ = false;
    int pageNo_ = 0;
    int serial_ = 1;
    db::Decimal codTotal_{0, 2};
    std::string statusWord_;
    std::string lastUser_;
};

} // namespace

LaserJobOutcome PrintScannerRunsheetLaser(const LaserJobPlace& place, const LaserRunsheet& runsheet) {
    return RunLaserJob(place, [&](printing::clsPagePreview& page, std::vector<LaserLineStamp>& stamps) {
        ScannerLayout(page, runsheet, LaserPrintedAt(place.app), stamps).draw();
    });
}

} // namespace despatchly::runsheet
