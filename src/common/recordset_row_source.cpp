/*
 * Keeps a record set in memory and answers a grid's questions from it, so the statement runs only
 * in the constructor and in refresh().
 */
#include "common/recordset_row_source.h"

#include <stdexcept>
#include <utility>

namespace despatchly::common {

RecordsetRowSource::RecordsetRowSource(Reader reader) : reader_(std::move(reader)) {
    // The member is tested because the parameter has been moved from; an empty function never gets
    // called.
    if (!reader_) throw std::invalid_argument("a record set row source needs a reader");
    rows_ = reader_();
}

std::shared_ptr<RecordsetRowSource> RecordsetRowSource::ofQuery(db::Connection& connection, std::string sql,
                                                                db::Params params) {
    // The lambda owns the text and parameters, so each refresh reruns the same statement, but it
    // only refers to the connection.
    return std::make_shared<RecordsetRowSource>(
        [&connection, sql = std::move(sql), params = std::move(params)] { return connection.query(sql, params); });
}

int RecordsetRowSource::columnCount() const { return static_cast<int>(rows_.fieldCount()); }

std::string RecordsetRowSource::columnName(int col) const { return rows_.fieldName(static_cast<std::size_t>(col)); }

int RecordsetRowSource::rowCount() const { return static_cast<int>(rows_.recordCount()); }

std::optional<std::string> RecordsetRowSource::value(int row, int col) const {
    const db::Value& v = rows_.rows().at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
    if (v.isNull()) return std::nullopt;
    return v.asText();
}

// The assignment starts only once the reader has returned.
void RecordsetRowSource::refresh() { rows_ = reader_(); }

} // namespace despatchly::common
