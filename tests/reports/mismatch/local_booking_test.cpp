// The local bookings against the run sheets as a supervisor meets them,
// both ways round: the bookings of a period with their run sheet lines
// (Process, then all rows or the mismatches), and the home station's run
// sheet lines with no booking (each Show runs the routine); each opened by
// its menu command, the dates keyed with Enter, exported to a workbook.

#include "mismatch_station.h"

#include "common/grid_export.h"
#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_local_booking_rpt.h"
#include "server/database_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::DateOf;
using testing::MismatchStation;

const local_days kBookingFrom = MismatchStation::Today() - days{3};

// Bookings of the home station ZNP and its run sheet lines: 301 booked and
// taken out, 302 booked and never taken out, 303 booked before the period,
// 304 taken out unbooked, 305 booked but taken out under another origin.
class LocalBookingTest : public ::testing::Test, public MismatchStation {
protected:
    void SetUp() override {
        station.openAdmin()->execute("INSERT INTO BranchMaster (BranchCode, BranchName, MainBranch) VALUES "
                                     "('ZNP', 'ZENPUR', 1), ('ZNQ', 'ZENPUR NORTH', 0)");
        booking(Today() - days{2}, 301);
        runsheetLine(Today() - days{1}, {.origin = "ZNP", .consignment = 301, .reason = "DL"});
        booking(Today() - days{1}, 302);
        booking(Today() - days{9}, 303);
        runsheetLine(Today(), {.origin = "ZNP", .consignment = 303});
        runsheetLine(Today(), {.origin = "ZNP", .consignment = 304});
        booking(Today(), 305);
        runsheetLine(Today(), {.origin = "ZNQ", .consignment = 305});
    }
    void booking(local_days day, long long consignment) {
        gMainConnection->execute("INSERT INTO tbl_Local_Booking (Bk_Date, ConsignmentNo, Destination, Weight, "
                                 "TranMode, BMode, Branch, Create_User) VALUES (?, ?, 'MAA', 1.5, 'AIR', 'CASH', "
                                 "'ZNP', 'BOOKER')",
                                 {DateOf(day), consignment});
    }
    // The four dates keyed in screen order, each period from kBookingFrom to today.
    void keyDates(frmLocalBookingRpt& screen) {
        for (ui::DatePicker* picker :
             {&screen.dtpRS_FromDate, &screen.dtpRS_ToDate, &screen.dtpBkFromDate, &screen.dtpBkToDate})
            picker->setValue(
                At(picker == &screen.dtpRS_FromDate || picker == &screen.dtpBkFromDate ? kBookingFrom : Today()));
        driver.focus("dtpRS_FromDate");
        for (int i = 0; i < 4; ++i) driver.press(ui::key::Return);
    }
    void open(const char* item, const char* form, const std::function<void(frmLocalBookingRpt&)>& script) {
        openFromMenu(item, form, [&](ui::Form& f) { script(static_cast<frmLocalBookingRpt&>(f)); });
    }
    // Each row's serial number, consignment and run sheet date.
    static Lines listed(const ui::FlexGrid& grid, int consignCol, int dateCol) {
        Lines rows;
        for (int r = 1; r < grid.rows(); ++r)
            rows.push_back(grid.textMatrix(r, 0) + " " + grid.textMatrix(r, consignCol) + " " +
                           grid.textMatrix(r, dateCol));
        return rows;
    }
};

TEST_F(LocalBookingTest, ProcessThenListsTheBookingsWithTheirRunsheetLinesOrTheMismatchesOnly) {
    // 302 taken out before the run sheet period, 306 booked and taken out
    // after it, 309 booked after the booking period.
    runsheetLine(Today() - days{5}, {.origin = "ZNP", .consignment = 302});
    booking(Today() - days{1}, 306);
    runsheetLine(Today() + days{1}, {.origin = "ZNP", .consignment = 306});
    booking(Today() + days{1}, 309);
    open("mnu_local_booking_rpt", "frmLocalBookingRpt", [&](frmLocalBookingRpt& screen) {
        EXPECT_EQ(screen.caption(), "Local Booking Mismatch Report.");
        EXPECT_FALSE(screen.cmdProcess.enabled());
        EXPECT_FALSE(screen.cmdShow.enabled());
        keyDates(screen);
        EXPECT_EQ(driver.focusedName(), "cmdProcess");
        driver.answerDefault();
        driver.click("cmdProcess");
        EXPECT_EQ(takePrompts(), Lines{"Successfully Processed"});
        EXPECT_FALSE(screen.cmdProcess.enabled());
        EXPECT_EQ(driver.focusedName(), "optAll");
        EXPECT_TRUE(screen.optAll.value());
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        EXPECT_EQ(listed(screen.msgGrid, 2, 10), (Lines{"1 301 13-01-2025", "2 302 ", "3 306 ", "4 305 "}));
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 1).at(3), "MAA");
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 1).at(13), "ZNP");
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 1).at(17), "DL");
        screen.optMismatch.setValue(true);
        driver.click("cmdShow");
        EXPECT_EQ(listed(screen.msgGrid, 2, 10), (Lines{"1 302 ", "2 306 ", "3 305 "}));
        // The pickers moved after Process and Show: the workbook keeps the processed periods.
        screen.dtpRS_ToDate.setValue(screen.dtpRS_FromDate.value());
        screen.dtpBkToDate.setValue(screen.dtpBkFromDate.value());
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
    });
    const auto file = common::ExcelExportFolder() / "Local_Booking_Mismatch_Rpt11Jan25_14Jan25.xlsx";
    ASSERT_TRUE(std::filesystem::exists(file));
    const office::Workbook book = office::WorkbookReader::read(file);
    EXPECT_EQ(book.activeSheet().cell(2, 0).text,
              "Booking Date From:-11-Jan-2514-Jan-25 - RS Date From:-11-Jan-2514-Jan-25");
}

TEST_F(LocalBookingTest, ShowListsTheLocalRunsheetLinesWithNoBookingOfThePeriod) {
    // Unbooked lines after and before the run sheet period and of another
    // origin; 309 taken out in it but booked after the booking period.
    runsheetLine(Today() + days{1}, {.origin = "ZNP", .consignment = 307});
    runsheetLine(Today() - days{5}, {.origin = "ZNP", .consignment = 308});
    runsheetLine(Today(), {.origin = "ZNQ", .consignment = 310});
    booking(Today() + days{1}, 309);
    runsheetLine(Today(), {.origin = "ZNP", .consignment = 309});
    open("mnu_Local_Mismatch_Rpt", "frmLocalMismatchRpt", [&](frmLocalBookingRpt& screen) {
        EXPECT_EQ(screen.caption(), "Runsheet Local Mismatch Documents Report.");
        EXPECT_FALSE(screen.cmdProcess.visible());
        keyDates(screen);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Successfully Processed"});
        EXPECT_EQ(listed(screen.msgGrid, 3, 1),
                  (Lines{"1 303 14-01-2025", "2 304 14-01-2025", "3 309 14-01-2025"}));
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 0).at(6), "Delvy Status");
        // Nothing left but the booked lines: the message all the same, the headings and one empty row.
        for (long long consignment : {303, 304, 309}) booking(Today(), consignment);
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Successfully Processed"});
        EXPECT_EQ(screen.msgGrid.rows(), 2);
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 1), Lines(17, ""));
        // The pickers moved after Show: the workbook keeps the shown period.
        screen.dtpRS_ToDate.setValue(screen.dtpRS_FromDate.value());
        screen.dtpBkToDate.setValue(screen.dtpBkFromDate.value());
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
    });
    const auto file = common::ExcelExportFolder() / "Local_Mismatch_Rpt11Jan25_14Jan25.xlsx";
    ASSERT_TRUE(std::filesystem::exists(file));
    const office::Workbook book = office::WorkbookReader::read(file);
    EXPECT_EQ(book.activeSheet().cell(2, 0).text, "Booking Date From:-11-Jan-2514-Jan-25");
}

TEST_F(LocalBookingTest, TenRowsOrMoreOpenScrolledToTheLast) {
    // Two unbooked lines stand already; the rest are added.
    for (int count : {9, 10}) {
        SCOPED_TRACE(count);
        gMainConnection->execute("DELETE FROM RunsheetDetails WHERE ConsignmentNo >= 400");
        for (int i = 0; i < count - 2; ++i) runsheetLine(Today(), {.origin = "ZNP", .consignment = 400 + i});
        open("mnu_Local_Mismatch_Rpt", "frmLocalMismatchRpt", [&](frmLocalBookingRpt& screen) {
            keyDates(screen);
            driver.answerDefault();
            driver.click("cmdShow");
            driver.clearMessages();
            EXPECT_EQ(screen.msgGrid.rows(), count + 1);
            EXPECT_EQ(screen.msgGrid.topRow(), count == 10 ? 10 : 1);
        });
    }
}

TEST_F(LocalBookingTest, ThePeriodsAreCheckedOnEnterAndAtProcess) {
    struct Case {
        const char* item;
        const char* form;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"mnu_local_booking_rpt", "frmLocalBookingRpt", "Select Correct Booking From Date",
         "Select Correct RS From Date"},
        {"mnu_Local_Mismatch_Rpt", "frmLocalMismatchRpt", "Select Correct RS From Date",
         "Select Correct BK From Date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        open(c.item, c.form, [&](frmLocalBookingRpt& screen) {
            screen.dtpRS_FromDate.setValue(At(Today() + days{1}));
            driver.focus("dtpRS_ToDate");
            driver.answerDefault();
            driver.press(ui::key::Return);
            EXPECT_EQ(takePrompts(), Lines{c.first});
            EXPECT_EQ(driver.focusedName(), "dtpRS_ToDate");
            screen.dtpBkFromDate.setValue(At(Today() + days{1}));
            driver.focus("dtpBkToDate");
            driver.answerDefault();
            driver.press(ui::key::Return);
            EXPECT_EQ(takePrompts(), Lines{c.second});
            EXPECT_EQ(driver.focusedName(), "dtpBkToDate");
            EXPECT_FALSE(screen.cmdProcess.enabled());
        });
    }
    // A booking period turned round after Process was enabled is refused at Process.
    open("mnu_local_booking_rpt", "frmLocalBookingRpt", [&](frmLocalBookingRpt& screen) {
        keyDates(screen);
        screen.dtpRS_FromDate.setValue(At(Today() + days{1}));
        driver.answerDefault();
        driver.click("cmdProcess");
        EXPECT_EQ(takePrompts(), Lines{"Select Correct Booking From Date"});
        EXPECT_FALSE(screen.cmdShow.enabled());
    });
}

TEST_F(LocalBookingTest, TwoPcsProcessingDifferentPeriodsAtOnceEachShowTheirOwn) {
    const db::ServerSettings other = testing::OtherPc(station.settings(), "PC-2");
    auto pc2 = db::Connection::open(other, testing::kTestMonth, server::kMonthConnectionTimeout);
    open("mnu_local_booking_rpt", "frmLocalBookingRpt", [&](frmLocalBookingRpt& screen) {
        keyDates(screen);
        std::thread theirs([&] {
            const db::DateTime day = DateOf(Today() - days{9});
            db::Command routine(*pc2, "SP_LOCAL_BOOKING_DOCS_MISMATCH_RPT");
            for (const char* name : {"BkFrom", "BkTo", "RsFrom", "RsTo"})
                routine.addInput(name, db::Value::Kind::DateTime, day);
            routine.execute();
        });
        driver.answerDefault();
        driver.click("cmdProcess");
        theirs.join();
        driver.clearMessages();
        driver.click("cmdShow");
        EXPECT_EQ(listed(screen.msgGrid, 2, 10), (Lines{"1 301 13-01-2025", "2 302 ", "3 305 "}));
    });
    db::Recordset theirs = pc2->query(
        "SELECT ConsignmentNo, RS_Date FROM tbl_Local_Booking_Mismatch_Rpt_Temp WHERE RunKey = CLIENT_RUN()");
    ASSERT_FALSE(theirs.eof());
    EXPECT_EQ(theirs.field(0).asInteger(), 303);
    EXPECT_TRUE(theirs.field(1).isNull());
    theirs.moveNext();
    EXPECT_TRUE(theirs.eof());
}

} // namespace
} // namespace despatchly::reports
