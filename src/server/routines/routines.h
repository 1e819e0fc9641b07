#pragma once

#include "platform/db/command.h"

#include <string_view>

namespace despatchly::server {

// Registers every server routine under the name the screens call it by.
// Called once at start-up (and by tests) before the first Command runs.
void installRoutines(db::RoutineRegistry& registry = db::routines());

// Each routine's inputs, checked by position. A call with the wrong number of
// parameters, or a Null where a value is needed, throws db::DbError.
void requireParameterCount(std::string_view routine, const std::vector<db::Parameter>& parameters,
                           std::size_t count);
std::string textInput(std::string_view routine, const std::vector<db::Parameter>& parameters, std::size_t index);

// The declaration files of the routines.
void installNumberSeriesRoutines(db::RoutineRegistry& registry);

} // namespace despatchly::server
