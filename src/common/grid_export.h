#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace despatchly::common {

// The cell texts of a grid, row by row, its fixed rows and columns included.
// Rows may be of different lengths; the longest gives the column count.
using GridTexts = std::vector<std::vector<std::string>>;

// What an export did, for the screen to tell the user.
struct ExportResult {
    bool ok = false;
    // The workbook written; when the export failed, the file it was meant to
    // be, if the name allowed one.
    std::filesystem::path file;
    // Ready to show: where the file went, or why it was not written.
    std::string message;
};

// The first line of every exported sheet's heading block.
inline constexpr const char* kExcelExportTitle = "The Tarvolan - Orvanta";

// The folder that receives exported workbooks: "ConvertedExcelFile" in the
// station's data folder ($DESPATCHLY_DATA_DIR, by default
// $XDG_DATA_HOME/despatchly or ~/.local/share/despatchly).
std::filesystem::path ExcelExportFolder();

// The heading block above an exported grid: the three titles and an empty
// row, the grid from row 5; or the three titles alone, the grid from row 4.
enum class HeadingBlock { TitlesAndBlankRow, TitlesOnly };

// Writes the grid into the workbook <fileName>.xlsx in ExcelExportFolder(),
// creating the folder when missing and replacing a workbook of that name.
// Its only sheet, "Sheet1", starts with the heading block, each row merged
// over the grid's columns and centred: kExcelExportTitle, heading1, heading2
// and (unless TitlesOnly) an empty row. The grid follows, one grid cell per
// worksheet cell: a text that is a plain decimal number ("12", "3.250",
// "-4.5") is written as a number showing the same decimals, any other text
// as text, so codes with leading zeros ("00123") and digit strings of more
// than 15 digits keep every digit.
//
// fileName is the name alone, without folder or extension; a name that is
// empty, "." or "..", or holds / \ : * ? " < > | or a control character is
// refused and no file is written.
ExportResult ExportGridToExcel(const std::string& fileName, const GridTexts& grid, const std::string& heading1,
                               const std::string& heading2, HeadingBlock block = HeadingBlock::TitlesAndBlankRow);

} // namespace despatchly::common
