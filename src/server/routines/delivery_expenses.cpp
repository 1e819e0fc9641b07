// The delivery-expense routines: the delivered consignments of a period to
// invoice, and the weights and amounts received from and sent to each city.
// Each fills its work table for the PC that runs it only.

#include "platform/db/connection.h"
#include "server/routines/routines.h"

#include <string>

namespace despatchly::server {

namespace {

constexpr std::string_view kDeliveryDetails = "sp_RO_DELIVERY_EXP_DETAILS";
constexpr std::string_view kCumulative = "SP_DELIVERY_EXPENSES_CUM_RPT";

constexpr std::string_view kClearDeliveries = "DELETE FROM TMP_TBL_DRS_CARGO_DETAILS WHERE MACHINE_NAME = CLIENT_HOST()";
// The delivered run sheet lines of the period not yet on a cargo invoice,
// weighed as their incoming manifest line has them (the run sheet line's
// weight when there is none).
constexpr std::string_view kFillDeliveries =
    "INSERT INTO TMP_TBL_DRS_CARGO_DETAILS "
    "(MACHINE_NAME, CONNO, IMF_WEIGHT, RUNSHEETDATE, RUNSHEETNO, NOOFPCS, REGION) "
    "SELECT CLIENT_HOST(), trim(r.Origin) || CAST(r.ConsignmentNo AS TEXT), "
    "COALESCE((SELECT MAX(m.Weight) FROM VW_IMF_DOC_HOTC_DETAILS m "
    "WHERE m.Origin = r.Origin AND m.ConsignmentNo = r.ConsignmentNo), r.Weight, 0), "
    "r.RunsheetDate, r.RunsheetNo, COALESCE(r.NoOfPcs, 1), c.Region "
    "FROM RunsheetDetails r LEFT JOIN CityMaster c ON c.CityCode = r.Origin "
    "WHERE r.ReasonCode = 'DE' AND COALESCE(r.CARGO_INV_STATUS, 0) = 0 AND r.RunsheetNo > 0 "
    "AND r.RunsheetDate >= ? AND r.RunsheetDate <= ?";

constexpr std::string_view kClearCumulative = "DELETE FROM tbl_DEL_EXP_CUM_DET WHERE MACHINE_NAME = CLIENT_HOST()";
// A consignment's charge is its weight rounded to whole kilograms (halves
// away from zero) times the cargo rate in force on its manifest or booking
// date.
std::string chargeOf(const std::string& weight, const std::string& date) {
    return "ROUND(" + weight + ", 0) * COALESCE((SELECT cr.Rate FROM VERURORAZIRIRE..CargoRateMaster cr WHERE "
           "cr.EffectDate <= " + date + " ORDER BY cr.EffectDate DESC LIMIT 1), 0)";
}

const std::string& fillCumulative() {
    static const std::string sql =
        "INSERT INTO tbl_DEL_EXP_CUM_DET "
        "(MACHINE_NAME, REGION, CITYCODE, CITYNAME, IMF_WEIGHT, OMF_WEIGHT, IMF_AMOUNT, OMF_AMOUNT) "
        "SELECT CLIENT_HOST(), c.Region, t.Code, c.CityName, SUM(t.ImfWeight), SUM(t.OmfWeight), "
        "SUM(t.ImfAmount), SUM(t.OmfAmount) FROM ("
        "SELECT m.Origin AS Code, COALESCE(m.Weight, 0) AS ImfWeight, 0 AS OmfWeight, " +
        chargeOf("COALESCE(m.Weight, 0)", "m.ManifestDate") +
        " AS ImfAmount, 0 AS OmfAmount "
        "FROM VW_IMF_DOC_HOTC_DETAILS m WHERE m.ManifestDate >= ? AND m.ManifestDate <= ? "
        "UNION ALL "
        "SELECT b.Destination, 0, COALESCE(b.Weight, 0), 0, " +
        chargeOf("COALESCE(b.Weight, 0)", "b.BookingDate") +
        " FROM Invoice b WHERE b.BookingDate >= ? AND b.BookingDate <= ? AND COALESCE(b.CancelStatus, 0) = 0"
        ") t LEFT JOIN CityMaster c ON c.CityCode = t.Code "
        "GROUP BY t.Code, c.Region, c.CityName";
    return sql;
}

// Replaces this PC's rows of a work table by what `fill` selects for the
// period given as the routine's From and To dates.
db::Recordset refill(std::string_view routine, db::Connection& connection, std::vector<db::Parameter>& p,
                     std::string_view clear, std::string_view fill, int periodsInFill) {
    requireParameterCount(routine, p, 2);
    const db::DateTime from = dateInput(routine, p, 0).dateOnly();
    const db::DateTime to = dateInput(routine, p, 1).dateOnly();
    db::Params period;
    for (int i = 0; i < periodsInFill; ++i) {
        period.push_back(from);
        period.push_back(to);
    }
    db::Transaction transaction(connection, db::Transaction::Mode::JoinOpen);
    connection.execute(clear);
    connection.execute(fill, period);
    transaction.commit();
    return {};
}

db::Recordset deliveryDetails(db::Connection& connection, std::vector<db::Parameter>& p) {
    return refill(kDeliveryDetails, connection, p, kClearDeliveries, kFillDeliveries, 1);
}

db::Recordset cumulative(db::Connection& connection, std::vector<db::Parameter>& p) {
    return refill(kCumulative, connection, p, kClearCumulative, fillCumulative(), 2);
}

} // namespace

void installDeliveryExpenseRoutines(db::RoutineRegistry& registry) {
    registry.add(kDeliveryDetails, deliveryDetails);
    registry.add(kCumulative, cumulative);
}

} // namespace despatchly::server
