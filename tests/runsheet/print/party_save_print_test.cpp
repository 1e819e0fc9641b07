// A party run sheet from the entry screen to the laser printer: scanned,
// saved and printed in each of the screen's modes.

#include "../entry/entry_station.h"
#include "laser_station.h"
#include "runsheet/entry/frm_scanner_party.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/print/laser_print_screens.h"
#include "shell/screen_registry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace despatchly::testing {
namespace {

using common::gMainConnection;

// Drives the real entry screen by keyboard and lets its save start the print, so entry, storage
// and printing are tested as one chain.
class PartySavePrintTest : public ::testing::Test, public LaserStation {
protected:
    // The admin connection has to be open before the masters are seeded, because it is
    // dereferenced for that call. Area ANN is added here since the test types its code and expects
    // its name as the printed route.
    PartySavePrintTest() {
        runsheet::RegisterLaserPrintScreens();
        common::gAdminConnection = station.openAdmin();
        SeedEntryMasters(*gMainConnection, *common::gAdminConnection);
        gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, "
                                 "ActiveStatus) VALUES ('ANN', 'ANNA NAGAR', 'ZNP', 1, 1)");
        common::gBranchCode = "ZNP";
        common::gDefaultWeight = 0.25;
        common::gRunsheetMode = "ScannerParty";
    }
    // The screen registration and the print hook live outside the fixture, so both are withdrawn
    // before its printers and screens are destroyed.
    ~PartySavePrintTest() override {
        shell::ScreenRegistry::Unregister("frmRunsheetNewPrint");
        runsheet::SetSavedRunsheetPrinter({});
    }

    long long Count(const std::string& sql, const db::Params& params) {
        return gMainConnection->query(sql, params).field(0).asInteger();
    }

    shell::Screens screens{app, printers, station.folders().root()};
};

TEST_F(PartySavePrintTest, EachModesRunsheetIsSavedPrintedAndClosed) {
    struct Mode {
        const char* name;
        const char* partyType;
        int loadNo;
        const char* code;
        const char* printedConsignee;
    };
    // The load number is what sets re-delivery apart from the ordinary mode: both are of party
    // type Normal, with 1 and 2 as their loads.
    const Mode modes[] = {{"ordinary", "Normal", 1, "ZNP1000001", "ACME TRADERS"},
                          {"cash on delivery", "COD", 1, "COD1234567890", "RAVI"},
                          {"re-delivery", "Normal", 2, "BLR2000001", "ACME TRADERS"}};
    // The number expected for the next save. It goes up by one for each mode because the three
    // sheets are saved in the same database.
    std::int64_t runsheetNo = kFirstRunsheetNo;
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        // Party type and load number are set before the screen is built, so it starts in the mode
        // under test.
        common::gPartyType = mode.partyType;
        common::gLoadNo = mode.loadNo;
        runsheet::frmScannerParty screen(app);
        screen.show();
        driver.click("cmdNew");
        driver.type("ANN");
        driver.press(ui::key::Return);
        driver.type("RAMU");
        driver.press(ui::key::Return);
        // Only the Normal type picks a party and walks through its address; for COD the next
        // Return is already the first scan.
        if (std::string(mode.partyType) == "Normal") {
            driver.press(ui::key::F3);  // party codes with digits come from the list
            driver.press(ui::key::Return);
            for (int box = 0; box < 3; ++box)  // consignee and the two address lines
                driver.press(ui::key::Return);
        }
        driver.answerDefault();
        driver.press(ui::key::Return);  // the first scan asks for the pieces
        for (int box = 0; box < 3; ++box)  // pieces, weight, vehicle
            driver.press(ui::key::Return);
        driver.type(mode.code);
        driver.press(ui::key::Return);
        // Taken just before saving, this count is also the index of the job that the save is
        // expected to add.
        const std::size_t jobsBefore = laser->jobs().size();
        driver.press(ui::key::F6);
        driver.press(ui::key::Return);
        driver.type("9876543210");
        // Queued ahead of the Return that saves, since the question comes up while that key is
        // being handled.
        driver.answer(ui::MsgResult::Yes);
        driver.press(ui::key::Return);

        // One new job exactly; the test stops otherwise, as the next line reads that job.
        ASSERT_EQ(laser->jobs().size(), jobsBefore + 1);
        const auto texts = laser->lineTexts(jobsBefore, 0);
        auto printed = [&](const std::string& text) {
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::string& t) { return t.find(text) != std::string::npos; });
        };
        EXPECT_TRUE(printed("RS No.: " + std::to_string(runsheetNo)));
        EXPECT_TRUE(printed("Route: ANNA NAGAR"));
        EXPECT_TRUE(printed(mode.printedConsignee));
        // Exactly one line must be marked as printed, on page 1 and with serial 1. Its barcode
        // number is the run sheet number times 100 plus 1, so sheet 8 would have 801.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetPrintStatus = 1 "
                        "AND PageNo = 1 AND Bar_RSNo = ? AND SerialNo = 1 AND LoadDetails = ?",
                        {runsheetNo, runsheetNo * 100 + 1, mode.loadNo}),
                  1);
        // No line may be left under run sheet number 0 once the sheet has been saved.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = 0", {}), 0);
        screen.unload();
        ++runsheetNo;
    }
}

} // namespace
} // namespace despatchly::testing
