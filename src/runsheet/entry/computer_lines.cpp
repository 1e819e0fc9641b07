#include "runsheet/entry/computer_lines.h"

#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/scan_checks.h"
#include "runsheet/entry/scan_statements.h"
#include "runsheet/entry/scanner_save.h"

#include <charconv>

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kStaffName = "SELECT StaffName FROM Run_StaffMaster WHERE StaffCode = ?";
constexpr std::string_view kStaffList = "SELECT StaffName, StaffCode FROM Run_StaffMaster ORDER BY StaffCode";
constexpr std::string_view kLinesOfDay =
    "SELECT DeliveryStatus, LoadDetails FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? "
    "AND RunsheetDate = ?";
constexpr std::string_view kInsertLine =
    "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, StaffCode, Origin, ConsignmentNo, "
    "ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, GroupNo, SerialNo, DeliveryStatus, LoadDetails, "
    "RunsheetMode, RunsheetPrintStatus, EntryTime, CreateUser, CreateDate, MachineId, Ver_No) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'D', ?, ?, 0, ?, ?, SERVER_NOW(), ?, ?)";
// A line without a serial number counts as the lowest.
constexpr std::string_view kLastOfNumber =
    "SELECT d.RunsheetDate, d.AreaCode, a.AreaName, d.StaffCode, d.SerialNo, d.RunsheetPrintStatus "
    "FROM RunsheetDetails d LEFT JOIN Run_AreaMaster a ON a.AreaCode = d.AreaCode WHERE d.RunsheetNo = ? "
    "ORDER BY COALESCE(d.SerialNo, 0) DESC, d.LineId DESC LIMIT 1";
constexpr std::string_view kRegistration = "sp_ManualRunsheet";
// The line once its commit was made, for a commit whose answer was lost:
// this PC's line of the load, typed at that time.
constexpr std::string_view kStoredLine =
    "SELECT 1 FROM RunsheetDetails WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ? AND LoadDetails = ? "
    "AND MachineId = ? AND EntryTime = ?";

std::string text(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

// A staff code as the master keeps it: digits only.
std::optional<long long> staffNumber(const std::string& code) {
    long long number = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
    if (code.empty() || error != std::errc() || end != code.data() + code.size())
        return std::nullopt;
    return number;
}

} // namespace

std::optional<std::string> StaffNameOf(db::Connection& month, const std::string& code) {
    const std::optional<long long> number = staffNumber(code);
    if (!number)
        return std::nullopt;
    db::Recordset row = month.query(kStaffName, {*number});
    if (row.eof())
        return std::nullopt;
    return text(row.field(0));
}

int FillStaffList(db::Connection& month, ui::ListBox& list) { return FillPickList(list, month.query(kStaffList)); }

std::string RefusalMessage(ComputerRefusal refusal, std::int64_t consignmentNo) {
    switch (refusal) {
    case ComputerRefusal::NotOnLocalManifest:
        return "Consignment Number : " + std::to_string(consignmentNo) + " Not Scanned in Local Manifest";
    case ComputerRefusal::NotOnFirstLoad: return "Consignment Number Not Found in Ist Load.....";
    case ComputerRefusal::AlreadyExists: break;
    }
    return "Consignment Number Already Exists on the above origin";
}

std::optional<ComputerRefusal> CheckComputerConsignment(db::Connection& month, const std::string& origin,
                                                        std::int64_t consignmentNo, const db::DateTime& day,
                                                        int loadNo, bool localManifestCheck) {
    const long long number = consignmentNo;
    if (localManifestCheck && month.query(statements::kOnLocalManifest, {number, origin, day.dateOnly()}).eof())
        return ComputerRefusal::NotOnLocalManifest;
    db::Recordset lines = month.query(kLinesOfDay, {number, origin, day.dateOnly()});
    if (lines.eof())
        return loadNo == 1 ? std::nullopt : std::optional(ComputerRefusal::NotOnFirstLoad);
    if (loadNo == 1)
        return ComputerRefusal::AlreadyExists;
    for (; !lines.eof(); lines.moveNext()) {
        const bool firstLoadNotDelivered = text(lines.field(0)) == "N" && !lines.field(1).isNull() &&
                                           lines.field(1).asInteger() == 1;
        if (!firstLoadNotDelivered)
            return ComputerRefusal::AlreadyExists;
    }
    return std::nullopt;
}

std::optional<ComputerRefusal> StoreComputerLine(db::Connection& month, const ComputerLine& line,
                                                 bool localManifestCheck) {
    const PendingOwner& owner = line.owner;
    db::Transaction transaction(month);
    TakeScanLock(month);
    if (auto refusal = CheckComputerConsignment(month, line.origin, line.consignmentNo, owner.day, line.loadNo,
                                                localManifestCheck))
        return refusal;
    month.execute(kInsertLine, {static_cast<long long>(owner.runsheetNo.value_or(0)), owner.day.dateOnly(), line.area,
                                line.staff, line.origin, static_cast<long long>(line.consignmentNo), line.consignee,
                                line.address1, line.address2, line.groupNo, line.serial, line.loadNo, owner.mode,
                                line.entryTime, line.user, owner.machine, line.version});
    db::CommitOrReadBack(month,
                         {kStoredLine, {owner.day.dateOnly(), line.origin, static_cast<long long>(line.consignmentNo),
                                        line.loadNo, owner.machine, line.entryTime}},
                         [&] { transaction.commit(); });
    return std::nullopt;
}

ComputerLine TypedLine(PendingOwner owner, std::string area, std::string staff, std::string origin,
                       std::int64_t consignmentNo, int groupNo, int serial, const ui::Clock& clock) {
    ComputerLine line;
    line.owner = std::move(owner);
    line.area = std::move(area);
    line.staff = std::move(staff);
    line.origin = std::move(origin);
    line.consignmentNo = consignmentNo;
    line.groupNo = groupNo;
    line.serial = serial;
    line.loadNo = common::gLoadNo;
    line.entryTime = ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(clock.now()), "HH:mm:ss");
    line.user = common::gUserName;
    line.version = common::gAppVersion;
    return line;
}

std::optional<TypedNumberLine> LastLineOfNumber(db::Connection& month, std::int64_t runsheetNo) {
    db::Recordset row = month.query(kLastOfNumber, {static_cast<long long>(runsheetNo)});
    if (row.eof())
        return std::nullopt;
    TypedNumberLine line;
    line.date = row.field(0).asDateTime().dateOnly();
    line.area = text(row.field(1));
    line.areaName = text(row.field(2));
    line.staff = text(row.field(3));
    line.serial = row.field(4).isNull() ? 0 : static_cast<int>(row.field(4).asInteger());
    line.printed = row.field(5).asInteger() == 1;
    return line;
}

bool RegisterComputerRunsheet(db::Connection& month, const ComputerManualSave& save) {
    const PendingOwner& owner = save.owner;
    db::Transaction transaction(month);
    const std::vector<PendingLine> lines = ReadPendingLines(month, owner);
    if (lines.empty())
        return false;
    db::Command registration(month, kRegistration);
    registration.addInput("RunsheetNo", db::Value::Kind::Integer, static_cast<long long>(owner.runsheetNo.value_or(0)));
    registration.addInput("RunsheetDate", db::Value::Kind::DateTime, owner.day.dateOnly());
    registration.addInput("AreaCode", db::Value::Kind::Text, lines.front().area);
    registration.addInput("StaffCode", db::Value::Kind::Text, lines.front().staff);
    registration.addInput("ModE", db::Value::Kind::Text, owner.mode);
    registration.addInput("Count", db::Value::Kind::Integer,
                          CountRunsheetLines(month, owner.runsheetNo.value_or(0), owner.day));
    registration.addInput("BranchCode", db::Value::Kind::Text, save.branch);
    registration.addInput("UserName", db::Value::Kind::Text, save.user);
    registration.addInput("Date", db::Value::Kind::Text, CreationText(save.now));
    registration.addInput("MAchine Id", db::Value::Kind::Text, owner.machine);
    registration.execute();
    transaction.commit();
    return true;
}

} // namespace despatchly::runsheet
