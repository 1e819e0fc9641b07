/*
 * Reads a run sheet number from typed text, decides from the stored lines whether that number is
 * new, can be continued or is taken, looks for a consignment's unclosed line, and saves the
 * sheet's header. SaveManualSheet takes its count from RunsheetDetails, so the sheet's lines must
 * be stored before it is called. It then either updates the header in place or registers it
 * through a stored procedure, and both ways end in one commit step that also carries a query
 * recognising the saved header.
 */
#include "runsheet/entry/manual_sheet.h"

#include "common/typed_numbers.h"
#include "platform/db/command.h"
#include "platform/db/lost_commit.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/computer_lines.h"
#include "runsheet/entry/manual_lines.h"
#include "runsheet/entry/scanner_save.h"

namespace despatchly::runsheet {

namespace {

// A null SerialNo sorts as 0 and LineId breaks ties, so the first row is one definite line even
// when serial numbers repeat or are absent.
constexpr std::string_view kLinesOfNumber =
    "SELECT RunsheetDate, RunsheetMode, AreaCode, StaffCode, SerialNo FROM RunsheetDetails WHERE RunsheetNo = ? "
    "ORDER BY COALESCE(SerialNo, 0) DESC, LineId DESC";
// The fourth parameter turns the load test off when it is 1; when it is 0, only lines with
// LoadDetails 2 count.
constexpr std::string_view kRepeatPending =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = ? AND RunsheetDate = ? AND Origin = ? "
    "AND RunsheetPrintStatus = 0 AND (? = 1 OR LoadDetails = 2)";
constexpr std::string_view kClosedLines =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetMode = ? AND RunsheetNo = ? AND RunsheetDate = ? "
    "AND RunsheetPrintStatus = 1";
constexpr std::string_view kAreaBranch = "SELECT BranchCode FROM Run_AreaMaster WHERE AreaCode = ? ORDER BY BranchCode";
constexpr std::string_view kUpdateHeader =
    "UPDATE RunsheetMaster SET DocumentsCount = ?, ModiUser = ?, ModiDate = SERVER_NOW(), MachineId = ? "
    "WHERE RunsheetNo = ? AND RunsheetDate = ?";
constexpr std::string_view kRegistration = "sp_ManualRunsheet";
// The header once the save's commit was made: its count, from this PC.
constexpr std::string_view kSavedHeader =
    "SELECT 1 FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? AND DocumentsCount = ? AND MachineId = ?";
constexpr const char* kManualMode = "Manual";

std::string text(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

} // namespace

// Reading stops at the first character that is not a digit: "123/4" gives 123, "A12" and "000"
// give none. The limit is tested after each digit, so an overlong number ends as none at the digit
// that passes it.
std::optional<std::int64_t> TypedRunsheetNo(const std::string& text) {
    std::int64_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c - '0');
        if (number > kLargestRunsheetNo)
            return std::nullopt;
    }
    return number == 0 ? std::nullopt : std::optional(number);
}

SheetNumber CheckSheetNumber(db::Connection& month, std::int64_t number, const db::DateTime& date) {
    SheetNumber found;
    db::Recordset lines = month.query(kLinesOfNumber, {static_cast<long long>(number)});
    // No line leaves the default verdict, New, with the other fields empty.
    if (lines.eof())
        return found;
    // The line with the highest serial number alone decides: older lines of
    // another date or mode do not keep the sheet from going on.
    found.date = lines.field(0).asDateTime().dateOnly();
    found.area = text(lines.field(2));
    found.staff = text(lines.field(3));
    found.serial = lines.field(4).isNull() ? 0 : static_cast<int>(lines.field(4).asInteger());
    // Date, area, staff and serial are filled before this test, so an InUse answer carries them
    // too. The two names are looked up only for TakeUp.
    if (found.date != date.dateOnly() || text(lines.field(1)) != kManualMode) {
        found.verdict = SheetNumber::Verdict::InUse;
        return found;
    }
    found.verdict = SheetNumber::Verdict::TakeUp;
    found.areaName = AreaNameOf(month, found.area).value_or("");
    found.staffName = StaffNameOf(month, found.staff).value_or("");
    return found;
}

bool RepeatLinePending(db::Connection& month, const std::string& origin, std::int64_t consignmentNo,
                       const db::DateTime& date, int loadNo) {
    // Load 2 passes 0 and so asks for a second-load line. Any other load number passes 1, and a
    // pending line of either load is enough.
    return month
               .query(kRepeatPending,
                      {static_cast<long long>(consignmentNo), date.dateOnly(), origin, loadNo == 2 ? 0 : 1})
               .field(0)
               .asInteger() > 0;
}

SheetSaved SaveManualSheet(db::Connection& month, const ManualSheetSave& save) {
    const long long number = save.number;
    db::Transaction transaction(month);
    // Counted inside the transaction; the same figure goes into the header and into the query that
    // later recognises that header.
    const long long lines = CountRunsheetLines(month, number, save.date);
    const auto commit = [&](db::Transaction& transaction) {
        db::CommitOrReadBack(month, {kSavedHeader, {number, save.date.dateOnly(), lines, save.machine}},
                             [&] { transaction.commit(); });
    };
    // One closed line of this mode, number and date is enough to take the update path, which
    // writes the count, user, time and machine but leaves area, staff, load and branch as
    // registered.
    const bool closedBefore =
        month.query(kClosedLines, {save.mode, number, save.date.dateOnly()}).field(0).asInteger() > 0;
    if (closedBefore) {
        month.execute(kUpdateHeader, {lines, save.user, save.machine, number, save.date.dateOnly()});
        commit(transaction);
        return SheetSaved::Updated;
    }
    // The rows are sorted, so an area with several rows gives its lowest BranchCode. The fallback
    // branch applies only when the area has no row; a row with a null branch gives an empty text.
    db::Recordset branch = month.query(kAreaBranch, {save.area});
    db::Command registration(month, kRegistration);
    registration.addInput("RunsheetNo", db::Value::Kind::Integer, number);
    registration.addInput("RunsheetDate", db::Value::Kind::DateTime, save.date.dateOnly());
    registration.addInput("AreaCode", db::Value::Kind::Text, save.area);
    registration.addInput("StaffCode", db::Value::Kind::Integer, common::TypedKey(save.staff));
    registration.addInput("Mode", db::Value::Kind::Text, save.mode);
    registration.addInput("Count", db::Value::Kind::Integer, lines);
    registration.addInput("LoadDetails", db::Value::Kind::Integer, save.loadNo);
    registration.addInput("BranchCode", db::Value::Kind::Text, branch.eof() ? save.branchWithoutArea : text(branch.field(0)));
    registration.addInput("UserName", db::Value::Kind::Text, save.user);
    registration.addInput("Date", db::Value::Kind::Text, CreationText(save.now));
    registration.addInput("MAchine Id", db::Value::Kind::Text, save.machine);
    registration.execute();
    commit(transaction);
    return SheetSaved::Registered;
}

} // namespace despatchly::runsheet
