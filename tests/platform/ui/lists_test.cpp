/*
 * Checks how combo boxes, list boxes, file lists and option buttons react to code, to picks and to
 * keys sent by a headless driver. The fixture fills a combo with three items and counts its
 * clicks, and it leaves the list box empty for the tests that need it. Keys go to whichever
 * control has the focus: the combo after the form is shown, another one after a pick, a click or a
 * call that focuses it. Tests compare the current item with the chosen ones, since in lists that
 * choose several the two differ.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"
#include "support/scratch_folders.h"

namespace despatchly::ui {
namespace {

using headless::Driver;

struct ListsTest : ::testing::Test {
    Application app;
    Driver driver{app};
    Form form{app, "frmLists"};
    // Added before the list box and focused once the form is shown, so tests can type into it
    // straight away. Without a style set it takes free text.
    ComboBox& branch = form.add<ComboBox>("cboBCode");
    ListBox& areas = form.add<ListBox>("lstArea");
    int clicks = 0;
    void SetUp() override {
        // The items are deliberately not in alphabetical order: ZNP is 0, ABC is 1 and ZED is 2.
        // The expected indexes below rest on these positions.
        for (const char* code : {"ZNP", "ABC", "ZED"}) branch.addItem(code);
        branch.onClick = [this] { ++clicks; };
        form.show();
    }
};

TEST_F(ListsTest, DropDownListTextFollowsTheChosenItem) {
    branch.setStyle(ComboStyle::DropDownList);
    EXPECT_EQ(branch.text(), "");
    // Setting the text of this style looks for an item, ignoring case: "abc" finds ABC at 1, makes
    // it current and fires Click once. Text that matches no item raises an error instead.
    branch.setText("abc");
    EXPECT_EQ(branch.listIndex(), 1);
    EXPECT_EQ(clicks, 1);
    try {
        branch.setText("XYZ");
        FAIL() << "no error";
    } catch (const UiError& e) {
        EXPECT_EQ(e.number(), error::TextReadOnly);
    }
    driver.type("z"); // a typed letter picks the next item starting with it
    EXPECT_EQ(branch.text(), "ZED");
    // The search starts after the current item and wraps round: from ABC at 1 the first "z" finds
    // ZED at 2, and the second goes on to ZNP at 0.
    driver.type("z");
    EXPECT_EQ(branch.text(), "ZNP");
    driver.press(key::Down);
    EXPECT_EQ(branch.text(), "ABC");
    branch.setListIndex(-1);
    EXPECT_EQ(branch.text(), "");
}

TEST_F(ListsTest, EditableComboTakesTypingAndPicks) {
    int changes = 0;
    branch.onChange = [&] { ++changes; };
    driver.type("Q");
    EXPECT_EQ(branch.text(), "Q");
    EXPECT_EQ(changes, 1);
    // Picking an item replaces the typed text and fires Click; typing "Q" fired Change but no
    // Click.
    driver.pick("cboBCode", "ZED");
    EXPECT_EQ(branch.text(), "ZED");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListsTest, ItemsDataRemovalAndClear) {
    branch.setItemData(2, 77);
    branch.setListIndex(2);
    // Inserting at the front moves ZED from 2 to 3, and both the current index and the item's data
    // move with it.
    branch.addItem("AAA", 0);
    EXPECT_EQ(branch.listIndex(), 3);
    EXPECT_EQ(branch.itemData(3), 77);
    // Removing the current item leaves none current rather than moving to a neighbour. Three items
    // remain, so choosing index 5 throws, whereas reading the text at 99 just gives an empty
    // string.
    branch.removeItem(3);
    EXPECT_EQ(branch.listIndex(), -1);
    EXPECT_THROW(branch.setListIndex(5), UiError);
    EXPECT_EQ(branch.list(99), "");
    branch.clear();
    EXPECT_EQ(branch.listCount(), 0);
}

TEST_F(ListsTest, CheckMarksAreTheSelectionAndSpaceTogglesThem) {
    areas.setStyle(ListStyle::CheckBox);
    for (const char* a : {"North", "South", "East"}) areas.addItem(a);
    std::vector<int> checked;
    areas.onItemCheck = [&](int i) { checked.push_back(i); };
    // The pick checks item 1 and leaves the list focused. Down then moves to item 2 without
    // checking it, and Space checks it, so the handler hears of 1 and 2 in that order.
    driver.pick("lstArea", 1);
    driver.press(key::Down);
    driver.press(key::Space);
    EXPECT_TRUE(areas.selected(1));
    EXPECT_TRUE(areas.selected(2));
    EXPECT_FALSE(areas.selected(0));
    EXPECT_EQ(areas.selCount(), 2);
    EXPECT_EQ(checked, (std::vector<int>{1, 2}));
}

// Space in a list that chooses several items, with the list just filled
// (no current item) or an item current, beside a list that chooses one.
TEST_F(ListsTest, SpaceChoosesInAListWithOrWithoutACurrentItem) {
    // With no item current, Space acts on the first one and makes it current; if that item was
    // already chosen, it is turned off ("---"). A list that chooses one item ignores Space in that
    // state.
    const struct {
        const char* list;
        ListStyle style;
        MultiSelect multi;
        int current;             // before Space; -1 none
        bool firstChosen;        // the first item chosen before Space
        int currentAfter;
        const char* chosenAfter; // "x" for each chosen item
    } cases[] = {
        {"simple, none current", ListStyle::Standard, MultiSelect::Simple, -1, false, 0, "x--"},
        {"simple, first chosen, none current", ListStyle::Standard, MultiSelect::Simple, -1, true, 0, "---"},
        {"simple, second current", ListStyle::Standard, MultiSelect::Simple, 1, false, 1, "-x-"},
        {"check marks, none current", ListStyle::CheckBox, MultiSelect::None, -1, false, 0, "x--"},
        {"check marks, third current", ListStyle::CheckBox, MultiSelect::None, 2, false, 2, "--x"},
        {"extended, none current", ListStyle::Standard, MultiSelect::Extended, -1, false, 0, "x--"},
        {"one item only, none current", ListStyle::Standard, MultiSelect::None, -1, false, -1, "---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // The same list box serves every case, so the items of the previous one must go first.
        areas.clear();
        areas.setStyle(c.style);
        areas.setMultiSelect(c.multi);
        for (const char* a : {"North", "South", "East"}) areas.addItem(a);
        if (c.firstChosen) areas.setSelected(0, true);
        // In a list that chooses several, this makes an item current without choosing it;
        // otherwise Space would turn it off and "-x-" would be "---".
        if (c.current >= 0) areas.setListIndex(c.current);
        driver.focus("lstArea");
        driver.press(key::Space);
        EXPECT_EQ(areas.listIndex(), c.currentAfter);
        std::string chosen;
        for (int i = 0; i < areas.listCount(); ++i) chosen += areas.selected(i) ? 'x' : '-';
        EXPECT_EQ(chosen, c.chosenAfter);
    }
    areas.clear();
    areas.setMultiSelect(MultiSelect::Simple);
    driver.press(key::Space);  // an empty list takes Space without a fault
    EXPECT_EQ(areas.listIndex(), -1);
}

TEST_F(ListsTest, FileListShowsTheMatchingFilesSorted) {
    testing::ScratchFolders folders;
    // The temporary stream closes at the end of the statement, so each file is complete on disk
    // before the list reads the folder.
    for (const char* name : {"b.TXT", "a.txt", "c.csv"}) std::ofstream(folders.root() / name) << "x";
    auto& files = form.add<FileList>("filList");
    // The pattern ignores case, so b.TXT matches while c.csv is left out.
    files.setPattern("*.txt");
    files.setPath(folders.root().string());
    ASSERT_EQ(files.listCount(), 2);
    EXPECT_EQ(files.list(0), "a.txt");
    EXPECT_EQ(files.list(1), "b.TXT");
    driver.pick("filList", 1);
    EXPECT_EQ(files.fileName(), "b.TXT");
}

TEST_F(ListsTest, OptionButtonsOfOneContainerFormAGroup) {
    auto& frame = form.add<Frame>("fraSearch");
    std::vector<OptionButton*> options;
    for (int i = 0; i < 3; ++i) {
        options.push_back(&form.add<OptionButton>("OptSearch", i));
        // The container decides the group. The option added below stays outside the frame and
        // keeps its value when one inside is clicked.
        options.back()->setContainer(&frame);
    }
    auto& elsewhere = form.add<OptionButton>("optOther");
    elsewhere.setValue(true);
    options[0]->setValue(true);
    driver.click("OptSearch", 2);
    EXPECT_FALSE(options[0]->value());
    EXPECT_TRUE(options[2]->value());
    EXPECT_TRUE(elsewhere.value());
    EXPECT_EQ(driver.focusedName(), "OptSearch(2)");
    EXPECT_EQ(form.controlArray("OptSearch").size(), 3u);
}

// Space turns the focused option on; the arrows walk its group, skipping an
// option that cannot take the focus, and turn on the one they reach.
TEST_F(ListsTest, SpaceAndTheArrowKeysTurnOnOptionsOfTheGroup) {
    auto& frame = form.add<Frame>("fraType");
    std::vector<OptionButton*> options;
    for (int i = 0; i < 3; ++i) {
        options.push_back(&form.add<OptionButton>("optType", i));
        options.back()->setContainer(&frame);
    }
    auto& elsewhere = form.add<OptionButton>("optOther");
    int clicked = 0;
    options[0]->onClick = [&] { ++clicked; };
    driver.focus("optType", 0);
    EXPECT_FALSE(options[0]->value()) << "the focus alone turns nothing on";
    driver.press(key::Space);
    EXPECT_TRUE(options[0]->value());
    EXPECT_EQ(clicked, 1);

    options[1]->setEnabled(false);
    // With option 1 disabled, Down goes from 0 straight to 2. Reaching it turns it on and turns
    // option 0 off.
    driver.press(key::Down);
    EXPECT_EQ(driver.focusedName(), "optType(2)");
    EXPECT_TRUE(options[2]->value());
    EXPECT_FALSE(options[0]->value());
    driver.press(key::Right);
    EXPECT_EQ(driver.focusedName(), "optType(0)") << "round to the first";
    // Up from the first option wraps round to the last, and Left from there skips the disabled one
    // and ends on option 0.
    driver.press(key::Up);
    EXPECT_EQ(driver.focusedName(), "optType(2)");
    driver.press(key::Left);
    EXPECT_TRUE(options[0]->value());
    EXPECT_FALSE(elsewhere.value()) << "another group is left alone";
}

} // namespace
} // namespace despatchly::ui
