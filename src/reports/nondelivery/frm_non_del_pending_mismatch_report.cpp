/*
 * Supplies the register screen it derives from with what is particular to the mismatch list: the
 * query, its parameters, the grid columns, the printed line and the paper form. The base reaches
 * these through the overridden functions. The branch list and the entry list share one condition
 * text and take their values from selection(), so both follow the same rule. Confirming the date
 * fills the branches, and Enter on the branch then enables Screen and Print.
 */
#include "reports/nondelivery/frm_non_del_pending_mismatch_report.h"

#include <array>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/consignment_lookups.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using namespace common;

namespace {

using namespace action_text;

constexpr const char* kForm = "frmNonDelPendingMismatchReport";
constexpr const char* kNoEntries = "Record Not Exist.....!";

// The entries of the day (?) whose destination is a city of the city master
// and whose consignment is not a pending document of the day before (?) of
// the entry's branch and the city's code, of the branch (?, ? once more)
// when it is not blank. A destination that two cities share stands for the
// first of their codes.
constexpr const char* kMismatchRows =
    " FROM tab_NonDelivery n"
    " WHERE n.NDDate = ? AND EXISTS (SELECT 1 FROM CityMaster c WHERE c.CityName = n.Destination)"
    " AND NOT EXISTS (SELECT 1 FROM PendingDoc p WHERE p.PendingDate = ? AND p.BranchCode = n.BranchCode"
    " AND p.ConsignmentNo = n.ConsignNo"
    " AND p.Origin = (SELECT MIN(c.CityCode) FROM CityMaster c WHERE c.CityName = n.Destination))"
    " AND (? = '' OR n.BranchCode = ?)";
// City and pending tables are only tested with EXISTS and never joined, so an entry comes out once
// even when several cities bear its destination's name.
const std::string kEntries = std::string("SELECT n.*") + kMismatchRows +
                             " ORDER BY n.Destination, n.ConsignNo, n.BranchCode";
// The extra condition can be appended because the branch test in the shared text is in brackets;
// without them its OR would take in the rest. An entry with a null branch matches no pending
// document, since null equals nothing, so it is listed when no branch is chosen but has no code to
// offer here.
const std::string kBranches = std::string("SELECT DISTINCT n.BranchCode") + kMismatchRows +
                              " AND n.BranchCode IS NOT NULL ORDER BY n.BranchCode";

// The booking date in the short date form.
std::string_view bookedShort(const Action& action, long long, int, std::string& scratch) {
    // The returned view points into `scratch`, so it holds only until that string is changed or
    // destroyed. A local string here would leave the view dangling.
    scratch = DateText(action[kBookingDate], "dd/MM/yyyy");
    return scratch;
}

using ui::CellAlign;
// The function at the end of each entry gives the cell's text. Several of them serve kFirstLine
// too, so a change of such a function alters both the grid and the paper.
const std::array<RegisterColumn, 12> kColumns = {{
    {{"S.No", 650}, CellAlign::CenterCenter, true, Serial},
    {{"Ref.No", 1200}, CellAlign::LeftCenter, true, Column<kReferenceNo>},
    {{"Con.No", 1200}, CellAlign::LeftCenter, true, Column<kConsignNo>},
    {{"Destination", 2600}, CellAlign::LeftCenter, true, Column<kDestination>},
    {{"Booking Date", 1100}, CellAlign::LeftCenter, true, bookedShort},
    {{"Consignor", 3100}, CellAlign::LeftCenter, false, Consignor},
    {{"Consignee", 3100}, CellAlign::LeftCenter, false, Consignee},
    {{"Reason Code", 1200}, CellAlign::LeftCenter, true, Column<kReasonCode>},
    {{"Status", 1300}, CellAlign::LeftCenter, true, Column<kStatus>},
    {{"R.No", 700}, CellAlign::CenterCenter, true, ReminderOrDash},
    {{"F.Destination", 2400}, CellAlign::LeftCenter, true, ColumnOrDash<kFDestination>},
    {{"Branch Code", 1200}, CellAlign::LeftCenter, true, ColumnOrDash<kBranchCode>},
}};

// Each entry begins with the blanks before the field and then its width. The reference number thus
// starts at column 0 + 3 + 2 = 5 and the consignment number at 5 + 7 + 1 = 13, where kCaptionLine
// has their captions. Gaps and widths add up to 134, the figure that kLayout also holds. A changed
// width moves each field after it, so the caption line has to change too.
const std::array<RegisterField, 10> kFirstLine = {{
    {0, 3, true, Serial},
    {2, 7, false, Column<kReferenceNo>},
    {1, 12, false, Column<kConsignNo>},
    {1, 15, false, Column<kDestination>},
    {1, 10, false, bookedShort},
    {2, 26, false, Column<kFromAddr1>},
    {1, 26, false, Column<kToAddr1>},
    {1, 10, false, Column<kReasonCode>},
    {1, 9, false, Column<kStatus>},
    {1, 5, false, Column<kBranchCode>},
}};

// Each caption starts in the first column of its field; "Detail" stands
// over the status.
constexpr const char* kCaptionLine = "S.No Ref.No  Con.No       Destination     B.Date      Consignor                  "
                                     "Consignee                  ReasonCode Detail    BCode";

// Must stay below kColumns and kFirstLine: objects at namespace scope in one source file are
// initialised in the order of their definitions.
const RegisterLayout kLayout = {kColumns, "NON DELEIVERY MISMATCH REPORT", kCaptionLine, kFirstLine, 54, 26, 30, 134,
                                RegisterClosing::PrintOutTime};

} // namespace

frmNonDelPendingMismatchReport::frmNonDelPendingMismatchReport(ui::Application& app, gfx::Printers& printers,
                                                               std::filesystem::path programFolder)
    : NDRegisterScreen(app, printers, std::move(programFolder), kForm),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")) {
    build("Non Delivery Mismatch Report", {&cmdScreen, &cmdPrint, &cmdReprint, &cmdExit});
    lblTitle.setCaption("Non Delivery Mismatch Report");
    // Above the list, which stands 375 twips below the top.
    lblTitle.move(lblTitle.left(), 30, lblTitle.width(), 345);
    lblDate.setCaption("Non Del Date");
    lblDate.move(840, 660, 1500, 300);
    dtpDate.move(840, 960, 1800, 360);
    lblBranchCode.setCaption("Branch Code");
    lblBranchCode.move(3600, 660, 1500, 300);
    // A drop-down list takes no typed text, so selection() reads either a listed code or a blank.
    cboBranchCode.setStyle(ui::ComboStyle::DropDownList);
    cboBranchCode.move(3600, 960, 1800, 360);
    // The list's area begins at 375 and so covers the date and branch controls, which stand
    // between 660 and 1320; only the title lies above it.
    msgScreen.move(0, 375, 11340, 7350);
    ui::SetTabOrder({&dtpDate, &cboBranchCode, &cmdScreen, &cmdPrint, &cmdReprint, &cmdExit, &msgScreen,
                     &reprintFrame.txtStartPageNo, &reprintFrame.txtEndPageNo, &reprintFrame.cmdFraReprint,
                     &reprintFrame.cmdCancel});
    // Enter on the branch, blank or not, enables Screen and Print, and does so before the focus
    // moves to Screen.
    OnKeyDown(cboBranchCode, {{ui::key::Return,
                               [this] {
                                   cmdScreen.setEnabled(true);
                                   cmdPrint.setEnabled(true);
                                   cmdScreen.setFocus();
                               }},
                              {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
}

// The values follow the order of the question marks in kMismatchRows: the entry day, the pending
// day, then the branch twice, once for the blank test and once for the comparison. The day before
// is found by calendar arithmetic, so the first of a month gives the last day of the month before
// it.
db::Params frmNonDelPendingMismatchReport::selection() const {
    const db::DateTime day = dateOf(dtpDate);
    const db::DateTime before = nondelivery::DayOf(dtpDate.date() - std::chrono::days{1});
    const std::string branch = Trim(cboBranchCode.text());
    return {day, before, branch, branch};
}

bool frmNonDelPendingMismatchReport::Load_BranchCodes() {
    // Clearing comes before selection() reads the combo. With a branch still chosen, the query
    // would be narrowed to that branch and the others would drop out of the list.
    cboBranchCode.clear();
    fillDistinct(cboBranchCode, gMainConnection->query(kBranches, selection()));
    return cboBranchCode.listCount() > 0;
}

// The `return` inside the lambda leaves only the lambda. A day without branches is told to the
// user and a failed query makes guarded() give false; in both cases the focus goes back to the
// date, and only a filled list moves it on.
void frmNonDelPendingMismatchReport::dateConfirmed() {
    if (!guarded([this] {
            if (Load_BranchCodes()) {
                cboBranchCode.setFocus();
                return;
            }
            tellNoRows(kNoEntries);
            dtpDate.setFocus();
        }))
        dtpDate.setFocus();
}

const RegisterLayout& frmNonDelPendingMismatchReport::layout() const { return kLayout; }

// Runs the query on each call, hands the rows to `reader` and gives back their number. The
// optional is always filled here, and hasActions() relies on that when it dereferences the result.
std::optional<long long> frmNonDelPendingMismatchReport::readActions(const db::Connection::RowReader& reader) {
    return gMainConnection->queryRows(kEntries, selection(), reader).rows;
}

// The order of the test matters: for the other clicks the first half is already true and no query
// runs. For Reprint the rows are read with a reader that ignores them, just to learn whether there
// are any.
bool frmNonDelPendingMismatchReport::hasActions(Click click) {
    // Screen and Print of an empty list do nothing; its range is refused.
    if (click != Click::Reprint || *readActions([](const db::Row&) {}) > 0) return true;
    tellNoRows(kNoEntries);
    return false;
}

// Printing a range and printing the whole list are looked up under separate names, so each can
// have its own paper form and error convention.
const NDPrintout& frmNonDelPendingMismatchReport::printout(bool range) const {
    return NDPrintoutOf(kForm, range ? "Reprint" : "Print");
}

} // namespace despatchly::reports
