// The run sheet and non-delivery consignment query opened by its menu
// command: the number, then the origin; the run sheet grid with the latest
// line's delivery status, the non-delivery grid and the post card pane.

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"
#include "query_station.h"

#include <gtest/gtest.h>

namespace despatchly::queries {
namespace {

using Cells = std::vector<std::string>;
using testing::QueryStation;

constexpr const char* kGridQueryItem = "mnu_ConsignmentWiseGridQuery";
constexpr const char* kGridQueryForm = "frmConsignWiseGridQuery";

struct GridQueryTest : ::testing::Test, QueryStation {
    // Opens the screen from its menu, types `number` and Enter; `told`
    // answers the message that follows.
    void query(const std::string& number, const std::function<void(ui::Form&)>& then, bool told = false) {
        // The checks run inside the script, while the form is open. The focus starts on the number
        // box, which lets type and press go without naming a control.
        openFromMenu(kGridQueryItem, kGridQueryForm, [&](ui::Form& form) {
            EXPECT_EQ(driver.focusedName(), "txtConsignMentNo");
            // The answer is set before the keys, because the message comes up while Enter is
            // handled.
            if (told) driver.answerDefault();
            driver.type(number);
            driver.press(ui::key::Return);
            then(form);
        });
    }
    static const ui::FlexGrid& grid(ui::Form& form, const char* name) { return form.get<ui::FlexGrid>(name); }
    static std::string status(ui::Form& form) { return form.get<ui::Label>("lblDeliveryStatus").caption(); }
    static bool postCardsShown(ui::Form& form) {
        return form.get<ui::FlexGrid>("msg").visible() && form.get<ui::Label>("lblPost").visible();
    }
};

TEST_F(GridQueryTest, TwoRunsheetsTheLaterNotDeliveredWithItsActionAndPostCard) {
    twoRunsheets();
    // A further line of the same number under XYZ gives the origin list its second entry.
    line({.day = 9, .origin = "XYZ"});
    // Leading zeros do not matter: "0004455" finds the lines stored for 4455.
    query("0004455", [&](ui::Form& form) {
        // Enter on the number has filled just the origin list. The status still has its opening
        // caption, and the panes wait for Enter on the origin.
        EXPECT_EQ(status(form), "status");
        EXPECT_FALSE(postCardsShown(form));
        EXPECT_EQ(driver.focusedName(), "cboOrigin");
        const auto& origins = form.get<ui::ComboBox>("cboOrigin");
        ASSERT_EQ(origins.listCount(), 2);
        EXPECT_EQ(origins.list(0), "ABC");
        EXPECT_EQ(origins.listIndex(), 0);
        driver.press(ui::key::Return);
        const auto& runsheets = grid(form, "msgRunsheetDetails");
        EXPECT_EQ(Row(runsheets, 0), (Cells{"RS Date", "RunSheet No", "Sl.No.", "Area", "Staff", "Mode"}));
        EXPECT_EQ(Row(runsheets, 1), (Cells{"05-Jan-2025", "11", "3", "GANDHI NAGAR", "S7", "Scanner"}));
        EXPECT_EQ(Row(runsheets, 2), (Cells{"06-Jan-2025", "12", "7", "GANDHI NAGAR", "S7", "Scanner"}));
        // The heading, the two lines of ABC and one row after them; the XYZ line of the 9th is not
        // counted in.
        EXPECT_EQ(runsheets.rows(), 4);
        EXPECT_EQ(runsheets.colWidth(3), 3200);
        EXPECT_EQ(status(form), "Not Delivered");
        const auto& actions = grid(form, "msgDeliveryDetails");
        EXPECT_EQ(Row(actions, 0), (Cells{"Date", "Action Type", "Reason/Remarks", "Address"}));
        EXPECT_EQ(Row(actions, 1), (Cells{"06-Jan-2025", "Normal", "DOOR LOCKED", "12 TEMPLE ST,,ZENPUR"}));
        EXPECT_EQ(actions.rows(), 3);
        EXPECT_TRUE(postCardsShown(form));
        const auto& cards = grid(form, "msg");
        EXPECT_EQ(Row(cards, 0), (Cells{"S.No", "P.Date", "Post Card Reason"}));
        EXPECT_EQ(Row(cards, 1), (Cells{"1", "08-01-2025", "NOT CONTACTABLE"}));
        // After a result the focus is back on the number with its whole text selected, so the next
        // number typed replaces it.
        EXPECT_EQ(driver.focusedName(), "txtConsignMentNo");
        const auto& box = form.get<ui::TextBox>("txtConsignMentNo");
        EXPECT_EQ(box.selLength(), static_cast<int>(box.text().size()));

        // The other origin: delivered, no actions of its city, no post cards.
        driver.focus("cboOrigin");
        driver.pick("cboOrigin", "XYZ");
        driver.press(ui::key::Return);
        EXPECT_EQ(status(form), "Delivered");
        EXPECT_EQ(Row(grid(form, "msgDeliveryDetails"), 1), Cells(4, ""));
        // With no action found the grid still has its heading and one blank row, hence 2.
        EXPECT_EQ(grid(form, "msgDeliveryDetails").rows(), 2);
        EXPECT_FALSE(postCardsShown(form));
        // Enter on the origin has taken the focus back to the number box, and Escape there closes
        // the screen.
        driver.press(ui::key::Escape);
        EXPECT_FALSE(form.visible());
    });
}

TEST_F(GridQueryTest, NumbersRefusedOrNotOnAPrintedLine) {
    // The number's one line is not printed, so 4455 is answered below as if it did not exist. The
    // next test lists an unprinted line, but there the number has a printed one as well.
    line({.day = 5, .printed = 0});
    // Zeros alone make no valid number: the entry is refused and the box emptied.
    query("0a-0", [&](ui::Form& form) {
        EXPECT_EQ(takePrompts(), Cells{"Enter Valid ConsignmentNo"});
        EXPECT_EQ(form.get<ui::TextBox>("txtConsignMentNo").text(), "");
        // Letters are dropped while typing, so the box has the bare number before Enter.
        driver.type("x4455y");
        EXPECT_EQ(form.get<ui::TextBox>("txtConsignMentNo").text(), "4455");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Cells{"This Consignment Does Not Exists on this Date"});
        EXPECT_EQ(form.get<ui::TextBox>("txtConsignMentNo").text(), "");
        EXPECT_EQ(status(form), "");
        EXPECT_EQ(driver.focusedName(), "txtConsignMentNo");
        // The box takes 14 characters, so six of the 20 nines are dropped.
        driver.type(std::string(20, '9'));
        EXPECT_EQ(form.get<ui::TextBox>("txtConsignMentNo").text().size(), 14u);
    }, true);
}

TEST_F(GridQueryTest, ActionTextsAndMerging) {
    line({.day = 5});
    line({.day = 6, .printed = 0, .runsheetNo = 0});
    line({.day = 7, .area = "NOAREA"});
    // The five actions fall on the 6th to the 10th, and grid rows 1 to 5 show them in that order.
    action({.day = 6, .status = "Remainder", .remainderNo = 2});
    action({.day = 7, .status = "Remainder"});
    action({.day = 8, .status = "Misroute", .reason = "DA"});
    action({.day = 9, .status = "Misroute", .fDestination = "MADURAI", .to = {nullptr, nullptr, nullptr}});
    action({.day = 10, .status = "Return", .reason = "QQ", .to = {nullptr, nullptr, nullptr}});
    query("4455", [&](ui::Form& form) {
        driver.press(ui::key::Return);
        const auto& runsheets = grid(form, "msgRunsheetDetails");
        EXPECT_EQ(Row(runsheets, 2)[1], "0"); // pending line
        EXPECT_EQ(runsheets.rows(), 4);       // the line of an unknown area is left out
        EXPECT_EQ(status(form), "Delivered");
        const auto& actions = grid(form, "msgDeliveryDetails");
        EXPECT_EQ(Row(actions, 1), (Cells{"06-Jan-2025", "Remainder Remainder No. 2", "DOOR LOCKED",
                                          "12 TEMPLE ST,,ZENPUR"}));
        // Without a remainder number the text is the status and a blank, and the blank is part of
        // the expected value.
        EXPECT_EQ(Row(actions, 2)[1], "Remainder ");
        EXPECT_EQ(Row(actions, 3)[1], "Misroute");
        // A misroute takes this cell from fDestination and not from its reason: this one has the
        // reason "DA" but no fDestination, so the cell is empty.
        EXPECT_EQ(Row(actions, 3)[2], "");
        EXPECT_EQ(Row(actions, 4)[2], "F-Destination To MADURAI");
        // The three address parts are joined by commas even when they are null, which leaves the
        // two commas.
        EXPECT_EQ(Row(actions, 4)[3], ",,");
        // The reason "QQ" yields no text, unlike the default reason, which reads DOOR LOCKED in
        // row 1.
        EXPECT_EQ(Row(actions, 5)[2], "");
        EXPECT_EQ(actions.mergedDown(4, 3), 2); // two rows of the same address, one cell
        EXPECT_TRUE(actions.mergeCol(2));
        // Merging is off for the action type, so equal types in neighbouring rows, such as the two
        // misroutes, stay separate cells.
        EXPECT_FALSE(actions.mergeCol(1));
        EXPECT_EQ(actions.mergeCells(), ui::GridMerge::Free);
    });
}

TEST_F(GridQueryTest, ANewNumberWithoutKnownLinesEmptiesThePanesAndHidesThePostCards) {
    twoRunsheets();
    // Number 77 has a single line and its area is unknown, so no run sheet row can come from it.
    line({.day = 5, .area = "NOAREA"}, 77);
    query("4455", [&](ui::Form& form) {
        driver.press(ui::key::Return);
        EXPECT_TRUE(postCardsShown(form));
        // A new number typed but not confirmed goes with the origin still chosen.
        driver.type("77");
        // The focus moves without Enter, so the origin list is still the one loaded for 4455.
        driver.focus("cboOrigin");
        driver.press(ui::key::Return);
        EXPECT_EQ(status(form), "");
        // The rows of 4455 are gone; the heading and one blank row are left.
        EXPECT_EQ(grid(form, "msgRunsheetDetails").rows(), 2);
        EXPECT_EQ(grid(form, "msgDeliveryDetails").rows(), 2);
        EXPECT_FALSE(postCardsShown(form));
        // Nothing was found, so the focus stays on the origin, and Escape goes back one step to
        // the number instead of closing the screen.
        EXPECT_EQ(driver.focusedName(), "cboOrigin");
        driver.press(ui::key::Escape);
        EXPECT_EQ(driver.focusedName(), "txtConsignMentNo");
    });
}

} // namespace
} // namespace despatchly::queries
