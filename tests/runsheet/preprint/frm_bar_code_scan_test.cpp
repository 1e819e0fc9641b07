// Consignments added after printing get a printed page and its number
// through "Runsheet Barcode scanning - Added Con. Nos": the lines without a
// page listed with their run sheet's pairs, the pair kept in step, and each
// row's Save.

#include "runsheet/preprint/frm_bar_code_scan.h"

#include "common/lookup_window.h"
#include "preprint_station.h"
#include "shell/menu_commands.h"
#include "support/form_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using ::testing::ElementsAre;
using common::gMainConnection;
using runsheet::frmBarCode_Scan;
using Col = frmBarCode_Scan::Column;

class BarCodeScanTest : public PreprintTest {
protected:
    // Run sheet 21: five numbered pages (8001 to 8005) and two lines added
    // since (BLR21016, BLR21017); run sheet 22: one page (8101) and one
    // added line; a manual run sheet and another branch's, each with a line
    // without a page. The day before: its own run sheet 21 the same, numbered
    // 7001 to 7005, and a run sheet 26 with a line without a page.
    BarCodeScanTest() {
        SaveRunsheet(21, 17);
        SaveRunsheet(22, 3);
        SaveRunsheet(23, 1, "Manual");
        SaveRunsheet(24, 1);
        gMainConnection->execute("UPDATE RunsheetDetails SET BranchCode = 'BLR' WHERE RunsheetNo = 24");
        gMainConnection->execute("UPDATE RunsheetDetails SET PageNo = (SerialNo - 1) / 3 + 1, "
                                 "Bar_RSNo = 8000 + (SerialNo - 1) / 3 + 1 WHERE RunsheetNo = 21 AND SerialNo <= 15");
        gMainConnection->execute(
            "UPDATE RunsheetDetails SET PageNo = 1, Bar_RSNo = 8101 WHERE RunsheetNo = 22 AND SerialNo <= 2");
        saveRunsheet(21, kDayBefore, "Scanner", Singles(17, 21001));
        saveRunsheet(26, kDayBefore, "Scanner", Singles(1, 26001));
        gMainConnection->execute("UPDATE RunsheetDetails SET PageNo = (SerialNo - 1) / 3 + 1, Bar_RSNo = 7000 + "
                                 "(SerialNo - 1) / 3 + 1 WHERE RunsheetNo = 21 AND RunsheetDate = ? AND SerialNo <= 15",
                                 {kDayBefore});
    }
    const db::DateTime kDayBefore = db::DateTime::date(2025, 1, 13);
    frmBarCode_Scan& Open() {
        shell::RunMenuCommand(screens, "mnu_barcode_scan_added_conno");
        auto* form = dynamic_cast<frmBarCode_Scan*>(app.findForm("frmBarCode_Scan"));
        EXPECT_NE(form, nullptr);
        EXPECT_FALSE(form->isModal());
        return *form;
    }
    std::vector<std::string> Find(int pick) {
        std::vector<std::string> listed;
        driver.onModal("frmHelp3", [&, pick](ui::Form& help) {
            auto& list = dynamic_cast<common::LookupWindow&>(help);
            for (int row = 0; row < list.Grid.rowCount(); ++row)
                listed.push_back(list.Grid.cellText(row, 0) + "|" + list.Grid.cellText(row, 1));
            driver.dblClickCell("Grid", pick, 0);
        });
        driver.click("cmdFind");
        return listed;
    }
    std::vector<std::string> Rows(const frmBarCode_Scan& form) {
        std::vector<std::string> rows;
        for (int row = 1; row <= form.sp1.maxRows(); ++row)
            rows.push_back(form.sp1.cellText(Col::kRunsheetNo, row) + " " + form.sp1.cellText(Col::kOrigin, row) +
                           form.sp1.cellText(Col::kConsignmentNo, row));
        return rows;
    }
    std::vector<std::string> Told(const std::function<void()>& action) {
        driver.answerDefault();
        action();
        return takePrompts();
    }
};

TEST_F(BarCodeScanTest, TheLinesWithoutAPageOfTheBranchAreListedAndARowsSaveWritesItsPair) {
    frmBarCode_Scan& form = Open();
    EXPECT_EQ(form.caption(), "Runsheet Barcode DRS No. Scanning");
    EXPECT_THAT(Find(0), ElementsAre("21|ZNP", "22|ZNP", "24|BLR"));
    EXPECT_EQ(form.txtRSNo.text(), "ZNP");
    EXPECT_THAT(Rows(form), ElementsAre("21 BLR21016", "21 BLR21017", "22 BLR22003"));
    EXPECT_THAT(form.sp1.comboItems(Col::kPageNo, 1), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(form.sp1.comboItems(Col::kBarRSNo, 1), ElementsAre("8001", "8002", "8003", "8004", "8005"));
    EXPECT_THAT(form.sp1.comboItems(Col::kBarRSNo, 3), ElementsAre("8101"));
    EXPECT_EQ(form.sp1.cellText(Col::kFunction, 1), "Save");
    EXPECT_EQ(form.sp1.cellText(Col::kPageNo, 0), "Page No");
    EXPECT_EQ(form.sp1.colWidth(Col::kConsignmentNo), static_cast<int>(18.37 * 112));

    // Page 2 chosen shows its number; a number chosen shows its page.
    form.sp1.userPickComboItem(Col::kPageNo, 1, 1);
    EXPECT_EQ(form.sp1.cellText(Col::kBarRSNo, 1), "8002");
    form.sp1.userPickComboItem(Col::kBarRSNo, 2, 3);
    EXPECT_EQ(form.sp1.cellText(Col::kPageNo, 2), "4");

    // The save writes with the date the grid was loaded for.
    driver.setDate("dtpRSDate", std::chrono::local_seconds{std::chrono::local_days{std::chrono::year{2025} / 1 / 15}});
    form.sp1.userClickCell(Col::kFunction, 1);
    EXPECT_TRUE(driver.messages().empty());
    const std::vector<LineStamp> lines = Stamps(21);
    EXPECT_EQ(lines[15], (LineStamp{2, 8002}));
    EXPECT_EQ(lines[16], LineStamp{});
    EXPECT_EQ(lines[14], (LineStamp{5, 8005}));
    EXPECT_EQ(Stamps(22)[2], LineStamp{});
    EXPECT_EQ(Stamps(23)[0], LineStamp{});
    form.sp1.userClickCell(Col::kFunction, 2);
    EXPECT_EQ(Stamps(21)[16], (LineStamp{4, 8004}));
    EXPECT_EQ(Stamps(21, kDayBefore), Pages({Repeat(3, 1, 7001), Repeat(3, 2, 7002), Repeat(3, 3, 7003),
                                             Repeat(3, 4, 7004), Repeat(3, 5, 7005), std::vector<LineStamp>(2)}));
    EXPECT_EQ(LayoutFaults(form), std::vector<std::string>{});
    form.unload();
}

TEST_F(BarCodeScanTest, EmptyOrUnofferedCellsAreRefusedWithTheirMessages) {
    frmBarCode_Scan& form = Open();
    Find(1);  // run sheet 22: its branch lists run sheet 21's lines too
    ASSERT_EQ(form.sp1.maxRows(), 3);
    EXPECT_EQ(Told([&] { form.sp1.userClickCell(Col::kFunction, 3); }), std::vector<std::string>{"Select Page No"});
    EXPECT_EQ(form.sp1.selection().col2, Col::kPageNo);
    form.sp1.userPickComboItem(Col::kPageNo, 3, 0);
    EXPECT_EQ(Told([&] { form.sp1.userEditCell(Col::kBarRSNo, 3, ""); }),
              std::vector<std::string>{"Select BarCode DRS No"});
    EXPECT_EQ(form.sp1.selection().col2, Col::kBarRSNo);
    EXPECT_EQ(Told([&] { form.sp1.userClickCell(Col::kFunction, 3); }),
              std::vector<std::string>{"Select Barcode DRS No"});
    EXPECT_EQ(Told([&] { form.sp1.userEditCell(Col::kPageNo, 3, ""); }), std::vector<std::string>{"Select Page No"});
    // A page typed that the list does not offer is not saved.
    form.sp1.userEditCell(Col::kPageNo, 2, "9");
    EXPECT_EQ(Told([&] { form.sp1.userClickCell(Col::kFunction, 2); }), std::vector<std::string>{"Select Page No"});
    for (const LineStamp& line : Stamps(22)) EXPECT_NE(line.page, std::optional<std::int64_t>(9));
    EXPECT_EQ(Stamps(21)[16], LineStamp{});

    gMainConnection->execute("UPDATE RunsheetDetails SET PageNo = 1 WHERE RunsheetNo = 24");
    gMainConnection->execute("UPDATE RunsheetDetails SET BranchCode = NULL WHERE RunsheetNo = 24");
    gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, SerialNo, "
                             "RunsheetMode) VALUES (25, ?, 'BLR', 25001, 1, 'Scanner')",
                             {TextRunDate()});
    driver.click("cmdNew");
    EXPECT_FALSE(form.cmdNew.enabled());
    // A run sheet whose lines carry no branch lists its own lines only.
    Find(2);
    EXPECT_EQ(form.txtRSNo.text(), "");
    EXPECT_THAT(Rows(form), ElementsAre("25 BLR25001"));
    form.unload();
}

TEST_F(BarCodeScanTest, TheScanningScreenOpensItBesideItself) {
    shell::RunMenuCommand(screens, "mnu_runsheet_barcode_scanning");
    driver.click("Command1");
    ui::Form* added = app.findForm("frmBarCode_Scan");
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->visible());
    EXPECT_TRUE(app.findForm("frmRunsheetBarCode")->visible());
    added->unload();
    app.findForm("frmRunsheetBarCode")->unload();
}

} // namespace
} // namespace despatchly::testing
