#pragma once

// The server routines called as the screens call them, for the routine tests.

#include "platform/db/command.h"

#include <cstdint>
#include <string>

namespace despatchly::testing {

// A run sheet header as the entry screens pass it.
struct RunsheetCall {
    db::DateTime date = db::DateTime::date(2025, 1, 15);
    std::string area = "AR1";
    std::string staff = "101";
    std::string mode = "Scanner";
    int count = 2;
    int load = 1;
    std::string branch = "ZNP";
    std::string user = "ADMIN";
    std::string created = "2025-01-15 10:20:30";
    std::string machine = "PC-1";
};

// sp_RunsheetMaster with its 13 parameters; the number it gave (0: none).
std::int64_t callRunsheetMaster(db::Connection& month, const RunsheetCall& call, int startNo, int endNo);
// sp_ManualRunSheet with 11 parameters, or 10 without the load number.
void callManualRunsheet(db::Connection& month, int number, const RunsheetCall& call, bool withLoad = true);
// A pending line of a machine, as an entry screen stores it.
void addPendingLine(db::Connection& month, const RunsheetCall& call, std::int64_t consignment);
// sp_GetReferenceLimit, then sp_AutoReferenceNo within that range.
std::int64_t callNextReferenceNo(db::Connection& admin, db::Connection& month);

} // namespace despatchly::testing
