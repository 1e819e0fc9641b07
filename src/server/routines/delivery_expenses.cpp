// The delivery-expense routines: the delivered consignments of a period to
// invoice, and the weights and amounts received from and sent to each city,
// each filling its work table for the run of the program that runs it only
// (work_rows.h); and the posting
// of a delivery charge to the accounts.

#include "platform/db/connection.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"

#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kDeliveryDetails = "sp_RO_DELIVERY_EXP_DETAILS";
constexpr std::string_view kCumulative = "SP_DELIVERY_EXPENSES_CUM_RPT";
constexpr std::string_view kPostIncoming = "SP_INSERT_INCOMING_CONSIGNMENTS";

constexpr std::string_view kDeliveries = "TMP_TBL_DRS_CARGO_DETAILS";
// The delivered run sheet lines of the period not yet on a cargo invoice,
// weighed as their incoming manifest line has them (the run sheet line's
// weight when there is none).
constexpr std::string_view kFillDeliveries =
    "INSERT INTO TMP_TBL_DRS_CARGO_DETAILS "
    "(MACHINE_NAME, RunKey, FilledAt, CONNO, IMF_WEIGHT, RUNSHEETDATE, RUNSHEETNO, NOOFPCS, REGION) "
    "SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), trim(r.Origin) || CAST(r.ConsignmentNo AS TEXT), "
    "COALESCE((SELECT MAX(m.Weight) FROM VW_IMF_DOC_HOTC_DETAILS m "
    "WHERE m.Origin = r.Origin AND m.ConsignmentNo = r.ConsignmentNo), r.Weight, 0), "
    "r.RunsheetDate, r.RunsheetNo, COALESCE(r.NoOfPcs, 1), c.Region "
    "FROM RunsheetDetails r LEFT JOIN CityMaster c ON c.CityCode = r.Origin "
    "WHERE r.ReasonCode = 'DE' AND COALESCE(r.CARGO_INV_STATUS, 0) = 0 AND r.RunsheetNo > 0 "
    "AND r.RunsheetDate >= ? AND r.RunsheetDate <= ?";

constexpr std::string_view kCumulativeTable = "tbl_DEL_EXP_CUM_DET";
// Per city: the consignments received from it on incoming manifests and
// those booked to it, weighed and charged as the two views have them.
constexpr std::string_view kFillCumulative =
    "INSERT INTO tbl_DEL_EXP_CUM_DET "
    "(MACHINE_NAME, RunKey, FilledAt, REGION, CITYCODE, CITYNAME, IMF_WEIGHT, OMF_WEIGHT, IMF_AMOUNT, OMF_AMOUNT) "
    "SELECT CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), c.Region, t.Code, c.CityName, SUM(t.ImfWeight), "
    "SUM(t.OmfWeight), "
    "SUM(t.ImfAmount), SUM(t.OmfAmount) FROM ("
    "SELECT Origin AS Code, COALESCE(Weight, 0) AS ImfWeight, 0 AS OmfWeight, Amount AS ImfAmount, "
    "0 AS OmfAmount FROM VW_RO_DELIVERY_EXP_DETAILS WHERE ManifestDate >= ? AND ManifestDate <= ? "
    "UNION ALL "
    "SELECT CityCode, 0, COALESCE(Weight, 0), 0, Amount FROM VW_RO_OUTGOING_EXP_DETAILS "
    "WHERE BookingDate >= ? AND BookingDate <= ?"
    ") t LEFT JOIN CityMaster c ON c.CityCode = t.Code "
    "GROUP BY t.Code, c.Region, c.CityName";

// Replaces this run's rows of a work table by what `fill` selects for the
// period given as the routine's From and To dates.
db::Recordset refill(std::string_view routine, db::Connection& connection, std::vector<db::Parameter>& p,
                     std::string_view table, std::string_view fill, int periodsInFill) {
    requireParameterCount(routine, p, 2);
    const db::DateTime from = dateInput(routine, p, 0).dateOnly();
    const db::DateTime to = dateInput(routine, p, 1).dateOnly();
    db::Params period;
    for (int i = 0; i < periodsInFill; ++i) {
        period.push_back(from);
        period.push_back(to);
    }
    RefillRunRows(connection, table, [&] { connection.execute(fill, period); });
    return {};
}

db::Recordset deliveryDetails(db::Connection& connection, std::vector<db::Parameter>& p) {
    return refill(kDeliveryDetails, connection, p, kDeliveries, kFillDeliveries, 1);
}

db::Recordset cumulative(db::Connection& connection, std::vector<db::Parameter>& p) {
    return refill(kCumulative, connection, p, kCumulativeTable, kFillCumulative, 2);
}

// A charge is recorded once per origin, consignment and incoming manifest
// date; posting it again changes nothing.
constexpr std::string_view kPostCharge =
    "INSERT INTO VKM_RO_ACCOUNTS_2012_2013..TBL_RO_INCOMING_CONSIGNMENTS "
    "(MONTH_YEAR, IMF_DATE, ORIGIN, CONSIGNMENT_NO, PIECES, WEIGHT, AMOUNT, CREATE_USER, CREATE_DATE, "
    "CREATE_MACHINE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW(), CLIENT_HOST()) "
    "ON CONFLICT (ORIGIN, CONSIGNMENT_NO, IMF_DATE) DO NOTHING";

// Month ("Jan-2025"), IMF date, origin, consignment number, pieces, weight,
// amount, user: posts one delivery charge to the accounts database. One row,
// `Posted`: 1 when the charge was new, 0 when it was recorded already.
db::Recordset postIncoming(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kPostIncoming, p, 8);
    const db::Params values{textInput(kPostIncoming, p, 0),
                            dateInput(kPostIncoming, p, 1).dateOnly(),
                            textInput(kPostIncoming, p, 2),
                            integerInput(kPostIncoming, p, 3),
                            optionalTextInput(p, 4),
                            decimalInput(kPostIncoming, p, 5).rescaled(3),
                            decimalInput(kPostIncoming, p, 6).rescaled(2),
                            optionalTextInput(p, 7)};
    const long long posted = connection.execute(kPostCharge, values);
    return db::Recordset({"Posted"}, {{db::Value(posted)}});
}

} // namespace

void installDeliveryExpenseRoutines(db::RoutineRegistry& registry) {
    registry.add(kDeliveryDetails, deliveryDetails);
    registry.add(kCumulative, cumulative);
    registry.add(kPostIncoming, postIncoming);
}

} // namespace despatchly::server
