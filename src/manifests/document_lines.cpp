#include "manifests/document_lines.h"

#include "platform/db/lost_commit.h"

#include <optional>

namespace despatchly::manifests {

namespace {

constexpr ManifestKind kKind = ManifestKind::Document;

const std::string kLineInto =
    "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, ConsignmentNo, SerialNo, "
    "Remarks, Status, TotalDocs, EntryTime, ManifestBy, MachineId, CreateUser, CreateDate, NOOFPCS, BranchCode, "
    "LateArrival, IMF_HUB) ";
const std::string kInsertLine = kLineInto + "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW(), ?, ?, ?, ?)";

// The line stored on the open manifest the scan found before the lock,
// under that manifest's next serial, computed by the insert itself: only
// while the manifest still has a line and no manifest of the date holds the
// consignment. It answers the serial when it stored the line, nothing
// otherwise. After the line's values: the manifest (number, station, date)
// twice, then the consignment (number, origin, date).
const std::string kInsertOnOpenManifest =
    kLineInto + "SELECT ?, ?, ?, ?, ?, ?, "
    "(SELECT COALESCE(MAX(SerialNo), 0) + 1 FROM Run_Manifest WHERE ManifestNo = ? AND Destination = ? "
    "AND ManifestDate = ?), ?, ?, ?, ?, ?, ?, ?, SERVER_NOW(), ?, ?, ?, ? "
    "WHERE EXISTS (SELECT 1 FROM Run_Manifest WHERE ManifestNo = ? AND Destination = ? AND ManifestDate = ?) "
    "AND NOT EXISTS (SELECT 1 FROM VW_IMF_DOC_HOTC_DETAILS WHERE ConsignmentNo = ? AND Origin = ? "
    "AND ManifestDate = ?) RETURNING SerialNo";

constexpr std::string_view kHighestSerialOfBranch =
    "SELECT MAX(SerialNo) FROM Run_Manifest WHERE ManifestDate = ? AND BranchCode = ?";

// The edit that changes the consignment leaves the weight and the stamps.
constexpr std::string_view kRewriteLine =
    "UPDATE Run_Manifest SET Weight = ?, Origin = ?, ConsignmentNo = ?, Status = ?, Remarks = ?, NOOFPCS = ?, "
    "BranchCode = ?";

constexpr std::string_view kUpdateLine =
    "UPDATE Run_Manifest SET Origin = ?, ConsignmentNo = ?, Weight = ?, Status = ?, Remarks = ?, ModiUser = ?, "
    "ModiDate = SERVER_NOW(), NOOFPCS = ?, BranchCode = ?";

// The edited line once its commit was made, holding what the edit wrote.
const std::string kRewrittenLine =
    EditedLineText(kKind, "Weight = ? AND Status = ? AND Remarks = ? AND NOOFPCS = ? AND BranchCode = ?");
const std::string kUpdatedLine = EditedLineText(
    kKind, "Weight = ? AND Status = ? AND Remarks = ? AND ModiUser = ? AND NOOFPCS = ? AND BranchCode = ?");

// The line once its commit was made, found by what only this scan wrote
// (a consignment stands once on the date's manifests): its serial and
// manifest, and the branch's highest serial of the date.
constexpr std::string_view kStoredLine =
    "SELECT SerialNo, ManifestNo, (SELECT MAX(SerialNo) FROM Run_Manifest WHERE ManifestDate = ? AND BranchCode = ?) "
    "FROM Run_Manifest WHERE ManifestDate = ? AND Origin = ? AND ConsignmentNo = ? AND MachineId = ? "
    "AND EntryTime = ?";

// Commits the scan's last trip; a commit whose answer was lost is read back
// and its stored line returned then.
template <class Commit>
std::optional<DocumentSave> CommitScan(db::Connection& connection, const db::DateTime& date, const DocumentLine& line,
                                       Commit&& commit) {
    const db::DateTime day = ManifestDay(date);
    std::optional<db::Recordset> stored = db::CommitOrReadRows(
        connection,
        {kStoredLine, {day, line.branch, day, line.origin, line.consignmentNo, line.machineId, line.entryTime}},
        std::forward<Commit>(commit));
    if (!stored)
        return std::nullopt;
    DocumentSave save;
    save.destination = line.origin;
    save.serialNo = int(stored->field(0).asInteger());
    save.manifestNo = stored->field(1).asInteger();
    save.totalCount = stored->field(2).isNull() ? 0 : int(stored->field(2).asInteger());
    // No turn known: the grid lists the day again.
    save.lockTurn = 0;
    return save;
}

// What the look-ups read without the lock knew of the scan's manifest.
struct Known {
    std::optional<std::int64_t> manifestNo;
};

// The line stored under the day's manifest of its destination, or, for a
// new manifest, under `newNumber`, or under a number taken here where the
// series commits as one with the line. Nothing (and nothing written) when a
// new manifest needs a number that must be taken first. A duplicate opens no
// manifest and takes no number.
std::optional<DocumentSave> insertUnderLock(db::Connection& connection, const db::DateTime& date,
                                            const DocumentLine& line, std::int64_t newNumber, const Known& known) {
    // The lock and the look-ups under it go in one trip, with the serial
    // numbers of the manifest the scan found before; the line goes with the
    // commit in the last.
    db::Transaction transaction(connection);
    std::vector<db::Connection::Statement> underLock{ManifestLock(kKind), ManifestNoLookup(kKind, date, line.origin),
                                                 OnAnyManifestLookup(date, line.origin, line.consignmentNo),
                                                 {kHighestSerialOfBranch, {ManifestDay(date), line.branch}}};
    if (known.manifestNo)
        underLock.push_back(HighestSerialLookup(kKind, date, *known.manifestNo, line.origin));
    std::vector<db::Recordset> found = connection.send(underLock);
    DocumentSave save;
    save.destination = line.origin;
    const std::optional<std::int64_t> manifestNo = ManifestNoOf(found[1]);
    save.manifestNo = manifestNo.value_or(0);
    if (auto existing = ExistingLineOf(found[2])) {
        save.result = DocumentSave::Result::Duplicate;
        save.existing = *existing;
        return save;
    }
    if (!manifestNo) {
        if (newNumber != 0) {
            save.manifestNo = newNumber;
        } else if (!connection.commitsWithAdministration()) {
            return std::nullopt;
        } else if ((save.manifestNo = TakeManifestNumber(connection, kKind)) == 0) {
            save.result = DocumentSave::Result::SeriesNotSetUp;
            return save;
        }
    }
    // A manifest other than the one read before (opened meanwhile, or new)
    // has its serial read now.
    const int highestOfManifest =
        known.manifestNo && manifestNo == known.manifestNo
            ? HighestSerialOf(found[4])
            : HighestSerialNo(connection, kKind, date, save.manifestNo, save.destination);
    save.serialNo = highestOfManifest + 1;
    save.lockTurn = LockTurnOf(found[0]);
    save.totalCount = HighestSerialOf(found[3]) + 1;
    if (std::optional<DocumentSave> readBack = CommitScan(connection, date, line, [&] {
            transaction.commitWith({{kInsertLine,
                                     {ManifestDay(date), save.manifestNo, line.weight, save.destination, line.origin,
                                      line.consignmentNo, save.serialNo, line.remarks, line.status, line.totalDocs,
                                      line.entryTime, line.manifestBy, line.machineId, line.createUser, line.pieces,
                                      line.branch, line.lateArrival ? 1 : 0, line.hub},
                                     true}});
        }))
        return readBack;
    return save;
}

// The ordinary scan onto the manifest found before the lock: the lock, the
// duplicate look-up under it, the branch's last serial and the line that
// takes its serial itself go with the commit in one trip, so the lock is
// held inside the server alone. Nothing when the line was not stored for
// want of the manifest (its lines were deleted meanwhile).
std::optional<DocumentSave> storeOnOpenManifest(db::Connection& connection, const db::DateTime& date,
                                                const DocumentLine& line, std::int64_t manifestNo) {
    const db::DateTime day = ManifestDay(date);
    const db::Connection::Statement insert{
        kInsertOnOpenManifest,
        {day, manifestNo, line.weight, line.origin, line.origin, line.consignmentNo, manifestNo, line.origin, day,
         line.remarks, line.status, line.totalDocs, line.entryTime, line.manifestBy, line.machineId,
         line.createUser, line.pieces, line.branch, line.lateArrival ? 1 : 0, line.hub, manifestNo, line.origin,
         day, line.consignmentNo, line.origin, day},
        true};
    db::Transaction transaction(connection);
    std::vector<db::Recordset> answers;
    if (std::optional<DocumentSave> readBack = CommitScan(connection, date, line, [&] {
            answers = transaction.commitWith({ManifestLock(kKind),
                                              OnAnyManifestLookup(date, line.origin, line.consignmentNo),
                                              {kHighestSerialOfBranch, {day, line.branch}}, insert});
        }))
        return readBack;
    DocumentSave save;
    save.destination = line.origin;
    save.manifestNo = manifestNo;
    if (auto existing = ExistingLineOf(answers[1])) {
        save.result = DocumentSave::Result::Duplicate;
        save.existing = *existing;
        return save;
    }
    if (answers[3].eof())
        return std::nullopt;
    save.serialNo = int(answers[3].field(0).asInteger());
    save.lockTurn = LockTurnOf(answers[0]);
    save.totalCount = HighestSerialOf(answers[2]) + 1;
    return save;
}

} // namespace

std::vector<db::Connection::Statement> DocumentScanLookups(const db::DateTime& date, const std::string& origin,
                                                           std::int64_t consignmentNo) {
    return {ManifestNoLookup(kKind, date, origin), OnAnyManifestLookup(date, origin, consignmentNo)};
}

DocumentSave InsertDocumentScan(db::Connection& connection, const db::DateTime& date, const DocumentLine& line,
                                std::span<const db::Recordset> found) {
    std::vector<db::Recordset> own;
    if (found.empty()) {
        own = connection.send(DocumentScanLookups(date, line.origin, line.consignmentNo));
        found = own;
    }
    // A consignment on a manifest already is refused on what the look-ups
    // read without the lock; one that passes is tested again under it.
    const Known known{ManifestNoOf(found[0])};
    if (auto existing = ExistingLineOf(found[1])) {
        DocumentSave save;
        save.destination = line.origin;
        save.manifestNo = known.manifestNo.value_or(0);
        save.result = DocumentSave::Result::Duplicate;
        save.existing = *existing;
        return save;
    }
    if (known.manifestNo)
        if (std::optional<DocumentSave> save = storeOnOpenManifest(connection, date, line, *known.manifestNo))
            return *save;
    // A new manifest (or one whose lines went meanwhile): the look-ups
    // under the lock decide which manifest and serials the line takes.
    if (std::optional<DocumentSave> save = insertUnderLock(connection, date, line, 0, known))
        return *save;
    // The series cannot commit as one with the line (SQLite's two files): a
    // new manifest's number is taken, and committed, first, so a crash
    // leaves it unused at worst, never handed out again. One taken while
    // another PC opened the manifest stays unused.
    const std::int64_t number = TakeManifestNumber(connection, kKind);
    if (number == 0) {
        DocumentSave save;
        save.destination = line.origin;
        save.result = DocumentSave::Result::SeriesNotSetUp;
        return save;
    }
    return *insertUnderLock(connection, date, line, number, known);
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
    db::CommitOrReadBack(connection,
                         EditedLineLookup(kRewrittenLine, edited, line.origin, line.consignmentNo,
                                          {line.weight, line.status, line.remarks, line.pieces, line.branch}),
                         [&] { transaction.commit(); });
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
    db::CommitOrReadBack(connection,
                         EditedLineLookup(kUpdatedLine, edited, line.origin, line.consignmentNo,
                                          {line.weight, line.status, line.remarks, line.modiUser, line.pieces,
                                           line.branch}),
                         [&] { transaction.commit(); });
    return save;
}

} // namespace despatchly::manifests
