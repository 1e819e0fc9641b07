/*
 * Moves a table's rows between CSV text and the database. loadCsv parses the text, has a
 * FileLoader match the header to the table's columns, and converts and checks every row in memory
 * before it opens a transaction; only then are the rows inserted one by one and committed
 * together. What the parser, the FileLoader or an insert refuses becomes a LoadError with the
 * source and line. exportCsv goes the other way over the same columns, so the header it writes is
 * one loadCsv knows.
 */
#include "app/station_load.h"

#include "app/station_text_rule.h"
#include "platform/db/error.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>

namespace despatchly::app {

namespace {

// The pointers lead into t.columns, so the table must outlive the list.
std::vector<const server::Column*> fileColumns(const server::Table& t) {
    std::vector<const server::Column*> out;
    for (const server::Column& c : t.columns)
        if (isFileColumn(c))
            out.push_back(&c);
    return out;
}

std::string columnList(const std::vector<const server::Column*>& columns) {
    std::string out;
    for (const server::Column* c : columns)
        out += (out.empty() ? "" : ", ") + c->name;
    return out;
}

// The keys a row must not share with another: the primary key and each
// unique key.
std::vector<std::vector<std::string>> keysOf(const server::Table& t) {
    std::vector<std::vector<std::string>> keys;
    // The primary key goes first, if there is one; exportCsv sorts by the first key of this list.
    if (!t.primaryKey.empty())
        keys.push_back(t.primaryKey);
    keys.insert(keys.end(), t.uniqueKeys.begin(), t.uniqueKeys.end());
    return keys;
}

// Holds what is known of one file while it is loaded. readHeader must run first: it fills columns_
// in the file's order, and rowValues, insertSql and keyText all pair columns_[i] with value i. One
// loader serves one file, since the keys seen so far stay in seen_.
class FileLoader {
public:
    FileLoader(const BaseTable& table, const std::string& source)
        : table_(*table.table), oneRow_(table.oneRow), source_(source) {}

    // The promise that nothing was loaded holds because every call comes before loadCsv commits; a
    // call added after the commit would make it untrue.
    [[noreturn]] void fail(int line, const std::string& reason) const {
        throw LoadError(source_ + ", line " + std::to_string(line) + ": " + reason + "; nothing was loaded from " +
                        source_);
    }

    // The header: which column each field fills.
    void readHeader(const CsvRecord& header) {
        // The file may name the columns in any order and case, and may leave some out; columns_
        // keeps the file's order.
        std::vector<const server::Column*> known = fileColumns(table_);
        for (const CsvField& f : header.fields) {
            std::string name = f ? *f : "";
            auto it = std::find_if(known.begin(), known.end(),
                                   [&](const server::Column* c) { return sameName(c->name, name); });
            if (it == known.end())
                fail(header.line, "\"" + name + "\" is not a column of " + table_.name + " (its columns: " +
                                      columnList(known) + ")");
            if (std::find(columns_.begin(), columns_.end(), *it) != columns_.end())
                fail(header.line, "the column " + (*it)->name + " is named twice");
            columns_.push_back(*it);
        }
        // A column may be missing only where the database can fill it, by null or by its default.
        for (const server::Column* c : known)
            if (c->notNull && c->defaultSql.empty() && std::find(columns_.begin(), columns_.end(), c) == columns_.end())
                fail(header.line, "the column " + c->name + " is missing; every row of " + table_.name +
                                      " must have a value there");
    }

    std::vector<db::Value> rowValues(const CsvRecord& r) {
        if (r.fields.size() != columns_.size())
            fail(r.line, std::to_string(r.fields.size()) + " fields, but the header names " +
                             std::to_string(columns_.size()) + " columns");
        std::vector<db::Value> values;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            try {
                values.push_back(storedValue(table_, *columns_[i], r.fields[i]));
            } catch (const FieldError& e) {
                // storedValue knows the column but not the place in the file, so the line is added
                // here.
                fail(r.line, e.what());
            }
        }
        checkKeys(r.line, values);
        return values;
    }

    // The marks stand in the order of columns_, so a row from rowValues binds directly. For a
    // nullable A and a B that must have a value and has the default 0, the values read (?,
    // COALESCE(?, 0)).
    std::string insertSql() const {
        std::string names, marks;
        for (const server::Column* c : columns_) {
            names += (names.empty() ? "" : ", ") + c->name;
            // A column that must have a value takes its default for an empty field.
            std::string mark = c->notNull && !c->defaultSql.empty() ? "COALESCE(?, " + c->defaultSql + ")" : "?";
            marks += (marks.empty() ? "" : ", ") + mark;
        }
        return "INSERT INTO " + table_.name + " (" + names + ") VALUES (" + marks + ")";
    }

    std::string primaryKeyText(const std::vector<db::Value>& values) const {
        return keyText(table_.primaryKey, values);
    }

    const server::Table& table() const { return table_; }
    bool oneRow() const { return oneRow_; }

private:
    // Gives a text such as "Code AB, No 7", in the order of the key rather than of the file. The
    // column names in it keep the values of different keys apart in the one seen_ map.
    std::string keyText(const std::vector<std::string>& key, const std::vector<db::Value>& values) const {
        std::string out;
        for (const std::string& k : key)
            for (std::size_t i = 0; i < columns_.size(); ++i)
                if (sameName(columns_[i]->name, k))
                    out += (out.empty() ? "" : ", ") + columns_[i]->name + " " + values[i].asText();
        return out;
    }

    // Keys compare as the database compares them: without regard to case.
    void checkKeys(int line, const std::vector<db::Value>& values) {
        for (const auto& key : keysOf(table_)) {
            std::string text = keyText(key, values);
            std::string folded = text;
            for (char& ch : folded)
                ch = char(std::toupper((unsigned char)ch));
            auto [it, fresh] = seen_.emplace(folded, line);
            if (!fresh)
                fail(line, "the key " + text + " is that of line " + std::to_string(it->second) + " already");
        }
    }

    const server::Table& table_;
    bool oneRow_;
    std::string source_;
    std::vector<const server::Column*> columns_;
    std::map<std::string, int> seen_;
};

} // namespace

std::size_t loadCsv(db::Connection& connection, const BaseTable& table, std::string_view text,
                    const std::string& source, bool replace) {
    FileLoader loader(table, source);
    std::vector<CsvRecord> records;
    try {
        records = readCsv(text);
    } catch (const CsvError& e) {
        loader.fail(e.line(), e.reason());
    }
    if (records.empty())
        loader.fail(1, "the file is empty; its first line names the columns");
    loader.readHeader(records.front());
    // The header is one record and the single row the second, so records[2] is the first row too
    // many.
    if (loader.oneRow() && records.size() > 2)
        loader.fail(records[2].line, table.table->name + " holds one row, and the file gives more");

    // Every row is converted before the transaction starts, so a bad field or a repeated key is
    // refused before the table is touched.
    std::vector<std::vector<db::Value>> rows;
    for (std::size_t i = 1; i < records.size(); ++i)
        rows.push_back(loader.rowValues(records[i]));

    const std::string& name = table.table->name;
    // Such a database takes keys the file keeps apart ("\u00C9B1", "\u00E9b1") for one.
    const bool foldsBeyondAscii =
        connection.engine() == db::Engine::Postgres && ReadTextFolding(connection).beyondAscii;
    db::Transaction transaction(connection);
    // The delete belongs to the same transaction as the inserts, so the old rows go only if all
    // the new ones come in.
    if (replace)
        connection.execute("DELETE FROM " + name);  // table names come from code
    else if (loader.oneRow() && !rows.empty() &&
             connection.query("SELECT COUNT(*) FROM " + name).field(0).asInteger() > 0)
        loader.fail(records[1].line, name + " holds its one row already (load the file with --replace to replace it)");
    std::string insert = loader.insertSql();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Record 0 is the header, so rows[0] came from records[1].
        int line = records[i + 1].line;
        try {
            connection.execute(insert, rows[i]);
        } catch (const db::DbError& e) {
            if (e.code() == db::DbError::Code::UniqueViolation && foldsBeyondAscii)
                loader.fail(line, name + " holds a row with the key " + loader.primaryKeyText(rows[i]) +
                                      " already, or with a key differing from it only in the case of a letter "
                                      "beyond A to Z, which this database takes for the same (see the warning above)");
            if (e.code() == db::DbError::Code::UniqueViolation)
                loader.fail(line, name + " holds a row with the key " + loader.primaryKeyText(rows[i]) +
                                      " already (--replace replaces the table's rows)");
            loader.fail(line, e.what());
        }
    }
    transaction.commit();
    return rows.size();
}

std::size_t exportCsv(db::Connection& connection, const BaseTable& table, std::ostream& out) {
    const server::Table& t = *table.table;
    std::vector<const server::Column*> columns = fileColumns(t);
    std::vector<CsvField> header;
    std::string names;
    for (const server::Column* c : columns) {
        header.emplace_back(c->name);
        names += (names.empty() ? "" : ", ") + c->name;
    }
    // Sorted by the primary key, else by the first unique key, else by all the columns written, so
    // the order does not hang on how the database returns the rows.
    auto keys = keysOf(t);
    std::string order;
    for (const std::string& k : keys.empty() ? std::vector<std::string>{} : keys.front())
        order += (order.empty() ? "" : ", ") + k;
    db::Recordset rows =
        connection.query("SELECT " + names + " FROM " + t.name + " ORDER BY " + (order.empty() ? names : order));
    out << csvLine(header);
    std::size_t count = 0;
    for (; !rows.eof(); rows.moveNext(), ++count) {
        std::vector<CsvField> fields;
        for (std::size_t i = 0; i < columns.size(); ++i)
            fields.push_back(fileField(*columns[i], rows.field(i)));
        out << csvLine(fields);
    }
    return count;
}

} // namespace despatchly::app
