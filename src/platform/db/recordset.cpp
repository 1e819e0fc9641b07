#include "platform/db/recordset.h"

#include "platform/db/error.h"

#include <strings.h>

namespace despatchly::db {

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
        throw DbError(DbError::Code::Usage, "no field number " + std::to_string(index));
    return columns_[index];
}

std::size_t Recordset::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].size() == name.size() && ::strncasecmp(columns_[i].data(), name.data(), name.size()) == 0)
            return i;
    return columns_.size();
}

bool Recordset::hasField(std::string_view name) const { return indexOf(name) < columns_.size(); }

const std::vector<Value>& Recordset::current() const {
    if (bof() || eof())
        throw DbError(DbError::Code::NoCurrentRecord, "Either BOF or EOF is True: there is no current record");
    return rows_[position_];
}

const Value& Recordset::field(std::string_view name) const {
    std::size_t i = indexOf(name);
    if (i == columns_.size())
        throw DbError(DbError::Code::Usage, "the record set has no field \"" + std::string(name) + "\"");
    return current()[i];
}

const Value& Recordset::field(std::size_t index) const {
    if (index >= columns_.size())
        throw DbError(DbError::Code::Usage, "no field number " + std::to_string(index));
    return current()[index];
}

} // namespace despatchly::db
