#pragma once

#include "platform/db/command.h"

#include <functional>
#include <string>
#include <string_view>

namespace despatchly::server {

// Registers every server routine under the name the screens call it by,
// and the catalog's SQL functions with the SQLite connections opened after.
// Called once at start-up (and by tests) before the first connection opens.
void installRoutines(db::RoutineRegistry& registry = db::routines());

// Each routine's inputs, checked by position. A call with the wrong number of
// parameters, or a Null where a value is needed, throws db::DbError.
void requireParameterCount(std::string_view routine, const std::vector<db::Parameter>& parameters,
                           std::size_t count);
std::string textInput(std::string_view routine, const std::vector<db::Parameter>& parameters, std::size_t index);
std::int64_t integerInput(std::string_view routine, const std::vector<db::Parameter>& parameters, std::size_t index);
// A number exactly as given: a binary number by its shortest decimal.
db::Decimal decimalInput(std::string_view routine, const std::vector<db::Parameter>& parameters, std::size_t index);
// A date or date and time, given as such or as text ("2025-01-31 14:05:09").
db::DateTime dateInput(std::string_view routine, const std::vector<db::Parameter>& parameters, std::size_t index);
// Text where a Null is allowed and reads "".
std::string optionalTextInput(const std::vector<db::Parameter>& parameters, std::size_t index);

// Runs `take`, which moves a number series of the administration database
// on and gives the number it took, so that the number is committed before
// anything that uses it: a crash in between leaves at most a number unused,
// never one handed out again. Where one transaction commits both databases
// as one (Connection::commitsWithAdministration) it joins an open
// transaction; elsewhere it commits a transaction of its own and refuses to
// run inside one, where its number would commit only with the caller's rows.
std::int64_t TakeSeriesNumber(std::string_view routine, db::Connection& connection,
                              const std::function<std::int64_t()>& take);

// The e-invoice gateway program SP_DELIVERY_CHARGE_EINVOICE runs (the
// station's EINVOICE_GATEWAY setting); empty: none is set up.
void SetEInvoiceGateway(std::string program);
std::string EInvoiceGateway();

// The declaration files of the routines.
void installNumberSeriesRoutines(db::RoutineRegistry& registry);
void installRunsheetNumberingRoutines(db::RoutineRegistry& registry);
void installReferenceNumberRoutines(db::RoutineRegistry& registry);
void installDeletionLogRoutines(db::RoutineRegistry& registry);
void installDrsRoutines(db::RoutineRegistry& registry);
void installTaxFunctions(db::RoutineRegistry& registry);
void installDeliveryExpenseRoutines(db::RoutineRegistry& registry);
void installEInvoiceRoutines(db::RoutineRegistry& registry);
void installPostCardRoutines(db::RoutineRegistry& registry);
void installCodDetailsRoutines(db::RoutineRegistry& registry);
void installReceivingRoutines(db::RoutineRegistry& registry);
void installCargoRoutines(db::RoutineRegistry& registry);
void installNonDeliveryPeriodRoutines(db::RoutineRegistry& registry);
void installReasonwiseRoutines(db::RoutineRegistry& registry);
void installTimeSheetRoutines(db::RoutineRegistry& registry);
void installWeightMismatchRoutines(db::RoutineRegistry& registry);
void installIncomingMismatchRoutines(db::RoutineRegistry& registry);
void installIncomingCargoRoutines(db::RoutineRegistry& registry);
void installLocalBookingRoutines(db::RoutineRegistry& registry);

} // namespace despatchly::server
