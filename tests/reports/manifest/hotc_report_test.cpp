// The incoming HOTC manifest report opened from the menu: each of its six
// lists narrowed by the choices before it, the grid with its count, the
// printout with the repeated status ditto-marked and the branch chosen on
// the screen, and the workbook.

#include "manifest_station.h"
#include "reports/manifest/frm_manifest_hotc_print.h"

#include "common/grid_export.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using testing::ManifestStation;
using testing::ParcelLine;
using Lines = std::vector<std::string>;

constexpr const char* kHotcItem = "mnu_IncMF_Hotc_Report";
constexpr const char* kHotcForm = "frmManifestHOTCPrint";
using testing::kRule;
// The order is the one Enter walks on the screen. The index serves both the expected focus and the
// choice in narrow(), so picks[2] is always the origin.
const char* const kLists[] = {"cboBranch", "cboOTC", "cboOrigin", "cboPickCenter", "cboStatus", "cboRemarks"};

class HOTCReportTest : public ::testing::Test, public ManifestStation {
protected:
    void open(const std::function<void(frmManifestHOTCPrint&)>& script) {
        // The cast is unchecked, so the menu item has to open a window of exactly this class.
        openFromMenu(kHotcItem, kHotcForm, [&](ui::Form& form) { script(static_cast<frmManifestHOTCPrint&>(form)); });
    }

    static Lines entries(const ui::ComboBox& list) {
        Lines texts;
        for (const auto& item : list.items()) texts.push_back(item.text);
        return texts;
    }

    // Enter on the date and on each list, picking the choice given for it;
    // answers each list's entries as it was filled.
    std::vector<Lines> narrow(frmManifestHOTCPrint& screen, const std::vector<std::string>& picks) {
        std::vector<Lines> offered;
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(driver.focusedName(), kLists[i]);
            // Read before this list's own pick and Enter, so the entries reflect the lists already
            // passed and not the choice about to be made here.
            offered.push_back(entries(screen.get<ui::ComboBox>(kLists[i])));
            // A missing or empty pick leaves the list unchosen: {"ZNP"} picks the branch and
            // passes the other five lists with Enter alone. An entry whose text is empty therefore
            // can't be picked through this helper.
            if (i < picks.size() && !picks[i].empty()) driver.pick(kLists[i], picks[i]);
            driver.press(ui::key::Return);
        }
        // The check box is passed with Enter and keeps its state. The walk ends on cmdShow without
        // clicking it, so a caller can still change the screen before the Show.
        EXPECT_EQ(driver.focusedName(), "chkNormal");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        return offered;
    }

    void aDay() {
        // Fields left out take the defaults of ParcelLine, which the expected lists show as the
        // status HOTC NORMAL with an empty pickup centre and remark. The values overlap on purpose
        // of the cases: BLR, PC-A and WET each occur under both branches, so a list that ignored
        // an earlier choice would offer too much.
        addParcelLines({{.branch = "ZNP", .otc = "OTC1", .origin = "BLR"},
                        {.branch = "ZNP", .otc = "OTC1", .origin = "MAA", .pickup = "PC-A", .remarks = "WET"},
                        {.branch = "ZNP", .otc = "OTC2", .origin = "DEL", .pickup = "PC-B", .status = "SHORT",
                         .remarks = "TORN"},
                        {.branch = "OTH", .otc = "OTC1", .origin = "BLR", .pickup = "PC-C", .status = "EXCESS",
                         .remarks = "WET"},
                        {.branch = "OTH", .otc = "OTC3", .origin = "HYD", .pickup = "PC-A"}});
    }
};

TEST_F(HOTCReportTest, EachListOffersWhatTheChoicesBeforeItLeave) {
    aDay();
    struct Case {
        const char* what;
        std::vector<std::string> picks;
        std::vector<Lines> offered;
        int shown;
    };
    // Second case traced: with no branch all three OTCs are offered; OTC1 leaves BLR and MAA; BLR
    // leaves the first and fourth lines of aDay, hence the pickup centres "" and PC-C, the
    // statuses EXCESS and HOTC NORMAL, the remarks "" and WET, and two lines shown.
    const Case cases[] = {
        {"a choice in every list",
         {"ZNP", "OTC1", "MAA", "PC-A", "HOTC NORMAL", "WET"},
         {{"OTH", "ZNP"}, {"OTC1", "OTC2"}, {"BLR", "MAA"}, {"PC-A"}, {"HOTC NORMAL"}, {"WET"}},
         1},
        {"no branch, no pickup centre",
         {"", "OTC1", "BLR"},
         {{"OTH", "ZNP"}, {"OTC1", "OTC2", "OTC3"}, {"BLR", "MAA"}, {"", "PC-C"}, {"EXCESS", "HOTC NORMAL"},
          {"", "WET"}},
         2},
        {"a branch and a pickup centre",
         {"OTH", "", "", "PC-A"},
         {{"OTH", "ZNP"}, {"OTC1", "OTC3"}, {"BLR", "HYD"}, {"PC-A", "PC-C"}, {"HOTC NORMAL"}, {""}},
         1},
        {"nothing chosen", {}, {{"OTH", "ZNP"}, {"OTC1", "OTC2", "OTC3"}, {"BLR", "DEL", "HYD", "MAA"},
          {"", "PC-A", "PC-B", "PC-C"}, {"EXCESS", "HOTC NORMAL", "SHORT"}, {"", "TORN", "WET"}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open([&](frmManifestHOTCPrint& screen) {
            EXPECT_EQ(narrow(screen, c.picks), c.offered);
            driver.click("cmdShow");
            EXPECT_TRUE(takePrompts().empty());
            const ui::FlexGrid& grid = screen.msgManifest;
            // The third extra row is the heading in row 0. With five lines the grid has eight
            // rows: lines in 1 to 5, the empty row at 6 and the count at 7.
            ASSERT_EQ(grid.rows(), c.shown + 3) << "the lines, an empty row and the count";
            EXPECT_EQ(grid.textMatrix(c.shown + 1, 3), "");
            EXPECT_EQ(grid.textMatrix(c.shown + 2, 3), "Tot. No. Docs");
            EXPECT_EQ(grid.textMatrix(c.shown + 2, 4), std::to_string(c.shown));
            EXPECT_EQ(driver.focusedName(), "msgManifest");
        });
    }
}

TEST_F(HOTCReportTest, TheGridRowAndItsEmptyNullsAndTheMessagesOfEmptyLists) {
    aDay();
    open([&](frmManifestHOTCPrint& screen) {
        narrow(screen, {"ZNP", "OTC1", "BLR"});
        driver.click("cmdShow");
        // The first line of aDay names neither a pickup centre nor a remark, so columns 5 and 7
        // must come out as empty text.
        const Lines row = {"1", "21", "BLR", "500001", "2.500", "", "HOTC NORMAL", "", "RAVI",
                           "14-01-2025 09:30:05", "ZNP", "OPER1", "PC1"};
        for (std::size_t c = 0; c < row.size(); ++c)
            EXPECT_EQ(screen.msgManifest.textMatrix(1, static_cast<int>(c)), row[c]) << c;
        // A date without lines.
        driver.setDate("dtpFromDate", At(Today() + std::chrono::days{1}));
        // The answer is set up before the key that raises the message, since the box opens while
        // the key is still being handled.
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"There is Incoming Manifest in This Date"});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        // No date is set back after tomorrow's, so the walk below relies on the screen standing on
        // a day with lines again.
        driver.focus("cmdExit");
        // Except Normal with the ordinary status leaves nothing.
        narrow(screen, {"", "", "", "", "HOTC NORMAL"});
        // Set after the walk, because narrow() leaves the box alone. The chosen status and the
        // exclusion contradict each other, so no line can satisfy both.
        screen.chkNormal.setChecked(true);
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"RECORDS NOT FOUND"});
        EXPECT_FALSE(screen.msgManifest.visible());
        // Counts can't be negative, so a sum of zero proves that both lists are empty.
        EXPECT_EQ(screen.cboOrigin.listCount() + screen.cboStatus.listCount(), 0);
        EXPECT_EQ(screen.cboBranch.listCount(), 2) << "the branch list stays";
    });
}

TEST_F(HOTCReportTest, ThePrintoutDittoMarksARepeatedStatusAcrossPagesAndKeepsToTheChosenBranch) {
    // 56 lines of the default status and the two SHORT ones make 58 for ZNP. At 55 a page that
    // puts three on page 2: the last ordinary line, the first SHORT and its repeat.
    std::vector<ParcelLine> lines(56, ParcelLine{.origin = "AAA"});
    lines.push_back({.origin = "BBB", .status = "SHORT", .weight = "1234.500"});
    lines.push_back({.origin = "CCC", .status = "SHORT"});
    lines.push_back({.branch = "OTH", .origin = "DDD"});
    addParcelLines(lines);
    open([&](frmManifestHOTCPrint& screen) {
        narrow(screen, {"ZNP"});
        driver.click("cmdShow");
        // Enter on the grid leads to cmdPrint, which is where the Show hands over to the printing.
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdPrint");
        driver.click("cmdPrint");
        EXPECT_TRUE(takePrompts().empty());
        EXPECT_FALSE(screen.msgManifest.visible());
    });
    ASSERT_FALSE(printer->jobs().empty());
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs().back()), Lines{});
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 2u);
    const std::size_t heading = 10;
    EXPECT_EQ(printed[0][5], std::string(62, ' ') + "Phone No :0431-2400100");
    EXPECT_EQ(printed[0][6], "   Incoming HOTC Manifest Report    As on :14-Jan-2025");
    EXPECT_EQ(printed[0][8], "  S No M.F No.    Origin Con. No.        Weight  Status        Remarks");
    // Ten heading lines, 55 lines of the report and the closing rule. The time lines are left to
    // the last page.
    ASSERT_EQ(printed[0].size(), heading + 55 + 1);
    // Cuts a printed line where the status begins when the weight fits its column, and runs to the
    // end, so a remark would show up in the comparison too.
    const auto status = [](const std::string& line) { return line.substr(44); };
    EXPECT_EQ(status(printed[0][heading]), "HOTC NORMAL");
    EXPECT_EQ(status(printed[0][heading + 1]), "   \"");
    EXPECT_EQ(printed[0].back(), kRule);
    // Page 2 goes on with the same status, then a new one and its repeat;
    // the other branch's line is left out, and a weight keeps its digits.
    ASSERT_EQ(printed[1].size(), heading + 3 + 3);
    EXPECT_EQ(status(printed[1][heading]), "   \"");
    // Compared whole and not through status(): the eight characters of 1234.500 push SHORT one
    // column to the right.
    EXPECT_EQ(printed[1][heading + 1], "    57 21         BBB  500057       1234.500 SHORT");
    EXPECT_EQ(status(printed[1][heading + 2]), "   \"");
    EXPECT_EQ(printed[1][heading + 3], kRule);
    EXPECT_EQ(printed[1][heading + 4], "  Time : 10:00:00               Checked By");
    EXPECT_EQ(printed[1][heading + 5], "  Print Out Time :  14-01-2025 10:00:00");
}

TEST_F(HOTCReportTest, TheWorkbookIsHeadedWithTheOriginAndDateOfTheShow) {
    aDay();
    open([&](frmManifestHOTCPrint& screen) {
        narrow(screen, {"", "", "MAA"});
        driver.click("cmdShow");
        // Taken before the export, so the sheet is measured against what the Show put in the grid.
        const auto shown = testing::GridCells(screen.msgManifest);
        driver.answerDefault();
        driver.click("cmdExcel");
        const std::filesystem::path file = common::ExcelExportFolder() / "IMF_HOTC_MAA_14Jan25.xlsx";
        ASSERT_TRUE(std::filesystem::exists(file));
        const office::Workbook book = office::WorkbookReader::read(file);
        const office::Worksheet& sheet = book.activeSheet();
        EXPECT_EQ(sheet.cell(0, 0).displayText(), "The Tarvolan - Orvanta");
        EXPECT_EQ(sheet.cell(1, 0).displayText(), "Incoming Manifest HOTC Report");
        EXPECT_EQ(sheet.cell(2, 0).displayText(), "Origin -MAA- As On 14-Jan-2025");
        // Rows 0 to 2 are the titles, so the grid, its heading included, starts at row 3.
        testing::ExpectSheetHolds(sheet, 3, shown);
    });
}

} // namespace
} // namespace despatchly::reports
