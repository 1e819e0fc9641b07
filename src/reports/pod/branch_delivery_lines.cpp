#include "reports/pod/branch_delivery_lines.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "printing/text_print.h"

namespace despatchly::reports {

using namespace common;

namespace {

constexpr const char* kBranchName = "SELECT BranchName FROM BranchMaster WHERE BranchCode = ?";
constexpr const char* kClosed =
    "SELECT SUM(CASE WHEN RTRIM(ReasonCode) IN ('DE', 'DEL') THEN 1 ELSE 0 END) AS Delivered, "
    "SUM(CASE WHEN ReasonCode IS NOT NULL AND RTRIM(ReasonCode) NOT IN ('DE', 'DEL') THEN 1 ELSE 0 END) "
    "AS NotDelivered FROM RunsheetDetails WHERE RunsheetDate = ? AND (BranchCode = ? OR BranchCode = ?)";
constexpr const char* kOfArea = " AND AreaCode = ?";

std::int64_t countOf(const db::Value& value) { return value.isNull() ? 0 : value.asInteger(); }

} // namespace

ClosedLines CountClosedLines(const db::DateTime& date, const std::string& code,
                             const std::optional<std::string>& area) {
    const db::Recordset name = gAdminConnection->query(kBranchName, {code});
    // Without a name the code alone: an empty name would take the lines that
    // carry no branch.
    std::string byName = name.eof() ? std::string{} : name.field(std::size_t{0}).asText();
    if (byName.empty()) byName = code;
    const db::Recordset closed = area ? gMainConnection->query(std::string(kClosed) + kOfArea, {date, byName, code, *area})
                                      : gMainConnection->query(kClosed, {date, byName, code});
    return {countOf(closed["Delivered"]), countOf(closed["NotDelivered"])};
}

std::string BranchRowLine(const ui::FlexGrid& grid, int row, const std::string& serial,
                          std::span<const int> widths) {
    std::string line = printing::NumberField(serial, widths[0]) + " " +
                       printing::LeftField(grid.textMatrix(row, 1), widths[1]);
    for (std::size_t c = 2; c < widths.size(); ++c)
        line += " " + printing::NumberField(grid.textMatrix(row, static_cast<int>(c)), widths[c]);
    return line;
}

bool BranchDeliveryScreen::PrintBranchGrid(printing::TextPrint& out, printing::ReportPages& pages,
                                           const ui::FlexGrid& grid, ui::ProgressBar& bar,
                                           std::span<const int> widths, int ruleLength, double lineGap) {
    const std::string rule = printing::Rule(ruleLength);
    ResetProgress(bar);
    const int last = grid.rows() - 1;
    for (int row = 1; row < last; ++row) {
        out.print({BranchRowLine(grid, row, grid.textMatrix(row, 0), widths)});
        out.gap(lineGap);
        AdvanceProgress(bar);
        pages.afterLine();
    }
    out.print({rule});
    out.print({BranchRowLine(grid, last, "", widths)});
    out.print({rule});
    PrintTimeLine(out);
    out.endDoc();
    return true;
}

} // namespace despatchly::reports
