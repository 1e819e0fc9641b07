#pragma once

#include "platform/office/date_time.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct lxw_workbook;

namespace despatchly::office {

// One worksheet being put together. Rows and columns count from 0 (row 0,
// column 0 is cell A1). Every call checks its arguments and raises
// WorkbookError for a cell outside the sheet, text longer than a cell holds,
// text that is not UTF-8, a number that is not finite, an invalid date or a
// merged range overlapping another one.
class WorksheetWriter {
public:
    static constexpr int kMaxRows = 1048576;
    static constexpr int kMaxColumns = 16384;
    static constexpr std::size_t kMaxTextLength = 32767;

    explicit WorksheetWriter(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    void writeText(int row, int column, std::string text);
    // numberFormat is a workbook number format such as "0.000"; empty keeps
    // the general format.
    void writeNumber(int row, int column, double value, std::string numberFormat = {});
    void writeDate(int row, int column, const DateTime& value, std::string numberFormat = "dd-mm-yyyy");
    // Merges the cells of one row from firstColumn to lastColumn, writes the
    // text into them and centres it. A range of one cell is a centred cell.
    void mergeCentred(int row, int firstColumn, int lastColumn, std::string text);

private:
    friend class WorkbookWriter;

    struct Text {
        std::string value;
    };
    // Number formats are kept once per sheet; a cell holds its format's place.
    struct Number {
        double value;
        std::uint16_t format;
    };
    struct Date {
        DateTime value;
        std::uint16_t format;
    };
    using Value = std::variant<Text, Number, Date>;
    struct Merge {
        int row;
        int firstColumn;
        int lastColumn;
        std::string text;
    };

    struct Cell {
        int row;
        int column;
        Value value;
    };

    void checkCell(int row, int column) const;
    void put(int row, int column, Value value);
    std::uint16_t formatOf(std::string numberFormat);
    // The cells in row order, a cell written twice by its last value.
    std::vector<const Cell*> cellsInOrder() const;

    std::string name_;
    // As written; in row order unless a cell went before one written earlier.
    std::deque<Cell> cells_;
    bool inOrder_ = true;
    std::vector<std::string> formats_;
    std::vector<Merge> merges_;
};

// Collects worksheets in memory and writes them as one .xlsx file.
class WorkbookWriter {
public:
    // Adds a sheet; names are 1 to 31 characters without []:*?/\ , must not
    // begin or end with an apostrophe and must differ from the other sheets'
    // names (ignoring case). The reference stays valid for the writer's life.
    WorksheetWriter& addSheet(const std::string& name);

    // Writes the workbook to file, replacing a file of that name. The file
    // appears whole or not at all: it is written under a temporary name in
    // the same folder and renamed when complete, so on a failure a file of
    // that name keeps its earlier content. Raises WorkbookError with the
    // reason in the station's words ("the disk is full") when the file
    // cannot be written.
    void save(const std::filesystem::path& file) const;

private:
    class Formats;
    // Writes the whole workbook straight to `file`, a name the library opens.
    void writeWorkbook(const std::filesystem::path& file) const;
    static void writeSheet(lxw_workbook* workbook, Formats& formats, const WorksheetWriter& sheet);

    std::deque<WorksheetWriter> sheets_;
};

} // namespace despatchly::office
