#include "runsheet/entry/manual_lines.h"

#include "common/deletion_log.h"
#include "platform/db/command.h"
#include "platform/db/lost_commit.h"
#include "runsheet/entry/manual_statements.h"
#include "runsheet/entry/scan_checks.h"
#include "runsheet/entry/scanner_save.h"

#include <functional>

namespace despatchly::runsheet {

namespace {

using namespace manual_statements;

constexpr std::string_view kHeadersOfNumber =
    "SELECT RunsheetNo, RunsheetDate, RunsheetMode, AreaCode, StaffCode FROM RunsheetMaster WHERE RunsheetNo = ? "
    "ORDER BY RunsheetDate, RunsheetMode";
constexpr std::string_view kLinesOfNumber =
    "SELECT RunsheetNo, RunsheetDate, RunsheetMode, AreaCode, StaffCode FROM RunsheetDetails WHERE RunsheetNo = ? "
    "ORDER BY RunsheetDate, RunsheetMode, SerialNo";
constexpr std::string_view kDropLines =
    "DELETE FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? AND RunsheetMode = ?";
constexpr std::string_view kLines =
    "SELECT SerialNo, Origin, ConsignmentNo, Weight, ReasonCode FROM RunsheetDetails WHERE RunsheetMode = ? "
    "AND RunsheetDate = ? AND RunsheetNo = ? ORDER BY SerialNo";
constexpr std::string_view kAreaName = "SELECT AreaName FROM Run_AreaMaster WHERE AreaCode = ?";
constexpr std::string_view kNumberSaved = "SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = ?";
constexpr std::string_view kUpdateLine =
    "UPDATE RunsheetDetails SET Origin = ?, ConsignmentNo = ?, ReasonCode = ?, ModiUser = ?, "
    "ModiDate = SERVER_NOW(), Remarks = ?, Weight = ? WHERE RunsheetMode = ? AND StaffCode = ? AND AreaCode = ? "
    "AND RunsheetDate = ? AND SerialNo = ? AND RunsheetNo = ?";
constexpr std::string_view kSerialOf =
    "SELECT SerialNo FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetMode = ? AND RunsheetDate = ? "
    "AND Origin = ? AND ConsignmentNo = ? ORDER BY SerialNo";
constexpr std::string_view kDeleteHeader =
    "DELETE FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetMode = ? AND RunsheetDate = ?";
constexpr std::string_view kDeleteLine =
    "DELETE FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetMode = ? AND RunsheetDate = ? AND Origin = ? "
    "AND ConsignmentNo = ?";
// Group numbers stay as they were.
constexpr std::string_view kCloseUp =
    "UPDATE RunsheetDetails SET SerialNo = SerialNo - 1 WHERE RunsheetNo = ? AND RunsheetMode = ? "
    "AND RunsheetDate = ? AND SerialNo > ?";
constexpr std::string_view kUpdateReason =
    "UPDATE RunsheetDetails SET ReasonCode = ?, RCode = ?, ModiUser = ?, ModiDate = SERVER_NOW(), "
    "BLR_DS_UPDATE_STATUS = 0 WHERE RunsheetNo = ? AND RunsheetDate = ? AND ConsignmentNo = ? AND Origin = ?";
constexpr std::string_view kHeaderOnDate =
    "SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?";
constexpr std::string_view kFirstLine =
    "SELECT AreaCode, StaffCode, LoadDetails FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? "
    "AND RunsheetMode = ? ORDER BY SerialNo LIMIT 1";
constexpr std::string_view kAreaBranch = "SELECT BranchCode FROM Run_AreaMaster WHERE AreaCode = ? LIMIT 1";
constexpr std::string_view kRecountHeader =
    "UPDATE RunsheetMaster SET DocumentsCount = ?, ModiUser = ?, ModiDate = SERVER_NOW(), MachineId = ? "
    "WHERE RunsheetNo = ? AND RunsheetDate = ?";
constexpr std::string_view kHeaderContact =
    "UPDATE RunsheetMaster SET Contact_Name = ?, Contact_No = ? WHERE RunsheetNo = ? AND RunsheetDate = ?";
constexpr std::string_view kCloseLines =
    "UPDATE RunsheetDetails SET RunsheetPrintStatus = 1 WHERE RunsheetNo = ? AND RunsheetDate = ? "
    "AND RunsheetPrintStatus = 0";
// The save once its commit was made: the header with its contact and count,
// and no line of the sheet left open.
constexpr std::string_view kSavedSheet =
    "SELECT 1 FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? AND Contact_Name = ? AND Contact_No = ? "
    "AND DocumentsCount = ? AND NOT EXISTS (SELECT 1 FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? "
    "AND RunsheetPrintStatus = 0)";

constexpr std::string_view kRegistration = "sp_ManualRunSheet";

std::string text(const db::Value& value) { return value.asText(); }

// The first row of `rows` (number, date, mode, area, staff) that `keep`
// picks, as the check's row.
template <class Keep>
std::optional<NumberCheck> firstRow(db::Recordset& rows, NumberCheck::Verdict verdict, Keep keep) {
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (!keep(rows.field(1).asDateTime().dateOnly(), text(rows.field(2))))
            continue;
        NumberCheck check;
        check.verdict = verdict;
        check.rowNumber = rows.field(0).asInteger();
        check.rowDate = rows.field(1).asDateTime().dateOnly();
        check.area = text(rows.field(3));
        check.staff = text(rows.field(4));
        return check;
    }
    return std::nullopt;
}

NumberCheck verdictOf(db::Recordset& rows, const ManualRunsheet& sheet, NumberCheck::Verdict found) {
    using Verdict = NumberCheck::Verdict;
    const db::DateTime day = sheet.date.dateOnly();
    if (auto other = firstRow(rows, Verdict::OtherDate, [&](const db::DateTime& d, const std::string&) {
            return d != day;
        }))
        return *other;
    if (auto other = firstRow(rows, Verdict::OtherMode, [&](const db::DateTime&, const std::string& m) {
            return m != sheet.mode;
        }))
        return *other;
    if (auto own = firstRow(rows, found, [](const db::DateTime&, const std::string&) { return true; }))
        return *own;
    return {};
}

EarlierLine earlierLine(const db::Recordset& row) {
    EarlierLine line;
    line.runsheetNo = row.field(0).asInteger();
    line.date = row.field(1).asDateTime().dateOnly();
    line.reason = text(row.field(2));
    line.serial = row.field(3).isNull() ? 0 : static_cast<int>(row.field(3).asInteger());
    if (!row.field(4).isNull())
        line.pageNo = row.field(4).asInteger();
    line.branch = text(row.field(5));
    line.staff = text(row.field(6));
    line.areaName = text(row.field(7));
    return line;
}

// The line that decides, and its outcome; none when every line has a
// non-delivery reason.
std::optional<ManualScan> deciding(db::Recordset& lines, std::int64_t typedNumber) {
    using Outcome = ManualScan::Outcome;
    const std::pair<Outcome, std::function<bool(const EarlierLine&)>> order[] = {
        {Outcome::SameRunsheet, [&](const EarlierLine& l) { return l.runsheetNo == typedNumber; }},
        {Outcome::Delivered, [](const EarlierLine& l) { return l.reason == "DE"; }},
        {Outcome::NotUpdated, [](const EarlierLine& l) { return l.reason == "TD"; }},
        {Outcome::OnRunsheet, [](const EarlierLine& l) { return l.reason.empty(); }},
    };
    std::vector<EarlierLine> all;
    for (; !lines.eof(); lines.moveNext())
        all.push_back(earlierLine(lines));
    for (const auto& [outcome, matches] : order)
        for (const EarlierLine& line : all)
            if (matches(line))
                return ManualScan{outcome, line, 0};
    return std::nullopt;
}

} // namespace

NumberCheck CheckManualNumber(db::Connection& month, const ManualRunsheet& sheet) {
    db::Recordset headers = month.query(kHeadersOfNumber, {sheet.number});
    if (!headers.eof())
        return verdictOf(headers, sheet, NumberCheck::Verdict::Saved);
    db::Recordset lines = month.query(kLinesOfNumber, {sheet.number});
    if (lines.eof())
        return {};
    return verdictOf(lines, sheet, NumberCheck::Verdict::Stored);
}

long long DropManualLines(db::Connection& month, const ManualRunsheet& sheet) {
    db::Transaction transaction(month);
    const long long dropped = month.execute(kDropLines, {sheet.number, sheet.date.dateOnly(), sheet.mode});
    transaction.commit();
    return dropped;
}

std::vector<ManualLine> ReadManualLines(db::Connection& month, const ManualRunsheet& sheet) {
    std::vector<ManualLine> lines;
    for (db::Recordset rows = month.query(kLines, {sheet.mode, sheet.date.dateOnly(), sheet.number}); !rows.eof();
         rows.moveNext()) {
        ManualLine line;
        line.serial = rows.field(0).isNull() ? 0 : static_cast<int>(rows.field(0).asInteger());
        line.origin = text(rows.field(1));
        line.consignmentNo = rows.field(2).isNull() ? 0 : rows.field(2).asInteger();
        line.weight = rows.field(3).isNull() ? "0.000" : rows.field(3).asDecimal(3).toString();
        line.reason = text(rows.field(4));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::string> AreaNameOf(db::Connection& month, const std::string& area) {
    db::Recordset row = month.query(kAreaName, {area});
    if (row.eof())
        return std::nullopt;
    return text(row.field(0));
}

bool ManualNumberSaved(db::Connection& month, std::int64_t number) {
    return month.query(kNumberSaved, {number}).field(0).asInteger() > 0;
}

ManualScan ScanManualConsignment(db::Connection& month, const ManualScanRequest& request) {
    const ManualRunsheet& sheet = request.sheet;
    const db::DateTime day = sheet.date.dateOnly();
    db::Transaction transaction(month);
    TakeScanLock(month);
    db::Recordset lines = month.query(kConsignmentLines, {request.consignmentNo, request.origin});
    const bool onNoRunsheet = lines.eof();
    if (onNoRunsheet && request.loadNo == 2)
        return {ManualScan::Outcome::NotOnFirstLoad, {}, 0};
    if (!onNoRunsheet)
        if (std::optional<ManualScan> refused = deciding(lines, sheet.number))
            return *refused;
    if (request.editSerial != 0) {
        month.execute(kUpdateLine, {request.origin, request.consignmentNo, request.reason, request.user,
                                    request.remarks, request.weight, sheet.mode, request.staff, request.area, day,
                                    request.editSerial, sheet.number});
        transaction.commit();
        return {ManualScan::Outcome::Stored, {}, request.editSerial};
    }
    // The run sheet's lines (of any date and mode) keep one area and staff.
    if (db::Recordset first = month.query(kFirstLineOfNumber, {sheet.number});
        !first.eof() && (text(first.field(0)) != request.area || text(first.field(1)) != request.staff))
        return {ManualScan::Outcome::WrongAreaOrStaff, {}, 0};
    const int serial =
        static_cast<int>(month.query(kCountLines, {sheet.number, day, sheet.mode}).field(0).asInteger()) + 1;
    month.execute(kInsertLine, {sheet.number, day, request.area, request.staff, request.origin,
                                request.consignmentNo, serial, serial, request.loadNo, sheet.mode,
                                request.entryTime, request.user, request.machine, sheet.number, request.remarks,
                                request.weight, request.version, request.reason, request.reason, request.branch});
    transaction.commit();
    return {ManualScan::Outcome::Stored, {}, serial};
}

bool DeleteManualLine(db::Connection& month, const ManualRunsheet& sheet, const std::string& origin,
                      std::int64_t consignmentNo, const std::string& entryType, const std::string& remarks) {
    const db::DateTime day = sheet.date.dateOnly();
    db::Transaction transaction(month);
    db::Recordset found = month.query(kSerialOf, {sheet.number, sheet.mode, day, origin, consignmentNo});
    if (found.eof())
        return false;
    const std::int64_t serial = found.field(0).isNull() ? 0 : found.field(0).asInteger();
    common::LogDeletedConsignment(day, origin, static_cast<double>(consignmentNo), remarks, entryType);
    if (month.query(kCountLines, {sheet.number, day, sheet.mode}).field(0).asInteger() <= 1)
        month.execute(kDeleteHeader, {sheet.number, sheet.mode, day});
    month.execute(kDeleteLine, {sheet.number, sheet.mode, day, origin, consignmentNo});
    if (serial != 0)
        month.execute(kCloseUp, {sheet.number, sheet.mode, day, serial});
    transaction.commit();
    return true;
}

void UpdateEarlierReason(db::Connection& month, const EarlierLine& line, const std::string& origin,
                         std::int64_t consignmentNo, const std::string& reason, const std::string& user) {
    month.execute(kUpdateReason, {reason, reason, user, line.runsheetNo, line.date.dateOnly(), consignmentNo, origin});
}

int SaveManualRunsheet(db::Connection& month, const ManualSaveRequest& request) {
    const ManualRunsheet& sheet = request.sheet;
    const db::DateTime day = sheet.date.dateOnly();
    db::Transaction transaction(month);
    const bool headerExists = month.query(kHeaderOnDate, {sheet.number, day}).field(0).asInteger() > 0;
    const int count = static_cast<int>(month.query(kCountLines, {sheet.number, day, sheet.mode}).field(0).asInteger());
    db::Recordset first = month.query(kFirstLine, {sheet.number, day, sheet.mode});
    if (first.eof())
        return 0;
    if (headerExists) {
        month.execute(kRecountHeader, {count, request.user, request.machine, sheet.number, day});
    } else {
        const std::string area = text(first.field(0));
        db::Recordset areaRow = month.query(kAreaBranch, {area});
        db::Command registration(month, kRegistration);
        registration.addInput("RunsheetNo", db::Value::Kind::Integer, sheet.number);
        registration.addInput("RunsheetDate", db::Value::Kind::DateTime, day);
        registration.addInput("AreaCode", db::Value::Kind::Text, area);
        registration.addInput("StaffCode", db::Value::Kind::Text, text(first.field(1)));
        registration.addInput("ModE", db::Value::Kind::Text, sheet.mode);
        registration.addInput("Count", db::Value::Kind::Integer, count);
        registration.addInput("LoadDetails", db::Value::Kind::Integer,
                              first.field(2).isNull() ? std::int64_t(1) : first.field(2).asInteger());
        registration.addInput("BranchCode", db::Value::Kind::Text,
                              areaRow.eof() ? request.branchWithoutArea : text(areaRow.field(0)));
        registration.addInput("UserName", db::Value::Kind::Text, request.user);
        registration.addInput("Date", db::Value::Kind::Text, CreationText(request.now));
        registration.addInput("MAchine Id", db::Value::Kind::Text, request.machine);
        registration.execute();
    }
    month.execute(kHeaderContact, {request.contactName, request.contactNo, sheet.number, day});
    month.execute(kCloseLines, {sheet.number, day});
    db::CommitOrReadBack(month, {kSavedSheet, {sheet.number, day, request.contactName, request.contactNo, count,
                                               sheet.number, day}},
                         [&] { transaction.commit(); });
    return count;
}

} // namespace despatchly::runsheet
