/*
 * Runs a server routine that counts post cards by reason for the two chosen dates, reads the
 * result into a grid and prints from it. Show must come before Print: it fills the work table and
 * the grid, and the print needs both, taking the number of lines from the table and their text
 * from the grid. While a print runs, gRecordset hands the rows from PrintPostCardCounts to
 * printCounts, and out_ hands the printer on to PrintHeader.
 */
#include "pending/frm_post_card_entry_report.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/frame/count_report_page.h"

#include <chrono>
#include <utility>

namespace despatchly::pending {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::SignedText;

namespace {

constexpr const char* kRoutine = "PostcardEntryCount";
// Read by both the grid fill and the print, so the two see the same set of rows. DISTINCT folds
// rows equal in all three columns into one.
constexpr const char* kCounts = "SELECT DISTINCT Reason, Locals, Others FROM PostcardEntryCount_temp "
                                "WHERE RunKey = CLIENT_RUN()";
constexpr const char* kPaperForm = "VKM3";
constexpr int kLinesPerPage = 45;

constexpr ui::Color kLocalsBack = gfx::rgb(255, 255, 192);
constexpr ui::Color kOthersBack = gfx::rgb(255, 204, 192);
constexpr ui::Color kTotalBack = gfx::rgb(192, 192, 255);

// A count of the work table; a missing one is 0.
std::int64_t count(const db::Value& value) { return value.isNull() ? 0 : value.asInteger(); }

printing::TextPrintErrors printErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedOn484 = false;
    errors.notConnectedText = "Printer not connected contact ur Administrator";
    errors.notConnectedTitle = gCompanyName;
    errors.silentOn396 = false;
    errors.otherTitle = gCompanyName;
    return errors;
}

} // namespace

frmPostCardEntryReport::frmPostCardEntryReport(ui::Application& app, gfx::Printers& printers,
                                               std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmPostCardEntryReport"),
      lblTitle(add<ui::Label>("lblTitle")),
      fraReport(add<ui::Frame>("fraReport")),
      lblFrom(add<ui::Label>("lblFrom")),
      DTPFrom(add<ui::DatePicker>("DTPFrom")),
      lblTo(add<ui::Label>("lblTo")),
      DTPTo(add<ui::DatePicker>("DTPTo")),
      msgArea(add<ui::FlexGrid>("msgArea")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")) {
    build();
    onLoad = [this] {
        setToday({&DTPFrom, &DTPTo});
        lblTitle.setCaption("Post Card Entry Report");
    };
    // Return leads from the first date to the second and on to Show, and Escape goes back. Show
    // starts disabled, and Return in DTPTo is what enables it.
    reports::OnKeyDown(DTPFrom, {{ui::key::Return, [this] { DTPTo.setFocus(); }}});
    reports::OnKeyDown(DTPTo, {{ui::key::Return,
                                [this] {
                                    cmdShow.setEnabled(true);
                                    cmdShow.setFocus();
                                }},
                               {ui::key::Escape, [this] { DTPFrom.setFocus(); }}});
    // The grid is laid out before the counts are fetched. When guarded answers false, the handler
    // stops there and Print is not enabled by this click.
    cmdShow.onClick = [this] {
        PrepareCountGrid();
        if (!guarded([this] { FillPostCardCounts(); })) return;
        msgArea.setFocus();
        cmdPrint.setEnabled(true);
    };
    cmdPrint.onClick = [this] { PrintPostCardCounts(); };
    cmdReturn.onClick = [this] { unload(); };
}

void frmPostCardEntryReport::build() {
    setCaption("Post Card Entry Report");
    move(0, 0, 9000, 7800);
    lblTitle.setCaption("Post Card Entry Report");
    lblTitle.setFontBold(true);
    lblTitle.move(2700, 120, 3600, 375);
    fraReport.move(240, 600, 8520, 6900);
    // The positions given below fit inside the 8520 by 6900 frame: the grid runs from 240 to 8280
    // across, and the buttons end at 6750 down.
    for (ui::Control* child : std::initializer_list<ui::Control*>{&lblFrom, &DTPFrom, &lblTo, &DTPTo, &msgArea,
                                                                   &cmdShow, &cmdPrint, &cmdReturn})
        child->setContainer(&fraReport);
    lblFrom.setCaption("From");
    lblFrom.move(360, 300, 600, 300);
    DTPFrom.move(1000, 240, 1800, 345);
    lblTo.setCaption("To");
    lblTo.move(3120, 300, 400, 300);
    DTPTo.move(3600, 240, 1800, 345);
    for (ui::DatePicker* picker : {&DTPFrom, &DTPTo}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    msgArea.move(240, 840, 8040, 5280);
    const std::pair<ui::CommandButton*, const char*> buttons[] = {
        {&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdReturn, "E&xit"}};
    // Each button is 1215 wide and the step is 1500, so they start at 2040, 3540 and 5040 with
    // gaps of 285.
    int left = 2040;
    for (auto [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 6300, 1215, 450);
        left += 1500;
    }
    ui::SetTabOrder({&DTPFrom, &DTPTo, &cmdShow, &msgArea, &cmdPrint, &cmdReturn});
    cmdShow.setEnabled(false);
    cmdPrint.setEnabled(false);
}

// Fixes the column order the other methods index by number: 0 serial, 1 reason, 2 local, 3 others,
// 4 total. A column moved here must also move in FillPostCardCounts and printCounts.
void frmPostCardEntryReport::PrepareCountGrid() {
    msgArea.setVisible(true);
    const reports::GridColumn columns[] = {
        {"S.No", 600}, {"Reason", 3500}, {"Local", 1000}, {"Others", 1000}, {"Total", 1000}};
    reports::LayoutGrid(msgArea, columns);
    msgArea.setFixedCols(0);
    msgArea.setColAlignment(0, ui::CellAlign::RightCenter);
    for (int col = 1; col < 5; ++col) msgArea.setColAlignment(col, ui::CellAlign::LeftCenter);
}

// Dates go to the routine as yyyy-MM-dd text, independent of the format the pickers display. The
// routine has to run before the query, which reads back what it stored.
void frmPostCardEntryReport::FillPostCardCounts() {
    db::Command routine(*gMainConnection, kRoutine);
    routine.addInput("FromDate", db::Value::Kind::Text, ui::formatDateTime(DTPFrom.value(), "yyyy-MM-dd"));
    routine.addInput("ToDate", db::Value::Kind::Text, ui::formatDateTime(DTPTo.value(), "yyyy-MM-dd"));
    routine.execute();
    reports::GridRows grid(msgArea);
    std::int64_t locals = 0, others = 0;
    int reasons = 0;
    for (db::Recordset rows = gMainConnection->query(kCounts); !rows.eof(); rows.moveNext()) {
        const std::int64_t local = count(rows["Locals"]), other = count(rows["Others"]);
        locals += local;
        others += other;
        ++reasons;
        grid.add({std::to_string(reasons), rows["Reason"].isNull() ? std::string{} : rows["Reason"].asText(),
                  std::to_string(local), std::to_string(other), std::to_string(local + other)});
    }
    // An empty period gets no totals row. Print is still enabled afterwards, and
    // PrintPostCardCounts then tells that nothing was found.
    if (reasons == 0) return;
    // Row 0 holds the headings. With 3 reasons, rows 1 to 3 hold them, row 4 stays blank and the
    // totals go to row 5, so the grid needs 6 rows.
    const int totals = reasons + 2;
    msgArea.setRows(totals + 1);
    const std::pair<std::int64_t, ui::Color> sums[] = {
        {locals, kLocalsBack}, {others, kOthersBack}, {locals + others, kTotalBack}};
    // Sums 0, 1 and 2 go to columns 2, 3 and 4. The back colour applies to the current cell, so
    // row and column are set first.
    for (int i = 0; i < 3; ++i) {
        msgArea.setTextMatrix(totals, 2 + i, std::to_string(sums[i].first));
        msgArea.setRow(totals);
        msgArea.setCol(2 + i);
        msgArea.setCellBackColor(sums[i].second);
    }
    // Colouring left the current cell in the totals row; this puts it back on the first reason.
    msgArea.setRow(1);
    msgArea.setCol(0);
}

void frmPostCardEntryReport::PrintPostCardCounts() {
    gRecordset = gMainConnection->query(kCounts);
    if (gRecordset.recordCount() == 0) {
        gRecordset = {};
        tellNoRows("Records Not Found");
        cmdPrint.setEnabled(false);
        return;
    }
    const bool printed =
        runPrint(kPaperForm, printErrors(), {}, [this](printing::TextPrint& out) { return printCounts(out); });
    // Let go only after runPrint has returned, because printCounts walks this recordset to its
    // end.
    gRecordset = {};
    if (printed) app().msgBox("Print completed", ui::MsgIcon::Information, gAppTitle);
    // Print goes off whether or not the printing succeeded, and only another Show turns it on
    // again.
    cmdPrint.setEnabled(false);
}

// Called for each page by the ReportPages object in printCounts. It uses out_ without a test, so
// it may run only while printCounts has set it.
void frmPostCardEntryReport::PrintHeader(std::int16_t intPageNo) {
    printing::TextPrint& out = *out_;
    reports::PrintCountReportPageTop(out, intPageNo);
    out.useTitleFont();
    out.setBold(true);
    out.print({gSpaces10, "Post Card Entry Report"});
    out.setBold(false);
    out.useNormalFont();
    out.print();
    const std::string rule = printing::Rule(80);
    out.print({rule});
    out.print({gSpaces0, "S.No", gSpaces1, "Reason Desc", gSpaces20, "Local", gSpaces3, "Others", gSpaces2, "Total"});
    out.print({rule});
    out.print();
}

// The recordset only decides how many lines are printed; the text of line n comes from grid row n.
// With 3 reasons the loop ends after row 3, so the blank row and the totals row are not printed.
bool frmPostCardEntryReport::printCounts(printing::TextPrint& out) {
    out_ = &out;
    const std::string rule = printing::Rule(80);
    // The break is taken before the next line, not after the 45th: 45 reasons end on page 1, and a
    // 46th starts page 2. The second callback rules off a page that is left; the last page gets
    // its rule after the loop.
    printing::ReportPages pages(out, kLinesPerPage, printing::PageBreakRule::BeforeNextLine,
                                {[this](int pageNo) { PrintHeader(static_cast<std::int16_t>(pageNo)); },
                                 [&] { out.print({rule}); },
                                 {}});
    pages.start();
    long long printedLines = 0;
    for (int gridRow = 1; !gRecordset.eof(); gRecordset.moveNext(), ++gridRow) {
        pages.beforeLine();
        // A record beyond the last grid row prints empty cells instead of reading outside the
        // grid.
        const auto cell = [&](int col) { return msgArea.rows() > gridRow ? msgArea.textMatrix(gridRow, col) : ""; };
        out.print({gSpaces0, NumberField(printedLines + 1, 3), " ", LeftField(cell(1), 33), " ",
                   LeftField(cell(2), 7), " ", LeftField(cell(3), 7), " ", LeftField(cell(4), 7)});
        out.gap(50);
        pages.afterLine();
        ++printedLines;
    }
    out.print({rule});
    out.print({gSpaces0, "Total No.Docs : ", SignedText(printedLines)});
    out.endDoc();
    // The printer object is only lent for this call, so the pointer must not outlast it.
    out_ = nullptr;
    return true;
}

} // namespace despatchly::pending
