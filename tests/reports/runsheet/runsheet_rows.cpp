#include "runsheet_rows.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"

namespace despatchly::testing {

using common::gMainConnection;

namespace {

db::DateTime dateOf(std::chrono::local_days day) {
    const std::chrono::year_month_day d{day};
    return db::DateTime::date(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                              static_cast<int>(static_cast<unsigned>(d.day())));
}

int serial = 1;

} // namespace

void AddLine(const RunsheetLine& line) {
    gMainConnection->execute(
        "INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, "
        "RunsheetMode, BranchCode, LoadDetails, DeliveryStatus, ReasonCode) "
        "VALUES (?, ?, 'A01', ?, ?, ?, 'Scanner', 'ZNP', ?, ?, ?)",
        {line.runsheetNo, dateOf(line.day), line.origin, line.consignmentNo, serial++, line.load, line.deliveryStatus,
         line.reasonCode.empty() ? db::Value() : db::Value(line.reasonCode)});
}

void AddRunsheet(std::chrono::local_days day, int runsheetNo, const std::string& branch) {
    gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) VALUES (?, ?, ?)",
                             {runsheetNo, dateOf(day), branch});
}

void AddAction(std::chrono::local_days day, const std::string& status, int remainderNo) {
    gMainConnection->execute(
        "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Status, RemainderNo) VALUES (?, ?, ?, ?, ?)",
        {serial, dateOf(day), 90000 + serial, status, remainderNo == 0 ? db::Value() : db::Value(remainderNo)});
    ++serial;
}

} // namespace despatchly::testing
