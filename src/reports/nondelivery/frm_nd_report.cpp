/*
 * Counts the non-delivery actions of a span of days by status, for one branch or for all, and
 * shows or prints the result. Both buttons call totals() through found(), which fills the local
 * groups or makes them stop. The branch list is read from the admin connection, the counts from
 * the main one. The dates and the branch text are read from the controls for the query and again
 * for the page header, so both describe the same choice as long as the controls stay unchanged.
 */
#include "reports/nondelivery/frm_nd_report.h"

#include <array>
#include <string>

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kForm = "frmNDReport";
constexpr const char* kTitle = "Kimbrelo";
constexpr const char* kNoRecords = "There is No Records Found";
constexpr const char* kBranches = "SELECT DISTINCT BranchCode FROM BranchMaster";
// This text ends inside the WHERE clause, so that kOfBranch can be added before kGrouped closes
// the statement. The leading space of both additions keeps the joined words apart. Misroutes are
// counted here, as no status is excluded.
constexpr const char* kTotals = "SELECT Status, COUNT(ConsignNo) AS Total FROM tab_NonDelivery "
                                "WHERE NDDate >= ? AND NDDate <= ?";
constexpr const char* kOfBranch = " AND BranchCode = ?";
constexpr const char* kGrouped = " GROUP BY Status ORDER BY COALESCE(Status, '')";
constexpr int kCentredIn = 36;

const std::array<GridColumn, 3> kColumns = {
    {{"Serial No", 1200}, {"Non Delivery Type", 4500}, {"  Total Documents", 2200}}};
constexpr std::array<ui::CellAlign, 3> kAligns = {ui::CellAlign::CenterCenter, ui::CellAlign::LeftCenter,
                                                  ui::CellAlign::LeftCenter};

// The 11 blanks are the indent that the title and the captions of PrnHeader also start with; a
// change to it has to be made in all of them.
std::string rule() { return Blanks(11) + printing::Rule(59); }

} // namespace

frmNDReport::frmNDReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : NDRangeScreen(app, printers, std::move(programFolder), kForm, "DateWise Non Delivery  Report"),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      Label1(add<ui::Label>("Label1")),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")) {
    build();
    onLoad = [this] {
        // The result is not looked at, so the background, dates and hidden grid are set up whether
        // or not the branch list could be read.
        guarded([this] { FillBranchCodeList(); });
        loadBackground();
        setToday({&dtpFromDate, &dtpToDate});
        msgGrid.setVisible(false);
        lblEscape.setVisible(false);
    };
    onFromDateEnter([this] { dtpToDate.setFocus(); });
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { toDateEntered(); }},
                          {ui::key::PageUp, [this] { dtpFromDate.setFocus(); }},
                          {ui::key::Escape, [this] { unload(); }}});
    OnKeyDown(cboBranchCode, {{ui::key::Return, [this] { cmdShow.setFocus(); }},
                              {ui::key::Escape, [this] { dtpFromDate.setFocus(); }}});
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
}

void frmNDReport::build() {
    lblToDate.setCaption("To Date");
    ShowDayMonthYear({&dtpToDate});
    Label1.setCaption("Branch Code");
    placeControls(9000, "From Date", {{&lblToDate, &dtpToDate}, {&Label1, &cboBranchCode}});
}

void frmNDReport::FillBranchCodeList() {
    fillChoices(cboBranchCode, common::gAdminConnection->query(kBranches));
}

// Runs when Return is pressed in the second date. The month is checked before the order of the two
// dates, and the focus moves on to the branch once both checks have passed.
void frmNDReport::toDateEntered() {
    if (!inWorkingMonth(dtpToDate, WorkingDay::Picked)) return;
    if (!periodInOrder(dtpFromDate, dtpToDate, "To Date Cannot be Lessthan From Date", &dtpToDate, kTitle)) return;
    cboBranchCode.setFocus();
}

void frmNDReport::FlexFormat() { layOut(kColumns, kAligns); }

std::vector<CountGroup> frmNDReport::totals() {
    std::string sql = kTotals;
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate)};
    // An empty branch text means all branches. With a branch given, its condition and its value
    // are added together, which keeps three question marks matched by three values in the order
    // from, to, branch; without one there are two of each.
    if (const std::string branch = cboBranchCode.text(); !branch.empty()) {
        sql += kOfBranch;
        params.push_back(branch);
    }
    // The order uses COALESCE, so a group without a status sorts as an empty text, ahead of the
    // named ones.
    return ReadCountGroups(common::gMainConnection->query(sql + kGrouped, params), 1);
}

void frmNDReport::show() {
    std::vector<CountGroup> groups;
    if (!found([this] { return totals(); }, groups, kNoRecords, kTitle, dtpFromDate)) return;
    FlexFormat();
    FillCountGrid(msgGrid, 1, groups, 1, "NonDelivery Total");
    msgGrid.setVisible(true);
    // Columns count from 0, so 2 is the last of the three, the total.
    msgGrid.setColSel(2);
    msgGrid.setFocus();
}

void frmNDReport::print() {
    std::vector<CountGroup> groups;
    if (!found([this] { return totals(); }, groups, kNoRecords, kTitle, dtpFromDate)) return;
    // PrintCountPage receives the header, the line of a group, the rule and the total line as
    // separate pieces. The lambdas refer to groups and out, which live only as long as this call,
    // so they must not be kept for later.
    printCounts(dtpFromDate, [&](TextPrint& out) {
        return PrintCountPage(out, groups,
                              {[&] { PrnHeader(out, 1); },
                               [](int serial, const CountGroup& group) {
                                   return Blanks(12) + NumberField(serial, 3) + Blanks(3) +
                                          LeftField(group.texts[0], 25) + Blanks(8) + NumberField(group.counts[0], 5);
                               },
                               rule(),
                               [](std::int64_t total) {
                                   // The 18 blanks equal the 12 blanks, 3 digits of serial number
                                   // and 3 blanks ahead of the name in a group's line, so label
                                   // and total stand in the columns of the names and counts above.
                                   return Blanks(18) + LeftField("Non Delivery Total", 25) + Blanks(8) +
                                          NumberField(total, 5);
                               }});
    });
}

void frmNDReport::PrnHeader(TextPrint& out, int pageNo) {
    PrintCountHeaderTop(out, pageNo, kCentredIn);
    std::string title = "Non Delivery Report : " + LongDate(dtpFromDate) + " - " + LongDate(dtpToDate);
    // The branch is named on the page under the same condition that narrows the query in totals(),
    // so a title without one stands for all branches.
    if (const std::string branch = cboBranchCode.text(); !branch.empty()) title += "  Branch : " + branch;
    out.print({Blanks(11), title});
    out.print();
    out.print({rule()});
    out.print({Blanks(11), "Sl.No", Blanks(2), "Non Delivery Type", Blanks(19), "Total Documents"});
    out.print({rule()});
    out.print();
}

} // namespace despatchly::reports
