#include "reports/nondelivery/frm_nd_daily_report.h"

#include <array>

#include "nondelivery/cls_non_delivery.h"
#include "platform/ui/application.h"

namespace despatchly::reports {

namespace {

constexpr const char* kForm = "frmNDDailyReport";
constexpr const char* kTable = "tab_NonDelivery";
constexpr const char* kTitle = "Kimbrelo";

std::string serialText(const db::Recordset&, long long serial, int) { return std::to_string(serial); }
template <const char* Column>
std::string text(const db::Recordset& action, long long, int) {
    return TextOf(action, Column);
}
template <const char* Column>
std::string dashIfEmpty(const db::Recordset& action, long long, int) {
    const std::string value = TextOf(action, Column);
    return value.empty() ? "-" : value;
}
std::string bookingDate(const db::Recordset& action, long long, int) { return DayMonthYear(action["BookingDate"]); }
std::string consignor(const db::Recordset& action, long long, int line) {
    return AddressLine(action, "FromAddr", line);
}
std::string consignee(const db::Recordset& action, long long, int line) { return AddressLine(action, "ToAddr", line); }
std::string reminderCell(const db::Recordset& action, long long, int) {
    const db::Value& number = action["RemainderNo"];
    return number.isNull() || number.asInteger() == 0 ? "-" : number.asText();
}
std::string reminderField(const db::Recordset& action, long long, int) {
    return TextOf(action, "Status") == "Remainder" ? TextOf(action, "RemainderNo") : "  -  ";
}

constexpr char kReferenceNo[] = "ReferenceNo", kConsignNo[] = "ConsignNo", kDestination[] = "Destination",
               kReasonCode[] = "ReasonCode", kStatus[] = "Status", kFDestination[] = "FDestination",
               kBranchCode[] = "BranchCode", kFromAddr1[] = "FromAddr1", kToAddr1[] = "ToAddr1";

using ui::CellAlign;
const std::array<RegisterColumn, 12> kColumns = {{
    {{"S.No", 800}, CellAlign::CenterCenter, true, serialText},
    {{"Ref.No", 1500}, CellAlign::LeftCenter, true, text<kReferenceNo>},
    {{"Con.No", 1200}, CellAlign::LeftCenter, true, text<kConsignNo>},
    {{"Destination", 2800}, CellAlign::LeftCenter, true, text<kDestination>},
    {{"Booking Date", 1400}, CellAlign::LeftCenter, true, bookingDate},
    {{"Consignor", 3300}, CellAlign::LeftCenter, false, consignor},
    {{"Consignee", 3300}, CellAlign::LeftCenter, false, consignee},
    {{"Reason Code", 2000}, CellAlign::LeftCenter, true, text<kReasonCode>},
    {{"Status", 1700}, CellAlign::LeftCenter, true, text<kStatus>},
    {{"R.No", 800}, CellAlign::CenterCenter, true, reminderCell},
    {{"F.Destination", 2800}, CellAlign::LeftCenter, true, dashIfEmpty<kFDestination>},
    {{"Branch Code", 2000}, CellAlign::LeftCenter, true, dashIfEmpty<kBranchCode>},
}};

const std::array<RegisterField, 11> kFirstLine = {{
    {0, 3, true, serialText},
    {2, 7, false, text<kReferenceNo>},
    {1, 12, false, text<kConsignNo>},
    {1, 15, false, text<kDestination>},
    {1, 10, false, bookingDate},
    {2, 26, false, text<kFromAddr1>},
    {1, 26, false, text<kToAddr1>},
    {1, 6, false, text<kReasonCode>},
    {1, 5, false, reminderField},
    {1, 9, false, text<kStatus>},
    {1, 5, false, text<kBranchCode>},
}};

// Each caption starts in the first column of its field.
constexpr const char* kCaptionLine = "S.No Ref.No  Con.No       Destination     B.Date      Consignor                  "
                                     "Consignee                  Reason Re.No Status    BCode";

const RegisterLayout kLayout = {kColumns, "NON DELIVERY DAILY REPORT", kCaptionLine, kFirstLine, 54, 26, 30, 136,
                                RegisterClosing::Summary};

} // namespace

frmNDDailyReport::frmNDDailyReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : NDRegisterScreen(app, printers, std::move(programFolder), kForm) {
    build("Daily Report", {&cmdScreen, &cmdPrint, &cmdReprint, &cmdExit});
    lblTitle.setCaption("Non Delivery Daily Report");
    lblDate.setCaption("Date");
}

const RegisterLayout& frmNDDailyReport::layout() const { return kLayout; }

std::optional<db::Recordset> frmNDDailyReport::actions() {
    return nondelivery::gNonDelivery().GetDestination(kTable, "NDDate", dateOf(dtpDate), "", "BranchCode,ReferenceNo");
}

bool frmNDDailyReport::hasActions(Click click) {
    if (nondelivery::gNonDelivery().IsDataExists(kTable, "NDDate", dateOf(dtpDate))) return true;
    app().msgBox(click == Click::Print ? "There is No Entry in this date." : "There is No Records in this date",
                 ui::MsgIcon::Information, kTitle);
    return false;
}

const NDPrintout& frmNDDailyReport::printout(bool range) const {
    return NDPrintoutOf(kForm, range ? "Reprint" : "Print");
}

} // namespace despatchly::reports
