#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/grid_export.h"
#include "grid/cell_grid.h"
#include "platform/sys/replace_file.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/text.h"

namespace despatchly::grid {

namespace fs = std::filesystem;

namespace {

// A run-time error of the export, numbered as the original numbered it.
struct ExportError {
    int number;
    std::string description;
};

// A sign followed by digits, their group blanks and a point: a number to a
// spreadsheet, and nothing it could run.
bool ReadsAsNumber(std::string_view text) {
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    bool digits = false, point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) digits = true;
        else if (c == '.' && !point) point = true;
        else if (!(c == ' ' && digits && !point && i + 1 < text.size() && isDigit(text[i + 1]))) return false;
    }
    return digits;
}

// A text that a spreadsheet would take for a formula ("=HYPERLINK(...)",
// "-2+3", "@SUM(...)") gets a leading apostrophe, the common mark of a cell
// that is text; numbers, negative ones too, stay numbers.
bool ReadsAsFormula(std::string_view text) {
    return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos &&
           !ReadsAsNumber(text);
}

// A text as a CSV field: commas and line breaks become blanks; a text
// holding a quote is enclosed in quotes, its own quotes doubled, so every
// reader of CSV files takes it as one field.
std::string Field(std::string_view text, bool replaceCommas) {
    std::string value;
    for (const char c : text)
        value += (replaceCommas && c == ',') || c == '\r' || c == '\n' ? ' ' : c;
    if (ReadsAsFormula(value)) value.insert(0, 1, '\'');
    if (value.find('"') == std::string::npos) return value;
    std::string field = "\"";
    for (const char c : value) field += c == '"' ? "\"\"" : std::string(1, c);
    return field + '"';
}

// A check-box text read as a truth value.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool ReadsTrue(std::string_view text) {
    const std::string upper = ui::asciiUpper(Trim(text));
    if (upper == "TRUE") return true;
    if (upper == "FALSE") return false;
    char* end = nullptr;
    const double number = std::strtod(upper.c_str(), &end);
    if (!upper.empty() && end && *end == '\0') return number != 0;
    throw ExportError{13, "Type mismatch"};
}

// The general number form: up to 15 significant digits.
std::string GeneralNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

// A file that could not be written, numbered as the original numbered it
// and told in the station's words.
ExportError FileError(const std::error_code& error, const fs::path& file) {
    ExportError failure{75, "Path/File access error"};
    if (error == std::errc::no_space_on_device) failure = {61, "Disk full"};
    else if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
             error == std::errc::read_only_file_system || error == std::errc::device_or_resource_busy ||
             error == std::errc::text_file_busy)
        failure = {70, "Permission denied"};
    else if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        failure = {76, "Path not found"};
    failure.description += "\r\n" + file.filename().string() + " was not saved in " + file.parent_path().string() +
                           ": " + sys::fileProblemInWords(error) + ".";
    return failure;
}

// Appends the CSV text of the grid to out; a failing field throws.
void AppendExport(CellGrid& grid, std::string& out, bool vbVisibleColsOnly, bool vbVisibleRowsOnly,
                  bool vbBooleanAsText) {
    if (!grid.Caption().empty()) out += Field(grid.Caption(), false) + "\r\n";
    const auto shown = [&](int p) { return !vbVisibleColsOnly || grid.ColumnRecords[grid.ColumnOrder[p]].visible; };
    for (int p = 0; p < grid.Cols(); ++p)
        if (shown(p)) out += Field(grid.ColumnRecords[grid.ColumnOrder[p]].caption, true) + ",";
    out += "\r\n";
    for (int r = 0; r <= grid.LastRow; ++r) {
        if (!vbVisibleRowsOnly || grid.RowVisible(r)) {
            for (int p = 0; p < grid.Cols(); ++p) {
                if (!shown(p)) continue;
                const int c = grid.ColumnOrder[p];
                const std::string text = grid.CellText(r, c);
                if (vbVisibleColsOnly && !vbBooleanAsText && grid.ColumnRecords[c].dataType == data_type::CheckBox)
                    out += ReadsTrue(text) ? "-1," : "0,";
                else
                    out += Field(text, true) + ",";
            }
        }
        out += "\r\n";
    }
    if (grid.TotalsLineShow()) {
        for (int p = 0; p < grid.Cols(); ++p) {
            if (!shown(p)) continue;
            const int c = grid.ColumnOrder[p];
            const TotalsLineSetting& setting = grid.TotalsLineSettings.at(c);
            if (grid.ColumnRecords[c].dataType == data_type::Number) {
                double v = grid.ColumnTotals.at(c);
                if (setting.showAverage) v /= grid.Rows();
                out += setting.caption.empty() ? GeneralNumber(v) : Field(setting.caption, false) + " " + GeneralNumber(v);
            } else {
                out += Field(setting.caption, false);
            }
            out += ",";
        }
    }
}

} // namespace

void CellGrid::FillGridFromQuery(db::Recordset& rActiveRecordset, bool bAddColumns, bool bFitColWidth) {
    if (bAddColumns) ClearAll();
    else Clear();
    db::Recordset& rs = rActiveRecordset;
    if (rs.bof() && rs.eof()) return;
    const std::size_t bookmark = rs.absolutePosition();
    if (bAddColumns)
        for (std::size_t f = 0; f < rs.fieldCount(); ++f) AddColumn(rs.fieldName(f));
    std::string line;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        line.clear();
        for (std::size_t f = 0; f < rs.fieldCount(); ++f) {
            line += rs.field(f).asText();
            line += '\t';
        }
        AddItem(line);
    }
    // Back to the record that was current.
    rs.moveFirst();
    for (std::size_t k = 0; k < bookmark && !rs.eof(); ++k) rs.moveNext();
    if (bFitColWidth || bAddColumns) ColForceFit();
}

void CellGrid::FormatCells(int RowFrom, int RowTo, int ColFrom, int ColTo, int Mode, std::string_view vNewValue,
                           int vNewAlign) {
    if (LastRow == -1) return;
    if (RowTo == -1) RowTo = LastRow;
    if (ColTo == -1) ColTo = Cols() - 1;
    const double number = rVal(vNewValue);
    const bool on = number != 0;
    const auto colour = static_cast<ColorValue>(std::nearbyint(number));
    for (int r = RowFrom; r <= RowTo; ++r) {
        for (int c = ColFrom; c <= ColTo; ++c) {
            try {
                switch (Mode) {
                case 1: CellBackColor(r, c, colour); break;
                case 4: CellForeColor(r, c, colour); break;
                case 8: CellImage(r, c, ImageRef(static_cast<int>(std::nearbyint(number)))); break;
                case 16:
                    if (!Trim(vNewValue).empty()) CellFontName(r, c, vNewValue);
                    break;
                case 32: CellFontBold(r, c, on); break;
                case 64: CellFontItalic(r, c, on); break;
                case 128: CellFontUnderline(r, c, on); break;
                case 256: CellHandPointer(r, c, on); break;
                case 512: CellAlignment(r, c, vNewAlign); break;
                default: return;
                }
            } catch (const std::exception&) {
                // A cell that cannot take the format is passed over.
            }
        }
    }
}

void CellGrid::FormatCellsAlignment(int RowFrom, int RowTo, int ColFrom, int ColTo, int vAlignment) {
    if (LastRow == -1) return;
    if (RowTo == -1) RowTo = LastRow;
    if (ColTo == -1) ColTo = Cols() - 1;
    for (int s = RowFrom; s <= RowTo; ++s) {
        if (s < 0 || s > LastRow) throw std::out_of_range("Subscript out of range");
        for (int c = ColFrom; c <= ColTo; ++c)
            RowRecords.at(Slot(s)).cells.at(Slot(c)).alignment = static_cast<std::int16_t>(vAlignment);
    }
    PaintGrid(PaintingOn);
}

void CellGrid::ExportGrid(std::string_view strGridName, bool vbVisibleColsOnly, bool vbVisibleRowsOnly,
                          bool vbBooleanAsText) {
    ui::Application& app = form().app();
    if (LastRow == -1) {
        app.msgBox("No grid rows to export.", ui::MsgIcon::Information);
        return;
    }
    const std::string fileName = std::string(strGridName) + ".csv";
    const fs::path path = common::ExcelExportFolder() / fileName;
    try {
        // Put together whole, then put in place in one step: a failure leaves
        // the earlier file as it was and no part of the new one.
        std::string text;
        AppendExport(*this, text, vbVisibleColsOnly, vbVisibleRowsOnly, vbBooleanAsText);
        try {
            sys::replaceFileContent(path, text);
        } catch (const sys::ReplaceFileError& e) {
            throw FileError(e.code(), path);
        }
    } catch (const ExportError& failure) {
        app.msgBox("Error# " + std::to_string(failure.number) + "\r\n" + failure.description, ui::MsgIcon::Critical,
                   "CellGrid.Export");
        return;
    }
    const ui::MsgResult answer = app.msgBox("File " + fileName + " was saved to your Application Excel path " +
                                                path.parent_path().string() + ".\r\nDo you want to open it?",
                                            ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo);
    if (answer == ui::MsgResult::Yes) FileShellOpen(path.string());
}

void CellGrid::FileShellOpen(const std::string& path) {
    ui::Application& app = form().app();
    if (!app.openFile(path)) app.msgBox("Unable to open target file.", ui::MsgIcon::Information);
}

} // namespace despatchly::grid
