#pragma once

// The misrouted consignments of incoming manifests: one row of
// tbl_Incoming_Misroute_Entry per manifest date and consignment code, with
// its misroute action in the non-delivery register.

#include "platform/db/connection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::local {

// What the incoming manifests say of a consignment code.
struct ManifestPieces {
    int pieces = 1;
    double weight = 0.1;
    std::string weightText;  // as the view gives it ("0.100" for none)
};

// The consignment on any incoming manifest; empty when none holds it.
std::optional<ManifestPieces> FindOnIncomingManifest(db::Connection& month, const std::string& code);

// Whether the code already stands for the manifest date.
bool MisrouteRecorded(db::Connection& month, const db::DateTime& manifestDate, const std::string& code);

struct IncomingMisroute {
    db::DateTime manifestDate;
    std::string origin;
    std::string number;  // digits, at most 14
    int pieces = 1;
    double weight = 0;
    std::string destinationCode;
    std::string destinationName;
};

// Records the misroute under `referenceNo`: the entry row and its register
// row ("MR", "Misroute", "DOC" up to 0.250 kg and "HOTC" above, booked the
// day before) in one transaction under the date's lock. False, writing
// nothing, when the code already stands for the date.
bool RecordIncomingMisroute(db::Connection& month, const IncomingMisroute& misroute, std::int64_t referenceNo,
                            const std::string& stationCode, const std::string& user);

} // namespace despatchly::local
