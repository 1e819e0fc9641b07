#pragma once

#include "platform/db/server_settings.h"

#include <string>
#include <string_view>

namespace despatchly::db {

// The kinds of column a table declaration uses; each engine spells them.
enum class ColumnType { Integer, BigInt, Bool, Decimal, Real, Text, Date, DateTime };

// How a key lock is held: shared holders of a key let each other in, an
// exclusive holder lets no one else in.
enum class LockMode { Shared, Exclusive };

// What differs between the engines and cannot be hidden in one statement
// text. Everything else is written once:
// - the server's clock and date arithmetic are the functions SERVER_NOW(),
//   SERVER_DATE() and ADD_DAYS(date, days), present on both engines;
// - the client computer's name as the connection reported it is
//   CLIENT_HOST() (ServerSettings::clientHost), the same on both, and the
//   run of the program it belongs to is CLIENT_RUN() (ServerSettings::runKey);
// - upsert is "INSERT ... ON CONFLICT (key) DO UPDATE SET col = excluded.col"
//   and RETURNING is "... RETURNING col", the same on both;
// - string functions: use ||, substr, length, upper, lower, trim, COALESCE.
// The name's beginning of SQLite's check of a decimal column's digits,
// followed by its precision and scale ("decimal_digits_12_2").
inline constexpr std::string_view kDecimalLimitName = "decimal_digits_";
// The name's beginning of SQLite's check of a whole-number column's range,
// followed by the bits it keeps ("whole_number_32").
inline constexpr std::string_view kWholeNumberLimitName = "whole_number_";
// The name's beginning of both engines' check of a text column's length,
// followed by the characters it keeps and the column ("text_length_30_AreaName").
inline constexpr std::string_view kTextLimitName = "text_length_";

class Dialect {
public:
    virtual ~Dialect() = default;
    virtual Engine engine() const = 0;
    // Opens a transaction; SQLite takes the write lock at once, so two PCs
    // never both read a counter before either writes it.
    virtual std::string_view beginTransaction() const = 0;
    // Appended to a SELECT that must lock the rows it reads ("" on SQLite,
    // where the transaction already holds the write lock).
    virtual std::string_view forUpdate() const = 0;
    // One parameter, a whole-number key: waits for, then holds until the
    // transaction ends, a lock on the key. On SQLite the transaction already
    // holds the database's write lock, so the statement only answers.
    virtual std::string_view keyLock(LockMode mode) const = 0;
    // One parameter, the table or view name; a row when it exists in the
    // connection's own database.
    virtual std::string_view tableExistsQuery() const = 0;
    // One parameter, the table name; rows of (name, type) in column order.
    virtual std::string_view tableColumnsQuery() const = 0;

    // The column type as this engine spells it in CREATE TABLE. Text columns
    // compare alike on both engines: ASCII letters without regard to case,
    // every other character (an accented letter too) exactly, and trailing
    // blanks never.
    virtual std::string typeName(ColumnType type, int precision = 0, int scale = 0) const = 0;
    // What a decimal column's declaration adds so that a number of more
    // digits before the point than the column keeps (once rounded to its
    // scale, a half away from zero) is refused, as PostgreSQL's numeric
    // refuses it; "" where the column type refuses it itself.
    virtual std::string decimalLimit(std::string_view column, int precision, int scale) const = 0;
    // What a whole-number column's declaration adds so that a value beyond
    // its type (integer: 32 bits, bigint: 64) is refused, as PostgreSQL's
    // integer types refuse it; "" where the column type refuses it itself.
    virtual std::string wholeNumberLimit(std::string_view column, ColumnType type) const = 0;
    // A text expression (a trimmed column, a key joined from columns) made to
    // compare as a text column does: a function's result otherwise compares
    // exactly, case included. On PostgreSQL both sides of a comparison of
    // two expressions need it.
    virtual std::string asTextColumn(std::string_view expression) const = 0;
    // A whole-number key the engine numbers itself, with its PRIMARY KEY.
    virtual std::string_view identityColumn() const = 0;

    static const Dialect& of(Engine engine);
};

} // namespace despatchly::db
