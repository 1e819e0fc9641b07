// The run sheet preview as the selection screen opens it: the grid in both
// layouts, the page bands, paging, find, the page range and the prints by
// run sheet mode.

#include "preview_station.h"

#include "platform/ui/application.h"
#include "runsheet/print/statement_from_page.h"

#include <gtest/gtest.h>

#include <map>

namespace despatchly::runsheet {
namespace {

using namespace common;
using testing::PreviewStation;
using testing::TextLine;
using testing::TextRunDate;

constexpr ui::Color kBand = gfx::rgb(45, 72, 108);

TextLine Line(std::int64_t no, const std::string& name, int group, const std::string& address1 = "1 MAIN ROAD") {
    return {"BLR", no, name, address1, std::string("ZENPUR"), group};
}

// The worked example: consignee A with two consignments in group 1,
// consignee B with three in group 2.
std::vector<TextLine> WorkedExample() {
    return {Line(1001, "A", 1), Line(1002, "A", 1), Line(1003, "B", 2), Line(1004, "B", 2), Line(1005, "B", 2)};
}

// Nine consignees of two consignments each, groups 1 to 9.
std::vector<TextLine> NineConsignees() {
    std::vector<TextLine> lines;
    for (int k = 1; k <= 9; ++k)
        for (int i = 0; i < 2; ++i)
            lines.push_back(Line(1000 + 10 * k + i, std::string("PARTY ") + char('A' + k - 1), k));
    return lines;
}

// The rows of a column that hold text, trailing blanks dropped.
std::map<int, std::string> Column(const frmRunsheetReport& window, int col) {
    std::map<int, std::string> texts;
    for (int row = 1; row < window.msgGrid.rows(); ++row) {
        std::string text = window.msgGrid.textMatrix(row, col);
        text.erase(text.find_last_not_of(' ') + 1);
        if (!text.empty()) texts[row] = text;
    }
    return texts;
}

std::vector<int> BandRows(const frmRunsheetReport& window) {
    std::vector<int> rows;
    for (int row = 1; row < window.msgGrid.rows(); ++row) {
        bool all = true;
        for (int col = 0; col < 4; ++col) all = all && window.msgGrid.cellBack(row, col) == kBand;
        if (all) rows.push_back(row);
        else EXPECT_FALSE(window.msgGrid.cellBack(row, 0).has_value()) << row;
    }
    return rows;
}

class PreviewTest : public ::testing::Test, public PreviewStation {};

TEST_F(PreviewTest, TheWorkedExampleInThePartyLayout) {
    saveRunsheet(51, TextRunDate(), "ScannerParty", WorkedExample());
    preview("mnuReprint", 51, [&](frmRunsheetReport& window) {
        EXPECT_EQ(window.caption(), "TARVOLAN   :  -         PREVIEW");
        EXPECT_EQ(window.lblRunsheetNoValue.caption(), "51");
        EXPECT_EQ(window.lblDateValue.caption(), "14-Jan-2025");
        EXPECT_EQ(window.lblStaffNameValue.caption(), "ST01");
        EXPECT_EQ(window.lblAreaNameValue.caption(), "ANNA NAGAR");
        EXPECT_EQ(window.lblPageNoValue.caption(), "1");
        EXPECT_EQ(window.msgGrid.textMatrix(0, 3), "Consignee Details");
        EXPECT_EQ(window.msgGrid.row(), 3);
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        EXPECT_FALSE(window.cmdPrint.enabled());
        EXPECT_FALSE(window.fraFind.visible());
        EXPECT_EQ(Column(window, 0), (std::map<int, std::string>{
                                         {4, "  1"}, {7, "  2"}, {12, "  3"}, {15, "  4"}, {16, "  5"}}));
        EXPECT_EQ(Column(window, 3), (std::map<int, std::string>{{4, "A"},
                                                                 {5, "1 MAIN ROAD"},
                                                                 {6, "ZENPUR"},
                                                                 {7, " --do--"},
                                                                 {8, "No of Documents:    2"},
                                                                 {12, "B"},
                                                                 {13, "1 MAIN ROAD"},
                                                                 {14, "ZENPUR"},
                                                                 {15, " --do--"},
                                                                 {16, " --do--"},
                                                                 {17, "No of Documents:    3"},
                                                                 {19, "Total Documents :5"},
                                                                 {20, "Delivered Documents :"},
                                                                 {21, "Non Delivered Documents :"},
                                                                 {22, "Entered by   OPER7  at 05:30:05 PM"}}));
        EXPECT_TRUE(window.msgGrid.cellBold(19, 3));
        EXPECT_TRUE(window.msgGrid.cellBold(22, 3));
        EXPECT_FALSE(window.msgGrid.cellBold(17, 3));
        EXPECT_EQ(window.RowCursor(), 22);
        EXPECT_EQ(window.PageCount(), 1);
        EXPECT_EQ(window.msgGrid.rows(), 60);
        EXPECT_TRUE(BandRows(window).empty());
    });
    ASSERT_EQ(opened.size(), 1u);
}

TEST_F(PreviewTest, TheWorkedExampleInTheScannerLayout) {
    saveRunsheet(52, TextRunDate(), "Scanner", WorkedExample());
    preview("mnuScannerReprint", 52, [&](frmRunsheetReport& window) {
        EXPECT_EQ(Column(window, 0),
                  (std::map<int, std::string>{{4, "  1"}, {9, "  2"}, {14, "  3"}, {19, "  4"}, {24, "  5"}}));
        EXPECT_EQ(Column(window, 1).at(4), "1001");
        EXPECT_EQ(window.msgGrid.textMatrix(4, 3), std::string(30, ' '));
        EXPECT_EQ(Column(window, 3), (std::map<int, std::string>{{26, "Total Documents :5"},
                                                                 {27, "Delivered Documents :"},
                                                                 {28, "Non Delivered Documents :"},
                                                                 {29, "Entered by   OPER7  at 05:30:05 PM"}}));
        EXPECT_EQ(window.RowCursor(), 29);
        EXPECT_EQ(window.msgGrid.rows(), 56);
    });
}

TEST_F(PreviewTest, NineConsigneesBreakThePageAndCarryTheGroupOver) {
    saveRunsheet(53, TextRunDate(), "ScannerParty", NineConsignees());
    preview("mnuReprint", 53, [&](frmRunsheetReport& window) {
        const std::map<int, std::string> details = Column(window, 3);
        std::vector<int> closing;
        for (const auto& [row, text] : details)
            if (text.rfind("No of Documents:", 0) == 0) closing.push_back(row);
        EXPECT_EQ(closing, (std::vector<int>{8, 16, 24, 32, 40, 62, 70, 78, 86}));
        EXPECT_EQ(details.at(44), "PARTY F");
        EXPECT_EQ(details.at(59), "PARTY F");
        EXPECT_EQ(details.at(60), "1 MAIN ROAD");
        EXPECT_EQ(details.at(61), "ZENPUR");
        EXPECT_EQ(Column(window, 0).at(59), " 12");
        EXPECT_EQ(details.at(62), "No of Documents:    2");
        EXPECT_EQ(details.at(88), "Total Documents :18");
        EXPECT_EQ(window.RowCursor(), 91);
        EXPECT_EQ(window.PageCount(), 2);
        EXPECT_EQ(window.msgGrid.rows(), 111);
        EXPECT_EQ(BandRows(window), std::vector<int>{56});
    });
}

TEST_F(PreviewTest, ElevenScannerLinesFillThePageAndItsBand) {
    saveRunsheet(54, TextRunDate(), "Scanner", Singles(11, 2001));
    preview("mnuScannerReprint", 54, [&](frmRunsheetReport& window) {
        const std::map<int, std::string> serials = Column(window, 0);
        EXPECT_EQ(serials.size(), 11u);
        EXPECT_EQ(serials.begin()->first, 4);
        EXPECT_EQ(serials.rbegin()->first, 54);
        EXPECT_EQ(window.PageCount(), 2);
        EXPECT_EQ(window.msgGrid.rows(), 111);
        EXPECT_EQ(Column(window, 3).begin()->first, 56);
        EXPECT_EQ(window.RowCursor(), 59);
        EXPECT_EQ(BandRows(window), std::vector<int>{55});
    });
}

TEST_F(PreviewTest, ThePrintedPageCountOfAScannerRunsheet) {
    struct Case {
        const char* item;
        int documents;
        int printPages;
    };
    const Case cases[] = {{"mnuScannerReprint", 17, 1},
                          {"mnuScannerReprint", 18, 1},
                          {"mnuScannerReprint", 19, 2},
                          {"mnu_RunsheetPickupCenterReprint", 17, 1},
                          {"mnu_RunsheetPickupCenterReprint", 18, 2}};
    std::int64_t number = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.documents));
        ++number;
        saveRunsheet(number, TextRunDate(), "Scanner", Singles(1, number * 10), c.documents);
        preview(c.item, number, [&](frmRunsheetReport& window) { EXPECT_EQ(window.PrintPageCount(), c.printPages); });
    }
}

TEST_F(PreviewTest, EveryConsigneeShowsEvenUnderTheGroupNumberOfTheRowBefore) {
    saveRunsheet(55, TextRunDate(), "ScannerParty", {Line(1001, "A", 1), Line(1002, "B", 1), Line(1003, "B", 1)});
    preview("mnuReprint", 55, [&](frmRunsheetReport& window) {
        const std::map<int, std::string> details = Column(window, 3);
        EXPECT_EQ(details.at(4), "A");
        EXPECT_EQ(details.at(7), "No of Documents:    1");
        EXPECT_EQ(details.at(11), "B");
        EXPECT_EQ(details.at(14), " --do--");
        EXPECT_EQ(details.at(15), "No of Documents:    2");
        EXPECT_EQ(Column(window, 0).at(11), "  2");
    });
}

TEST_F(PreviewTest, ASecondOpeningShowsNothingOfALongerFirst) {
    saveRunsheet(53, TextRunDate(), "ScannerParty", NineConsignees());
    saveRunsheet(56, TextRunDate(), "ScannerParty", {Line(1001, "A", 1)});
    preview("mnuReprint", 53, [&](frmRunsheetReport& window) { EXPECT_EQ(window.PageCount(), 2); });
    preview("mnuReprint", 56, [&](frmRunsheetReport& window) {
        EXPECT_EQ(window.PageCount(), 1);
        EXPECT_EQ(window.msgGrid.rows(), 60);
        EXPECT_EQ(window.RowCursor(), 12);
        EXPECT_EQ(Column(window, 3).rbegin()->first, 12);
        EXPECT_TRUE(BandRows(window).empty());
    });
    // A run sheet of another mode: the header without lines.
    driver.answerDefault();
    preview("mnuScannerReprint", 56, {});
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{"There is no Such Runsheet No Available on this Date"});
}

TEST_F(PreviewTest, PagingMovesByScreenPages) {
    saveRunsheet(53, TextRunDate(), "ScannerParty", NineConsignees());
    preview("mnuReprint", 53, [&](frmRunsheetReport& window) {
        struct Step {
            const char* button;
            const char* page;
            int topRow;
            const char* message;
        };
        const Step steps[] = {{"CmdPrv", "1", 1, "This is the First Page"},
                              {"cmdNext", "2", 56, ""},
                              {"cmdNext", "2", 56, "This is the Last Page"},
                              {"CmdPrv", "1", 1, ""}};
        EXPECT_FALSE(window.CmdPrv.enabled());
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.button) + " to " + step.page);
            driver.clearMessages();
            if (*step.message) driver.answerDefault();
            // The buttons answer even when disabled by the page shown.
            if (!driver.get<ui::CommandButton>(step.button).enabled())
                driver.get<ui::CommandButton>(step.button).setEnabled(true);
            driver.click(step.button);
            EXPECT_EQ(driver.prompts(),
                      *step.message ? std::vector<std::string>{step.message} : std::vector<std::string>{});
            EXPECT_EQ(window.lblPageNoValue.caption(), step.page);
            EXPECT_EQ(window.msgGrid.topRow(), step.topRow);
        }
        EXPECT_FALSE(window.CmdPrv.enabled());
        EXPECT_TRUE(window.cmdNext.enabled());
        // Scrolling switches scroll tracking on and leaves the current row,
        // and so the page shown, as they were.
        EXPECT_FALSE(window.msgGrid.scrollTrack());
        driver.scrollGrid("msgGrid", 60);
        EXPECT_TRUE(window.msgGrid.scrollTrack());
        EXPECT_EQ(window.msgGrid.topRow(), 60);
        EXPECT_EQ(window.lblPageNoValue.caption(), "1");
    });
}

TEST_F(PreviewTest, FindFastJumpsToTheFirstMatchingRow) {
    saveRunsheet(53, TextRunDate(), "ScannerParty", NineConsignees());
    gMainConnection->execute("UPDATE RunsheetDetails SET Origin = 'DEL' WHERE ConsignmentNo = 1031");
    preview("mnuReprint", 53, [&](frmRunsheetReport& window) {
        struct Case {
            const char* number;
            const char* origin;
            const char* consignee;
            int row; // 0: no match
        };
        const Case cases[] = {
            {"1061", "", "", 59},           {"0001011", "", "", 7},        {"", "del", "", 23},
            {"", "", "party c", 20},        {"", "", "ZEN", 6},            {"1030", "", "party c", 20},
            {"1031", "BLR", "", 0},         {"1031", "DEL", "", 23},       {"", "BLR", "PARTY D", 28},
            {"1040", "BLR", "PARTY D", 28}, {"", "", "", 0},               {"", "", "party cx", 0},
            {"1030", "", "party", 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.number) + "/" + c.origin + "/" + c.consignee);
            driver.focus("msgGrid");
            driver.press(ui::key::F3);
            EXPECT_TRUE(window.fraFind.visible());
            EXPECT_FALSE(window.cmdFind.enabled());
            EXPECT_EQ(driver.focusedName(), "txtConsignmentNo");
            driver.type(c.number);
            driver.press(ui::key::Return);
            driver.type(c.origin);
            driver.press(ui::key::Return);
            driver.type(c.consignee);
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.focusedName(), "cmdFraFind");
            driver.clearMessages();
            if (c.row == 0) driver.answerDefault();
            const int before = window.msgGrid.row();
            driver.click("cmdFraFind");
            EXPECT_FALSE(window.fraFind.visible());
            EXPECT_TRUE(window.cmdFind.enabled());
            EXPECT_EQ(driver.focusedName(), "msgGrid");
            if (c.row == 0) {
                EXPECT_EQ(driver.prompts(), std::vector<std::string>{"No Matches Found, Try Again"});
                EXPECT_EQ(window.msgGrid.row(), before);
            } else {
                EXPECT_TRUE(driver.prompts().empty());
                EXPECT_EQ(window.msgGrid.row(), c.row);
                EXPECT_EQ(window.msgGrid.topRow(), c.row);
                EXPECT_EQ(window.lblPageNoValue.caption(), c.row > 55 ? "2" : "1");
            }
        }
        // Digits do not go into the origin box; Esc closes the frame.
        driver.click("cmdFind");
        driver.press(ui::key::Return);
        driver.type("b1l");
        EXPECT_EQ(window.txtOrigin.text(), "BL");
        driver.press(ui::key::Escape);
        EXPECT_FALSE(window.fraFind.visible());
        EXPECT_EQ(driver.focusedName(), "msgGrid");
    });
}

TEST_F(PreviewTest, TheScannerLayoutFindsWithoutAConsigneeBox) {
    saveRunsheet(54, TextRunDate(), "Scanner", Singles(3, 2001));
    preview("mnuScannerReprint", 54, [&](frmRunsheetReport& window) {
        driver.click("cmdFind");
        EXPECT_FALSE(window.txtConsigneeName.visible());
        EXPECT_FALSE(window.lblFraConsigneeName.visible());
        driver.type("2002");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdFraFind");
        driver.click("cmdFraFind");
        EXPECT_EQ(window.msgGrid.row(), 9);
    });
}

TEST_F(PreviewTest, ThePageRangeChecksItsPages) {
    saveRunsheet(53, TextRunDate(), "ScannerParty", NineConsignees());
    preview("mnuReprint", 53, [&](frmRunsheetReport& window) {
        EXPECT_FALSE(window.txtStPgNo.enabled());
        driver.focus("optSelectPage");
        EXPECT_TRUE(window.optSelectPage.value());
        EXPECT_EQ(window.optSelectPage.foreColor(), gfx::rgb(255, 255, 0));
        EXPECT_EQ(window.optAllPages.foreColor(), gfx::rgb(255, 255, 255));
        driver.press(ui::key::Return);
        EXPECT_EQ(window.PrintPageCount(), 2);
        EXPECT_EQ(driver.focusedName(), "txtStPgNo");
        struct Case {
            const char* box;
            const char* typed;
            const char* message; // "": accepted
            const char* left;    // the box's text after
            const char* focus;
        };
        const Case cases[] = {
            {"txtStPgNo", "3", "Start Page No Does not exceeds No. of Pages", "", "txtStPgNo"},
            {"txtStPgNo", "0", "Start Page No Does not be zero", "1", "txtStPgNo"},
            {"txtStPgNo", "0.4", "Start Page No Does not be zero", "1", "txtStPgNo"},
            {"txtStPgNo", "2.5", "", "2.5", "txtEdPgNo"},
            {"txtEdPgNo", "3", "End Page No Does not exceeds No. of Pages", "", "txtEdPgNo"},
            {"txtEdPgNo", "0", "End Page No Does not be zero", "", "txtEdPgNo"},
            {"txtEdPgNo", "1", "", "1", "cmdPrint"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            auto& box = driver.get<ui::TextBox>(c.box);
            box.setText("");
            driver.focus(c.box);
            driver.type(c.typed);
            driver.clearMessages();
            if (*c.message) driver.answerDefault();
            driver.press(ui::key::Return);
            EXPECT_EQ(driver.prompts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
            EXPECT_EQ(box.text(), c.left);
            EXPECT_EQ(driver.focusedName(), c.focus);
        }
        EXPECT_EQ(window.txtEdPgNo.enabled(), true);
        EXPECT_TRUE(window.cmdPrint.enabled());
        // Letters do not go into a page box.
        driver.focus("txtStPgNo");
        driver.type("a");
        EXPECT_EQ(window.txtStPgNo.text().find('a'), std::string::npos);
    });
}

} // namespace
} // namespace despatchly::runsheet
