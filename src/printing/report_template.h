#pragma once

// A report filled from a template of named sections. A template file holds
// sections of text lines:
//
//   # a comment
//   [BODY1]
//   {1}  {2,-18} {3}
//
// "[NAME]" opens a section and its lines follow, up to the next section; a
// section is as many lines high as it has lines. "{n}" is the place of the
// section's n-th value; "{n,w}" fills it to w characters, right-aligned,
// and "{n,-w}" left-aligned (a longer value is cut before the letter the
// width would end inside). "{n,wrap}" takes the value whole: where the
// line cannot hold it, it is broken at its blanks onto lines added below,
// each from the place's column. A value framed by asterisks
// ("*DZNP12301*") prints as a Code 39 barcode.
//
// The report lays the sections sent one below the other on pages of
// PageLength lines of PageWidth characters (a line past the width is cut,
// or wrapped onto the next line); a section that no longer fits
// the page begins the next one. EndReport writes the filled pages to the
// print file, as text with a form feed between pages, and prints them on
// the printer named PrinterName: on the sheet each value starts at its
// place's column, whatever the faces of the characters before it measure,
// and one wider in its own face than its place is set smaller, down to the
// smallest readable face, and then cut, within its place.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace despatchly::gfx {
class Printers;
class Printer;
struct Font;
}

namespace despatchly::printing {

// A value of a section's place: a text, a whole number or a number.
using ReportValue = std::variant<std::string, std::int64_t, double>;

// A template that cannot be read or lacks a section, or a report that
// cannot be finished; the text says which and why.
class ReportTemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReportTemplate {
public:
    explicit ReportTemplate(gfx::Printers& printers);

    // The template file; read when the first section is sent.
    void TemplateFile(std::string path);
    const std::string& TemplateFile() const { return templateFile_; }
    // The print file the finished report is written to; none when empty.
    void PrintFile(std::string path);
    const std::string& PrintFile() const { return printFile_; }

    // The page settings, in force from the next page on.
    // The number of the report's first page.
    void FirstPage(std::int32_t number) { firstPage_ = number; }
    // Off: a line longer than the page width is wrapped onto the next.
    void CutLongLines(bool cut) { cutLongLines_ = cut; }
    // Empty lines above each page's first section.
    void TopMargin(std::int32_t lines) { topMargin_ = std::max(0, lines); }
    // Off: the report is appended to the print file.
    void ReplacePrintFile(bool replace) { replacePrintFile_ = replace; }
    void PageLength(std::int16_t lines);
    void PageWidth(std::int16_t characters);
    // Blank characters before each line.
    void LeftMargin(std::int32_t characters) { leftMargin_ = std::max(0, characters); }
    void Copies(std::int16_t copies) { copies_ = copies; }
    // 1 portrait, 2 landscape.
    void Orientation(std::int16_t orientation) { orientation_ = orientation; }

    // Adds the named section below what the page holds, its places filled
    // with the values in order (a place with no value stays empty).
    void PrintSection(std::string_view section, const std::vector<ReportValue>& values = {});
    // Ends the page; the next section starts a new one.
    void NewPage();
    void BreakPage() { NewPage(); }
    // The number of the page being filled.
    int CurrentPage() const;
    // The lines used on the page being filled.
    int CurrentLine() const;

    void PrinterName(std::string name) { printerName_ = std::move(name); }
    const std::string& PrinterName() const { return printerName_; }

    // Writes the report to the print file and prints it; the report is
    // empty again afterwards. Throws ReportTemplateError when the printer
    // is unknown or the file cannot be written, gfx::PrintError when the
    // printer fails.
    void EndReport();
    // Throws the report's pages away unprinted; the report is empty again.
    void CancelReport();

private:
    // Where a place's value stands on its line, in characters: on the
    // sheet it is drawn from its column, within its width.
    struct Field {
        std::size_t column = 0, width = 0;
        bool right = false;  // right-aligned
    };
    struct Line {
        std::string text;
        // The barcodes of the line: where each starts (in characters) and its text.
        std::vector<std::pair<std::size_t, std::string>> barcodes;
        // The column of a place that wraps its value; none on other lines.
        std::optional<std::size_t> wrapsFrom;
        std::vector<Field> fields;
    };

    void loadTemplate();
    Line fill(std::string_view line, const std::vector<ReportValue>& values) const;
    void startPage();
    void addLine(Line line);
    void writePrintFile() const;
    void print(gfx::Printer& printer) const;
    void printLine(gfx::Printer& printer, const std::string& shown, const std::vector<Field>& fields, double y,
                   const gfx::Font& text, double column) const;

    gfx::Printers& printers_;
    std::string templateFile_;
    std::string printFile_;
    std::string printerName_;
    std::int32_t firstPage_ = 1;
    bool cutLongLines_ = true;
    std::int32_t topMargin_ = 0;
    bool replacePrintFile_ = true;
    int pageLength_ = 66;
    int pageWidth_ = 80;
    std::int32_t leftMargin_ = 0;
    int copies_ = 1;
    int orientation_ = 1;

    bool loaded_ = false;
    std::map<std::string, std::vector<std::string>, std::less<>> sections_;
    std::vector<std::vector<Line>> pages_;
    bool pageOpen_ = false;
};

} // namespace despatchly::printing
