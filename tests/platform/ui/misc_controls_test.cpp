/*
 * Checks the date and number formatting functions directly, then drives single controls on a form
 * through the headless driver. ControlsTest supplies a fresh application, driver and form; a test
 * adds its control, hooks a handler that counts or logs, and shows the form before sending keys or
 * clicks. Time is moved on by driver.advance(), so tick counts are exact. Counters run on through
 * a test, so an expected count includes what earlier steps added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/image_surface.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"
#include "platform/typed_dates.h"

namespace despatchly::ui {
namespace {

using namespace std::chrono;
using headless::Driver;

TEST(DateFormat, CustomFormatsOfTheDatePicker) {
    const local_seconds t = local_days{year{2024} / 3 / 5} + hours{14} + minutes{7} + seconds{9};
    // One letter gives the number unpadded (d gives 5), two pad it (dd gives 05), and hh with tt
    // turns 14 into 02 PM. Text in single quotes is copied as it stands, so the D of 'Day' is not
    // read as a day field. Both overloads of formatDateTime must agree on every row.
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
    // Parsing is stricter than formatting: 30 February is refused here, where formatDateTime above
    // turns it into 1 March.
    EXPECT_EQ(parseIsoDateTime("2024-02-30"), std::nullopt);
    EXPECT_EQ(formatValue("1234567.5", "#,##0.00"), "1,234,567.50");
    EXPECT_EQ(formatValue("7", "0.000"), "7.000");
    EXPECT_EQ(formatValue("abc", "0.00"), "abc");
}

// Members are built in this order and destroyed in reverse, so app exists before the driver and
// form that refer to it and outlives them.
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
    // 29 February is the last day of the month in 2024, so one day up carries into March instead
    // of wrapping to 1 February.
    EXPECT_EQ(picker.text(), "01-Mar-2024");
    driver.setDate("dtpDate", local_days{year{2023} / 12 / 31});
    // Up and the driver's setDate count as the user's changes; setValue before the show added
    // none.
    EXPECT_EQ(changes, 2);
}

// Keys on a picker, each case from 18 December 2026 2:07:09 PM with the
// picker just focused: "[L]", "[R]", "[U]", "[D]" are the arrows, other
// characters are typed.
// Each format the screens' pickers use, typed into key by key; Tab goes on
// to the next box.
TEST_F(ControlsTest, DatePickerTakesTypedFieldsArrowsAndSeparators) {
    auto& picker = form.add<DatePicker>("dtpDate");
    form.add<TextBox>("txtOther");
    form.show();
    for (const testing::TypedDate& c : testing::kTypedDates) {
        SCOPED_TRACE(std::string(c.format) + " " + c.keys);
        testing::UseDateFormat(picker, c.format);
        picker.setValue(testing::TypedDateStart());
        // Going to txtOther first makes the picker gain the focus afresh, even when the case
        // before left it focused.
        driver.focus("txtOther");
        driver.focus("dtpDate");
        for (const testing::TypedKey& k : testing::KeysOf(c.keys)) {
            if (k.typed)
                driver.type(std::string(1, k.typed));
            else
                driver.press(k.keyCode);
        }
        EXPECT_EQ(picker.text(), c.date);
        EXPECT_EQ(picker.shownText(), c.shown ? c.shown : c.date);
    }
}

// A year typed in part is taken before the screen's handlers see Enter or
// the picker's LostFocus, and fires Change as the user's change.
TEST_F(ControlsTest, DatePickerTakesAShortYearBeforeTheScreenSeesIt) {
    auto& picker = form.add<DatePicker>("dtpDate");
    auto& other = form.add<TextBox>("txtOther");
    picker.setFormat(DateFormat::Custom);
    picker.setCustomFormat("dd-MMM-yyyy");
    form.show();
    std::vector<std::string> seen;
    picker.onChange = [&] { seen.push_back("Change " + picker.text()); };
    picker.onKeyDown = [&](int& keyCode, int) {
        if (keyCode == key::Return) seen.push_back("Enter " + picker.text());
    };
    picker.onLostFocus = [&] { seen.push_back("LostFocus " + picker.text()); };
    for (const char* leave : {"Enter", "Tab"}) {
        SCOPED_TRACE(leave);
        seen.clear();
        picker.setValue(testing::TypedDateStart());
        driver.focus("dtpDate");
        // In dd-MMM-yyyy two steps right lead from the day over the month to the year.
        driver.press(key::Right);
        driver.press(key::Right);
        driver.type("25");
        // Two digits do not complete a four-digit year, so no Change has fired yet.
        EXPECT_EQ(seen, std::vector<std::string>{});
        driver.press(std::string(leave) == "Enter" ? key::Return : key::Tab);
        // 25 is taken as 2025, and Change comes first, so the Enter or LostFocus handler already
        // reads the new date.
        const std::vector<std::string> expected =
            std::string(leave) == "Enter" ? std::vector<std::string>{"Change 18-Dec-2025", "Enter 18-Dec-2025"}
                                          : std::vector<std::string>{"Change 18-Dec-2025", "LostFocus 18-Dec-2025"};
        EXPECT_EQ(seen, expected);
        if (other.hasFocus()) driver.focus("dtpDate");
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
    // setDate acts as the user's choice in the open calendar, so it closes the calendar and gives
    // the one Change counted below; Esc adds none.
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
    // 2500 ms gave two ticks at 1000 and left 500 ms over, which setInterval drops; 250 ms at 100
    // then give two more, 2 + 2 = 4.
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
    // The state goes on, off, on: setChecked from code, the click, then Space. Each of the three
    // fires onClick, even the one made before the form is shown.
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
    // move() changes four numbers yet sends one Geometry notice.
    EXPECT_EQ(seen, (std::vector<Prop>{Prop::Caption, Prop::Visible, Prop::Geometry}));
}

TEST_F(ControlsTest, PictureBoxDrawsOnASurfaceOfItsSize) {
    auto& box = form.add<PictureBox>("picPreview");
    box.move(0, 0, 1500, 750);
    auto& surface = box.surface();
    surface.setScaleMode(gfx::ScaleMode::Pixels);
    // 1500 by 750 in the form's units is 100 by 50 pixels, 15 units to a pixel.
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
    // Lowering the maximum below the value pulls the value down, from 10 to 5, while setting a
    // value above the maximum throws.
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
    // Valid indexes run from 1 to panelCount(), here 2, so 0 and 3 both throw; the count itself
    // may not drop to 0.
    EXPECT_THROW(bar.panelText(0), UiError);
    EXPECT_THROW(bar.setPanelCount(0), UiError);
    EXPECT_FALSE(bar.isFocusKind());
}

} // namespace
} // namespace despatchly::ui
