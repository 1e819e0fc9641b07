/*
 * Turns CSV text into records with libcsv and writes records back as CSV lines. readCsv feeds the
 * parser one line at a time, and the parser calls back into a Reader, which gathers fields into
 * the current record and knows the line each record starts on. Errors found inside the callbacks
 * are only noted there and thrown once the parser has returned. csvLine and the reader agree on
 * how no value and an empty text differ, so both survive being written and read.
 */
#include "app/station_csv.h"

#include <csv.h>

#include <algorithm>

namespace despatchly::app {

namespace {

// RFC 4180: blanks around a field are part of it.
int noBlanks(unsigned char) { return 0; }

struct Reader {
    std::vector<CsvRecord> records;
    CsvRecord current;
    int feedLine = 0;  // the line being given to the parser
    int lastEndLine = 0;
    int notUtf8Line = 0;  // the first record that is not UTF-8 (no exception crosses the C parser)

    static void field(void* data, std::size_t length, void* self) {
        auto& r = *static_cast<Reader*>(self);
        if (r.current.fields.empty()) {
            // The field ends on the line being fed; it starts as many lines
            // earlier as it holds line breaks.
            const char* text = static_cast<const char*>(data);
            r.current.line = r.feedLine - int(text ? std::count(text, text + length, '\n') : 0);
        }
        // The parser hands over a null pointer for an empty unquoted field (CSV_EMPTY_IS_NULL); a
        // quoted "" comes with a pointer and length 0.
        if (data)
            r.current.fields.emplace_back(std::string(static_cast<const char*>(data), length));
        else
            r.current.fields.emplace_back(std::nullopt);
    }

    static void recordEnd(int, void* self) {
        auto& r = *static_cast<Reader*>(self);
        for (const CsvField& f : r.current.fields)
            if (f && !utf8Length(*f) && !r.notUtf8Line)
                r.notUtf8Line = r.current.line;
        r.lastEndLine = r.feedLine;
        r.records.push_back(std::move(r.current));
        // A fresh record is needed after the move: field() sets the line only while the record has
        // no fields.
        r.current = CsvRecord{};
    }
};

class Parser {
public:
    Parser() {
        // The strict flags make a misplaced quote an error in csv_parse, and a quoted field left
        // open an error in csv_fini, where libcsv would otherwise let them pass.
        if (csv_init(&p_, CSV_STRICT | CSV_STRICT_FINI | CSV_EMPTY_IS_NULL) != 0)
            throw std::bad_alloc();
        csv_set_space_func(&p_, noBlanks);
    }
    ~Parser() { csv_free(&p_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    csv_parser* get() { return &p_; }

private:
    csv_parser p_{};
};

constexpr const char* kQuoteOutOfPlace =
    "a double quote out of place (a field that holds a quote, a comma or a line break is written "
    "in double quotes, with each quote in it doubled)";

constexpr const char* kNotUtf8 = "the text is not UTF-8";

} // namespace

std::vector<CsvRecord> readCsv(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    Parser parser;
    Reader reader;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        ++reader.feedLine;
        std::size_t length = next - start;
        // csv_parse returns the bytes it took, so fewer than were given means it stopped at an
        // error.
        if (csv_parse(parser.get(), text.data() + start, length, Reader::field, Reader::recordEnd, &reader) != length) {
            int error = csv_error(parser.get());
            throw CsvError(reader.feedLine, error == CSV_EPARSE ? kQuoteOutOfPlace : csv_strerror(error));
        }
        if (reader.notUtf8Line)
            throw CsvError(reader.notUtf8Line, kNotUtf8);
        start = next;
    }
    // csv_fini also delivers a last record that has no line break after it, which is why the UTF-8
    // check is made once more below.
    if (csv_fini(parser.get(), Reader::field, Reader::recordEnd, &reader) != 0)
        throw CsvError(reader.current.fields.empty() ? reader.lastEndLine + 1 : reader.current.line,
                       "a quoted field is not closed before the end of the file");
    if (reader.notUtf8Line)
        throw CsvError(reader.notUtf8Line, kNotUtf8);
    return std::move(reader.records);
}

// For the fields a, no value and an empty text the line is a,,"" and CR LF.
std::string csvLine(const std::vector<CsvField>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            line += ',';
        if (!fields[i])
            continue;
        const std::string& f = *fields[i];
        bool quoted = f.empty() || f.find_first_of(",\"\r\n") != std::string::npos || f.front() == ' ' ||
                      f.back() == ' ';
        if (!quoted) {
            line += f;
            continue;
        }
        // The longest result is a field made up of quotes alone: each is doubled and two enclose
        // it, so one quote takes 1 * 2 + 2 = 4 bytes. csv_write returns the length really used.
        std::string out(f.size() * 2 + 2, '\0');
        out.resize(csv_write(out.data(), out.size(), f.data(), f.size()));
        line += out;
    }
    return line + "\r\n";
}

std::optional<std::size_t> utf8Length(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        auto c = static_cast<unsigned char>(text[i]);
        // The leading bits tell how many bytes follow: 0xC3 shifted right by 5 is 6, so one
        // follows, and the two bytes 0xC3 0x89 count as one character. A continuation byte in
        // first place gives -1.
        int more = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // 0xC0 and 0xC1 could only start an overlong form of an ASCII character. The last test
        // refuses a sequence cut off by the end of the text, and so keeps the loop below within
        // it.
        if (more < 0 || (more == 1 && c < 0xC2) || text.size() - i <= std::size_t(more))
            return std::nullopt;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(text[i + std::size_t(k)]) >> 6) != 0x2)
                return std::nullopt;
        i += std::size_t(more) + 1;
    }
    return characters;
}

} // namespace despatchly::app
