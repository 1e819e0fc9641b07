/*
 * Finds or draws the reference number of a code's monthly statement. GetInvoiceNo fills the
 * request from the shared session values and calls NextStatementReference, which first looks for a
 * registered reference. If there is none, it locks the covering year rows, looks again, then
 * raises the counter and registers the new reference within one series step.
 */
#include "invoices/statement_reference.h"

#include "common/shared_state.h"
#include "platform/db/error.h"

#include <optional>
#include "server/routines/routines.h"

namespace despatchly::invoices {

namespace {

constexpr std::string_view kName = "GetInvoiceNo";

constexpr std::string_view kReadRegistered =
    "SELECT INV_NO FROM VERURORAZIRIRE..TBL_RO_INVOICE_DETAILS WHERE Origin = ? AND MonthYr = ?";
// The years covering a date, the earliest first; the first gives the
// number and the years.
constexpr std::string_view kReadYears =
    "SELECT FIN_FR_YEAR, FIN_TO_YEAR, INVOICE_NO FROM VERURORAZIRIRE..TBL_RO_INVOICE_MASTER "
    "WHERE FIN_FR_YEAR <= ? AND FIN_TO_YEAR >= ? ORDER BY FIN_FR_YEAR, FIN_TO_YEAR";
// Uses the same date condition as kReadYears, so every year row covering the date gets the new
// number, not just the row it was read from.
constexpr std::string_view kRaise =
    "UPDATE VERURORAZIRIRE..TBL_RO_INVOICE_MASTER SET INVOICE_NO = ? WHERE FIN_FR_YEAR <= ? AND FIN_TO_YEAR >= ?";
// The parameters are code, month, reference and user, in that order; the dates and the machine
// come from the SQL functions.
constexpr std::string_view kRegister =
    "INSERT INTO VERURORAZIRIRE..TBL_RO_INVOICE_DETAILS "
    "(TRAN_DATE, Origin, MonthYr, INV_NO, CREATE_USER, CREATE_DATE, CREATE_MACHINE) "
    "VALUES (SERVER_NOW(), ?, ?, ?, ?, SERVER_NOW(), CLIENT_HOST())";

std::optional<std::string> registered(db::Connection& connection, const std::string& code, std::int64_t month) {
    db::Recordset found = connection.query(kReadRegistered, {code, month});
    if (found.eof())
        return std::nullopt;
    return found.field("INV_NO").asText();
}

} // namespace

NoFinancialYear::NoFinancialYear()
    : std::runtime_error("There is No Financial Year Settings for this Date. Kindly Contact Administrator") {}

std::string NextStatementReference(db::Connection& connection, const StatementReferenceRequest& request) {
    // Without dropping the time, an afternoon on the last day of a year would compare as later
    // than a FIN_TO_YEAR held as midnight.
    const db::DateTime from = request.fromDate.dateOnly();
    // Year and month become one number: March 2024 gives 202403.
    const std::int64_t month = std::int64_t(from.year) * 100 + from.month;
    // A month already registered is answered here without locking the year's rows.
    if (std::optional<std::string> known = registered(connection, request.code, month))
        return *known;

    std::string reference;
    // The counter and the register live in the administration database, so
    // the raise and the registration commit together in that one file.
    server::TakeSeriesNumber(kName, connection, [&] {
        std::string lockYears = std::string(kReadYears) + std::string(connection.dialect().forUpdate());
        db::Recordset years = connection.query(lockYears, {from, from});
        if (years.eof())
            throw NoFinancialYear();
        // Another PC may have registered the code and month while this one
        // waited for the year's rows.
        if (std::optional<std::string> known = registered(connection, request.code, month)) {
            // The reference leaves through the captured variable, since the callback's return
            // value carries just a number; here no new one was drawn, so it is 0.
            reference = *known;
            return std::int64_t(0);
        }
        const db::Value last = years.field("INVOICE_NO");
        // A year whose counter is still Null starts at 1001; a counter of 1041 gives 1042.
        const std::int64_t number = last.isNull() ? 1001 : last.asInteger() + 1;
        const int startYear = years.field("FIN_FR_YEAR").asDateTime().year;
        const int endYear = years.field("FIN_TO_YEAR").asDateTime().year % 100;
        connection.execute(kRaise, {number, from, from});
        // Station X1, a year from 2024 to 2025 and number 1042 give "X1/DC/2024-25/1042".
        reference = request.stationCode + "/DC/" + std::to_string(startYear) + "-" + std::to_string(endYear) + "/" +
                    std::to_string(number);
        connection.execute(kRegister, {request.code, month, reference, request.userName});
        return number;
    });
    return reference;
}

std::string GetInvoiceNo(const std::string& code, const db::DateTime& fromDate) {
    // The pointer is dereferenced below, so an unopened database has to be refused first.
    if (!common::gMainConnection)
        throw db::DbError(db::DbError::Code::Usage, "GetInvoiceNo: the monthly database is not open");
    return NextStatementReference(*common::gMainConnection, {code, fromDate, common::gStationCode, common::gUserName});
}

} // namespace despatchly::invoices
