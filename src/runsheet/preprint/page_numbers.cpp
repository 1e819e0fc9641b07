/*
 * Reads and writes the barcode DRS numbers that run sheet lines carry in RunsheetDetails. The
 * lookups answer which line comes first on a page, how many pages there are and who carries a
 * number. Both writers follow one path: open a transaction, let LockedDrsNoTaken lock the numbers
 * and look for lines carrying them, and write only when it finds none. The order matters, because
 * a number found free without its lock could be taken before the write.
 */
#include "runsheet/preprint/page_numbers.h"

#include "common/text_fields.h"
#include "runsheet/entry/barcode_drs_number.h"

#include <algorithm>
#include <limits>
#include <set>

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kFirstLine =
    "SELECT Origin, ConsignmentNo, Bar_RSNo FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? "
    "AND PageNo = ? ORDER BY SerialNo, LineId LIMIT 1";
// LineId settles equal serial numbers, so a page's first row here is the same one kFirstLine
// picks.
constexpr std::string_view kPagedLines =
    "SELECT PageNo, Origin, ConsignmentNo, Bar_RSNo FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? "
    "AND PageNo > 0 ORDER BY PageNo, SerialNo, LineId";
constexpr std::string_view kHighestPage =
    "SELECT MAX(PageNo) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ?";
// The placeholders in the CASE come before the one in WHERE, so the parameters run: run sheet
// number, date, barcode number. The second column is 1 as soon as one carrying line has another
// run sheet number or date.
constexpr std::string_view kHolders =
    "SELECT COUNT(*), MAX(CASE WHEN RunsheetNo = ? AND RunsheetDate = ? THEN 0 ELSE 1 END) FROM RunsheetDetails "
    "WHERE Bar_RSNo = ?";
constexpr std::string_view kCarrier = "SELECT RunsheetNo FROM RunsheetDetails WHERE Bar_RSNo = ? LIMIT 1";
constexpr std::string_view kNumberPage =
    "UPDATE RunsheetDetails SET Bar_RSNo = ? WHERE RunsheetNo = ? AND RunsheetDate = ? AND PageNo = ?";
constexpr std::string_view kReplaceNumber =
    "UPDATE RunsheetDetails SET Bar_RSNo = ?, ND_Transfer_Status = 0 WHERE PageNo = ? AND Bar_RSNo = ? "
    "AND RunsheetNo = ? AND RunsheetDate = ?";

// A number's lock: keys below every consignment's (never below 0) and the
// station's (-1).
constexpr std::int64_t kDrsNoKeyBase = std::numeric_limits<std::int64_t>::min();

// `from` is the column of Origin: 0 for kFirstLine, 1 for kPagedLines, whose column 0 is PageNo.
PageFirstLine lineOf(const db::Recordset& row, std::size_t from) {
    PageFirstLine line;
    line.origin = row.field(from).asText();
    line.consignmentNo = row.field(from + 1).isNull() ? 0 : row.field(from + 1).asInteger();
    const db::Value& number = row.field(from + 2);
    if (!number.isNull() && number.asInteger() != 0) line.barRsNo = number.asInteger();
    return line;
}

} // namespace

std::optional<PageFirstLine> FirstLineOfPage(db::Connection& month, const PrintedRunsheet& runsheet, int page) {
    db::Recordset row = month.query(kFirstLine, {runsheet.number, runsheet.date, page});
    if (row.eof()) return std::nullopt;
    return lineOf(row, 0);
}

std::map<int, PageFirstLine> FirstLinesOfPages(db::Connection& month, const PrintedRunsheet& runsheet) {
    std::map<int, PageFirstLine> lines;
    // Rows come in serial order within a page and try_emplace leaves an existing entry alone, so
    // each page keeps its first row.
    for (db::Recordset rows = month.query(kPagedLines, {runsheet.number, runsheet.date}); !rows.eof(); rows.moveNext())
        lines.try_emplace(static_cast<int>(rows.field(0).asInteger()), lineOf(rows, 1));
    return lines;
}

int PageCountOf(db::Connection& month, const PrintedRunsheet& runsheet) {
    // MAX without grouping gives a row even when nothing matches, with Null in it, so Null is
    // tested rather than eof.
    db::Recordset row = month.query(kHighestPage, {runsheet.number, runsheet.date});
    const db::Value& highest = row.field(0);
    return highest.isNull() || highest.asInteger() < 1 ? 1 : static_cast<int>(highest.asInteger());
}

DrsNoHolder HolderOfDrsNo(db::Connection& month, std::int64_t number, const PrintedRunsheet& runsheet) {
    db::Recordset row = month.query(kHolders, {runsheet.number, runsheet.date, number});
    // The count has to be tested first: with no matching line the second column is Null.
    if (row.field(0).asInteger() == 0) return DrsNoHolder::Nobody;
    return row.field(1).asInteger() == 1 ? DrsNoHolder::Another : DrsNoHolder::ThisRunsheet;
}

std::optional<std::int64_t> RunsheetCarrying(db::Connection& month, std::int64_t number) {
    db::Recordset row = month.query(kCarrier, {number});
    if (row.eof()) return std::nullopt;
    return row.field(0).asInteger();
}

std::optional<ScannedConsignment> ReadScannedConsignment(std::string_view typed) {
    const std::string text = common::Trim(typed);
    const std::optional<std::int64_t> number = BarcodeDrsNumber(text);
    if (!number) return std::nullopt;
    // The digit position counts from 1, so one less is the length of the letters: in "AB123" the
    // digit is at 3 and the origin is "AB".
    return ScannedConsignment{text.substr(0, static_cast<std::size_t>(common::FindFirstDigit(1, text) - 1)), *number};
}

std::optional<std::int64_t> LockedDrsNoTaken(db::Connection& month, const std::vector<std::int64_t>& numbers,
                                             const PrintedRunsheet* owner) {
    // Sorted copy for the locks; `numbers` keeps the caller's order, which decides the answer
    // below. Duplicates, such as one number for several lines, are locked once.
    std::vector<std::int64_t> keys = numbers;
    std::ranges::sort(keys);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // An empty list would leave "IN ()", which is not valid SQL.
    if (keys.empty()) return std::nullopt;
    std::vector<db::Connection::Statement> trip;
    std::string carried = "SELECT DISTINCT Bar_RSNo FROM RunsheetDetails WHERE Bar_RSNo IN (";
    db::Params params;
    for (std::int64_t number : keys) {
        trip.push_back({month.dialect().keyLock(db::LockMode::Exclusive), {kDrsNoKeyBase + number}, true});
        carried += params.empty() ? "?" : ", ?";
        params.emplace_back(number);
    }
    carried += ")";
    if (owner) {
        carried += " AND NOT (RunsheetNo = ? AND RunsheetDate = ?)";
        params.insert(params.end(), {owner->number, owner->date});
    }
    // The lookup goes last in the trip, after every lock, so it sees what an earlier holder of a
    // lock committed; its rows are therefore the last result.
    trip.push_back({carried, std::move(params)});
    std::set<std::int64_t> taken;
    for (db::Recordset rows = std::move(month.send(trip).back()); !rows.eof(); rows.moveNext())
        taken.insert(rows.field(0).asInteger());
    // With `numbers` 12, 10 and both carried, 12 is returned although 10 was locked first.
    for (std::int64_t number : numbers)
        if (taken.contains(number)) return number;
    return std::nullopt;
}

std::optional<std::size_t> SavePageNumbers(db::Connection& month, const PrintedRunsheet& runsheet,
                                           const std::vector<std::int64_t>& numbers) {
    db::Transaction transaction(month);
    if (const std::optional<std::int64_t> taken = LockedDrsNoTaken(month, numbers, &runsheet))
        return static_cast<std::size_t>(std::ranges::find(numbers, *taken) - numbers.begin());
    std::vector<db::Connection::Statement> writes;
    // Position i holds the number of page i + 1; lines whose PageNo is Null or 0 match no update.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        writes.push_back({kNumberPage, {numbers[i], runsheet.number, runsheet.date, static_cast<int>(i + 1)}, true});
    transaction.commitWith(writes);
    return std::nullopt;
}

bool ReplacePageNumber(db::Connection& month, const PrintedRunsheet& runsheet, int page, std::int64_t oldNumber,
                       std::int64_t newNumber) {
    db::Transaction transaction(month);
    // No owner is given, so a line of this same run sheet carrying `newNumber` also refuses the
    // change.
    if (LockedDrsNoTaken(month, {newNumber}, nullptr)) return false;
    transaction.commitWith({{kReplaceNumber, {newNumber, page, oldNumber, runsheet.number, runsheet.date}, true}});
    return true;
}

} // namespace despatchly::runsheet
