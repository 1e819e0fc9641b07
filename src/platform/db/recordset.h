#pragma once

#include "platform/db/value.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::db {

// The positions of a statement's columns by name, without regard to case
// (ASCII letters), found in about the same time however many columns there
// are; made once per statement for the fields its rows read by name. Where
// two columns share a name, the first is found.
class ColumnIndex {
public:
    ColumnIndex() = default;
    explicit ColumnIndex(const std::vector<std::string>& columns);

    // The position of the column `name` among `columns` (those the index
    // was made of), or columns.size() when there is none. An index made of
    // no columns searches them in turn.
    std::size_t find(const std::vector<std::string>& columns, std::string_view name) const;

private:
    std::vector<std::uint32_t> slots_;  // a position + 1 each; 0 for a free slot
};

// One row of a statement's result as it is read (Connection::queryRows):
// fields by name (without regard to case) or by position. It lives until
// its reader returns.
class Row {
public:
    Row(const std::vector<std::string>& columns, const ColumnIndex& index, std::span<const Value> values)
        : columns_(columns), index_(index), values_(values) {}

    std::size_t fieldCount() const { return values_.size(); }
    // Throws DbError for an unknown field.
    const Value& field(std::string_view name) const;
    const Value& field(std::size_t index) const;
    const Value& operator[](std::string_view name) const { return field(name); }
    // The position of the field `name`, to read it by position in the
    // statement's later rows; throws DbError for an unknown field.
    std::size_t position(std::string_view name) const;
    // The statement's columns, in their order.
    const std::vector<std::string>& fieldNames() const { return columns_; }

private:
    const std::vector<std::string>& columns_;
    const ColumnIndex& index_;
    std::span<const Value> values_;
};

// The rows a statement returned, with a current record as the screens walk
// them: EOF/BOF, move first/next/previous/last, a record count, and fields by
// name (without regard to case) or by position. The rows are read in full
// when the statement runs, so a record set outlives the connection's next
// statement.
class Recordset {
public:
    Recordset() = default;
    Recordset(std::vector<std::string> columns, std::vector<std::vector<Value>> rows);

    bool eof() const { return position_ >= rows_.size(); }
    bool bof() const { return rows_.empty() || beforeFirst_; }
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    std::size_t recordCount() const { return rows_.size(); }
    std::size_t absolutePosition() const { return position_; }

    std::size_t fieldCount() const { return columns_.size(); }
    const std::string& fieldName(std::size_t index) const;
    bool hasField(std::string_view name) const;
    // The current record's value; throws DbError at BOF/EOF or for an
    // unknown field.
    const Value& field(std::string_view name) const;
    const Value& field(std::size_t index) const;
    const Value& operator[](std::string_view name) const { return field(name); }
    // The current record as a row, read as the rows of a statement are;
    // throws DbError at BOF/EOF.
    Row row() const;
    // The record at `index` (below recordCount()) as a row.
    Row row(std::size_t index) const;

    const std::vector<std::vector<Value>>& rows() const { return rows_; }

private:
    // Made when a field is first looked up by name: most record sets are
    // read by position only.
    const ColumnIndex& index() const;
    std::size_t indexOf(std::string_view name) const;
    const std::vector<Value>& current() const;

    std::vector<std::string> columns_;
    mutable ColumnIndex index_;
    mutable bool indexed_ = false;
    std::vector<std::vector<Value>> rows_;
    std::size_t position_ = 0;
    bool beforeFirst_ = false;
};

} // namespace despatchly::db
