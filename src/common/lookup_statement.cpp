#include "common/lookup_statement.h"

#include "platform/sys/utf8.h"
#include "server/schema/catalog.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace despatchly::common {

namespace {

constexpr char kLikeEscape = '!';

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const std::string* FindColumn(const std::vector<std::string>& columns, std::string_view name) {
    for (const auto& column : columns)
        if (SameName(column, name)) return &column;
    return nullptr;
}

// A name as a quoted identifier, which both engines read as exactly that
// name whatever it holds.
std::string QuotedName(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The caller's statement without what would end it early when wrapped: a
// closing ";" and the blanks around it.
std::string_view StatementBody(std::string_view sql) {
    while (!sql.empty() && (std::isspace(static_cast<unsigned char>(sql.back())) || sql.back() == ';'))
        sql.remove_suffix(1);
    return sql;
}

// The most characters a text column of the station keeps, of those with a
// limit.
std::size_t WidestTextColumn() {
    static const std::size_t widest = [] {
        std::size_t most = 0;
        for (const server::DatabaseKind kind :
             {server::DatabaseKind::Admin, server::DatabaseKind::Monthly, server::DatabaseKind::Accounts})
            for (const server::Table* table : server::catalog().tables(kind))
                for (const server::Column& column : table->columns)
                    if (column.type == db::ColumnType::Text) most = std::max(most, std::size_t(column.length));
        return most;
    }();
    return widest;
}

} // namespace

int TextColumnWidth(std::string_view table, std::string_view column) {
    if (const server::Table* found = server::catalog().findTable(table))
        for (const server::Column& c : found->columns)
            if (SameName(c.name, column) && c.type == db::ColumnType::Text) return c.length;
    throw std::logic_error("no text column " + std::string(table) + "." + std::string(column));
}

std::optional<std::string> ResolveLookupColumn(const std::vector<std::string>& resultColumns,
                                               std::string_view fieldName) {
    if (fieldName.empty()) return std::nullopt;
    if (const auto* column = FindColumn(resultColumns, fieldName)) return *column;
    const auto dot = fieldName.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const auto* column = FindColumn(resultColumns, fieldName.substr(dot + 1));
    if (!column) return std::nullopt;
    return *column;
}

std::string PrefixPattern(std::string_view prefix) {
    // No stored text is longer than the widest text column, so a prefix
    // longer than that matches nothing, cut there or not; cut, its pattern
    // stays within what every engine takes (SQLite refuses one of more than
    // 50 000 bytes as too complex).
    const std::string cut = sys::utf8Substr(prefix, 0, WidestTextColumn() + 1);
    std::string pattern;
    for (char c : cut) {
        if (c == '%' || c == '_' || c == kLikeEscape) pattern += kLikeEscape;
        pattern += c;
    }
    return pattern + '%';
}

LookupStatement NarrowLookupStatement(const LookupStatement& full, std::string_view resultColumn,
                                      std::string_view prefix) {
    // The line breaks keep a comment at the end of the caller's statement
    // from swallowing the condition.
    LookupStatement narrowed;
    narrowed.sql = "SELECT * FROM (\n" + std::string(StatementBody(full.sql)) +
                   "\n) lookup_rows WHERE upper(CAST(lookup_rows." + QuotedName(resultColumn) +
                   " AS TEXT)) LIKE upper(?) ESCAPE '" + kLikeEscape + "'";
    narrowed.params = full.params;
    narrowed.params.emplace_back(PrefixPattern(prefix));
    return narrowed;
}

} // namespace despatchly::common
