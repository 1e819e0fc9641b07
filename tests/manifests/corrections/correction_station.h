#pragma once

// The manifest station with the correction screens registered, and a way
// to open one of them from its menu item as the main window does.

#include "../manifest_station.h"

#include <functional>
#include <string>

namespace despatchly::testing {

class CorrectionStation : public ManifestStation {
public:
    CorrectionStation();
    // Runs the menu item; `script` acts on the screen it shows, which is
    // closed afterwards with Exit when still open. False: no screen shown.
    bool fromMenu(const std::string& item, const std::string& form, const std::function<void(ui::Form&)>& script);
};

} // namespace despatchly::testing
