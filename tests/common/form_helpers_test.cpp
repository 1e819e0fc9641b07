/*
 * Checks the small helpers that forms share: highlighting fields, filtering keys, formatting
 * decimals, setting picker dates, and enabling, clearing or centring controls. Each test builds on
 * one fixture form in a headless application, calling a helper directly or wiring it to control
 * events and typing through the driver. Several helpers read or write shared globals, so these are
 * reset before and after each test. Key filters take the key by reference and cancel it by setting
 * it to 0.
 */
#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/form_inputs.h"
#include "common/key_filters.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include <chrono>

namespace despatchly::common {
namespace {

using namespace std::chrono;
using ui::headless::Driver;

struct FormHelpers : ::testing::Test {
    ui::Application app;
    Driver driver{app};
    ui::Form form{app, "frmTest"};
    ui::TextBox& name = form.add<ui::TextBox>("txtName");
    ui::TextBox& weight = form.add<ui::TextBox>("txtWeight");
    ui::CommandButton& save = form.add<ui::CommandButton>("cmdSave");

    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
};

TEST_F(FormHelpers, HighlightSelectsTheTrimmedLengthAndColoursTheField) {
    form.show();
    // The trailing spaces show the difference between the helpers: HighlightText selects the 3
    // characters left after trimming, HighlightTextGreen all 5.
    name.setText("ABC  ");
    HighlightText(name);
    EXPECT_EQ(name.selStart(), 0);
    EXPECT_EQ(name.selLength(), 3);
    EXPECT_EQ(name.backColor(), ui::colors::Editing);
    UnhighlightText(name);
    EXPECT_EQ(name.backColor(), ui::colors::Window);

    HighlightTextGreen(name);
    EXPECT_EQ(name.selLength(), 5);
    EXPECT_EQ(name.backColor(), ui::colors::EditingGreen);
    UnhighlightTextWhite(save);  // a control without a text is no error
    EXPECT_EQ(save.backColor(), ui::colors::Window);
}

TEST_F(FormHelpers, DecimalFieldAsTheOperatorTypesIt) {
    // Wires the helpers as a screen would. Gaining focus fills an empty field with "0.000" and
    // selects it, so the first key typed replaces the zeros.
    weight.onGotFocus = [&] {
        HighlightText(weight);
        FocusDecimalField(weight, 3);
    };
    weight.onKeyPress = [&](int& key) { FilterDecimalKey(key, weight, 3); };
    weight.onLostFocus = [&] { FormatDecimalField(weight, 3); };
    form.show();
    driver.focus("txtWeight");
    EXPECT_EQ(weight.text(), "0.000");
    EXPECT_EQ(weight.selLength(), 5);
    // The fourth decimal and the letter are dropped key by key, leaving "12.345", so formatting on
    // leaving the field has nothing to change.
    driver.type("12.3456x");
    EXPECT_EQ(weight.text(), "12.345");
    driver.focus("txtName");
    EXPECT_EQ(weight.text(), "12.345");
    // Setting the text directly bypasses the key filter, so here it is the loss of focus that pads
    // "12" to "12.000".
    weight.setText("12");
    driver.focus("txtWeight");
    driver.focus("txtName");
    EXPECT_EQ(weight.text(), "12.000");
}

TEST_F(FormHelpers, RequiredTextOnEnter) {
    int key = 0;
    // Starts disabled so that the test can tell whether the filter enabled the button.
    save.setEnabled(false);
    form.show();
    driver.focus("txtName");
    name.setText("   ");
    // The answer is queued first because the message box opens inside the filter call.
    driver.answer(ui::MsgResult::Ok);
    key = ui::ascii::Return;
    // Blanks count as empty: the field is cleared, focus stays, and the button remains disabled.
    EXPECT_FALSE(FilterRequiredTextKey(key, name, save));
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "TextBox should not be blank");
    EXPECT_EQ(driver.messages()[0].box.title, "Quenlix Tech");
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
    EXPECT_EQ(name.text(), "");
    EXPECT_EQ(driver.focusedName(), "txtName");
    EXPECT_FALSE(save.enabled());

    name.setText("NO RESPONSE");
    key = ui::ascii::Return;
    // True is returned for Return on a filled field, after the button has been enabled and given
    // the focus. Other keys return false even when they are accepted, so the caller must look at
    // the key itself to see whether it was cancelled.
    EXPECT_TRUE(FilterRequiredTextKey(key, name, save));
    EXPECT_TRUE(save.enabled());
    EXPECT_EQ(driver.focusedName(), "cmdSave");

    key = '1';
    EXPECT_FALSE(FilterRequiredTextKey(key, name, save));
    EXPECT_EQ(key, 0);
    key = 'a';
    EXPECT_FALSE(FilterRequiredTextKey(key, name, save));
    EXPECT_EQ(key, 'a');
}

TEST_F(FormHelpers, CodeKeySetsTheMaximumLengthAndApostrophesStaySingle) {
    EXPECT_EQ(FilterCodeKey(name, 'b', 10), 'B');
    EXPECT_EQ(name.maxLength(), 10);
    name.setText("O'BRIEN");
    int key = '\'';
    // The text already holds an apostrophe and nothing is selected, so a second one is cancelled.
    BlockSecondApostrophe(key, name);
    EXPECT_EQ(key, 0);
    name.setSelStart(0);
    // All 7 characters are selected, so the typed key would replace the existing apostrophe as
    // well and is let through.
    name.setSelLength(7);
    key = '\'';
    BlockSecondApostrophe(key, name);
    EXPECT_EQ(key, '\'');
}

TEST_F(FormHelpers, SplitAtTheFirstApostrophe) {
    // Marker values show that a text without an apostrophe leaves both globals as they were, so a
    // caller must test the return value before using them.
    gTextBeforeApostrophe = "old";
    gTextAfterApostrophe = "old";
    name.setText("  NO QUOTE ");
    EXPECT_FALSE(SplitAtApostrophe(name));
    EXPECT_EQ(gTextBeforeApostrophe, "old");
    name.setText(" D NO 5 ' ANNA NAGAR ' EAST ");
    // The split is at the first apostrophe and both halves are trimmed; the later apostrophe stays
    // in the second half.
    EXPECT_TRUE(SplitAtApostrophe(name));
    EXPECT_EQ(gTextBeforeApostrophe, "D NO 5");
    EXPECT_EQ(gTextAfterApostrophe, "ANNA NAGAR ' EAST");
}

TEST_F(FormHelpers, PickerShowsTodayInABranchAndTheWorkingMonthAtTheMainOffice) {
    auto& picker = form.add<ui::DatePicker>("dtpDate");
    driver.clock().setNow(ui::LocalTime{local_days{2025y / March / 31d} + 10h});
    picker.setValue(local_seconds{local_days{2024y / July / 4d}});
    DefaultPickerDate(picker);
    EXPECT_EQ(picker.date(), local_days{2025y / March / 31d});

    // From here the month comes from the last five characters of the database name, FEB24, and the
    // day from the picker. Day 31 is brought down to 29, the last day of February 2024.
    gMainOffice = true;
    gMonthDatabase = "ZNPFEB24";
    DefaultPickerDate(picker);  // day 31 does not exist in February 2024
    EXPECT_EQ(picker.date(), local_days{2024y / February / 29d});
    picker.setValue(local_seconds{local_days{2025y / May / 12d}});
    gMonthDatabase = "ZNPDEC23";
    // The clock still says 31 March, but the result is 12 December 2023, which shows that the day
    // is the picker's own and not today's.
    DefaultPickerDate(picker);
    EXPECT_EQ(picker.date(), local_days{2023y / December / 12d});
}

TEST_F(FormHelpers, EnableAndClearGoByKindOfControl) {
    auto& option = form.add<ui::OptionButton>("optA");
    auto& check = form.add<ui::CheckBox>("chkActive");
    auto& list = form.add<ui::ListBox>("lstArea");
    auto& combo = form.add<ui::ComboBox>("cboBranch");
    auto& picker = form.add<ui::DatePicker>("dtpDate");
    auto& label = form.add<ui::Label>("lblName");
    auto& grid = form.add<ui::FlexGrid>("msgArea");

    // Input controls are switched as a group; buttons, labels and grids are left alone, so a form
    // can lock its fields and keep its buttons working.
    EnableInputs(form, false);
    for (ui::Control* c : std::vector<ui::Control*>{&name, &weight, &option, &check, &list, &combo, &picker})
        EXPECT_FALSE(c->enabled()) << c->name();
    EXPECT_TRUE(save.enabled());
    EXPECT_TRUE(label.enabled());
    EXPECT_TRUE(grid.enabled());
    EnableButtons(form, false);
    EXPECT_FALSE(save.enabled());
    EnableInputs(form, true);
    EXPECT_TRUE(name.enabled());

    name.setText("X");
    option.setValue(true);
    check.setChecked(true);
    list.addItem("A");
    combo.addItem("ZNP");
    combo.addItem("BR2");
    combo.setListIndex(1);
    const auto date = local_seconds{local_days{2024y / July / 4d}};
    picker.setValue(date);
    // Clearing differs by control: a list box loses its items, a combo box loses its selection but
    // keeps both entries, and a date picker keeps its date.
    ClearInputs(form);
    EXPECT_EQ(name.text(), "");
    EXPECT_FALSE(option.value());
    EXPECT_FALSE(check.checked());
    EXPECT_EQ(list.listCount(), 0);
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.listCount(), 2);
    EXPECT_EQ(picker.value(), date);
}

TEST_F(FormHelpers, CentredInTheMainWindow) {
    ui::Form main{app, "mdiRunSheet", ui::FormKind::MdiParent};
    main.move(0, 0, 15360, 11520);
    form.move(100, 100, 6000, 4000);
    CenterInMdi(form, main);
    // Half the spare room on each side: (15360 - 6000) / 2 = 4680 across and (11520 - 4000) / 2 =
    // 3760 down.
    EXPECT_EQ(form.left(), 4680);
    EXPECT_EQ(form.top(), 3760);
}

} // namespace
} // namespace despatchly::common
