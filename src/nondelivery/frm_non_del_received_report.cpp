/*
 * Lists, prints and exports one run sheet date's non-delivery documents in four selections:
 * received, not received, and the not-received ones split by whether they are in the pending
 * entry. The chosen option becomes a number from 1 to 4, which decides the branch query, the grid
 * layout, the rows and the export texts. Loading the branches for the date comes first, then Show
 * fills the grid. Export writes that grid, while Print reads its rows afresh through the same
 * helpers.
 */
#include "nondelivery/frm_non_del_received_report.h"

#include "common/shared_state.h"
#include "nondelivery/non_del_received_print.h"
#include "nondelivery/non_del_received_sets.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "printing/sheet_fit.h"
#include "reports/frame/page_frame.h"
#include "runsheet/entry/box_values.h"

#include <array>

namespace despatchly::nondelivery {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;
using reports::GridColumn;
using reports::OnKeyDown;

namespace {

constexpr const char* kReceivedBranches = "SELECT DISTINCT BranchCode FROM Run_NonDel_Received_Details "
                                          "WHERE Received_Date = ? ORDER BY BranchCode";
// Branches with run sheet lines of the day that carry a reason other than 'DE' and 'DEL'. COALESCE
// turns a missing area type into 0 so the area stays in; a plain comparison of null with 2 would
// drop it. A null reason fails the <> '' test and is left out.
constexpr const char* kLineBranches =
    "SELECT DISTINCT a.BranchCode FROM RunsheetDetails d JOIN Run_AreaMaster a ON a.AreaCode = d.AreaCode "
    "WHERE d.RunsheetDate = ? AND COALESCE(a.Area_TypeID, 0) <> 2 AND d.ReasonCode <> '' "
    "AND d.ReasonCode NOT IN ('DE', 'DEL') ORDER BY a.BranchCode";
// FillGrid and Print read these columns by number, so their order must not change without changing
// both. The text ends in its WHERE clause so that receivedRows can add a branch condition and the
// ordering.
constexpr const char* kReceivedRows =
    "SELECT Received_Date, Create_Date, BranchCode, Origin, ConsignmentNo, ReasonCode, Doc_Status, Remarks, "
    "ReceivedBy FROM Run_NonDel_Received_Details WHERE Received_Date = ?";
constexpr int kPageLines = 50;
constexpr int kBodyRule = 82;
constexpr int kHeadRule = 80;
constexpr double kLineGap = 40;

// The columns stand in the order in which FillGrid adds its cells for option 1; kLineColumns does
// the same for the other options. A column moved here has to move there too.
constexpr std::array<GridColumn, 10> kReceivedColumns = {{{"S No", 800},
                                                          {"R Date", 1300},
                                                          {"R Time", 1200},
                                                          {"Branch", 1100},
                                                          {"Origin", 1100},
                                                          {"Con. No", 1700},
                                                          {"Reason", 1100},
                                                          {"Doc Status", 1900},
                                                          {"Remarks", 2600},
                                                          {"Received By", 2800}}};
constexpr std::array<GridColumn, 11> kLineColumns = {{{"Sl.No", 800},
                                                      {"Origin", 1200},
                                                      {"Con. No", 1500},
                                                      {"Branch", 1400},
                                                      {"Reason", 1500},
                                                      {"Runsheet No", 1200},
                                                      {"RS SNo", 1200},
                                                      {"Area Code", 1200},
                                                      {"Entry Time", 1700},
                                                      {"POD Time", 1700},
                                                      {"RS_Count", 1000}}};

// The export texts of one option: the start of the file name, whether the branch goes into that
// name, and the title.
struct OptionTexts {
    const char* stem;
    bool branchInName;
    const char* title;
};
// The entries stand in option order and are picked with Option() - 1. The first two stems end in
// an underscore because a branch or the date follows them.
constexpr std::array<OptionTexts, 4> kOptionTexts = {
    {{"Branch_NonDelvy_Received_", true, "Branch Non Delivery Docs Received Report"},
     {"Branch_NonDelvy_Not_Received_", true, "Branch Non Delivery Docs Not Received Report"},
     {"Branch_NonDelvy_Not_Received_IN_PendingDocs", false,
      "Branch Non Delivery Docs Not Received Report (Docs in Pending Entry)"},
     {"Branch_NonDelvy_Not_Received_NOT_IN_PendingDocs", false,
      "Branch Non Delivery Docs Not Received Report (Docs Not in Pending Entry)"}}};

// The first eight characters of a time text: "HH:MM:SS".
std::string clockText(const std::string& time) { return time.substr(0, 8); }

std::string dayText(const db::DateTime& date, const char* format) {
    return ui::formatDateTime(runsheet::ToLocal(date), format);
}

// One printed row: the serial, then origin, number, branch and the three
// columns the option fills.
struct PrintedRow {
    // The last three hold remarks, receiver and document status for received documents, and reason
    // code, run sheet number and DRS number for the not-received ones.
    std::string origin, consignmentNo, branch, fifth, sixth, seventh;
};

// The widths 4, 8, 14, 10, 20, 10 and 10 with six blanks come to 82 columns, the length of
// kBodyRule. Change the rule together with the widths.
std::string bodyLine(int serial, const PrintedRow& r) {
    return NumberField(serial, 4) + " " + LeftField(r.origin, 8) + " " + LeftField(r.consignmentNo, 14) +
           " " + LeftField(r.branch, 10) + " " + LeftField(r.fifth, 20) + " " + LeftField(r.sixth, 10) + " " +
           LeftField(r.seventh, 10);
}

} // namespace

frmBranchNonDelvyReport::frmBranchNonDelvyReport(ui::Application& app, gfx::Printers& printers,
                                                 std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmBranchNonDelvyReport"),
      lblHeading(add<ui::Label>("lblHeading")),
      OptReceived(add<ui::OptionButton>("OptReceived")),
      optNotReceived(add<ui::OptionButton>("optNotReceived")),
      optPendingDoc(add<ui::OptionButton>("optPendingDoc")),
      optNotPendingDoc(add<ui::OptionButton>("optNotPendingDoc")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      msgManifest(add<ui::FlexGrid>("msgManifest")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    // Layout and wiring use the control references, so they come after the initialiser list has
    // created all the controls.
    LayOut();
    Wire();
    onLoad = [this] {
        setToday({&dtpFromDate});
        loadBackground();
        cmdShow.setEnabled(false);
        cmdPrint.setVisible(false);
    };
    // Activation selects the received documents again, so an earlier choice of option is not kept.
    onActivate = [this] {
        OptReceived.setValue(true);
        OptReceived.setFocus();
    };
}

void frmBranchNonDelvyReport::LayOut() {
    setCaption("Branch Non Delivery Documents Report");
    fixSizeCentred(15360, 9000);
    lblHeading.setCaption("Branch - Non Delivery Documents Received Details Report");
    lblHeading.setFontBold(true);
    lblHeading.move(4200, 120, 6600, 375);
    int left = 240;
    for (auto [option, caption, width] :
         {std::tuple{&OptReceived, "&Recd Docs", 1800}, {&optNotReceived, "&Not Recd Docs", 2100},
          {&optPendingDoc, "&Not Recd Docs IN (Pending Entry)", 3900},
          {&optNotPendingDoc, "&Not Recd Docs Not IN (Pending Entry)", 4300}}) {
        option->setCaption(caption);
        option->move(left, 660, width, 330);
        // Each option starts 240 twips after the end of the one before: at 240, 2280, 4620 and
        // 8760. The last ends at 13060, inside the form's width of 15360.
        left += width + 240;
    }
    add<ui::Label>("lblDate").setCaption("Runsheet Date");
    get<ui::Label>("lblDate").move(240, 1200, 1500, 285);
    dtpFromDate.setFormat(ui::DateFormat::Custom);
    dtpFromDate.setCustomFormat("dd-MMM-yyyy");
    dtpFromDate.move(1800, 1170, 1700, 330);
    add<ui::Label>("lblBranchCode").setCaption("Branch Code");
    get<ui::Label>("lblBranchCode").move(3840, 1200, 1300, 285);
    // With this style a branch can only be picked from the loaded list, not typed in.
    cboBranchCode.setStyle(ui::ComboStyle::DropDownList);
    cboBranchCode.move(5220, 1170, 1500, 330);
    msgManifest.move(240, 1680, 14880, 6000);
    msgManifest.setFontBold(true);
    left = 4200;
    for (auto [button, caption] :
         {std::pair{&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdExcel, "&Excel"}, {&cmdExit, "E&xit"}}) {
        button->setCaption(caption);
        button->move(left, 7920, 1500, 450);
        left += 1800;
    }
    // Gives the grid its headings for the received documents before anything has been shown.
    FlexFormat();
}

void frmBranchNonDelvyReport::Wire() {
    for (ui::OptionButton* option : {&OptReceived, &optNotReceived, &optPendingDoc, &optNotPendingDoc})
        OnKeyDown(*option, {{ui::key::Return, [this] { dtpFromDate.setFocus(); }},
                            {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    // The shared wiring receives the date, branch, grid and buttons, with Load_BranchCodes as the
    // step that fills the branch box.
    wireDayBranchKeys({dtpFromDate, cboBranchCode, msgManifest, cmdShow, cmdPrint, cmdExit},
                      [this] { Load_BranchCodes(); });
    // Show reads the database without a guard of its own and gets one here; Print guards just its
    // read.
    cmdShow.onClick = [this] { guarded([this] { Show(); }); };
    cmdPrint.onClick = [this] { Print(); };
    cmdExcel.onClick = [this] { Export(); };
    cmdExit.onClick = [this] { unload(); };
}

// Falls back to 1 when none of the other three buttons is set, so the result stays within 1 to 4
// and is always a valid index into kOptionTexts after subtracting 1.
int frmBranchNonDelvyReport::Option() const {
    if (optNotReceived.value())
        return 2;
    if (optPendingDoc.value())
        return 3;
    if (optNotPendingDoc.value())
        return 4;
    return 1;
}

std::string frmBranchNonDelvyReport::Branch() const { return runsheet::TrimBlanks(cboBranchCode.text()); }

void frmBranchNonDelvyReport::Load_BranchCodes() {
    fillDistinct(cboBranchCode,
                 gMainConnection->query(Option() == 2 ? kLineBranches : kReceivedBranches, {dateOf(dtpFromDate)}));
    // An empty list means the day has nothing to choose from, so the user is told and sent back to
    // the date instead of on to the branch.
    if (cboBranchCode.listCount() == 0) {
        tellNoRows("Records Not Exist......!");
        dtpFromDate.setFocus();
        return;
    }
    cboBranchCode.setFocus();
}

void frmBranchNonDelvyReport::FlexFormat() {
    reports::LayoutGrid(msgManifest, kReceivedColumns);
    msgManifest.setFixedCols(0);
    msgManifest.setColAlignment(0, ui::CellAlign::LeftCenter);
    msgManifest.setColAlignment(1, ui::CellAlign::RightCenter);
    for (int col = 2; col <= 5; ++col)
        msgManifest.setColAlignment(col, ui::CellAlign::LeftCenter);
}

// The not-received options have eleven columns instead of ten and other headings. FillGrid
// therefore applies the layout of the current option each time, as the grid may still have the
// other one.
void frmBranchNonDelvyReport::FlexFormat_Not_Received() {
    reports::LayoutGrid(msgManifest, kLineColumns);
    msgManifest.setFixedCols(0);
    msgManifest.setColAlignment(0, ui::CellAlign::LeftCenter);
    msgManifest.setColAlignment(1, ui::CellAlign::RightCenter);
    for (int col = 2; col <= 4; ++col)
        msgManifest.setColAlignment(col, ui::CellAlign::LeftCenter);
    msgManifest.setColAlignment(5, ui::CellAlign::RightCenter);
    msgManifest.setColAlignment(6, ui::CellAlign::RightCenter);
}

namespace {

// A blank branch lists the whole day, ordered by branch first. With a branch given that column is
// the same in all rows, so the ordering starts at the origin.
db::Recordset receivedRows(const db::DateTime& date, const std::string& branch) {
    if (branch.empty())
        return gMainConnection->query(std::string(kReceivedRows) + " ORDER BY BranchCode, Origin, ConsignmentNo",
                                      {date});
    return gMainConnection->query(std::string(kReceivedRows) + " AND BranchCode = ? ORDER BY Origin, ConsignmentNo",
                                  {date, branch});
}

// The lines of options 2 to 4.
std::vector<ReportedLine> optionLines(int option, const db::DateTime& date, const std::string& branch) {
    // Options 3 and 4 start from the same lines as option 2 and keep opposite values of
    // inPendingEntry. For the same date and branch their lines together make up those of option 2.
    std::vector<ReportedLine> lines = NotReceivedReportLines(*gMainConnection, date, branch);
    if (option == 3)
        std::erase_if(lines, [](const ReportedLine& l) { return !l.inPendingEntry; });
    else if (option == 4)
        std::erase_if(lines, [](const ReportedLine& l) { return l.inPendingEntry; });
    return lines;
}

std::string timeOf(const db::Value& value) {
    return value.isNull() ? "" : ui::formatDateTime(runsheet::ToLocal(value.asDateTime()), "HH:mm:ss");
}

} // namespace

// Fills the grid for the chosen option and tells the caller whether any row was added. The running
// number k serves as both the serial column and that answer.
bool frmBranchNonDelvyReport::FillGrid() {
    const int option = Option();
    const db::DateTime date = dateOf(dtpFromDate);
    reports::GridRows grid(msgManifest);
    int k = 0;
    if (option == 1) {
        FlexFormat();
        for (db::Recordset rows = receivedRows(date, Branch()); !rows.eof(); rows.moveNext()) {
            const db::Value received = rows.field(0);
            // A null date or time gives an empty cell, because converting it would need a value
            // that is not there.
            grid.add({std::to_string(++k),
                      received.isNull() ? "" : dayText(received.asDateTime(), "dd-MM-yyyy"), timeOf(rows.field(1)),
                      rows.field(2).asText(), rows.field(3).asText(), rows.field(4).asText(), rows.field(5).asText(),
                      rows.field(6).asText(), rows.field(7).asText(), rows.field(8).asText()});
        }
        return k > 0;
    }
    FlexFormat_Not_Received();
    // The two times are cut to eight characters, so "14:05:09.250" shows as "14:05:09" and an
    // empty time stays empty. The last column is left blank for option 3.
    for (const ReportedLine& l : optionLines(option, date, Branch()))
        grid.add({std::to_string(++k), l.origin, l.consignmentNo, l.branch, l.reasonCode, l.runsheetNo, l.serialNo,
                  l.areaCode, clockText(l.entryTime), clockText(l.podScanTime),
                  option == 3 ? "" : std::to_string(l.rsCount)});
    return k > 0;
}

void frmBranchNonDelvyReport::Show() {
    // Both buttons are switched off before the read, and this method does not switch them on
    // again.
    cmdShow.setEnabled(false);
    cmdPrint.setEnabled(false);
    if (FillGrid()) {
        msgManifest.setVisible(true);
        msgManifest.setSelectionMode(ui::GridSelection::ByRow);
        msgManifest.setFocus();
        return;
    }
    // The grid is hidden as well, so an empty result does not leave a headed but empty table on
    // the screen.
    tellNoRows("RECORDS NOT FOUND");
    msgManifest.setVisible(false);
    dtpFromDate.setFocus();
}

void frmBranchNonDelvyReport::Print() {
    // The user category is checked before anything is read or any button is changed, so a refused
    // user finds the screen as it was.
    if (gUserCategory == "Operator") {
        app().msgBox("Take Print Out is Not possible", ui::MsgIcon::Information);
        return;
    }
    cmdPrint.setEnabled(false);
    cmdShow.setEnabled(false);
    const int option = Option();
    const db::DateTime date = dateOf(dtpFromDate);
    std::vector<PrintedRow> rows;
    // All rows are collected before the job starts, so a database failure is reported by guarded()
    // and does not leave a half-printed report.
    const bool read = guarded([&] {
        if (option == 1) {
            // The fields are put into PrintedRow's order here: 3, 4 and 2 are origin, number and
            // branch, then 7, 8 and 6 are remarks, receiver and status.
            for (db::Recordset r = receivedRows(date, Branch()); !r.eof(); r.moveNext())
                rows.push_back({r.field(3).asText(), r.field(4).asText(), r.field(2).asText(), r.field(7).asText(),
                                r.field(8).asText(), r.field(6).asText()});
            return;
        }
        for (const ReportedLine& l : optionLines(option, date, Branch()))
            rows.push_back({l.origin, l.consignmentNo, l.branch, l.reasonCode, l.runsheetNo, l.drsNo});
    });
    if (!read)
        return;
    if (rows.empty()) {
        tellNoRows("RECORDS NOT FOUND");
        msgManifest.setVisible(false);
        dtpFromDate.setFocus();
        return;
    }
    // This is a copy, so the change to trailingBlanks affects this report alone and not the other
    // receiving prints.
    printing::TextPrintErrors errors = ReceivingPrintErrors();
    errors.trailingBlanks = 4;
    const std::string headDate = dayText(date, "dd-MMM-yy");
    runPrint("VKM2", errors, {}, [&](TextPrint& out) {
        auto header = [&](int pageNo) {
            PrintReceivingPageTop(out, static_cast<std::int16_t>(pageNo));
            out.gap(kLineGap);
            out.print({"Outstation Return Documents Report As on ", headDate});
            out.gap(kLineGap);
            out.print({printing::Rule(kHeadRule)});
            out.print({std::string("Sl. No") + Blanks(1) + "Origin" + Blanks(5) + "Con. No" + Blanks(8) +
                       "Branch Code" + Blanks(1) + "Remarks"});
            out.print({printing::Rule(kHeadRule)});
        };
        // A page of the report's count that would not stand on its form at
        // a readable size breaks where the form is full: beside its top,
        // the title and the column headings between their rules, the
        // closing rule and the print-out time.
        out.useNormalFont();
        const printing::PageExtent top = ReceivingPageTopExtent(out);
        // The 6 lines beside the page top are the title, rule, column heading and rule of the
        // header, then the closing rule and the time line. The two header gaps add 80 twips. The
        // last argument is the gap that goes with each data line, so it has to match the one in
        // the loop below.
        const int fits = printing::LinesAtSmallestFace(out, {top.lines + 6, top.fixedTwips + 2 * kLineGap, 0}, kLineGap);
        printing::ReportPages pages(out, kPageLines, printing::PageBreakRule::WhenFull,
                                    {header, [&] { out.print({printing::Rule(kBodyRule)}); }, {}});
        // Set before start, so that the first page already keeps to the lines that fit.
        pages.holdTo(fits);
        pages.start();
        int serial = 0;
        for (const PrintedRow& row : rows) {
            out.gap(kLineGap);
            // The serial runs on over page breaks, since it is counted here and not in the page
            // header.
            out.print({bodyLine(++serial, row)});
            pages.afterLine();
        }
        out.print({printing::Rule(kBodyRule)});
        reports::PrintOutTimeLine(out, app());
        out.endDoc();
        return true;
    });
    dtpFromDate.setFocus();
}

// Exports the grid as last filled, while the file name and title follow the option, date and
// branch now set. For option 2 and a branch "ABC" the name is "Branch_NonDelvy_Not_Received_ABC_"
// and then the date. With a blank branch, or with options 3 and 4, the date follows the stem
// directly.
void frmBranchNonDelvyReport::Export() {
    const OptionTexts& texts = kOptionTexts[static_cast<std::size_t>(Option() - 1)];
    const db::DateTime date = dateOf(dtpFromDate);
    std::string name = texts.stem;
    if (texts.branchInName && !Branch().empty())
        name += Branch() + "_";
    name += dayText(date, "ddMMMyy");
    exportGrid(name, msgManifest, texts.title, "Runsheet Date " + dayText(date, "dd-MMM-yy"));
}

} // namespace despatchly::nondelivery
