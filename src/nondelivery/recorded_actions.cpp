/*
 * Reads recorded non-delivery actions into grid rows and writes changes, deletions and date moves
 * back to the register. SelectActions builds the statement and RecordedActionRows runs it, keeping
 * each row twice: as read and as edited. StoreRecordedAction writes the edited cells but finds the
 * action by the cells as read, so a row changed elsewhere is not overwritten under a new key. The
 * writing functions take a row count other than one as "no such action" and return false. Column
 * positions are shared by the statement, the rows and the update.
 */
#include "nondelivery/recorded_actions.h"

#include "common/deletion_log.h"
#include "common/lookup_statement.h"
#include "platform/db/lost_commit.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace despatchly::nondelivery {

namespace {

// The order must match ActionColumn, since a column number indexes this array directly.
constexpr std::array<const char*, 18> kColumns = {
    "ReferenceNo", "NDDate",  "ConsignNo", "Destination", "BranchCode", "BookingDate", "FromAddr1", "FromAddr2",
    "FromAddr3",   "FromAddr4", "ToAddr1", "ToAddr2",     "ToAddr3",    "ToAddr4",     "ReasonCode", "FDestination",
    "Remarks1",    "Remarks2"};
// The key column comes straight after the eighteen data columns, at index 18.
constexpr int kKeyCol = kActionColumns;

// A number already registered is left alone and counts as no inserted row; StoreRecordedAction
// relies on that count to know whether this save added it.
constexpr std::string_view kReferenceTyped =
    "INSERT INTO VERURORAZIRIRE..ReferenceNoTyped (ReferenceNo) VALUES (?) ON CONFLICT (ReferenceNo) DO NOTHING";

// Bound text loses its trailing blanks, so the one blank stands in the text.
constexpr std::string_view kClearReason =
    "UPDATE RunsheetDetails SET ReasonCode = '' WHERE RunsheetDate = ? AND ConsignmentNo = ? AND Origin = ?";
constexpr std::string_view kBlankReason =
    "UPDATE RunsheetDetails SET ReasonCode = ' ' WHERE RunsheetDate = ? AND ConsignmentNo = ? AND Origin = ?";

constexpr std::string_view kGiveBackTyped = "DELETE FROM VERURORAZIRIRE..ReferenceNoTyped WHERE ReferenceNo = ?";

void GiveBackTypedNumber(db::Connection& month, const db::Value& number) {
    db::Transaction giveBack(month);
    month.execute(kGiveBackTyped, {number});
    giveBack.commit();
}

// Used for both the select and the update, so an edited 16th cell goes back to the column it was
// read from.
std::string ColumnName(const ActionSelect& select, int col) {
    if (col == kFDestinationCol && select.reminderNumbers) return "RemainderNo";
    return kColumns.at(static_cast<std::size_t>(col));
}

std::optional<std::string> cellOf(const db::Value& value, int col) {
    if (value.isNull()) return std::nullopt;
    // Dates lose their time of day here, and dateOf parses the same text back when the row is
    // stored.
    if (col == kNDDateCol || col == kBookingDateCol) return value.asDateTime().dateOnly().toIsoString();
    return value.asText();
}

// Null and empty text stay distinct here, whereas numberOf and dateOf turn both into null.
db::Value textOf(const std::optional<std::string>& cell) { return cell ? db::Value(*cell) : db::Value(); }

db::Value numberOf(const std::optional<std::string>& cell) {
    if (!cell || cell->empty()) return db::Value();
    std::size_t used = 0;
    const long long number = std::stoll(*cell, &used);
    // stoll stops at the first character it cannot use: for "12a" it returns 12 with used at 2,
    // not 3, so the text is refused rather than cut short.
    if (used != cell->size()) throw std::invalid_argument("Not a number: " + *cell);
    return db::Value(number);
}

db::Value dateOf(const std::optional<std::string>& cell) {
    if (!cell || cell->empty()) return db::Value();
    const auto date = db::DateTime::parse(*cell);
    if (!date) throw std::invalid_argument("Not a date: " + *cell);
    return db::Value(date->dateOnly());
}

} // namespace

bool StoreRecordedAction(db::Connection& month, const RecordedActionRows& rows, int row) {
    const RecordedActionRows::Row& line = rows.line(row);
    const auto cell = [&line](int col) -> const std::optional<std::string>& {
        return line.shown.at(static_cast<std::size_t>(col));
    };
    // These three are converted by type and must stay first, in the order of the placeholders in
    // the SET list and in the read-back select below.
    db::Params params{numberOf(cell(kRefCol)), numberOf(cell(kConsignCol)), dateOf(cell(kBookingDateCol))};
    std::string sql = "UPDATE tab_NonDelivery SET ReferenceNo = ?, ConsignNo = ?, BookingDate = ?";
    // The row as the update leaves it, for a commit whose answer was lost.
    std::string updated = "SELECT 1 FROM tab_NonDelivery WHERE NDDate = ? AND ReferenceNo IS NOT DISTINCT FROM ? "
                          "AND ConsignNo IS NOT DISTINCT FROM ? AND BookingDate IS NOT DISTINCT FROM ?";
    // Starts after the consignment number, adding the remaining columns to both statements. The
    // booking date is skipped because it is already among the first three, and the ND date is not
    // updated.
    for (int col = kDestinationCol; col < kActionColumns; ++col) {
        if (col == kBookingDateCol) continue;
        const std::string name = ColumnName(rows.select(), col);
        sql += ", " + name + " = ?";
        updated += " AND " + name + " IS NOT DISTINCT FROM ?";
        params.push_back(name == "RemainderNo" ? numberOf(cell(col)) : textOf(cell(col)));
    }
    sql += " WHERE ReferenceNo = ? AND NDDate = ?";
    // The read-back takes the ND date and then the new values, so params is copied before the old
    // key is appended for the update's WHERE.
    db::Params updatedParams{dateOf(line.stored.at(kNDDateCol))};
    updatedParams.insert(updatedParams.end(), params.begin(), params.end());
    params.push_back(numberOf(line.stored.at(kRefCol)));
    params.push_back(dateOf(line.stored.at(kNDDateCol)));
    // A number typed by hand is kept from the reference range's next numbers
    // in every month.
    const db::Value& number = params.front();
    // Compares the number with the one read: 1205 retyped as 1300 counts as typed, while an edit
    // to an address alone does not.
    const bool typed = number != numberOf(line.stored.at(kRefCol));
    // One transaction is enough when there is no new number to keep, or when the kept numbers
    // commit together with the month.
    if (!typed || month.commitsWithAdministration()) {
        db::Transaction transaction(month);
        // Returning before the commit leaves the change uncommitted. No match means the action no
        // longer has the key that was read.
        if (month.execute(sql, params) != 1) return false;
        if (typed) month.execute(kReferenceTyped, {number});
        db::CommitOrReadBack(month, {updated, updatedParams}, [&] { transaction.commit(); });
        return true;
    }
    // Where the register and the kept numbers commit apart, the number is
    // kept first, on its own: a save cut short after it leaves a number the
    // range passes over, which saving the row again puts in the register,
    // never a register number the range can hand out again. A row that is
    // gone or a failure gives the number back, when this save kept it.
    bool kept = false;
    {
        db::Transaction keep(month);
        // True only if this save inserted the number. One that was already kept must not be given
        // back below, since another entry may depend on it.
        kept = month.execute(kReferenceTyped, {number}) == 1;
        keep.commit();
    }
    bool stored = false;
    try {
        db::Transaction transaction(month);
        stored = month.execute(sql, params) == 1;
        if (stored) transaction.commit();
    } catch (const std::exception&) {
        // The failure is what the caller is told; a number not given back
        // stays passed over.
        if (kept) try {
                GiveBackTypedNumber(month, number);
            } catch (const std::exception&) {
            }
        throw;
    }
    // The action was gone, so no register row took the number and it can be released.
    if (!stored && kept) GiveBackTypedNumber(month, number);
    return stored;
}

bool DeleteRecordedAction(db::Connection& month, long long referenceNo, const db::DateTime& ndDate,
                          long long consignNo, const std::string& origin, const std::string& entryType,
                          ClearedReason cleared) {
    // The run sheet lines are matched by city code, while the caller has the city name. An unknown
    // name or a null code gives an empty code, and the deletion still goes on.
    db::Recordset city = month.query("SELECT CityCode FROM CityMaster WHERE CityName = ?", {origin});
    const std::string originCode = city.eof() || city.field(0).isNull() ? std::string() : city.field(0).asText();
    db::Transaction transaction(month);
    if (month.execute("DELETE FROM tab_NonDelivery WHERE ReferenceNo = ? AND NDDate = ?",
                      {referenceNo, ndDate.dateOnly()}) != 1)
        return false;
    common::LogDeletedConsignment(ndDate.dateOnly(), originCode, static_cast<double>(consignNo),
                                  "Reference No " + std::to_string(referenceNo), entryType);
    // The row count is not checked, so an action whose consignment has no matching run sheet line
    // can still be deleted.
    month.execute(cleared == ClearedReason::OneBlank ? kBlankReason : kClearReason,
                  {ndDate.dateOnly(), consignNo, originCode});
    // A commit whose answer was lost is made once the row is gone.
    db::CommitOrReadBack(month,
                         {"SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tab_NonDelivery WHERE ReferenceNo = ? AND "
                          "NDDate = ?)",
                          {referenceNo, ndDate.dateOnly()}},
                         [&] { transaction.commit(); });
    return true;
}

bool MoveRecordedAction(db::Connection& month, long long referenceNo, const db::DateTime& ndDate,
                        const db::DateTime& newDate, const std::string& user, const db::DateTime& when) {
    db::Transaction transaction(month);
    if (month.execute("UPDATE tab_NonDelivery SET NDDate = ?, ModiUser = ?, ModiDate = ? "
                      "WHERE NDDate = ? AND ReferenceNo = ?",
                      {newDate.dateOnly(), user, when, ndDate.dateOnly(), referenceNo}) != 1)
        return false;
    // The user and time written by this move are part of the check, so an action that merely has
    // the same number and date is not mistaken for it.
    db::CommitOrReadBack(month,
                         {"SELECT 1 FROM tab_NonDelivery WHERE NDDate = ? AND ModiUser = ? AND ModiDate = ? "
                          "AND ReferenceNo = ?",
                          {newDate.dateOnly(), user, when, referenceNo}},
                         [&] { transaction.commit(); });
    return true;
}

// Looks only in this register, not among the numbers kept in ReferenceNoTyped.
bool ReferenceTaken(db::Connection& month, long long referenceNo) {
    return !month.query("SELECT 1 FROM tab_NonDelivery WHERE ReferenceNo = ?", {referenceNo}).eof();
}

// The origin is compared with the Destination column, as in SelectActions and OriginsOfDay.
bool ActionOfDay(db::Connection& month, const db::DateTime& day, long long consignNo, const std::string& origin) {
    return !month
                .query("SELECT 1 FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? AND Destination = ?",
                       {day.dateOnly(), consignNo, origin})
                .eof();
}

ActionSelect SelectActions(const ActionFilter& filter) {
    ActionSelect select;
    select.reminderNumbers = filter.reminderNumbers;
    select.sql = "SELECT ";
    // Columns are listed in ActionColumn order, which lets read() use the column number as the
    // field number.
    for (int col = 0; col < kActionColumns; ++col) select.sql += (col ? ", " : "") + ColumnName(select, col);
    if (filter.everyStatusButMisroute) {
        // In SQL a null status does not satisfy <>, so such rows are left out as well.
        select.sql += " FROM tab_NonDelivery WHERE Status <> ?";
        select.params.push_back(std::string("Misroute"));
    } else {
        select.sql += " FROM tab_NonDelivery WHERE Status = ?";
        select.params.push_back(filter.mode);
    }
    // The status condition is always there, so each further one can start with AND. Text and value
    // must be added together: a day and a branch give Status, NDDate, BranchCode, with the values
    // in that same order. An optional holding empty text still adds its condition; only an unset
    // one is skipped.
    if (filter.day) {
        select.sql += " AND NDDate = ?";
        select.params.push_back(filter.day->dateOnly());
    }
    if (filter.consignNo) {
        select.sql += " AND ConsignNo = ?";
        select.params.emplace_back(*filter.consignNo);
    }
    if (filter.origin) {
        select.sql += " AND Destination = ?";
        select.params.push_back(*filter.origin);
    }
    if (filter.branch) {
        select.sql += " AND BranchCode = ?";
        select.params.push_back(*filter.branch);
    }
    if (filter.fromAddressStart) {
        select.sql += " AND FromAddr1 LIKE ? ESCAPE '!'";
        select.params.push_back(common::PrefixPattern(*filter.fromAddressStart));
    }
    select.sql += " ORDER BY ReferenceNo, ConsignNo";
    return select;
}

// Runs the whole select, ordering included, and looks only at whether a first row exists.
bool AnyAction(db::Connection& month, const ActionSelect& select) {
    return !month.query(select.sql, select.params).eof();
}

std::vector<std::string> OriginsOfDay(db::Connection& month, const db::DateTime& day) {
    std::vector<std::string> origins;
    for (db::Recordset rows = month.query("SELECT DISTINCT Destination FROM tab_NonDelivery WHERE NDDate = ?",
                                          {day.dateOnly()});
         !rows.eof(); rows.moveNext())
        origins.push_back(rows.field(0).isNull() ? std::string() : rows.field(0).asText());
    return origins;
}

// read() uses month_ and select_, so both must be declared before rows_. The connection is held by
// reference and must outlive this object.
RecordedActionRows::RecordedActionRows(db::Connection& month, ActionSelect select)
    : month_(month), select_(std::move(select)), rows_(read()) {}

std::vector<RecordedActionRows::Row> RecordedActionRows::read() const {
    std::vector<Row> rows;
    for (db::Recordset found = month_.query(select_.sql, select_.params); !found.eof(); found.moveNext()) {
        Row row;
        for (int col = 0; col < kKeyCol; ++col)
            row.stored.push_back(cellOf(found.field(static_cast<std::size_t>(col)), col));
        // Both copies start equal; setValue then changes only the shown one.
        row.shown = row.stored;
        rows.push_back(std::move(row));
    }
    return rows;
}

// The key column is refused, as is a column outside the eighteen, while a bad row number throws.
// The text is not checked here, so a wrong number or date comes to light when the row is stored.
bool RecordedActionRows::setValue(int row, int col, std::optional<std::string> value) {
    if (col < 0 || col >= kKeyCol) return false;
    rows_.at(static_cast<std::size_t>(row)).shown.at(static_cast<std::size_t>(col)) = std::move(value);
    return true;
}

// Call this after a successful store. If 1205 was saved as 1300 and the row not marked, the next
// save would still search for 1205 and find nothing.
void RecordedActionRows::markStored(int row) {
    Row& line = rows_.at(static_cast<std::size_t>(row));
    line.stored = line.shown;
}

int RecordedActionRows::columnCount() const { return kKeyCol + 1; }

std::string RecordedActionRows::columnName(int col) const {
    return col == kKeyCol ? "RowKey" : ColumnName(select_, col);
}

// The key column gives the reference as read, not as edited: with 1205 retyped as 1300 but not yet
// stored, kRefCol shows 1300 and the key stays 1205.
std::optional<std::string> RecordedActionRows::value(int row, int col) const {
    const Row& line = rows_.at(static_cast<std::size_t>(row));
    if (col == kKeyCol) return line.stored.at(kRefCol);
    return line.shown.at(static_cast<std::size_t>(col));
}

// Edits not yet stored are lost and row numbers may shift. If the query throws, the old rows
// remain, because they are replaced only after read() returns.
void RecordedActionRows::refresh() { rows_ = read(); }

} // namespace despatchly::nondelivery
