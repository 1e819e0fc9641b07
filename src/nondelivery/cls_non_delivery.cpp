/*
 * Writes one action row into the non-delivery register and runs existence tests, counts and
 * selections over tables the caller names. The query members wrap their arguments as conditions
 * with value and literal, cut optional ones through UpToLastNamed, and pass them to select, exists
 * or CountRecords, which build the statement, keep its text in statement_ and then run it on
 * connection_. Failures take two roads: a selection gives nothing and fills lastError_, while
 * exists and CountRecords let the exception out. The insert checks its texts first, then commits
 * the row and the line's mark together.
 */
#include "nondelivery/cls_non_delivery.h"

#include "common/shared_state.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/form.h"
#include "platform/ui/application.h"
#include "platform/ui/text_box.h"
#include "shell/server_values.h"

#include <array>
#include <cctype>
#include <chrono>
#include <exception>

namespace despatchly::nondelivery {

namespace {

// The values are matched to these columns by position alone, so a column added or moved here needs
// the same change among the question marks and in the value list of InsertNonDeliveryInfo.
constexpr const char* kInsertAction =
    "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
    "FromAddr1, FromAddr2, FromAddr3, FromAddr4, ToAddr1, ToAddr2, ToAddr3, ToAddr4, ReasonCode, Remarks1, "
    "Remarks2, Status, RemainderNo, FDestination, CreateUser, CreateDate, ModiUser, ModiDate, Weight, NoOfPcs, "
    "EntryDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// The action once its commit was made (a reference number is the row's own).
constexpr const char* kStoredAction =
    "SELECT 1 FROM tab_NonDelivery WHERE ReferenceNo = ? AND NDDate = ? AND ConsignNo = ? AND Status = ?";

// For data given as it is: the form tells the statement builder that the text, number or date
// needs no unquoting. The comparison is equality unless the caller names another.
Condition value(const std::string& column, const db::Value& v, Comparison c = Comparison::Equal) {
    return {column, v, ValueForm::Value, c};
}
// For data a caller has already written as SQL text, such as 125 or 'O''Neil'. Passing such a text
// through value instead would compare the column with the quotes included.
Condition literal(const std::string& column, const std::string& v, Comparison c = Comparison::Equal) {
    return {column, db::Value(v), ValueForm::Literal, c};
}

// `always` in full, then `further` up to its last named column.
std::vector<Condition> joined(std::vector<Condition> always, std::vector<Condition> further) {
    // Only `further` is cut, so a condition in `always` stays even if its column name is empty;
    // callers put their mandatory columns there. The conditions are moved out, as both lists are
    // owned by this call.
    for (Condition& c : UpToLastNamed(std::move(further))) always.push_back(std::move(c));
    return always;
}

// Shared by IsManifestDataExists and CountRecords, so that the test and the count speak of the
// same rows for the same arguments. The first condition can be left out here too, unlike in the
// selections that use joined.
std::vector<Condition> manifestConditions(const std::string& f1, const db::Value& d1, const std::string& f2,
                                          const std::string& d2, const std::string& f3, const std::string& d3,
                                          const std::string& f4, const std::string& d4) {
    return UpToLastNamed({value(f1, d1), literal(f2, d2), literal(f3, d3), literal(f4, d4)});
}

// A whole number written as digits (blanks around it allowed).
std::optional<long long> digits(const std::string& text) {
    // Only the outer blanks are dropped: " 125 " gives 125, while "1 25", "-5" and "1.5" give
    // nothing because of the character between or before the digits.
    std::size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    // An empty or blank text is no number, which callers can tell apart from a written 0.
    if (b == std::string::npos) return std::nullopt;
    std::string s = text.substr(b, e - b + 1);
    // Eighteen digits fit a long long whatever they are, so stoll below cannot overflow; leading
    // zeros count towards the eighteen.
    if (s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoll(s);
}

// A number at fixed places of a date text: blanks dropped, digits only, else 0.
int placeNumber(const std::string& text, std::size_t from, std::size_t count) {
    // substr throws when it starts beyond the end, so a text that is too short is answered with 0
    // first.
    if (from >= text.size()) return 0;
    const std::optional<long long> n = digits(text.substr(from, count));
    // 0 stands for both an unreadable place and a written zero, which suits DateCheck, where
    // neither a day, a month nor a year may be 0.
    return n && *n < 100000 ? int(*n) : 0;
}

// Matches the three-letter English names in either case: "Mar" gives 3. A full name such as
// "March" matches none and gives 0, which bookingDate refuses as a month.
int monthNumber(std::string name) {
    static constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // The cast matters for letters outside ASCII: toupper is undefined for a negative char.
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (name == kMonths[i]) return int(i) + 1;
    return 0;
}

// A booking date as the screens give it: "yyyy-mm-dd", "dd/mm/yyyy",
// "dd-mm-yyyy" or "dd-MMM-yyyy"; blank is no date. Nothing when unreadable.
std::optional<db::Value> bookingDate(const std::string& text) {
    std::size_t b = text.find_first_not_of(' ');
    // A null value inside a filled optional: blank is accepted and stored as no date, whereas
    // nullopt means the text could not be read and makes the insert refuse the row.
    if (b == std::string::npos) return db::Value();
    const std::string s = text.substr(b, text.find_last_not_of(' ') - b + 1);
    // Tried first, because "-" also separates the day-first forms, and splitting "2024-03-05"
    // below would take 2024 for the day. A time of day in the text is dropped.
    if (auto iso = db::DateTime::parse(s)) return db::Value(iso->dateOnly());
    const std::size_t first = s.find_first_of("/- ");
    // The test on `first` is needed: npos + 1 wraps to 0 and would start the second search at the
    // beginning again.
    const std::size_t second = first == std::string::npos ? first : s.find_first_of("/- ", first + 1);
    // Fewer than two separators also end here, since a missing first one was carried over into
    // `second`.
    if (second == std::string::npos) return std::nullopt;
    const std::optional<long long> day = digits(s.substr(0, first));
    const std::string monthText = s.substr(first + 1, second - first - 1);
    const std::optional<long long> year = digits(s.substr(second + 1));
    const std::optional<long long> month = digits(monthText);
    // "05/03/2024" has "03" between its separators and takes the number; "05-MAR-2024" has no
    // digits there and goes through monthNumber, so both give month 3.
    const int m = month ? int(*month) : monthNumber(monthText);
    // Months outside 1 to 12, the 0 of an unknown name included, and years beyond four digits are
    // refused before a date is made from them.
    if (!day || !year || m < 1 || m > 12 || *year < 1 || *year > 9999) return std::nullopt;
    const db::DateTime date = db::DateTime::date(int(*year), m, int(*day));
    // Catches days the month does not have, such as 31 April, as the day was not held to a range
    // above.
    if (!date.isValid()) return std::nullopt;
    return db::Value(date);
}

} // namespace

// The way of all Get selections to the database. The connection is fetched inside the try, so a
// failed open also ends as nothing with its message in lastError_. An empty record set, by
// contrast, means the query ran and found no rows.
std::optional<db::Recordset> clsNonDelivery::select(const Selection& selection) {
    const BuiltStatement statement = BuildSelect(selection);
    statement_ = statement.sql;
    try {
        return RunQuery(connection_.current(), statement);
    } catch (const std::exception& error) {
        lastError_ = error.what();
        return std::nullopt;
    }
}

// Separates two kinds of failure that meet in one catch: an error of the database becomes nullopt
// and lastError_, an error of the caller's reader goes back to the caller unchanged.
std::optional<long long> clsNonDelivery::read(const Selection& selection, const db::Connection::RowReader& reader) {
    const BuiltStatement statement = BuildSelect(selection);
    statement_ = statement.sql;
    std::exception_ptr readerError;
    try {
        return RunQueryRows(connection_.current(), statement, [&](const db::Row& row) {
            try {
                reader(row);
            } catch (...) {
                // Kept before it is thrown on, so that the outer catch can tell where the error
                // began. Throwing on also stops the reading at this row.
                readerError = std::current_exception();
                throw;
            }
        });
    } catch (const std::exception& error) {
        // Must come before lastError_ is set, or a failure in the caller's own code would be
        // reported as a database message. A reader's exception not derived from std::exception
        // passes this catch altogether.
        if (readerError) std::rethrow_exception(readerError);
        lastError_ = error.what();
        return std::nullopt;
    }
}

// One row is enough for true. There is no catch, so a failed query cannot be mistaken for a
// missing row.
bool clsNonDelivery::exists(const std::string& table, const std::vector<Condition>& conditions) {
    const BuiltStatement statement = BuildExists(table, conditions);
    statement_ = statement.sql;
    return !RunQuery(connection_.current(), statement).eof();
}

bool clsNonDelivery::IsDataExists(const std::string& tableName, const std::string& FieldName1, const db::Value& Data1,
                                  const std::string& FieldName2, const std::string& Data2,
                                  const std::string& FieldName3, const std::string& Data3,
                                  const std::string& FieldName4, const std::string& Data4,
                                  const std::string& FieldName5, const std::string& Data5) {
    // The second condition alone is a literal; a text quoted by DataStr belongs there and not in
    // the other places.
    return exists(tableName, UpToLastNamed({value(FieldName1, Data1), literal(FieldName2, Data2),
                                            value(FieldName3, Data3), value(FieldName4, Data4),
                                            value(FieldName5, Data5)}));
}

// For "25/12/2023" the day is read from the first two places, the month from places 3 and 4
// counted from 0, and the year from the last four. The separators themselves are not looked at.
bool clsNonDelivery::DateCheck(const ui::TextBox& Ctl) const {
    const std::string& text = Ctl.text();
    std::size_t b = text.find_first_not_of(' ');
    const std::string trimmed = b == std::string::npos ? "" : text.substr(b, text.find_last_not_of(' ') - b + 1);
    const int day = placeNumber(trimmed, 0, 2);
    const int month = placeNumber(text, 3, 2);
    // Without the length test the unsigned subtraction would wrap round for texts under four
    // characters.
    const int year = text.size() >= 4 ? placeNumber(text, text.size() - 4, 4) : 0;
    if (day == 0 || day > 31 || month == 0 || month > 12) return false;
    const auto today = std::chrono::year_month_day{
        std::chrono::floor<std::chrono::days>(Ctl.form().app().clock().now())};
    // Only the year is held against the application's clock, so a later day of the current year
    // still passes.
    return year != 0 && year <= int(today.year());
}

// Everything that can be refused is checked before the transaction starts. The connection, the
// server's time and the commit are all used inside the try, so a failure in any of them comes back
// as 0.
int clsNonDelivery::InsertNonDeliveryInfo(
    const std::string& ReferenceNo, const db::DateTime& NDDate, const std::string& ConsignNo,
    const std::string& Destination, const std::string& BranchCode, const std::string& BookingDate,
    const std::string& FromAddr1, const std::string& FromAddr2, const std::string& FromAddr3,
    const std::string& FromAddr4, const std::string& ToAddr1, const std::string& ToAddr2, const std::string& ToAddr3,
    const std::string& ToAddr4, const std::string& ReasonCode, const std::string& Remarks1,
    const std::string& Remarks2, const std::string& Status, std::int16_t RNO, const std::string& FDestination,
    const std::optional<db::Connection::Statement>& LineMark) {
    // Set ahead of the checks, so statementText gives the insert even when the row is refused.
    statement_ = kInsertAction;
    try {
        const db::DateTime now = shell::GetServerDate();
        // Both numbers arrive as text but are bound as numbers; "12A" or a blank yields nothing
        // and the row is refused below.
        const std::optional<long long> reference = digits(ReferenceNo);
        const std::optional<long long> consignment = digits(ConsignNo);
        const std::optional<db::Value> booking = bookingDate(BookingDate);
        if (!reference || !consignment || !booking) return 0;  // the register takes no such row
        // The row and the line's mark travel with the commit: a crash or a
        // lost connection leaves both or neither.
        std::vector<db::Connection::Statement> writes{
            {kInsertAction,
             {*reference, NDDate.dateOnly(), *consignment, Destination, BranchCode, *booking, FromAddr1, FromAddr2,
              FromAddr3, FromAddr4, ToAddr1, ToAddr2, ToAddr3, ToAddr4, ReasonCode, Remarks1, Remarks2, Status,
              int(RNO), FDestination, common::gUserName, now, "", nullptr, 0, nullptr, nullptr},
             true}};
        // Joins the same list as the row, since a separate commit could leave the register and the
        // run sheet disagreeing.
        if (LineMark) writes.push_back(*LineMark);
        db::Connection& connection = connection_.current();
        db::Transaction transaction(connection);
        // A commit whose answer was lost counts as made once its row is
        // read back.
        db::CommitOrReadBack(connection, {kStoredAction, {*reference, NDDate.dateOnly(), *consignment, Status}},
                             [&] { transaction.commitWith(writes); });
        return 1;
    } catch (const std::exception&) {
        // The message is not kept: lastError_ still belongs to the last failed selection.
        return 0;
    }
}

std::optional<db::Recordset> clsNonDelivery::GetDestination(const std::string& tableName,
                                                            const std::string& CFieldName1, const db::Value& CData1,
                                                            const std::string& DField, const std::string& OField) {
    // Members of Selection go by position: table, columns, conditions, grouping column, order.
    return select({tableName, DField, {value(CFieldName1, CData1)}, "", OField});
}

std::optional<db::Recordset> clsNonDelivery::GetNonDeliveryType(const std::string& tableName,
                                                                const std::string& CFieldName1,
                                                                const db::Value& CData1,
                                                                const std::string& CFieldName2,
                                                                const db::Value& CData2, const std::string& DField,
                                                                const std::string& OField) {
    return select({tableName, DField, {value(CFieldName1, CData1), value(CFieldName2, CData2)}, "", OField});
}

std::optional<db::Recordset> clsNonDelivery::GetActionRecords(
    const std::string& tableName, const std::string& CFieldName1, const db::Value& CData1,
    const std::string& CFieldName2, const std::string& CData2, const std::string& DField, const std::string& OField,
    const std::string& CFieldName3, const std::string& CData3, const std::string& CFieldName4,
    const std::string& CData4, const std::string& CFieldName5, const std::string& CData5) {
    // The first two conditions hold in every call; the last three are optional, and their values
    // are taken as they are, not as literals.
    return select({tableName, DField,
                   joined({value(CFieldName1, CData1), literal(CFieldName2, CData2)},
                          {value(CFieldName3, CData3), value(CFieldName4, CData4), value(CFieldName5, CData5)}),
                   "", OField});
}

std::optional<db::Recordset> clsNonDelivery::GetManifestDetails(
    const std::string& tableName, const std::string& CFieldName1, const db::Value& CData1,
    const std::string& CFieldName2, const std::string& CData2, const std::string& DField,
    const std::string& CFieldName3, const std::string& CData3, const std::string& CFieldName4,
    const std::string& CData4, const std::string& CFieldName5, const std::string& CData5) {
    // Only the first condition is mandatory. SlNo is asked for as the order when every column is
    // taken, because a distinct list of DField need not contain it.
    return select({tableName, DField,
                   joined({value(CFieldName1, CData1)},
                          {literal(CFieldName2, CData2), literal(CFieldName3, CData3), literal(CFieldName4, CData4),
                           literal(CFieldName5, CData5, Comparison::NotEqual)}),
                   "", DField.empty() ? "SlNo" : ""});
}

bool clsNonDelivery::IsManifestDataExists(const std::string& tableName, const std::string& FieldName1,
                                          const db::Value& Data1, const std::string& FieldName2,
                                          const std::string& Data2, const std::string& FieldName3,
                                          const std::string& Data3, const std::string& FieldName4,
                                          const std::string& Data4) {
    return exists(tableName,
                  manifestConditions(FieldName1, Data1, FieldName2, Data2, FieldName3, Data3, FieldName4, Data4));
}

// An answer of 0 can mean no rows or a failed query; a caller that acts on there being none should
// use CountRecords, which lets the error out.
long long clsNonDelivery::GetRecordCount(const std::string& tableName, const std::string& FieldName1,
                                         const db::Value& Data1, const std::string& FieldName2,
                                         const std::string& Data2, const std::string& FieldName3,
                                         const std::string& Data3, const std::string& FieldName4,
                                         const std::string& Data4) {
    try {
        return CountRecords(tableName, FieldName1, Data1, FieldName2, Data2, FieldName3, Data3, FieldName4, Data4);
    } catch (const std::exception&) {
        return 0;
    }
}

long long clsNonDelivery::CountRecords(const std::string& tableName, const std::string& FieldName1,
                                       const db::Value& Data1, const std::string& FieldName2,
                                       const std::string& Data2, const std::string& FieldName3,
                                       const std::string& Data3, const std::string& FieldName4,
                                       const std::string& Data4) {
    const BuiltStatement statement = BuildCount(
        tableName, manifestConditions(FieldName1, Data1, FieldName2, Data2, FieldName3, Data3, FieldName4, Data4));
    statement_ = statement.sql;
    // A count without grouping returns one row even when nothing matches, so its first field is
    // read without testing for the end.
    return RunQuery(connection_.current(), statement).field(0).asInteger();
}

std::optional<db::Recordset> clsNonDelivery::GetPCRecordCount(const std::string& tableName,
                                                              const std::string& DateField, const db::Value& DateVal,
                                                              const std::string& DField, const std::string& CField,
                                                              const std::string& CData) {
    if (DField.empty()) {  // nothing to group by: an invalid statement
        // Clears the text of the earlier statement, so that statementText does not show one this
        // call never built.
        statement_.clear();
        return std::nullopt;
    }
    // DField serves as both grouping column and order, giving one row for each of its values. The
    // date condition is mandatory, the one on CField optional.
    return select({tableName, "", joined({value(DateField, DateVal)}, {literal(CField, CData)}), DField, DField});
}

std::optional<db::Recordset> clsNonDelivery::GetQueryInfo(
    const std::string& tableName, const std::string& CFieldName1, const db::Value& CData1,
    const std::string& CFieldName2, const db::Value& CData2, const std::string& DField, const std::string& OField,
    const std::string& CFieldName3, const std::string& CData3, const std::string& CFieldName4,
    const std::string& CData4) {
    // Both ends belong to the range: with 5 and 9 as bounds, 5 and 9 are found as well. The two
    // bounds stay in place whatever optional conditions follow.
    return select({tableName, DField,
                   joined({value(CFieldName1, CData1, Comparison::AtLeast), value(CFieldName2, CData2, Comparison::AtMost)},
                          {literal(CFieldName3, CData3), literal(CFieldName4, CData4)}),
                   "", OField});
}

} // namespace despatchly::nondelivery
