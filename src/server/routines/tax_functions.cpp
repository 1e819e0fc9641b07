// The server functions of GST and cargo rates: the GST status of a monthly
// database, the cargo rate of a date, and the GST of a delivery charge.

#include "platform/db/connection.h"
#include "server/database_names.h"
#include "server/routines/routines.h"

#include <algorithm>

namespace despatchly::server {

namespace {

constexpr std::string_view kGstStatus = "UDF_GST_STATUS";
constexpr std::string_view kCargoRate = "udf_Get_Cargo_Rate";
constexpr std::string_view kDrsGstRate = "fn_GET_DRS_GST_RATE";

constexpr std::string_view kReadGstStatus =
    "SELECT GstStatus FROM VERURORAZIRIRE..GstStatusMaster WHERE MonthDatabase = ?";
constexpr std::string_view kReadCargoRate = "SELECT udf_Get_Cargo_Rate(?) AS Rate";
constexpr std::string_view kReadGstRates =
    "SELECT IGST, CGST, SGST FROM GST_Master WHERE EffectDate <= ? ORDER BY EffectDate DESC";
constexpr std::string_view kReadCompanyGstId = "SELECT GST_ID FROM VERURORAZIRIRE..CompanyMaster";

// GST took the place of the service tax in July 2017.
constexpr YearMonth kGstFrom{2017, 7};

bool fromGstOn(const std::string& monthDatabase) {
    if (monthDatabase.size() < 5)
        return false;
    std::optional<YearMonth> month = parseMonth(monthDatabase.substr(monthDatabase.size() - 5));
    return month && (month->year > kGstFrom.year || (month->year == kGstFrom.year && month->month >= kGstFrom.month));
}

// "GST" when GST applies to the month: the administration's switch for that
// database, else whether the month lies in the GST years.
db::Recordset gstStatus(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kGstStatus, p, 1);
    std::string month = textInput(kGstStatus, p, 0);
    db::Recordset set = connection.query(kReadGstStatus, {month});
    std::string status = !set.eof() ? set.field(0).asText() : fromGstOn(month) ? "GST" : "";
    return db::Recordset({"GstStatus"}, {{db::Value(status)}});
}

// The cargo rate per whole kilogram in force on a date; Null when none is.
db::Recordset cargoRate(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kCargoRate, p, 1);
    db::Recordset rate = connection.query(kReadCargoRate, {dateInput(kCargoRate, p, 0).dateOnly()});
    return db::Recordset({"Rate"}, {{rate.field(0)}});
}

std::string stateOf(const std::string& gstNumber) { return gstNumber.substr(0, std::min<std::size_t>(2, gstNumber.size())); }

// A tax at a rate in percent, to the paisa, a half to the even paisa.
db::Decimal amountOf(const db::Decimal& charge, const db::Decimal& rate) {
    return rate.percentOf(charge, 2);
}

// Amount, date, GST number (possibly empty): one row of the rates in force
// on the date (GST_Master, in percent) and the amounts on the charge. IGST
// applies instead of CGST and SGST when the party's GST number is of another
// state than the company's (the first two characters name the state).
db::Recordset drsGstRate(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kDrsGstRate, p, 3);
    const db::Decimal charge = decimalInput(kDrsGstRate, p, 0);
    db::DateTime date = dateInput(kDrsGstRate, p, 1).dateOnly();
    std::string partyGst = optionalTextInput(p, 2);

    const db::Decimal none(0, 2);
    db::Decimal igst = none, cgst = none, sgst = none;
    db::Recordset rates = connection.query(kReadGstRates, {date});
    if (!rates.eof()) {
        auto rate = [&](int i) { return rates.field(i).isNull() ? none : rates.field(i).asDecimal(2); };
        igst = rate(0);
        cgst = rate(1);
        sgst = rate(2);
    }
    db::Recordset company = connection.query(kReadCompanyGstId);
    std::string companyGst = company.eof() ? "" : company.field(0).asText();
    bool interState = !partyGst.empty() && !companyGst.empty() && stateOf(partyGst) != stateOf(companyGst);

    std::vector<db::Value> row;
    if (interState)
        row = {1, igst, amountOf(charge, igst), none, none, none, none};
    else
        row = {0, none, none, cgst, amountOf(charge, cgst), sgst, amountOf(charge, sgst)};
    return db::Recordset({"IGST_STATUS", "IGST_TAX", "IGST_AMT", "CGST_RATE", "CGST_AMT", "SGST_RATE", "SGST_AMT"},
                         {row});
}

} // namespace

void installTaxFunctions(db::RoutineRegistry& registry) {
    registry.add(kGstStatus, gstStatus);
    registry.add(kCargoRate, cargoRate);
    registry.add(kDrsGstRate, drsGstRate);
}

} // namespace despatchly::server
