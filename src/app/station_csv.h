#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::app {

// One field of a CSV record: empty and unquoted reads as no value (nullopt);
// "" (quoted) is an empty text.
using CsvField = std::optional<std::string>;

// One record and the line of the file it starts on (a quoted field may hold
// line breaks).
struct CsvRecord {
    int line = 0;
    std::vector<CsvField> fields;
};

// A file that is not CSV as RFC 4180 writes it, or not UTF-8 text.
class CsvError : public std::runtime_error {
public:
    CsvError(int line, const std::string& reason)
        : std::runtime_error("line " + std::to_string(line) + ": " + reason), line_(line), reason_(reason) {}
    int line() const { return line_; }
    const std::string& reason() const { return reason_; }

private:
    int line_;
    std::string reason_;
};

// Reads the whole text: comma-separated fields, double-quoted where they
// hold a comma, a quote or a line break, lines ended by CR LF or LF; blanks
// belong to the field; a leading UTF-8 byte order mark is skipped; blank
// lines are skipped.
std::vector<CsvRecord> readCsv(std::string_view text);

// One record as a CSV line ended by CR LF; a field is quoted only where it
// needs to be, and an empty text is written "" so it reads back as one.
std::string csvLine(const std::vector<CsvField>& fields);

// The characters of UTF-8 text; nullopt when the text is not UTF-8.
std::optional<std::size_t> utf8Length(std::string_view text);

} // namespace despatchly::app
