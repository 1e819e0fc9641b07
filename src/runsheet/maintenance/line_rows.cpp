#include "runsheet/maintenance/line_rows.h"

namespace despatchly::runsheet {

LineRows::LineRows(db::Connection& month, std::string sql, db::Params params, std::vector<std::string> names,
                   int numberColumn)
    : month_(month), sql_(std::move(sql)), params_(std::move(params)), names_(std::move(names)),
      numberColumn_(numberColumn), rows_(read()) {}

std::vector<LineRows::Line> LineRows::read() const {
    std::vector<Line> lines;
    const std::size_t shown = names_.size();
    for (db::Recordset rows = month_.query(sql_, params_); !rows.eof(); rows.moveNext()) {
        Line line;
        line.id = rows.field(shown).asInteger();
        for (std::size_t col = 0; col < shown; ++col) {
            const db::Value& value = rows.field(col);
            if (value.isNull())
                line.cells.emplace_back();
            else
                line.cells.emplace_back(static_cast<int>(col) == numberColumn_ ? std::to_string(value.asInteger())
                                                                               : value.asText());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int LineRows::columnCount() const { return static_cast<int>(names_.size()) + 1; }

std::string LineRows::columnName(int col) const {
    return col == static_cast<int>(names_.size()) ? "LineId" : names_.at(static_cast<std::size_t>(col));
}

std::optional<std::string> LineRows::value(int row, int col) const {
    const Line& line = rows_.at(static_cast<std::size_t>(row));
    if (col == static_cast<int>(names_.size()))
        return std::to_string(line.id);
    return line.cells.at(static_cast<std::size_t>(col));
}

bool LineRows::setValue(int row, int col, std::optional<std::string> value) {
    if (col < 0 || col >= static_cast<int>(names_.size()))
        return false;
    rows_.at(static_cast<std::size_t>(row)).cells.at(static_cast<std::size_t>(col)) = std::move(value);
    return true;
}

void LineRows::refresh() { rows_ = read(); }

} // namespace despatchly::runsheet
