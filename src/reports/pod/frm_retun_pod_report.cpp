#include "reports/pod/frm_retun_pod_report.h"

#include <array>
#include <optional>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::TextItem;
using printing::TextPrint;

namespace {

constexpr const char* kCounts = "SELECT d.BranchCode, COUNT(r.ConsignmentNo) AS NoOfDocs FROM ReturnPOD r "
                                "INNER JOIN DelyAreaMaster d ON d.DelyId = r.DelyId WHERE r.ReturnDate = ?";
constexpr const char* kOfBranch = " AND d.BranchCode = ?";
constexpr const char* kGrouped = " GROUP BY d.BranchCode";
constexpr const char* kBranches = "SELECT DISTINCT d.BranchCode FROM DelyAreaMaster d INNER JOIN ReturnPOD r "
                                  "ON r.DelyId = d.DelyId WHERE r.ReturnDate = ? ORDER BY d.BranchCode";
constexpr const char* kBranchName = "SELECT BranchName FROM BranchMaster WHERE BranchCode = ?";

constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 55;
constexpr int kRuleLength = 85;
constexpr double kLineGap = 40;

constexpr std::array<GridColumn, 3> kColumns = {{{"S No", 1000}, {"BranchName", 2500}, {"No.of.Docs", 2000}}};

} // namespace

frmRetunPODReport::frmRetunPODReport(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : PodReportScreen(app, printers, std::move(programFolder), "frmRetunPODReport"),
      LblReturnPODDate(add<ui::Label>("LblReturnPODDate")),
      dtpRetunPODDate(add<ui::DatePicker>("dtpRetunPODDate")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")),
      msgRunsheet(add<ui::FlexGrid>("msgRunsheet")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpRetunPODDate});
    };
    onActivate = [this] { focusFirst({&dtpRetunPODDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpRetunPODDate, {{ui::key::Return,
                                 [this] {
                                     cboBranchCode.clear();
                                     if (inWorkingMonth(dtpRetunPODDate, WorkingDay::Today))
                                         guarded([this] { branchList(); });
                                 }},
                                toExit});
    OnKeyDown(cboBranchCode, {{ui::key::Return, [this] { cmdShow.setFocus(); }}, toExit});
    OnKeyDown(msgRunsheet, {{ui::key::Return, [this] { cmdPrint.setFocus(); }},
                            {ui::key::Escape, [this] {
                                 dtpRetunPODDate.setFocus();
                                 msgRunsheet.setVisible(false);
                             }}});
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRetunPODReport::build() {
    setCaption("Return POD Cumulative Reprt");
    fixSizeCentred(7200, 7440);
    LblReturnPODDate.setCaption(" Return POD Date");
    LblReturnPODDate.move(240, 300, 1560, 300);
    dtpRetunPODDate.move(1800, 240, 1800, 360);
    lblBranchCode.setCaption("Branch Code");
    lblBranchCode.move(240, 780, 1560, 300);
    cboBranchCode.move(1800, 720, 1800, 360);
    cboBranchCode.setStyle(ui::ComboStyle::DropDownList);
    ShowDayMonthYear({&dtpRetunPODDate});
    msgRunsheet.move(240, 1260, 6600, 5040);
    PlaceButtons(1200, 6600, 1680, {&cmdShow, &cmdPrint, &cmdExit});
    cmdShow.setCaption(" &Show");
    cmdExit.setCaption(" E&xit");
    ui::SetTabOrder({&dtpRetunPODDate, &cboBranchCode, &cmdShow, &msgRunsheet, &cmdPrint, &cmdExit});
    GridAlignment();
}

void frmRetunPODReport::GridAlignment() {
    LayoutGrid(msgRunsheet, kColumns);
    msgRunsheet.setVisible(true);
    msgRunsheet.setFixedCols(0);
    msgRunsheet.setColAlignment(0, ui::CellAlign::RightCenter);
    msgRunsheet.setColAlignment(1, ui::CellAlign::LeftCenter);
    msgRunsheet.setColAlignment(2, ui::CellAlign::RightCenter);
}

void frmRetunPODReport::branchList() {
    if (gMainConnection->query(std::string(kCounts) + kGrouped, {dateOf(dtpRetunPODDate)}).eof()) {
        tellNoRows("Record not found", std::string{});
        dtpRetunPODDate.setFocus();
        return;
    }
    fillChoices(cboBranchCode, gMainConnection->query(kBranches, {dateOf(dtpRetunPODDate)}));
    cboBranchCode.setFocus();
}

db::Recordset frmRetunPODReport::counts() const {
    std::string sql = kCounts;
    db::Params params{dateOf(dtpRetunPODDate)};
    if (const std::string branch = Trim(cboBranchCode.text()); !branch.empty()) {
        sql += kOfBranch;
        params.push_back(branch);
    }
    return gMainConnection->query(sql + kGrouped, params);
}

std::string frmRetunPODReport::branchName(const db::Value& code) const {
    const db::Recordset name = gAdminConnection->query(kBranchName, {code});
    return name.eof() ? std::string{} : name.field(std::size_t{0}).asText();
}

void frmRetunPODReport::show() {
    GridAlignment();
    db::Recordset rows = counts();
    if (rows.eof()) {
        tellNoRows("Record not Found", std::string{});
    } else {
        GridRows grid(msgRunsheet);
        std::int64_t total = 0;
        for (; !rows.eof(); rows.moveNext()) {
            const std::int64_t docs = rows["NoOfDocs"].asInteger();
            grid.add({std::to_string(grid.row()), branchName(rows["BranchCode"]), std::to_string(docs)});
            total += docs;
        }
        grid.skip(1);
        grid.set({"", "Grand Total", std::to_string(total)});
    }
    msgRunsheet.setVisible(true);
    msgRunsheet.setFocus();
}

void frmRetunPODReport::print() {
    std::optional<db::Recordset> rows;
    if (!guarded([&] { rows = counts(); })) return;
    if (rows->eof()) {
        tellNoRows("Record not Found", std::string{});
        dtpRetunPODDate.setFocus();
        return;
    }
    // The frame's printer messages, an unreachable printer told in this
    // report's own words.
    printing::TextPrintErrors errors = PrinterErrors();
    errors.notConnectedText = "Printer Not Connected Contact ur Hardware Engineer";
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle.clear();
    PrintReport(
        kPaperForm, kPageLines, printing::Rule(kRuleLength), [this](TextPrint& out, std::int16_t) { PrintHeader(out); },
        [&](TextPrint& out, printing::ReportPages& pages) { return printRows(out, pages, std::move(*rows)); },
        errors, {false, "dtpRetunPODDate"});
}

bool frmRetunPODReport::printRows(TextPrint& out, printing::ReportPages& pages, db::Recordset rows) {
    std::int32_t total = 0;
    for (std::int16_t serial = 1; !rows.eof(); rows.moveNext(), ++serial) {
        const std::int32_t docs = static_cast<std::int32_t>(rows["NoOfDocs"].asInteger());
        out.print({NumberField(serial, 3), gSpaces1, LeftField(branchName(rows["BranchCode"]), 15),
                   gSpaces1, NumberField(docs, 10)});
        out.gap(kLineGap);
        total += docs;
        pages.afterLine();
    }
    out.print({printing::Rule(kRuleLength)});
    out.print({gSpaces10, gSpaces3, "Total No.Docs ", TextItem::Number(total)});
    out.endDoc();
    return true;
}

void frmRetunPODReport::PrintHeader(TextPrint& out) {
    PrintPageTop(out, 0,
                 {.blankLines = 0, .pageIndent = std::nullopt, .blankAfterCity = true, .phoneIndent = std::nullopt});
    const std::string date = DateText(dateOf(dtpRetunPODDate), "dd-MMM-yyyy");
    if (const std::string branch = Trim(cboBranchCode.text()); branch.empty())
        out.print({"ReturnPOD Cumulative Report as on ", date});
    else
        out.print({"ReturnPOD Cumulative Report as on ", date, gSpaces4, "Branch Name : ",
                   branchName(db::Value(branch))});
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({"SNo", gSpaces1, "Branch Name", gSpaces4, "No.of.Docs"});
    out.print({rule});
}

} // namespace despatchly::reports
