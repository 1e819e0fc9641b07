// The local bookings against the run sheets, both ways round. A run sheet
// line is of a local document when its origin is the station's main branch.
// SP_LOCAL_BOOKING_DOCS_MISMATCH_RPT: each booking of a booking period with
// every local run sheet line of its consignment in a run sheet period, or
// with none (RS_Date empty). SP_LOCAL_DOCS_MISMATCH_RPT: the local run
// sheet lines of a run sheet period whose consignment has no booking in a
// booking period. Each replaces the rows of the run of the program that runs
// it only (work_rows.h).

#include "platform/db/connection.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"

#include <array>
#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kBookingRoutine = "SP_LOCAL_BOOKING_DOCS_MISMATCH_RPT";
constexpr std::string_view kDocumentsRoutine = "SP_LOCAL_DOCS_MISMATCH_RPT";

constexpr const char* kLocalLine = "EXISTS (SELECT 1 FROM VERURORAZIRIRE..BranchMaster h WHERE h.MainBranch = 1 "
                                   "AND h.BranchCode = r.Origin)";

// The dates bound in the order booking from and to, run sheet from and to.
const std::string& bookings() {
    static const std::string sql =
        std::string("INSERT INTO tbl_Local_Booking_Mismatch_Rpt_Temp (MachineName, RunKey, FilledAt, Bk_Date, "
                    "ConsignmentNo, Destination, Weight, TranMode, BMode, Branch, Create_User, Create_Date, RS_Date, "
                    "ACode, scode, RSOrigin, RSNo, SNo, DStatus, RCode, BRSNo, PG_No) "
                    "SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), b.Bk_Date, b.ConsignmentNo, b.Destination, "
                    "b.Weight, b.TranMode, b.BMode, "
                    "b.Branch, b.Create_User, b.Create_Date, r.RunsheetDate, r.AreaCode, r.StaffCode, r.Origin, "
                    "r.RunsheetNo, r.SerialNo, r.DeliveryStatus, r.ReasonCode, r.Bar_RSNo, r.PageNo "
                    "FROM tbl_Local_Booking b LEFT JOIN RunsheetDetails r ON r.ConsignmentNo = b.ConsignmentNo AND "
                    "r.RunsheetDate >= ? AND r.RunsheetDate <= ? AND ") +
        kLocalLine + " WHERE b.Bk_Date >= ? AND b.Bk_Date <= ?";
    return sql;
}

// The dates bound in the order run sheet from and to, booking from and to.
const std::string& documents() {
    static const std::string sql =
        std::string("INSERT INTO tbl_Local_Mismatch_Rpt_Temp (MachineName, RunKey, FilledAt, RUNSHEETDATE, ORIGIN, "
                    "CONSIGNMENTNO, RUNSHEETNO, SERIALNO, DELIVERYSTATUS, REASONCODE, RTN_POD_DATE, BRANCHCODE, "
                    "AREANAME, PODSCANTIME, WEIGHT, BAR_RSNO, PAGENO, CREATE_USER, CREATE_DATE) "
                    "SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), r.RunsheetDate, r.Origin, r.ConsignmentNo, "
                    "r.RunsheetNo, r.SerialNo, "
                    "r.DeliveryStatus, r.ReasonCode, r.ReturnPODDate, r.BranchCode, r.AreaName, r.PODScanTime, "
                    "r.Weight, r.Bar_RSNo, r.PageNo, r.CreateUser, r.CreateDate FROM RunsheetDetails r "
                    "WHERE r.RunsheetDate >= ? AND r.RunsheetDate <= ? AND ") +
        kLocalLine +
        " AND NOT EXISTS (SELECT 1 FROM tbl_Local_Booking b WHERE b.ConsignmentNo = r.ConsignmentNo AND "
        "b.Bk_Date >= ? AND b.Bk_Date <= ?)";
    return sql;
}

// Replaces this run's rows of `table` by those `fill` selects; `order` gives
// the routine's parameter bound at each place of the statement.
db::Recordset refill(std::string_view routine, const char* table, const std::string& fill,
                     const std::array<std::size_t, 4>& order, db::Connection& connection,
                     std::vector<db::Parameter>& p) {
    requireParameterCount(routine, p, 4);
    db::Params dates;
    for (std::size_t at : order) dates.emplace_back(dateInput(routine, p, at).dateOnly());
    RefillRunRows(connection, table, [&] { connection.execute(fill, dates); });
    return {};
}

} // namespace

void installLocalBookingRoutines(db::RoutineRegistry& registry) {
    // Called with the booking period first.
    registry.add(kBookingRoutine, [](db::Connection& connection, std::vector<db::Parameter>& p) {
        return refill(kBookingRoutine, "tbl_Local_Booking_Mismatch_Rpt_Temp", bookings(), {2, 3, 0, 1}, connection,
                      p);
    });
    // Called with the run sheet period first.
    registry.add(kDocumentsRoutine, [](db::Connection& connection, std::vector<db::Parameter>& p) {
        return refill(kDocumentsRoutine, "tbl_Local_Mismatch_Rpt_Temp", documents(), {0, 1, 2, 3}, connection, p);
    });
}

} // namespace despatchly::server
