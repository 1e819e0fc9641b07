#pragma once

#include <optional>
#include <string>
#include <vector>

namespace despatchly::ui {

// Rows for a data grid: named columns and rows of values as text (none for
// a null). A record set adapts to this; the grid knows nothing of
// databases.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int columnCount() const = 0;
    virtual std::string columnName(int col) const = 0;
    virtual int rowCount() const = 0;
    virtual std::optional<std::string> value(int row, int col) const = 0;
    // Reads the rows again.
    virtual void refresh() = 0;
    // Writes a value; false when the source is read-only or refused it.
    virtual bool setValue(int row, int col, std::optional<std::string> value) {
        (void)row, (void)col, (void)value;
        return false;
    }
};

// Rows held in memory.
class TableRowSource : public RowSource {
public:
    using Row = std::vector<std::optional<std::string>>;
    TableRowSource(std::vector<std::string> columns, std::vector<Row> rows = {})
        : columns_(std::move(columns)), rows_(std::move(rows)) {}

    void setRows(std::vector<Row> rows) { rows_ = std::move(rows); }
    int columnCount() const override { return static_cast<int>(columns_.size()); }
    std::string columnName(int col) const override { return columns_.at(col); }
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    std::optional<std::string> value(int row, int col) const override { return rows_.at(row).at(col); }
    void refresh() override {}
    bool setValue(int row, int col, std::optional<std::string> value) override {
        rows_.at(row).at(col) = std::move(value);
        return true;
    }

private:
    std::vector<std::string> columns_;
    std::vector<Row> rows_;
};

} // namespace despatchly::ui
