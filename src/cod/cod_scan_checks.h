#pragma once

// What the COD run sheet screen reads about a consignment and its area
// before it stores a line: the area's branch, the checks of the day and the
// weight the line takes. None of these writes anything.

#include "platform/db/connection.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/scan_checks.h"

#include <optional>
#include <string>

namespace despatchly::cod {

// The day's run sheets a consignment is weighed against: the first trip's
// rule or the re-delivery's.
runsheet::SameDayRule CodDayRule(int loadNo);

// Whether `area` is an active COD area (type 6) of `branch`.
bool IsCodAreaOfBranch(db::Connection& month, const std::string& area, const std::string& branch);
// The branch of the COD area (type 6) `area`; none when it is no COD area.
std::optional<std::string> CodAreaBranch(db::Connection& month, const std::string& area);

// What the second step of a scan answers, in one trip: the refusal of the
// checks (local manifest, delivered, the day's run sheets), and the weight of
// the line when the area takes its weights from the incoming manifests.
struct CodScanLookup {
    std::optional<runsheet::ScanRefusal> refusal;
    // The area is a weight area (Wgt_Status 1).
    bool weightArea = false;
    // The first incoming manifest line's weight, parcel lines before document
    // lines; 0 without a line.
    db::Decimal manifestWeight{0, 3};
};
CodScanLookup LookUpCodScan(db::Connection& month, const runsheet::CheckedCode& code, const std::string& area,
                            const db::DateTime& day, bool localManifestCheck, int loadNo);

} // namespace despatchly::cod
