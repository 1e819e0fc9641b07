#pragma once

// What the scanner run sheet screen looks up for a scanned consignment
// before it stores it: whether it may go on a run sheet today, its booking
// and its incoming manifest line. None of these writes anything.

#include "platform/db/connection.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/pending_lines.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace despatchly::runsheet {

// The most pieces and kilograms one scanned consignment may have.
inline constexpr double kMaxLinePieces = 2000;
inline constexpr double kMaxLineWeight = 2000;
// The digits a COD amount keeps before its point (COD_AMOUNT, 12 with 2 decimals).
inline constexpr int kCodAmountWholeDigits = 10;

// Which lines of the same day keep a consignment off another run sheet.
enum class SameDayRule {
    // A pending line with a delivery type, or a saved one still without a
    // delivery type or reason.
    Scanner,
    // A pending or saved line with a delivery type.
    Party,
    // Cash on delivery, first trip: any line of the day; the status line
    // tells a pending one ("Alreary Scanned") from a saved one.
    CodFirstTrip,
    // Cash on delivery, re-delivery: the consignment must be on the day's
    // run sheets, and every line of it a first-trip line not delivered
    // (delivery status "N").
    CodRedelivery,
};

// LineGone: the line an edit was to change is no longer among the PC's
// pending lines; NotOnFirstTrip: a re-delivery of a consignment no run sheet
// of the day carries.
enum class RefusalKind { NotOnLocalManifest, Delivered, OnRunsheetToday, LineGone, NotOnFirstTrip };
struct ScanRefusal {
    RefusalKind kind;
    std::string text;
};

// What refuses a consignment, or none when it may go on the run sheet of
// `day`. In order: not on the day's local manifest (only when
// `localManifestCheck` is on), delivered on any run sheet of the month,
// then a line of the same day on any PC: pending ("Already Scanned in
// Current R.S No.") or on a saved run sheet ("Please Update Delivery
// Status"), as `rule` says. Every line of the day is weighed, so one that
// refuses is never hidden behind one that would not. In two halves, so the
// checks travel with the scan's other reads: the statements, then the
// refusal their answers give (the answers in the statements' order).
std::vector<db::Connection::Statement> ConsignmentChecks(const CheckedCode& code, const db::DateTime& day,
                                                        bool localManifestCheck);
std::optional<ScanRefusal> RefusalOf(const CheckedCode& code, std::span<db::Recordset> answers,
                                     bool localManifestCheck, SameDayRule rule);

// Takes the station's scan lock alone for the rest of the open transaction:
// every change that checks the lines of the day, other than a scan, takes it
// first, so it waits for the scans under way and they wait for it. A scan
// holds the station's lock shared and its consignment's alone, so scans of
// different consignments never wait for each other.
void TakeScanLock(db::Connection& month);

// The checks once more and the line stored, in one transaction under the
// scan locks: of two PCs scanning the same consignment at once, the second
// is refused. The refusal, or none when the line was stored. The
// first line of the consignment's day goes with the lock, the checks and the
// commit in one trip; a line the day's lines must let on again takes two,
// the lock with the checks, then the line with the commit.
std::optional<ScanRefusal> StoreAcceptedLine(db::Connection& month, const CheckedCode& code, bool localManifestCheck,
                                             const PendingOwner& owner, const NewPendingLine& line,
                                             SameDayRule rule = SameDayRule::Scanner);

// The same for an edit (F2): the checks once more and the PC's pending line
// of that area and serial number changed to the accepted code, under the
// scan lock. The refusal, or none when the line was changed.
std::optional<ScanRefusal> ReplaceAcceptedLine(db::Connection& month, const CheckedCode& code,
                                               bool localManifestCheck, const PendingOwner& owner,
                                               const std::string& area, int serial, const ScannedValues& values,
                                               const std::string& user);

// The consignment's booking, for the origins whose bookings the station
// holds.
struct Booking {
    bool cancelled = false;
    std::string mobile;
    std::string consignee;
    db::Decimal weight{0, 3};
};
// The origins whose bookings are looked up: the home station and ZIZ.
bool HasStationBooking(const std::string& origin);
// A cancelled booking wins over a valid one of the same number.
std::optional<Booking> FindBooking(db::Connection& month, std::int64_t consignmentNo);
// The same as a statement to send with others, and the booking its answer gives.
db::Connection::Statement BookingLookup(std::int64_t consignmentNo);
std::optional<Booking> BookingOf(const db::Recordset& answer);

// Weight and pieces of the incoming manifest line of the code as scanned.
struct ManifestLine {
    db::Decimal weight{0, 3};
    std::string pieces;
};
// Looked up as a statement sent with others; `consignmentNo` is the
// accepted number of that code.
db::Connection::Statement ManifestLineLookup(const std::string& scannedCode, std::int64_t consignmentNo);
std::optional<ManifestLine> ManifestLineOf(const db::Recordset& answer);

// "15-Jan-25".
std::string ShortDate(const db::DateTime& date);

} // namespace despatchly::runsheet
