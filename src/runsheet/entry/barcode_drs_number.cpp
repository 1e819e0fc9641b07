/*
 * Decides which stationery number a PC may use next, from three sources: the numbers already on
 * lines, the branch's series and the PC's own last number. CheckBarcodeDrsNo judges a typed number
 * and ProposeDrsNo suggests one, both through CurrentDrsNo and LiveDrsSeries. The code here only
 * reads; it does not advance the PC's number.
 */
#include "runsheet/entry/barcode_drs_number.h"

#include "common/text_fields.h"

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kOnALine = "SELECT 1 FROM RunsheetDetails WHERE Bar_RSNo = ? LIMIT 1";
constexpr std::string_view kFirstUsed =
    "SELECT MIN(Bar_RSNo) FROM RunsheetDetails WHERE Bar_RSNo >= ? AND Bar_RSNo <= ?";
constexpr std::string_view kLiveSeries =
    "SELECT DRSStartNo, DRSEndNo FROM VERURORAZIRIRE..tbl_Bar_RSNo_Master WHERE BRANCH = ? AND OBSOLETE IS NULL "
    "AND DRSStartNo <= ? AND DRSEndNo >= ? ORDER BY SeriesId LIMIT 1";
// Same as kLiveSeries but with retired series included, so that a PC's last number can still be
// placed after its series was retired.
constexpr std::string_view kAnySeries =
    "SELECT DRSStartNo, DRSEndNo FROM VERURORAZIRIRE..tbl_Bar_RSNo_Master WHERE BRANCH = ? "
    "AND DRSStartNo <= ? AND DRSEndNo >= ? ORDER BY SeriesId LIMIT 1";
constexpr std::string_view kCurrent = "SELECT DRSNO FROM BAR_DRSNO_MASTER WHERE SYSTEM_ID = ?";
// Fifteen digits fit easily into 64 bits, so stoll cannot overflow.
constexpr std::size_t kMaxDigits = 15;
constexpr std::int64_t kNearEnd = 10;

std::optional<DrsSeries> seriesOf(db::Connection& month, std::string_view statement, const std::string& branch,
                                  std::int64_t number) {
    db::Recordset row = month.query(statement, {branch, number, number});
    if (row.eof()) return std::nullopt;
    return DrsSeries{row.field(0).asInteger(), row.field(1).asInteger()};
}

} // namespace

std::optional<std::int64_t> BarcodeDrsNumber(std::string_view typed) {
    const std::string text = common::Trim(typed);
    const int first = common::FindFirstDigit(1, text);
    if (first == 0)
        return std::nullopt;
    // FindFirstDigit counts from 1 and gives 0 for none: in "DZNP1203" it returns 5, and the text
    // from index 4 is "1203".
    const std::string digits = text.substr(static_cast<std::size_t>(first - 1));
    if (digits.size() > kMaxDigits || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(digits);
}

// The order of the tests decides which message appears. With current number 1050 in series 1001 to
// 1100, only 1051 is accepted. With 1100, the series is used up, so in a live series 2001 to 2100
// the number 2001 is accepted and 2005 is NotStarting.
BarcodeDrsVerdict CheckBarcodeDrsNo(db::Connection& month, std::int64_t number, const std::string& branch,
                                    const std::string& machine) {
    if (!month.query(kOnALine, {number}).eof())
        return BarcodeDrsVerdict::AlreadyUsed;
    const std::optional<DrsSeries> live = LiveDrsSeries(month, branch, number);
    if (!live)
        return BarcodeDrsVerdict::NotInSeries;
    // A PC that has used no sheet yet (a new month starts without rows)
    // takes any free number of a live series: stationery is handed out in
    // stacks, not whole series.
    const std::optional<std::int64_t> current = CurrentDrsNo(month, machine);
    if (!current || number == *current + 1)
        return BarcodeDrsVerdict::Accepted;
    const std::optional<DrsSeries> own = seriesOf(month, kAnySeries, branch, *current);
    if (!own)
        return BarcodeDrsVerdict::NoCurrentSeries;
    if (*current != own->end)
        return BarcodeDrsVerdict::NotCurrent;
    return number == live->start ? BarcodeDrsVerdict::Accepted : BarcodeDrsVerdict::NotStarting;
}

// An empty text stands for NoCurrentSeries as well as Accepted, so only the verdict tells a
// refusal apart.
const char* DrsVerdictMessage(BarcodeDrsVerdict verdict) {
    switch (verdict) {
    case BarcodeDrsVerdict::AlreadyUsed: return "This DRS No is Already Exists";
    case BarcodeDrsVerdict::NotInSeries: return "Enter the Correct Barcode DRS No. Series";
    case BarcodeDrsVerdict::NotCurrent: return "This DRS No is not Current DRS No. Enter the Current DRS No.";
    case BarcodeDrsVerdict::NotStarting: return "This DRS No is not Starting No. Please check";
    case BarcodeDrsVerdict::Accepted:
    case BarcodeDrsVerdict::NoCurrentSeries: break;
    }
    return "";
}

std::optional<std::int64_t> CurrentDrsNo(db::Connection& month, const std::string& machine) {
    db::Recordset row = month.query(kCurrent, {machine});
    if (row.eof() || row.field(0).isNull()) return std::nullopt;
    return row.field(0).asInteger();
}

std::optional<DrsSeries> LiveDrsSeries(db::Connection& month, const std::string& branch, std::int64_t number) {
    return seriesOf(month, kLiveSeries, branch, number);
}

std::optional<std::int64_t> FirstUsedDrsNo(db::Connection& month, std::int64_t first, std::int64_t last) {
    db::Recordset row = month.query(kFirstUsed, {first, last});
    // MIN yields a row holding NULL when nothing matches, so the null test is what detects a free
    // range.
    if (row.eof() || row.field(0).isNull()) return std::nullopt;
    return row.field(0).asInteger();
}

// In a live series 1001 to 1100, current 1088 proposes 1089 with 11 left, 1089 proposes 1090 with
// nearEnd set, and 1099 gives no number but atSeriesEnd. Whether the proposal is already on a line
// is not looked up here; CheckBarcodeDrsNo does that.
DrsProposal ProposeDrsNo(db::Connection& month, const std::string& branch, const std::string& machine) {
    const std::optional<std::int64_t> current = CurrentDrsNo(month, machine);
    if (!current) return {};
    const std::int64_t proposal = *current + 1;
    const std::optional<DrsSeries> series = LiveDrsSeries(month, branch, proposal);
    if (!series) return {};
    if (proposal == series->end) return {std::nullopt, false, true};
    return {proposal, series->end - proposal <= kNearEnd, false};
}

} // namespace despatchly::runsheet
