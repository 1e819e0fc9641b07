#include "runsheet/entry/scanner_save.h"

#include "platform/db/command.h"
#include "platform/db/lost_commit.h"

#include <optional>
#include <utility>

namespace despatchly::runsheet {

namespace {

// With the number of the pending lines.
constexpr std::string_view kFirstPendingLine =
    "SELECT AreaCode, StaffCode, LoadDetails, COUNT(*) OVER () FROM RunsheetDetails WHERE MachineId = ? "
    "AND RunsheetMode = ? AND RunsheetDate = ? AND RunsheetPrintStatus = 0 ORDER BY SerialNo LIMIT 1";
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

// A save of the PC cut short after the routine numbered its lines: lines of
// the PC still unsaved under a number whose header is the PC's.
constexpr std::string_view kUnfinishedSave =
    "SELECT d.RunsheetNo FROM RunsheetDetails d JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo "
    "AND m.RunsheetDate = d.RunsheetDate AND m.MachineId = d.MachineId AND m.RunsheetMode = d.RunsheetMode "
    "WHERE d.MachineId = ? AND d.RunsheetMode = ? AND d.RunsheetDate = ? AND d.RunsheetPrintStatus = 0 "
    "AND d.RunsheetNo <> 0 ORDER BY d.RunsheetNo LIMIT 1";
constexpr std::string_view kNumberLaterLines =
    "UPDATE RunsheetDetails SET RunsheetNo = ? WHERE MachineId = ? AND RunsheetMode = ? AND RunsheetDate = ? "
    "AND RunsheetNo = 0 AND RunsheetPrintStatus = 0";
constexpr std::string_view kRecountHeader =
    "UPDATE RunsheetMaster SET DocumentsCount = (SELECT COUNT(*) FROM RunsheetDetails d WHERE d.RunsheetNo = ? "
    "AND d.RunsheetDate = ?) WHERE RunsheetNo = ? AND RunsheetDate = ?";

constexpr std::string_view kRunsheetLines =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ?";

constexpr std::string_view kNumbering = "sp_RunsheetMaster";

// Finds the PC's lines saved under the new number: the save was committed.
constexpr std::string_view kSavedUnderNumber =
    "SELECT 1 FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? AND MachineId = ? "
    "AND RunsheetPrintStatus = 1 LIMIT 1";

// Commits the save numbered `number`; an answer lost is read back, and one
// that cannot be is thrown as a save in doubt.
template <class Commit>
void commitSave(db::Connection& month, const ScannerSaveRequest& request, std::int64_t number,
                const db::DateTime& date, Commit&& commit) {
    try {
        db::CommitOrReadBack(month, {kSavedUnderNumber, {number, date, request.owner.machine}},
                             std::forward<Commit>(commit));
    } catch (const db::DbError& error) {
        if (error.code() == db::DbError::Code::OutcomeUnknown)
            throw SaveInDoubt(error, number);
        throw;
    }
}

// What follows the numbering: the header's contact and vehicle, the lines
// saved, the lines of another delivery type than "TD" closed with it.
void closeRunsheet(db::Connection& month, const ScannerSaveRequest& request, std::int64_t number,
                   const db::DateTime& date) {
    month.execute(kMarkSaved, {number, date, request.owner.machine});
    if (!request.tripDetails)
        return;
    month.execute(kCompleteHeader, {request.contactName, request.contactNo, request.vehicleType, number, date});
    month.execute(kCloseNotDelivered, {number, date, request.owner.machine});
}

// Finishes the PC's save that was cut short, if there is one, under the
// number it got, with the lines stored since: all of it in the monthly
// database, so in one transaction.
std::optional<std::int64_t> finishUnfinishedSave(db::Connection& month, const ScannerSaveRequest& request,
                                                 const db::DateTime& date) {
    const PendingOwner& owner = request.owner;
    db::Recordset unfinished = month.query(kUnfinishedSave, {owner.machine, owner.mode, date});
    if (unfinished.eof())
        return std::nullopt;
    const std::int64_t number = unfinished.field(0).asInteger();
    db::Transaction transaction(month);
    month.execute(kNumberLaterLines, {number, owner.machine, owner.mode, date});
    month.execute(kRecountHeader, {number, date, number, date});
    closeRunsheet(month, request, number, date);
    commitSave(month, request, number, date, [&] { transaction.commit(); });
    return number;
}

} // namespace

bool RunsheetSavedUnder(db::Connection& month, const PendingOwner& owner, std::int64_t runsheetNo) {
    return !month.query(kSavedUnderNumber, {runsheetNo, owner.day.dateOnly(), owner.machine}).eof();
}

long long CountRunsheetLines(db::Connection& month, std::int64_t runsheetNo, const db::DateTime& day) {
    return month.query(kRunsheetLines, {runsheetNo, day.dateOnly()}).field(0).asInteger();
}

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
    const std::int64_t load = request.loadNo ? *request.loadNo : first.field(2).isNull() ? 1 : first.field(2).asInteger();
    const std::int64_t lines = first.field(3).asInteger();
    if (std::optional<std::int64_t> finished = finishUnfinishedSave(month, request, date)) {
        result.runsheetNo = *finished;
        result.outcome = ScannerSaveResult::Outcome::Saved;
        return result;
    }

    std::int64_t start = 0, end = 0;
    if (db::Recordset range = admin.query(kRange); !range.eof()) {
        start = range.field(0).asInteger();
        end = range.field(1).asInteger();
    }
    db::Recordset areaRow = month.query(kAreaBranch, {area});
    const std::string branch = areaRow.eof() ? request.branchWithoutArea : areaRow.field(0).asText();

    // One transaction for all of it where it commits as one with the number
    // series; otherwise the routine commits its number, then the header and
    // lines, each on its own, and the rest follows (a save cut short in
    // between is finished by the next save, which gets the same number).
    std::optional<db::Transaction> whole;
    if (month.commitsWithAdministration())
        whole.emplace(month);
    db::Command numbering(month, kNumbering);
    numbering.addOutput("RunsheetNo", db::Value::Kind::Integer);
    numbering.addInput("RunsheetDate", db::Value::Kind::DateTime, date);
    numbering.addInput("AreaCode", db::Value::Kind::Text, area);
    numbering.addInput("StaffCode", db::Value::Kind::Text, staff);
    numbering.addInput("ModE", db::Value::Kind::Text, request.owner.mode);
    numbering.addInput("Count", db::Value::Kind::Integer, lines);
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
    db::Transaction rest(month, db::Transaction::Mode::JoinOpen);
    closeRunsheet(month, request, result.runsheetNo, date);
    rest.commit();
    if (whole)
        commitSave(month, request, result.runsheetNo, date, [&] { whole->commit(); });
    result.outcome = ScannerSaveResult::Outcome::Saved;
    return result;
}

} // namespace despatchly::runsheet
