// The parcel manifest weight edit beside lines that share the edited line's
// manifest number and serial: another station's manifest of the day, and
// the same manifest and station on another date. Only the edited line
// takes the new weight.

#include "manifests/frm_inc_mf_weight_edit.h"
#include "manifests/manifest_screens.h"

#include "manifest_station.h"

#include <gtest/gtest.h>

namespace despatchly::manifests {
namespace {

using namespace ui::key;
using common::gMainConnection;

class WeightEditNeighbours : public ::testing::Test {
protected:
    WeightEditNeighbours() {
        RegisterManifestScreens();
        const db::DateTime day = fixture.today();
        const db::DateTime earlier = db::DateTime::date(2020, 1, 15);
        struct Seed {
            db::DateTime date;
            const char* destination;
            long long number;
        };
        // The edited line is BLR's of the day; the others are stored first.
        for (const Seed& s : {Seed{day, "MAA", 501}, Seed{earlier, "BLR", 502}, Seed{day, "BLR", 503}})
            gMainConnection->execute(
                "INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, SerialNo, Origin, "
                "ConsignmentNo, Weight, Status, BranchCode) VALUES (?, 7001, ?, 1, 'BLR', ?, 2.000, 'HOTC NORMAL', "
                "'BR01')",
                {s.date, s.destination, s.number});
    }
    std::vector<std::string> weights() {
        std::vector<std::string> out;
        for (db::Recordset r = gMainConnection->query(
                 "SELECT ConsignmentNo, Weight FROM Run_HOTCManifest ORDER BY ConsignmentNo");
             !r.eof(); r.moveNext())
            out.push_back(r.field(0).asText() + " " + r.field(1).asDecimal(3).toString());
        return out;
    }
    testing::ManifestStation fixture;
    ui::headless::Driver& driver = fixture.driver;
};

TEST_F(WeightEditNeighbours, TheNewWeightReachesTheEditedLineAlone) {
    EXPECT_TRUE(fixture.fromMenu("mnu_IncMF_WeightEdit", "frmIncMFWeightEdit", "cmdExit", [&](ui::Form& form) {
        auto& screen = static_cast<frmIncMFWeightEdit&>(form);
        driver.focus("dtpEntryDate");
        driver.press(Return);
        driver.press(Return);  // the branch
        screen.cboMFOrigin.setText("BLR");
        driver.focus("cboMFOrigin");
        driver.press(Return);
        driver.press(Return);  // no origin
        driver.click("cmdEdit");
        ASSERT_EQ(screen.dgdIncMF.rowCount(), 1);
        ASSERT_EQ(screen.dgdIncMF.cellText(0, 2), "503");
        driver.clickCell("dgdIncMF", 0, 3);
        driver.type("4.5");
        driver.press(Return);
        EXPECT_TRUE(driver.prompts().empty());
    }));
    EXPECT_EQ(weights(), (std::vector<std::string>{"501 2.000", "502 2.000", "503 4.500"}));
}

} // namespace
} // namespace despatchly::manifests
