#include "manifests/manifest_identity.h"

#include "manifests/manifest_lines.h"
#include "manifests/scan_code.h"
#include "platform/db/lost_commit.h"

namespace despatchly::manifests {

std::optional<std::int64_t> TypedManifestNo(std::string_view text) {
    const std::string digits = WithoutBlanks(text);
    std::size_t end = 0;
    while (end < digits.size() && digits[end] >= '0' && digits[end] <= '9')
        ++end;
    if (end == 0)
        return std::nullopt;
    return StoredNumber(std::string_view(digits).substr(0, end));
}

bool ManifestExists(db::Connection& connection, const ManifestId& id) {
    return !connection
                .query("SELECT SerialNo FROM Run_Manifest WHERE ManifestDate = ? AND Destination = ? AND "
                       "ManifestNo = ?",
                       {ManifestDay(id.date), id.destination, id.manifestNo})
                .eof();
}

bool MoveManifestLines(db::Connection& connection, const ManifestId& from, const ManifestId& to) {
    db::Transaction transaction(connection);
    LockManifestLines(connection, ManifestKind::Document);
    if (ManifestExists(connection, to))
        return false;
    const db::DateTime day = ManifestDay(from.date);
    connection.execute("UPDATE Run_Manifest SET Destination = ?, ManifestNo = ? WHERE ManifestDate = ? AND "
                       "Destination = ? AND ManifestNo = ?",
                       {to.destination, to.manifestNo, day, from.destination, from.manifestNo});
    // A commit whose answer was lost is made once the lines stand under the
    // new manifest and none under the old.
    db::CommitOrReadBack(connection,
                         {"SELECT 1 FROM Run_Manifest WHERE ManifestDate = ? AND Destination = ? AND ManifestNo = ? "
                          "AND NOT EXISTS (SELECT 1 FROM Run_Manifest WHERE ManifestDate = ? AND Destination = ? "
                          "AND ManifestNo = ?)",
                          {day, to.destination, to.manifestNo, day, from.destination, from.manifestNo}},
                         [&] { transaction.commit(); });
    return true;
}

} // namespace despatchly::manifests
