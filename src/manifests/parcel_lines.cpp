#include "manifests/parcel_lines.h"

namespace despatchly::manifests {

namespace {

constexpr ManifestKind kKind = ManifestKind::Parcel;

constexpr std::string_view kInsertLine =
    "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Remarks, "
    "Status, Weight, OTCVehicle, DocType, ManifestBy, MachineId, CreateUser, CreateDate, NOOFPCS, BranchCode, "
    "LateArrival, IMF_HUB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'HOTC', ?, ?, ?, ?, ?, ?, ?, ?)";

constexpr std::string_view kUpdateSameConsignment =
    "UPDATE Run_HOTCManifest SET Origin = ?, ConsignmentNo = ?, Status = ?, Remarks = ?, Weight = ?, NOOFPCS = ?, "
    "ModiUser = ?, ModiDate = SERVER_NOW(), BranchCode = ?";
constexpr std::string_view kUpdateOtherConsignment =
    "UPDATE Run_HOTCManifest SET Origin = ?, ConsignmentNo = ?, Status = ?, Remarks = ?, ModiUser = ?, "
    "ModiDate = SERVER_NOW(), NOOFPCS = ?, BranchCode = ?";

} // namespace

ParcelSave InsertParcelLine(db::Connection& connection, const ParcelManifest& manifest, const ParcelLine& line) {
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
    const db::Connection::Statement onManifest =
        OnManifestOfKindLookup(kKind, manifest.date, line.origin, line.consignmentNo);
    if (duplicate(connection.query(onManifest.sql, onManifest.params)))
        return save;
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
    transaction.commitWith({{kInsertLine,
                             {ManifestDay(manifest.date), save.manifestNo, manifest.destination, line.origin,
                              line.consignmentNo, save.serialNo, line.remarks, line.status, line.weight,
                              line.otcVehicle, line.manifestBy, line.machineId, line.createUser, line.createDate,
                              line.pieces, line.branch, line.lateArrival ? 1 : 0, line.hub},
                             true}});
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
    transaction.commit();
    return save;
}

} // namespace despatchly::manifests
