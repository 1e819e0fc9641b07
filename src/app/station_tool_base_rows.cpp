/*
 * Turns a station's base rows text into BaseRow records ready for loading, checking every field on
 * the way. parseBaseRows walks the text line by line, split cuts a line into trimmed fields, and
 * parseLine picks table, columns and values by the first field, handing user lines to userRow.
 * Both read their fields through a LineReader, which carries the line number so that a fault can
 * name it. The first fault throws BaseRowsError, so a caller gets the whole list of rows or none
 * of it. Nothing is written to a database here.
 */
#include "app/station_tool_base_rows.h"

#include "server/password_hash.h"
#include "server/schema/catalog.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace despatchly::app {

namespace {

// Narrows the half-open range b to e from both ends. A text of blanks only gives an empty string,
// since the second loop stops at b. The carriage return of a Windows line end counts as white
// space and goes too. The casts are needed because std::isspace is undefined for negative char
// values.
std::string trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// Always returns at least one field, so the caller may read fields[0]. Empty fields are kept in
// place: "a||b" gives "a", "" and "b". A bar cannot be escaped, so no value can contain one.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = line.find('|', start);
        // With no further bar the count is npos, which substr takes as up to the end of the line.
        fields.push_back(trim(std::string_view(line).substr(start, bar == std::string::npos ? bar : bar - start)));
        if (bar == std::string::npos)
            return fields;
        start = bar + 1;
    }
}

// Compared letter for letter, case included. The demo's LoginMaster rows use the same spellings,
// so a change here must be made there as well.
const char* const kCategories[] = {"Super Administrator", "Administrator", "Supervisior", "Operator"};

// Reads the fields of one line and reports faults with the line number.
class LineReader {
public:
    // Field 0 is the kind of row, so the indexes passed to the methods below count from 1, as in
    // the layout texts.
    LineReader(int line, std::vector<std::string> fields) : line_(line), fields_(std::move(fields)) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw BaseRowsError("line " + std::to_string(line_) + ": " + what);
    }
    // Must run before the other readers, which index fields_ without a bounds check. The count
    // leaves out the kind and must match exactly, so empty trailing fields still need their bars:
    // "version | RUNSHEET | 1.0 | |" splits into 5 fields, which is 4 + 1.
    void expectFields(std::size_t count, const char* layout) const {
        if (fields_.size() != count + 1)
            fail("\"" + fields_[0] + "\" takes " + std::to_string(count) + " fields: " + layout);
    }
    const std::string& text(std::size_t i) const { return fields_[i]; }
    db::Value required(std::size_t i, const char* name) const {
        if (fields_[i].empty())
            fail(std::string(name) + " is empty");
        return fields_[i];
    }
    db::Value optional(std::size_t i) const { return fields_[i].empty() ? db::Value() : db::Value(fields_[i]); }
    // Takes digits only, so a sign, a decimal point or an inner blank is refused. The limit of 12
    // digits keeps std::stoll well inside 64 bits.
    db::Value number(std::size_t i, const char* name) const {
        const std::string& f = fields_[i];
        if (f.empty() || f.size() > 12 || !std::all_of(f.begin(), f.end(), ::isdigit))
            fail(std::string(name) + " must be a whole number, not \"" + f + "\"");
        return db::Value(std::stoll(f));
    }
    db::Value flag(std::size_t i, const char* name) const {
        if (fields_[i] != "0" && fields_[i] != "1")
            fail(std::string(name) + " must be 1 or 0, not \"" + fields_[i] + "\"");
        return db::Value(fields_[i] == "1");
    }
    // An empty field is accepted and gives an empty value; a date that also carries a time of day
    // is refused.
    db::Value date(std::size_t i, const char* name) const {
        if (fields_[i].empty())
            return db::Value();
        auto d = db::DateTime::parse(fields_[i]);
        if (!d || d->hasTime)
            fail(std::string(name) + " must be a date written yyyy-mm-dd, not \"" + fields_[i] + "\"");
        return *d;
    }

private:
    int line_;
    std::vector<std::string> fields_;
};

// Columns and values are paired by position, so both lists must be in the same order and of the
// same length. The flags replacesTable and monthly stay false until the caller sets them.
BaseRow row(int line, std::string table, std::vector<std::string> columns, std::vector<db::Value> values) {
    BaseRow r;
    r.line = line;
    r.table = std::move(table);
    r.columns = std::move(columns);
    r.values = std::move(values);
    return r;
}

// Builds a LoginMaster row whose last columns are the rights, one for each name in
// server::userRightColumns().
BaseRow userRow(const LineReader& in, int line) {
    in.expectFields(6, "NAME | PASSWORD | CATEGORY | BRANCH | ACTIVE | RIGHTS");
    const std::string& name = in.text(1);
    // Comparing the name with its upper-case form refuses lower-case letters but lets digits and
    // signs through, as toupper leaves those unchanged.
    if (name.empty() || name.size() > 25 || name.find(' ') != std::string::npos || upper(name) != name)
        in.fail("a user name is 1 to 25 upper-case characters without blanks");
    const std::string& password = in.text(2);
    if (password.empty() || password.size() > 20 || password.find(' ') != std::string::npos ||
        upper(password) != password)
        in.fail("the password of " + name +
                " must be 1 to 20 characters, upper case, without blanks (the login box types only those)");
    if (std::find(std::begin(kCategories), std::end(kCategories), in.text(3)) == std::end(kCategories))
        in.fail("the category must be \"Super Administrator\", \"Administrator\", \"Supervisior\" or "
                "\"Operator\", not \"" + in.text(3) + "\"");
    const auto& rights = server::userRightColumns();
    std::set<std::string> granted;
    // An empty field is not the same as "none": it goes through the loop below as one empty right
    // name and is looked up like any other.
    std::string list = in.text(6);
    if (list == "all") {
        granted.insert(rights.begin(), rights.end());
    } else if (list != "none") {
        std::size_t start = 0;
        // The test is <= so that a trailing comma is noticed: after "RunMaster," start equals the
        // size, and the empty name behind the comma is still checked instead of being dropped.
        while (start <= list.size()) {
            std::size_t comma = list.find(',', start);
            std::string right = trim(std::string_view(list).substr(start, comma == std::string::npos ? comma : comma - start));
            if (std::find(rights.begin(), rights.end(), right) == rights.end())
                in.fail("\"" + right + "\" is not a right; the rights are the LoginMaster rights columns, "
                        "\"all\" or \"none\"");
            granted.insert(right);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    // The password is hashed here, so the row that leaves this function holds the hash and not the
    // typed text.
    BaseRow r = row(line, "LoginMaster", {"UserName", "Password", "Category", "BranchCode", "ActiveStatus"},
                    {in.required(1, "the user name"), server::hashPassword(password), in.text(3),
                     in.required(4, "the branch"), in.flag(5, "ACTIVE")});
    // Every right gets a column, false when not granted, so the row states the user's rights in
    // full.
    for (const std::string& right : rights) {
        r.columns.push_back(right);
        r.values.push_back(db::Value(granted.count(right) > 0));
    }
    return r;
}

// Puts a fixed date in front so that the date-time parser can check the time. The length test
// demands the full form: "11:00:00" has 8 characters and passes, "9:00:00" has 7 and does not.
bool isTimeOfDay(const std::string& t) {
    auto d = db::DateTime::parse("2000-01-01 " + t);
    return t.size() == 8 && d.has_value();
}

// Kinds of the station's own tables return at once, while the monthly kinds fall through to the
// chain at the end, where the monthly flag is set for all of them together. A new kind therefore
// has to go into the right half. Kinds are matched in lower case only.
BaseRow parseLine(int line, std::vector<std::string> fields) {
    LineReader in(line, fields);
    const std::string kind = fields[0];
    if (kind == "company") {
        in.expectFields(5, "NAME | CITY | GST_ID | ADDRESS1 | ADDRESS2");
        BaseRow r = row(line, "CompanyMaster", {"CompanyName", "city", "GST_ID", "Address1", "Address2"},
                        {in.required(1, "the company name"), in.required(2, "the city"), in.optional(3),
                         in.optional(4), in.optional(5)});
        r.replacesTable = true;
        return r;
    }
    if (kind == "branch") {
        in.expectFields(6, "CODE | NAME | MAIN | PHONE | MOBILE | SERIAL");
        // SERIAL may be left empty, but number() refuses an empty field, so emptiness is tested
        // first.
        return row(line, "BranchMaster",
                   {"BranchCode", "BranchName", "MainBranch", "PhoneNo", "MobileNo1", "BranchSlNo"},
                   {in.required(1, "the branch code"), in.required(2, "the branch name"), in.flag(3, "MAIN"),
                    in.optional(4), in.optional(5), in.text(6).empty() ? db::Value() : in.number(6, "SERIAL")});
    }
    if (kind == "user")
        return userRow(in, line);
    if (kind == "version") {
        in.expectFields(4, "SOFT_NAME | VER_NO | PREV_VER_NO | EXPIRY");
        return row(line, "VERSION_MASTER", {"SOFT_NAME", "VER_NO", "PREV_VER_NO", "Exp_Date"},
                   {in.required(1, "SOFT_NAME"), in.optional(2), in.optional(3), in.date(4, "EXPIRY")});
    }
    if (kind == "runsheet-range" || kind == "reference-range") {
        in.expectFields(2, "START | END");
        db::Value start = in.number(1, "START"), end = in.number(2, "END");
        // number() lets 12 digits through, so the end is held to the largest signed 32-bit value
        // here; start is then within it too. A range of a single number, start equal to end, is
        // allowed.
        if (start.asInteger() > end.asInteger() || end.asInteger() > 2147483647)
            in.fail("the range must run from a start up to an end of at most 2147483647");
        BaseRow r = kind == "runsheet-range"
                        ? row(line, "RunsheetNoMaster", {"RunsheetStartNo", "RunsheetEndno"}, {start, end})
                        : row(line, "ReferenceNoMaster", {"ReferenceStartNo", "ReferenceEndNo"}, {start, end});
        r.replacesTable = true;
        return r;
    }
    if (kind == "series") {
        in.expectFields(4, "BRANCH ARGUMENT | SERIES NAME | START | END");
        db::Value start = in.number(3, "START"), end = in.number(4, "END");
        if (start.asInteger() > end.asInteger())
            in.fail("the series must run from its start up to its end");
        return row(line, "NumberSeriesMaster", {"BranchCode", "SeriesName", "StartNo", "EndNo"},
                   {in.required(1, "the branch argument"), in.required(2, "the series name"), start, end});
    }
    if (kind == "setting") {
        in.expectFields(3, "SOFTWARE | DESCRIPTION | STATUS");
        return row(line, "tab_Settings", {"Software", "Description", "Status"},
                   {in.required(1, "SOFTWARE"), in.required(2, "DESCRIPTION"), in.flag(3, "STATUS")});
    }
    if (kind == "late-arrival") {
        in.expectFields(1, "HH:MM:SS");
        if (!isTimeOfDay(in.text(1)))
            in.fail("the late-arrival time must be written HH:MM:SS, not \"" + in.text(1) + "\"");
        BaseRow r = row(line, "TBL_LATEARRIVAL_TIME", {"LATETIME"}, {in.text(1)});
        r.replacesTable = true;
        return r;
    }
    if (kind == "gst") {
        in.expectFields(2, "MONTH DATABASE | STATUS");
        return row(line, "GstStatusMaster", {"MonthDatabase", "GstStatus"},
                   {in.required(1, "the month database"), in.required(2, "the status")});
    }
    BaseRow r;
    if (kind == "area-type") {
        in.expectFields(2, "ID | NAME");
        r = row(line, "Area_Type_Master", {"Area_TypeID", "Area_Type"}, {in.number(1, "ID"), in.required(2, "NAME")});
    } else if (kind == "area") {
        in.expectFields(5, "CODE | NAME | BRANCH | ACTIVE | AREA TYPE ID");
        r = row(line, "Run_AreaMaster", {"AreaCode", "AreaName", "BranchCode", "ActiveStatus", "Area_TypeID"},
                {in.required(1, "the area code"), in.required(2, "the area name"), in.required(3, "the branch"),
                 in.flag(4, "ACTIVE"), in.number(5, "AREA TYPE ID")});
    } else if (kind == "staff") {
        in.expectFields(3, "CODE | NAME | BRANCH");
        r = row(line, "Run_StaffMaster", {"StaffCode", "StaffName", "BranchCode"},
                {in.number(1, "the staff code"), in.required(2, "the staff name"), in.required(3, "the branch")});
    } else if (kind == "reason") {
        in.expectFields(5, "CODE | NAME | SHORT DESCRIPTION | OFFERED AT ENTRY | ORDER");
        r = row(line, "Run_ReasonMaster", {"ReasonCode", "ReasonName", "SMS_DESC", "DISP_RS_STATUS", "Sorting_Order"},
                {in.required(1, "the reason code"), in.required(2, "the reason name"), in.optional(3),
                 in.flag(4, "OFFERED AT ENTRY"), in.number(5, "ORDER")});
    } else if (kind == "vehicle") {
        in.expectFields(2, "VEHICLE TYPE | ACTIVE");
        r = row(line, "Run_Vehicle_Type_Master", {"Vehicle_Type", "Active_Status"},
                {in.required(1, "the vehicle type"), in.flag(2, "ACTIVE")});
    } else if (kind == "party") {
        in.expectFields(6, "CODE | NAME | ADDRESS 1 | ADDRESS 2 | MOBILE | BRANCH");
        r = row(line, "Run_PartyMaster", {"PartyCode", "PartyName", "Address1", "Address2", "MobileNo", "BranchCode"},
                {in.required(1, "the party code"), in.required(2, "the party name"), in.optional(3), in.optional(4),
                 in.optional(5), in.required(6, "the branch")});
    } else {
        in.fail("unknown kind of row \"" + kind + "\"");
    }
    // Reached by the monthly kinds only, because fail() throws for an unknown kind.
    r.monthly = true;
    return r;
}

} // namespace

std::vector<BaseRow> parseBaseRows(std::string_view text) {
    std::vector<BaseRow> rows;
    // Maps each key to the line that first used it, for the message about a repeat.
    std::map<std::string, int> keys;  // table and key, without regard to case
    int lineNo = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = trim(text.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? text.size() : end + 1;
        // Blank and comment lines are counted too, so the numbers in messages match those of a
        // text editor.
        ++lineNo;
        if (line.empty() || line[0] == '#')
            continue;
        BaseRow r = parseLine(lineNo, split(line));
        // One row per key, and one row in a one-row table.
        std::string key = r.table + "|" + (r.replacesTable ? "" : upper(r.values[0].asText()));
        // A branch argument may have many series, so the series name joins the key, as in
        // "NumberSeriesMaster|MO|DUMMY POD". For other tables the first value is enough: branches
        // "znp" and "ZNP" both give "BranchMaster|ZNP", and the second one fails.
        if (r.table == "NumberSeriesMaster")
            key += "|" + upper(r.values[1].asText());
        // Settings rows are exempt: the first value is the software, which may have several
        // settings.
        if (r.table != "tab_Settings") {
            // emplace leaves an existing entry alone, so it->second is still the line of the first
            // row.
            if (auto [it, fresh] = keys.emplace(key, lineNo); !fresh)
                throw BaseRowsError("line " + std::to_string(lineNo) + ": repeats the " + r.table +
                                    " row of line " + std::to_string(it->second));
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace despatchly::app
