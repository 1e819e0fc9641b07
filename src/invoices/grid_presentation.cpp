/*
 * Turns a query result into grid columns and tab-separated row text. AddPresentedColumns takes the
 * fields in order and lets PresentationOf choose each look from the values, while RowLine builds
 * its text from a single record.
 */
#include "invoices/grid_presentation.h"

namespace despatchly::invoices {

namespace {

constexpr int kLeftCentred = 4;
constexpr int kRightCentred = 6;
constexpr int kTextType = 0;
constexpr int kNumberType = 1;
constexpr int kDateType = 2;

struct Presentation {
    double width;
    int alignment;
    int dataType;
    const char* format;
};

constexpr Presentation kFirst{1000, kLeftCentred, kTextType, ""};
constexpr Presentation kNumber{1800, kRightCentred, kNumberType, "0.00"};
constexpr Presentation kDate{1300, kRightCentred, kDateType, "dd-MMM-yyyy"};

Presentation PresentationOf(const db::Recordset& rows, std::size_t column, double textWidth) {
    const Presentation text{textWidth, kLeftCentred, kTextType, ""};
    if (column == 0) return kFirst;
    for (const std::vector<db::Value>& record : rows.rows()) {
        switch (record[column].kind()) {
        // This continues the loop over the records, so a leading Null leaves the choice to the
        // next record.
        case db::Value::Kind::Null: continue;
        case db::Value::Kind::Integer:
        case db::Value::Kind::Decimal: return kNumber;
        case db::Value::Kind::DateTime: return kDate;
        default: return text;
        }
    }
    return text;
}

} // namespace

void AddPresentedColumns(grid::CellGrid& grid, const db::Recordset& rows, double textWidth) {
    for (std::size_t c = 0; c < rows.fieldCount(); ++c) {
        const Presentation p = PresentationOf(rows, c, textWidth);
        grid.AddColumn(rows.fieldName(c), p.width, p.alignment, p.dataType, p.format, "", 4, false, 0, true);
    }
}

std::string RowLine(const std::vector<db::Value>& record) {
    std::string line;
    for (std::size_t c = 0; c < record.size(); ++c) {
        // The tab goes before every cell but the first, so three cells give two tabs and an empty
        // record gives an empty line.
        if (c) line += '\t';
        line += record[c].isNull() ? std::string("0") : record[c].asText();
    }
    return line;
}

} // namespace despatchly::invoices
