// Both closing screens in a real window with a run sheet on them: no caption
// is cut, and the screenshots are kept for a developer to look at.

#include "closing_station.h"

#include "runsheet/closing/frm_drs_entry.h"
#include "runsheet/closing/frm_drs_time_entry.h"
#include "runsheet/closing/frm_misroute_close.h"
#include "runsheet/closing/frm_mobile_no_update.h"
#include "runsheet/closing/frm_nd_reason_update.h"
#include "runsheet/closing/frm_run_close.h"
#include "runsheet/closing/frm_runsheet_close.h"
#include "support/form_layout.h"
#include "support/qt_view.h"

#include <QRadioButton>

namespace despatchly::testing {
namespace {

// Made at namespace scope, so it is there before any fixture is built: Qt needs its QApplication
// in place before the first widget is created.
const QApplication& kQt = QtTestApplication();

class ClosingQtTest : public ClosingTest {
protected:
    // The base goes first, since RecordOut needs the connection, the server's day and run sheet
    // 12345 that it sets up. Each test here then starts with that run sheet already out, with the
    // default of 3 documents.
    void SetUp() override {
        ClosingTest::SetUp();
        RecordOut(kRunsheet);
    }
};

TEST_F(ClosingQtTest, TheTimeEntryWithTheDaysTimesAndAScan) {
    runsheet::frmDRS_TimeEntry screen(app);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    driver.click("optInTime");
    driver.press(ui::key::Return);
    for (const char* typed : {"12345", "5", "2", "ZIZ1001"})
        Enter(typed);
    // One scan means that only ZIZ1001 went into the list and that 12345, 5 and 2 were taken by
    // the fields before it. ASSERT stops here, so no picture is taken of a screen in another
    // state.
    ASSERT_EQ(screen.ScanCount(), 1);
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "drs-time-entry.png").isNull());
    // Comparing with an empty list, instead of asking whether the result is empty, makes a failure
    // print the faults themselves.
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

// The entry type chosen with real keys on the radio buttons: Space checks
// the focused one, an arrow checks its neighbour, Enter goes on.
TEST_F(ClosingQtTest, TheTimeEntrysTypeIsChosenWithSpaceAndTheArrows) {
    runsheet::frmDRS_TimeEntry screen(app);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    auto* out = view.window(screen)->findChild<QRadioButton*>("optOutTime");
    ASSERT_NE(out, nullptr);
    // Qt hands over the focus through its event loop, so it is waited for and not read just once.
    ASSERT_TRUE(WaitForQt([&] { return out->hasFocus(); }));
    QTest::keyClick(out, Qt::Key_Space);
    // The choice is checked on both sides, in the form's own control and in the Qt widget, because
    // either could change without the other.
    EXPECT_TRUE(screen.optOutTime.value());
    EXPECT_TRUE(out->isChecked());
    QTest::keyClick(out, Qt::Key_Right);
    EXPECT_TRUE(screen.optInTime.value());
    EXPECT_FALSE(screen.optOutTime.value());
    EXPECT_EQ(driver.focusedName(), "optInTime");
    auto* in = view.window(screen)->findChild<QRadioButton*>("optInTime");
    ASSERT_TRUE(WaitForQt([&] { return in->hasFocus(); }));
    QTest::keyClick(in, Qt::Key_Return);
    EXPECT_EQ(driver.focusedName(), "txtRunsheetNo");
    screen.unload();
}

TEST_F(ClosingQtTest, TheDrsEntryWithARunsheetAndTheReasonList) {
    // The in time follows the out time from SetUp: 3 documents out, 2 of them not delivered.
    RecordIn(kRunsheet, 2);
    runsheet::frmDRSEntry screen(app);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    driver.press(ui::key::Return);
    Enter("12345");
    Enter("RAMESH");
    // Typed without Enter, so the reason list is still showing in the picture. Both DE and DL
    // begin with D, hence the 2 entries.
    driver.type("D");
    ASSERT_EQ(screen.lstReasonCode.listCount(), 2);
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "drs-entry.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

// The correction and main office close screens as they open.
TEST_F(ClosingQtTest, TheCorrectionAndMainOfficeScreensAsTheyOpen) {
    struct Shot {
        const char* file;
        std::unique_ptr<ui::Form> form;
    };
    // A plain array, because a vector filled from a braced list would have to copy the entries,
    // and a unique_ptr cannot be copied.
    Shot shots[] = {
        {"nd-reason-update.png", std::make_unique<runsheet::frmND_Reason_Update>(app)},
        {"mobile-no-update.png", std::make_unique<runsheet::frmMobileNoUpdate>(app)},
        {"run-close.png", std::make_unique<runsheet::frmRunClose>(app)},
        {"comp-run-close.png", std::make_unique<runsheet::frmCompRunClose>(app)},
        {"misroute-close.png", std::make_unique<runsheet::frmMisrouteClose>(app)},
        {"runsheet-close.png", std::make_unique<runsheet::frmRunsheetClose>(app)},
    };
    for (Shot& shot : shots) {
        SCOPED_TRACE(shot.file);
        shot.form->show();
        {
            QtView view(app, driver);
            // EXPECT and not ASSERT, so one bad screen does not keep the others from being
            // photographed; the trace names the file concerned.
            EXPECT_FALSE(view.screenshot(*shot.form, station.folders().root(), shot.file).isNull());
            EXPECT_EQ(CaptionFaults(*shot.form, ScreenMetrics()), std::vector<std::string>{});
            shot.form->unload();
        }
    }
}

} // namespace
} // namespace despatchly::testing
