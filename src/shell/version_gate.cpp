/*
 * Settles the version by early returns: a missing row or the current version passes before expiry
 * is looked at.
 */
#include "shell/version_gate.h"

namespace despatchly::shell {

VersionGate ApplyVersionGate(const std::optional<VersionRow>& row, const std::string& serverDate,
                             const std::string& appVersion) {
    if (!row || row->currentVersion == appVersion)
        return VersionGate::Pass;
    // "yyyy-mm-dd" texts order as the dates do.
    if (row->expiryDate && serverDate > *row->expiryDate)
        return VersionGate::Refused;
    // Without an expiry date the grace period never ends: previous "4" still gets UpdateAvailable,
    // "3" Refused.
    return row->previousVersion == appVersion ? VersionGate::UpdateAvailable : VersionGate::Refused;
}

} // namespace despatchly::shell
