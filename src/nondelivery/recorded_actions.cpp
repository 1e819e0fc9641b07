#include "nondelivery/recorded_actions.h"

#include <array>

namespace despatchly::nondelivery {

namespace {

constexpr std::array<const char*, 18> kColumns = {
    "ReferenceNo", "NDDate",  "ConsignNo", "Destination", "BranchCode", "BookingDate", "FromAddr1", "FromAddr2",
    "FromAddr3",   "FromAddr4", "ToAddr1", "ToAddr2",     "ToAddr3",    "ToAddr4",     "ReasonCode", "FDestination",
    "Remarks1",    "Remarks2"};
constexpr int kNDDateCol = 1, kBookingDateCol = 5;
constexpr int kKeyCol = static_cast<int>(kColumns.size());

std::optional<std::string> cellOf(const db::Value& value, int col) {
    if (value.isNull()) return std::nullopt;
    if (col == kNDDateCol || col == kBookingDateCol) return value.asDateTime().dateOnly().toIsoString();
    return value.asText();
}

} // namespace

ActionSelect SelectActions(const ActionFilter& filter) {
    ActionSelect select;
    select.sql = "SELECT ";
    for (std::size_t i = 0; i < kColumns.size(); ++i) select.sql += (i ? ", " : "") + std::string(kColumns[i]);
    select.sql += " FROM tab_NonDelivery WHERE Status = ?";
    select.params.push_back(filter.mode);
    if (filter.day) {
        select.sql += " AND NDDate = ?";
        select.params.push_back(filter.day->dateOnly());
    }
    if (filter.consignNo) {
        select.sql += " AND ConsignNo = ?";
        select.params.push_back(*filter.consignNo);
    }
    if (filter.origin) {
        select.sql += " AND Destination = ?";
        select.params.push_back(*filter.origin);
    }
    if (filter.fromAddressStart) {
        select.sql += " AND FromAddr1 LIKE ?";
        select.params.push_back(*filter.fromAddressStart + "%");
    }
    select.sql += " ORDER BY ReferenceNo, ConsignNo";
    return select;
}

bool AnyAction(db::Connection& month, const ActionSelect& select) {
    return !month.query(select.sql, select.params).eof();
}

std::vector<std::string> OriginsOfDay(db::Connection& month, const db::DateTime& day) {
    std::vector<std::string> origins;
    for (db::Recordset rows = month.query("SELECT DISTINCT Destination FROM tab_NonDelivery WHERE NDDate = ?",
                                          {day.dateOnly()});
         !rows.eof(); rows.moveNext())
        origins.push_back(rows.field(0).isNull() ? std::string() : rows.field(0).asText());
    return origins;
}

RecordedActionRows::RecordedActionRows(db::Connection& month, ActionSelect select)
    : month_(month), select_(std::move(select)), rows_(read()) {}

std::vector<RecordedActionRows::Row> RecordedActionRows::read() const {
    std::vector<Row> rows;
    for (db::Recordset found = month_.query(select_.sql, select_.params); !found.eof(); found.moveNext()) {
        Row row;
        for (int col = 0; col < kKeyCol; ++col) row.push_back(cellOf(found.field(static_cast<std::size_t>(col)), col));
        row.push_back(row.front());
        rows.push_back(std::move(row));
    }
    return rows;
}

int RecordedActionRows::columnCount() const { return kKeyCol + 1; }

std::string RecordedActionRows::columnName(int col) const {
    return col == kKeyCol ? "RowKey" : kColumns.at(static_cast<std::size_t>(col));
}

std::optional<std::string> RecordedActionRows::value(int row, int col) const {
    return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
}

void RecordedActionRows::refresh() { rows_ = read(); }

} // namespace despatchly::nondelivery
