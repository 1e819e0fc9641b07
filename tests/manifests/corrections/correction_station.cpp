/*
 * Registers the correction screens when the station is built, and opens them through the base
 * station's menu runner with cmdExit as the closing button.
 */
#include "correction_station.h"

#include "manifests/corrections/correction_screens.h"

namespace despatchly::testing {

CorrectionStation::CorrectionStation() { manifests::RegisterManifestCorrectionScreens(); }

bool CorrectionStation::fromMenu(const std::string& item, const std::string& form,
                                 const std::function<void(ui::Form&)>& script) {
    return ManifestStation::fromMenu(item, form, "cmdExit", script);
}

} // namespace despatchly::testing
