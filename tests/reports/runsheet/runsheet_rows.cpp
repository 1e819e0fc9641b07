#include "runsheet_rows.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "report_station.h"

namespace despatchly::testing {

using common::gMainConnection;

namespace {

int serial = 1;

} // namespace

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
    gMainConnection->execute(
        "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Status, RemainderNo) VALUES (?, ?, ?, ?, ?)",
        {serial, DateOf(day), 90000 + serial, status, remainderNo == 0 ? db::Value() : db::Value(remainderNo)});
    ++serial;
}

} // namespace despatchly::testing
