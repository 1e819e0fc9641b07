/*
 * Turns table names, column names and conditions into SQL text with bound values, and runs the
 * result on a connection that follows the current month. The Build functions check names before
 * joining them into the text, because a name cannot be bound, and send values through the
 * parameter list. A bad name or literal gives a statement marked invalid instead of an error at
 * that point. The Run functions refuse such a statement before it reaches the database.
 */
#include "nondelivery/record_access.h"

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "server/database_names.h"
#include "shell/configuration.h"

#include <cctype>

namespace despatchly::nondelivery {

using common::gMonthDatabase;

RecordAccessConnection::RecordAccessConnection()
    : connection_(shell::OpenDatabase(gMonthDatabase, server::kMonthConnectionTimeout)) {}

// Closing at the program's end ignores whatever the engine says.
RecordAccessConnection::~RecordAccessConnection() {
    try {
        connection_.reset();
    } catch (...) {
    }
}

// The month is compared on each call, so a reference kept from an earlier call dangles once the
// month has moved and this is called again. Ask for the connection at each use.
db::Connection& RecordAccessConnection::current() {
    if (connection_->database() != gMonthDatabase) {
        // The new month is opened before the old connection is replaced; if the open throws,
        // connection_ still holds the old one.
        auto moved = shell::OpenDatabase(gMonthDatabase, server::kMonthConnectionTimeout);
        connection_ = std::move(moved);
    }
    return *connection_;
}

namespace {

// The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A literal as the callers write it: digits, or 'text' with doubled quotes.
std::optional<db::Value> parseLiteral(const db::Value& given) {
    // An integer needs no parsing. Anything else is read as text, and that text must stay in a
    // local because the trimmed view points into it.
    if (given.kind() == db::Value::Kind::Integer) return given;
    const std::string text = given.asText();
    std::string_view s = trimmed(text);
    if (!s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos) {
        // Eighteen digits always fit a long long, while nineteen may not and would make stoll
        // throw. A signed number such as -5 is not all digits and is refused below.
        if (s.size() > 18) return std::nullopt;
        return db::Value(std::stoll(std::string(s)));
    }
    if (s.size() < 2 || s.front() != '\'' || s.back() != '\'') return std::nullopt;
    std::string out;
    // Walks between the outer quotes and folds each doubled quote into one: 'O''Brien' gives
    // O'Brien, and '' gives the empty text.
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == '\'') {
            // The first test stops the closing quote from being taken as the second of a pair: in
            // 'a'' the inner quote is at 2 of size 4, so the literal is refused.
            if (i + 2 >= s.size() || s[i + 1] != '\'') return std::nullopt;  // a lone quote inside
            ++i;
        }
        out.push_back(s[i]);
    }
    return db::Value(std::move(out));
}

const char* operatorOf(Comparison c) {
    switch (c) {
    case Comparison::Equal: return " = ?";
    case Comparison::NotEqual: return " <> ?";
    case Comparison::AtLeast: return " >= ?";
    case Comparison::AtMost: return " <= ?";
    }
    return " = ?";
}

// Appends " WHERE a = ? AND b = ?"; false when a column or literal is unusable.
bool appendWhere(BuiltStatement& out, const std::vector<Condition>& conditions) {
    // Each value is pushed as its placeholder is written, which keeps the two in step. On false
    // the statement may be half built, so the callers discard it for invalid().
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const Condition& c = conditions[i];
        if (!IsColumnName(c.column)) return false;
        db::Value value = c.value;
        if (c.form == ValueForm::Literal) {
            std::optional<db::Value> parsed = parseLiteral(c.value);
            if (!parsed) return false;
            value = *parsed;
        }
        out.sql += i == 0 ? " WHERE " : " AND ";
        out.sql += c.column;
        out.sql += operatorOf(c.comparison);
        out.params.push_back(std::move(value));
    }
    return true;
}

BuiltStatement invalid() {
    BuiltStatement s;
    s.valid = false;
    return s;
}

} // namespace

// Drops unnamed conditions from the end only. One left between named ones stays and later makes
// the statement invalid, so a gap does not silently widen the search.
std::vector<Condition> UpToLastNamed(std::vector<Condition> candidates) {
    while (!candidates.empty() && candidates.back().column.empty()) candidates.pop_back();
    return candidates;
}

bool IsColumnName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!isWordChar(c)) return false;
    return true;
}

// Splits at the first "..", so "A..B" passes, while "A.B" and "A..B..C" fail because a dot is not
// a name character.
bool IsTableName(std::string_view name) {
    const std::size_t dots = name.find("..");
    if (dots != std::string_view::npos) return IsColumnName(name.substr(0, dots)) && IsColumnName(name.substr(dots + 2));
    return IsColumnName(name);
}

bool IsColumnList(std::string_view names) {
    if (trimmed(names).empty()) return false;
    while (true) {
        const std::size_t comma = names.find(',');
        // Blanks around a name are allowed, but "A,,B" and "A," fail because an empty piece is not
        // a name.
        if (!IsColumnName(trimmed(names.substr(0, comma)))) return false;
        if (comma == std::string_view::npos) return true;
        names.remove_prefix(comma + 1);
    }
}

BuiltStatement BuildSelect(const Selection& s) {
    if (!IsTableName(s.table)) return invalid();
    if (!s.distinctColumns.empty() && !IsColumnList(s.distinctColumns)) return invalid();
    if (!s.groupColumns.empty() && !IsColumnList(s.groupColumns)) return invalid();
    if (!s.orderColumns.empty() && !IsColumnList(s.orderColumns)) return invalid();
    BuiltStatement out;
    // Grouping takes precedence: with groupColumns set, distinctColumns is checked but not used.
    if (!s.groupColumns.empty())
        out.sql = "SELECT " + s.groupColumns + ", COUNT(*) AS RecordCount FROM " + s.table;
    else if (!s.distinctColumns.empty())
        out.sql = "SELECT DISTINCT " + s.distinctColumns + " FROM " + s.table;
    else
        out.sql = "SELECT * FROM " + s.table;
    if (!appendWhere(out, s.conditions)) return invalid();
    if (!s.groupColumns.empty()) out.sql += " GROUP BY " + s.groupColumns;
    if (!s.orderColumns.empty()) out.sql += " ORDER BY " + s.orderColumns;
    return out;
}

BuiltStatement BuildExists(const std::string& table, const std::vector<Condition>& conditions) {
    if (!IsTableName(table)) return invalid();
    BuiltStatement out{"SELECT 1 FROM " + table, {}};
    if (!appendWhere(out, conditions)) return invalid();
    out.sql += " LIMIT 1";
    return out;
}

BuiltStatement BuildCount(const std::string& table, const std::vector<Condition>& conditions) {
    if (!IsTableName(table)) return invalid();
    BuiltStatement out{"SELECT COUNT(*) FROM " + table, {}};
    if (!appendWhere(out, conditions)) return invalid();
    return out;
}

// With no conditions the statement has no WHERE and covers the whole table, so a caller must pass
// the conditions that limit it.
BuiltStatement BuildDelete(const std::string& table, const std::vector<Condition>& conditions) {
    if (!IsTableName(table)) return invalid();
    BuiltStatement out{"DELETE FROM " + table, {}};
    if (!appendWhere(out, conditions)) return invalid();
    return out;
}

namespace {

void refuseInvalid(const BuiltStatement& statement) {
    if (!statement.valid)
        throw db::DbError(db::DbError::Code::Usage,
                          "Invalid statement: a table or column name, or a value, cannot be used.");
}

} // namespace

db::Recordset RunQuery(db::Connection& connection, const BuiltStatement& statement) {
    refuseInvalid(statement);
    return connection.query(statement.sql, statement.params);
}

long long RunQueryRows(db::Connection& connection, const BuiltStatement& statement,
                       const db::Connection::RowReader& reader) {
    refuseInvalid(statement);
    return connection.queryRows(statement.sql, statement.params, reader).rows;
}

// Opens no transaction itself; a caller that needs several statements to succeed together must
// hold one around them.
long long RunExecute(db::Connection& connection, const BuiltStatement& statement) {
    refuseInvalid(statement);
    return connection.execute(statement.sql, statement.params);
}

} // namespace despatchly::nondelivery
