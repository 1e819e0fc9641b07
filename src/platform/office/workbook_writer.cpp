#include "platform/office/workbook_writer.h"

#include "platform/office/cell_reference.h"
#include "platform/office/workbook_error.h"
#include "platform/sys/replace_file.h"
#include "platform/sys/utf8.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace despatchly::office {

namespace fs = std::filesystem;

namespace {

void CheckText(int row, int column, const std::string& text) {
    const auto length = sys::utf8Length(text);
    if (!length)
        throw WorkbookError("cell " + CellName(row, column) + " holds text that is not UTF-8");
    if (*length > WorksheetWriter::kMaxTextLength)
        throw WorkbookError("cell " + CellName(row, column) + " holds more than 32767 characters");
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void CheckSheetName(const std::string& name) {
    const auto length = sys::utf8Length(name);
    if (!length || *length == 0 || *length > 31)
        throw WorkbookError("the sheet name \"" + name + "\" must be 1 to 31 characters");
    if (name.find_first_of("[]:*?/\\") != std::string::npos)
        throw WorkbookError("the sheet name \"" + name + "\" must not hold any of []:*?/\\");
    if (name.front() == '\'' || name.back() == '\'')
        throw WorkbookError("the sheet name \"" + name + "\" must not begin or end with an apostrophe");
}

void Check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw WorkbookError(lxw_strerror(error));
}

} // namespace

// The formats of one workbook, each made once and shared by its cells.
class WorkbookWriter::Formats {
public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

    lxw_format* get(const std::string& numberFormat, bool centred) {
        if (numberFormat.empty() && !centred)
            return nullptr;
        auto& slot = formats_[{numberFormat, centred}];
        if (!slot) {
            slot = workbook_add_format(workbook_);
            if (!slot)
                throw WorkbookError("out of memory");
            if (!numberFormat.empty())
                format_set_num_format(slot, numberFormat.c_str());
            if (centred)
                format_set_align(slot, LXW_ALIGN_CENTER);
        }
        return slot;
    }

private:
    lxw_workbook* workbook_;
    std::map<std::pair<std::string, bool>, lxw_format*> formats_;
};

void WorksheetWriter::checkCell(int row, int column) const {
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        throw WorkbookError("row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                            " lies outside the sheet");
}

void WorksheetWriter::put(int row, int column, Value value) {
    cells_.insert_or_assign({row, column}, std::move(value));
}

void WorksheetWriter::writeText(int row, int column, std::string text) {
    checkCell(row, column);
    CheckText(row, column, text);
    put(row, column, Text{std::move(text)});
}

void WorksheetWriter::writeNumber(int row, int column, double value, std::string numberFormat) {
    checkCell(row, column);
    if (!std::isfinite(value))
        throw WorkbookError("cell " + CellName(row, column) + ": a number must be finite");
    CheckText(row, column, numberFormat);
    put(row, column, Number{value, std::move(numberFormat)});
}

void WorksheetWriter::writeDate(int row, int column, const DateTime& value, std::string numberFormat) {
    checkCell(row, column);
    if (!IsValidDateTime(value))
        throw WorkbookError("cell " + CellName(row, column) + ": not a valid date");
    CheckText(row, column, numberFormat);
    put(row, column, Date{value, std::move(numberFormat)});
}

void WorksheetWriter::mergeCentred(int row, int firstColumn, int lastColumn, std::string text) {
    checkCell(row, firstColumn);
    checkCell(row, lastColumn);
    if (lastColumn < firstColumn)
        throw WorkbookError("a merged range must run from left to right");
    CheckText(row, firstColumn, text);
    for (const Merge& other : merges_) {
        if (other.row == row && other.firstColumn <= lastColumn && firstColumn <= other.lastColumn)
            throw WorkbookError("the merged range at " + CellName(row, firstColumn) +
                                " overlaps the one at " + CellName(other.row, other.firstColumn));
    }
    merges_.push_back(Merge{row, firstColumn, lastColumn, std::move(text)});
}

WorksheetWriter& WorkbookWriter::addSheet(const std::string& name) {
    CheckSheetName(name);
    for (const WorksheetWriter& sheet : sheets_) {
        if (Lower(sheet.name()) == Lower(name))
            throw WorkbookError("the workbook already has a sheet named \"" + name + "\"");
    }
    return sheets_.emplace_back(name);
}

void WorkbookWriter::save(const fs::path& file) const {
    try {
        sys::replaceFile(file, [this](const fs::path& temporary) { writeWorkbook(temporary); });
    } catch (const sys::ReplaceFileError& e) {
        throw WorkbookError(e.what());
    }
}

void WorkbookWriter::writeWorkbook(const fs::path& file) const {
    lxw_workbook_options options{};
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (!workbook)
        throw WorkbookError("out of memory");
    try {
        Formats formats(workbook);
        if (sheets_.empty() && !workbook_add_worksheet(workbook, nullptr))
            throw WorkbookError("cannot add a sheet");
        for (const WorksheetWriter& sheet : sheets_)
            writeSheet(workbook, formats, sheet);
    } catch (...) {
        // workbook_close is the library's only way to free a workbook; what
        // it writes goes to the new file, which is removed.
        workbook_close(workbook);
        throw;
    }
    Check(workbook_close(workbook));
}

void WorkbookWriter::writeSheet(lxw_workbook* workbook, Formats& formats, const WorksheetWriter& sheet) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name().c_str());
    if (!worksheet)
        throw WorkbookError("cannot add the sheet \"" + sheet.name() + "\"");
    for (const auto& [position, value] : sheet.cells_) {
        const auto row = static_cast<lxw_row_t>(position.first);
        const auto column = static_cast<lxw_col_t>(position.second);
        if (const auto* text = std::get_if<WorksheetWriter::Text>(&value)) {
            Check(worksheet_write_string(worksheet, row, column, text->value.c_str(), nullptr));
        } else if (const auto* number = std::get_if<WorksheetWriter::Number>(&value)) {
            Check(worksheet_write_number(worksheet, row, column, number->value, formats.get(number->format, false)));
        } else {
            const auto& date = std::get<WorksheetWriter::Date>(value);
            lxw_datetime when{date.value.year, date.value.month,  date.value.day,
                              date.value.hour, date.value.minute, static_cast<double>(date.value.second)};
            Check(worksheet_write_datetime(worksheet, row, column, &when, formats.get(date.format, false)));
        }
    }
    lxw_format* centred = formats.get({}, true);
    for (const WorksheetWriter::Merge& merge : sheet.merges_) {
        const auto row = static_cast<lxw_row_t>(merge.row);
        const auto first = static_cast<lxw_col_t>(merge.firstColumn);
        const auto last = static_cast<lxw_col_t>(merge.lastColumn);
        // The library refuses a merged range of a single cell.
        if (first == last)
            Check(worksheet_write_string(worksheet, row, first, merge.text.c_str(), centred));
        else
            Check(worksheet_merge_range(worksheet, row, first, row, last, merge.text.c_str(), centred));
    }
}

} // namespace despatchly::office
