/*
 * Shows, prints and exports one day's non-delivery entries of a single status. A table holds the
 * grid columns, title, captions and printed line for each status, and report() picks the row from
 * gNDAction each time it is called. The base class asks for the layout, the rows, the printout and
 * the next focus through the overrides, so the three reports differ by table data and not by code.
 * The Excel button is this class's own and works from the filled grid.
 */
#include "reports/nondelivery/frm_daily_report.h"

#include <algorithm>
#include <array>

#include "common/shared_state.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"

namespace despatchly::reports {

using common::gNDAction;

namespace {

using namespace action_text;

constexpr const char* kForm = "frmDailyReport";
constexpr const char* kTable = "tab_NonDelivery";
constexpr const char* kTitle = "Kimbrelo";

// An entry without a piece count is shown as one piece. The serial parameters are unused and stand
// only to fit the signature that the columns share.
std::string_view pieces(const Action& action, long long, int, std::string& scratch) {
    return action[kNoOfPcs].isNull() ? "1" : action.text(kNoOfPcs, scratch);
}
// The weight with its three decimals, as either engine stores it.
std::string_view weight(const Action& action, long long, int, std::string& scratch) {
    // An empty weight is shown as zero. Otherwise the returned view points into scratch, so it
    // holds only until scratch is next changed.
    if (action[kWeight].isNull()) return "0.000";
    scratch = action[kWeight].asDecimal(3).toString();
    return scratch;
}
// The stored date and time in its text form.
std::string_view entryDate(const Action& action, long long, int, std::string& scratch) {
    // An entry without an entry date shows its creation date instead.
    scratch = GeneralDateText(action[action[kEntryDate].isNull() ? kCreateDate : kEntryDate]);
    return scratch;
}

using ui::CellAlign;
// Columns that several reports share are defined once and copied into the arrays below. Objects in
// one source file are initialised from top to bottom, so these must stay above the arrays, and the
// arrays above kReports.
const RegisterColumn kSerial = {{"S.No", 800}, CellAlign::CenterCenter, true, Serial};
const RegisterColumn kDestinationColumn = {{"Destination", 2800}, CellAlign::LeftCenter, true, Column<kDestination>};
const RegisterColumn kReference = {{"Ref.No", 1500}, CellAlign::LeftCenter, true, Column<kReferenceNo>};
const RegisterColumn kConsignment = {{"Con.No", 1500}, CellAlign::LeftCenter, true, Column<kConsignNo>};
const RegisterColumn kBooked = {{"Booking Date", 1500}, CellAlign::LeftCenter, true, BookedOn};
const RegisterColumn kConsignor = {{"Consignor", 3300}, CellAlign::LeftCenter, false, Consignor};
const RegisterColumn kConsignee = {{"Consignee", 3300}, CellAlign::LeftCenter, false, Consignee};
const RegisterColumn kReason = {{"Reason Code", 1700}, CellAlign::LeftCenter, true, Column<kReasonCode>};
const RegisterColumn kBranch = {{"Branch Code", 1700}, CellAlign::LeftCenter, true, Column<kBranchCode>};

const std::array<RegisterColumn, 9> kReturnColumns = {
    {kSerial, kDestinationColumn, kReference, kConsignment, kBooked, kConsignor, kConsignee, kReason, kBranch}};
// The remainder list defines its own branch column, because it is centred here while the shared
// kBranch is aligned left.
const std::array<RegisterColumn, 10> kRemainderColumns = {
    {kSerial, kDestinationColumn, kReference, kConsignment, kBooked, kConsignor, kConsignee, kReason,
     {{"R.No", 800}, CellAlign::LeftCenter, true, Column<kRemainderNo>},
     {{"Branch Code", 1700}, CellAlign::CenterCenter, true, Column<kBranchCode>}}};
// Remarks, pieces, weight, entry date and branch code appear only on the grid and in the workbook;
// kMisrouteLine does not print them.
const std::array<RegisterColumn, 13> kMisrouteColumns = {
    {kSerial, kDestinationColumn, kReference, kConsignment, kBooked, kConsignor, kConsignee,
     {{"Forward To", 2500}, CellAlign::LeftCenter, true, Column<kFDestination>},
     kBranch,
     {{"Remarks", 1700}, CellAlign::General, false, Column<kRemarks1>},
     {{"Pieces", 1400}, CellAlign::General, false, pieces},
     {{"Weight", 1500}, CellAlign::General, false, weight},
     {{"Entry Date", 2000}, CellAlign::General, false, entryDate}}};

// Each field gives the blanks before it, then its width. The serial fills columns 0 to 2, two
// blanks put the destination at 5, and its 16 characters plus one blank put the consignment number
// at 22, where kReturnCaptions has "Con.No". A changed width therefore needs the captions moved as
// well.
const std::array<RegisterField, 8> kReturnLine = {{
    {0, 3, true, Serial},
    {2, 16, false, Column<kDestination>},
    {1, 12, false, Column<kConsignNo>},
    {1, 10, false, BookedOn},
    {2, 27, false, Column<kFromAddr1>},
    {1, 27, false, Column<kToAddr1>},
    {1, 12, false, Column<kReasonCode>},
    {2, 5, false, Column<kBranchCode>},
}};
const std::array<RegisterField, 9> kRemainderLine = {{
    {0, 3, true, Serial},
    {3, 20, false, Column<kDestination>},
    {1, 12, false, Column<kConsignNo>},
    {1, 10, false, BookedOn},
    {2, 27, false, Column<kFromAddr1>},
    {1, 27, false, Column<kToAddr1>},
    {1, 15, false, Column<kReasonCode>},
    {2, 3, false, Column<kRemainderNo>},
    {1, 5, false, Column<kBranchCode>},
}};
const std::array<RegisterField, 8> kMisrouteLine = {{
    {1, 3, true, Serial},
    {2, 20, false, Column<kDestination>},
    {1, 8, false, Column<kReferenceNo>},
    {1, 12, false, Column<kConsignNo>},
    {1, 10, false, BookedOn},
    {1, 27, false, Column<kFromAddr1>},
    {1, 27, false, Column<kToAddr1>},
    {1, 20, false, Column<kFDestination>},
}};

// Each caption starts in the first column of its field ("Consignee" and
// "Forward To" of the misroutes one further on).
constexpr const char* kReturnCaptions = "S.No Destination      Con.No       B.Date      Consignor                   "
                                        "Consignee                   Reason Code   B.Code";
// These captions follow the wider spacing of kRemainderLine: the destination starts at column 6
// and the consignment number at 6 + 20 + 1 = 27.
constexpr const char* kRemainderCaptions = "S.No  Destination          Con.No       B.Date      Consignor            "
                                           "       Consignee                   Reason Code     R.No BCode";
constexpr const char* kMisrouteCaptions = "S.No Destination           Ref.No   Con.No       B.Date     Consignor      "
                                          "              Consignee                    Forward To";

struct StatusReport {
    const char* status;
    RegisterLayout layout;
    // The focus after a printed range.
    bool rangeToDate;
};
// The first entry is also the fallback of report(), so changing the order changes what an unknown
// status shows.
const std::array<StatusReport, 3> kReports = {{
    {"Return",
     {kReturnColumns, "RETURN DAILY REPORT", kReturnCaptions, kReturnLine, 47, 27, 25, 136,
      RegisterClosing::TotalLine},
     true},
    {"Remainder",
     {kRemainderColumns, "REMAINDER DAILY REPORT", kRemainderCaptions, kRemainderLine, 52, 27, 30, 134,
      RegisterClosing::TotalLine},
     false},
    {"Misroute",
     {kMisrouteColumns, "MISROUTE DAILY REPORT", kMisrouteCaptions, kMisrouteLine, 60, 27, 30, 134,
      RegisterClosing::TotalLine},
     false},
}};

// The report of the status the menu command set; the menu sets one of the
// three.
const StatusReport& report() {
    // An unknown status gives the first report instead of an error, so callers can use the result
    // without a test.
    const auto found = std::find_if(kReports.begin(), kReports.end(),
                                    [](const StatusReport& r) { return gNDAction == r.status; });
    return found == kReports.end() ? kReports.front() : *found;
}

// The day becomes midnight of that same day with no time zone step, so the date cannot shift.
std::string format(std::chrono::local_days day, const char* pattern) {
    return ui::formatDateTime(std::chrono::local_seconds{day}, pattern);
}

} // namespace

frmDailyReport::frmDailyReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : NDRegisterScreen(app, printers, std::move(programFolder), kForm), cmdExcel(add<ui::CommandButton>("cmdExcel")) {
    // Runs in the constructor body because the button list includes cmdExcel, which exists only
    // once the member initialisers are done.
    build("Daily Report", {&cmdScreen, &cmdPrint, &cmdReprint, &cmdExcel, &cmdExit});
    lblDate.setCaption("Non Del Date");
    lblDate.move(1500, 900, 1140, 300);
    cmdExcel.setCaption("&Excel");
    cmdExcel.onClick = [this] { exportList(); };
}

// The reference points into the constant table kReports, so it stays valid after the call.
const RegisterLayout& frmDailyReport::layout() const { return report().layout; }

std::optional<long long> frmDailyReport::readActions(const db::Connection::RowReader& reader) {
    using nondelivery::ValueForm;
    // Selects by the day in the picker and the current status, sorted by destination and then
    // reference number. The status goes in as a literal made by DataStr, unlike the date.
    return readRegister(
        {kTable,
         "",
         {{"NDDate", dateOf(dtpDate)},
          {"Status", db::Value(nondelivery::gMaster().DataStr(report().status, true)), ValueForm::Literal}},
         "",
         "Destination,ReferenceNo"},
        reader);
}

// Asks for the same day and status as readActions, so the two conditions must be changed together.
// The click makes no difference to the answer.
bool frmDailyReport::hasActions(Click) {
    if (nondelivery::gNonDelivery().IsDataExists(kTable, "NDDate", dateOf(dtpDate), "Status",
                                                 nondelivery::gMaster().DataStr(report().status, true)))
        return true;
    app().msgBox("There is No Records in " + format(dtpDate.date(), "dd-MMM-yyyy"), ui::MsgIcon::Information, kTitle);
    return false;
}

const NDPrintout& frmDailyReport::printout(bool range) const {
    // The printout is looked up by form and name: for returns the name is "Return", or "Reprint
    // Return" for a range. A new status needs a printout under both names.
    return NDPrintoutOf(kForm, (range ? "Reprint " : "") + std::string(report().status));
}

ui::Control& frmDailyReport::afterRange() {
    // Of the three reports only the returns go back to the date; the others go on to Exit.
    if (report().rangeToDate) return dtpDate;
    return cmdExit;
}

// Exports the grid as it stands without reading the entries again. For misroutes the first text is
// "Misroute_Report_" followed by the day, and the heading repeats the status and the day.
void frmDailyReport::exportList() {
    // The workbook takes the day of the list it holds; before any list, the
    // day in the picker.
    const std::string day = format(shownDay().value_or(dtpDate.date()), "dd-MMM-yy");
    const std::string status = report().status;
    exportGrid(status + "_Report_" + day, msgScreen, status + " - Daily Report - " + " As on :" + day, "");
}

} // namespace despatchly::reports
