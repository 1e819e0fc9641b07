#pragma once

// Stand-ins for the screens the menu opens: each records that it was
// opened, how, and the mode values it found at its Load. Every stand-in
// carries the controls that the commands adjust.

#include "platform/ui/form.h"
#include "shell/screen_registry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace despatchly::testing {

// The mode values by name, flags as "True" or "False".
std::map<std::string, std::string> ModeValues();
// Every mode value set apart from anything a command writes: texts "-",
// gLoadNo -1, the flags as given.
void SetModeValuesApart(bool flags);

class FakeScreens {
public:
    struct Opening {
        std::string screen;
        bool modal = false;
        std::map<std::string, std::string> modesAtLoad;
    };

    // Registers a stand-in under each name for the object's lifetime.
    explicit FakeScreens(const std::vector<std::string>& names);

    std::vector<Opening> openings;
    // Whether the adjustable controls start visible.
    bool controlsStartVisible = true;

private:
    std::unique_ptr<ui::Form> make(ui::Application& app, const std::string& name);

    std::vector<std::unique_ptr<shell::ScopedScreenRegistration>> registrations_;
};

// The positions the stand-ins' adjustable controls start at: Top and Left
// of each by name.
struct StartPosition {
    int top, left;
};
const std::map<std::string, StartPosition>& AdjustableControls();

} // namespace despatchly::testing
