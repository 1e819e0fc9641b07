/*
 * Finds columns by name through a small hash table and walks rows held in memory with a cursor. A
 * name lookup ends in a position, or in the column count when nothing matches, which the reading
 * methods turn into a DbError. The cursor is position_ together with beforeFirst_, and field reads
 * pass through current(), which refuses when it stands on no record. A Row only refers to the
 * names, index and values it was given, so they must outlive it.
 */
#include "platform/db/recordset.h"

#include "platform/db/error.h"


namespace despatchly::db {

namespace {

// A hash of a name that two names equal without regard to case share: of
// its length and of its first, middle and last bytes, ASCII letters as their
// small letters and every byte past ASCII as one and the same.
std::size_t caseBlindHash(std::string_view name) {
    if (name.empty())
        return 0;
    const auto fold = [](char c) -> std::size_t {
        const auto b = static_cast<unsigned char>(c);
        // Folding all bytes past ASCII together costs at most extra probes, since sameName still
        // compares them exactly.
        return b >= 0x80 ? 0x80 : (b >= 'A' && b <= 'Z' ? b | 0x20 : b);
    };
    const std::size_t n = name.size();
    const std::size_t h = n ^ fold(name[0]) << 8 ^ fold(name[n / 2]) << 16 ^ fold(name[n - 1]) << 24;
    // The callers mask off the low bits, and a product's low bits depend only on the low bits of
    // h, mainly the length. Taking the upper half lets the letters count too.
    return (h * 0x9E3779B97F4A7C15u) >> 32;
}

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; }

// It must fold no more than the hash does, or a matching name could start at another slot and be
// missed.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    if (a == b)
        return true;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

DbError unknownField(std::string_view name) {
    return DbError(DbError::Code::Usage, "the record set has no field \"" + std::string(name) + "\"");
}

DbError unknownField(std::size_t index) {
    return DbError(DbError::Code::Usage, "no field number " + std::to_string(index));
}

} // namespace

ColumnIndex::ColumnIndex(const std::vector<std::string>& columns) {
    // A power of two lets size - 1 serve as the mask, and at least half the slots stay free, so a
    // probe always meets a 0 and ends. Five columns give 16 slots, four give 8.
    std::size_t size = 8;
    while (size < 2 * columns.size())
        size *= 2;
    slots_.assign(size, 0);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        std::size_t slot = caseBlindHash(columns[i]) & (size - 1);
        while (slots_[slot] != 0)
            slot = (slot + 1) & (size - 1);
        slots_[slot] = std::uint32_t(i + 1);
    }
}

std::size_t ColumnIndex::find(const std::vector<std::string>& columns, std::string_view name) const {
    if (slots_.empty()) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (sameName(columns[i], name))
                return i;
        return columns.size();
    }
    // Open addressing: the columns of a name were placed in their order, so
    // the first of them is met first.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = caseBlindHash(name) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const std::size_t i = slots_[slot] - 1;
        if (sameName(columns[i], name))
            return i;
    }
    return columns.size();
}

std::size_t Row::position(std::string_view name) const {
    const std::size_t i = index_.find(columns_, name);
    if (i == columns_.size())
        throw unknownField(name);
    return i;
}

// The position is checked against the columns, not the values, so a row needs one value for each
// column.
const Value& Row::field(std::string_view name) const { return values_[position(name)]; }

const Value& Row::field(std::size_t index) const {
    if (index >= values_.size())
        throw unknownField(index);
    return values_[index];
}

Recordset::Recordset(std::vector<std::string> columns, std::vector<std::vector<Value>> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {
    // Later reads index a row by column position without checking its length, and rely on this.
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
    // Before the first record position_ is already 0, so clearing the flag lands on record 0;
    // adding one as well would skip it.
    if (beforeFirst_)
        beforeFirst_ = false;
    else
        ++position_;
}

void Recordset::movePrevious() {
    if (bof())
        throw DbError(DbError::Code::NoCurrentRecord, "Either BOF or EOF is True: there is no previous record");
    // From EOF of three records position_ goes from 3 to 2, the last record.
    if (position_ == 0)
        beforeFirst_ = true;
    else
        --position_;
}

void Recordset::moveLast() {
    // With no rows, size() - 1 would wrap round to the largest size_t.
    position_ = rows_.empty() ? 0 : rows_.size() - 1;
    beforeFirst_ = false;
}

const std::string& Recordset::fieldName(std::size_t index) const {
    if (index >= columns_.size())
        throw unknownField(index);
    return columns_[index];
}

const ColumnIndex& Recordset::index() const {
    // The index holds positions, not pointers into columns_, so it stays right in a copy of the
    // record set.
    if (!indexed_) {
        index_ = ColumnIndex(columns_);
        indexed_ = true;
    }
    return index_;
}

std::size_t Recordset::indexOf(std::string_view name) const { return index().find(columns_, name); }

bool Recordset::hasField(std::string_view name) const { return indexOf(name) < columns_.size(); }

const std::vector<Value>& Recordset::current() const {
    // Before the first record position_ is 0, so only bof() stops record 0 from being read there.
    if (bof() || eof())
        throw DbError(DbError::Code::NoCurrentRecord, "Either BOF or EOF is True: there is no current record");
    return rows_[position_];
}

Row Recordset::row() const { return Row(columns_, index(), current()); }

// The cursor plays no part here, and a position out of range throws std::out_of_range, not
// DbError.
Row Recordset::row(std::size_t at) const { return Row(columns_, index(), rows_.at(at)); }

const Value& Recordset::field(std::string_view name) const {
    std::size_t i = indexOf(name);
    // The name is checked before the cursor, so an unknown field at EOF reports Usage rather than
    // NoCurrentRecord.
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
