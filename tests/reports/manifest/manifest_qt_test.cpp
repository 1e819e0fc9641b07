// The incoming manifest report screens opened from their menu commands in
// real windows, filled as an operator leaves them: no caption cut, no
// control over another; each kept as a screenshot.

#include "manifest_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "support/qt_view.h"

#include <gtest/gtest.h>

#include <functional>

namespace despatchly::testing {
namespace {

using common::gMainConnection;

// Bound at namespace scope, so the Qt application is there before a test body builds a window.
const QApplication& kQt = QtTestApplication();

class ManifestQtTest : public ::testing::Test, public ManifestStation {
protected:
    // The station base is built before this body runs, so the connection is ready for the inserts.
    // ABC has a MISROUTE line, which the action letter case needs for its picks.
    ManifestQtTest() {
        int id = 1;
        for (const char* status : {"NORMAL", "MISROUTE", "EXCESS"})
            gMainConnection->execute("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (?, ?)", {id++, status});
        addDocLines({{.station = "MAA", .manifestNo = 11, .origin = "ABC"},
                     {.station = "MAA", .manifestNo = 11, .origin = "XYZ", .status = "MISROUTE"},
                     {.station = "BLR", .manifestNo = 12, .origin = "ABC", .status = "MISROUTE"},
                     {.station = "BLR", .manifestNo = 12, .origin = "ABC", .status = "EXCESS"}});
    }
};

TEST_F(ManifestQtTest, EachReportScreenFilled) {
    // The doubled backslash is C++ escaping; the stored region has a single one. The later pick
    // from cboRegion must spell it the same way. The two cities are the origins of the parcel
    // lines below.
    gMainConnection->execute("INSERT INTO CityMaster (CityCode, Region, State) VALUES ('BLR', 'KAR \\ AP', "
                             "'KARNATAKA'), ('MAA', 'SOUTH', 'TAMIL NADU')");
    addParcelLines({{.origin = "BLR", .weight = "2.500"}, {.origin = "MAA", .weight = "13.500"}});
    gMainConnection->execute(
        "INSERT INTO RUN_IMF_SCAN_DET (TRAN_DATE, MANIFESTNO, EMP_BARCODE, EMP_ID, EMP_NAME, CREATE_DATE, "
        "CREATE_MACHINE, ISSUED_EMP_BARCODE, ISSUED_EMP_ID, ISSUED_EMP_NAME) "
        "VALUES (?, 'MAA1001', 'E21', 21, 'RAVI', ?, 'PC1', 'E7', 7, 'KUMAR')",
        {DateOf(Today()), db::DateTime::dateTime(2025, 1, 14, 9, 5, 0)});
    // Enter goes to whichever control has the focus, so the counts passed here depend on the order
    // in which each screen moves it.
    const auto enter = [&](int times) {
        for (int i = 0; i < times; ++i) driver.press(ui::key::Return);
    };
    // One screen: its menu command and form name, the picture's file name, the steps that fill it
    // while it is open, and the control that must hold the focus afterwards.
    struct Case {
        const char* item;
        const char* form;
        const char* shot;
        std::function<void()> fill;
        const char* focused;
    };
    // The fill steps capture the local enter by reference, so they can run only inside this test.
    const Case cases[] = {
        {"mnuIncMFDestnWise", "frmInMFOriginWiseRpt", "half-page-manifest-print.png",
         [&] {
             driver.focus("dtpFromDate");
             enter(1);
             // Picked by position, while the combo boxes further down are picked by their text.
             driver.pick("lstDestn", 0);
             driver.click("cmdShow");
         },
         "msgManifest"},
        {"mnuManifestDocsOriginReport", "frmManifestDocsReport", "manifest-control-sheet.png",
         [&] {
             driver.focus("dtpDate");
             enter(1);
             driver.click("cmdShow");
         },
         "msgManifest"},
        {"mnu_IMF_Action", "frmIncMFLetterRpt", "manifest-action-letter.png",
         [&] {
             driver.focus("dtpManifestDate");
             enter(1);
             driver.pick("cboOrigin", "ABC");
             enter(1);
             driver.pick("cboStatus", "MISROUTE");
             enter(1);
             driver.click("cmdShow");
         },
         "msgGrid"},
        {"mnu_IMF_Rpt", "frmIHOTCRpt", "incoming-cargo-cumulative.png",
         [&] {
             driver.focus("dtpFromDate");
             enter(2);
             // Typed text lands in the focused box, so the two Enters before it must have moved
             // past the dates.
             driver.type("0.5");
             enter(1);
             driver.click("cmdProcess");
             enter(1);
             driver.pick("cboRegion", "KAR \\ AP");
             enter(1);
             // Each rate is typed into the box that the last Enter reached. A changed focus order
             // would put the values in other boxes without an error at this point.
             for (const char* rate : {"5", "8", "2", "1.5"}) {
                 driver.type(rate);
                 enter(1);
             }
             driver.click("optBoth");
             driver.click("cmdShow");
         },
         "cmdExcel"},
        {"mnu_IMF_Entry_Rpt", "frmIMFEntryRpt", "manifest-entry-report.png",
         [&] {
             driver.focus("dtpFromDate");
             enter(2);
             driver.click("cmdShow");
         },
         "cmdShow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        openFromMenu(c.item, c.form, [&](ui::Form& screen) {
            // The screen is filled and its focus checked before the Qt view is made, so the
            // picture shows the final state.
            c.fill();
            EXPECT_EQ(driver.focusedName(), c.focused);
            QtView view(app, driver);
            // A null picture means that nothing was drawn.
            EXPECT_FALSE(view.screenshot(screen, station.folders().root(), c.shot).isNull());
            // Comparing with an empty list, not testing for emptiness, makes a failure print the
            // faults themselves.
            EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
            EXPECT_EQ(LayoutFaults(screen), std::vector<std::string>{});
            // Unloaded inside the script, so that this form is gone before the next case opens its
            // own.
            screen.unload();
        });
    }
}

} // namespace
} // namespace despatchly::testing
