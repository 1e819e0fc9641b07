/*
 * Fills template sections with values, gathers the lines into pages in memory and at the end
 * writes them to a text file and a printer. PrintSection loads the template on first use, has each
 * line filled with its values and passes it to addLine, which breaks it to the page width and
 * stores it. Only EndReport produces output, and it empties the report afterwards. Columns and
 * widths are counted in characters and turned into bytes where a string is cut. Between calls
 * pages_ and pageOpen_ hold the state: a closed page stays stored and the next section opens
 * another.
 */
#include "printing/report_template.h"

#include "platform/gfx/fonts.h"
#include "platform/gfx/printers.h"
#include "platform/sys/letters.h"
#include "platform/sys/utf8.h"
#include "platform/ui/text.h"
#include "printing/field_line.h"
#include "printing/text_print.h"
#include "printing/word_wrap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <tuple>
#include <utility>

namespace despatchly::printing {

namespace {

constexpr const char* kTextFont = "Courier New";
constexpr const char* kBarcodeFont = "Free 3 of 9";
constexpr double kBarcodePoints = 24;

std::string textOf(const ReportValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    const double number = std::get<double>(value);
    // 12.0 prints as "12", while 2.5 goes on to the shortest form that reads back as the same
    // number. The limit keeps the cast to 64 bits from overflowing, and the finite check keeps
    // infinities and NaN away from it.
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
        return std::to_string(static_cast<std::int64_t>(number));
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    return std::string(text, end);
}

bool isBarcode(std::string_view text) { return text.size() >= 2 && text.front() == '*' && text.back() == '*'; }

std::string trimmedRight(std::string text) {
    // For an all-blank text the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A place "{n}", "{n,w}", "{n,-w}" or "{n,wrap}" starting at `at`; its
// length 0 when the text there is no place.
struct Place {
    std::size_t length = 0;
    std::size_t value = 0;  // from 1
    int width = 0;          // 0: as long as the value; below 0: left-aligned
    bool wraps = false;
};

constexpr std::string_view kWraps = "wrap";

// Number and width must each be consumed to their last character; otherwise the length stays 0 and
// fill copies the brace as ordinary text. "{2,-18}" gives length 7, value 2 and width -18; "{2,x}"
// gives no place.
Place placeAt(std::string_view line, std::size_t at) {
    const std::size_t close = line.find('}', at);
    if (close == std::string_view::npos) return {};
    const std::string_view inside = line.substr(at + 1, close - at - 1);
    Place place;
    const std::size_t comma = inside.find(',');
    const std::string_view number = inside.substr(0, comma);
    if (number.empty() || std::from_chars(number.data(), number.data() + number.size(), place.value).ptr !=
                              number.data() + number.size())
        return {};
    if (comma != std::string_view::npos) {
        const std::string_view width = inside.substr(comma + 1);
        if (width == kWraps)
            place.wraps = true;
        else if (width.empty() ||
            std::from_chars(width.data(), width.data() + width.size(), place.width).ptr != width.data() + width.size())
            return {};
    }
    place.length = close - at + 1;
    // "{0}" is no place. A number too large for size_t ends here too, because from_chars then
    // leaves the value at 0.
    return place.value >= 1 ? place : Place{};
}

std::string fitted(const std::string& text, int width) {
    if (width == 0) return text;
    return width < 0 ? LeftField(text, -width) : RightField(text, width);
}

// The first `count` characters of the text, cut before the letter they
// would end inside, and the rest; at least the first letter when `count`
// is not 0.
std::pair<std::string, std::string> splitAt(const std::string& text, std::size_t count) {
    // Falling back to the whole first letter matters to addLine, whose loop ends only if each cut
    // shortens the text.
    std::size_t bytes = sys::LetterStartAtOrBefore(text, ui::byteOffset(text, count));
    if (bytes == 0 && count > 0) bytes = sys::LetterEndAfter(text, 0);
    return {text.substr(0, bytes), text.substr(bytes)};
}

// The fields that lie within characters `from` to `to` of a line, as they
// stand on a line of those characters alone.
template <class Field>
std::vector<Field> fieldsWithin(const std::vector<Field>& fields, std::size_t from, std::size_t to) {
    std::vector<Field> within;
    for (const Field& field : fields) {
        // The overlap of field and range, moved so that `from` becomes column 0. A field at column
        // 75, 10 wide, cut at 80 gives {75, 5} on the first part and {0, 5} on the next; one
        // without overlap drops out.
        const std::size_t start = std::max(field.column, from), end = std::min(field.column + field.width, to);
        if (start < end) within.push_back({start - from, end - start, field.right});
    }
    return within;
}

// A part of a line drawn from its own column: a place's value, or the
// template's text between places.
struct Run {
    std::size_t column = 0, width = 0;  // in characters
    bool right = false;
    std::string text;
};

// Covers the text with runs that leave no gap, so a run's column is the sum of the widths before
// it. In 20 characters with one field at column 5, 8 wide, the runs are 0 to 5, 5 to 13 and 13 to
// 20. The fields are expected in column order.
template <class Field>
std::vector<Run> runsOf(std::string_view text, const std::vector<Field>& fields) {
    std::vector<Run> runs;
    const std::size_t length = ui::charCount(text);
    const auto add = [&](std::size_t column, std::size_t width, bool right) {
        runs.push_back({column, width, right, ui::substrChars(text, column, width)});
    };
    std::size_t at = 0;
    for (const Field& field : fields) {
        if (field.column < at || field.width == 0) continue;
        if (field.column >= length) break;
        if (field.column > at) add(at, field.column - at, false);
        const std::size_t width = std::min(field.width, length - field.column);
        add(field.column, width, field.right);
        at = field.column + width;
    }
    if (at < length || runs.empty()) add(at, length - at, false);
    return runs;
}

} // namespace

ReportTemplate::ReportTemplate(gfx::Printers& printers) : printers_(printers) {}

void ReportTemplate::TemplateFile(std::string path) {
    templateFile_ = std::move(path);
    // The former file's sections must go, since loadTemplate adds to sections_ and would mix the
    // two. Pages already filled stay.
    loaded_ = false;
    sections_.clear();
}

void ReportTemplate::PrintFile(std::string path) { printFile_ = std::move(path); }

// At least 1, because print divides the paper's height by it and startPage needs one line free
// below the margin.
void ReportTemplate::PageLength(std::int16_t lines) { pageLength_ = std::max<int>(1, lines); }

// At least 1, because with wrapping on a width of 0 would cut nothing off and addLine would never
// finish.
void ReportTemplate::PageWidth(std::int16_t characters) { pageWidth_ = std::max<int>(1, characters); }

void ReportTemplate::loadTemplate() {
    if (loaded_) return;
    if (templateFile_.empty()) throw ReportTemplateError("No report template is set");
    std::ifstream file(templateFile_);
    if (!file) throw ReportTemplateError("The report template " + templateFile_ + " cannot be read");
    // Points into the map, whose elements stay in place as others are added. Null until the first
    // header, so lines above that are ignored.
    std::vector<std::string>* section = nullptr;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = &sections_[line.substr(1, line.size() - 2)];
        } else if (!line.empty() && line.front() == '#') {
            continue;
        } else if (section) {
            // Empty lines are kept as well, even those just before the next header, and count
            // towards the section's height.
            section->push_back(line);
        }
    }
    loaded_ = true;
}

// Records for each place where its value starts and how wide it is. "{1}  {2,-18} {3}" filled with
// 7, "Box" and 2.5 has its fields at columns 0, 3 and 22.
ReportTemplate::Line ReportTemplate::fill(std::string_view line, const std::vector<ReportValue>& values) const {
    Line filled;
    for (std::size_t i = 0; i < line.size();) {
        const Place place = line[i] == '{' ? placeAt(line, i) : Place{};
        if (place.length == 0) {
            filled.text += line[i++];
            continue;
        }
        const std::string value = place.value <= values.size() ? textOf(values[place.value - 1]) : std::string();
        const std::size_t column = ui::charCount(filled.text);
        if (isBarcode(value)) filled.barcodes.emplace_back(column, value);
        if (place.wraps) filled.wrapsFrom = column;
        const std::string shown = fitted(value, place.width);
        filled.fields.push_back({column, ui::charCount(shown), place.width > 0});
        filled.text += shown;
        i += place.length;
    }
    return filled;
}

void ReportTemplate::PrintSection(std::string_view section, const std::vector<ReportValue>& values) {
    loadTemplate();
    const auto found = sections_.find(section);
    if (found == sections_.end())
        throw ReportTemplateError("The report template " + templateFile_ + " has no section " + std::string(section));
    const std::vector<std::string>& lines = found->second;
    // With 66 lines a page and 60 used, a section of 6 still fits and one of 7 begins the next
    // page. A page holding only its margin is kept, since a new one would offer no more room.
    // Lines added by wrapping are not counted here; addLine starts a page when they need it.
    if (pageOpen_ && CurrentLine() > topMargin_ && CurrentLine() + static_cast<int>(lines.size()) > pageLength_)
        pageOpen_ = false;
    if (!pageOpen_) startPage();
    for (const std::string& line : lines) addLine(fill(line, values));
}

void ReportTemplate::startPage() {
    // The margin consists of real empty lines, so it counts towards the page length. The clamp
    // leaves at least one line free.
    pages_.emplace_back(static_cast<std::size_t>(std::clamp(topMargin_, 0, pageLength_ - 1)));
    pageOpen_ = true;
}

// Needs an open page, which PrintSection provides. The parts of a wrapped value come back here
// without wrapsFrom, so the recursion goes one level deep.
void ReportTemplate::addLine(Line line) {
    const std::size_t width = static_cast<std::size_t>(pageWidth_);
    if (line.wrapsFrom && ui::charCount(line.text) > width) {
        // From the place on, broken at its blanks into lines as wide as the
        // page leaves from its column; a word longer than that is broken
        // where the line ends.
        const std::size_t column = *line.wrapsFrom < width ? *line.wrapsFrom : 0;
        auto [head, tail] = splitAt(line.text, column);
        std::vector<std::pair<std::size_t, std::string>> barcodes = std::move(line.barcodes);
        // Each of the lines holds the value in one field from the column.
        const Field wrapped{column, width - column, false};
        std::vector<Field> fields = fieldsWithin(line.fields, 0, column);
        fields.push_back(wrapped);
        // The exchanges give the text before the place, its fields and the barcodes to the first
        // part only; later parts begin with blanks up to the column. With a width of 80 and the
        // place at column 30, each part has a field 50 wide from there.
        wrapText(
            tail, static_cast<double>(width - column) + 1,
            [](std::string_view text) { return static_cast<double>(ui::charCount(text)); }, WrapRules{},
            [&](const std::string& part, bool) {
                addLine({trimmedRight(std::exchange(head, Blanks(static_cast<int>(column))) + part),
                         std::exchange(barcodes, {}), std::nullopt, std::exchange(fields, {wrapped})});
            });
        return;
    }
    // Runs at least once, so an empty line still takes a row. With a width of 80 and wrapping on,
    // 200 characters become rows of 80, 80 and 40.
    do {
        if (static_cast<int>(pages_.back().size()) >= pageLength_) startPage();
        Line part;
        std::string rest;
        std::tie(part.text, rest) = splitAt(line.text, width);
        // Can differ from the width because letters stay whole, so fields and barcodes are
        // measured against what was really kept.
        const std::size_t kept = ui::charCount(part.text);
        for (const auto& barcode : line.barcodes)
            if (barcode.first < kept) part.barcodes.push_back(barcode);
        part.fields = fieldsWithin(line.fields, 0, kept);
        pages_.back().push_back(std::move(part));
        line.fields = fieldsWithin(line.fields, kept, kept + ui::charCount(rest));
        line.text = cutLongLines_ ? std::string() : std::move(rest);
        line.barcodes.clear();
    } while (!line.text.empty());
}

void ReportTemplate::NewPage() {
    // Two calls in a row therefore leave a blank page.
    if (!pageOpen_) startPage();
    pageOpen_ = false;
}

int ReportTemplate::CurrentPage() const {
    // With firstPage_ 1 and two stored pages this is 2 while the second is open and 3 once it is
    // closed.
    return firstPage_ - 1 + static_cast<int>(pages_.size()) + (pageOpen_ ? 0 : 1);
}

int ReportTemplate::CurrentLine() const { return pageOpen_ ? static_cast<int>(pages_.back().size()) : topMargin_; }

void ReportTemplate::EndReport() {
    // The report is empty again afterwards, printed or not.
    struct Clear {
        ReportTemplate& report;
        ~Clear() { report.CancelReport(); }
    } clear{*this};
    // Looked up before anything is written, so an unknown printer leaves the print file untouched.
    gfx::Printer* printer = printerName_.empty() ? &printers_.current() : printers_.find(printerName_);
    if (!printer) throw ReportTemplateError("The printer " + printerName_ + " is not installed");
    writePrintFile();
    try {
        print(*printer);
    } catch (...) {
        printer->killDoc();
        throw;
    }
}

void ReportTemplate::CancelReport() {
    pages_.clear();
    pageOpen_ = false;
}

void ReportTemplate::writePrintFile() const {
    if (printFile_.empty()) return;
    std::ofstream file(printFile_, replacePrintFile_ ? std::ios::trunc : std::ios::app);
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (page > 0) file << '\f';
        for (const Line& line : pages_[page])
            file << trimmedRight(std::string(static_cast<std::size_t>(leftMargin_), ' ') + line.text) << '\n';
    }
    // A failed open makes the writes above do nothing, so this check reports it too.
    if (!file) throw ReportTemplateError("The print file " + printFile_ + " cannot be written");
}

// Each line of the page in the text font sized so that the page's lines and
// characters fit the paper, each value from its place's column whatever
// the faces of the characters before it measure; a barcode is drawn from
// its place's column.
void ReportTemplate::print(gfx::Printer& printer) const {
    if (pages_.empty()) return;
    printer.setOrientation(orientation_ == 2 ? gfx::Orientation::Landscape : gfx::Orientation::Portrait);
    printer.setCopies(copies_);
    printer.setScaleMode(gfx::ScaleMode::Twips);
    const double width = printer.scaleWidth(), height = printer.scaleHeight();
    // Rows are spread evenly: a height of 15840 twips and 66 lines give 240 each.
    const double pitch = height / pageLength_;
    gfx::Font text{kTextFont, 10};
    const std::string fullLine(static_cast<std::size_t>(pageWidth_ + leftMargin_), 'M');
    // Stops at the smallest face whether the page fits or not.
    for (; text.sizePoints > kSmallestFacePoints; text.sizePoints -= 0.5) {
        printer.setFont(text);
        if (printer.textHeight("M") <= pitch && printer.textWidth(fullLine) <= width) break;
    }
    // When the loop ends without a break, the size has dropped once more since the printer last
    // got it, and the column must be measured at the final size.
    printer.setFont(text);
    const double column = printer.textWidth("M");
    const gfx::Font bars{kBarcodeFont, kBarcodePoints};
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        if (page > 0) printer.newPage();
        for (std::size_t row = 0; row < pages_[page].size(); ++row) {
            const Line& line = pages_[page][row];
            // The barcodes' places are left blank in the text.
            std::string shown = line.text;
            for (const auto& [at, code] : line.barcodes) {
                const std::size_t from = ui::byteOffset(shown, at);
                shown.replace(from, ui::byteOffset(shown, at + code.size()) - from, code.size(), ' ');
            }
            const double y = row * pitch;
            printLine(printer, shown, line.fields, y, text, column);
            // With a left margin of 2, column 10 and 120 twips a character, the bars start at
            // 1440. The next row is not affected by the font, as printLine sets font and position
            // again.
            for (const auto& [at, code] : line.barcodes) {
                printer.setFont(bars);
                printer.setCurrentX((leftMargin_ + static_cast<double>(at)) * column);
                printer.setCurrentY(y);
                printer.print(code, gfx::LineEnd::No);
            }
        }
    }
    printer.endDoc();
}

// Each run from its column, fitted to its field (PrintFields).
void ReportTemplate::printLine(gfx::Printer& printer, const std::string& shown, const std::vector<Field>& fields,
                               double y, const gfx::Font& text, double column) const {
    // As the runs leave no gap, only the start of the line is positioned here.
    const std::vector<Run> runs = runsOf(shown, fields);
    std::vector<LineField> line;
    line.reserve(runs.size());
    for (const Run& run : runs)
        line.push_back({run.text, run.width, run.right ? FieldAlign::Right : FieldAlign::Left});
    printer.setFont(text);
    printer.setCurrentX(leftMargin_ * column);
    printer.setCurrentY(y);
    PrintFields(printer, line, gfx::LineEnd::No);
}

} // namespace despatchly::printing
