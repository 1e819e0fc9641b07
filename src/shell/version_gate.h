#pragma once

#include <optional>
#include <string>

namespace despatchly::shell {

// The program's row of VERSION_MASTER ("RUNSHEET").
struct VersionRow {
    std::string currentVersion;   // VER_NO
    std::string previousVersion;  // PREV_VER_NO
    std::optional<std::string> expiryDate;  // Exp_Date as "yyyy-mm-dd"
};

enum class VersionGate {
    Pass,             // the current version, or no row: go on silently
    UpdateAvailable,  // the previous version within its grace period: say so, go on
    Refused,          // outdated: say so, the program ends
};

// Versions compare as exact text (case and trailing spaces count). After the
// expiry date every version but the current one is refused; the expiry day
// itself still passes.
VersionGate ApplyVersionGate(const std::optional<VersionRow>& row, const std::string& serverDate,
                             const std::string& appVersion);

} // namespace despatchly::shell
