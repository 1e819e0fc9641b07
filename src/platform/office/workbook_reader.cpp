/*
 * Turns the zipped XML parts of an .xlsx package into a Workbook held in memory, and answers
 * questions about its cells. WorkbookReader::read hands the path to a WorkbookLoader, which finds
 * the main part through the package relationships and follows that part's own relationships to the
 * rest. Shared strings and styles are loaded before the sheets, because readCell looks up both by
 * index. Elements are matched by local name, so the prefix a producer chose does not matter. Once
 * loaded, the cells hold their own copies, and date serials are turned into dates only when a
 * caller asks.
 */
#include "platform/office/workbook_reader.h"

#include "platform/office/cell_reference.h"
#include "platform/office/workbook_error.h"
#include "platform/office/zip_archive.h"
#include "platform/sys/utf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace despatchly::office {

namespace {

// No part of a workbook a station handles comes near this once unpacked; a
// larger one is refused rather than filling the memory.
constexpr std::size_t kMaxPartBytes = 256u * 1024 * 1024;

// Relationship types are compared whole against this prefix plus a word such as "styles", so a
// type that differs anywhere else in the address does not match.
const char* const kRelationshipPrefix = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Both "x:row" and "row" give "row". The view points into the caller's string, so it lasts only as
// long as the document that owns the name.
std::string_view LocalName(const char* qualified) {
    std::string_view name(qualified);
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool Is(const pugi::xml_node& node, std::string_view localName) {
    return LocalName(node.name()) == localName;
}

// Without a match the result is a null node. pugixml lets a null node be asked for children,
// attributes and text and answers with nothing, which is why callers chain these calls without
// checking each step.
pugi::xml_node Child(const pugi::xml_node& parent, std::string_view localName) {
    for (pugi::xml_node child : parent.children())
        if (Is(child, localName))
            return child;
    return {};
}

// An attribute in a namespace other than the element's own, such as r:id.
pugi::xml_attribute PrefixedAttribute(const pugi::xml_node& node, std::string_view localName) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name(attribute.name());
        // The colon is required, so a plain "id" attribute is not taken for "r:id".
        if (name.find(':') != std::string_view::npos && LocalName(attribute.name()) == localName)
            return attribute;
    }
    return {};
}

// XML booleans have two spellings of true. A missing attribute reads as "" and so counts as false.
bool IsTrue(const pugi::xml_attribute& attribute) {
    const std::string_view value(attribute.value());
    return value == "1" || value == "true";
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 would be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Workbooks write characters XML cannot carry as "_xHHHH_".
std::string DecodeEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The loop has no step of its own: a decoded run moves i by 7, a plain byte by 1. Decoded
    // output is not scanned again, so "_x005F_x0041_" gives "_" and then the plain rest "x0041_",
    // which together read "_x0041_" and not "A".
    for (std::size_t i = 0; i < text.size();) {
        unsigned code = 0;
        if (text.substr(i, 2) == "_x" && i + 7 <= text.size() && text[i + 6] == '_') {
            const auto hex = text.substr(i + 2, 4);
            const auto [end, error] = std::from_chars(hex.data(), hex.data() + 4, code, 16);
            // from_chars stops at the first character that is not a hex digit without reporting an
            // error, so "00G1" would pass as 0 if the end were not compared too.
            if (error == std::errc() && end == hex.data() + 4) {
                sys::appendUtf8(out, code);
                i += 7;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

// The text of a shared or inline string: its own <t>, or the <t> of each
// formatted run; phonetic hints are left out.
std::string StringItemText(const pugi::xml_node& item) {
    // The runs are joined before decoding: runs of "Ab" and "cd" give "Abcd". Only direct <t> and
    // <r> children count, which is what leaves phonetic elements out.
    std::string text;
    for (pugi::xml_node child : item.children()) {
        if (Is(child, "t"))
            text += child.text().get();
        else if (Is(child, "r"))
            text += Child(child, "t").text().get();
    }
    return DecodeEscapes(text);
}

// Resolves a relationship target against the folder of the part that names it.
std::string ResolvePart(const std::string& sourcePart, const std::string& target) {
    std::string joined;
    // A leading slash counts from the package root, anything else from the source part's folder:
    // "worksheets/sheet1.xml" named by "xl/workbook.xml" becomes "xl/worksheets/sheet1.xml".
    // Archive names carry no leading slash, so it is dropped.
    if (!target.empty() && target.front() == '/') {
        joined = target.substr(1);
    } else {
        const auto slash = sourcePart.rfind('/');
        joined = (slash == std::string::npos ? std::string() : sourcePart.substr(0, slash + 1)) + target;
    }
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= joined.size()) {
        // For the last segment find returns npos, which min cuts to the length; start then lands
        // one past the end and the loop stops.
        const auto end = std::min(joined.find('/', start), joined.size());
        const std::string segment = joined.substr(start, end - start);
        // A ".." with nothing left to remove is ignored, so the path cannot climb above the
        // package root. "xl/../docProps/app.xml" becomes "docProps/app.xml".
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string path;
    for (const auto& segment : segments)
        path += (path.empty() ? "" : "/") + segment;
    return path;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". The empty name stands for the package
// itself and gives "_rels/.rels".
std::string RelationshipsPartOf(const std::string& part) {
    const auto slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + file + ".rels";
}

bool IsDateFormatCode(std::string_view code) {
    // Quoted text, escaped characters and bracketed sections ([Red], [$-409])
    // say nothing about the value; what is left names a date when it holds
    // day, month, year, hour or second codes.
    bool sawDatePart = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            // i moves to the closing quote and the loop's ++i steps past it; an unclosed quote
            // ends the scan with what was seen so far.
            i = code.find('"', i + 1);
            if (i == std::string_view::npos)
                break;
        } else if (c == '\\' || c == '_' || c == '*') {
            // Each of these marks takes the next character as a literal, a width or a filler, so
            // the d in "\d" is not a day code.
            ++i;
        } else if (c == '[') {
            const auto close = code.find(']', i);
            // The test that follows wants one letter repeated: "[h]" and "[mm]" pass, while
            // "[Magenta]" begins with M but holds other letters and is skipped as a colour.
            const auto inner = code.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            // Elapsed time such as [h] or [mm] is a time.
            if (!inner.empty() && std::strchr("hHmMsS", inner.front()) &&
                inner.find_first_not_of(inner.front()) == std::string_view::npos)
                sawDatePart = true;
            if (close == std::string_view::npos)
                break;
            i = close;
        } else if (std::strchr("dDmMyYhHsS", c)) {
            sawDatePart = true;
        } else if (c == ';') {
            // Only the first section, the one before the first semicolon, decides.
            break;
        }
    }
    return sawDatePart;
}

// Built-in formats are named by number alone, with no format code in the file to scan, so they are
// recognised by id: 14 is a date, 2 is not.
bool IsBuiltInDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// What readCell needs from one <xf> of cellXfs. The position in styles_ is the number a cell's "s"
// attribute gives.
struct CellStyle {
    bool isDate = false;
    std::string horizontalAlignment;
};

// load_buffer copies the text, so content need not outlive the call. Anything that does not parse
// raises a WorkbookError naming the part.
pugi::xml_document ParseXml(const std::string& content, const std::string& part) {
    pugi::xml_document document;
    // Text of blanks alone, such as a cell holding " ", is kept.
    const pugi::xml_parse_result result =
        document.load_buffer(content.data(), content.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result)
        throw WorkbookError("the part " + part + " is damaged: " + result.description());
    return document;
}

} // namespace

namespace detail {

// Meant for a single load into a fresh Workbook: shared strings, styles and sheets are all
// appended, so a second load would mix two sets of indexes.
class WorkbookLoader {
public:
    explicit WorkbookLoader(const std::filesystem::path& path) : archive_(path) {}

    void load(Workbook& workbook);

private:
    // Nothing comes back when the archive has no content for the part, and each caller decides
    // what that means: shared strings, styles and relationships may be absent, while the workbook
    // part and a listed sheet may not.
    std::optional<pugi::xml_document> parse(const std::string& part) const {
        const auto content = archive_.read(part, kMaxPartBytes);
        if (!content)
            return std::nullopt;
        return ParseXml(*content, part);
    }

    // Relationship id → (type, resolved part) of a part's relationships.
    std::map<std::string, std::pair<std::string, std::string>> relationships(const std::string& part) const;
    std::string workbookPart() const;
    void loadSharedStrings(const std::string& part);
    void loadStyles(const std::string& part);
    void loadSheet(const std::string& part, Worksheet& sheet, bool date1904) const;
    Cell readCell(const pugi::xml_node& element, bool date1904) const;

    ZipArchive archive_;
    std::vector<std::string> sharedStrings_;
    std::vector<CellStyle> styles_;
};

std::map<std::string, std::pair<std::string, std::string>> WorkbookLoader::relationships(const std::string& part) const {
    std::map<std::string, std::pair<std::string, std::string>> found;
    const auto document = parse(RelationshipsPartOf(part));
    if (!document)
        return found;
    for (pugi::xml_node relationship : Child(*document, "Relationships").children()) {
        // External targets lie outside the package and cannot be read from the archive. Should an
        // Id occur twice, the later entry replaces the earlier.
        if (!Is(relationship, "Relationship") ||
            std::string_view(relationship.attribute("TargetMode").value()) == "External")
            continue;
        found[relationship.attribute("Id").value()] = {relationship.attribute("Type").value(),
                                                        ResolvePart(part, relationship.attribute("Target").value())};
    }
    return found;
}

std::string WorkbookLoader::workbookPart() const {
    // The empty part name selects the package's own relationships. If they name no main document,
    // the customary path is tried, and load raises the error if nothing is there either.
    for (const auto& [id, relationship] : relationships(""))
        if (relationship.first == std::string(kRelationshipPrefix) + "officeDocument")
            return relationship.second;
    return "xl/workbook.xml";
}

void WorkbookLoader::loadSharedStrings(const std::string& part) {
    const auto document = parse(part);
    if (!document)
        return;
    // An item without text is pushed as well, since cells refer to strings by position and a gap
    // would shift all later ones.
    for (pugi::xml_node item : Child(*document, "sst").children())
        if (Is(item, "si"))
            sharedStrings_.push_back(StringItemText(item));
}

void WorkbookLoader::loadStyles(const std::string& part) {
    const auto document = parse(part);
    if (!document)
        return;
    const pugi::xml_node styleSheet = Child(*document, "styleSheet");
    std::map<int, bool> customIsDate;
    // Custom formats are gathered first because the <xf> entries below refer to them by id.
    for (pugi::xml_node format : Child(styleSheet, "numFmts").children())
        if (Is(format, "numFmt"))
            customIsDate[format.attribute("numFmtId").as_int()] = IsDateFormatCode(format.attribute("formatCode").value());
    for (pugi::xml_node xf : Child(styleSheet, "cellXfs").children()) {
        if (!Is(xf, "xf"))
            continue;
        CellStyle style;
        const int id = xf.attribute("numFmtId").as_int();
        const auto custom = customIsDate.find(id);
        // A format code in the file wins over the built-in ranges. Id 164 with "dd-mm-yyyy" is a
        // date through its code; id 14 without an entry is one through its number.
        style.isDate = custom != customIsDate.end() ? custom->second : IsBuiltInDateFormat(id);
        style.horizontalAlignment = Child(xf, "alignment").attribute("horizontal").value();
        if (style.horizontalAlignment == "general")
            style.horizontalAlignment.clear();
        // Every <xf> gets an entry, plain ones too, so that the indexes stay aligned with the
        // file.
        styles_.push_back(std::move(style));
    }
}

Cell WorkbookLoader::readCell(const pugi::xml_node& element, bool date1904) const {
    Cell cell;
    cell.date1904_ = date1904;
    const CellStyle* style = nullptr;
    // A cell with no style index, or one past the table, is read as unstyled: its number stays a
    // Number and its alignment stays empty.
    if (const auto s = element.attribute("s"); s) {
        const auto index = s.as_uint();
        if (index < styles_.size())
            style = &styles_[index];
    }
    if (style)
        cell.horizontalAlignment = style->horizontalAlignment;

    const std::string_view type(element.attribute("t").value());
    const pugi::xml_node valueNode = Child(element, "v");
    const std::string value = valueNode.text().get();
    // Inline text sits in <is> and not in <v>, so this case must come before the test for a
    // missing value, which would otherwise leave the cell Empty.
    if (type == "inlineStr") {
        cell.kind = CellKind::Text;
        cell.text = StringItemText(Child(element, "is"));
    } else if (!valueNode) {
        // A cell with a style and no value is empty.
    } else if (type == "s") {
        std::size_t index = 0;
        // The whole value must be an index within the table. With four strings "3" is accepted,
        // while "4", "3x" and an empty value raise.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
        if (error != std::errc() || end != value.data() + value.size() || index >= sharedStrings_.size())
            throw WorkbookError("the workbook is damaged: a cell names a missing shared text");
        cell.kind = CellKind::Text;
        cell.text = sharedStrings_[index];
    } else if (type == "str" || type == "d") {
        // The value is the text itself, not an index. A "d" cell is kept as Text too, so
        // Cell::date gives nothing for it.
        cell.kind = CellKind::Text;
        cell.text = DecodeEscapes(value);
    } else if (type == "b") {
        cell.kind = CellKind::Boolean;
        cell.number = value == "1" ? 1 : 0;
    } else if (type == "e") {
        cell.kind = CellKind::Error;
        cell.text = value;
    } else {
        const char* first = value.data();
        const char* last = first + value.size();
        // from_chars ignores the locale, so the decimal point is always "."; "1.5E3" reads as
        // 1500. An empty value or trailing characters raise.
        const auto [end, error] = std::from_chars(first, last, cell.number);
        if (error != std::errc() || end != last)
            throw WorkbookError("the workbook is damaged: a number cell holds \"" + value + "\"");
        cell.kind = style && style->isDate ? CellKind::Date : CellKind::Number;
    }
    return cell;
}

void WorkbookLoader::loadSheet(const std::string& part, Worksheet& sheet, bool date1904) const {
    const auto document = parse(part);
    if (!document)
        throw WorkbookError("the workbook is damaged: the sheet \"" + sheet.name_ + "\" is missing");
    const pugi::xml_node root = document->document_element();
    int row = -1;
    for (pugi::xml_node rowNode : Child(root, "sheetData").children()) {
        if (!Is(rowNode, "row"))
            continue;
        const int numbered = rowNode.attribute("r").as_int(0);
        // The file counts rows from 1, the sheet from 0. A row without a number follows the one
        // before: after r="5" (index 4) comes index 5.
        row = numbered > 0 ? numbered - 1 : row + 1;
        int column = -1;
        for (pugi::xml_node cellNode : rowNode.children()) {
            if (!Is(cellNode, "c"))
                continue;
            // Only the column is taken from the reference; the row comes from the enclosing <row>.
            // After "C5" (column 2) a cell without a usable reference lands in column 3.
            if (const auto reference = ParseCellName(cellNode.attribute("r").value()))
                column = reference->column;
            else
                ++column;
            // Styled blanks are stored too, which keeps their alignment. A position that occurs
            // twice keeps the later cell.
            sheet.cells_[{row, column}] = readCell(cellNode, date1904);
        }
    }
    for (pugi::xml_node merge : Child(root, "mergeCells").children()) {
        if (!Is(merge, "mergeCell"))
            continue;
        const std::string_view reference(merge.attribute("ref").value());
        const auto colon = reference.find(':');
        // "B2:D2" becomes {1, 1, 1, 3}. Without a colon the one cell is both corners, and a
        // reference that does not parse is passed over.
        const auto first = ParseCellName(reference.substr(0, colon));
        const auto last = colon == std::string_view::npos ? first : ParseCellName(reference.substr(colon + 1));
        if (first && last)
            sheet.merged_.push_back(CellRange{first->row, first->column, last->row, last->column});
    }
}

void WorkbookLoader::load(Workbook& workbook) {
    const std::string part = workbookPart();
    const auto document = parse(part);
    if (!document)
        throw WorkbookError("the file is not an .xlsx workbook");
    const pugi::xml_node root = document->document_element();
    const bool date1904 = IsTrue(Child(root, "workbookPr").attribute("date1904"));

    const auto related = relationships(part);
    // This must finish before the sheets are read, as their cells index into both tables. The map
    // runs in order of id, so either part may come first; neither needs the other.
    for (const auto& [id, relationship] : related) {
        if (relationship.first == std::string(kRelationshipPrefix) + "sharedStrings")
            loadSharedStrings(relationship.second);
        else if (relationship.first == std::string(kRelationshipPrefix) + "styles")
            loadStyles(relationship.second);
    }

    for (pugi::xml_node sheetNode : Child(root, "sheets").children()) {
        if (!Is(sheetNode, "sheet"))
            continue;
        Worksheet& sheet = workbook.sheets_.emplace_back();
        sheet.name_ = sheetNode.attribute("name").value();
        // A sheet without the prefixed id looks up "", and an id that is not found raises instead
        // of leaving the sheet out.
        const auto relationship = related.find(PrefixedAttribute(sheetNode, "id").value());
        if (relationship == related.end())
            throw WorkbookError("the workbook is damaged: the sheet \"" + sheet.name_ + "\" is missing");
        loadSheet(relationship->second.second, sheet, date1904);
    }
    if (workbook.sheets_.empty())
        throw WorkbookError("the workbook holds no sheets");
    const auto activeTab = Child(Child(root, "bookViews"), "workbookView").attribute("activeTab").as_uint(0);
    // An index past the end falls back to the first sheet, so activeSheet has one to return after
    // a successful load.
    workbook.active_ = activeTab < workbook.sheets_.size() ? activeTab : 0;
}

} // namespace detail

namespace {

std::string TwoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string NumberText(double value) {
    char text[64];
    if (std::trunc(value) == value && std::fabs(value) < 1e15) {
        // Negative zero passes the whole-number test and would print as "-0"; the replacement
        // makes it "0".
        std::snprintf(text, sizeof text, "%.0f", value == 0 ? 0.0 : value);
        return text;
    }
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

} // namespace

std::optional<DateTime> Cell::date() const {
    if (kind != CellKind::Date)
        return std::nullopt;
    return DateTimeFromSerial(number, date1904_);
}

std::string Cell::displayText() const {
    switch (kind) {
    case CellKind::Empty:
        return {};
    case CellKind::Text:
    case CellKind::Error:
        return text;
    case CellKind::Boolean:
        return number != 0 ? "TRUE" : "FALSE";
    case CellKind::Number:
        return NumberText(number);
    case CellKind::Date:
        break;
    }
    // A serial that cannot be turned into a date is shown as its plain number.
    const auto when = DateTimeFromSerial(number, date1904_);
    if (!when)
        return NumberText(number);
    const std::string time = TwoDigits(when->hour) + ":" + TwoDigits(when->minute) + ":" + TwoDigits(when->second);
    // In the 1900 system a serial below 1 has no day part: 0.5 shows as "12:00:00". In the 1904
    // system day 0 is 1 January 1904, so the date is shown.
    if (number < 1 && !date1904_)
        return time;
    std::string shown = TwoDigits(when->day) + "-" + TwoDigits(when->month) + "-" + std::to_string(when->year);
    // 45000 shows as "15-03-2023" and 45000.25 as "15-03-2023 06:00:00".
    if (when->hour || when->minute || when->second)
        shown += " " + time;
    return shown;
}

const Cell& Worksheet::cell(int row, int column) const {
    // Being static, the empty cell outlives the call, so a reference to it can be returned for any
    // position without an entry, negative ones included.
    static const Cell kEmpty;
    const auto found = cells_.find({row, column});
    return found == cells_.end() ? kEmpty : found->second;
}

std::optional<CellRange> Worksheet::usedRange() const {
    std::optional<CellRange> range;
    // The map is ordered by row, then column, so the first valued cell fixes firstRow and each
    // later one can set lastRow directly. Columns need min and max: values at (1, 3) and (4, 0)
    // give {1, 0, 4, 3}.
    for (const auto& [position, cell] : cells_) {
        if (cell.kind == CellKind::Empty)
            continue;
        const auto [row, column] = position;
        if (!range) {
            range = CellRange{row, column, row, column};
            continue;
        }
        range->firstColumn = std::min(range->firstColumn, column);
        range->lastColumn = std::max(range->lastColumn, column);
        range->lastRow = row;
    }
    return range;
}

// The first match in workbook order wins. The pointer leads into this workbook and must not
// outlive it.
const Worksheet* Workbook::findSheet(const std::string& name) const {
    for (const Worksheet& sheet : sheets_)
        if (Lower(sheet.name()) == Lower(name))
            return &sheet;
    return nullptr;
}

Workbook WorkbookReader::read(const std::filesystem::path& path) {
    Workbook workbook;
    detail::WorkbookLoader(path).load(workbook);
    return workbook;
}

} // namespace despatchly::office
