#include "shell/server_values.h"

#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/ui/application.h"

#include <cstdio>

namespace despatchly::shell {

using namespace common;

namespace {

// The server's clock; on SQLite the station PC's own clock.
constexpr std::string_view kServerNow = kServerNowQuery;
constexpr std::string_view kLatestGstRates = "SELECT IGST, CGST, SGST FROM GST_Master ORDER BY EffectDate DESC";
constexpr std::string_view kLatestServiceTaxRates =
    "SELECT TaxRate, SBC_TaxRate, KKC_TaxRate FROM ServiceTax ORDER BY EffectDate DESC";
constexpr const char* kRateErrorTitle = "ServiceTax Rate Error";

double rateOf(const db::Value& v) { return v.isNull() ? 0.0 : v.asDouble(); }

// Reads the three rates of the latest row into the shared values; an empty
// table shows its message and gives zeros.
double loadRates(ui::Application& app, std::string_view sql, double& first, double& second, double& third,
                 const char* missingMessage) {
    db::Recordset rates = gMainConnection->query(sql);
    if (rates.eof()) {
        app.msgBox(missingMessage, ui::MsgIcon::Information, kRateErrorTitle);
        first = second = third = 0.0;
        return 0.0;
    }
    first = rateOf(rates.field(0));
    second = rateOf(rates.field(1));
    third = rateOf(rates.field(2));
    return first;
}

} // namespace

db::DateTime GetServerDate() { return KeepServerDate(gAdminConnection->query(kServerNow)); }

db::DateTime KeepServerDate(const db::Recordset& answer) {
    gServerDate = answer.field(0).asDateTime();
    return gServerDate;
}

std::string GetServerTime() { return TimeOfDayText(gAdminConnection->query(kServerNow).field(0).asDateTime()); }

std::string TimeOfDayText(const db::DateTime& moment) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:%03d", moment.hour, moment.minute, moment.second,
                  moment.millisecond);
    return text;
}

std::string LoadGstStatus() {
    db::Command status(*gAdminConnection, "DBO.UDF_GST_STATUS");
    status.addInput("MonthDatabase", db::Value::Kind::Text, gMonthDatabase);
    db::Recordset result = status.execute();
    gGstStatus = result.eof() ? "" : result.field(0).asText();
    return gGstStatus;
}

double LoadGstRates(ui::Application& app) {
    return loadRates(app, kLatestGstRates, gIgstRate, gCgstRate, gSgstRate,
                     "Please Enter The GST Tax Rate in Administration");
}

double LoadServiceTaxRates(ui::Application& app) {
    return loadRates(app, kLatestServiceTaxRates, gServiceTaxRate, gSbcTaxRate, gKkcTaxRate,
                     "Please Enter The Service Tax Rate in Administration");
}

} // namespace despatchly::shell
