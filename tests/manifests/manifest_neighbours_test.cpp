// Document manifest scans, and a manifest number typed to continue one,
// beside lines that differ in one element from the
// ones a scan reads: another origin with the same consignment number,
// the same consignment on another date, another station's manifest with the
// same number, the same manifest number on another date, another branch.

#include "manifests/frm_inc_manifest_scanner.h"

#include "manifest_station.h"

#include <gtest/gtest.h>

namespace despatchly::manifests {
namespace {

using namespace ui::key;

class DocumentScanNeighbours : public ::testing::Test {
protected:
    DocumentScanNeighbours() { screen.show(); }
    void seed(const db::DateTime& day, long long manifestNo, const std::string& station, const std::string& origin,
              long long number, int serial, const std::string& branch) {
        fixture.month().execute(
            "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
            "BranchCode, MachineId, Weight, Status) VALUES (?, ?, ?, ?, ?, ?, ?, 'PC09', 0.5, 'NORMAL')",
            {day, manifestNo, station, origin, number, serial, branch});
    }
    void scan(const std::string& code) {
        driver.type(code);
        driver.press(Return);
    }
    testing::ManifestStation fixture;
    ui::headless::Driver& driver = fixture.driver;
    frmIncManifestScanner screen{fixture.app};
};

TEST_F(DocumentScanNeighbours, AScanCountsAndRefusesByItsOwnDateStationAndOrigin) {
    const db::DateTime today = fixture.today();
    const db::DateTime otherDay = db::DateTime::date(today.year, today.month, today.day == 1 ? 2 : 1);
    seed(today, 4001, "MAA", "MAA", 123456789, 1, "BR02");   // another origin, same number, same date
    seed(today, 5001, "MAA", "MAA", 555, 4, "BR02");         // another station's manifest 5001 today
    seed(otherDay, 5001, "BLR", "BLR", 123456790, 7, "BR01"); // manifest 5001 of BLR on another date
    seed(otherDay, 4900, "BLR", "BLR", 999, 1, "BR01");       // BLR's first manifest of another date
    testing::EnterDocumentHeader(driver, "10");
    scan("BLR123456789");
    scan("BLR123456790");
    EXPECT_EQ(screen.lblMessage.caption(), "");
    EXPECT_EQ(screen.txtManifestNo.text(), "5001");
    EXPECT_EQ(screen.lblSerialNoValue.caption(), "2");
    EXPECT_EQ(screen.lblTotalCount.caption(), "2");
    // The grid lists the branch's lines of the day alone, counted from the newest.
    EXPECT_EQ(screen.msgGrid.textMatrix(1, 3), "123456790");
    EXPECT_EQ(screen.msgGrid.textMatrix(1, 8), "2");
    EXPECT_EQ(screen.msgGrid.textMatrix(2, 3), "123456789");
    EXPECT_EQ(screen.msgGrid.textMatrix(3, 3), "");
    EXPECT_EQ(fixture.count("Run_Manifest", "ManifestDate = ? AND Destination = 'BLR' AND ManifestNo = 5001", {today}),
              2);
    EXPECT_EQ(fixture.count("Run_Manifest", "ManifestDate = ? AND Destination = 'BLR' AND SerialNo = 2 "
                                            "AND ConsignmentNo = 123456790",
                            {today}),
              1);
    // The same consignment again on the date: refused by its own line.
    scan("BLR123456790");
    EXPECT_EQ(screen.lblMessage.caption(), "Cons. No.123456790 Already Exists in Run DOC Manifest M.F No.5001");
    EXPECT_EQ(fixture.count("Run_Manifest"), 6);
}

// A manifest number typed after F1 continues that station's manifest of the
// picker's date alone, beside the same number on another date and at another
// station, each with a higher serial.
TEST_F(DocumentScanNeighbours, ATypedNumberContinuesOnlyItsOwnDateAndStationsManifest) {
    const db::DateTime today = fixture.today();
    const db::DateTime otherDay = db::DateTime::date(today.year, today.month, today.day == 1 ? 2 : 1);
    seed(today, 6001, "BLR", "BLR", 101, 1, "BR01");
    seed(today, 6001, "BLR", "BLR", 102, 3, "BR01");
    seed(otherDay, 6001, "BLR", "BLR", 103, 7, "BR01");  // 6001 of BLR on another date
    seed(today, 6001, "MAA", "MAA", 104, 8, "BR01");     // MAA's 6001 today
    seed(otherDay, 6002, "BLR", "BLR", 105, 5, "BR01");  // 6002 of BLR only on another date
    seed(today, 6003, "MAA", "MAA", 106, 6, "BR01");     // 6003 only at MAA today
    const struct Case {
        const char* number;
        const char* question;  // "" when the number starts a manifest
        ui::MsgResult answer;
        const char* focus;
    } cases[] = {
        {"6001", "Manifest No:6001 Already have 3 Do U want to Continue", ui::MsgResult::No, "txtManifestNo"},
        {"6001", "Manifest No:6001 Already have 3 Do U want to Continue", ui::MsgResult::Yes, "txtNoDocs"},
        {"6002", "", ui::MsgResult::Yes, "txtManifestBy"},
        {"6003", "", ui::MsgResult::Yes, "txtManifestBy"},
    };
    testing::EnterDocumentHeader(driver, "10");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        driver.clearMessages();
        driver.press(F1);
        ASSERT_EQ(driver.focusedName(), "dtpManifestDate");
        driver.press(Return);
        driver.type("BLR");
        driver.press(Return);
        ASSERT_EQ(driver.focusedName(), "txtManifestNo");
        driver.type(c.number);
        const bool asked = *c.question != '\0';
        if (asked)
            driver.answer(c.answer);
        driver.press(Return);
        const bool continued = asked && c.answer == ui::MsgResult::Yes;
        EXPECT_EQ(driver.prompts(), asked ? std::vector<std::string>{c.question} : std::vector<std::string>{});
        EXPECT_EQ(driver.focusedName(), c.focus);
        EXPECT_EQ(screen.lblSerialNoValue.caption(), continued ? "3" : "");
        EXPECT_EQ(screen.txtManifestNo.text(), asked && !continued ? "" : c.number);
        EXPECT_NE(screen.txtManifestNo.enabled(), continued);
        // Back in the consignment box for the next F1.
        driver.focus("txtConsignmentNo");
    }
}

} // namespace
} // namespace despatchly::manifests
