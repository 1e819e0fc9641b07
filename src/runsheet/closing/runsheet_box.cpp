/*
 * Reads a run sheet box in two steps, first stripping the DRS prefix and then parsing strictly.
 * RunsheetNumberOf stops there, while FindRunsheetNumber looks the number up and returns the run
 * sheet's own number even when a barcode number was typed.
 */
#include "runsheet/closing/runsheet_box.h"

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"

#include <charconv>
#include <limits>

namespace despatchly::runsheet {

namespace {

// Pending lines (run sheet 0) belong to no run sheet yet.
constexpr std::string_view kFindRunsheet =
    "SELECT RunsheetNo FROM RunsheetDetails WHERE RunsheetNo <> 0 AND (RunsheetNo = ? OR Bar_RSNo = ?) "
    "ORDER BY CASE WHEN RunsheetNo = ? THEN 0 ELSE 1 END, RunsheetDate DESC LIMIT 1";

// Digits only, as a whole number.
std::optional<std::int64_t> WholeNumber(const std::string& value) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars takes a minus sign and stops quietly at the first other character, so "-5" and
    // "12a" need the sign and end tests; a number too large for 64 bits sets error.
    if (value.empty() || value.front() == '-' || error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    return number;
}

} // namespace

std::string WithoutDrsPrefix(std::string_view text) {
    std::string value = TrimBlanks(text);
    const std::string& prefix = common::gDrsPrefix;
    // An empty prefix would be found at the same place for ever, and the loop below would not end.
    if (prefix.empty())
        return value;
    for (std::size_t at = value.find(prefix); at != std::string::npos; at = value.find(prefix, at))
        value.erase(at, prefix.size());
    return value;
}

std::optional<std::int32_t> RunsheetNumberOf(std::string_view text) {
    const std::optional<std::int64_t> number = WholeNumber(WithoutDrsPrefix(text));
    if (!number || *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

std::optional<std::int32_t> FindRunsheetNumber(db::Connection& connection, std::string_view boxText) {
    // Kept at 64 bits, since a barcode DRS number may exceed the 32-bit limit of RunsheetNumberOf.
    const std::optional<std::int64_t> number = WholeNumber(WithoutDrsPrefix(boxText));
    if (!number)
        return std::nullopt;
    const db::Recordset found = connection.query(kFindRunsheet, {*number, *number, *number});
    if (found.eof())
        return std::nullopt;
    return static_cast<std::int32_t>(found.field(0).asInteger());
}

} // namespace despatchly::runsheet
