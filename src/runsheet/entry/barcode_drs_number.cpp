#include "runsheet/entry/barcode_drs_number.h"

#include "common/text_fields.h"

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kOnALine = "SELECT 1 FROM RunsheetDetails WHERE Bar_RSNo = ? LIMIT 1";
constexpr std::string_view kLiveSeries =
    "SELECT DRSStartNo, DRSEndNo FROM VERURORAZIRIRE..tbl_Bar_RSNo_Master WHERE BRANCH = ? AND OBSOLETE IS NULL "
    "AND DRSStartNo <= ? AND DRSEndNo >= ? ORDER BY SeriesId LIMIT 1";
constexpr std::string_view kAnySeries =
    "SELECT DRSStartNo, DRSEndNo FROM VERURORAZIRIRE..tbl_Bar_RSNo_Master WHERE BRANCH = ? "
    "AND DRSStartNo <= ? AND DRSEndNo >= ? ORDER BY SeriesId LIMIT 1";
constexpr std::string_view kCurrent = "SELECT DRSNO FROM BAR_DRSNO_MASTER WHERE SYSTEM_ID = ?";
constexpr std::size_t kMaxDigits = 15;

} // namespace

std::optional<std::int64_t> BarcodeDrsNumber(std::string_view typed) {
    const std::string text = common::Trim(typed);
    const int first = common::FindFirstDigit(1, text);
    if (first == 0)
        return std::nullopt;
    const std::string digits = text.substr(static_cast<std::size_t>(first - 1));
    if (digits.size() > kMaxDigits || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(digits);
}

BarcodeDrsVerdict CheckBarcodeDrsNo(db::Connection& month, std::int64_t number, const std::string& branch,
                                    const std::string& machine) {
    if (!month.query(kOnALine, {number}).eof())
        return BarcodeDrsVerdict::AlreadyUsed;
    db::Recordset live = month.query(kLiveSeries, {branch, number, number});
    if (live.eof())
        return BarcodeDrsVerdict::NotInSeries;
    const std::int64_t liveStart = live.field(0).asInteger();
    db::Recordset current = month.query(kCurrent, {machine});
    // A PC that has used no sheet yet (a new month starts without rows)
    // takes any free number of a live series: stationery is handed out in
    // stacks, not whole series.
    if (current.eof() || current.field(0).isNull())
        return BarcodeDrsVerdict::Accepted;
    const std::int64_t currentNo = current.field(0).asInteger();
    if (number == currentNo + 1)
        return BarcodeDrsVerdict::Accepted;
    db::Recordset own = month.query(kAnySeries, {branch, currentNo, currentNo});
    if (own.eof())
        return BarcodeDrsVerdict::NoCurrentSeries;
    if (currentNo != own.field(1).asInteger())
        return BarcodeDrsVerdict::NotCurrent;
    return number == liveStart ? BarcodeDrsVerdict::Accepted : BarcodeDrsVerdict::NotStarting;
}

} // namespace despatchly::runsheet
