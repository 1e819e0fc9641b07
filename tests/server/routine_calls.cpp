/*
 * Builds the calls of the server routines for the tests. Each routine call is a db::Command filled
 * with parameters in the routine's order, executed, and read back by position where it has
 * outputs. The two run sheet calls share addHeader for their common middle part, so a change of
 * order there reaches both routines.
 */
#include "routine_calls.h"

namespace despatchly::testing {

using Kind = db::Value::Kind;

namespace {

// Without withLoad the parameter is left out, not sent as null: the four after it move up one
// place and the header has 9 inputs instead of 10.
void addHeader(db::Command& command, const RunsheetCall& c, bool withLoad) {
    command.addInput("RunsheetDate", Kind::DateTime, c.date)
        .addInput("AreaCode", Kind::Text, c.area)
        .addInput("StaffCode", Kind::Text, c.staff)
        .addInput("ModE", Kind::Text, c.mode)
        .addInput("Count", Kind::Integer, c.count);
    if (withLoad)
        command.addInput("LoadDetails", Kind::Integer, c.load);
    command.addInput("BranchCode", Kind::Text, c.branch)
        .addInput("UserName", Kind::Text, c.user)
        .addInput("Date", Kind::Text, c.created)
        .addInput("MAchine Id", Kind::Text, c.machine);
}

} // namespace

std::int64_t callRunsheetMaster(db::Connection& month, const RunsheetCall& call, int startNo, int endNo) {
    db::Command command(month, "sp_RunsheetMaster");
    // Added first, so it is value(0) after the call.
    command.addOutput("RunsheetNo", Kind::Integer);
    addHeader(command, call, true);
    command.addInput("Start No", Kind::Integer, startNo).addInput("End No", Kind::Integer, endNo);
    command.execute();
    return command.value(0).asInteger();
}

void callManualRunsheet(db::Connection& month, int number, const RunsheetCall& call, bool withLoad) {
    db::Command command(month, "sp_ManualRunSheet");
    command.addInput("RunsheetNo", Kind::Integer, number);
    addHeader(command, call, withLoad);
    command.execute();
}

// RunsheetNo is not set here; the tests find such a line under number 0 until a run sheet takes
// it.
void addPendingLine(db::Connection& month, const RunsheetCall& c, std::int64_t consignment) {
    month.execute("INSERT INTO RunsheetDetails (RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
                  "RunsheetMode, LoadDetails, MachineId, CreateUser) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {c.date, c.area, c.staff, "MAA", consignment, c.mode, c.load, c.machine, c.user});
}

std::int64_t callNextReferenceNo(db::Connection& admin, db::Connection& month) {
    // The limits come from the administration connection, the number from the monthly one. They
    // pass through doubles, which hold whole numbers exactly up to 2^53, so the casts cut nothing
    // off.
    db::Command limit(admin, "sp_GetReferenceLimit");
    limit.addOutput("ReferenceStartNo", Kind::Real).addOutput("ReferenceEndNo", Kind::Real);
    limit.execute();
    db::Command next(month, "sp_AutoReferenceNo");
    next.addOutput("ReferenceNo", Kind::Real)
        .addInput("ReferenceStartNo", Kind::Integer, std::int64_t(limit.value(0).asDouble()))
        .addInput("ReferenceEndNo", Kind::Integer, std::int64_t(limit.value(1).asDouble()));
    next.execute();
    return std::int64_t(next.value(0).asDouble());
}

} // namespace despatchly::testing
