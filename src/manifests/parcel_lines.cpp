#include "manifests/parcel_lines.h"

#include "platform/db/lost_commit.h"

namespace despatchly::manifests {

namespace {

constexpr ManifestKind kKind = ManifestKind::Parcel;

const std::string kLineInto =
    "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Remarks, "
    "Status, Weight, OTCVehicle, DocType, ManifestBy, MachineId, CreateUser, CreateDate, NOOFPCS, BranchCode, "
    "LateArrival, IMF_HUB) ";
const std::string kInsertLine = kLineInto + "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'HOTC', ?, ?, ?, ?, ?, ?, ?, ?)";

// The line stored under its manifest's next serial, computed by the insert
// itself, only while no parcel manifest of the date holds the consignment.
// It answers the serial when it stored the line, nothing otherwise. After
// the line's values: the manifest (number, station, date), then the
// consignment (number, origin, date).
const std::string kInsertNewLine =
    kLineInto + "SELECT ?, ?, ?, ?, ?, "
    "(SELECT COALESCE(MAX(SerialNo), 0) + 1 FROM Run_HOTCManifest WHERE ManifestNo = ? AND Destination = ? "
    "AND ManifestDate = ?), ?, ?, ?, ?, 'HOTC', ?, ?, ?, ?, ?, ?, ?, ? "
    "WHERE NOT EXISTS (SELECT 1 FROM Run_HOTCManifest WHERE ConsignmentNo = ? AND Origin = ? AND ManifestDate = ?) "
    "RETURNING SerialNo";

// The line once its commit was made, found by what only this scan wrote (a
// consignment stands once on the date's parcel manifests): its serial.
db::Connection::Statement StoredLine(const db::DateTime& date, const ParcelLine& line) {
    return {"SELECT SerialNo FROM Run_HOTCManifest WHERE ManifestDate = ? AND Origin = ? AND ConsignmentNo = ? "
            "AND MachineId = ? AND CreateDate = ?",
            {ManifestDay(date), line.origin, line.consignmentNo, line.machineId, line.createDate}};
}

constexpr std::string_view kUpdateSameConsignment =
    "UPDATE Run_HOTCManifest SET Origin = ?, ConsignmentNo = ?, Status = ?, Remarks = ?, Weight = ?, NOOFPCS = ?, "
    "ModiUser = ?, ModiDate = SERVER_NOW(), BranchCode = ?";
constexpr std::string_view kUpdateOtherConsignment =
    "UPDATE Run_HOTCManifest SET Origin = ?, ConsignmentNo = ?, Status = ?, Remarks = ?, ModiUser = ?, "
    "ModiDate = SERVER_NOW(), NOOFPCS = ?, BranchCode = ?";

// The edited line once its commit was made, holding what the edit wrote.
const std::string kUpdatedSameConsignment = EditedLineText(
    kKind, "Status = ? AND Remarks = ? AND Weight = ? AND NOOFPCS = ? AND ModiUser = ? AND BranchCode = ?");
const std::string kUpdatedOtherConsignment =
    EditedLineText(kKind, "Status = ? AND Remarks = ? AND ModiUser = ? AND NOOFPCS = ? AND BranchCode = ?");

// The line on the header's manifest: the lock, the look-up again and the
// line that takes its serial itself go with the commit in one trip, so the
// lock is held inside the server alone. The serial when it was stored;
// nothing when the look-up under the lock found the consignment (its answer
// is then `onManifest`). `turn`: the lock's turn.
std::optional<int> storeOnManifest(db::Connection& connection, const ParcelManifest& manifest, const ParcelLine& line,
                                   const db::Connection::Statement& lookup, db::Recordset& onManifest,
                                   std::int64_t& turn) {
    const db::DateTime day = ManifestDay(manifest.date);
    const db::Connection::Statement insert{
        kInsertNewLine,
        {day, manifest.manifestNo, manifest.destination, line.origin, line.consignmentNo, manifest.manifestNo,
         manifest.destination, day, line.remarks, line.status, line.weight, line.otcVehicle, line.manifestBy,
         line.machineId, line.createUser, line.createDate, line.pieces, line.branch, line.lateArrival ? 1 : 0,
         line.hub, line.consignmentNo, line.origin, day},
        true};
    db::Transaction transaction(connection);
    std::vector<db::Recordset> answers;
    if (std::optional<db::Recordset> stored = db::CommitOrReadRows(
            connection, StoredLine(manifest.date, line),
            [&] { answers = transaction.commitWith({ManifestLock(kKind), lookup, insert}); })) {
        // No turn known: the grid lists the manifest again.
        turn = 0;
        return int(stored->field(0).asInteger());
    }
    turn = LockTurnOf(answers[0]);
    if (answers[2].eof()) {
        onManifest = std::move(answers[1]);
        return std::nullopt;
    }
    return int(answers[2].field(0).asInteger());
}

} // namespace

db::Connection::Statement ParcelDuplicateLookup(const db::DateTime& date, const std::string& origin,
                                                std::int64_t consignmentNo) {
    return OnManifestOfKindLookup(kKind, date, origin, consignmentNo);
}

ParcelSave InsertParcelLine(db::Connection& connection, const ParcelManifest& manifest, const ParcelLine& line,
                            std::span<const db::Recordset> lookedUp) {
    ParcelSave save;
    auto duplicate = [&](const db::Recordset& found) {
        const std::optional<ExistingLine> existing = ExistingLineOf(found);
        if (existing) {
            save.result = ParcelSave::Result::Duplicate;
            save.existing = *existing;
        }
        return existing.has_value();
    };
    // A parcel on a manifest already is refused on a look-up without the
    // lock; one that passes is looked up again under it.
    const db::Connection::Statement onManifest = ParcelDuplicateLookup(manifest.date, line.origin, line.consignmentNo);
    if (duplicate(lookedUp.empty() ? connection.query(onManifest.sql, onManifest.params) : lookedUp.front()))
        return save;
    // A manifest the header names already takes the line at once; a number
    // fresh from the series first looks for a manifest opened meanwhile.
    if (!manifest.fromSeries) {
        db::Recordset found;
        if (std::optional<int> serial = storeOnManifest(connection, manifest, line, onManifest, found, save.lockTurn)) {
            save.manifestNo = manifest.manifestNo;
            save.serialNo = *serial;
            return save;
        }
        if (duplicate(found))
            return save;
    }
    // The lock, the look-up again and the manifest's last serial go in one
    // trip; the line goes with the commit in the next.
    db::Transaction transaction(connection);
    std::vector<db::Recordset> found =
        connection.send({ManifestLock(kKind), onManifest,
                         HighestSerialLookup(kKind, manifest.date, manifest.manifestNo, manifest.destination)});
    if (duplicate(found[1]))
        return save;
    save.manifestNo = manifest.manifestNo;
    int highest = HighestSerialOf(found[2]);
    // A number just taken from the series gives way to the manifest another
    // PC opened for the station meanwhile.
    if (manifest.fromSeries && highest == 0) {
        save.manifestNo =
            FindManifestNo(connection, kKind, manifest.date, manifest.destination).value_or(save.manifestNo);
        if (save.manifestNo != manifest.manifestNo)
            highest = HighestSerialNo(connection, kKind, manifest.date, save.manifestNo, manifest.destination);
    }
    save.serialNo = highest + 1;
    save.lockTurn = LockTurnOf(found[0]);
    const bool answered = db::CommitOrReadBack(connection, StoredLine(manifest.date, line), [&] {
        transaction.commitWith({{kInsertLine,
                                 {ManifestDay(manifest.date), save.manifestNo, manifest.destination, line.origin,
                                  line.consignmentNo, save.serialNo, line.remarks, line.status, line.weight,
                                  line.otcVehicle, line.manifestBy, line.machineId, line.createUser, line.createDate,
                                  line.pieces, line.branch, line.lateArrival ? 1 : 0, line.hub},
                                 true}});
    });
    if (!answered) save.lockTurn = 0;
    return save;
}

ParcelSave UpdateParcelLine(db::Connection& connection, const LineRef& edited, const ParcelLine& line) {
    db::Transaction transaction(connection);
    LockManifestLines(connection, kKind);
    ParcelSave save;
    const bool sameConsignment = edited.origin == line.origin && edited.consignmentNo == line.consignmentNo;
    if (!sameConsignment) {
        if (auto existing = FindOnManifestOfKind(connection, kKind, edited.key.date, line.origin, line.consignmentNo)) {
            save.result = ParcelSave::Result::Duplicate;
            save.existing = *existing;
            return save;
        }
    }
    db::Params values = sameConsignment
                            ? db::Params{line.origin, line.consignmentNo, line.status, line.remarks, line.weight,
                                         line.pieces, line.modiUser, line.branch}
                            : db::Params{line.origin, line.consignmentNo, line.status, line.remarks, line.modiUser,
                                         line.pieces, line.branch};
    const std::string_view update = sameConsignment ? kUpdateSameConsignment : kUpdateOtherConsignment;
    if (UpdateLine(connection, update, std::move(values), edited) == 0) {
        save.result = ParcelSave::Result::LineChanged;
        return save;
    }
    save.manifestNo = edited.key.manifestNo;
    save.serialNo = edited.key.serialNo;
    db::CommitOrReadBack(
        connection,
        EditedLineLookup(sameConsignment ? kUpdatedSameConsignment : kUpdatedOtherConsignment, edited, line.origin,
                         line.consignmentNo,
                         sameConsignment ? db::Params{line.status, line.remarks, line.weight, line.pieces,
                                                      line.modiUser, line.branch}
                                         : db::Params{line.status, line.remarks, line.modiUser, line.pieces,
                                                      line.branch}),
        [&] { transaction.commit(); });
    return save;
}

} // namespace despatchly::manifests
