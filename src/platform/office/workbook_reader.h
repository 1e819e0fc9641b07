#pragma once

#include "platform/office/date_time.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace despatchly::office {

namespace detail {
class WorkbookLoader;
}

enum class CellKind { Empty, Text, Number, Boolean, Date, Error };

// One cell as a workbook stores it.
struct Cell {
    CellKind kind = CellKind::Empty;
    // Text and Error cells: the text ("#N/A" for an error).
    std::string text;
    // Number cells: the value; Boolean: 1 or 0; Date: the date serial number.
    double number = 0;
    // The cell's horizontal alignment as the workbook names it ("center",
    // "left" …); empty for the general alignment.
    std::string horizontalAlignment;

    // The cell as text: text as it stands; numbers in full without exponent
    // where they are whole and below 10^15 ("12345678901"), otherwise in the
    // shortest form that reads back the same ("3.25"); "TRUE"/"FALSE";
    // dates as "dd-mm-yyyy", with " hh:mm:ss" when they carry a time, and
    // times alone as "hh:mm:ss"; empty cells as "".
    std::string displayText() const;
    // A Date cell's date and time.
    std::optional<DateTime> date() const;

private:
    friend class detail::WorkbookLoader;
    bool date1904_ = false;
};

// A block of cells, both corners included, counted from 0.
struct CellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool operator==(const CellRange&) const = default;
};

class Worksheet {
public:
    const std::string& name() const { return name_; }
    // The cell at row, column (from 0); an Empty cell where the sheet has
    // none. A blank cell with a format is Empty too but keeps its alignment.
    const Cell& cell(int row, int column) const;
    // The smallest block holding every cell with a value; nothing for a sheet
    // without values.
    std::optional<CellRange> usedRange() const;
    const std::vector<CellRange>& mergedRanges() const { return merged_; }

private:
    friend class detail::WorkbookLoader;
    std::string name_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::vector<CellRange> merged_;
};

// An .xlsx workbook read whole into memory.
class Workbook {
public:
    std::size_t sheetCount() const { return sheets_.size(); }
    const Worksheet& sheet(std::size_t index) const { return sheets_.at(index); }
    // The sheet of that name, ignoring case as workbooks do; nullptr if none.
    const Worksheet* findSheet(const std::string& name) const;
    // The sheet that was shown when the workbook was last saved.
    const Worksheet& activeSheet() const { return sheets_.at(active_); }

private:
    friend class detail::WorkbookLoader;
    std::vector<Worksheet> sheets_;
    std::size_t active_ = 0;
};

class WorkbookReader {
public:
    // Reads the workbook at path. Raises WorkbookError with a message fit for
    // the user when the file is missing, is not an .xlsx workbook (an older
    // .xls one included) or is damaged.
    static Workbook read(const std::filesystem::path& path);
};

} // namespace despatchly::office
