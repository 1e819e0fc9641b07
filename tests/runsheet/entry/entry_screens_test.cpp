// What the run sheet entry screens do alike: their menu items, and the trips
// to the engine a scan takes, each case on every screen.

#include "party_station.h"
#include "scanner_station.h"

#include "common/shared_state.h"

#include <optional>

namespace despatchly::testing {
namespace {

TEST_F(EntryStationTest, EachMenuItemOpensItsScreenInItsMode) {
    struct Item {
        const char* name;
        const char* form;
        const char* mode;
        int load;
        std::optional<bool> pickupCentre;  // checked on the scanner screen
        const char* partyType;             // checked on the party screen
    };
    const Item items[] = {
        {"mnuScannerRunsheetEntry", "frmScannerRunSheet", "Scanner", 1, false, nullptr},
        {"mnu_RunsheetPickupCenter", "frmScannerRunSheet", "Scanner", 1, true, nullptr},
        {"mnuScannerRunEnt", "frmScannerRunSheet", "Scanner", 2, false, nullptr},
        {"mnuLoadEntPickCenter", "frmScannerRunSheet", "Scanner", 2, true, nullptr},
        {"mnuScannerParty", "frmScannerParty", "ScannerParty", 1, std::nullopt, "Normal"},
        {"mnu_cod_RS", "frmScannerParty", "ScannerParty", 1, std::nullopt, "COD"},
        {"mnuScannerPartyRunEntry", "frmScannerParty", "ScannerParty", 2, std::nullopt, "Normal"},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(FromMenu(item.name, item.form, [&](ui::Form& form) {
            EXPECT_EQ(form.caption(), "The Tarvolan - Delivery Run Sheet Entry Form");
            EXPECT_EQ(driver.focusedName(), "cmdNew");
            EXPECT_EQ(common::gLoadNo, item.load);
            if (item.pickupCentre) {
                EXPECT_EQ(common::gPickupCenter, *item.pickupCentre);
            }
            if (item.partyType) {
                EXPECT_EQ(common::gPartyType, item.partyType);
            }
            EXPECT_EQ(common::gRunsheetMode, item.mode);
        }));
    }
}

template <class Screen>
class EntryScreens : public Screen {};
using Screens = ::testing::Types<ScannerRunsheetTest, ScannerPartyTest>;
TYPED_TEST_SUITE(EntryScreens, Screens);

TYPED_TEST(EntryScreens, AScanTakesFewTripsToTheEngine) {
    this->Open();
    this->StartRunsheet();
    const std::string origin = TypeParam::kScanOrigin;
    // The first scan readies the statements on the server.
    this->Scan(origin + "1000001");
    // The reads with the checks and the server's clock in one trip; the lock
    // with the checks under it and the line with the commit in the next.
    ExpectScanTrips([this](const std::string& code) { this->Scan(code); },
                    {{"accepted", origin + "1000002", 2, 3},
                     {"refused: scanned already", origin + "1000002", 1, 1},
                     {"accepted after a refusal", origin + "1000003", 2, 3}});
    EXPECT_EQ(this->screen().lblNoOfDocumentsValue.caption(), "3");
    EXPECT_EQ(this->Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1'"), 3);
}

TYPED_TEST(EntryScreens, AScanOnABusyDayTakesNoMoreWorkThanOnAQuietOne) {
    if (!EngineCountsSteps())
        GTEST_SKIP() << "the engine does not count its work";
    this->Open();
    this->StartRunsheet();
    const std::string origin = TypeParam::kScanOrigin;
    this->Scan(origin + "1000001");
    this->Scan(origin + "1000002");
    // Four thousand lines of the day on other PCs' run sheets, and three
    // thousand on the day's incoming manifest.
    auto busyDay = [&] {
        const db::DateTime day = this->Today();
        AddNumberedRows(*common::gMainConnection, "RunsheetDetails",
                        "RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, SerialNo, RunsheetMode, "
                        "RunsheetPrintStatus, MachineId",
                        "4000 + i / 40, ?, 'AR1', ?, 2000000 + i, i % 40 + 1, 'Scanner', 1, 'PC-9'", {day, origin},
                        4000);
        AddNumberedRows(*common::gMainConnection, "Run_Manifest",
                        "ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, BranchCode",
                        "?, 1, ?, ?, 3000000 + i, i, 'ZNP'", {day, origin, origin}, 3000);
    };
    ExpectScanWorkDoesNotGrowWithTheDay([this](const std::string& code) { this->Scan(code); }, origin + "1000003",
                                        busyDay, origin + "1000004");
    EXPECT_EQ(this->Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1'"), 4);
}

TYPED_TEST(EntryScreens, ACodeKeptAfterARefusalIsReplacedByTheNextScan) {
    this->Open();
    this->StartRunsheet();
    this->driver.clearMessages();
    this->driver.answerDefault();
    this->Scan("COD123456789");
    const ui::TextBox& box = this->screen().txtConsignmentNo;
    ASSERT_EQ(this->driver.prompts(), std::vector<std::string>{"Enter Correct 10 Digit COD Consignment No."});
    ASSERT_EQ(box.text(), "COD123456789");
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), 12);
    this->Scan("ZNP1000001");
    EXPECT_EQ(this->Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin = 'ZNP' AND ConsignmentNo = 1000001"), 1);
    EXPECT_EQ(this->Count("SELECT COUNT(*) FROM RunsheetDetails"), 1);
    EXPECT_EQ(box.text(), "");
}

} // namespace
} // namespace despatchly::testing
