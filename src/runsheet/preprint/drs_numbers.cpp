/*
 * Works out the next barcode DRS number for a machine and words the verdicts on a number.
 * ProposeDrsNo takes the machine's current number, adds one and looks for a live series of the
 * branch around the result; if either is missing the proposal is empty. Nothing here writes, so
 * asking again moves no number on.
 */
#include "runsheet/preprint/drs_numbers.h"

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kCurrent = "SELECT DRSNO FROM BAR_DRSNO_MASTER WHERE SYSTEM_ID = ?";
// Both ends belong to the series; where several contain the number, the lowest SeriesId wins.
constexpr std::string_view kLiveSeries =
    "SELECT DRSStartNo, DRSEndNo FROM VERURORAZIRIRE..tbl_Bar_RSNo_Master WHERE BRANCH = ? AND OBSOLETE IS NULL "
    "AND DRSStartNo <= ? AND DRSEndNo >= ? ORDER BY SeriesId LIMIT 1";
constexpr std::string_view kFirstUsed =
    "SELECT MIN(Bar_RSNo) FROM RunsheetDetails WHERE Bar_RSNo >= ? AND Bar_RSNo <= ?";
constexpr std::int64_t kNearEnd = 10;

} // namespace

std::optional<std::int64_t> CurrentDrsNo(db::Connection& month, const std::string& machine) {
    db::Recordset row = month.query(kCurrent, {machine});
    if (row.eof() || row.field(0).isNull()) return std::nullopt;
    return row.field(0).asInteger();
}

std::optional<DrsSeries> LiveDrsSeries(db::Connection& month, const std::string& branch, std::int64_t number) {
    db::Recordset row = month.query(kLiveSeries, {branch, number, number});
    if (row.eof()) return std::nullopt;
    return DrsSeries{row.field(0).asInteger(), row.field(1).asInteger()};
}

std::optional<std::int64_t> FirstUsedDrsNo(db::Connection& month, std::int64_t first, std::int64_t last) {
    db::Recordset row = month.query(kFirstUsed, {first, last});
    // MIN gives one row even when nothing matches, so it is the NULL that tells an unused range.
    if (row.eof() || row.field(0).isNull()) return std::nullopt;
    return row.field(0).asInteger();
}

DrsProposal ProposeDrsNo(db::Connection& month, const std::string& branch, const std::string& machine) {
    const std::optional<std::int64_t> current = CurrentDrsNo(month, machine);
    if (!current) return {};
    const std::int64_t proposal = *current + 1;
    const std::optional<DrsSeries> series = LiveDrsSeries(month, branch, proposal);
    if (!series) return {};
    // The last number of a series is never proposed. For a series ending at 500, proposal 489
    // comes without a flag, 490 to 499 with the middle flag set, and 500 gives no number, just the
    // last flag.
    if (proposal == series->end) return {std::nullopt, false, true};
    return {proposal, series->end - proposal <= kNearEnd, false};
}

const char* DrsVerdictMessage(BarcodeDrsVerdict verdict) {
    switch (verdict) {
    case BarcodeDrsVerdict::AlreadyUsed: return "This DRS No is Already Exists";
    case BarcodeDrsVerdict::NotInSeries: return "Enter the Correct Barcode DRS No. Series";
    case BarcodeDrsVerdict::NotCurrent: return "This DRS No is not Current DRS No. Enter the Current DRS No.";
    case BarcodeDrsVerdict::NotStarting: return "This DRS No is not Starting No. Please check";
    // These two share the empty text, so a caller must tell them apart by the verdict.
    case BarcodeDrsVerdict::Accepted:
    case BarcodeDrsVerdict::NoCurrentSeries: break;
    }
    return "";
}

} // namespace despatchly::runsheet
