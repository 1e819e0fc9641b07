// Document manifest scans beside lines that differ in one element from the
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

} // namespace
} // namespace despatchly::manifests
