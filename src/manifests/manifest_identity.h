#pragma once

// A stored document manifest's identity corrected on all its lines: its
// number, or its sending station (Destination). Never onto another
// manifest's identity: the change refuses a manifest that is there already.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace despatchly::manifests {

// One document manifest: its date, sending station and number.
struct ManifestId {
    db::DateTime date;
    std::string destination;
    std::int64_t manifestNo = 0;
};

// The number a box's text gives: its leading digits, blanks ignored, up to
// the first other character; none when it begins with no digit, or the
// number is too large to store (such a box counts as blank).
std::optional<std::int64_t> TypedManifestNo(std::string_view text);

// Whether any document line has that identity.
bool ManifestExists(db::Connection& connection, const ManifestId& id);

// The lines of `from` take the identity `to` (its number or its station
// differs), in one transaction under the document lines' write lock, the
// clash check repeated in it. False, with nothing written, when `to` is an
// existing manifest. Writes no stamp. A commit whose answer was lost counts
// as made once the lines stand under `to` and none under `from`.
bool MoveManifestLines(db::Connection& connection, const ManifestId& from, const ManifestId& to);

} // namespace despatchly::manifests
