/*
 * Supplies what is particular to the daily register, while the inherited NDRegisterScreen provides
 * the controls used here. The overrides hand over the column layout, the day's rows, the check for
 * an empty day and the printout to use. The check and the reading both take the day from dtpDate
 * when they are called, so they follow the picker and keep no copy of the date.
 */
#include "reports/nondelivery/frm_nd_daily_report.h"

#include <array>

#include "nondelivery/cls_non_delivery.h"
#include "platform/ui/application.h"

namespace despatchly::reports {

namespace {

using namespace action_text;

constexpr const char* kForm = "frmNDDailyReport";
constexpr const char* kTable = "tab_NonDelivery";
constexpr const char* kTitle = "Kimbrelo";


using ui::CellAlign;
// Pairs each caption and width with the function that supplies the cell's text. This array has to
// stay above kLayout, whose initializer uses it, because objects at namespace scope in one source
// file are initialized in the order of their definition.
const std::array<RegisterColumn, 12> kColumns = {{
    {{"S.No", 800}, CellAlign::CenterCenter, true, Serial},
    {{"Ref.No", 1500}, CellAlign::LeftCenter, true, Column<kReferenceNo>},
    {{"Con.No", 1200}, CellAlign::LeftCenter, true, Column<kConsignNo>},
    {{"Destination", 2800}, CellAlign::LeftCenter, true, Column<kDestination>},
    {{"Booking Date", 1400}, CellAlign::LeftCenter, true, BookedOn},
    {{"Consignor", 3300}, CellAlign::LeftCenter, false, Consignor},
    {{"Consignee", 3300}, CellAlign::LeftCenter, false, Consignee},
    {{"Reason Code", 2000}, CellAlign::LeftCenter, true, Column<kReasonCode>},
    {{"Status", 1700}, CellAlign::LeftCenter, true, Column<kStatus>},
    {{"R.No", 800}, CellAlign::CenterCenter, true, ReminderOrDash},
    {{"F.Destination", 2800}, CellAlign::LeftCenter, true, ColumnOrDash<kFDestination>},
    {{"Branch Code", 2000}, CellAlign::LeftCenter, true, ColumnOrDash<kBranchCode>},
}};

const RegisterLayout kLayout = {kColumns, "NON DELIVERY DAILY REPORT", kWideCaptions, WideActionLine(), 54, 26, 30, 136,
                                RegisterClosing::Summary};

} // namespace

frmNDDailyReport::frmNDDailyReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : NDRegisterScreen(app, printers, std::move(programFolder), kForm) {
    // Called from this body and not from the base constructor, so virtual calls made from here on
    // reach the overrides of this class.
    build("Daily Report", {&cmdScreen, &cmdPrint, &cmdReprint, &cmdExit});
    lblTitle.setCaption("Non Delivery Daily Report");
    lblDate.setCaption("Date");
}

const RegisterLayout& frmNDDailyReport::layout() const { return kLayout; }

std::optional<long long> frmNDDailyReport::readActions(const db::Connection::RowReader& reader) {
    // NDDate is the one column filtered on, with no condition on the status, so misroutes are
    // listed too. Rows are ordered by branch code and, within a branch, by reference number.
    return readRegister({kTable, "", {{"NDDate", dateOf(dtpDate)}}, "", "BranchCode,ReferenceNo"}, reader);
}

bool frmNDDailyReport::hasActions(Click click) {
    // Asks about the same table and day that readActions() reads. On an empty day the click
    // decides the wording of the message alone; the result is false either way.
    if (nondelivery::gNonDelivery().IsDataExists(kTable, "NDDate", dateOf(dtpDate))) return true;
    app().msgBox(click == Click::Print ? "There is No Entry in this date." : "There is No Records in this date",
                 ui::MsgIcon::Information, kTitle);
    return false;
}

const NDPrintout& frmNDDailyReport::printout(bool range) const {
    return NDPrintoutOf(kForm, range ? "Reprint" : "Print");
}

} // namespace despatchly::reports
