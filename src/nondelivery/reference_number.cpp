/*
 * Draws a reference number in two server calls: sp_GetReferenceLimit on the administration
 * connection gives the bounds, then sp_AutoReferenceNo on the main connection is handed them and
 * returns the number. The helpers turn a closed connection, a null output or an unusable bound
 * into a DbError.
 */
#include "nondelivery/reference_number.h"

#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/db/error.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <string>

namespace despatchly::nondelivery {

namespace {

using Kind = db::Value::Kind;

double requireNumber(const db::Value& value, const char* name) {
    if (value.isNull())
        throw db::DbError(db::DbError::Code::NullValue, std::string("No value came back for ") + name + ".");
    return value.asDouble();
}

std::int32_t rangeBound(const db::Value& value, const char* name) {
    const double number = requireNumber(value, name);
    // Tested before the cast, since converting a double outside the 32-bit range is undefined. A
    // fraction is cut towards zero: 1000.7 becomes 1000.
    if (!std::isfinite(number) || number < double(std::numeric_limits<std::int32_t>::min()) ||
        number > double(std::numeric_limits<std::int32_t>::max()))
        throw db::DbError(db::DbError::Code::General,
                          std::string("The reference range's ") + name + " lies outside the numbers allowed.");
    return std::int32_t(number);
}

db::Connection& require(const std::unique_ptr<db::Connection>& connection, const char* which) {
    if (!connection) throw db::DbError(db::DbError::Code::General, std::string("The ") + which + " is not open.");
    return *connection;
}

} // namespace

std::string GetReferenceNo() {
    db::Command limit(require(common::gAdminConnection, "administration database"), "sp_GetReferenceLimit");
    limit.addOutput("ReferenceStartNo", Kind::Real).addOutput("ReferenceEndNo", Kind::Real);
    limit.execute();
    // Both bounds are checked before the second procedure runs, so a bad range stops the call
    // first.
    const std::int32_t start = rangeBound(limit.value(0), "ReferenceStartNo");
    const std::int32_t end = rangeBound(limit.value(1), "ReferenceEndNo");

    db::Command next(require(common::gMainConnection, "monthly database"), "sp_AutoReferenceNo");
    next.addOutput("ReferenceNo", Kind::Real)
        .addInput("ReferenceStartNo", Kind::Integer, std::int64_t(start))
        .addInput("ReferenceEndNo", Kind::Integer, std::int64_t(end));
    next.execute();
    const double number = requireNumber(next.value(0), "ReferenceNo");
    if (!std::isfinite(number))
        throw db::DbError(db::DbError::Code::General, "The reference number that came back is not a number.");
    // The shortest decimal text: a whole number as its digits alone.
    if (number == std::floor(number) && std::fabs(number) < 9.0e15)
        return std::to_string(std::int64_t(number));
    // Reached by a fraction or by a size from 9.0e15 up, just under 2^53, beyond which doubles
    // skip whole numbers: 12.5 gives 12.5 and 1e16 gives 1e+16.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", number);
    return text;
}

} // namespace despatchly::nondelivery
