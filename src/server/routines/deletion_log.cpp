// SP_DeleteConNo: one row of the deletion log per deleted consignment line,
// written inside the caller's transaction when one is open.

#include "platform/db/connection.h"
#include "platform/sys/utf8.h"
#include "server/routines/routines.h"

namespace despatchly::server {

namespace {

constexpr std::string_view kName = "SP_DeleteConNo";
constexpr std::size_t kRemarksLength = 30;

constexpr std::string_view kInsertLog =
    "INSERT INTO tab_Deleted (EntryDate, origin, ConsignmentNo, EntryType, Remarks, MachineId, CreateUser, "
    "CreateDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";

// EDate, Origin, ConsignmetnNo, EntryType, Remarks, MachineId, CreateUser,
// CreateDate. Remarks longer than the column are cut rather than refused,
// so a deletion is never blocked by its log line.
db::Recordset logDeletion(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kName, p, 8);
    db::Params row{dateInput(kName, p, 0).dateOnly(),
                   textInput(kName, p, 1),
                   integerInput(kName, p, 2),
                   textInput(kName, p, 3)};
    std::string remarks = optionalTextInput(p, 4);
    row.push_back(p[4].value.isNull() ? db::Value() : db::Value(sys::utf8Substr(remarks, 0, kRemarksLength)));
    row.push_back(optionalTextInput(p, 5));
    row.push_back(textInput(kName, p, 6));
    row.push_back(dateInput(kName, p, 7));
    db::Transaction transaction(connection, db::Transaction::Mode::JoinOpen);
    connection.execute(kInsertLog, row);
    transaction.commit();
    return {};
}

} // namespace

void installDeletionLogRoutines(db::RoutineRegistry& registry) { registry.add(kName, logDeletion); }

} // namespace despatchly::server
