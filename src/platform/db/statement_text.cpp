/*
 * Rewrites SQL text in a single left-to-right pass, copying most of it unchanged and replacing
 * placeholders, database qualifiers and one function call where they stand as code. The result is
 * kept per text, so a repeated statement costs one map lookup instead of a new scan. Separate
 * helpers check database names, derive lower-case schema names and trim trailing blanks; the
 * rewriting calls none of them, so names must be checked before they reach it.
 */
#include "platform/db/statement_text.h"

#include "platform/db/error.h"

#include <cctype>
#include <strings.h>

namespace despatchly::db {

namespace {

bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Needs pos <= text.size(), or the unsigned subtraction wraps. The word scan in rewrite()
// guarantees this, since its end never passes the text's size.
bool startsWithNoCase(std::string_view text, std::size_t pos, std::string_view prefix) {
    return text.size() - pos >= prefix.size() && ::strncasecmp(text.data() + pos, prefix.data(), prefix.size()) == 0;
}

bool sameWord(std::string_view word, std::string_view name) {
    return word.size() == name.size() && ::strncasecmp(word.data(), name.data(), word.size()) == 0;
}

// Copies a quoted run (string, quoted name) starting at pos, doubled quotes
// included, and returns the position after it.
std::size_t copyQuoted(std::string_view sql, std::size_t pos, std::string& out) {
    char quote = sql[pos];
    std::size_t i = pos + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            // A doubled quote stays inside the run: in 'it''s' the scan steps over both middle
            // quotes and stops after the last one. An unclosed run is copied to the end of the
            // text.
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        ++i;
    }
    out.append(sql.substr(pos, i - pos));
    return i;
}

} // namespace

// Both schema names are later inserted exactly as given, without quoting.
StatementText::StatementText(Engine engine, std::string adminDatabase, std::string adminSchema,
                             std::string accountsSchema)
    : engine_(engine), adminDatabase_(std::move(adminDatabase)), adminSchema_(std::move(adminSchema)),
      accountsSchema_(std::move(accountsSchema)) {}

StatementText::Rewritten StatementText::rewrite(std::string_view sql) const {
    Rewritten r;
    r.sql.reserve(sql.size() + 16);
    std::size_t i = 0;
    while (i < sql.size()) {
        char c = sql[i];
        if (c == '\'' || c == '"') {
            i = copyQuoted(sql, i, r.sql);
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            // The line end is not consumed here; the next round copies it as an ordinary
            // character, so the comment still ends where it did.
            std::size_t end = sql.find('\n', i);
            end = end == std::string_view::npos ? sql.size() : end;
            r.sql.append(sql.substr(i, end - i));
            i = end;
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            std::size_t end = sql.find("*/", i + 2);
            end = end == std::string_view::npos ? sql.size() : end + 2;
            r.sql.append(sql.substr(i, end - i));
            i = end;
        } else if (c == '?') {
            // Counted for both engines, though only PostgreSQL shows the number: "a = ? AND b = ?"
            // becomes "a = $1 AND b = $2".
            ++r.placeholders;
            if (engine_ == Engine::Postgres)
                r.sql += "$" + std::to_string(r.placeholders);
            else
                r.sql += '?';
            ++i;
        } else if (isIdentChar(c)) {
            // Takes the whole word before comparing, so a database name that is merely part of a
            // longer identifier is never replaced.
            std::size_t end = i;
            while (end < sql.size() && isIdentChar(sql[end]))
                ++end;
            std::string_view word = sql.substr(i, end - i);
            // The administration name is tried first and wins if both match. An empty accounts
            // schema turns the second replacement off.
            const std::string* schema = sameWord(word, adminDatabase_) ? &adminSchema_
                                        : !accountsSchema_.empty() && sameWord(word, kAccountsQualifier)
                                            ? &accountsSchema_
                                            : nullptr;
            if (engine_ == Engine::Postgres && sameWord(word, "CLIENT_RUN") && startsWithNoCase(sql, end, "()")) {
                // The session's setting, made as the connection opened (a
                // server of an older version needs no function for it), as
                // a text column's type, so a column's index serves it.
                r.sql += "CAST(current_setting('despatchly.client_run') AS citext)";
                i = end + 2;
            } else if (schema && startsWithNoCase(sql, end, "..")) {
                // With schema "adm", both dots go and one comes back: "X..Orders" becomes
                // "adm.Orders".
                r.sql += *schema + ".";
                i = end + 2;
            } else if (schema && startsWithNoCase(sql, end, ".dbo.")) {
                r.sql += *schema + ".";
                i = end + 5;
            } else {
                r.sql.append(word);
                i = end;
            }
        } else {
            r.sql += c;
            ++i;
        }
    }
    return r;
}

const StatementText::Rewritten& RewrittenTexts::of(std::string_view sql) {
    if (auto kept = kept_.find(sql); kept != kept_.end())
        return kept->second;
    // Checked only after a miss, so a full map still serves the texts it holds. Clearing
    // invalidates references handed out earlier.
    if (kept_.size() >= kLimit)
        kept_.clear();
    return kept_.emplace(std::string(sql), text_.rewrite(sql)).first->second;
}

bool isValidDatabaseName(std::string_view name) {
    // The empty test must come first, because name[0] is read in the same condition.
    if (name.empty() || name.size() > 63 || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

void requireValidDatabaseName(std::string_view name) {
    if (!isValidDatabaseName(name))
        throw DbError(DbError::Code::Usage, "\"" + std::string(name) +
                                                "\" is not a database name: use letters, digits and \"_\", "
                                                "starting with a letter");
}

std::string schemaNameOf(std::string_view database) {
    std::string s(database);
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace despatchly::db

namespace despatchly::db {

// Returns a view into the caller's characters, which must outlive it. Leading blanks stay, and
// text made only of blanks gives an empty view.
std::string_view withoutTrailingBlanks(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    return text.substr(0, end);
}

} // namespace despatchly::db
