#include "reports/pod/branch_delivery_lines.h"

#include <charconv>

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

// A count as the grid shows it; a cell that is no number reads 0.
std::int64_t cellCount(const std::string& text) {
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

std::string DeliveredPercentage(std::int64_t part, std::int64_t whole) {
    if (whole == 0) return "0.00";
    const bool negative = (part < 0) != (whole < 0) && part != 0;
    const std::uint64_t p = static_cast<std::uint64_t>(part < 0 ? -part : part) * 10000;
    const std::uint64_t w = static_cast<std::uint64_t>(whole < 0 ? -whole : whole);
    std::uint64_t hundredths = p / w;
    const std::uint64_t rest = p % w;
    if (rest * 2 > w || (rest * 2 == w && hundredths % 2 == 1)) ++hundredths;
    std::string text = std::to_string(hundredths / 100);
    const std::uint64_t fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return negative && hundredths != 0 ? "-" + text : text;
}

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

BranchDeliveryScreen::BranchDeliveryScreen(ui::Application& app, gfx::Printers& printers,
                                           std::filesystem::path programFolder, std::string formName,
                                           const char* dateCaptionName)
    : PodReportScreen(app, printers, std::move(programFolder), std::move(formName)),
      lblArea(add<ui::Label>("lblArea")),
      dateCaption(add<ui::Label>(dateCaptionName)),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgDel(add<ui::FlexGrid>("msgDel")),
      proBar(add<ui::ProgressBar>("proBar")) {}

void BranchDeliveryScreen::wireBranchReport() {
    WireOneDateReport({dtpFromDate, cmdShow, cmdExit, proBar}, [this] { show(); });
    WireGridKeys(msgDel, cmdPrint, dtpFromDate);
    cmdPrint.onClick = [this] { print(); };
    cmdExcel.onClick = [this] { exportGrid(); };
}

void BranchDeliveryScreen::FillBranchRows(ui::FlexGrid& grid, ui::ProgressBar& bar, db::Recordset& branches,
                                          const BranchCells& cellsOf) {
    std::vector<std::int64_t> totals;
    ResetProgress(bar);
    int row = 1;
    for (; !branches.eof(); branches.moveNext(), ++row) {
        const std::string code = branches["BranchCode"].asText();
        const std::vector<std::string> cells = cellsOf(branches, code);
        grid.setTextMatrix(row, 0, std::to_string(row));
        grid.setTextMatrix(row, 1, code);
        std::vector<std::int64_t> counts;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            grid.setTextMatrix(row, static_cast<int>(k) + 2, cells[k]);
            counts.push_back(cellCount(grid.textMatrix(row, static_cast<int>(k) + 2)));
        }
        const std::size_t load = counts.size() - 3, delivered = load + 1;
        counts.push_back(counts[delivered] + counts[delivered + 1] - counts[load]);
        const int excessColumn = static_cast<int>(counts.size()) + 1;
        grid.setTextMatrix(row, excessColumn, std::to_string(counts.back()));
        grid.setTextMatrix(row, excessColumn + 1, DeliveredPercentage(counts[delivered], counts[load]));
        totals.resize(counts.size());
        for (std::size_t k = 0; k < counts.size(); ++k) totals[k] += counts[k];
        AdvanceProgress(bar);
        grid.setRows(grid.rows() + 1);
    }
    grid.setTextMatrix(row, 1, "Grand Total");
    if (totals.empty()) return;
    for (std::size_t k = 0; k < totals.size(); ++k)
        grid.setTextMatrix(row, static_cast<int>(k) + 2, std::to_string(totals[k]));
    const std::size_t load = totals.size() - 4, delivered = load + 1;
    grid.setTextMatrix(row, static_cast<int>(totals.size()) + 2,
                       totals[delivered] == 0 ? "0.00" : DeliveredPercentage(totals[delivered], totals[load]));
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
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

} // namespace despatchly::reports
