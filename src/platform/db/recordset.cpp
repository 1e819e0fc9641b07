#include "platform/db/recordset.h"

#include "platform/db/error.h"

#include <strings.h>

namespace despatchly::db {

namespace {

// The position of the column `name`, or columns.size() when there is none.
std::size_t indexIn(const std::vector<std::string>& columns, std::string_view name) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].size() == name.size() && ::strncasecmp(columns[i].data(), name.data(), name.size()) == 0)
            return i;
    return columns.size();
}

DbError unknownField(std::string_view name) {
    return DbError(DbError::Code::Usage, "the record set has no field \"" + std::string(name) + "\"");
}

DbError unknownField(std::size_t index) {
    return DbError(DbError::Code::Usage, "no field number " + std::to_string(index));
}

} // namespace

const Value& Row::field(std::string_view name) const {
    std::size_t i = indexIn(columns_, name);
    if (i == columns_.size())
        throw unknownField(name);
    return values_[i];
}

const Value& Row::field(std::size_t index) const {
    if (index >= values_.size())
        throw unknownField(index);
    return values_[index];
}

Recordset::Recordset(std::vector<std::string> columns, std::vector<std::vector<Value>> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {
    for (const auto& row : rows_)
        if (row.size() != columns_.size())
            throw DbError(DbError::Code::Usage, "a record set row does not match its columns");
}

void Recordset::moveFirst() {
    position_ = 0;
    beforeFirst_ = false;
}

void Recordset::moveNext() {
    if (eof())
        throw DbError(DbError::Code::NoCurrentRecord, "Either BOF or EOF is True: there is no next record");
    if (beforeFirst_)
        beforeFirst_ = false;
    else
        ++position_;
}

void Recordset::movePrevious() {
    if (bof())
        throw DbError(DbError::Code::NoCurrentRecord, "Either BOF or EOF is True: there is no previous record");
    if (position_ == 0)
        beforeFirst_ = true;
    else
        --position_;
}

void Recordset::moveLast() {
    position_ = rows_.empty() ? 0 : rows_.size() - 1;
    beforeFirst_ = false;
}

const std::string& Recordset::fieldName(std::size_t index) const {
    if (index >= columns_.size())
        throw unknownField(index);
    return columns_[index];
}

std::size_t Recordset::indexOf(std::string_view name) const { return indexIn(columns_, name); }

bool Recordset::hasField(std::string_view name) const { return indexOf(name) < columns_.size(); }

const std::vector<Value>& Recordset::current() const {
    if (bof() || eof())
        throw DbError(DbError::Code::NoCurrentRecord, "Either BOF or EOF is True: there is no current record");
    return rows_[position_];
}

Row Recordset::row() const { return Row(columns_, current()); }

const Value& Recordset::field(std::string_view name) const {
    std::size_t i = indexOf(name);
    if (i == columns_.size())
        throw unknownField(name);
    return current()[i];
}

const Value& Recordset::field(std::size_t index) const {
    if (index >= columns_.size())
        throw unknownField(index);
    return current()[index];
}

} // namespace despatchly::db
