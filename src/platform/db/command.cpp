/*
 * Keeps named server routines in one process-wide table and runs them through call objects that
 * carry their parameters. A routine is registered under its bare name, and a Command looks it up
 * only when execute runs, so registration has to come before the call but not before the Command
 * is built. The parameter list goes to the routine by reference, which is how results written
 * there reach the caller afterwards.
 */
#include "platform/db/command.h"

#include "platform/db/error.h"

#include <strings.h>

namespace despatchly::db {

namespace {

// Comparing sizes first keeps strncasecmp within both views, which need not end in a null
// character, and stops "sp_Get" from matching "sp_GetAll".
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

std::string routineBaseName(std::string_view qualifiedName) {
    // Searching from the right handles both forms: in "VERURORAZIRIRE..sp_X" the second dot is
    // found, leaving "sp_X". A name without a dot is kept whole.
    std::size_t dot = qualifiedName.rfind('.');
    return std::string(dot == std::string_view::npos ? qualifiedName : qualifiedName.substr(dot + 1));
}

void RoutineRegistry::add(std::string_view name, Routine routine) {
    std::string base = routineBaseName(name);
    for (auto& [existing, fn] : routines_)
        if (sameName(existing, base)) {
            // Adding a name again, in whatever case, replaces the function in place, so the table
            // never holds two entries for one name.
            fn = std::move(routine);
            return;
        }
    routines_.emplace_back(std::move(base), std::move(routine));
}

// The pointer leads into the vector, so a later add that makes it grow leaves the pointer
// dangling.
const Routine* RoutineRegistry::find(std::string_view name) const {
    std::string base = routineBaseName(name);
    for (const auto& [existing, fn] : routines_)
        if (sameName(existing, base))
            return &fn;
    return nullptr;
}

RoutineRegistry& routines() {
    static RoutineRegistry registry;
    return registry;
}

Command::Command(Connection& connection, std::string_view routineName)
    : connection_(connection), name_(routineName) {}

Command& Command::addInput(std::string name, Value::Kind type, Value value) {
    parameters_.push_back({std::move(name), type, Parameter::Direction::Input, std::move(value)});
    return *this;
}

Command& Command::addOutput(std::string name, Value::Kind type) {
    parameters_.push_back({std::move(name), type, Parameter::Direction::Output, Value()});
    return *this;
}

Command& Command::addInputOutput(std::string name, Value::Kind type, Value value) {
    parameters_.push_back({std::move(name), type, Parameter::Direction::InputOutput, std::move(value)});
    return *this;
}

// Positions count from 0 in the order of the add calls. The reference is good only until another
// parameter is added, since that can move the vector's contents.
Parameter& Command::parameter(std::size_t index) {
    if (index >= parameters_.size())
        throw DbError(DbError::Code::Usage, name_ + " has no parameter number " + std::to_string(index));
    return parameters_[index];
}

const Value& Command::value(std::size_t index) const {
    if (index >= parameters_.size())
        throw DbError(DbError::Code::Usage, name_ + " has no parameter number " + std::to_string(index));
    return parameters_[index].value;
}

Recordset Command::execute() {
    const Routine* routine = routines().find(name_);
    if (!routine)
        throw DbError(DbError::Code::Usage, "there is no server routine " + name_);
    return (*routine)(connection_, parameters_);
}

} // namespace despatchly::db
