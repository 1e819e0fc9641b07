#include "manifests/document_lines.h"

namespace despatchly::manifests {

namespace {

constexpr ManifestKind kKind = ManifestKind::Document;

constexpr std::string_view kInsertLine =
    "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, ConsignmentNo, SerialNo, "
    "Remarks, Status, TotalDocs, EntryTime, ManifestBy, MachineId, CreateUser, CreateDate, NOOFPCS, BranchCode, "
    "LateArrival, IMF_HUB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW(), ?, ?, ?, ?)";

constexpr std::string_view kHighestSerialOfBranch =
    "SELECT MAX(SerialNo) FROM Run_Manifest WHERE ManifestDate = ? AND BranchCode = ?";

// The edit that changes the consignment leaves the weight and the stamps.
constexpr std::string_view kRewriteLine =
    "UPDATE Run_Manifest SET Weight = ?, Origin = ?, ConsignmentNo = ?, Status = ?, Remarks = ?, NOOFPCS = ?, "
    "BranchCode = ?";

constexpr std::string_view kUpdateLine =
    "UPDATE Run_Manifest SET Origin = ?, ConsignmentNo = ?, Weight = ?, Status = ?, Remarks = ?, ModiUser = ?, "
    "ModiDate = SERVER_NOW(), NOOFPCS = ?, BranchCode = ?";

} // namespace

DocumentSave InsertDocumentScan(db::Connection& connection, const db::DateTime& date, const DocumentLine& line) {
    db::Transaction transaction(connection);
    LockManifestLines(connection, kKind);
    DocumentSave save;
    save.destination = line.origin;
    if (auto found = FindManifestNo(connection, kKind, date, line.origin)) {
        save.manifestNo = *found;
    } else {
        save.manifestNo = TakeManifestNumber(connection, kKind);
        if (save.manifestNo == 0) {
            save.result = DocumentSave::Result::SeriesNotSetUp;
            return save;
        }
    }
    if (auto existing = FindOnAnyManifest(connection, date, line.origin, line.consignmentNo)) {
        // The series number taken for a manifest that gets no line goes back.
        save.result = DocumentSave::Result::Duplicate;
        save.existing = *existing;
        return save;
    }
    save.serialNo = HighestSerialNo(connection, kKind, date, save.manifestNo, save.destination) + 1;
    db::Recordset branchSerial = connection.query(kHighestSerialOfBranch, {ManifestDay(date), line.branch});
    save.totalCount = (branchSerial.field(0).isNull() ? 0 : int(branchSerial.field(0).asInteger())) + 1;
    connection.execute(kInsertLine,
                       {ManifestDay(date), save.manifestNo, line.weight, save.destination, line.origin,
                        line.consignmentNo, save.serialNo, line.remarks, line.status, line.totalDocs, line.entryTime,
                        line.manifestBy, line.machineId, line.createUser, line.pieces, line.branch,
                        line.lateArrival ? 1 : 0, line.hub});
    transaction.commit();
    return save;
}

DocumentSave RewriteDocumentLine(db::Connection& connection, const LineRef& edited, const DocumentLine& line) {
    const LineKey& key = edited.key;
    db::Transaction transaction(connection);
    LockManifestLines(connection, kKind);
    DocumentSave save;
    save.destination = line.origin;
    save.manifestNo = FindManifestNo(connection, kKind, key.date, line.origin).value_or(0);
    if (auto existing = FindOnAnyManifest(connection, key.date, line.origin, line.consignmentNo)) {
        save.result = DocumentSave::Result::Duplicate;
        save.existing = *existing;
        return save;
    }
    if (UpdateLine(connection, kRewriteLine,
                   {line.weight, line.origin, line.consignmentNo, line.status, line.remarks, line.pieces, line.branch},
                   edited) == 0)
        return save;
    save.serialNo = key.serialNo;
    transaction.commit();
    return save;
}

DocumentSave UpdateDocumentLine(db::Connection& connection, const LineRef& edited, const DocumentLine& line) {
    db::Transaction transaction(connection);
    DocumentSave save;
    save.destination = line.origin;
    save.manifestNo = FindManifestNo(connection, kKind, edited.key.date, line.origin).value_or(0);
    if (UpdateLine(connection, kUpdateLine,
                   {line.origin, line.consignmentNo, line.weight, line.status, line.remarks, line.modiUser,
                    line.pieces, line.branch},
                   edited) == 0)
        return save;
    save.serialNo = edited.key.serialNo;
    transaction.commit();
    return save;
}

} // namespace despatchly::manifests
