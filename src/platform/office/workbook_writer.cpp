/*
 * Collects the cells and merged ranges of each sheet, then builds the whole .xlsx with
 * libxlsxwriter when save is called. The write methods check their input at once, so a bad value
 * is reported where it is written, and cells may arrive in any order. On saving, writeSheet sends
 * them out row by row, as the library's constant-memory mode demands. The finished bytes gather in
 * an anonymous memory file and replace the target only when complete, so a failure while building
 * leaves the target untouched.
 */
#include "platform/office/workbook_writer.h"

#include "platform/office/cell_reference.h"
#include "platform/office/workbook_error.h"
#include "platform/sys/replace_file.h"
#include "platform/sys/utf8.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace despatchly::office {

namespace fs = std::filesystem;

namespace {

// The limit counts characters, not bytes. Number formats pass through here as well as cell texts,
// and callers check the position first because the messages name the cell.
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
    // Text that is not UTF-8 has no length and is refused along with empty and overlong names. The
    // test must stay first, since front() and back() below need a name that is not empty.
    const auto length = sys::utf8Length(name);
    if (!length || *length == 0 || *length > 31)
        throw WorkbookError("the sheet name \"" + name + "\" must be 1 to 31 characters");
    if (name.find_first_of("[]:*?/\\") != std::string::npos)
        throw WorkbookError("the sheet name \"" + name + "\" must not hold any of []:*?/\\");
    if (name.front() == '\'' || name.back() == '\'')
        throw WorkbookError("the sheet name \"" + name + "\" must not begin or end with an apostrophe");
}

// Workbooks keep characters that XML cannot carry as "_xHHHH_", so a text
// that holds such a run itself has its underscore written as "_x005F_":
// "_x0041_" reads back as "_x0041_", not "A".
std::string EscapeUnderscores(const std::string& text) {
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The size test comes before text[i + 6], so a run cut short at the end of the text is
        // never read past it. All four characters between must be hex digits, otherwise the
        // underscore is left alone.
        const bool run = text.compare(i, 2, "_x") == 0 && i + 7 <= text.size() && text[i + 6] == '_' &&
                         std::all_of(text.begin() + i + 2, text.begin() + i + 6, isHex);
        if (run) escaped += "_x005F";
        // The original underscore is still copied and closes the escape: "a_x0041_" becomes "a",
        // "_x005F", "_", "x0041_", that is "a_x005F_x0041_".
        escaped += text[i];
    }
    return escaped;
}

// The bytes a file descriptor holds, from its start.
std::string ContentOf(int fd) {
    std::string bytes;
    char buffer[65536];
    for (off_t at = 0;;) {
        // pread takes its own offset, so the descriptor's current position does not matter. A
        // short read is fine, as at moves on by what arrived, and 0 marks the end.
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw WorkbookError("the workbook cannot be put together: " + std::string(std::strerror(errno)));
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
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
        // A null format means the library's default, so plain cells add no format to the workbook.
        if (numberFormat.empty() && !centred)
            return nullptr;
        // The lookup inserts a null slot for a new pair, which is then filled. The formats belong
        // to the workbook and are freed by workbook_close, so nothing here frees them and they
        // must not be used after it.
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
    // Positions count from 0, the message from 1: row index 0 is reported as row 1.
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        throw WorkbookError("row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                            " lies outside the sheet");
}

void WorksheetWriter::put(int row, int column, Value value) {
    if (!cells_.empty()) {
        const Cell& last = cells_.back();
        // The flag stays true only while each cell comes strictly after the one before, by row and
        // then column. Writing the same cell again also clears it, so duplicates always reach the
        // sort in cellsInOrder, and once cleared it is not set again.
        inOrder_ = inOrder_ && std::pair(last.row, last.column) < std::pair(row, column);
    }
    cells_.push_back(Cell{row, column, std::move(value)});
}

// Gives the index of a number format in this sheet's list, adding it if new, so cells carry a
// small number in place of a string. The empty format gets an entry like any other.
std::uint16_t WorksheetWriter::formatOf(std::string numberFormat) {
    for (std::size_t i = 0; i < formats_.size(); ++i)
        if (formats_[i] == numberFormat)
            return static_cast<std::uint16_t>(i);
    // The index must fit 16 bits. With 65536 entries the indexes 0 to 65535 are used up, and the
    // next new format raises.
    if (formats_.size() > UINT16_MAX)
        throw WorkbookError("a sheet cannot hold that many number formats");
    formats_.push_back(std::move(numberFormat));
    return static_cast<std::uint16_t>(formats_.size() - 1);
}

// The pointers lead into cells_ and hold only until the next cell is written.
std::vector<const WorksheetWriter::Cell*> WorksheetWriter::cellsInOrder() const {
    std::vector<const Cell*> cells;
    cells.reserve(cells_.size());
    for (const Cell& cell : cells_)
        cells.push_back(&cell);
    if (inOrder_)
        return cells;
    auto key = [](const Cell* c) { return std::pair(c->row, c->column); };
    // The sort must be stable, so that values for one cell keep the order in which they were
    // written. A1=1, B1=2, A1=3 sorts to A1=1, A1=3, B1=2, and the loop below keeps A1=3 and B1=2.
    std::stable_sort(cells.begin(), cells.end(), [&](const Cell* a, const Cell* b) { return key(a) < key(b); });
    // Of a cell written twice the last value stands.
    std::vector<const Cell*> last;
    last.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (i + 1 == cells.size() || key(cells[i]) != key(cells[i + 1]))
            last.push_back(cells[i]);
    return last;
}

void WorksheetWriter::writeText(int row, int column, std::string text) {
    checkCell(row, column);
    CheckText(row, column, text);
    put(row, column, Text{std::move(text)});
}

void WorksheetWriter::writeNumber(int row, int column, double value, std::string numberFormat) {
    checkCell(row, column);
    // A worksheet number has no form for NaN or infinity. The checks run before formatOf, so a
    // refused cell leaves no format behind.
    if (!std::isfinite(value))
        throw WorkbookError("cell " + CellName(row, column) + ": a number must be finite");
    CheckText(row, column, numberFormat);
    put(row, column, Number{value, formatOf(std::move(numberFormat))});
}

void WorksheetWriter::writeDate(int row, int column, const DateTime& value, std::string numberFormat) {
    checkCell(row, column);
    // The date is kept as its parts and becomes a serial only when the library writes it.
    if (!IsValidDateTime(value))
        throw WorkbookError("cell " + CellName(row, column) + ": not a valid date");
    CheckText(row, column, numberFormat);
    put(row, column, Date{value, formatOf(std::move(numberFormat))});
}

void WorksheetWriter::mergeCentred(int row, int firstColumn, int lastColumn, std::string text) {
    checkCell(row, firstColumn);
    checkCell(row, lastColumn);
    if (lastColumn < firstColumn)
        throw WorkbookError("a merged range must run from left to right");
    CheckText(row, firstColumn, text);
    for (const Merge& other : merges_) {
        // Ranges cover a single row, so only those in the same row can clash. Columns 1 to 3 and 3
        // to 5 share column 3 and are refused; 1 to 2 and 3 to 5 are not.
        if (other.row == row && other.firstColumn <= lastColumn && firstColumn <= other.lastColumn)
            throw WorkbookError("the merged range at " + CellName(row, firstColumn) +
                                " overlaps the one at " + CellName(other.row, other.firstColumn));
    }
    merges_.push_back(Merge{row, firstColumn, lastColumn, std::move(text)});
}

WorksheetWriter& WorkbookWriter::addSheet(const std::string& name) {
    CheckSheetName(name);
    for (const WorksheetWriter& sheet : sheets_) {
        // Names that differ only in case count as the same, so "Data" and "data" cannot both be
        // added.
        if (Lower(sheet.name()) == Lower(name))
            throw WorkbookError("the workbook already has a sheet named \"" + name + "\"");
    }
    return sheets_.emplace_back(name);
}

void WorkbookWriter::save(const fs::path& file) const {
    // The library writes the workbook into memory; only the whole of it
    // goes to the disk, where a failure has a cause to tell.
    const int fd = ::memfd_create("workbook", MFD_CLOEXEC);
    if (fd < 0) throw WorkbookError("the workbook cannot be put together: " + std::string(std::strerror(errno)));
    std::string bytes;
    try {
        // The library wants a file name, and this path opens the same memory file through a handle
        // of its own. Closing that handle leaves the content alive, because fd still refers to it.
        writeWorkbook("/proc/self/fd/" + std::to_string(fd));
        bytes = ContentOf(fd);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    try {
        // The first step that touches the target. Its error code is put into words and raised as a
        // WorkbookError, like the other failures here.
        sys::replaceFileContent(file, bytes);
    } catch (const sys::ReplaceFileError& e) {
        throw WorkbookError(sys::fileProblemInWords(e.code()));
    }
}

void WorkbookWriter::writeWorkbook(const fs::path& file) const {
    lxw_workbook_options options{};
    // Finished rows are flushed instead of kept in memory, so a row cannot be returned to once a
    // later one has begun. writeSheet is arranged around this.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (!workbook)
        throw WorkbookError("out of memory");
    try {
        Formats formats(workbook);
        // A workbook needs at least one sheet; the null name lets the library choose one.
        if (sheets_.empty() && !workbook_add_worksheet(workbook, nullptr))
            throw WorkbookError("cannot add a sheet");
        for (const WorksheetWriter& sheet : sheets_)
            writeSheet(workbook, formats, sheet);
    } catch (...) {
        // workbook_close is the library's only way to free a workbook; what
        // it writes goes to memory and is dropped.
        workbook_close(workbook);
        throw;
    }
    // Closing writes the package, so this is where its write errors appear. It also frees the
    // workbook even when it fails, so it must stay outside the try block, or the handler would
    // close it a second time.
    Check(workbook_close(workbook));
}

void WorkbookWriter::writeSheet(lxw_workbook* workbook, Formats& formats, const WorksheetWriter& sheet) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name().c_str());
    if (!worksheet)
        throw WorkbookError("cannot add the sheet \"" + sheet.name() + "\"");
    // The library keeps one row at a time (its constant-memory mode), so
    // each row's cells go out in order, its merged ranges after them.
    lxw_format* centred = formats.get({}, true);
    std::vector<const WorksheetWriter::Merge*> merges;
    for (const WorksheetWriter::Merge& m : sheet.merges_)
        merges.push_back(&m);
    // Merged ranges may be added in any row order, but next below only moves forward, so they must
    // be sorted by row first.
    std::stable_sort(merges.begin(), merges.end(), [](const auto* a, const auto* b) { return a->row < b->row; });
    auto next = merges.begin();
    auto writeMergesUpTo = [&](int lastRow) {
        for (; next != merges.end() && (*next)->row <= lastRow; ++next) {
            const WorksheetWriter::Merge* merge = *next;
            const auto row = static_cast<lxw_row_t>(merge->row);
            const auto first = static_cast<lxw_col_t>(merge->firstColumn);
            const auto last = static_cast<lxw_col_t>(merge->lastColumn);
            // The library refuses a merged range of a single cell.
            if (first == last)
                Check(worksheet_write_string(worksheet, row, first, EscapeUnderscores(merge->text).c_str(), centred));
            else
                Check(worksheet_merge_range(worksheet, row, first, row, last, EscapeUnderscores(merge->text).c_str(),
                                            centred));
        }
    };
    for (const WorksheetWriter::Cell* cell : sheet.cellsInOrder()) {
        // Merges of earlier rows go out before this cell opens a new row; those of its own row
        // wait for the row's remaining cells. With a merge in row 0 and cells in rows 0 and 3, the
        // merge is written just before the cell in row 3, while row 0 is still open.
        writeMergesUpTo(cell->row - 1);
        const auto row = static_cast<lxw_row_t>(cell->row);
        const auto column = static_cast<lxw_col_t>(cell->column);
        if (const auto* text = std::get_if<WorksheetWriter::Text>(&cell->value)) {
            Check(worksheet_write_string(worksheet, row, column, EscapeUnderscores(text->value).c_str(), nullptr));
        } else if (const auto* number = std::get_if<WorksheetWriter::Number>(&cell->value)) {
            // The cell's index gives the format's text, and Formats turns that into the library's
            // object, shared across sheets that use the same text.
            Check(worksheet_write_number(worksheet, row, column, number->value,
                                         formats.get(sheet.formats_[number->format], false)));
        } else {
            const auto& date = std::get<WorksheetWriter::Date>(cell->value);
            lxw_datetime when{date.value.year, date.value.month,  date.value.day,
                              date.value.hour, date.value.minute, static_cast<double>(date.value.second)};
            Check(worksheet_write_datetime(worksheet, row, column, &when, formats.get(sheet.formats_[date.format], false)));
        }
    }
    // Every valid row lies below this bound, so it writes all remaining merges, including those of
    // a sheet that has no cells.
    writeMergesUpTo(WorksheetWriter::kMaxRows);
}

} // namespace despatchly::office
