#include "runsheet/entry/scanner_save.h"

#include "platform/db/command.h"

namespace despatchly::runsheet {

namespace {

constexpr std::string_view kFirstPendingLine =
    "SELECT AreaCode, StaffCode, LoadDetails FROM RunsheetDetails WHERE MachineId = ? AND RunsheetMode = ? "
    "AND RunsheetDate = ? AND RunsheetPrintStatus = 0 ORDER BY SerialNo LIMIT 1";
constexpr std::string_view kRange = "SELECT RunsheetStartNo, RunsheetEndno FROM RunsheetNoMaster LIMIT 1";
constexpr std::string_view kAreaBranch = "SELECT BranchCode FROM Run_AreaMaster WHERE AreaCode = ?";
constexpr std::string_view kCompleteHeader =
    "UPDATE RunsheetMaster SET Contact_Name = ?, Contact_No = ?, Vehicle_Type = ? "
    "WHERE RunsheetNo = ? AND RunsheetDate = ?";
constexpr std::string_view kMarkSaved =
    "UPDATE RunsheetDetails SET RunsheetPrintStatus = 1 WHERE RunsheetNo = ? AND RunsheetDate = ? "
    "AND MachineId = ? AND RunsheetPrintStatus = 0";
constexpr std::string_view kCloseNotDelivered =
    "UPDATE RunsheetDetails SET ReasonCode = RCode, DeliveryStatus = 'N' WHERE RunsheetNo = ? "
    "AND RunsheetDate = ? AND MachineId = ? AND RCode <> 'TD'";

constexpr std::string_view kNumbering = "sp_RunsheetMaster";

} // namespace

std::string CreationText(const db::DateTime& created) {
    db::DateTime seconds = created;
    seconds.millisecond = 0;
    seconds.hasTime = true;
    return seconds.toIsoString();
}

ScannerSaveResult SaveScannerRunsheet(db::Connection& month, db::Connection& admin,
                                      const ScannerSaveRequest& request) {
    ScannerSaveResult result;
    const db::DateTime date = request.owner.day.dateOnly();
    db::Recordset first = month.query(kFirstPendingLine, {request.owner.machine, request.owner.mode, date});
    if (first.eof())
        return result;
    const std::string area = first.field(0).asText();
    const std::string staff = first.field(1).asText();
    const std::int64_t load = first.field(2).isNull() ? 1 : first.field(2).asInteger();

    std::int64_t start = 0, end = 0;
    if (db::Recordset range = admin.query(kRange); !range.eof()) {
        start = range.field(0).asInteger();
        end = range.field(1).asInteger();
    }
    db::Recordset areaRow = month.query(kAreaBranch, {area});
    const std::string branch = areaRow.eof() ? request.branchWithoutArea : areaRow.field(0).asText();

    db::Transaction transaction(month);
    db::Command numbering(month, kNumbering);
    numbering.addOutput("RunsheetNo", db::Value::Kind::Integer);
    numbering.addInput("RunsheetDate", db::Value::Kind::DateTime, date);
    numbering.addInput("AreaCode", db::Value::Kind::Text, area);
    numbering.addInput("StaffCode", db::Value::Kind::Text, staff);
    numbering.addInput("ModE", db::Value::Kind::Text, request.owner.mode);
    numbering.addInput("Count", db::Value::Kind::Integer, request.documentCount);
    numbering.addInput("LoadDetails", db::Value::Kind::Integer, load);
    numbering.addInput("BranchCode", db::Value::Kind::Text, branch);
    numbering.addInput("UserName", db::Value::Kind::Text, request.user);
    numbering.addInput("Date", db::Value::Kind::Text, CreationText(request.created));
    numbering.addInput("MAchine Id", db::Value::Kind::Text, request.owner.machine);
    numbering.addInput("Start No", db::Value::Kind::Integer, start);
    numbering.addInput("End No", db::Value::Kind::Integer, end);
    numbering.execute();
    const db::Value& number = numbering.value(0);
    result.runsheetNo = number.isNull() ? 0 : number.asInteger();
    if (result.runsheetNo == 0) {
        result.outcome = ScannerSaveResult::Outcome::NotNumbered;
        return result;
    }
    month.execute(kCompleteHeader,
                  {request.contactName, request.contactNo, request.vehicleType, result.runsheetNo, date});
    month.execute(kMarkSaved, {result.runsheetNo, date, request.owner.machine});
    month.execute(kCloseNotDelivered, {result.runsheetNo, date, request.owner.machine});
    transaction.commit();
    result.outcome = ScannerSaveResult::Outcome::Saved;
    return result;
}

} // namespace despatchly::runsheet
