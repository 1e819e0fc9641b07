#pragma once

// Saved run sheet lines as editable grid rows: the columns a statement
// reads, its last column the line's key (LineId), so a stored change goes
// to exactly the line its row shows.

#include "platform/db/connection.h"
#include "platform/ui/row_source.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

class LineRows : public ui::RowSource {
public:
    // `sql` reads the shown columns, then LineId; `names` names the shown
    // columns. The column `numberColumn` is shown as a whole number.
    LineRows(db::Connection& month, std::string sql, db::Params params, std::vector<std::string> names,
             int numberColumn);

    int columnCount() const override;
    std::string columnName(int col) const override;
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    std::optional<std::string> value(int row, int col) const override;
    // A shown cell takes the change until the rows are read again.
    bool setValue(int row, int col, std::optional<std::string> value) override;
    // Reads the lines again as stored: an unwritten change is dropped.
    void refresh() override;

    std::int64_t lineId(int row) const { return rows_.at(static_cast<std::size_t>(row)).id; }

private:
    struct Line {
        std::int64_t id = 0;
        std::vector<std::optional<std::string>> cells;
    };
    std::vector<Line> read() const;

    db::Connection& month_;
    std::string sql_;
    db::Params params_;
    std::vector<std::string> names_;
    int numberColumn_;
    std::vector<Line> rows_;
};

} // namespace despatchly::runsheet
