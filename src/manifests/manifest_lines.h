#pragma once

// What the two kinds of incoming manifest lines share: the table, the line
// key, the manifest number of a date and sending station, the serials, the
// duplicate look-up and the delete that closes the serials up.
//
// Saving a line is read-then-write (is there a manifest, which serial is
// next, is the consignment there already), so every save and delete first
// takes the kind's write lock inside its transaction: two PCs scanning for
// the same date and station then take turns, and never open two manifests,
// write a serial twice or store a consignment twice.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::manifests {

enum class ManifestKind { Document, Parcel };

// "Run_Manifest" or "Run_HOTCManifest".
const char* ManifestTable(ManifestKind kind);
// The number series of new manifests: "RUN-DOC-MANIFEST" or "HOTC-MANIFEST".
const char* ManifestSeries(ManifestKind kind);

// One line: its manifest (date, number, sending station) and its serial.
struct LineKey {
    db::DateTime date;
    std::int64_t manifestNo = 0;
    std::string destination;
    int serialNo = 0;
};

// A line as the operator saw it in a grid: its key and its consignment. A
// change or a delete touches the line only while both still match, so a
// line whose serial moved meanwhile is never mistaken for another.
struct LineRef {
    LineKey key;
    std::string origin;
    std::int64_t consignmentNo = 0;
};

// A line already holding a consignment on a date.
struct ExistingLine {
    std::string kind;  // "DOC" or "HOTC"
    std::int64_t manifestNo = 0;
    std::string branch;
};

// The manifest date as the tables hold it: the day alone.
db::DateTime ManifestDay(const db::DateTime& date);

// Takes the kind's write lock for the rest of the open transaction.
void LockManifestLines(db::Connection& connection, ManifestKind kind);

// The number of a manifest of that date and sending station: the first line
// found; none when the station has no line on that date.
std::optional<std::int64_t> FindManifestNo(db::Connection& connection, ManifestKind kind, const db::DateTime& date,
                                           const std::string& destination);
// The next number of the kind's series; 0 when no range is set up for it
// (or the range is used up). Where the series cannot commit as one with the
// connection's rows (Connection::commitsWithAdministration), the number is
// committed at once and no transaction may be open.
std::int64_t TakeManifestNumber(db::Connection& connection, ManifestKind kind);
// The highest serial of a manifest; 0 when it has no line.
int HighestSerialNo(db::Connection& connection, ManifestKind kind, const db::DateTime& date, std::int64_t manifestNo,
                    const std::string& destination);

// A line of either kind holding the consignment on that date (the view over
// both tables).
std::optional<ExistingLine> FindOnAnyManifest(db::Connection& connection, const db::DateTime& date,
                                              const std::string& origin, std::int64_t consignmentNo);
// The same look-ups and lock as statements to send together on one trip,
// and what their answers give. The lock answers its turn: how many times
// the kind's lock has been taken, this time included, so a screen whose
// last store took turn n knows no other store came between when its next
// takes n + 1.
db::Connection::Statement ManifestLock(ManifestKind kind);
std::int64_t LockTurnOf(const db::Recordset& answer);
db::Connection::Statement ManifestNoLookup(ManifestKind kind, const db::DateTime& date, const std::string& destination);
std::optional<std::int64_t> ManifestNoOf(const db::Recordset& answer);
db::Connection::Statement HighestSerialLookup(ManifestKind kind, const db::DateTime& date, std::int64_t manifestNo,
                                              const std::string& destination);
int HighestSerialOf(const db::Recordset& answer);
db::Connection::Statement OnAnyManifestLookup(const db::DateTime& date, const std::string& origin,
                                              std::int64_t consignmentNo);
std::optional<ExistingLine> ExistingLineOf(const db::Recordset& answer);
// A line of this kind holding the consignment on that date, found, or
// looked up by a statement to send with others.
db::Connection::Statement OnManifestOfKindLookup(ManifestKind kind, const db::DateTime& date,
                                                 const std::string& origin, std::int64_t consignmentNo);
std::optional<ExistingLine> FindOnManifestOfKind(db::Connection& connection, ManifestKind kind,
                                                 const db::DateTime& date, const std::string& origin,
                                                 std::int64_t consignmentNo);

// Deletes the line (on gMainConnection, through which the log is written), logs the deletion (remark "ManifestNo <n>", the screen's
// title as entry type) and closes the manifest's serials up, all in one
// transaction: either the line is gone, logged and the serials run 1 .. n
// again, or nothing changed. False when the line was no longer there
// (another PC deleted or moved it); nothing is then written. A commit whose
// answer was lost counts as made once the line is gone.
bool DeleteLine(db::Connection& connection, ManifestKind kind, const LineRef& line, const std::string& entryType);

// Changes the line a LineRef finds, and only while it still matches:
// `update` is "UPDATE <table> SET ..." without a condition (a constant), the
// values its placeholders take in order. The number of lines changed: 0 when
// the line was no longer there unchanged.
long long UpdateLine(db::Connection& connection, std::string_view update, db::Params values, const LineRef& line);

// The read-back of an edit whose commit's answer was lost: the line a
// LineRef found (date, manifest, station, serial), now holding the origin
// and consignment the edit wrote and the values of `written`, a condition
// over the columns it set ("Weight = ? AND Status = ?"). The text is made
// once (EditedLineText); the lookup binds the values in order.
std::string EditedLineText(ManifestKind kind, std::string_view written);
db::Connection::Statement EditedLineLookup(std::string_view text, const LineRef& edited, const std::string& origin,
                                           std::int64_t consignmentNo, db::Params written);

} // namespace despatchly::manifests
