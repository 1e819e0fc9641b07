#pragma once

// What the computer run sheet reads and writes: the delivery staff, the
// checks of a typed consignment against the local manifest and the day's
// lines, the lines it stores with their consignee and address, the number
// typed on a manual run sheet, and the registration of that number.

#include "platform/db/connection.h"
#include "platform/ui/clock.h"
#include "platform/ui/list_controls.h"
#include "runsheet/entry/pending_lines.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::runsheet {

// The name of the staff member of that code; none for a code that is not
// one.
std::optional<std::string> StaffNameOf(db::Connection& month, const std::string& code);
// All delivery staff by code, the first selected; how many.
int FillStaffList(db::Connection& month, ui::ListBox& list);

// Why a typed consignment may not go on the run sheet.
enum class ComputerRefusal {
    NotOnLocalManifest,  // "Consignment Number : <n> Not Scanned in Local Manifest"
    NotOnFirstLoad,      // "Consignment Number Not Found in Ist Load....."
    AlreadyExists,       // "Consignment Number Already Exists on the above origin"
};
// The message of a refusal of that consignment number.
std::string RefusalMessage(ComputerRefusal refusal, std::int64_t consignmentNo);

// The consignment weighed against the day's local manifest (when
// `localManifestCheck` is on) and against every line of the day, of any PC,
// mode or run sheet: on the first load any line refuses it; on the
// re-delivery it needs lines, all of them first-load lines not delivered
// ("N"). None when it may go on the run sheet.
std::optional<ComputerRefusal> CheckComputerConsignment(db::Connection& month, const std::string& origin,
                                                        std::int64_t consignmentNo, const db::DateTime& day,
                                                        int loadNo, bool localManifestCheck);

// A line as the screen stores it. In the owner's mode and on its day; under
// the owner's run sheet number when it has one, else unnumbered.
struct ComputerLine {
    PendingOwner owner;
    std::string area;
    std::string staff;
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string consignee;
    std::string address1;
    std::string address2;
    int groupNo = 1;
    int serial = 1;
    int loadNo = 1;
    std::string entryTime;  // the PC's time, "HH:MM:SS"
    std::string user;
    std::string version;
};
// The checks once more and the line stored, in one transaction under the
// station's scan lock, so two PCs never store one consignment. The refusal,
// or none when the line was stored.
std::optional<ComputerRefusal> StoreComputerLine(db::Connection& month, const ComputerLine& line,
                                                 bool localManifestCheck);
// A line of the run sheet being typed, stamped with this PC's load, user,
// program version and the clock's time.
ComputerLine TypedLine(PendingOwner owner, std::string area, std::string staff, std::string origin,
                       std::int64_t consignmentNo, int groupNo, int serial, const ui::Clock& clock);

// What a run sheet number typed on the manual run sheet stands for: the
// line with its highest serial number, of any date, PC or mode.
struct TypedNumberLine {
    db::DateTime date;
    std::string area;
    std::string areaName;
    std::string staff;
    int serial = 0;
    bool printed = false;
};
std::optional<TypedNumberLine> LastLineOfNumber(db::Connection& month, std::int64_t runsheetNo);

// The typed run sheet registered through sp_ManualRunsheet with the area and
// staff of its first line and the number of its lines; false (nothing written) when the owner has no
// line under it.
struct ComputerManualSave {
    PendingOwner owner;  // with the typed number
    std::string branch;
    std::string user;
    db::DateTime now;  // the PC's clock
};
bool RegisterComputerRunsheet(db::Connection& month, const ComputerManualSave& save);

} // namespace despatchly::runsheet
