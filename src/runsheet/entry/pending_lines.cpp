/*
 * Builds and runs the SQL for RunsheetDetails lines with RunsheetPrintStatus 0, picked by the
 * mode, day and, as a rule, machine of a PendingOwner. The fixed statements get their owner values
 * from ownerParams and are bound to one machine. DeletePendingLine builds its text from
 * OwnerLinesOf instead, which can leave the machine out. Placeholders are filled by position, so a
 * change to a statement's text needs the same change in the order of its values. DeletePendingLine
 * opens its own transaction; the other functions leave that to their caller.
 */
#include "runsheet/entry/pending_lines.h"

#include "common/deletion_log.h"
#include "runsheet/entry/scan_statements.h"

namespace despatchly::runsheet {

namespace {

// kCount, kRead and kDrop pick lines by the same conditions, so a change to the conditions of one
// belongs in the other two.
constexpr std::string_view kCount =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = ? AND RunsheetMode = ? AND RunsheetDate = ? "
    "AND (? = 1 OR RunsheetNo = ?) AND RunsheetPrintStatus = 0";
// ReadPendingLines takes the columns by position, 0 to 11. The LEFT JOIN keeps a line whose area
// has no master row; an inner join would hide it from the list while kCount still counted it.
constexpr std::string_view kRead =
    "SELECT d.SerialNo, d.Origin, d.ConsignmentNo, d.Weight, d.Mobile_No, d.ConsigneeName, d.COD_AMOUNT, "
    "d.NoOfPcs, d.AreaCode, a.AreaName, d.StaffCode, d.BranchCode FROM RunsheetDetails d "
    "LEFT JOIN Run_AreaMaster a ON a.AreaCode = d.AreaCode "
    "WHERE d.MachineId = ? AND d.RunsheetMode = ? AND d.RunsheetDate = ? AND (? = 1 OR d.RunsheetNo = ?) "
    "AND d.RunsheetPrintStatus = 0 ORDER BY d.SerialNo";
constexpr std::string_view kDrop =
    "DELETE FROM RunsheetDetails WHERE MachineId = ? AND RunsheetMode = ? AND RunsheetDate = ? "
    "AND (? = 1 OR RunsheetNo = ?) AND RunsheetPrintStatus = 0";
// Takes twenty values: thirteen to set, the five of ownerParams, then the area and the serial
// number.
constexpr std::string_view kUpdate =
    "UPDATE RunsheetDetails SET Origin = ?, ConsignmentNo = ?, StaffCode = ?, Weight = ?, Mobile_No = ?, "
    "EntryTime = ?, ModiUser = ?, ModiDate = ?, ConsigneeName = ?, RS_SMS_Status = ?, COD_AMOUNT = ?, "
    "NoOfPcs = ?, RCode = ? "
    "WHERE MachineId = ? AND RunsheetMode = ? AND RunsheetDate = ? AND (? = 1 OR RunsheetNo = ?) "
    "AND RunsheetPrintStatus = 0 AND AreaCode = ? AND SerialNo = ?";
// Five values in the order the fixed statements ask for them: machine, mode, day without its time,
// and the two from AddOwnerNumber.
db::Params ownerParams(const PendingOwner& owner) {
    db::Params params{owner.machine, owner.mode, owner.day.dateOnly()};
    AddOwnerNumber(params, owner);
    return params;
}

db::Params ownerParams(const PendingOwner& owner, db::Params more) {
    db::Params params = ownerParams(owner);
    params.insert(params.end(), more.begin(), more.end());
    return params;
}

db::Value textOrNull(const std::string& text) { return text.empty() ? db::Value() : db::Value(text); }

// Null and empty text both give the fallback.
std::string orDefault(const db::Value& value, std::string fallback) {
    return value.isNull() || value.asText().empty() ? fallback : value.asText();
}

} // namespace

// The first value switches the number test off, the second is the number. No number gives 1, 0 and
// matches any line; number 0 gives 0, 0 and matches the unnumbered lines; number 57 gives 0, 57.
void AddOwnerNumber(db::Params& params, const PendingOwner& owner) {
    params.emplace_back(owner.runsheetNo ? 0 : 1);
    params.emplace_back(static_cast<long long>(owner.runsheetNo.value_or(0)));
}

// Text and values grow side by side, so each "?" has its value at the same position. Unlike the
// fixed statements, the number test is added only when there is a number, with no switch value. An
// owner for every machine with number 57 gives mode, day and 57 as its values.
OwnerLines OwnerLinesOf(const PendingOwner& owner) {
    OwnerLines lines;
    if (!owner.everyMachine) {
        lines.condition = "MachineId = ? AND ";
        lines.params.emplace_back(owner.machine);
    }
    lines.condition += "RunsheetMode = ? AND RunsheetDate = ? AND RunsheetPrintStatus = 0";
    lines.params.insert(lines.params.end(), {owner.mode, owner.day.dateOnly()});
    if (owner.runsheetNo) {
        lines.condition += " AND RunsheetNo = ?";
        lines.params.emplace_back(static_cast<long long>(*owner.runsheetNo));
    }
    return lines;
}

db::Params OwnerLines::after(db::Params before) const {
    before.insert(before.end(), params.begin(), params.end());
    return before;
}

db::Params OwnerLines::with(std::initializer_list<db::Value> more) const {
    db::Params all = params;
    all.insert(all.end(), more);
    return all;
}

int CountPendingLines(db::Connection& month, const PendingOwner& owner) {
    return static_cast<int>(month.query(kCount, ownerParams(owner)).field(0).asInteger());
}

std::vector<PendingLine> ReadPendingLines(db::Connection& month, const PendingOwner& owner) {
    std::vector<PendingLine> lines;
    for (db::Recordset rows = month.query(kRead, ownerParams(owner)); !rows.eof(); rows.moveNext()) {
        PendingLine line;
        line.serial = static_cast<int>(rows.field(0).asInteger());
        line.origin = rows.field(1).asText();
        line.consignmentNo = rows.field(2).asInteger();
        // Null weight and amount become the same text a stored zero gives, so the grid shows three
        // and two decimals throughout.
        line.weight = rows.field(3).isNull() ? "0.000" : rows.field(3).asDecimal(3).toString();
        line.mobile = rows.field(4).asText();
        line.consignee = rows.field(5).asText();
        line.cod = rows.field(6).isNull() ? "0.00" : rows.field(6).asDecimal(2).toString();
        line.pieces = orDefault(rows.field(7), "1");
        line.area = rows.field(8).asText();
        line.areaName = rows.field(9).asText();
        line.staff = rows.field(10).asText();
        line.branch = rows.field(11).asText();
        lines.push_back(std::move(line));
    }
    return lines;
}

long long DropPendingLines(db::Connection& month, const PendingOwner& owner) {
    return month.execute(kDrop, ownerParams(owner));
}

void InsertPendingLine(db::Connection& month, const PendingOwner& owner, const NewPendingLine& line) {
    const db::Connection::Statement insert = PendingLineInsert(owner, line);
    month.execute(insert.sql, insert.params);
}

// Only builds the statement, so a caller can run it at once, as InsertPendingLine does, or send it
// together with other work. Of the owner, just the day, mode and machine are bound.
db::Connection::Statement PendingLineInsert(const PendingOwner& owner, const NewPendingLine& line) {
    const ScannedValues& v = line.values;
    // With groupNo 0 and serial 4 the group is 4; with groupNo 2 it stays 2 whatever the serial.
    const int group = line.groupNo != 0 ? line.groupNo : line.serial;
    return {statements::kInsertPendingLine,
            {owner.day.dateOnly(), line.area, v.staff, v.origin, v.consignmentNo, group, line.serial, line.loadNo,
             owner.mode, line.remarks, v.entryTime, line.user, v.stamp, owner.machine, v.weight, v.mobile, v.consignee,
             v.smsFlag, v.cod, line.version, v.pieces, textOrNull(v.deliveryType), line.address1, line.address2,
             line.partyCode, textOrNull(line.branch)},
            true};
}

bool UpdatePendingLine(db::Connection& month, const PendingOwner& owner, const std::string& area, int serial,
                       const ScannedValues& v, const std::string& user) {
    db::Params params{v.origin, v.consignmentNo, v.staff, v.weight, v.mobile, v.entryTime, user, v.stamp,
                      v.consignee, v.smsFlag, v.cod, v.pieces, v.deliveryType};
    // The owner's five values, area and serial follow the values to set, as in the WHERE of
    // kUpdate. A result of no rows is how the caller learns that the line is gone or no longer
    // pending.
    const db::Params owned = ownerParams(owner, {area, serial});
    params.insert(params.end(), owned.begin(), owned.end());
    return month.execute(kUpdate, params) > 0;
}

// Finds the line first, because its serial number is needed for the renumbering once the row is
// gone. With serials 1 to 5, deleting 3 turns 4 into 3 and 5 into 4, so the numbers run on without
// a gap. The entry screen relies on that: it numbers the next line as the count of lines plus one.
bool DeletePendingLine(db::Connection& month, const PendingOwner& owner, const std::string& origin,
                       std::int64_t consignmentNo, const db::DateTime& logDate, const std::string& entryType,
                       const std::string& remarks) {
    const OwnerLines lines = OwnerLinesOf(owner);
    // Shared by the SELECT and the DELETE so that both look for the same consignment; the
    // renumbering uses the owner's condition alone, as it is about the other lines.
    const std::string theLine = " WHERE " + lines.condition + " AND Origin = ? AND ConsignmentNo = ?";
    db::Transaction transaction(month);
    db::Recordset found = month.query("SELECT SerialNo FROM RunsheetDetails" + theLine + " ORDER BY SerialNo",
                                      lines.with({origin, consignmentNo}));
    if (found.eof())
        return false;
    // A line without a serial number leaves the others' numbers as they are.
    const std::int64_t serial = found.field(0).isNull() ? 0 : found.field(0).asInteger();
    common::LogDeletedConsignment(logDate, origin, static_cast<double>(consignmentNo), remarks, entryType);
    month.execute("DELETE FROM RunsheetDetails" + theLine, lines.with({origin, consignmentNo}));
    // Group numbers stay as they were.
    if (serial != 0)
        month.execute("UPDATE RunsheetDetails SET SerialNo = SerialNo - 1 WHERE " + lines.condition +
                          " AND SerialNo > ?",
                      lines.with({serial}));
    transaction.commit();
    return true;
}

} // namespace despatchly::runsheet
