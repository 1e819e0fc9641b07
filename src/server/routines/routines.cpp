/*
 * Fills the routine registry with the handlers of every routine group and gives those handlers
 * their shared helpers. A handler checks its parameter count first, then reads each input by
 * zero-based position; a bad input ends the call with a db::DbError before any SQL runs. Handlers
 * that hand out numbers pass their counter update to TakeSeriesNumber, which decides which
 * transaction commits it.
 */
#include "server/routines/routines.h"

#include "platform/db/error.h"
#include "platform/db/sql_function.h"
#include "platform/db/work_tables.h"
#include "server/schema/catalog.h"

namespace despatchly::server {

void installRoutines(db::RoutineRegistry& registry) {
    installNumberSeriesRoutines(registry);
    installRunsheetNumberingRoutines(registry);
    installReferenceNumberRoutines(registry);
    installDeletionLogRoutines(registry);
    installDrsRoutines(registry);
    installTaxFunctions(registry);
    installDeliveryExpenseRoutines(registry);
    installEInvoiceRoutines(registry);
    installPostCardRoutines(registry);
    installCodDetailsRoutines(registry);
    installReceivingRoutines(registry);
    installCargoRoutines(registry);
    installNonDeliveryPeriodRoutines(registry);
    installReasonwiseRoutines(registry);
    installTimeSheetRoutines(registry);
    installWeightMismatchRoutines(registry);
    installIncomingMismatchRoutines(registry);
    installIncomingCargoRoutines(registry);
    installLocalBookingRoutines(registry);
    // Functions and work tables go to the lists behind db::sqlFunctions() and db::workTables(),
    // whichever registry the caller passed in.
    for (const db::SqlFunction& function : catalog().functions())
        db::sqlFunctions().add(function);
    for (const std::string& table : catalog().workTables())
        db::workTables().add(table);
}

void requireParameterCount(std::string_view routine, const std::vector<db::Parameter>& parameters,
                           std::size_t count) {
    // The readers below index with at(), so on a short list they would throw std::out_of_range
    // instead of a DbError; this check has to come first.
    if (parameters.size() != count)
        throw db::DbError(db::DbError::Code::Usage, std::string(routine) + " takes " + std::to_string(count) +
                                                        " parameters, " + std::to_string(parameters.size()) +
                                                        " were given");
}

std::int64_t TakeSeriesNumber(std::string_view routine, db::Connection& connection,
                              const std::function<std::int64_t()>& take) {
    // Refused before `take` runs, so a call made inside the wrong transaction uses up no number.
    if (connection.inTransaction() && !connection.commitsWithAdministration())
        throw db::DbError(db::DbError::Code::Usage,
                          std::string(routine) +
                              " commits its number on its own, before the rows that use it: call it with no "
                              "transaction open on the connection");
    db::Transaction transaction(connection, db::Transaction::Mode::JoinOpen);
    // If `take` throws, as nextReferenceNo does on a used-up range, the commit is not reached. A 0
    // is committed and returned like any number, and the caller must read it as none left. Numbers
    // that `take` skips are committed along with the one it returns: with 101 and 102 passed over,
    // the counter moves to 103 in one commit.
    const std::int64_t number = take();
    transaction.commit();
    return number;
}

std::string textInput(std::string_view routine, const std::vector<db::Parameter>& parameters, std::size_t index) {
    const db::Value& v = parameters.at(index).value;
    // Only Null is refused; an empty string passes. Messages count from 1, so index 0 is reported
    // as parameter 1.
    if (v.isNull())
        throw db::DbError(db::DbError::Code::NullValue,
                          std::string(routine) + ": parameter " + std::to_string(index + 1) + " is Null");
    return v.asText();
}

namespace {

const db::Value& requiredInput(std::string_view routine, const std::vector<db::Parameter>& parameters,
                               std::size_t index) {
    const db::Value& v = parameters.at(index).value;
    if (v.isNull())
        throw db::DbError(db::DbError::Code::NullValue,
                          std::string(routine) + ": parameter " + std::to_string(index + 1) + " is Null");
    return v;
}

} // namespace

std::int64_t integerInput(std::string_view routine, const std::vector<db::Parameter>& parameters,
                          std::size_t index) {
    const db::Value& v = requiredInput(routine, parameters, index);
    // The cast drops the fraction toward zero: 7.9 becomes 7 and -7.9 becomes -7.
    if (v.kind() == db::Value::Kind::Real || v.kind() == db::Value::Kind::Decimal)
        return std::int64_t(v.asDouble());
    return v.asInteger();
}

db::Decimal decimalInput(std::string_view routine, const std::vector<db::Parameter>& parameters,
                         std::size_t index) {
    return requiredInput(routine, parameters, index).asDecimal();
}

db::DateTime dateInput(std::string_view routine, const std::vector<db::Parameter>& parameters, std::size_t index) {
    const db::Value& v = requiredInput(routine, parameters, index);
    // Text is parsed here so that a bad date is reported with its position and content. Any time
    // of day is kept; callers that compare whole days apply dateOnly() themselves.
    if (v.kind() == db::Value::Kind::Text) {
        std::optional<db::DateTime> parsed = db::DateTime::parse(v.asText());
        if (!parsed)
            throw db::DbError(db::DbError::Code::Conversion, std::string(routine) + ": parameter " +
                                                                 std::to_string(index + 1) + " \"" + v.asText() +
                                                                 "\" is not a date");
        return *parsed;
    }
    return v.asDateTime();
}

std::string optionalTextInput(const std::vector<db::Parameter>& parameters, std::size_t index) {
    // Null and "" look the same to the caller; periodCounts leaves out its branch or reason
    // condition for both.
    return parameters.at(index).value.asText();
}

} // namespace despatchly::server
