#include "reports/pod/frm_non_del_docs_rpt.h"

#include <array>
#include <cstdint>

#include "common/shared_state.h"
#include "common/text_fields.h"

namespace despatchly::reports {

using namespace common;

namespace {

constexpr const char* kBranches = "SELECT DISTINCT BranchCode FROM RunsheetDetails WHERE RunsheetDate = ? "
                                  "AND RTRIM(ReasonCode) <> '' ORDER BY BranchCode";
constexpr const char* kCounts = "SELECT BranchCode, COUNT(ConsignmentNo) AS Docs FROM RunsheetDetails "
                                "WHERE RunsheetDate = ? AND ReturnPODDate IS NOT NULL "
                                "AND RTRIM(ReasonCode) NOT IN ('DE', 'DEL')";
constexpr const char* kOfBranch = " AND BranchCode = ?";
constexpr const char* kGrouped = " GROUP BY BranchCode";
constexpr const char* kBranchCode = "SELECT BranchCode FROM BranchMaster WHERE BranchName = ?";

constexpr std::array<GridColumn, 4> kColumns = {
    {{"S.No", 800}, {"BCode", 1500}, {"Branch Name", 2500}, {"Non.Delv.Docs", 2000}}};

} // namespace

frmNonDelDocsRpt::frmNonDelDocsRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : PodReportScreen(app, printers, std::move(programFolder), "frmNonDelDocsRpt"),
      lblArea(add<ui::Label>("lblArea")),
      lblRDateDate(add<ui::Label>("lblRDateDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      Label1(add<ui::Label>("Label1")),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgDel(add<ui::FlexGrid>("msgDel")),
      proBar(add<ui::ProgressBar>("proBar")) {
    build();
    WireDateBranchReport({dtpFromDate, cboBCode, msgDel, cmdShow, cmdPrint, cmdExit, proBar}, kBranches,
                         BlankBranch::MovesOn, [this] { show(); });
    // No printout of this report exists: the button stays without an action.
}

void frmNonDelDocsRpt::build() {
    setCaption(" Non Delivered Docs Report ");
    fixSizeCentred(8100, 7560);
    lblArea.setCaption(" Non Delivered Docs Report ");
    lblArea.setFontBold(true);
    lblArea.move(2460, 120, 2700, 360);
    lblRDateDate.setCaption(" Date");
    lblRDateDate.move(240, 660, 720, 300);
    dtpFromDate.move(960, 600, 1800, 360);
    Label1.setCaption(" Branch");
    Label1.move(3120, 660, 900, 300);
    cboBCode.move(4020, 600, 3000, 360);
    ShowDayMonthYear({&dtpFromDate});
    msgDel.move(240, 1140, 7140, 5040);
    proBar.move(240, 6240, 7140, 240);
    PlaceButtons(1560, 6720, 1680, {&cmdShow, &cmdPrint, &cmdExit});
    ui::SetTabOrder({&dtpFromDate, &cboBCode, &cmdShow, &msgDel, &cmdPrint, &cmdExit});
    layoutGrid();
}

void frmNonDelDocsRpt::layoutGrid() {
    LayoutGrid(msgDel, kColumns);
    msgDel.setFixedCols(0);
    msgDel.setColAlignment(0, ui::CellAlign::RightCenter);
    msgDel.setColAlignment(1, ui::CellAlign::LeftCenter);
    msgDel.setColAlignment(2, ui::CellAlign::LeftCenter);
    msgDel.setColAlignment(3, ui::CellAlign::RightCenter);
}

void frmNonDelDocsRpt::show() {
    layoutGrid();
    std::string sql = kCounts;
    db::Params params{dateOf(dtpFromDate)};
    if (const std::string branch = Trim(cboBCode.text()); !branch.empty()) {
        sql += kOfBranch;
        params.push_back(branch);
    }
    db::Recordset counts = gMainConnection->query(sql + kGrouped, params);
    if (counts.eof()) {
        tellNoRows("Records Not Found ", std::string{});
        dtpFromDate.setFocus();
        return;
    }
    ResetProgress(proBar);
    GridRows rows(msgDel);
    std::int64_t total = 0;
    for (; !counts.eof(); counts.moveNext()) {
        const std::string branch = counts["BranchCode"].asText();
        const db::Recordset code = gAdminConnection->query(kBranchCode, {branch});
        const std::int64_t docs = counts["Docs"].asInteger();
        rows.add({std::to_string(rows.row()), code.eof() ? std::string{} : code.field(std::size_t{0}).asText(), branch,
                  std::to_string(docs)});
        AdvanceProgress(proBar);
        total += docs;
    }
    rows.set({"", "", "No.of Docs", std::to_string(total)});
    msgDel.setFocus();
    proBar.setVisible(false);
}

} // namespace despatchly::reports
