#pragma once

// Layout faults a screen shows its user: controls shown on top of one
// another, or standing out of the form or frame that holds them.

#include "platform/ui/controls.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/spread_grid.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace despatchly::testing {

// "a ~ b" for each pair of shown controls of one container that overlap,
// "a outside" for each shown control not wholly inside its container. A
// timer is never drawn.
inline std::vector<std::string> LayoutFaults(const ui::Form& form) {
    std::vector<const ui::Control*> shown;
    for (const auto& control : form.controls())
        if (control->isShown() && control->kind() != ui::ControlKind::Timer)
            shown.push_back(control.get());
    auto overlap = [](const ui::Control& a, const ui::Control& b) {
        return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
               b.top() < a.top() + a.height();
    };
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ui::Control& a = *shown[i];
        const int width = a.container() ? a.container()->width() : form.width();
        const int height = a.container() ? a.container()->height() : form.height();
        if (a.left() < 0 || a.top() < 0 || a.left() + a.width() > width || a.top() + a.height() > height)
            faults.push_back(a.name() + " outside");
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const ui::Control& b = *shown[j];
            if (a.container() == b.container() && overlap(a, b))
                faults.push_back(a.name() + " ~ " + b.name());
        }
    }
    return faults;
}

// How texts measure at a font on the screen, in twips.
struct TextMetrics {
    std::function<double(const gfx::Font& font, const std::string& text)> width;
    std::function<double(const gfx::Font& font)> lineHeight;
};

// The room a control kind keeps beside its caption, in pixels: a button's
// frame and margins, a check box's or option button's mark, a frame's title
// inset, a grid cell's margins and rule.
inline constexpr int kButtonCaptionRoom = 8;
inline constexpr int kMarkCaptionRoom = 20;
inline constexpr int kFrameCaptionRoom = 16;
inline constexpr int kCellCaptionRoom = 5;
// A date picker's drop-down button and its box's frame and margins.
inline constexpr int kPickerCaptionRoom = 32;

// The widest text a date picker shows in its format: that of the 28th of
// each month of its year, at its time of day.
inline double WidestPickerText(const ui::DatePicker& picker, const TextMetrics& metrics) {
    using namespace std::chrono;
    const year shown = year_month_day{picker.date()}.year();
    const auto timeOfDay = picker.value() - local_seconds{picker.date()};
    double most = 0;
    for (unsigned m = 1; m <= 12; ++m)
        most = std::max(most, metrics.width(picker.font(), picker.textAt(local_days{shown / month{m} / 28} + timeOfDay)));
    return most;
}

// "name: caption" for each caption of a shown control that does not fit the
// room its control gives it at the screen's font: a label's caption wider
// than the label where it has room for one line only, a button's, check
// box's, option button's or frame's caption wider than the control, a
// heading of a flex grid's fixed rows, a spreadsheet grid's heading row or
// a data grid's column wider than its column, a date picker's date (the
// widest of its format) wider than its box.
inline std::vector<std::string> CaptionFaults(const ui::Form& form, const TextMetrics& metrics) {
    const auto shownText = [](const std::string& caption) {
        std::string text;
        for (std::size_t i = 0; i < caption.size(); ++i)
            if (caption[i] != '&' || (i + 1 < caption.size() && caption[i + 1] == '&' && ++i)) text += caption[i];
        return text;
    };
    const auto widest = [&](const gfx::Font& font, const std::string& text) {
        double most = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) most = std::max(most, metrics.width(font, line));
        return most;
    };
    std::vector<std::string> faults;
    const auto check = [&](const ui::Control& control, const std::string& caption, double room) {
        const std::string text = shownText(caption);
        if (!text.empty() && widest(control.font(), text) > room) faults.push_back(control.name() + ": " + text);
    };
    constexpr int kTwipsPerPixel = ui::kTwipsPerPixel;
    for (const auto& owned : form.controls()) {
        const ui::Control& control = *owned;
        if (!control.isShown()) continue;
        switch (control.kind()) {
        case ui::ControlKind::Label:
            if (control.height() < 2 * metrics.lineHeight(control.font()))
                check(control, static_cast<const ui::Label&>(control).caption(), control.width());
            break;
        case ui::ControlKind::CommandButton:
            check(control, static_cast<const ui::CommandButton&>(control).caption(),
                  control.width() - kButtonCaptionRoom * kTwipsPerPixel);
            break;
        case ui::ControlKind::CheckBox:
        case ui::ControlKind::OptionButton:
            check(control, static_cast<const ui::CaptionControl&>(control).caption(),
                  control.width() - kMarkCaptionRoom * kTwipsPerPixel);
            break;
        case ui::ControlKind::Frame:
            check(control, static_cast<const ui::Frame&>(control).caption(),
                  control.width() - kFrameCaptionRoom * kTwipsPerPixel);
            break;
        case ui::ControlKind::FlexGrid: {
            const auto& grid = static_cast<const ui::FlexGrid&>(control);
            for (int row = 0; row < grid.fixedRows(); ++row)
                for (int col = 0; col < grid.cols(); ++col) {
                    // A heading merged across columns has their widths.
                    int width = 0;
                    for (int c = col; c < col + grid.mergedAcross(row, col); ++c) width += grid.colWidth(c);
                    if (width > 0) check(control, grid.textMatrix(row, col), width - kCellCaptionRoom * kTwipsPerPixel);
                }
            break;
        }
        case ui::ControlKind::SpreadGrid: {
            const auto& grid = static_cast<const ui::SpreadGrid&>(control);
            for (int col = 1; col <= grid.maxCols(); ++col)
                check(control, grid.cellText(col, 0), grid.colWidth(col) - kCellCaptionRoom * kTwipsPerPixel);
            break;
        }
        case ui::ControlKind::DatePicker: {
            const auto& picker = static_cast<const ui::DatePicker&>(control);
            if (WidestPickerText(picker, metrics) > control.width() - kPickerCaptionRoom * kTwipsPerPixel)
                faults.push_back(control.name() + ": " + picker.text());
            break;
        }
        case ui::ControlKind::DataGrid: {
            const auto& grid = static_cast<const ui::DataGrid&>(control);
            for (int col = 0; col < grid.columnCount(); ++col)
                if (grid.column(col).width > 0)
                    check(control, grid.column(col).caption, grid.column(col).width - kCellCaptionRoom * kTwipsPerPixel);
            break;
        }
        default: break;
        }
    }
    return faults;
}

} // namespace despatchly::testing
