/*
 * Lists the lines of one run sheet date that have no reason code, in a grid and on paper. Return
 * on the date runs branchList and Return on the branch runsheetList, each offering only entries
 * that still have open lines. show and print both ask branchChosen first and then run lines anew
 * with the controls as they stand, so printing needs no earlier Show. gMainOffice decides the
 * scope: the main office may leave the branch empty to get all branches, while a branch office
 * must choose one and is offered only gUserBranchCode.
 */
#include "reports/delivery/frm_non_closed_run_details.h"

#include <array>
#include <charconv>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "reports/frame/page_frame.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::RightField;
using printing::TextItem;
using printing::TextPrint;

namespace {

// Each open line (one with no reason, or an empty one) with the name of its
// area (the least name where an area code is entered twice), in one
// statement however many lines there are.
constexpr const char* kLines =
    "SELECT RD.Origin, RD.ConsignmentNo, RD.RunsheetNo, RD.AreaCode, RD.StaffCode, "
    "(SELECT MIN(AM.AreaName) FROM Run_AreaMaster AM WHERE AM.AreaCode = RD.AreaCode) AS AreaName "
    "FROM RunsheetDetails RD WHERE RD.RunsheetDate = ? AND COALESCE(RTRIM(RD.ReasonCode), '') = ''";
// The branch is looked up on the run sheet's master row, not on the line. IN keeps each line
// single even if several master rows match, which a join would not.
constexpr const char* kOfBranch =
    " AND RD.RunsheetNo IN (SELECT RM.RunsheetNo FROM RunsheetMaster RM WHERE RM.BranchCode = ?)";
constexpr const char* kOfRunsheet = " AND RD.RunsheetNo = ?";
constexpr const char* kLineOrder = " ORDER BY RD.RunsheetNo, RD.Origin, RD.ConsignmentNo";

// The run sheets of the day that still have open lines.
constexpr const char* kOpenRunsheets =
    "RM.RunsheetDate = ? AND RM.RunsheetNo IN (SELECT RD.RunsheetNo FROM RunsheetDetails RD "
    "WHERE RD.RunsheetDate = ? AND COALESCE(RTRIM(RD.ReasonCode), '') = '')";

constexpr const char* kSelectBranch = "Select Branch";
constexpr const char* kSelectBranchCode = "Select Branch Code";
constexpr const char* kNoRecord = "There is No Record";
constexpr const char* kShowFindsNone = "Records Not Found ";
constexpr const char* kPrintFindsNone = "There is no record";
constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 55;
constexpr int kRule = 80;
constexpr double kLineGap = 40;

const std::array<GridColumn, 6> kColumns = {{{"S No", 700},
                                             {"Origin", 1000},
                                             {"Con. No", 2000},
                                             {"RS. No", 2000},
                                             {"Area Name", 2000},
                                             {"Staff Name", 3000}}};
// One entry per column of kColumns, by index; GridColumn is given only a caption and a width here.
constexpr std::array<ui::CellAlign, 6> kAlignments = {
    ui::CellAlign::RightCenter, ui::CellAlign::LeftCenter, ui::CellAlign::RightCenter,
    ui::CellAlign::RightCenter, ui::CellAlign::LeftCenter, ui::CellAlign::LeftCenter};

// The run sheet number a list entry stands for; 0, which no run sheet
// carries, when it is none.
std::int64_t runsheetOf(const std::string& text) {
    // The whole text must be a number: "1234" gives 1234, while "12A", where reading stops at the
    // A, an empty text and a number too large for 64 bits all give 0.
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

} // namespace

// Return leads from date to branch, run sheet, Show, grid and Print. branchList and show wrap
// their own queries in guarded, whereas runsheetList does not and is therefore wrapped where its
// key is wired.
frmNonClosedRunDetails::frmNonClosedRunDetails(ui::Application& app, gfx::Printers& printers,
                                               std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmNonClosedRunDetails"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblDate(add<ui::Label>("lblDate")),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      lblRSNo(add<ui::Label>("lblRSNo")),
      cboRSNo(add<ui::ComboBox>("cboRSNo")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgRunsheet(add<ui::FlexGrid>("msgRunsheet")) {
    build();
    onLoad = [this] {
        setToday({&dtpRunsheetDate});
        loadBackground();
    };
    onActivate = [this] { focusFirst({&dtpRunsheetDate}); };
    defaultOnFocus(dtpRunsheetDate);
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpRunsheetDate, {{ui::key::Return, [this] { branchList(); }}, toExit});
    OnKeyPress(cboBranch, {{ui::key::Return, [this] { guarded([this] { runsheetList(); }); }}});
    OnKeyPress(cboRSNo, {{ui::key::Return,
                          [this] {
                              cmdShow.setEnabled(true);
                              cmdShow.setFocus();
                          }},
                         toExit});
    OnKeyDown(msgRunsheet, {{ui::key::Return, [this] { cmdPrint.setFocus(); }},
                            {ui::key::Escape, [this] { dtpRunsheetDate.setFocus(); }}});
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmNonClosedRunDetails::build() {
    setCaption("Non Closed RunSheet Details Report");
    move(0, 0, 11400, 7200);
    lblHeading.setCaption("Non Closed Runsheet Details Report");
    lblHeading.setAlignment(ui::TextAlignment::Center);
    lblHeading.move(240, 120, 10800, 360);
    lblDate.setCaption("RunSheet Date");
    lblDate.move(240, 660, 1440, 300);
    dtpRunsheetDate.move(1680, 600, 1800, 360);
    ShowDayMonthYear({&dtpRunsheetDate});
    lblBranch.setCaption("Branch");
    lblBranch.move(3600, 660, 720, 300);
    cboBranch.setStyle(ui::ComboStyle::DropDownList);
    cboBranch.move(4320, 600, 1200, 360);
    lblRSNo.setCaption("Runsheet No.");
    lblRSNo.move(5640, 660, 1320, 300);
    cboRSNo.setStyle(ui::ComboStyle::DropDownList);
    cboRSNo.move(6960, 600, 1320, 360);
    cmdShow.setCaption("&Show");
    // The three buttons are 900 wide with 60 between them: 8400 + 900 + 60 = 9360, then 10320.
    cmdShow.move(8400, 600, 900, 360);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(9360, 600, 900, 360);
    cmdExit.setCaption("E&xit");
    cmdExit.move(10320, 600, 900, 360);
    msgRunsheet.move(120, 1140, 11160, 5700);
    ui::SetTabOrder({&dtpRunsheetDate, &msgRunsheet, &cmdShow, &cmdPrint, &cmdExit, &cboBranch, &cboRSNo});
}

void frmNonClosedRunDetails::FormatNonClosedGrid() {
    LayoutGrid(msgRunsheet, kColumns);
    msgRunsheet.setFixedCols(0);
    for (std::size_t c = 0; c < kAlignments.size(); ++c)
        msgRunsheet.setColAlignment(static_cast<int>(c), kAlignments[c]);
    msgRunsheet.setVisible(true);
}

void frmNonClosedRunDetails::branchList() {
    FormatNonClosedGrid();
    // Only the main office is held to the working month; at a branch office the check is not even
    // run.
    if (gMainOffice && !inWorkingMonth(dtpRunsheetDate, WorkingDay::Today)) return;
    guarded([this] {
        const db::DateTime date = dateOf(dtpRunsheetDate);
        std::string sql = std::string("SELECT DISTINCT RM.BranchCode FROM RunsheetMaster RM WHERE ") + kOpenRunsheets;
        // kOpenRunsheets has two placeholders, the date of the master row and that of its lines,
        // so the same date is bound twice.
        db::Params params{date, date};
        if (!gMainOffice) {
            sql += " AND RM.BranchCode = ?";
            params.push_back(gUserBranchCode);
        }
        sql += " ORDER BY RM.BranchCode";
        db::Recordset rows = gMainConnection->query(sql, params);
        // Tested before fillChoices, which takes the recordset over; an empty result sends the
        // user back to the date.
        if (rows.eof()) {
            app().msgBox(kNoRecord, ui::MsgIcon::Information);
            dtpRunsheetDate.setFocus();
            return;
        }
        fillChoices(cboBranch, std::move(rows));
        cboBranch.setFocus();
    });
}

// At a branch office the list holds the user's branch's run sheets; at the
// main office those of the chosen branch, or of all branches when none is
// chosen.
void frmNonClosedRunDetails::runsheetList() {
    const std::string branch = Trim(cboBranch.text());
    if (!gMainOffice && branch.empty()) {
        app().msgBox(kSelectBranch, ui::MsgIcon::Information);
        cboBranch.setFocus();
        return;
    }
    const db::DateTime date = dateOf(dtpRunsheetDate);
    std::string sql = std::string("SELECT DISTINCT RM.RunsheetNo FROM RunsheetMaster RM WHERE ") + kOpenRunsheets;
    db::Params params{date, date};
    // Only the main office with no branch chosen goes without this condition. A branch office gets
    // its own code bound, not the text of the list, so the list cannot widen its scope.
    if (!gMainOffice || !branch.empty()) {
        sql += " AND RM.BranchCode = ?";
        params.push_back(gMainOffice ? branch : gUserBranchCode);
    }
    sql += " ORDER BY RM.RunsheetNo";
    db::Recordset rows = gMainConnection->query(sql, params);
    if (rows.eof()) {
        app().msgBox(kNoRecord, ui::MsgIcon::Information);
        cboBranch.setFocus();
        return;
    }
    fillChoices(cboRSNo, std::move(rows));
    cboRSNo.setFocus();
}

// Guards show and print: lines itself reads an empty branch as all branches whatever the office,
// so it must not be called unless this returns true. On false the message has been shown and the
// focus sent to the branch list.
bool frmNonClosedRunDetails::branchChosen() {
    if (gMainOffice || !Trim(cboBranch.text()).empty()) return true;
    app().msgBox(kSelectBranchCode, ui::MsgIcon::Information);
    cboBranch.setFocus();
    return false;
}

// Adds conditions and values in step, because placeholders are filled by position: branch "ABC"
// and run sheet "1234" bind the date, "ABC" and the number 1234. An entry that is no number binds
// 0 and so finds nothing, instead of dropping the condition and listing all run sheets.
db::Recordset frmNonClosedRunDetails::lines() {
    std::string sql = kLines;
    db::Params params{dateOf(dtpRunsheetDate)};
    if (const std::string branch = Trim(cboBranch.text()); !branch.empty()) {
        sql += kOfBranch;
        params.push_back(branch);
    }
    if (const std::string runsheet = Trim(cboRSNo.text()); !runsheet.empty()) {
        sql += kOfRunsheet;
        params.emplace_back(runsheetOf(runsheet));
    }
    sql += kLineOrder;
    return gMainConnection->query(sql, params);
}

void frmNonClosedRunDetails::show() {
    FormatNonClosedGrid();
    if (!branchChosen()) return;
    guarded([this] {
        db::Recordset rows = lines();
        if (rows.eof()) {
            app().msgBox(kShowFindsNone, ui::MsgIcon::Information);
            dtpRunsheetDate.setFocus();
            return;
        }
        GridRows grid(msgRunsheet);
        // The texts go in the order of kColumns; the serial restarts at 1 with each Show.
        for (std::int64_t serial = 1; !rows.eof(); rows.moveNext(), ++serial)
            grid.add({std::to_string(serial), rows["Origin"].asText(), rows["ConsignmentNo"].asText(),
                      rows["RunsheetNo"].asText(), rows["AreaName"].asText(), rows["StaffCode"].asText()});
        msgRunsheet.setFocus();
    });
}

void frmNonClosedRunDetails::print() {
    if (!branchChosen()) return;
    // Optional because the recordset is made inside guarded but used after it; once guarded
    // returns true it holds a value.
    std::optional<db::Recordset> rows;
    if (!guarded([&] { rows = lines(); })) return;
    // The query runs before runPrint is called, so an empty result starts no print.
    if (rows->eof()) {
        app().msgBox(kPrintFindsNone, ui::MsgIcon::Information);
        return;
    }
    runPrint(kPaperForm, printing::StandardTextPrintErrors(0), {}, [&](TextPrint& out) {
        // Moves the recordset out, so the callback can serve only one run.
        printLines(out, std::move(*rows));
        return true;
    });
}

void frmNonClosedRunDetails::printLines(TextPrint& out, db::Recordset rows) {
    const std::string rule = printing::Rule(kRule);
    printing::ReportPages pages =
        RuledPages(out, kPageLines, rule, [&](int pageNo) { PrintNonClosedHeader(out, pageNo); });
    pages.start();
    // Serves as the serial of each row and, after the loop, as the total: twelve rows end with 12
    // in both places.
    std::int64_t documents = 0;
    for (; !rows.eof(); rows.moveNext()) {
        ++documents;
        // The area goes out as its code, where the grid shows its name. The field widths add up to
        // 47 characters without the spaces between them, against a rule of 80.
        out.print({NumberField(documents, 3), gSpaces1, LeftField(rows["Origin"].asText(), 7), gSpaces1,
                   NumberField(rows["ConsignmentNo"].asText(), 12), gSpaces1,
                   NumberField(rows["RunsheetNo"].asText(), 10), gSpaces1, LeftField(rows["AreaCode"].asText(), 10),
                   gSpaces1, LeftField(rows["StaffCode"].asText(), 5)});
        out.gap(kLineGap);
        // Called after each row so that pages can break at kPageLines and print the header anew.
        pages.afterLine();
    }
    out.print({rule});
    out.print({gSpaces0, "No.of Docs : ", TextItem::Number(documents)});
    out.print({rule});
    PrintOutTimeLine(out, app());
    out.endDoc();
}

// The header leaves the title font in force for the rest of the page.
void frmNonClosedRunDetails::PrintNonClosedHeader(TextPrint& out, std::int64_t pageNo) {
    PrintPageTop(out, pageNo,
                 {.pageLabel = "Page No ", .centring = printing::Centring::BlanksAfterMargin, .blankAfterCity = true,
                  .phoneIndent = std::nullopt});
    out.useTitleFont();
    // Reads the picker at the moment the page is printed, as lines did for the query.
    out.print({"Non Closed Runsheet Details Report as on ",
               ui::formatDateTime(dtpRunsheetDate.value(), "dd-MMM-yy")});
    const std::string rule = printing::Rule(kRule);
    out.print({rule});
    // Same order as the fields in printLines, so a column moved there moves here too.
    out.print({"SNo", gSpaces1, "Origin", gSpaces2, "Consign. No", gSpaces2, "RunSheetNo", gSpaces1, "AreaCode",
               gSpaces3, "SCode"});
    out.print({rule});
}

} // namespace despatchly::reports
