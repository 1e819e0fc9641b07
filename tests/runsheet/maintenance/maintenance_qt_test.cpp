// Both maintenance screens in a real window, each with a line shown: no
// caption is cut, and the screenshots are kept for a developer to look at.

#include "saved_runsheet_station.h"

#include "common/shared_state.h"
#include "common/lookup_window.h"
#include "runsheet/maintenance/frm_consignment_move.h"
#include "runsheet/maintenance/frm_runsheet_add.h"
#include "runsheet/maintenance/frm_runsheet_cancel.h"

#include "runsheet/maintenance/frm_edit_runsheet.h"
#include "runsheet/maintenance/frm_runsheet_delete.h"
#include "support/form_layout.h"
#include "support/qt_view.h"

namespace despatchly::testing {
namespace {

// Binding the reference at namespace scope creates the application before the first test runs. Qt
// needs a QApplication to exist before any widget is made.
const QApplication& kQt = QtTestApplication();

// One run sheet with one line is enough to fill both screens. The forms are built directly here,
// not through the menu, so each test shows and unloads its own.
class MaintenanceQtTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        AddRunsheet(7, 1);
        AddLine({.runsheetNo = 7, .number = 1234});
    }
    // With no text given, Return accepts what the field already holds; the date and the load list
    // are passed that way.
    void Enter(const std::string& field, const std::string& typed = "") {
        driver.focus(field);
        driver.type(typed);
        driver.press(ui::key::Return);
    }
};

TEST_F(MaintenanceQtTest, TheDeleteScreenWithAFoundLine) {
    runsheet::frmRunsheetDelete screen(app);
    screen.show();
    QtView view(app, driver);
    // Accepting the date comes first because it fills the load list, from which the next step
    // picks.
    Enter("dtpRunsheetDate");
    driver.pick("cboLoad", 0);
    Enter("cboLoad");
    Enter("txtConsignNo", "ABC1234");
    // Stops the test if the line was not found, so that a picture of an empty form is not kept and
    // measured as if it were the filled one.
    ASSERT_EQ(screen.lblRunsheet.caption(), "7");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "runsheet-delete.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

// The steps follow the screen's own order: the code fills the load list, and the load fills the
// grid.
TEST_F(MaintenanceQtTest, TheEditScreenWithItsGrid) {
    runsheet::frmEditRunsheet screen(app);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdEdit");
    Enter("txtConsignmentNo", "ABC1234");
    driver.pick("cboLoad", 0);
    Enter("cboLoad");
    ASSERT_EQ(screen.dgdRunsheet.rowCount(), 1);
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "consignment-wise-edit.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    screen.unload();
}

class SavedRunsheetQtTest : public SavedRunsheetTest {};

TEST_F(SavedRunsheetQtTest, TheRunsheetEditScreenWithItsAddFrame) {
    AddSheet(7, Numbered(4));
    // The edit screen has no field for choosing a run sheet in this test; it takes number and day
    // from the shared state, so both are set before the form is created.
    common::gSelectedRunsheetNo = 7;
    common::gSelectedRunsheetDate = kRunsheetDay;
    runsheet::frmRunsheetEdit screen(app);
    screen.show();
    QtView view(app, driver);
    driver.focus("dgdRunsheet");
    driver.press(ui::key::F1);
    driver.type("XYZ");
    // Typing an origin in the add frame has not added a line yet, so the count is still the four
    // that were saved.
    ASSERT_EQ(screen.dgdRunsheet.rowCount(), 4);
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "runsheet-edit.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults(screen), std::vector<std::string>{});
    screen.unload();
}

TEST_F(SavedRunsheetQtTest, TheRunsheetAddScreenWithItsScannerAndStatusFrames) {
    AddSheet(7, Numbered(2));
    AddSheet(8, {{"PQR", 12, 1, 1, "X"}});
    // The consignment typed below must already carry a reason that the reason table knows, since
    // the status frame is about a delivered line.
    common::gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = 'DE' WHERE RunsheetNo = 8");
    common::gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES ('DE', 'DELIVERED')");
    common::gSelectedRunsheetNo = 7;
    common::gSelectedRunsheetDate = kRunsheetDay;
    runsheet::frmRunsheetAdd screen(app);
    screen.show();
    QtView view(app, driver);
    driver.focus("dgdRunsheet");
    driver.press(ui::key::F2);
    // Two messages come up on the way to the status frame. Their answers are queued in that order,
    // before the keys that raise them.
    driver.answerDefault();
    driver.answer(ui::MsgResult::Yes);
    driver.type("PQR12");
    driver.press(ui::key::Return);
    ASSERT_TRUE(screen.Frame1.visible());
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "runsheet-add.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults(screen), std::vector<std::string>{});
    screen.unload();
}

TEST_F(SavedRunsheetQtTest, TheConsignmentMoveScreenWithBothRunsheets) {
    AddSheet(7, Numbered(2));
    AddSheet(8, Numbered(1));
    // A number of its own keeps run sheet 8's line apart from ABC1002, the consignment being
    // moved.
    common::gMainConnection->execute("UPDATE RunsheetDetails SET ConsignmentNo = 2001 WHERE RunsheetNo = 8");
    runsheet::frmConsignmentMove screen(app);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdNew");
    driver.type("ABC1002");
    driver.press(ui::key::Return);
    // The handler is registered before "cmdFind" is clicked, because the lookup window is modal
    // and the click does not return until it has been closed.
    driver.onModal("frmHelp3", [&](ui::Form&) {
        driver.type("8");
        driver.press(ui::key::Return);
    });
    driver.click("cmdFind");
    ASSERT_EQ(screen.txtRunsheetNo.text(), "8");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "consignment-move.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults(screen), std::vector<std::string>{});
    screen.unload();
}

TEST_F(SavedRunsheetQtTest, TheRunsheetChangeScreenWithItsChangeFrame) {
    AddSheet(7, Numbered(1));
    // The cancel form also serves for changing a run sheet; this value chooses that use and has to
    // be set before the form is created.
    common::gNDAction = "Change";
    runsheet::frmRunsheetCancel screen(app);
    screen.show();
    QtView view(app, driver);
    driver.click("cmdEnter");
    driver.press(ui::key::Return);
    driver.type("7");
    driver.press(ui::key::Return);
    driver.click("cmdChange");
    EXPECT_FALSE(view.screenshot(screen, station.folders().root(), "runsheet-change.png").isNull());
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
    EXPECT_EQ(LayoutFaults(screen), std::vector<std::string>{});
    screen.unload();
}

} // namespace
} // namespace despatchly::testing
