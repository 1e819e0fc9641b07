#pragma once

// A report screen opened by its menu command, worked by the headless driver
// and shown at the same time in a real Qt window (the offscreen platform
// under the test runner): saved as a screenshot, with what the window shows
// its user wrongly: a caption cut, a grid cell wider than its column,
// controls on top of one another.

#include "cell_faults.h"
#include "report_station.h"
#include "support/form_layout.h"
#include "support/qt_view.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace despatchly::testing {

struct ReportShot {
    std::string opened;   // the control focused as the screen opened
    std::string focused;  // the control focused after the keys
    std::string caption;  // the window's title
    bool saved = false;
    std::vector<std::string> faults;  // captions, cells and controls the window shows wrongly
};

// Opens the screen `form` by the menu command `item`, runs `keys` on it in
// its Qt window and saves the window as `file`.
inline ReportShot ShootReport(ReportStation& station, const std::string& item, const std::string& form,
                              const std::string& file, const std::function<void(ui::Form&)>& keys) {
    ReportShot shot;
    station.openFromMenu(item, form, [&](ui::Form& screen) {
        shot.opened = station.driver.focusedName();
        QtView view(station.app, station.driver);
        keys(screen);
        shot.focused = station.driver.focusedName();
        shot.saved = !view.screenshot(screen, station.station.folders().root(), file).isNull();
        if (QMainWindow* window = view.window(screen)) shot.caption = window->windowTitle().toStdString();
        const TextMetrics metrics = ScreenMetrics();
        for (const auto& found : {CaptionFaults(screen, metrics), CellFaults(screen, metrics), LayoutFaults(screen)})
            shot.faults.insert(shot.faults.end(), found.begin(), found.end());
    });
    return shot;
}

// A screen as its menu command opens it, the keys that fill its list, the
// file its window is saved as and what the window must show.
template <class Station> struct ScreenShot {
    const char* item;
    const char* form;
    const char* file;
    const char* caption;
    const char* opened;  // the first box, focused as the screen opens
    std::function<void(Station&, ui::Form&)> keys;
};

// Each of `shots` shot on `station`: saved under its caption, opened on its
// first box, nothing shown wrongly.
template <class Station, std::size_t N>
void ExpectScreensShownWhole(Station& station, const ScreenShot<Station> (&shots)[N]) {
    for (const ScreenShot<Station>& s : shots) {
        SCOPED_TRACE(s.file);
        const ReportShot shot =
            ShootReport(station, s.item, s.form, s.file, [&](ui::Form& form) { s.keys(station, form); });
        station.driver.clearMessages();
        EXPECT_TRUE(shot.saved);
        EXPECT_EQ(shot.caption, s.caption);
        EXPECT_EQ(shot.opened, s.opened);
        EXPECT_EQ(shot.faults, std::vector<std::string>{});
    }
}

} // namespace despatchly::testing
