#pragma once

// A report screen opened by its menu command, worked by the headless driver
// and shown at the same time in a real Qt window (the offscreen platform
// under the test runner): saved as a screenshot, with what the window shows
// its user wrongly: a caption cut, a grid cell wider than its column,
// controls on top of one another.

#include "report_station.h"
#include "support/form_layout.h"
#include "support/qt_view.h"

#include "platform/ui/list_controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/spread_grid.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace despatchly::testing {

// "name r,c: text" for each cell below the headings of a shown grid whose
// text is wider than the column (or merged columns) it stands in, and for
// each entry of a shown list (r its index) wider than the list's box.
inline std::vector<std::string> CellFaults(const ui::Form& form, const TextMetrics& metrics) {
    std::vector<std::string> faults;
    const auto check = [&](const ui::Control& grid, int row, int col, const std::string& text, int width) {
        if (!text.empty() && width > 0 && metrics.width(grid.font(), text) > width - kCellCaptionRoom * ui::kTwipsPerPixel)
            faults.push_back(grid.name() + " " + std::to_string(row) + "," + std::to_string(col) + ": " + text);
    };
    for (const auto& owned : form.controls()) {
        const ui::Control& control = *owned;
        if (!control.isShown()) continue;
        if (control.kind() == ui::ControlKind::FlexGrid) {
            const auto& grid = static_cast<const ui::FlexGrid&>(control);
            for (int row = grid.fixedRows(); row < grid.rows(); ++row)
                for (int col = 0; col < grid.cols(); ++col) {
                    int width = 0;
                    for (int c = col; c < col + grid.mergedAcross(row, col); ++c) width += grid.colWidth(c);
                    check(grid, row, col, grid.textMatrix(row, col), width);
                }
        } else if (control.kind() == ui::ControlKind::ComboBox) {
            // A list's entries beside its drop-down button.
            const auto& list = static_cast<const ui::ComboBox&>(control);
            for (int i = 0; i < list.listCount(); ++i)
                check(list, i, 0, list.list(i), list.width() - kMarkCaptionRoom * ui::kTwipsPerPixel);
        } else if (control.kind() == ui::ControlKind::SpreadGrid) {
            const auto& grid = static_cast<const ui::SpreadGrid&>(control);
            for (int row = 0; row <= grid.maxRows(); ++row)
                for (int col = 1; col <= grid.maxCols(); ++col)
                    check(grid, row, col, grid.cellText(col, row), grid.colWidth(col));
        }
    }
    return faults;
}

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
