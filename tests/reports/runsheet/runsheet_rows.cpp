/*
 * Puts rows straight into the tables the run sheet reports read, through the shared main
 * connection and with bound parameters. The tests can so set up a report's input without driving
 * the entry screens. AddLine, AddAction and AddTimedLine draw on one counter, so mixing them
 * leaves gaps in each one's numbers but repeats none within a run. Optional texts and numbers go
 * in as a default db::Value when the caller leaves them empty or zero.
 */
#include "runsheet_rows.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "report_station.h"

namespace despatchly::testing {

using common::gMainConnection;

namespace {

// Lives as long as the test process and is not set back here, so a test should not expect a
// particular serial number in its rows.
int serial = 1;

} // namespace

// The serial number comes from the counter, while the consignment number is the caller's and
// defaults to 0.
void AddLine(const RunsheetLine& line) {
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
        "RunsheetMode, BranchCode, LoadDetails, DeliveryStatus, ReasonCode) "
        "VALUES (?, ?, 'A01', ?, ?, ?, 'Scanner', 'ZNP', ?, ?, ?)",
        {line.runsheetNo, DateOf(line.day), line.origin, line.consignmentNo, serial++, line.load, line.deliveryStatus,
         line.reasonCode.empty() ? db::Value() : db::Value(line.reasonCode)});
}

void AddRunsheet(std::chrono::local_days day, int runsheetNo, const std::string& branch) {
    gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) VALUES (?, ?, ?)",
                             {runsheetNo, DateOf(day), branch});
}

void AddAction(std::chrono::local_days day, const std::string& status, int remainderNo) {
    // The counter is read twice in the list and raised afterwards, so both numbers of a row agree:
    // at 5 the reference is 5 and the consignment 90005.
    gMainConnection->execute(
        "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Status, RemainderNo) VALUES (?, ?, ?, ?, ?)",
        {serial, DateOf(day), 90000 + serial, status, remainderNo == 0 ? db::Value() : db::Value(remainderNo)});
    ++serial;
}

void AddHeader(const RunsheetHeader& header) {
    gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
                             "DocumentsCount, BranchCode, CreateUser, MachineId) VALUES (?, ?, ?, ?, ?, ?, 'ZNP', ?, ?)",
                             {header.runsheetNo, DateOf(header.day), header.area, header.staff,
                              header.mode.empty() ? db::Value() : db::Value(header.mode), header.documents,
                              header.user, header.machine});
}

void AddTimedLine(std::chrono::local_days day, int runsheetNo, const std::string& area, int serialNo,
                  const std::string& areaName, const std::string& entryTime) {
    // Here the counter makes the consignment number, from 60000 up; the serial number stored is
    // the caller's.
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
        "RunsheetMode, BranchCode, AreaName, EntryTime) VALUES (?, ?, ?, 'BLR', ?, ?, 'Scanner', 'ZNP', ?, ?)",
        {runsheetNo, DateOf(day), area, 60000 + serial++, serialNo,
         areaName.empty() ? db::Value() : db::Value(areaName), entryTime.empty() ? db::Value() : db::Value(entryTime)});
}

void AddArea(const std::string& code, const std::string& name) {
    gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES (?, ?, 'ZNP')",
                             {code, name});
}

void AddStaff(long long code, const std::string& name) {
    gMainConnection->execute("INSERT INTO Run_StaffMaster (StaffCode, StaffName, BranchCode) VALUES (?, ?, 'ZNP')",
                             {code, name});
}

} // namespace despatchly::testing
