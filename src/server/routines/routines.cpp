#include "server/routines/routines.h"

#include "platform/db/error.h"

namespace despatchly::server {

void installRoutines(db::RoutineRegistry& registry) { installNumberSeriesRoutines(registry); }

void requireParameterCount(std::string_view routine, const std::vector<db::Parameter>& parameters,
                           std::size_t count) {
    if (parameters.size() != count)
        throw db::DbError(db::DbError::Code::Usage, std::string(routine) + " takes " + std::to_string(count) +
                                                        " parameters, " + std::to_string(parameters.size()) +
                                                        " were given");
}

std::string textInput(std::string_view routine, const std::vector<db::Parameter>& parameters, std::size_t index) {
    const db::Value& v = parameters.at(index).value;
    if (v.isNull())
        throw db::DbError(db::DbError::Code::NullValue,
                          std::string(routine) + ": parameter " + std::to_string(index + 1) + " is Null");
    return v.asText();
}

} // namespace despatchly::server
