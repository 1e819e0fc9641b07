// The incoming-manifest correction and print screens in real Qt windows
// (the offscreen platform under the test runner), saved as screenshots to
// look at.

#include "manifests/frm_in_mf_no_change.h"
#include "manifests/frm_inc_mf_scanner.h"
#include "manifests/frm_inc_mf_weight_edit.h"
#include "manifests/frm_manifest_print.h"

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "platform/ui/clock.h"
#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "support/test_database.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace despatchly::manifests {
namespace {

QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "manifest_screens_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TEST(ManifestScreensQt, EachScreenShowsWholeInItsWindow) {
    qtApplication();
    testing::TestStation station;
    common::ResetSharedState();
    common::gMainConnection = station.openMonth();
    common::gAdminConnection = station.openAdmin();
    common::gMachineId = "PC07";
    common::gMainConnection->execute("INSERT INTO StatusMaster (StatusId, StatusName) VALUES (1, 'NORMAL')");
    common::gMainConnection->execute("INSERT INTO RemarksMaster (StatusId, Remarks) VALUES (1, 'DAMAGED')");
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(ui::SystemClock().now())};
    const db::DateTime today = db::DateTime::date(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
    for (const char* table : {"Run_Manifest", "Run_HOTCManifest"})
        common::gMainConnection->execute(
            std::string("INSERT INTO ") + table +
                " (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, Weight, Status, Remarks, "
                "BranchCode) VALUES (?, 5001, 'BLR', 'BLR', 123456789012, 1, 1.25, 'NORMAL', 'DAMAGED', 'BR01')",
            {today});
    ui::Application app{"Despatchly"};
    qtui::QtFrontEnd frontEnd(app);
    gfx::Printers::Options options;
    options.systemPrinters = false;
    options.pdfFolder = station.folders().root() / "pdf";
    options.settingsFolder = station.folders().root() / "printer-settings";
    gfx::Printers printers(options);

    frmManifestPrint print(app, printers);
    frmIncMFWeightEdit weightEdit(app);
    frmInMFNoChange noChange(app);
    frmIncMFScanner scanner(app);
    const std::pair<ui::Form*, const char*> screens[] = {{&print, "incoming-manifest-print.png"},
                                                         {&weightEdit, "hotc-weight-edit.png"},
                                                         {&noChange, "mf-no-change.png"},
                                                         {&scanner, "incoming-mf-scanner.png"}};
    for (auto [form, file] : screens) {
        SCOPED_TRACE(file);
        form->show();
        if (form == &print)
            print.cmdShow.click();
        if (form == &weightEdit)
            weightEdit.cmdEdit.click();
        QMainWindow* window = frontEnd.windowOf(*form)->window();
        QTest::qWait(30);
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle().toStdString(), form->caption());
        const QImage shot = window->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(QDir::current().filePath(file), "PNG"));
        form->unload();
    }
    common::ResetSharedState();
}

} // namespace
} // namespace despatchly::manifests
