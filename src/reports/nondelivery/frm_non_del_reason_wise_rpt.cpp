/*
 * Counts one day's non-delivery entries per reason, for all branches or one, and shows them on a
 * grid or prints them on a page. Entering a date that has data fills the combo with branch names.
 * Show and Print each call reasons() afresh through found(), so both follow the controls as they
 * stand. Branches are read over the admin connection and the counts over the main one, which is
 * why a branch name is turned into its code by a query of its own.
 */
#include "reports/nondelivery/frm_non_del_reason_wise_rpt.h"

#include <array>
#include <string>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/cls_non_delivery.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kForm = "frmNonDelReasonWiseRpt";
constexpr const char* kTitle = "Kimbrelo";
constexpr const char* kNoRecords = "There is No Records Found";
constexpr const char* kBranchNames = "SELECT BranchName, BranchCode FROM BranchMaster ORDER BY BranchCode";
constexpr const char* kBranchOfName = "SELECT BranchCode FROM BranchMaster WHERE BranchName = ?";
// The left join keeps entries whose reason code is not in the master; their name is null. The text
// ends inside the WHERE clause, so kOfBranch and then kGrouped can follow.
constexpr const char* kReasons =
    "SELECT n.ReasonCode, r.ReasonName, COUNT(n.ConsignNo) AS Total FROM tab_NonDelivery n "
    "LEFT JOIN Run_ReasonMaster r ON r.ReasonCode = n.ReasonCode WHERE n.NDDate = ?";
constexpr const char* kOfBranch = " AND n.BranchCode = ?";
// Entries without a reason code sort among the blank codes, at the front.
constexpr const char* kGrouped = " GROUP BY n.ReasonCode, r.ReasonName ORDER BY COALESCE(n.ReasonCode, '')";
constexpr int kCentredIn = 36;

const std::array<GridColumn, 4> kColumns = {
    {{"S.No", 900}, {"Reason Code", 1800}, {"Reason Name", 5500}, {"No. of Docs", 1700}}};

std::string rule() { return Blanks(5) + printing::Rule(64); }

} // namespace

frmNonDelReasonWiseRpt::frmNonDelReasonWiseRpt(ui::Application& app, gfx::Printers& printers,
                                               std::filesystem::path programFolder)
    : NDCountScreen(app, printers, std::move(programFolder), kForm),
      lblNonDelDate(add<ui::Label>("lblNonDelDate")),
      dtpNonDelDate(add<ui::DatePicker>("dtpNonDelDate")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")),
      CmdShow(add<ui::CommandButton>("CmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      MsgReason(add<ui::FlexGrid>("MsgReason")) {
    build();
    onLoad = [this] { loadBackground(); };
    // This is done on activation and not on load, so each activation sets the date back to today
    // and hides the grid with the figures of an earlier date.
    onActivate = [this] {
        setToday({&dtpNonDelDate});
        focusFirst({&dtpNonDelDate});
        MsgReason.setVisible(false);
    };
    OnKeyDown(dtpNonDelDate,
              {{ui::key::Return, [this] { dateEntered(); }}, {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(cboBranchCode, {{ui::key::Return, [this] { CmdShow.setFocus(); }},
                              {ui::key::Escape, [this] { dtpNonDelDate.setFocus(); }},
                              {ui::key::Up, [this] { dtpNonDelDate.setFocus(); }}});
    // Enter on Show runs it: the grid it moves to is shown by Show alone.
    OnKeyDown(CmdShow, {{ui::key::Return, [this] { show(); }},
                        {ui::key::Up, [this] { cboBranchCode.setFocus(); }},
                        {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(MsgReason, {{ui::key::Return, [this] { cmdPrint.setFocus(); }},
                          {ui::key::Escape,
                           [this] {
                               // The focus leaves the grid before the grid is hidden, so it does
                               // not stay on an invisible control.
                               dtpNonDelDate.setFocus();
                               MsgReason.setVisible(false);
                           }}});
    CmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmNonDelReasonWiseRpt::build() {
    setCaption("Non Delivery Reason Wise Report");
    move(0, 0, 10800, 7800);
    lblNonDelDate.setCaption("NonDeliveryDate");
    lblNonDelDate.move(600, 420, 1500, 300);
    dtpNonDelDate.move(2160, 360, 1800, 360);
    ShowDayMonthYear({&dtpNonDelDate});
    lblBranchCode.setCaption("Branch Code");
    lblBranchCode.move(4500, 420, 1200, 300);
    cboBranchCode.move(5760, 360, 3000, 360);
    CmdShow.setCaption("&Show");
    cmdPrint.setCaption("&Print");
    cmdExit.setCaption("E&xit");
    int left = 2160;
    // The buttons come to stand at 2160, 3660 and 5160, the first one in line with the date
    // picker.
    for (ui::CommandButton* button : {&CmdShow, &cmdPrint, &cmdExit}) {
        button->move(left, 960, 1215, 450);
        left += 1500;
    }
    MsgReason.move(240, 1620, 10200, 5700);
    ui::SetTabOrder({&dtpNonDelDate, &cboBranchCode, &CmdShow, &cmdPrint, &cmdExit, &MsgReason});
}

// A date outside the working month stops before any query. For a day without entries the branch
// list is emptied, so a name chosen for an earlier date does not stay behind, and the focus
// returns to the date.
void frmNonDelReasonWiseRpt::dateEntered() {
    if (!inWorkingMonth(dtpNonDelDate, WorkingDay::Picked)) return;
    guarded([this] {
        if (!nondelivery::gNonDelivery().IsDataExists("tab_NonDelivery", "NDDate", dateOf(dtpNonDelDate))) {
            app().msgBox("There is No Data in this Dates", ui::MsgIcon::Information, kTitle);
            cboBranchCode.clear();
            dtpNonDelDate.setFocus();
            return;
        }
        FillBranchNameList();
        cboBranchCode.setFocus();
    });
}

// The names come from the whole branch master, not only from branches with entries on the day, so
// a listed branch may well count nothing. When the master is empty the message is shown and
// dateEntered() still moves on to the combo; left blank, it means all branches.
void frmNonDelReasonWiseRpt::FillBranchNameList() {
    db::Recordset rows = common::gAdminConnection->query(kBranchNames);
    if (rows.eof()) {
        app().msgBox("There is no Branch ", ui::MsgIcon::Information, common::gAppTitle);
        return;
    }
    fillChoices(cboBranchCode, std::move(rows));
}

void frmNonDelReasonWiseRpt::FormatReasonGrid() {
    LayoutGrid(MsgReason, kColumns);
    MsgReason.setColAlignment(2, ui::CellAlign::LeftCenter);
    MsgReason.setColAlignment(3, ui::CellAlign::RightCenter);
    // Selection goes by whole rows, and the selection is then stretched to column 3, the last of
    // the four. A column added to kColumns needs this index raised as well.
    MsgReason.setSelectionMode(ui::GridSelection::ByRow);
    MsgReason.setColSel(3);
}

// A blank name leaves the branch condition out and counts all branches. Otherwise the condition
// and its value are added together, after the date, to keep the marks and the parameters in step.
std::vector<CountGroup> frmNonDelReasonWiseRpt::reasons() {
    std::string sql = kReasons;
    db::Params params{dateOf(dtpNonDelDate)};
    if (const std::string name = common::Trim(cboBranchCode.text()); !name.empty()) {
        // The last branch of the name counts; an unknown name is no branch.
        std::string code;
        for (db::Recordset rows = common::gAdminConnection->query(kBranchOfName, {name}); !rows.eof(); rows.moveNext())
            code = rows.field(std::size_t{0}).asText();
        sql += kOfBranch;
        params.push_back(code);
    }
    // Two text columns stand before the count, so in each group texts[0] is the reason code,
    // texts[1] the reason name and counts[0] the number of documents. The printed line in print()
    // relies on these places.
    return ReadCountGroups(common::gMainConnection->query(sql + kGrouped, params), 2);
}

// When nothing is found or the query fails, the grid stays visible but each cell is blanked, the
// caption row 0 included, so that old figures do not stand under a new date. The captions come
// back with FormatReasonGrid(), which runs only once there are groups to show.
void frmNonDelReasonWiseRpt::show() {
    MsgReason.setVisible(true);
    std::vector<CountGroup> groups;
    if (!found([this] { return reasons(); }, groups, kNoRecords, kTitle, dtpNonDelDate)) {
        for (int r = 0; r < MsgReason.rows(); ++r)
            for (int c = 0; c < MsgReason.cols(); ++c) MsgReason.setTextMatrix(r, c, "");
        return;
    }
    FormatReasonGrid();
    FillCountGrid(MsgReason, 1, groups, 2, "Grand Total");
    MsgReason.setFocus();
}

// The groups are read before printing starts, so an empty day or a failed query never reaches the
// printer.
void frmNonDelReasonWiseRpt::print() {
    std::vector<CountGroup> groups;
    if (!found([this] { return reasons(); }, groups, kNoRecords, kTitle, dtpNonDelDate)) return;
    printCounts(dtpNonDelDate, [&](TextPrint& out) {
        return PrintCountPage(out, groups,
                              {[&] { PrnHeader(out, 1); },
                               [](int serial, const CountGroup& group) {
                                   return Blanks(5) + NumberField(serial, 3) + Blanks(3) +
                                          LeftField(group.texts[0], 12) + Blanks(2) + LeftField(group.texts[1], 30) +
                                          Blanks(5) + NumberField(group.counts[0], 5);
                               },
                               rule(),
                               [](std::int64_t total) {
                                   return Blanks(28) + LeftField("Grand Total", 25) + Blanks(8) +
                                          NumberField(total, 5);
                               }});
    });
    // Reached once the print call returns, whatever came of it; the early return above does not
    // pass here.
    dtpNonDelDate.setFocus();
}

// The date is read from the picker when the header is printed, not kept with the groups, so the
// picker must not change between the count and the print.
void frmNonDelReasonWiseRpt::PrnHeader(TextPrint& out, int pageNo) {
    PrintCountHeaderTop(out, pageNo, kCentredIn);
    out.print({Blanks(5), "Non Delivery Reason Wise Report :", " ", LongDate(dtpNonDelDate)});
    out.print({rule()});
    out.print({"Sl.No", Blanks(2), "Reason Code", Blanks(2), "Reason Name", Blanks(19), "Total Documents"});
    out.print({rule()});
}

} // namespace despatchly::reports
