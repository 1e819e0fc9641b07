/*
 * Lists the consignments of one manifest date, origin and status in a grid and prints them as a
 * letter. The choices narrow in turn: Return on the date loads the origins, Return on an origin
 * loads its statuses, and Return on a status enables Show. The grid and the letter each run
 * consignments(), which reads the controls at that moment, so the letter follows the current
 * choices and not the rows on display. PrintHead opens each page and adds the salutation and
 * opening sentence on the first one only.
 */
#include "reports/manifest/frm_inc_mf_letter_rpt.h"

#include <array>
#include <chrono>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "reports/manifest/manifest_report_print.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::TextPrint;

namespace {

constexpr const char* kPaperForm = "VKM3";
// The first page holds fewer rows because the salutation and opening sentence take up space there.
// A letter of 95 rows is split into 40, 50 and 5.
constexpr int kFirstPageLines = 40;
constexpr int kPageLines = 50;
constexpr double kLineGap = 40;
constexpr double kHeadGap = 60;
constexpr double kParagraphGap = 50;
constexpr const char* kNoManifest = "Manifest Details Not Exist........!";
constexpr const char* kNotFound = "Records Not Found ........!";

// The order must match the cells that show() adds to each row.
constexpr std::array<GridColumn, 5> kColumns = {
    {{"Sl No", 800}, {"MF.No", 1500}, {"Origin", 1600}, {"ConsignmentNo", 2300}, {"Status", 3050}}};

} // namespace

frmIncMFLetterRpt::frmIncMFLetterRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmIncMFLetterRpt"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpManifestDate(add<ui::DatePicker>("dtpManifestDate")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      lblStatus(add<ui::Label>("lblStatus")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")) {
    build();
    onLoad = [this] {
        // Show waits for a chosen status and Print for Return in the grid; wireKeys enables them.
        cmdShow.setEnabled(false);
        cmdPrint.setEnabled(false);
        setToday({&dtpManifestDate});
        loadBackground();
        msgGrid.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpManifestDate}); };
    wireKeys();
    // show() and consignments() handle no errors themselves, so the call is wrapped here.
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] {
        runPrint(kPaperForm, ManifestPrintErrors("Printer Not Connected. Contact System Administrator......!", 5),
                 {.focus = "cmdReturn"}, [this](TextPrint& out) { return printLetter(out); });
    };
    cmdReturn.onClick = [this] { unload(); };
}

void frmIncMFLetterRpt::build() {
    setCaption("Incoming Manifest Letter.");
    fixSizeCentred(10800, 7800);
    lblTitle.setCaption("Incoming Manifest Letter.");
    lblTitle.move(240, 120, 4800, 360);
    // Each label sits above its control at the same left edge. The step of 2040 is the width of
    // 1920 plus a gap of 120.
    const std::array<std::tuple<ui::Label*, const char*, ui::Control*, int>, 3> fields = {{
        {&lblDate, "Inc. MF. Date", &dtpManifestDate, 240},
        {&lblOrigin, "Origin", &cboOrigin, 2280},
        {&lblStatus, "Status", &cboStatus, 4320},
    }};
    for (const auto& [label, caption, control, left] : fields) {
        label->setCaption(caption);
        label->move(left, 600, 1920, 300);
        control->move(left, 900, 1920, 360);
    }
    ShowDayMonthYear({&dtpManifestDate});
    const std::array<std::pair<ui::CommandButton*, const char*>, 3> buttons = {
        {{&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdReturn, "E&xit"}}};
    int left = 6480;
    for (const auto& [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 900, 1215, 405);
        // A width of 1215 and a gap of 120 make the step of 1335, so the buttons start at 6480,
        // 7815 and 9150.
        left += 1335;
    }
    msgGrid.move(240, 1500, 10320, 6060);
    ui::SetTabOrder({&dtpManifestDate, &cboOrigin, &cboStatus, &cmdShow, &cmdPrint, &cmdReturn, &msgGrid});
}

void frmIncMFLetterRpt::wireKeys() {
    defaultOnFocus(dtpManifestDate);
    const KeyStep toReturn{ui::key::Escape, [this] { cmdReturn.setFocus(); }};
    OnKeyDown(dtpManifestDate, {{ui::key::Return,
                                 [this] {
                                     if (!inWorkingMonth(dtpManifestDate, WorkingDay::Picked)) return;
                                     if (!guarded([this] { LoadOrigin(); })) return;
                                     // LoadOrigin empties the list before it queries, so a count
                                     // of 0 means the date has no manifests and not that old
                                     // entries remain.
                                     if (cboOrigin.listCount() == 0) {
                                         app().msgBox(kNoManifest, ui::MsgIcon::Information, gCompanyName);
                                         return;
                                     }
                                     // Selecting the first origin also fills the text that the
                                     // Return handler of this box tests.
                                     cboOrigin.setListIndex(0);
                                     cboOrigin.setFocus();
                                 }},
                                toReturn});
    OnKeyDown(cboOrigin, {{ui::key::PageUp, [this] { dtpManifestDate.setFocus(); }}});
    OnKeyPress(cboOrigin, {{ui::key::Return,
                            [this] {
                                if (Trim(cboOrigin.text()).empty()) return;
                                // The statuses are loaded again on each Return, so they belong to
                                // the origin now in the box. When there are none, the focus stays
                                // here without a message.
                                if (!guarded([this] { LoadStatus(); }) || cboStatus.listCount() == 0) return;
                                // Item 0 is the blank one that LoadStatus puts first, so no status
                                // is chosen on the operator's behalf.
                                cboStatus.setListIndex(0);
                                cboStatus.setFocus();
                            }},
                           toReturn});
    OnKeyDown(cboStatus, {{ui::key::PageUp, [this] { cboOrigin.setFocus(); }}});
    OnKeyPress(cboStatus, {{ui::key::Return,
                            [this] {
                                // The blank first item does not pass this test, so Return enables
                                // Show only once a status has been picked.
                                if (Trim(cboStatus.text()).empty()) return;
                                cmdShow.setEnabled(true);
                                cmdShow.setFocus();
                            }},
                           toReturn});
    OnKeyDown(msgGrid, {{ui::key::Return,
                         [this] {
                             cmdPrint.setEnabled(true);
                             cmdPrint.setFocus();
                         }},
                        toReturn});
}

void frmIncMFLetterRpt::LoadOrigin() {
    // Cleared ahead of the query, so a failed query leaves no origins of another date to choose
    // from.
    cboOrigin.clear();
    fillChoices(cboOrigin, gMainConnection->query("SELECT DISTINCT Origin FROM Run_Manifest WHERE ManifestDate = ? "
                                                  "ORDER BY Origin",
                                                  {dateOf(dtpManifestDate)}));
}

void frmIncMFLetterRpt::LoadStatus() {
    // COALESCE turns a null status into empty text, so DISTINCT merges the two into one entry.
    // ORDER BY 1 sorts on that converted value and not on the stored column.
    db::Recordset rows = gMainConnection->query(
        "SELECT DISTINCT COALESCE(Status, '') AS Status FROM Run_Manifest WHERE Origin = ? AND ManifestDate = ? "
        "ORDER BY 1",
        {Trim(cboOrigin.text()), dateOf(dtpManifestDate)});
    cboStatus.clear();
    // Leaves the list without even the blank item, because the Return handler of the origin box
    // takes a count of 0 to mean that nothing was found.
    if (rows.eof()) return;
    cboStatus.addItem("");
    for (; !rows.eof(); rows.moveNext()) cboStatus.addItem(rows["Status"].asText());
}

void frmIncMFLetterRpt::Grid_Format() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
    // Counting from 0, columns 1 and 3 are "MF.No" and "ConsignmentNo".
    msgGrid.setColAlignment(1, ui::CellAlign::LeftCenter);
    msgGrid.setColAlignment(3, ui::CellAlign::LeftCenter);
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
}

// Reads the date, origin and status from the controls on each call. Sorting by ManifestNo first
// keeps the consignments of one manifest together in the grid and in the letter.
db::Recordset frmIncMFLetterRpt::consignments() {
    return gMainConnection->query(
        "SELECT Origin, ConsignmentNo, ManifestNo, Status FROM Run_Manifest WHERE Origin = ? AND ManifestDate = ? "
        "AND Status = ? ORDER BY ManifestNo, Status, ConsignmentNo",
        {Trim(cboOrigin.text()), dateOf(dtpManifestDate), Trim(cboStatus.text())});
}

void frmIncMFLetterRpt::show() {
    Grid_Format();
    db::Recordset rows = consignments();
    // An empty result leaves the freshly laid out grid without rows and shows no message;
    // printLetter does report it.
    if (rows.eof()) return;
    GridRows grid(msgGrid);
    for (std::int64_t serial = 1; !rows.eof(); rows.moveNext(), ++serial)
        grid.add({std::to_string(serial), rows["ManifestNo"].asText(), rows["Origin"].asText(),
                  rows["ConsignmentNo"].asText(), rows["Status"].asText()});
    // The last column index is 5 - 1 = 4, taken from the table so that it follows when a column is
    // added.
    ShowFilledGrid(msgGrid, static_cast<int>(kColumns.size()) - 1);
}

bool frmIncMFLetterRpt::printLetter(TextPrint& out) {
    db::Recordset rows = consignments();
    // Checked before the first page is started, so a choice without rows produces no letter; false
    // tells the caller so.
    if (rows.eof()) {
        app().msgBox(kNotFound, ui::MsgIcon::Critical, gCompanyName);
        dtpManifestDate.setFocus();
        return false;
    }
    const std::string origin = Trim(cboOrigin.text());
    // The heading callback holds out and origin by reference; both are declared before pages and
    // so outlive it.
    printing::ReportPages pages(out, kPageLines, printing::PageBreakRule::WhenFull,
                                {[&](int pageNo) { PrintHead(out, pageNo, origin); }, {}, {}});
    // Has to be set before the first page is opened, so that the shorter length applies to it.
    pages.setFirstPageLength(kFirstPageLines);
    pages.start();
    for (std::int64_t serial = 1; !rows.eof(); rows.moveNext(), ++serial) {
        // Origin and consignment number share one field of 15 characters, with a blank between
        // them.
        out.print({WholeLeft(std::to_string(serial), 4), gSpaces1,
                   WholeLeft(Trim(rows["Origin"].asText()) + " " + rows["ConsignmentNo"].asText(), 15), gSpaces1,
                   WholeLeft(rows["ManifestNo"].asText(), 9), gSpaces1, LeftField(rows["Status"].asText(), 20)});
        out.gap(kLineGap);
        pages.afterLine();
    }
    out.print({ManifestRule()});
    // The clock's time is cut down to whole seconds before it is formatted.
    out.print({"Print Out Date/Time ",
               ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app().clock().now()), "dd-MMM-yy HH:mm:ss")});
    out.print({gSpaces50, "For ", gCompanyName});
    out.print();
    out.print({gSpaces50, gSpaces5, "Manager."});
    out.endDoc();
    return true;
}

void frmIncMFLetterRpt::PrintHead(TextPrint& out, std::int64_t pageNo, const std::string& origin) {
    PrintPageTop(out, pageNo,
                 {.blankLines = 2, .pageIndent = 65, .pageLabel = "Page No : ", .pageWidth = 0, .blanksAfterPage = 0,
                  .phoneIndent = 52, .gapBeforePhone = kHeadGap, .gapAfterPhone = kHeadGap});
    out.print();
    // This is the day of printing, from the clock; the manifest date appears only in the opening
    // sentence.
    out.print({"To", gSpaces40, gSpaces5, "Date : ",
               ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app().clock().now()), "dd-MMM-yyyy")});
    out.print({gSpaces5, "The Manager,"});
    out.print({gSpaces5, "VKM/", origin});
    out.print();
    if (pageNo == 1) {
        out.print({"Sir,"});
        out.print();
        out.print({gSpaces5, "Kindly take note of the Status for the following Consignments in the "});
        out.gap(kParagraphGap);
        // Without a line end, this text, "Dated" and the date come out as one printed line.
        out.print({"following referred Manifest Nos."}, gfx::LineEnd::No);
        out.print({" Dated "}, gfx::LineEnd::No);
        out.setBold(true);
        // The manifest date alone is bold; it is read from the picker at the time of printing.
        out.print({ui::formatDateTime(dtpManifestDate.value(), "dd-MMM-yyyy")});
    }
    // Stands outside the first-page branch, so the table heading and the rows below it are in
    // regular type on each page.
    out.setBold(false);
    out.gap(kParagraphGap);
    const std::string rule = ManifestRule();
    out.print({rule});
    // The headings match the row fields: 4 + 1 + 15 + 1 + 6 + 4 puts "Status" after 31 characters,
    // as 4 + 1 + 15 + 1 + 9 + 1 does in printLetter. A changed width has to be changed in both
    // places.
    out.print({"S No", gSpaces1, "Consignment No.", gSpaces1, "MF No.", gSpaces4, "Status"});
    out.print({rule});
}

} // namespace despatchly::reports
