// sp_COD_Details_Rpt: the COD master's consignments of a period, each with
// its first incoming manifest line, its local manifest line, the latest run
// sheet line that carried it and both COD amounts, into
// tbl_COD_Delivery_Det_Temp. It replaces the rows of the run of the program
// that runs it only (work_rows.h).

#include "platform/db/connection.h"
#include "server/routines/routines.h"
#include "server/routines/work_rows.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <string>

namespace despatchly::server {

namespace {

// Fills the report table one master row at a time. Each consignment code is split into origin and
// number, which are the keys for three single-row lookups: incoming manifest, local manifest and
// run sheet. Whatever is found goes into one insert, and a lookup that was skipped or found
// nothing leaves nulls, so a consignment appears even when it was never manifested. RefillRunRows
// wraps the whole fill, and the routine hands back an empty recordset because its result is the
// table.
constexpr std::string_view kRoutine = "sp_COD_Details_Rpt";

constexpr std::string_view kTable = "tbl_COD_Delivery_Det_Temp";
// The upper bound is exclusive and is given as the day after the period's last day, so rows with a
// time of day on that last day are included.
constexpr std::string_view kConsignments =
    "SELECT TRAN_DATE, CONSIGNMENT_NO, CONS_VALUE FROM VERURORAZIRIRE..TBL_PRO_COD_MASTER "
    "WHERE TRAN_DATE >= ? AND TRAN_DATE < ? ORDER BY TRAN_DATE, CONSIGNMENT_NO";
// Both manifest tables are searched as one list, so the earliest line wins whichever table holds
// it. The number and origin are therefore bound twice.
constexpr std::string_view kIncoming =
    "SELECT ManifestDate, Destination, ManifestNo, CreateDate, BranchCode FROM ("
    "SELECT ManifestDate, Destination, ManifestNo, CreateDate, BranchCode, SerialNo FROM Run_HOTCManifest "
    "WHERE ConsignmentNo = ? AND Origin = ? UNION ALL "
    "SELECT ManifestDate, Destination, ManifestNo, CreateDate, BranchCode, SerialNo FROM Run_Manifest "
    "WHERE ConsignmentNo = ? AND Origin = ?) AS lines ORDER BY ManifestDate, ManifestNo, SerialNo LIMIT 1";
constexpr std::string_view kLocal =
    "SELECT ManifestDate, BranchCode, DOC_STATUS, CreateDate, Weight FROM Run_LocalManifest "
    "WHERE ConsignmentNo = ? AND Origin = ? ORDER BY ManifestDate DESC LIMIT 1";
// Lines with run sheet number 0 are passed over, even when their date is later than that of a
// numbered one.
constexpr std::string_view kRunsheet =
    "SELECT RunsheetDate, RunsheetNo, PODScanTime, ReasonCode, BranchCode, Mobile_No, COD_AMOUNT "
    "FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetNo <> 0 "
    "ORDER BY RunsheetDate DESC, RunsheetNo DESC LIMIT 1";
// The first three columns are filled by SQL functions and have no marker; the values bound in
// codDetails start at TRANDATE and must keep this column order.
constexpr std::string_view kInsert =
    "INSERT INTO tbl_COD_Delivery_Det_Temp (PCName, RunKey, FilledAt, TRANDATE, ORIGIN, CONSIGN_NO, IMF_DATE, "
    "IMF_DESTN, IMF_MFNO, IMF_ENTRYTIME, LMF_DATE, LMF_BRANCH, LMF_STATUS, LMF_CREATETIME, RS_DATE, RS_NO, "
    "PODSCANTIME, REASONCODE, RS_BRANCH, RS_MOBILENO, COD_AMOUNT, RO_COD_AMOUNT, LMF_WEIGHT, IMF_BRANCH) "
    "VALUES (CLIENT_HOST(), CLIENT_RUN(), SERVER_NOW(), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The consignment code cut at its first digit: the origin and the number.
struct Code {
    std::string origin;
    std::string number;
    std::optional<std::int64_t> consignmentNo;
};
// "ABC1234" gives origin "ABC", number "1234" and consignmentNo 1234. "ABC12X" keeps "12X" as its
// number but has no consignmentNo, because parsing stops before the end. A code without digits is
// all origin, with an empty number.
Code split(const std::string& code) {
    const std::size_t digit = code.find_first_of("0123456789");
    Code parts{code.substr(0, digit), digit == std::string::npos ? std::string() : code.substr(digit), {}};
    std::int64_t value = 0;
    const char* end = parts.number.data() + parts.number.size();
    if (!parts.number.empty() && std::from_chars(parts.number.data(), end, value).ptr == end)
        parts.consignmentNo = value;
    return parts;
}

// Going through sys_days carries the step over month and year ends: 2025-01-31 becomes 2025-02-01
// and 2025-12-31 becomes 2026-01-01.
db::DateTime dayAfter(const db::DateTime& day) {
    using namespace std::chrono;
    const year_month_day next{sys_days{year{day.year} / month(static_cast<unsigned>(day.month)) /
                                       std::chrono::day(static_cast<unsigned>(day.day))} +
                              days{1}};
    return db::DateTime::date(static_cast<int>(next.year()), static_cast<int>(static_cast<unsigned>(next.month())),
                              static_cast<int>(static_cast<unsigned>(next.day())));
}

// Used for the two COD amounts only, so they are stored as zero when missing while the other
// columns stay null.
db::Value amountOr0(const db::Value& value) { return value.isNull() ? db::Value(db::Decimal(0, 2)) : value; }

db::Recordset codDetails(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kRoutine, p, 2);
    const db::DateTime from = dateInput(kRoutine, p, 0).dateOnly();
    const db::DateTime to = dateInput(kRoutine, p, 1).dateOnly();
    RefillRunRows(connection, kTable, [&] {
        // For a period of 1 to 31 January the bounds are 1 January and 1 February. With from equal
        // to to, the period is that one day.
        db::Recordset consignments = connection.query(kConsignments, {from, dayAfter(to)});
        for (; !consignments.eof(); consignments.moveNext()) {
            const db::DateTime tranDate = consignments.field(0).asDateTime();
            const Code code = split(consignments.field(1).asText());
            db::Recordset incoming, local, runsheet;
            // Without a numeric consignment number there is nothing to look up, so the three
            // recordsets stay as constructed and the row is still written from the master's data.
            if (code.consignmentNo) {
                const std::int64_t n = *code.consignmentNo;
                incoming = connection.query(kIncoming, {n, code.origin, n, code.origin});
                local = connection.query(kLocal, {n, code.origin});
                runsheet = connection.query(kRunsheet, {n, code.origin});
            }
            // Gives null both for a recordset that was never queried, recognised by its having no
            // fields, and for a query that found no row. The field is read only when a row is
            // there.
            auto of = [](const db::Recordset& rows, std::size_t field) {
                return rows.fieldCount() == 0 || rows.eof() ? db::Value() : rows.field(field);
            };
            // The order follows kInsert, not the lookups: field 4 of the local line (weight) and
            // of the incoming line (branch) come last, after the amounts. The run sheet's amount
            // goes to COD_AMOUNT and the master's CONS_VALUE to RO_COD_AMOUNT.
            connection.execute(kInsert, {tranDate.dateOnly(), code.origin, code.number, of(incoming, 0),
                                         of(incoming, 1), of(incoming, 2), of(incoming, 3), of(local, 0),
                                         of(local, 1), of(local, 2), of(local, 3), of(runsheet, 0), of(runsheet, 1),
                                         of(runsheet, 2), of(runsheet, 3), of(runsheet, 4), of(runsheet, 5),
                                         amountOr0(of(runsheet, 6)), amountOr0(consignments.field(2)), of(local, 4),
                                         of(incoming, 4)});
        }
    });
    return {};
}

} // namespace

void installCodDetailsRoutines(db::RoutineRegistry& registry) { registry.add(kRoutine, codDetails); }

} // namespace despatchly::server
