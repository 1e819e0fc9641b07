// What the non-delivery entry screens read of a consignment's earlier
// records: its run sheet line of the ND date, an action recorded on that
// date already, and the booking date and address lines of a previous action.

#include "nondelivery/non_del_entry_form.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/consignment_lookups.h"

#include <chrono>

namespace despatchly::nondelivery {

using namespace std::chrono;

// Looks the line up by day, origin and consignment, and takes the first row. When there is none,
// both numbers keep their earlier values, so they may be used only after a true result; SaveAction
// checks mRunsheetLineFound for this before it marks a line.
bool NonDelEntryForm::GetRunsheetSerial(const db::DateTime& ndDate, std::int64_t consignNo,
                                        const std::string& origin) {
    db::Recordset line = common::gMainConnection->query(kRunsheetLineOfDay, {ndDate, origin, consignNo});
    if (line.eof()) return false;
    mRunsheetNo = std::int32_t(line["RunsheetNo"].asInteger());
    mRunsheetSerialNo = std::int32_t(line["SerialNo"].asInteger());
    return true;
}

// A record counts as the same only if date, number and destination all agree. On true the caller
// must stop: ConsignmentEntered returns before it proposes an earlier action or accepts the
// consignment.
bool NonDelEntryForm::RefusedAsRecorded(ui::TextBox& box, const std::string& number) {
    if (!gNonDelivery().IsDataExists("tab_NonDelivery", "NDDate", DayOf(dtpDate.date()), "ConsignNo", number,
                                     "Destination", common::Trim(txtDestination.text())))
        return false;
    // The text is built from mConsignmentNo, so it comes before ForgetConsignment.
    Say("Consignment No : " + common::Trim(mConsignmentNo) + " Already Exist.");
    ForgetConsignment();
    box.setText({});
    return true;
}

// A null date leaves the picker alone, so the caller sets its default first.
void NonDelEntryForm::ShowBookingDateOf(const db::Recordset& action) {
    if (action["BookingDate"].isNull()) return;
    const db::DateTime booked = action["BookingDate"].asDateTime();
    // Only the day is kept: a booking at 14:30 is shown as midnight of that date.
    dtpBookingDate.setValue(local_seconds{local_days{year{booked.year} / booked.month / booked.day}});
}

void NonDelEntryForm::ShowAddressLinesOf(const db::Recordset& action) {
    // The two arrays are paired by index, so their order must stay the same.
    ui::TextBox* lines[] = {&txtFromAddr1, &txtFromAddr2, &txtFromAddr3, &txtFromAddr4,
                            &txtToAddr1,   &txtToAddr2,   &txtToAddr3,   &txtToAddr4};
    const char* columns[] = {"FromAddr1", "FromAddr2", "FromAddr3", "FromAddr4",
                             "ToAddr1",   "ToAddr2",   "ToAddr3",   "ToAddr4"};
    for (int i = 0; i < 8; ++i) lines[i]->setText(TextOf(action[columns[i]]));
}

} // namespace despatchly::nondelivery
