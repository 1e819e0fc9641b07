#include "common/deletion_log.h"

#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/db/error.h"
#include "platform/ui/text.h"

namespace despatchly::common {

namespace {

constexpr const char* kRoutine = "SP_DeleteConNo";

// The text parameters' sizes, in characters.
constexpr std::size_t kOriginSize = 10;
constexpr std::size_t kEntryTypeSize = 40;
constexpr std::size_t kRemarksSize = 30;
constexpr std::size_t kMachineIdSize = 20;
constexpr std::size_t kCreateUserSize = 30;

db::Value SizedText(const std::string& text, std::size_t size) { return ui::substrChars(text, 0, size); }

} // namespace

void LogDeletedConsignment(const db::DateTime& entryDate, const std::string& origin, double consignmentNo,
                           const std::string& remarks, const std::string& entryType) {
    if (!gMainConnection)
        throw db::DbError(db::DbError::Code::Usage, "The monthly database is not open.");
    using Kind = db::Value::Kind;
    db::Command command(*gMainConnection, kRoutine);
    command.addInput("EDate", Kind::DateTime, entryDate)
        .addInput("Origin", Kind::Text, SizedText(origin, kOriginSize))
        .addInput("ConsignmetnNo", Kind::Real, consignmentNo)
        .addInput("EntryType", Kind::Text, SizedText(entryType, kEntryTypeSize))
        .addInput("Remarks", Kind::Text, SizedText(remarks, kRemarksSize))
        .addInput("MachineId", Kind::Text, SizedText(gMachineId, kMachineIdSize))
        .addInput("CreateUser", Kind::Text, SizedText(gUserName, kCreateUserSize))
        .addInput("CreateDate", Kind::Text, db::DateTime::now().toIsoString());
    // On the caller's connection, so inside the caller's transaction when
    // one is open.
    command.execute();
}

} // namespace despatchly::common
