#pragma once

// The recorded actions the entry screens' edit grids show: one
// select on the non-delivery register with its bound values, and its rows as
// grid rows that carry each action's reference number as it was read.

#include "platform/db/connection.h"
#include "platform/ui/row_source.h"

#include <optional>
#include <string>
#include <vector>

namespace despatchly::nondelivery {

// The grid statement: the eighteen columns of the edit grid from the actions
// of a mode, narrowed by its conditions, ordered by reference and
// consignment number.
struct ActionSelect {
    std::string sql;
    db::Params params;
    // The 16th column is RemainderNo rather than FDestination.
    bool reminderNumbers = false;
};

// What narrows a search; an unset part adds no condition.
struct ActionFilter {
    std::string mode;
    // Every status but "Misroute" instead of the mode's.
    bool everyStatusButMisroute = false;
    bool reminderNumbers = false;
    std::optional<db::DateTime> day;
    std::optional<long long> consignNo;
    std::optional<std::string> origin;
    std::optional<std::string> branch;
    // The beginning of From line 1, a LIKE pattern ("%" and "_" keep their
    // meaning).
    std::optional<std::string> fromAddressStart;
};

ActionSelect SelectActions(const ActionFilter& filter);
// Whether the select returns any row.
bool AnyAction(db::Connection& month, const ActionSelect& select);
// The distinct origins recorded on a day, of every status.
std::vector<std::string> OriginsOfDay(db::Connection& month, const db::DateTime& day);

// The grid's columns, in the statement's order.
enum ActionColumn {
    kRefCol, kNDDateCol, kConsignCol, kDestinationCol, kBranchCol, kBookingDateCol, kFromAddr1Col, kFromAddr2Col,
    kFromAddr3Col, kFromAddr4Col, kToAddr1Col, kToAddr2Col, kToAddr3Col, kToAddr4Col, kReasonCol, kFDestinationCol,
    kRemarks1Col, kRemarks2Col, kActionColumns
};

// The rows of a grid statement; the reference number and ND date as read
// are each row's key, one column after the eighteen. A cell the grid
// changes is held here until StoreRecordedAction writes the row.
class RecordedActionRows final : public ui::RowSource {
public:
    RecordedActionRows(db::Connection& month, ActionSelect select);

    int columnCount() const override;
    std::string columnName(int col) const override;
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    std::optional<std::string> value(int row, int col) const override;
    bool setValue(int row, int col, std::optional<std::string> value) override;
    void refresh() override;

    const ActionSelect& select() const { return select_; }
    // A cell as the grid shows it, blank for a null.
    std::string text(int row, int col) const { return value(row, col).value_or(""); }
    // The row as stored now: its shown cells become its key.
    void markStored(int row);

    struct Row {
        std::vector<std::optional<std::string>> stored;  // as read
        std::vector<std::optional<std::string>> shown;   // with the grid's changes
    };
    const Row& line(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

private:
    std::vector<Row> read() const;

    db::Connection& month_;
    ActionSelect select_;
    std::vector<Row> rows_;
};

// Writes the grid's row to the action it was read from, while that action
// still has the reference number and ND date read. False when it has not
// (changed or removed meanwhile): nothing is written. A value the register
// cannot hold throws, as do database failures.
bool StoreRecordedAction(db::Connection& month, const RecordedActionRows& rows, int row);

// What a deletion leaves in the reason of the consignment's run sheet lines:
// the empty text, or one blank (the return and misroute screens').
enum class ClearedReason { Empty, OneBlank };

// Deletes the action of that reference number and ND date, logs the
// deletion under the entry type and clears the reason of the consignment's
// run sheet lines of that date as `cleared` says, in one transaction. False
// when there is no such action: nothing is written. Failures are thrown,
// nothing written.
bool DeleteRecordedAction(db::Connection& month, long long referenceNo, const db::DateTime& ndDate,
                          long long consignNo, const std::string& origin, const std::string& entryType,
                          ClearedReason cleared);

// Moves the action of that reference number and ND date to another date,
// recording who did it when. False when there is no such action.
bool MoveRecordedAction(db::Connection& month, long long referenceNo, const db::DateTime& ndDate,
                        const db::DateTime& newDate, const std::string& user, const db::DateTime& when);

// Whether an action of any date and status has that reference number.
bool ReferenceTaken(db::Connection& month, long long referenceNo);
// Whether an action of the day has that consignment number and origin.
bool ActionOfDay(db::Connection& month, const db::DateTime& day, long long consignNo, const std::string& origin);

} // namespace despatchly::nondelivery
