#include "runsheet/preprint/frm_runsheet_report_preprint.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "printing/paper_form_operations.h"
#include "runsheet/entry/barcode_drs_number.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/print/local_manifest_print.h"
#include "runsheet/print/preview_keys.h"
#include "runsheet/preprint/preprint_preview_grid.h"
#include "runsheet/preprint/preprint_print.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kDocumentsCount =
    "SELECT DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetMode = ? AND RunsheetDate = ?";
constexpr const char* kLines =
    "SELECT Origin, ConsignmentNo, ConsigneeName FROM RunsheetDetails "
    "WHERE RunsheetNo = ? AND RunsheetMode = ? AND RunsheetDate = ? ORDER BY SerialNo, LineId";
constexpr const char* kLineCounts =
    "SELECT COUNT(*), SUM(CASE WHEN COALESCE(PageNo, 0) <> 0 THEN 1 ELSE 0 END) FROM RunsheetDetails "
    "WHERE RunsheetNo = ? AND RunsheetDate = ?";
constexpr const char* kNumberUsed = "SELECT 1 FROM RunsheetDetails WHERE Bar_RSNo = ? LIMIT 1";

constexpr const char* kNotFound = "This DRS No is Not Found";
constexpr const char* kAlreadyExists = "This DRS No is Already Exists";

int PageField(const ui::TextBox& box) { return PageFieldNumber(box.text()); }

bool Blank(const ui::TextBox& box) { return Trim(box.text()).empty(); }

} // namespace

frmRunsheetReportPreprint::frmRunsheetReportPreprint(ui::Application& app, gfx::Printers& printers,
                                                     std::filesystem::path programFolder)
    : frmRunsheetReport(app, printers, std::move(programFolder), "frmRunsheetReportPreprint", kPreprintPageRows),
      optSelectPageE(add<ui::OptionButton>("optSelectPageE")),
      lblfraTitle2(add<ui::Label>("lblfraTitle2")),
      txtFromRSNo(add<ui::TextBox>("txtFromRSNo")),
      txtToRSNo(add<ui::TextBox>("txtToRSNo")) {
    anyCaseConsignee_ = true;
    layOut();
    wire();
    onLoad = [this] { opening(); };
}

// The page frame grows to hold the third option and the number fields.
void frmRunsheetReportPreprint::layOut() {
    setWidth(12240);
    const int right = 7680;
    fraPageSelect.move(right, 5040, 4200, 2580);
    optSelectPage.setCaption("&Selected Page With New DRS No.");
    optSelectPageE.setCaption("&Selected Page With Existing DRS No.");
    placeOption(optSelectPageE, 990);
    for (ui::OptionButton* option : {&optAllPages, &optSelectPage, &optSelectPageE}) option->setWidth(3960);
    lblFrom.setTop(1425);
    lblTo.setTop(1425);
    txtStPgNo.setTop(1395);
    txtEdPgNo.setTop(1395);
    lblfraTitle2.setContainer(&fraPageSelect);
    lblfraTitle2.setCaption("Enter Barcode RS No.");
    lblfraTitle2.setBackColor(fraPageSelect.backColor());
    lblfraTitle2.setForeColor(gfx::rgb(255, 255, 255));
    lblfraTitle2.move(120, 1800, 3000, 285);
    for (auto [box, left] : {std::pair{&txtFromRSNo, 120}, std::pair{&txtToRSNo, 2100}}) {
        box->setContainer(&fraPageSelect);
        box->setMaxLength(20);
        box->move(left, 2130, 1860, 315);
    }
    txtToRSNo.setLocked(true);
    cmdPrint.move(right, 7740, 1215, 450);
    cmdExit.move(right + 1335, 7740, 1215, 450);
    setHeight(8900);
    int tab = optSelectPage.tabIndex() + 1;
    for (ui::Control* control : std::initializer_list<ui::Control*>{&optSelectPageE, &txtStPgNo, &txtEdPgNo,
                                                                     &txtFromRSNo, &txtToRSNo, &cmdPrint, &cmdExit})
        control->setTabIndex(tab++);
}

void frmRunsheetReportPreprint::wire() {
    msgGrid.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return || key == ui::key::Escape) {
            if (gMainOffice) optAllPages.setFocus();
            else optSelectPage.setFocus();
        } else if (key == ui::key::F3) {
            openFind();
        }
    };
    const auto chain = [](std::function<void()>& handler, std::function<void()> after) {
        handler = [before = handler, after = std::move(after)] {
            if (before) before();
            after();
        };
    };
    chain(optAllPages.onGotFocus, [this] { showNumbers(false); });
    chain(optSelectPage.onGotFocus, [this] { showNumbers(true); });
    chain(optSelectPageE.onGotFocus, [this] { showNumbers(true); });
    const auto optionKeys = [this](std::function<void()> entered) {
        return [this, entered = std::move(entered)](int& keyCode, int) {
            const int key = ConsumeEnterAndEsc(keyCode);
            if (key == ui::key::Return) entered();
            else if (key == ui::key::Escape) msgGrid.setFocus();
        };
    };
    optAllPages.onKeyDown = optionKeys([this] { allPagesEntered(); });
    optSelectPage.onKeyDown = optionKeys([this] { selectedPagesEntered(); });
    optSelectPageE.onKeyDown = optionKeys([this] { selectedPagesEntered(); });
    txtEdPgNo.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return) endPageEntered();
        else if (key == ui::key::Up) txtStPgNo.setFocus();
    };
    for (ui::TextBox* box : {&txtFromRSNo, &txtToRSNo}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    txtFromRSNo.onKeyDown = [this](int& keyCode, int) {
        const int key = ConsumeEnterAndEsc(keyCode);
        if (key == ui::key::Return) numberEntered();
        else if (key == ui::key::Escape) cmdExit.setFocus();
    };
    cmdPrint.onClick = [this] { print(); };
}

void frmRunsheetReportPreprint::opening() {
    formLoad();
    // Only the main office reprints a run sheet whole.
    optAllPages.setEnabled(gMainOffice);
    optAllPages.setValue(false);
    txtFromRSNo.setEnabled(false);
}

void frmRunsheetReportPreprint::GridLoad(long& glngRunsheetNumber) {
    const std::int64_t number = glngRunsheetNumber;
    const db::DateTime date = gSelectedRunsheetDate.dateOnly();
    layout_ = gRunsheetMode == "Scanner" ? PreviewLayout::Scanner : PreviewLayout::ScannerParty;
    FormatPreprintPreviewGrid(msgGrid);
    lblPageNoValue.setCaption("1");
    db::Recordset master = gMainConnection->query(kDocumentsCount, {number, gRunsheetMode, date});
    if (master.eof()) {
        app().msgBox("Runsheet Not exists", ui::MsgIcon::Information, gCompanyName);
        return;
    }
    const long long documents = master.field(0).isNull() ? 0 : master.field(0).asInteger();
    printPageCount_ = static_cast<int>(documents / kPreprintLinesPerPage) + 1;
    rowCursor_ = 0;
    std::vector<PreprintPreviewLine> lines;
    for (db::Recordset rows = gMainConnection->query(kLines, {number, gRunsheetMode, date}); !rows.eof();
         rows.moveNext())
        lines.push_back({rows["Origin"].asText(), rows["ConsignmentNo"].asText(),
                         rows["ConsigneeName"].isNull() ? std::nullopt
                                                        : std::optional(rows["ConsigneeName"].asText())});
    if (lines.empty()) return;
    const PreprintPreviewPages pages = LayOutPreprintPreview(msgGrid, layout_ == PreviewLayout::ScannerParty, lines,
                                                             {documents, createUser_, createDate_});
    pageCount_ = pages.pageCount;
    rowCursor_ = pages.lastRow;
}

void frmRunsheetReportPreprint::showNumbers(bool on) {
    lblfraTitle2.setVisible(on);
    txtFromRSNo.setVisible(on);
    txtToRSNo.setVisible(on);
}

// Whether some line of the run sheet of that date stands on a page.
bool frmRunsheetReportPreprint::printedBefore(std::int64_t runsheetNo) const {
    db::Recordset counts = gMainConnection->query(kLineCounts, {runsheetNo, gSelectedRunsheetDate.dateOnly()});
    return !counts.field(1).isNull() && counts.field(1).asInteger() > 0;
}

void frmRunsheetReportPreprint::allPagesEntered() {
    const std::int64_t runsheetNo = TypedKey(lblRunsheetNoValue.caption());
    db::Recordset counts = gMainConnection->query(kLineCounts, {runsheetNo, gSelectedRunsheetDate.dateOnly()});
    if (counts.field(0).asInteger() == 0) {
        cmdPrint.setEnabled(true);
        cmdPrint.setFocus();
        return;
    }
    if (printedBefore(runsheetNo)) {
        app().msgBox("This Runsheet is Already taken Print Out.  Please Enter the Bar Code Starting No.",
                     ui::MsgIcon::Information, gCompanyName);
        txtStPgNo.setEnabled(true);
        txtStPgNo.setText("1");
        txtStPgNo.setFocus();
        return;
    }
    txtStPgNo.setText("1");
    txtEdPgNo.setText(std::to_string(printPageCount_));
    const std::optional<std::int64_t> current = CurrentDrsNo(*gMainConnection, Trim(gMachineId));
    if (current) {
        txtFromRSNo.setText(std::to_string(*current + 1));
    } else {
        app().msgBox(kNotFound, ui::MsgIcon::Information, gCompanyName);
        txtFromRSNo.setText("");
    }
    txtToRSNo.setText("");
    txtFromRSNo.setEnabled(true);
    showNumbers(true);
    txtFromRSNo.setFocus();
}

void frmRunsheetReportPreprint::selectedPagesEntered() {
    txtStPgNo.setText("");
    txtEdPgNo.setText("");
    txtStPgNo.setEnabled(true);
    txtEdPgNo.setEnabled(true);
    txtStPgNo.setFocus();
}

void frmRunsheetReportPreprint::endPageEntered() {
    const int page = PageField(txtEdPgNo);
    if (page > printPageCount_ || page == 0) {
        app().msgBox(page == 0 ? "End Page No Does not be zero" : "End Page No Does not exceeds No. of Pages",
                     ui::MsgIcon::Information, gCompanyName);
        txtEdPgNo.setText("");
        return;
    }
    txtFromRSNo.setEnabled(true);
    showNumbers(true);
    txtFromRSNo.setFocus();
}

int frmRunsheetReportPreprint::pageSpan() const { return PageField(txtEdPgNo) - PageField(txtStPgNo); }

void frmRunsheetReportPreprint::numberEntered() {
    const bool blank = Blank(txtFromRSNo);
    if (optAllPages.value()) {
        if (!gMainOffice || blank) return;
        // All pages go on this PC's next sheets, whatever was typed.
        const std::optional<std::int64_t> current = CurrentDrsNo(*gMainConnection, Trim(gMachineId));
        if (!current) {
            app().msgBox(kNotFound, ui::MsgIcon::Information, gCompanyName);
            txtFromRSNo.setText("");
            return;
        }
        txtFromRSNo.setText(std::to_string(*current + 1));
        txtToRSNo.setText(std::to_string(*current + 1 + pageSpan()));
        cmdPrint.setEnabled(true);
        cmdPrint.setFocus();
        return;
    }
    if (blank) return;
    const std::optional<std::int64_t> number = BarcodeDrsNumber(txtFromRSNo.text());
    const bool used = number && !gMainConnection->query(kNumberUsed, {*number}).eof();
    // New sheets must carry a number no line has; sheets reused one a line has.
    const bool fresh = optSelectPage.value();
    if (!number || used == fresh) {
        app().msgBox(number && fresh ? kAlreadyExists : kNotFound, ui::MsgIcon::Information, gCompanyName);
        txtFromRSNo.setText("");
        return;
    }
    acceptNumber(*number);
}

void frmRunsheetReportPreprint::acceptNumber(std::int64_t number) {
    txtFromRSNo.setText(std::to_string(number));
    txtToRSNo.setText(std::to_string(number + pageSpan()));
    cmdPrint.setEnabled(true);
    cmdPrint.setFocus();
}

// The numbers may have been taken meanwhile: new sheets' numbers must all
// still be free, a reused sheet's number still on a line.
bool frmRunsheetReportPreprint::numbersStillRight(std::int64_t runsheetNo, std::int64_t first) {
    db::Connection& month = *gMainConnection;
    if (optSelectPageE.value()) {
        if (!month.query(kNumberUsed, {first}).eof()) return true;
        app().msgBox(kNotFound, ui::MsgIcon::Information, gCompanyName);
    } else {
        int pages = pageSpan() + 1;
        if (optAllPages.value() && (Blank(txtStPgNo) || Blank(txtEdPgNo))) {
            const auto lines = month.query(kLineCounts, {runsheetNo, gSelectedRunsheetDate.dateOnly()}).field(0);
            pages = std::max(printPageCount_, PreprintPageCount(static_cast<int>(lines.asInteger())));
        }
        if (pages <= 0 || !FirstUsedDrsNo(month, first, first + pages - 1)) return true;
        app().msgBox(kAlreadyExists, ui::MsgIcon::Information, gCompanyName);
    }
    txtFromRSNo.setText("");
    txtFromRSNo.setFocus();
    return false;
}

void frmRunsheetReportPreprint::print() {
    cmdPrint.setEnabled(false);
    const int firstPage = PageField(txtStPgNo);
    const int lastPage = PageField(txtEdPgNo);
    const std::int64_t runsheetNo = TypedKey(lblRunsheetNoValue.caption());
    const bool done = RunPrint([&] {
        const bool printed = printedBefore(runsheetNo);
        if (printed && Blank(txtFromRSNo) && Blank(txtToRSNo)) {
            app().msgBox("This Runsheet is Already Printed.  Please Enter the Bar Code Starting No.",
                         ui::MsgIcon::Information);
            txtFromRSNo.setFocus();
            return false;
        }
        if (!printed && gMainConnection->query(kLineCounts, {runsheetNo, gSelectedRunsheetDate.dateOnly()})
                                .field(0)
                                .asInteger() > 0)
            cmdPrint.setEnabled(true);
        const std::int64_t first = TypedKey(txtFromRSNo.text());
        const bool preprinted =
            gRunsheetMode == "ScannerParty" || (gRunsheetMode == "Scanner" && !gPickupCenterReprint);
        const bool chosen = optAllPages.value() || optSelectPage.value() || optSelectPageE.value();
        if (preprinted && chosen) {
            if (!numbersStillRight(runsheetNo, first)) {
                cmdPrint.setEnabled(false);
                return false;
            }
            printPages(runsheetNo, firstPage, lastPage, first, printed);
        } else if (gRunsheetMode == "Scanner" && gPickupCenterReprint && (optAllPages.value() || optSelectPage.value())) {
            printing::SelectPaperForm(printers_, printers_.current().deviceName(), "VKM3");
            const TextPrintPlace place{app(), printers_};
            int from = optAllPages.value() ? 0 : firstPage;
            int to = optAllPages.value() ? 0 : lastPage;
            PrintLocalManifest(place, runsheetNo, optAllPages.value() ? "Print" : "Reprint",
                               gSelectedRunsheetDate.dateOnly(), from, to);
        }
        return true;
    });
    if (!done) return;
    goToRow(3);
    for (ui::TextBox* box : {&txtStPgNo, &txtEdPgNo, &txtFromRSNo, &txtToRSNo}) box->setText("");
}

// Case A: the run sheet's pages on the stationery. A run sheet printed
// before has every line of each page of the range take its sheet's number
// with the print, pages on new sheets logged.
void frmRunsheetReportPreprint::printPages(std::int64_t runsheetNo, int firstPage, int lastPage,
                                           std::int64_t first, bool printedBefore) {
    const char* mode = "Reprint";
    if (optSelectPageE.value()) mode = "ReprintS";
    else if (optAllPages.value() && (Blank(txtStPgNo) || Blank(txtEdPgNo))) mode = "Print";
    int from = std::string_view(mode) == "Print" ? 0 : firstPage;
    int to = std::string_view(mode) == "Print" ? 0 : lastPage;
    PreparePreprintPrinter(printers_);
    const TextPrintPlace place{app(), printers_};
    const db::DateTime date = gSelectedRunsheetDate.dateOnly();
    std::optional<PageRenumbering> renumbering;
    if (printedBefore) renumbering = PageRenumbering{firstPage, lastPage, first, optSelectPage.value()};
    if (gRunsheetMode == "ScannerParty")
        PrintRunsheetPreprintDitto(place, runsheetNo, mode, date, from, to, first, renumbering);
    else
        PrintRunsheetPreprint(place, runsheetNo, mode, date, from, to, first, renumbering);
}

} // namespace despatchly::runsheet
