#pragma once

#include "platform/db/connection.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::db {

// One parameter of a server routine call, bound by position.
struct Parameter {
    enum class Direction { Input, Output, InputOutput };
    std::string name;
    Value::Kind type = Value::Kind::Null;
    Direction direction = Direction::Input;
    Value value;
};

// A server routine: a C++ function that works through the connection it is
// called on, reads its inputs and sets its outputs by position, and may
// return rows (an empty record set when it returns none).
using Routine = std::function<Recordset(Connection& connection, std::vector<Parameter>& parameters)>;

// The routines the program calls by name. Names compare without regard to
// case; a qualifier ("VERURORAZIRIRE..", "dbo.") is not part of the name.
class RoutineRegistry {
public:
    void add(std::string_view name, Routine routine);
    const Routine* find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Routine>> routines_;
};

// The process's routines; filled once at start-up, before any call.
RoutineRegistry& routines();

// The name a routine is registered under: "VERURORAZIRIRE..sp_X" and
// "dbo.sp_X" both name "sp_X".
std::string routineBaseName(std::string_view qualifiedName);

// A call of a server routine with typed input and output parameters:
//   Command cmd(conn, "sp_GetReferenceLimit");
//   cmd.addOutput("ReferenceStartNo", Value::Kind::Real);
//   cmd.execute();  // cmd.parameter(0).value now holds the result
class Command {
public:
    Command(Connection& connection, std::string_view routineName);

    Command& addInput(std::string name, Value::Kind type, Value value);
    Command& addOutput(std::string name, Value::Kind type);
    Command& addInputOutput(std::string name, Value::Kind type, Value value);

    std::size_t parameterCount() const { return parameters_.size(); }
    Parameter& parameter(std::size_t index);
    const Value& value(std::size_t index) const;

    // Runs the routine; throws DbError for an unknown routine.
    Recordset execute();

private:
    Connection& connection_;
    std::string name_;
    std::vector<Parameter> parameters_;
};

} // namespace despatchly::db
