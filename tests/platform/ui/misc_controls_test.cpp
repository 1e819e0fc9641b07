#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/image_surface.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"

namespace despatchly::ui {
namespace {

using namespace std::chrono;
using headless::Driver;

TEST(DateFormat, CustomFormatsOfTheDatePicker) {
    const local_seconds t = local_days{year{2024} / 3 / 5} + hours{14} + minutes{7} + seconds{9};
    const std::vector<std::pair<std::string, std::string>> cases{
        {"dd-MMM-yyyy", "05-Mar-2024"}, {"d/M/yy", "5/3/24"},       {"MMMM yyyy", "March 2024"},
        {"dddd", "Tuesday"},            {"hh:mm:ss tt", "02:07:09 PM"}, {"HH:mm", "14:07"},
        {"'Day' dd", "Day 05"},         {"MMM-yyyy", "Mar-2024"},
    };
    const seconds timeOfDay = hours{14} + minutes{7} + seconds{9};
    for (const auto& [format, expected] : cases) {
        EXPECT_EQ(formatDateTime(t, format), expected) << format;
        EXPECT_EQ(formatDateTime(year{2024} / 3 / 5, timeOfDay, format), expected) << "from its fields: " << format;
    }
    // A day past the month's end carries over, as the clock would count it.
    EXPECT_EQ(formatDateTime(year{2024} / 2 / 30, seconds{0}, "dd-MMM-yyyy dddd"), "01-Mar-2024 Friday");
    EXPECT_EQ(formatDateTime(year{2024} / 3 / 5, timeOfDay, "dddd dd MMMM yyyy 'at' HH:mm:ss, dddd dd MMMM yyyy"),
              "Tuesday 05 March 2024 at 14:07:09, Tuesday 05 March 2024");
    EXPECT_EQ(parseIsoDateTime("2024-02-30"), std::nullopt);
    EXPECT_EQ(formatValue("1234567.5", "#,##0.00"), "1,234,567.50");
    EXPECT_EQ(formatValue("7", "0.000"), "7.000");
    EXPECT_EQ(formatValue("abc", "0.00"), "abc");
}

struct ControlsTest : ::testing::Test {
    Application app;
    Driver driver{app};
    Form form{app, "frmControls"};
};

TEST_F(ControlsTest, DatePickerStartsTodayShowsItsFormatAndReportsUserChanges) {
    auto& picker = form.add<DatePicker>("dtpDate");
    picker.setFormat(DateFormat::Custom);
    picker.setCustomFormat("dd-MMM-yyyy");
    EXPECT_EQ(picker.text(), "15-Jan-2024"); // the fake clock's today
    int changes = 0;
    picker.onChange = [&] { ++changes; };
    picker.setValue(local_days{year{2024} / 2 / 29});
    EXPECT_EQ(changes, 0);
    form.show();
    driver.press(key::Up);
    EXPECT_EQ(picker.text(), "01-Mar-2024");
    driver.setDate("dtpDate", local_days{year{2023} / 12 / 31});
    EXPECT_EQ(changes, 2);
}

// Keys on a picker, each case from 18 December 2026 2:07:09 PM with the
// picker just focused: "[L]", "[R]", "[U]", "[D]" are the arrows, other
// characters are typed.
TEST_F(ControlsTest, DatePickerTakesTypedFieldsArrowsAndSeparators) {
    auto& picker = form.add<DatePicker>("dtpDate");
    form.add<TextBox>("txtOther");
    picker.setFormat(DateFormat::Custom);
    form.show();
    const struct {
        const char* format;
        const char* keys;
        const char* text;   // the date afterwards
        const char* shown;  // what the picker shows, when it differs
    } cases[] = {
        {"dd-MMM-yyyy", "01", "01-Dec-2026", nullptr},
        {"dd-MMM-yyyy", "1", "01-Dec-2026", nullptr},           // waits for a second digit
        {"dd-MMM-yyyy", "01[U]", "01-Jan-2027", nullptr},       // the day done, the month follows
        {"dd-MMM-yyyy", "5[U]", "05-Jan-2027", nullptr},        // 5 takes no second digit
        {"dd-MMM-yyyy", "1-[U]", "01-Jan-2027", nullptr},       // a separator moves on
        {"dd-MMM-yyyy", "00", "18-Dec-2026", nullptr},
        {"dd-MMM-yyyy", "[U]", "19-Dec-2026", nullptr},
        {"dd-MMM-yyyy", "[R][D]", "18-Nov-2026", nullptr},
        {"dd-MMM-yyyy", "[R][L]07", "07-Dec-2026", nullptr},
        {"dd-MMM-yyyy", "[R]j", "18-Jan-2026", nullptr},
        {"dd-MMM-yyyy", "[R]jun", "18-Jun-2026", nullptr},
        {"dd-MMM-yyyy", "31f", "28-Feb-2026", nullptr},         // the day fitted to the month
        {"dd-MMM-yyyy", "[R][R]2025", "18-Dec-2025", nullptr},
        {"dd-MMM-yyyy", "[R][R]20", "18-Dec-2026", "18-Dec-20"},
        {"dd-MMM-yyyy", "[R][R]1800", "18-Dec-2026", nullptr},  // no such year
        {"dd-MMM-yyyy", "[R][R][R][U]", "18-Dec-2027", nullptr},  // the last field stays
        {"dd/MM/yyyy", "0103", "01/03/2026", nullptr},
        {"dd/MM/yyyy", "01/3/2024", "01/03/2024", nullptr},
        {"hh:mm:ss tt", "0930", "09:30:09 PM", nullptr},
        {"hh:mm:ss tt", "[R][R][R]a", "02:07:09 AM", nullptr},
        {"hh:mm:ss tt", "[D]", "01:07:09 PM", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.keys);
        picker.setCustomFormat(c.format);
        picker.setValue(local_days{year{2026} / 12 / 18} + hours{14} + minutes{7} + seconds{9});
        driver.focus("txtOther");
        driver.focus("dtpDate");
        for (std::string_view keys = c.keys; !keys.empty();) {
            if (keys.front() == '[') {
                const char arrow = keys[1];
                driver.press(arrow == 'L' ? key::Left : arrow == 'R' ? key::Right : arrow == 'U' ? key::Up : key::Down);
                keys.remove_prefix(3);
            } else {
                driver.type(keys.substr(0, 1));
                keys.remove_prefix(1);
            }
        }
        EXPECT_EQ(picker.text(), c.text);
        EXPECT_EQ(picker.shownText(), c.shown ? c.shown : c.text);
    }
}

// F4 or Alt+Down opens the calendar; a date chosen closes it, Esc closes
// it with the date kept.
TEST_F(ControlsTest, DatePickerOpensItsCalendarByKey) {
    auto& picker = form.add<DatePicker>("dtpDate");
    int changes = 0;
    picker.onChange = [&] { ++changes; };
    form.show();
    driver.press(key::F4);
    EXPECT_TRUE(picker.droppedDown());
    driver.setDate("dtpDate", local_days{year{2024} / 1 / 2});
    EXPECT_FALSE(picker.droppedDown());
    driver.press(key::Down, shift::Alt);
    EXPECT_TRUE(picker.droppedDown());
    driver.press(key::Escape);
    EXPECT_FALSE(picker.droppedDown());
    EXPECT_EQ(picker.date(), local_days{year{2024} / 1 / 2});
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, TimerFiresEveryIntervalOnlyWhileEnabledAndLoaded) {
    auto& timer = form.add<Timer>("tmrFlash");
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setInterval(1000);
    driver.advance(5s);
    EXPECT_EQ(ticks, 0); // the form is not loaded
    form.show();
    driver.advance(2500ms);
    EXPECT_EQ(ticks, 2);
    timer.setInterval(100); // starts the count again
    driver.advance(250ms);
    EXPECT_EQ(ticks, 4);
    form.unload();
    driver.advance(1s);
    EXPECT_EQ(ticks, 4);
}

TEST_F(ControlsTest, CheckBoxClickFiresFromCodeAndFromTheUser) {
    auto& status = form.add<CheckBox>("chkStatus");
    int clicks = 0;
    status.onClick = [&] { ++clicks; };
    status.setChecked(true);
    form.show();
    driver.click("chkStatus");
    driver.press(key::Space);
    EXPECT_TRUE(status.checked());
    EXPECT_EQ(clicks, 3);
}

TEST_F(ControlsTest, ChangesAreNotifiedForAFrontEnd) {
    auto& label = form.add<Label>("lblVersion");
    std::vector<Prop> seen;
    label.subscribe([&](Prop p) { seen.push_back(p); });
    label.setCaption("1.0.27");
    label.setCaption("1.0.27"); // unchanged: no notice
    label.setVisible(false);
    label.move(10, 20, 30, 40);
    EXPECT_EQ(seen, (std::vector<Prop>{Prop::Caption, Prop::Visible, Prop::Geometry}));
}

TEST_F(ControlsTest, PictureBoxDrawsOnASurfaceOfItsSize) {
    auto& box = form.add<PictureBox>("picPreview");
    box.move(0, 0, 1500, 750);
    auto& surface = box.surface();
    surface.setScaleMode(gfx::ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(surface.scaleWidth(), 100);
    EXPECT_DOUBLE_EQ(surface.scaleHeight(), 50);
    surface.drawLine(0, 0, 10, 10);
    EXPECT_EQ(dynamic_cast<gfx::ImageSurface&>(surface).operations().size(), 1u);
    EXPECT_THROW(box.loadPicture("/nonexistent/BackScreen.jpg"), UiError);
}

TEST_F(ControlsTest, ProgressBarRefusesValuesOutsideItsRange) {
    auto& bar = form.add<ProgressBar>("pbConvert");
    bar.setMax(10);
    bar.setValue(10);
    EXPECT_THROW(bar.setValue(11), UiError);
    bar.setMax(5);
    EXPECT_EQ(bar.value(), 5);
}

TEST_F(ControlsTest, StatusBarPanelsCountFromOneAndRefuseOthers) {
    auto& bar = form.add<StatusBar>("StatusBar1");
    EXPECT_EQ(bar.panelCount(), 1);
    bar.setPanelText(1, "RO Accounts - MAA 1001");
    EXPECT_EQ(bar.panelText(1), "RO Accounts - MAA 1001");
    bar.setPanelCount(2);
    EXPECT_EQ(bar.panelText(2), "");
    EXPECT_THROW(bar.setPanelText(3, "x"), UiError);
    EXPECT_THROW(bar.panelText(0), UiError);
    EXPECT_THROW(bar.setPanelCount(0), UiError);
    EXPECT_FALSE(bar.isFocusKind());
}

} // namespace
} // namespace despatchly::ui
