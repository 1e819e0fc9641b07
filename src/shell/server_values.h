#pragma once

#include "platform/db/recordset.h"
#include "platform/db/value.h"

#include <string>
#include <string_view>

namespace despatchly::ui {
class Application;
}

namespace despatchly::shell {

// The server's current date and time, read on the administration
// connection; also kept in gServerDate. The entry screens' working date.
db::DateTime GetServerDate();
// The same clock read as a statement sent with others on the connection that
// needs it; KeepServerDate keeps its answer in gServerDate and returns it.
inline constexpr std::string_view kServerNowQuery = "SELECT SERVER_NOW()";
db::DateTime KeepServerDate(const db::Recordset& answer);
// The server's time of day as "hh:mm:ss:mmm" (24-hour clock).
std::string GetServerTime();
// A moment's time of day as "hh:mm:ss:mmm" (24-hour clock).
std::string TimeOfDayText(const db::DateTime& moment);
// The GST status of gMonthDatabase ("GST" when GST applies), also kept in
// gGstStatus.
std::string LoadGstStatus();
// The rates of the GST_Master row with the latest EffectDate (a future one
// included) into gIgstRate, gCgstRate and gSgstRate; returns the IGST rate.
// An empty table gives a message and zero rates.
double LoadGstRates(ui::Application& app);
// The same for ServiceTax: gServiceTaxRate, gSbcTaxRate, gKkcTaxRate.
double LoadServiceTaxRates(ui::Application& app);

} // namespace despatchly::shell
