/*
 * Turns a grid's cell texts into a workbook in the export folder. The file name is checked first,
 * then the headings and the cells are written to a workbook in memory and saved as the last step.
 * Each cell is stored as a number only if it would show the same digits, otherwise as text. Bad
 * names and workbook errors come back as a failed result with a message to show.
 */
#include "common/grid_export.h"

#include "platform/office/workbook_error.h"
#include "platform/office/workbook_writer.h"
#include "platform/sys/folders.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace despatchly::common {

namespace fs = std::filesystem;

namespace {

// A workbook cell keeps 15 significant digits; a longer number would lose
// the rest.
constexpr std::size_t kMaxNumberDigits = 15;
// The longest file name the file systems in use take, in bytes.
constexpr std::size_t kMaxFileNameBytes = 255;

constexpr const char* kExtension = ".xlsx";
constexpr const char* kSheetName = "Sheet1";

// Why the name cannot be a file name in the export folder; nothing when it can.
std::optional<std::string> FileNameProblem(const std::string& name) {
    // A name of blanks alone counts as empty too.
    if (name.find_first_not_of(' ') == std::string::npos)
        return "the file name is empty";
    if (name == "." || name == "..")
        return "the file name \"" + name + "\" cannot be used";
    const bool badCharacter = std::any_of(name.begin(), name.end(), [](char c) {
        // The cast matters where char is signed: bytes above 127, as in UTF-8 letters, would be
        // negative and fail the test for control characters.
        return static_cast<unsigned char>(c) < 32 || c == 127 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    });
    if (badCharacter)
        return "a file name must not hold / \\ : * ? \" < > | or control characters";
    // The extension counts too: with the 5 bytes of ".xlsx" the name itself may have 250. Bytes
    // are counted, so an accented UTF-8 letter takes two or more.
    if (name.size() + std::string_view(kExtension).size() > kMaxFileNameBytes)
        return "the file name is too long";
    return std::nullopt;
}

struct PlainNumber {
    double value;
    std::size_t decimals;
};

// "12", "3.250", "-4.5", with blanks around allowed: an optional minus,
// digits and an optional point followed by digits. Integer parts with a
// leading zero ("00123", but not "0.5") and numbers of more digits than a
// workbook keeps stay text.
std::optional<PlainNumber> ReadPlainNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // " -4.5 " is cut to "-4.5" and its digits to "4.5", giving whole "4" and fraction "5". The
    // minus stays in text for the conversion below.
    std::string_view digits = text.front() == '-' ? text.substr(1) : text;
    const auto point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    // An empty part passes this test, so the condition below checks for emptiness itself: "-",
    // ".5" and "5." all stay text.
    auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction) ||
        (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    // A lone "0" is let through, so "0.5" is a number while "007" stays text and keeps its zeros.
    if (whole.size() > 1 && whole.front() == '0')
        return std::nullopt;
    // Digits on both sides of the point count together: 13 before and 2 after still fit, one more
    // makes the cell text.
    if (whole.size() + fraction.size() > kMaxNumberDigits)
        return std::nullopt;
    PlainNumber number{0, fraction.size()};
    // from_chars ignores the locale, so the point is read as the decimal sign everywhere. The
    // checks above have already limited the text to a form it reads in full.
    std::from_chars(text.data(), text.data() + text.size(), number.value);
    // Negative zero compares equal to 0, so this assignment drops its sign.
    if (number.value == 0)
        number.value = 0;  // no "-0"
    return number;
}

std::string NumberFormatFor(std::size_t decimals) {
    // 3 decimals give "0.000", so "3.250" keeps its last zero on the sheet.
    return decimals == 0 ? "0" : "0." + std::string(decimals, '0');
}

void WriteGrid(office::WorksheetWriter& sheet, const GridTexts& grid, int firstRow) {
    for (std::size_t r = 0; r < grid.size(); ++r) {
        // Rows and columns count from 0 here: after 4 heading rows the first grid row has index 4,
        // which is row 5 on the sheet.
        const int row = firstRow + static_cast<int>(r);
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            const std::string& text = grid[r][c];
            const int column = static_cast<int>(c);
            // Empty cells are skipped, so nothing is written for them.
            if (text.empty())
                continue;
            if (const auto number = ReadPlainNumber(text))
                sheet.writeNumber(row, column, number->value, NumberFormatFor(number->decimals));
            else
                sheet.writeText(row, column, text);
        }
    }
}

// The file stays empty when the name was refused, as no path is built from such a name.
ExportResult Failure(fs::path file, const std::string& shownName, const std::string& reason) {
    return ExportResult{false, std::move(file), "Cannot write the Excel file " + shownName + ": " + reason};
}

} // namespace

fs::path ExcelExportFolder() {
    return sys::dataFolder() / "ConvertedExcelFile";
}

ExportResult ExportGridToExcel(const std::string& fileName, const GridTexts& grid, const std::string& heading1,
                               const std::string& heading2, HeadingBlock block) {
    if (const auto problem = FileNameProblem(fileName))
        return Failure({}, "\"" + fileName + "\"", *problem);

    const fs::path file = ExcelExportFolder() / (fileName + kExtension);

    // Starting at 1 keeps the heading merge valid for a grid without cells: it then runs from
    // column 0 to column 0.
    std::size_t columns = 1;
    for (const auto& row : grid)
        columns = std::max(columns, row.size());
    // Only a WorkbookError becomes a failed result; any other exception reaches the caller.
    try {
        office::WorkbookWriter workbook;
        office::WorksheetWriter& sheet = workbook.addSheet(kSheetName);
        const std::string headings[] = {kExcelExportTitle, heading1, heading2, ""};
        // TitlesOnly stops before the empty fourth heading, and the same count tells WriteGrid
        // where to start, so the two cannot drift apart.
        const int headingRows = block == HeadingBlock::TitlesOnly ? 3 : 4;
        for (int row = 0; row < headingRows; ++row)
            sheet.mergeCentred(row, 0, static_cast<int>(columns) - 1, headings[row]);
        WriteGrid(sheet, grid, headingRows);
        workbook.save(file);
    } catch (const office::WorkbookError& failure) {
        return Failure(file, file.string(), failure.what());
    }
    return ExportResult{true, file,
                        "File " + file.filename().string() + " was saved to your Application Excel path " +
                            file.parent_path().string() + "."};
}

} // namespace despatchly::common
