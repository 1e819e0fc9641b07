// Routines of printed and closed run sheets: the barcode DRS number of each
// PC, the out and in times of a run sheet, and the non-delivery reason of a
// consignment's latest run sheet line.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "server/routines/routines.h"

#include <charconv>

namespace despatchly::server {

namespace {

constexpr std::string_view kBarDrsNo = "BAR_DRSNO_INSERT";
constexpr std::string_view kScanTime = "SP_DRS_SCANTIME_INSERT";
constexpr std::string_view kNonDelivery = "SP_NON_DELIVERY_DETAILS";

constexpr std::string_view kUpsertBarDrsNo =
    "INSERT INTO BAR_DRSNO_MASTER (SYSTEM_ID, DRSNO, BranchCode, ModiDate) VALUES (?, ?, ?, SERVER_NOW()) "
    "ON CONFLICT (SYSTEM_ID) DO UPDATE SET DRSNO = excluded.DRSNO, BranchCode = excluded.BranchCode, "
    "ModiDate = excluded.ModiDate";

// DRS-OUT starts the run sheet's time row (again, should it be sent twice)
// with its page count; DRS-IN closes it with the server's time and the
// undelivered count, keeping the page count (its page box is empty).
constexpr std::string_view kDrsOut =
    "INSERT INTO TBL_DRS_TIME_DETAILS (RS_DATE, RUNSHEETNO, OUTTIME, TOT_DOCS, PAGES, ENTRYTYPE, CreateUser, "
    "CreateDate) VALUES (?, ?, SERVER_NOW(), ?, ?, 'DRS-OUT', ?, SERVER_NOW()) "
    "ON CONFLICT (RS_DATE, RUNSHEETNO) DO UPDATE SET OUTTIME = excluded.OUTTIME, INTIME = NULL, "
    "TOT_DOCS = excluded.TOT_DOCS, PAGES = excluded.PAGES, ENTRYTYPE = excluded.ENTRYTYPE, "
    "ModiUser = excluded.CreateUser, ModiDate = excluded.CreateDate";
constexpr std::string_view kDrsIn =
    "UPDATE TBL_DRS_TIME_DETAILS SET INTIME = SERVER_NOW(), TOT_NDOCS = ?, ENTRYTYPE = 'DRS-IN', "
    "ModiUser = ?, ModiDate = SERVER_NOW() WHERE RS_DATE = ? AND RUNSHEETNO = ? AND OUTTIME IS NOT NULL";

constexpr std::string_view kLatestReason =
    "SELECT COALESCE(d.ReasonCode, '') AS ReasonCode, COALESCE(r.ReasonName, '') AS ReasonName "
    "FROM RunsheetDetails d LEFT JOIN Run_ReasonMaster r ON r.ReasonCode = d.ReasonCode "
    "WHERE d.Origin = ? AND d.ConsignmentNo = ? ORDER BY d.RunsheetDate DESC, d.RunsheetNo DESC, d.LineId DESC";

// Number, machine, branch: the machine's current barcode DRS number.
db::Recordset recordBarDrsNo(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kBarDrsNo, p, 3);
    connection.execute(kUpsertBarDrsNo,
                       {textInput(kBarDrsNo, p, 1), integerInput(kBarDrsNo, p, 0), optionalTextInput(p, 2)});
    return {};
}

// Date, run sheet, "DRS-OUT" or "DRS-IN", documents, pages, user.
db::Recordset recordScanTime(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kScanTime, p, 6);
    db::DateTime date = dateInput(kScanTime, p, 0).dateOnly();
    std::int64_t runsheet = integerInput(kScanTime, p, 1);
    std::string entry = textInput(kScanTime, p, 2);
    std::int64_t documents = integerInput(kScanTime, p, 3);
    std::int64_t pages = integerInput(kScanTime, p, 4);
    std::string user = textInput(kScanTime, p, 5);
    if (entry == "DRS-OUT") {
        connection.execute(kDrsOut, {date, runsheet, documents, pages, user});
    } else if (entry == "DRS-IN") {
        if (connection.execute(kDrsIn, {documents, user, date, runsheet}) == 0)
            throw db::DbError(db::DbError::Code::General, "Run sheet " + std::to_string(runsheet) + " of " +
                                                              date.toIsoString() + " has no out time yet.");
    } else {
        throw db::DbError(db::DbError::Code::Usage,
                          std::string(kScanTime) + ": the entry type must be DRS-OUT or DRS-IN, not " + entry);
    }
    return {};
}

// Origin, consignment: the reason code and name of the consignment's latest
// run sheet line; no row when it was never on a run sheet.
db::Recordset nonDeliveryDetails(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kNonDelivery, p, 2);
    std::string origin = textInput(kNonDelivery, p, 0);
    std::string number = textInput(kNonDelivery, p, 1);
    std::int64_t consignment = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), consignment);
    if (error != std::errc() || end != number.data() + number.size())
        return db::Recordset({"ReasonCode", "ReasonName"}, {});
    return connection.query(kLatestReason, {origin, consignment});
}

} // namespace

void installDrsRoutines(db::RoutineRegistry& registry) {
    registry.add(kBarDrsNo, recordBarDrsNo);
    registry.add(kScanTime, recordScanTime);
    registry.add(kNonDelivery, nonDeliveryDetails);
}

} // namespace despatchly::server
