#pragma once

// What the two record access classes share: a connection of their own to the
// month being worked on, names checked before they go into a statement, and
// statements built from conditions whose values are always bound.
//
// Table, column and order names come from the program's own code; a name
// that is not letters, digits and underscores (a "DB..Table" prefix allowed)
// makes the statement invalid and nothing runs. Values never become part of
// the statement text.

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::nondelivery {

// The instance's own connection, opened on the monthly database named by
// gMonthDatabase. It follows the month: when Change Month has moved
// gMonthDatabase, the next use opens the new month first.
class RecordAccessConnection {
public:
    // Opens the connection; the open's error reaches the caller.
    RecordAccessConnection();
    ~RecordAccessConnection();
    RecordAccessConnection(const RecordAccessConnection&) = delete;
    RecordAccessConnection& operator=(const RecordAccessConnection&) = delete;

    // The connection on the month in use now.
    db::Connection& current();

private:
    std::unique_ptr<db::Connection> connection_;
};

// How a condition's value is given: as what it is (bound with its own kind),
// or as a ready literal: digits, or a text in single quotes with each single
// quote inside doubled.
enum class ValueForm { Value, Literal };

enum class Comparison { Equal, NotEqual, AtLeast, AtMost };

struct Condition {
    std::string column;  // empty: a condition without a column, which makes the statement invalid
    db::Value value;
    ValueForm form = ValueForm::Value;
    Comparison comparison = Comparison::Equal;
};

// The conditions from the first of `candidates` up to the last one whose
// column is named; none when no column is named.
std::vector<Condition> UpToLastNamed(std::vector<Condition> candidates);

// A statement with its bound values; `valid` is false when a name or a
// literal could not be used, and then it must not run.
struct BuiltStatement {
    std::string sql;
    db::Params params;
    bool valid = true;
};

struct Selection {
    std::string table;
    std::string distinctColumns;  // empty: every column
    std::vector<Condition> conditions;
    std::string groupColumns;     // with a count of each group's rows
    std::string orderColumns;
};

BuiltStatement BuildSelect(const Selection& selection);
BuiltStatement BuildExists(const std::string& table, const std::vector<Condition>& conditions);
BuiltStatement BuildCount(const std::string& table, const std::vector<Condition>& conditions);
BuiltStatement BuildDelete(const std::string& table, const std::vector<Condition>& conditions);

// Runs a built statement; an invalid one raises the database layer's error
// without running anything.
db::Recordset RunQuery(db::Connection& connection, const BuiltStatement& statement);
// The same, its rows handed to `reader` as they are read; how many.
long long RunQueryRows(db::Connection& connection, const BuiltStatement& statement,
                       const db::Connection::RowReader& reader);
long long RunExecute(db::Connection& connection, const BuiltStatement& statement);

bool IsTableName(std::string_view name);
bool IsColumnName(std::string_view name);
// One or more column names separated by commas.
bool IsColumnList(std::string_view names);

} // namespace despatchly::nondelivery
