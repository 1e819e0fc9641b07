// The manifest correction screens in real Qt windows (the offscreen platform
// under the test runner), saved as screenshots to look at.

#include "manifests/corrections/frm_imf_weight.h"
#include "manifests/corrections/frm_imf_weight_edit.h"
#include "manifests/corrections/frm_mf_receiver_entry.h"
#include "manifests/corrections/frm_otc_upload.h"

#include "common/shared_state.h"
#include "platform/office/workbook_writer.h"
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

// The first call makes the QApplication and later calls return the same one. It is never deleted,
// so it lasts to the end of the process. QApplication keeps a reference to argc and uses argv for
// as long as it lives, which is why both are static too.
QApplication& qtApplication() {
    static int argc = 1;
    static char name[] = "correction_screens_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TEST(CorrectionScreensQt, EachScreenShowsWholeInItsWindow) {
    // Qt needs its application object before any widget is made, so this runs ahead of the front
    // end and the forms.
    qtApplication();
    testing::TestStation station;
    common::ResetSharedState();
    // The forms reach the database through these globals, so they are filled from this test's own
    // station before a form is made.
    common::gMainConnection = station.openMonth();
    common::gAdminConnection = station.openAdmin();
    common::gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES "
                                      "('ZNP', 'ZNP', 0)");
    common::gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus, "
                                     "Area_TypeID) VALUES ('Z01', 'T NAGAR', 'ZNP', 1, 1)");
    office::WorkbookWriter writer;
    office::WorksheetWriter& sheet = writer.addSheet("OTC");
    // The data starts in row 0 with no heading row: 1 to 3, ZNP, 1234567 to 1234569, 2 pieces and
    // 3.5 in each row.
    for (int row = 0; row < 3; ++row) {
        sheet.writeNumber(row, 0, row + 1);
        sheet.writeText(row, 1, "ZNP");
        sheet.writeNumber(row, 2, 1234567 + row);
        sheet.writeNumber(row, 3, 2);
        sheet.writeNumber(row, 4, 3.5);
    }
    const std::filesystem::path workbook = station.folders().root() / "otc.xlsx";
    // The workbook must be on disk before the upload screen's Show is clicked further down.
    writer.save(workbook);

    ui::Application app{"Despatchly"};
    qtui::QtFrontEnd frontEnd(app);
    frmIMFWeightEdit weightEdit(app);
    frmImfWeight areas(app);
    frmMF_ReceiverEntry receiver(app);
    frmOTCUpload upload(app);
    const std::pair<ui::Form*, const char*> screens[] = {{&weightEdit, "imf-weight-edit.png"},
                                                         {&areas, "imf-weight-areas.png"},
                                                         {&receiver, "mf-receiver-entry.png"},
                                                         {&upload, "otc-upload.png"}};
    // One form at a time is shown, filled by its own branch, photographed and unloaded before the
    // next.
    for (auto [form, file] : screens) {
        SCOPED_TRACE(file);
        form->show();
        if (form == &weightEdit) {
            weightEdit.cmdNew.click();
            weightEdit.txtConsignmentNo.setText("ZNP1234567");
        } else if (form == &areas) {
            areas.cmdNew.click();
            // The list is filled by hand, so Z02 can stand in it without a row in Run_AreaMaster.
            areas.lstArea.addItem(WeightAreaLine("Z01", "T NAGAR"));
            areas.lstArea.addItem(WeightAreaLine("Z02", "ADYAR"));
            areas.lstArea.setSelected(0, true);
        } else if (form == &receiver) {
            receiver.cmdNew.click();
            receiver.txtManifestNo.setText("MF123");
            receiver.txtGivenBy.setText("E100");
        } else {
            upload.txtFileName.setText(workbook.string());
            upload.cmdShow.click();
        }
        QMainWindow* window = frontEnd.windowOf(*form)->window();
        // The wait runs Qt's event loop, so that pending layout and paint events are handled
        // before the window is grabbed.
        QTest::qWait(30);
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle().toStdString(), form->caption());
        const QImage shot = window->grab().toImage();
        EXPECT_FALSE(shot.isNull());
        // The picture goes into the current directory, and one of the same name from an earlier
        // run is replaced.
        EXPECT_TRUE(shot.save(QDir::current().filePath(file), "PNG"));
        form->unload();
    }
    // The grid is read after unload, which works because the form object lives to the end of the
    // test. Three sheet rows give four grid rows, one more than the data.
    EXPECT_EQ(upload.msgGrid.rows(), 4);
    common::ResetSharedState();
}

} // namespace
} // namespace despatchly::manifests
