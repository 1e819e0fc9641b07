/*
 * Decides which tables can be loaded and exported as CSV, and converts single values between a
 * file's fields and the database. baseTable looks a name up in a fixed list and joins it with the
 * table's description in the catalogue. storedValue picks a converter by the column's type, which
 * returns the value to store or throws a FieldError naming the column; fileField does the reverse
 * for an export. Both leave identity columns to isFileColumn, which keeps them out of files.
 */
#include "app/station_tables.h"

#include "server/password_hash.h"
#include "server/schema/catalog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace despatchly::app {

namespace {

// Each name must also be one the catalogue has, since baseTable takes the table's description from
// there. oneRow marks a table that loadCsv keeps to a single row.
struct Listed {
    const char* name;
    bool oneRow;
};

// The administration database's base tables, then the month's base tables,
// then the masters the screens maintain.
constexpr Listed kTables[] = {
    {"CompanyMaster", true},      {"BranchMaster", false},       {"LoginMaster", false},
    {"VERSION_MASTER", false},    {"tab_Settings", false},       {"RunsheetNoMaster", true},
    {"ReferenceNoMaster", true},  {"NumberSeriesMaster", false}, {"TBL_LATEARRIVAL_TIME", true},
    {"GstStatusMaster", false},   {"CargoRateMaster", false},    {"TBL_PRO_COD_MASTER", false},
    {"tbl_Bar_RSNo_Master", false}, {"TBL_RO_INVOICE_MASTER", false},
    {"CityMaster", false},        {"GST_Master", false},         {"ServiceTax", false},
    {"TBL_BANK_MASTER", false},
    {"Area_Type_Master", false},  {"Run_AreaMaster", false},     {"Run_StaffMaster", false},
    {"StatusMaster", false},      {"RemarksMaster", false},      {"OTCMaster", false},
    {"Run_Vehicle_Type_Master", false}, {"Run_PartyMaster", false}, {"Run_ReasonMaster", false},
    {"Run_AutoDelivery_DRS_Mapping", false}, {"DelyAreaMaster", false}, {"RUN_EMPLOYEE_MASTER", false},
    {"Run_Branch_LocalManifest", false}, {"tbl_Local_Booking", false}, {"PostCardReasonMaster", false},
};

// The categories login knows.
constexpr const char* kCategories[] = {"Super Administrator", "Administrator", "Supervisior", "Operator"};

[[noreturn]] void refuse(const server::Column& c, const std::string& what, const std::string& text) {
    throw FieldError(c.name + " takes " + what + ", not \"" + text + "\"");
}

std::int64_t wholeNumber(const server::Column& c, const std::string& text) {
    std::int64_t v = 0;
    // from_chars takes neither leading blanks nor a plus sign and stops at the first character
    // that is no digit, so comparing end with the text's end refuses "12a".
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number is read as 64 bits for both types: 2147483648 is refused for an Integer column
    // but taken for a BigInt one.
    bool fits = c.type != db::ColumnType::Integer ||
                (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max());
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !fits)
        refuse(c, c.type == db::ColumnType::Integer ? "a whole number of at most 2147483647" : "a whole number", text);
    return v;
}

db::Value decimalValue(const server::Column& c, const std::string& text) {
    std::string what = "a number of at most " + std::to_string(c.precision - c.scale) +
                       " digits before the point and " + std::to_string(c.scale) + " after it";
    auto d = db::Decimal::tryParse(text);
    if (!d)
        refuse(c, what, text);
    std::size_t point = text.find('.');
    std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    // Signs and leading zeros do not count as digits. With precision 5 and scale 2, "0123.50"
    // leaves "123" and passes, "1234.5" has four digits where three fit, and "0.5" leaves none.
    std::string whole = text.substr(0, point);
    whole.erase(0, whole.find_first_not_of("+-0"));
    // The decimals are counted as written, so "12.500" is refused at scale 2 though its last digit
    // is a zero.
    if (decimals > std::size_t(c.scale) || whole.size() > std::size_t(c.precision - c.scale))
        refuse(c, what, text);
    return d->rescaled(c.scale);
}

db::Value dateValue(const server::Column& c, const std::string& text) {
    auto d = db::DateTime::parse(text);
    if (c.type == db::ColumnType::Date) {
        // A Date column refuses a text with a time rather than dropping the time. The DateTime
        // case below does not ask whether a time was given.
        if (!d || d->hasTime || !d->isValid())
            refuse(c, "a date written yyyy-mm-dd", text);
        return *d;
    }
    if (!d || !d->isValid())
        refuse(c, "a date and time written yyyy-mm-dd hh:mm:ss", text);
    return *d;
}

db::Value textValue(const server::Table& t, const server::Column& c, const std::string& text) {
    auto length = utf8Length(text);
    // The limit is in characters, not bytes, so letters beyond ASCII count once. A column length
    // of 0 means no limit is checked.
    if (c.length > 0 && length && *length > std::size_t(c.length))
        throw FieldError(c.name + " holds at most " + std::to_string(c.length) + " characters, not " +
                         std::to_string(*length) + " (\"" + text + "\")");
    // The category must match exactly, case included, although the table and column names are
    // compared without regard to case.
    if (sameName(t.name, "LoginMaster") && sameName(c.name, "Category") &&
        std::find(std::begin(kCategories), std::end(kCategories), text) == std::end(kCategories))
        refuse(c, "\"Super Administrator\", \"Administrator\", \"Supervisior\" or \"Operator\"", text);
    // A text beginning with $ is taken for a stored hash and kept as it stands; hashing it again
    // would make it useless for the login. Other text is hashed below, so the plain password is
    // not what gets stored.
    if (sameName(t.name, "LoginMaster") && sameName(c.name, "Password") && text.front() != '$') {
        // The login box types upper case only, without blanks.
        bool typeable = text.size() <= 20 && std::none_of(text.begin(), text.end(), [](unsigned char ch) {
                            return ch <= ' ' || std::islower(ch) || ch >= 0x7F;
                        });
        if (!typeable)
            throw FieldError("Password takes a password of 1 to 20 characters in upper case without blanks, as the "
                             "login box types it, or a stored hash");
        return server::hashPassword(text);
    }
    return text;
}

} // namespace

bool sameName(std::string_view a, std::string_view b) {
    // The form of std::equal with both ends also compares the lengths, so a name does not match a
    // longer one that begins with it. The casts are needed because tolower is undefined for
    // negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower((unsigned char)x) == std::tolower((unsigned char)y); });
}

std::optional<BaseTable> baseTable(std::string_view name) {
    for (const Listed& l : kTables)
        if (sameName(l.name, name))
            return BaseTable{server::catalog().findTable(l.name), l.oneRow};
    // A table missing from the list is not offered, even if the catalogue knows it.
    return std::nullopt;
}

std::string baseTableNames() {
    std::string out;
    for (const Listed& l : kTables)
        out += (out.empty() ? "" : ", ") + std::string(l.name);
    return out;
}

bool isFileColumn(const server::Column& column) { return !column.identity; }

db::Value storedValue(const server::Table& table, const server::Column& c, const CsvField& field) {
    // An empty field is no value for every type; a quoted "" is no value too, except in a text
    // column, where it is an empty text.
    if (!field || (c.type != db::ColumnType::Text && field->empty())) {
        // A column with a default passes as null here, and the COALESCE in loadCsv's insert puts
        // the default in its place.
        if (c.notNull && c.defaultSql.empty())
            throw FieldError(c.name + " must have a value");
        return db::Value();
    }
    const std::string& text = *field;
    switch (c.type) {
    case db::ColumnType::Text:
        if (c.notNull && text.empty())
            throw FieldError(c.name + " must have a value");
        return textValue(table, c, text);
    case db::ColumnType::Integer:
    case db::ColumnType::BigInt: return wholeNumber(c, text);
    case db::ColumnType::Bool:
        if (text != "0" && text != "1")
            refuse(c, "1 or 0", text);
        return text == "1";
    case db::ColumnType::Decimal: return decimalValue(c, text);
    case db::ColumnType::Real: {
        char* end = nullptr;
        double v = std::strtod(text.c_str(), &end);
        // strtod stops at the first character it cannot use, so "1.5x" is caught by the end
        // pointer; it skips leading blanks by itself, so these need their own test. front() is
        // valid because an empty field has returned above.
        if (end != text.c_str() + text.size() || std::isspace((unsigned char)text.front()))
            refuse(c, "a number", text);
        return v;
    }
    case db::ColumnType::Date:
    case db::ColumnType::DateTime: return dateValue(c, text);
    }
    return text;
}

CsvField fileField(const server::Column& c, const db::Value& v) {
    // No value and an empty text stay apart on the way out: csvLine writes nothing for the first
    // and "" for the second.
    if (v.isNull())
        return std::nullopt;
    switch (c.type) {
    case db::ColumnType::Integer:
    case db::ColumnType::BigInt:
    case db::ColumnType::Bool: return std::to_string(v.asInteger());
    case db::ColumnType::Decimal: return v.asDecimal(c.scale).toString();
    case db::ColumnType::Real: return db::Decimal::fromDouble(v.asDouble()).toString();
    // The time is cut off because dateValue refuses one in a Date column when the file is loaded
    // again.
    case db::ColumnType::Date: return v.asDateTime().dateOnly().toIsoString();
    case db::ColumnType::DateTime: return v.asDateTime().toIsoString();
    case db::ColumnType::Text: return v.asText();
    }
    return v.asText();
}

} // namespace despatchly::app
