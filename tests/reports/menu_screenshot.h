#pragma once

// A report screen opened by its menu command on a station with rows, shown
// in a real Qt window (the offscreen platform under the test runner) as
// it opens and after its user's keys, each saved as a screenshot in the
// test's working folder; the window's title, the focus, no caption or
// cell text cut, no control out of its container or over the title, as
// it opens none on another, and no list left selected whole. The test answers the message
// boxes the keys bring up.

#include "cell_faults.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/ui/headless/driver.h"
#include "shell/menu_commands.h"
#include "support/form_layout.h"
#include "support/qt_view.h"

#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace despatchly::testing {

template <class Station> struct MenuShot {
    const char* item;     // the menu command
    const char* form;     // the screen it opens
    const char* caption;  // its window's title
    const char* file;     // the screenshots' name: "<file>-open.png", "<file>.png"
    std::function<void(Station&)> rows;
    const char* opened;   // focused as the screen opens
    std::function<void(ui::headless::Driver&)> keys;
    const char* focused;  // focused after the keys
    // Controls the screen lays on one another on purpose as it opens ("a ~ b").
    std::vector<std::string> stacked = {};
};

template <class Station> void PrintTo(const MenuShot<Station>& shot, std::ostream* out) { *out << shot.file; }

// A table row's test name: its screenshots' name.
struct ShotName {
    template <class Station>
    std::string operator()(const ::testing::TestParamInfo<MenuShot<Station>>& row) const {
        std::string name = row.param.file;
        std::ranges::replace(name, '-', '_');
        return name;
    }
};

// Each shown flex grid whose selection runs over more than its current row.
inline std::vector<std::string> SpreadSelections(const ui::Form& form) {
    std::vector<std::string> grids;
    for (const auto& owned : form.controls())
        if (owned->isShown() && owned->kind() == ui::ControlKind::FlexGrid) {
            const auto& grid = static_cast<const ui::FlexGrid&>(*owned);
            if (grid.rowSel() != grid.row()) grids.push_back(grid.name());
        }
    return grids;
}

// The window of `form` grabbed as it stands, saved as `file`.
inline QImage SaveWindowShot(qtui::QtFrontEnd& frontEnd, const ui::Form& form, const std::string& file) {
    QTest::qWait(50);
    qtui::FormWindow* shown = frontEnd.windowOf(form);
    if (!shown) return {};
    const QImage shot = shown->window()->grab().toImage();
    shot.save(QDir::current().filePath(QString::fromStdString(file)), "PNG");
    return shot;
}

template <class Station> void ExpectMenuScreenshot(const MenuShot<Station>& s) {
    SCOPED_TRACE(s.file);
    QtTestApplication();
    Station station;
    if (s.rows) s.rows(station);
    qtui::QtFrontEnd frontEnd(station.app);
    bool done = false;
    const auto shoot = [&](ui::Form& screen) {
        EXPECT_EQ(station.driver.focusedName(), s.opened);
        EXPECT_FALSE(SaveWindowShot(frontEnd, screen, std::string(s.file) + "-open.png").isNull());
        EXPECT_EQ(LayoutFaults(screen), s.stacked);
        // The driver answers the message boxes the keys bring up.
        station.app.setFrontEnd(&station.driver);
        s.keys(station.driver);
        station.app.setFrontEnd(&frontEnd);
        EXPECT_EQ(station.driver.focusedName(), s.focused);
        EXPECT_FALSE(SaveWindowShot(frontEnd, screen, std::string(s.file) + ".png").isNull());
        if (qtui::FormWindow* shown = frontEnd.windowOf(screen)) {
            EXPECT_EQ(shown->window()->windowTitle().toStdString(), s.caption);
        }
        EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
        // A list shown may lie over the boxes that chose its rows, never
        // over the screen's title.
        std::vector<std::string> misplaced;
        for (const std::string& fault : LayoutFaults(screen))
            if (fault.ends_with(" outside") || fault.find("lblTitle") != std::string::npos) misplaced.push_back(fault);
        EXPECT_EQ(misplaced, std::vector<std::string>{});
        EXPECT_EQ(CellFaults(screen, ScreenMetrics()), std::vector<std::string>{});
        EXPECT_EQ(SpreadSelections(screen), std::vector<std::string>{});
        screen.unload();
        done = true;
    };
    // The screen's load may let Qt run before its window is shown.
    std::function<void()> whenShown = [&] {
        ui::Form* screen = station.app.findForm(s.form);
        if (screen && screen->visible() && frontEnd.windowOf(*screen)) shoot(*screen);
        else QTimer::singleShot(5, whenShown);
    };
    QTimer::singleShot(0, whenShown);
    shell::RunMenuCommand(station.screens, s.item);
    // A modeless screen is still open when its command comes back.
    EXPECT_TRUE(WaitForQt([&] { return done; }));
}

} // namespace despatchly::testing
