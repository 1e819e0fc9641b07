#include "reports/delivery/frm_non_printed_rs.h"

#include <array>
#include <chrono>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "reports/frame/page_frame.h"
#include "shell/server_values.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::RightField;
using printing::TextPrint;

namespace {

// Lines no print has numbered yet, with their run sheet's branch and
// contact.
constexpr const char* kUnnumbered =
    "FROM RunsheetDetails RD JOIN RunsheetMaster RM ON RM.RunsheetDate = RD.RunsheetDate "
    "AND RM.RunsheetNo = RD.RunsheetNo WHERE RD.RunsheetDate = ? AND RD.Bar_RSNo IS NULL";

constexpr const char* kNoBranch = "There is No Branch";
constexpr const char* kShowFindsNone = "There is No Records";
constexpr const char* kPrintFindsNone = "RECORDS NOT FOUND";
constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 60;
constexpr int kRule = 80;
constexpr double kLineGap = 40;

const std::array<GridColumn, 6> kColumns = {{{"SNo", 800},
                                             {"RS No", 1300},
                                             {"Area Code", 1500},
                                             {"Staff Name", 2800},
                                             {"Branch", 1300},
                                             {"Contact Name", 2500}}};
constexpr std::array<ui::CellAlign, 6> kAlignments = {
    ui::CellAlign::General, ui::CellAlign::LeftCenter, ui::CellAlign::LeftCenter,
    ui::CellAlign::LeftCenter, ui::CellAlign::LeftCenter, ui::CellAlign::LeftCenter};

printing::TextPrintErrors printErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected Contact ur Administrator";
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle = gCompanyName;
    errors.silentOn396 = true;
    errors.otherShown = printing::TextPrintErrors::Shown::NumberAndDescription;
    errors.separator = " : ";
    errors.trailingBlanks = 4;
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = gCompanyName;
    return errors;
}

} // namespace

frmNonPrintedRS::frmNonPrintedRS(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmNonPrintedRS"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    build();
    onLoad = [this] {
        guarded([this] {
            const db::DateTime today = shell::GetServerDate();
            dtpFromDate.setValue(std::chrono::local_seconds{std::chrono::local_days{
                std::chrono::year{today.year} / static_cast<unsigned>(today.month) /
                static_cast<unsigned>(today.day)}});
        });
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { guarded([this] { LoadNonPrintedBranches(); }); }}, toExit});
    OnKeyPress(cboBranch, {{ui::key::Return, [this] { cmdShow.setFocus(); }}, toExit});
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmNonPrintedRS::build() {
    setCaption("Non Printed Runsheet Details");
    move(0, 0, 10800, 7200);
    lblHeading.setCaption("Non Printed RS Details");
    lblHeading.move(240, 120, 4800, 360);
    lblFromDate.setCaption("From Date");
    lblFromDate.move(240, 540, 1800, 300);
    dtpFromDate.move(240, 840, 1800, 360);
    ShowDayMonthYear({&dtpFromDate});
    lblBranch.setCaption("Branch");
    lblBranch.move(2280, 540, 1200, 300);
    cboBranch.setStyle(ui::ComboStyle::DropDownList);
    cboBranch.move(2280, 840, 1320, 360);
    cmdShow.setCaption("&Show");
    cmdShow.move(3960, 840, 1000, 360);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(5040, 840, 1000, 360);
    cmdExit.setCaption("&Exit");
    cmdExit.move(6120, 840, 1000, 360);
    msgGrid.move(120, 1380, 10560, 5460);
    ui::SetTabOrder({&dtpFromDate, &cboBranch, &cmdShow, &cmdPrint, &cmdExit, &msgGrid});
}

void frmNonPrintedRS::FormatNonPrintedGrid() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
    for (std::size_t c = 0; c < kAlignments.size(); ++c)
        msgGrid.setColAlignment(static_cast<int>(c), kAlignments[c]);
}

void frmNonPrintedRS::LoadNonPrintedBranches() {
    db::Recordset rows = gMainConnection->query(
        std::string("SELECT DISTINCT RM.BranchCode ") + kUnnumbered + " ORDER BY RM.BranchCode", {dateOf(dtpFromDate)});
    if (rows.eof()) {
        app().msgBox(kNoBranch, ui::MsgIcon::Information);
        dtpFromDate.setFocus();
        return;
    }
    fillChoices(cboBranch, std::move(rows));
    cboBranch.setFocus();
}

// One row per run sheet, area and staff, numbered in run sheet order after
// the branch filter.
db::Recordset frmNonPrintedRS::runsheets() {
    std::string sql = std::string("SELECT ROW_NUMBER() OVER (ORDER BY R.RunsheetNo) AS SlNo, R.RunsheetNo, "
                                  "R.AreaCode, R.StaffCode, R.BranchCode, R.Contact_Name FROM (SELECT DISTINCT "
                                  "RD.RunsheetNo, RD.AreaCode, RD.StaffCode, RM.BranchCode, RM.Contact_Name ") +
                      kUnnumbered;
    db::Params params{dateOf(dtpFromDate)};
    if (const std::string branch = Trim(cboBranch.text()); !branch.empty()) {
        sql += " AND RM.BranchCode = ?";
        params.push_back(branch);
    }
    sql += ") R ORDER BY SlNo";
    return gMainConnection->query(sql, params);
}

void frmNonPrintedRS::show() {
    FormatNonPrintedGrid();
    guarded([this] {
        db::Recordset rows = runsheets();
        if (rows.eof()) {
            app().msgBox(kShowFindsNone, ui::MsgIcon::Information);
            cmdExit.setFocus();
            return;
        }
        FillGridAtOnce(msgGrid, rows);
        msgGrid.setRow(1);
        msgGrid.setVisible(true);
    });
}

void frmNonPrintedRS::print() {
    const bool printed = runPrint(kPaperForm, printErrors(), {},
                                  [this](TextPrint& out) { return printRunsheets(out); });
    if (!printed) return;
    msgGrid.setVisible(false);
    dtpFromDate.setFocus();
}

bool frmNonPrintedRS::printRunsheets(TextPrint& out) {
    db::Recordset rows = runsheets();
    if (rows.eof()) {
        tellNoRows(kPrintFindsNone);
        msgGrid.setVisible(false);
        dtpFromDate.setFocus();
        return false;
    }
    const std::string rule = printing::Rule(kRule);
    printing::ReportPages pages = RuledPages(out, kPageLines, rule, [&](int pageNo) { PrintHeader(out, pageNo); });
    pages.start();
    for (std::int64_t serial = 1; !rows.eof(); rows.moveNext(), ++serial) {
        out.gap(kLineGap);
        out.print({NumberField(serial, 4), gSpaces1, LeftField(rows["RunsheetNo"].asText(), 10), gSpaces1,
                   LeftField(rows["AreaCode"].asText(), 10), gSpaces1, LeftField(rows["StaffCode"].asText(), 25),
                   gSpaces1, LeftField(rows["BranchCode"].asText(), 10)});
        pages.afterLine();
    }
    out.print({rule});
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

void frmNonPrintedRS::PrintHeader(TextPrint& out, std::int64_t pageNo) {
    PrintPageTop(out, pageNo,
                 {.blankLines = 0, .centring = printing::Centring::BlanksAfterMargin, .phoneIndent = 56,
                  .gapBeforePhone = kLineGap, .gapAfterPhone = kLineGap});
    out.print({"Non Printer DRS Details As on ", ui::formatDateTime(dtpFromDate.value(), "dd-MMM-yyyy")});
    out.gap(kLineGap);
    const std::string rule = printing::Rule(kRule);
    out.print({rule});
    out.print({"S No", gSpaces1, "DRS No", gSpaces5, "Area Code", gSpaces2, "Staff Name", gSpaces10, gSpaces6,
               "Branch"});
    out.print({rule});
}

} // namespace despatchly::reports
