#pragma once

#include "platform/db/server_settings.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace despatchly::db {

// Turns one statement text, written once for both engines, into what the
// engine runs:
// - "?" placeholders become "$1", "$2" ... on PostgreSQL;
// - the administration database's qualified form ("VERURORAZIRIRE..Table" or
//   "VERURORAZIRIRE.dbo.Table", in any case) becomes "<schema>.Table", the
//   attached file on SQLite or the schema on PostgreSQL;
// - so does the accounts database's ("VKM_RO_ACCOUNTS_2012_2013..Table"),
//   whatever the configured accounts database is called, when its schema is
//   given;
// - CLIENT_RUN() becomes the session's run key on PostgreSQL (SQLite
//   registers the function on each connection).
// Quoted strings, quoted names and comments are left alone.
class StatementText {
public:
    StatementText(Engine engine, std::string adminDatabase, std::string adminSchema, std::string accountsSchema = {});

    struct Rewritten {
        std::string sql;
        std::size_t placeholders = 0;
    };
    Rewritten rewrite(std::string_view sql) const;

private:
    Engine engine_;
    std::string adminDatabase_;
    std::string adminSchema_;
    std::string accountsSchema_;
};

// The texts a connection runs, each rewritten once and kept by its text
// (a text built anew with the same content finds the same entry). At most
// kLimit are kept; past that the kept ones are dropped and kept anew.
class RewrittenTexts {
public:
    static constexpr std::size_t kLimit = 512;

    explicit RewrittenTexts(StatementText text) : text_(std::move(text)) {}

    // Valid until the next call.
    const StatementText::Rewritten& of(std::string_view sql);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    StatementText text_;
    std::unordered_map<std::string, StatementText::Rewritten, Hash, std::equal_to<>> kept_;
};

// Database names end up in file names and schema names, so only letters,
// digits and "_" are allowed, starting with a letter (at most 63).
bool isValidDatabaseName(std::string_view name);
void requireValidDatabaseName(std::string_view name);

// The schema (PostgreSQL) or attachment name (SQLite) of a database: its
// name in lower case.
std::string schemaNameOf(std::string_view database);

} // namespace despatchly::db

namespace despatchly::db {

// Bound text loses its trailing blanks (blanks, tabs, line ends), so "ABC "
// finds, and is stored as, "ABC" on both engines.
std::string_view withoutTrailingBlanks(std::string_view text);

} // namespace despatchly::db
