#pragma once

// Incoming document lines without a manifest number, as the second document
// scanning screen stores them: numbered per manifest date and workstation,
// a consignment at most once a date in Run_Manifest. Every save and delete
// runs in one transaction holding the document lines' write lock, so the
// duplicate test, the serial and the write never race another PC.

#include "manifests/manifest_lines.h"
#include "platform/db/value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::manifests {

// What one such line stores besides its date and serial.
struct MachineLine {
    std::string origin;
    std::int64_t consignmentNo = 0;
    db::Decimal weight{250, 3};
    std::string remarks;
    std::string status;
    std::string entryTime;  // the server's time, "hh:mm:ss:mmm"
    std::string manifestBy;
    std::string machineId;
    std::string user;
};

struct MachineSave {
    enum class Result { Saved, Duplicate, Gone };
    Result result = Result::Saved;
    int serialNo = 0;
    // With Duplicate: the manifest number of the line holding the
    // consignment, none when it has none.
    std::optional<std::int64_t> manifestNo;
};

// The weight, status and remarks of a parcel line of the date holding the
// consignment.
struct ParcelValues {
    db::Decimal weight;
    std::string status;
    std::string remarks;
};
std::optional<ParcelValues> ParcelLineOf(db::Connection& connection, const db::DateTime& date,
                                         const std::string& origin, std::int64_t consignmentNo);

// The highest serial of the date's lines of the workstation (of either
// document screen), plus 1.
int NextMachineSerialNo(db::Connection& connection, const db::DateTime& date, const std::string& machine);

// The workstation's 100 newest lines of the date: serial, origin, number,
// weight, status, remarks.
db::Recordset MachineEntryLines(db::Connection& connection, const db::DateTime& date, const std::string& machine);

// A new line under the workstation's next serial; refused as Duplicate when
// a document line of the date holds the consignment.
MachineSave InsertMachineLine(db::Connection& connection, const db::DateTime& date, const MachineLine& line);

// The edited line rewritten with the line's consignment, weight, status and
// remarks and stamped as changed by the user. `testDuplicate` (the code was
// changed): refused as Duplicate when a document line of the date holds the
// new consignment. Gone when the line is no longer there unchanged. A
// commit whose answer was lost counts as made once the line holds the edit.
MachineSave UpdateMachineLine(db::Connection& connection, const LineRef& edited, const std::string& machine,
                              const MachineLine& line, bool testDuplicate);

// Logs the line's deletion (remark "Consignment No <n>", cut to what the log
// keeps), deletes it and closes up the serials of the workstation's lines
// without a manifest number, in one transaction. False, with nothing
// written, when the line was no longer there. A commit whose answer was lost
// counts as made once the line is gone.
bool DeleteMachineLine(db::Connection& connection, const LineRef& line, const std::string& machine,
                       const std::string& entryType);

} // namespace despatchly::manifests
