// The incoming cargo cumulative report opened from the menu: Process gathers
// this PC's parcel lines of the period, Show prices them with the typed
// rates on whole kilograms (a half to the even neighbour) and narrows them
// by origin, region and state, a totals row closes the grid, the workbook
// reads back, two PCs' runs keep apart, and the messages of its keys.

#include "manifest_station.h"
#include "reports/manifest/frm_ihotc_rpt.h"

#include "common/grid_export.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "server/database_names.h"

#include <gtest/gtest.h>

#include <thread>

namespace despatchly::reports {
namespace {

using namespace common;
using testing::ManifestStation;
using testing::ParcelLine;
using Lines = std::vector<std::string>;

constexpr const char* kCargoReportItem = "mnu_IMF_Rpt";
constexpr const char* kCargoReportForm = "frmIHOTCRpt";

// Opening the form through the menu and driving it by keys come from ManifestStation; this fixture
// adds the city master and delivery rows that the expected regions, states and rates of the tests
// rest on.
class CargoReportTest : public ::testing::Test, public ManifestStation {
protected:
    CargoReportTest() {
        // DEL has a city row without a region, XYZ none; DEL is delivered
        // at the outer rate. No line comes from CCU, of a region of its own.
        const char* cities[][3] = {{"BLR", "KAR \\ AP", "KARNATAKA"},
                                   {"HYD", "KAR \\ AP", "ANDHRA PRADESH"},
                                   {"MYS", "SOUTH", "KARNATAKA"},
                                   {"MAA", "SOUTH", "TAMIL NADU"},
                                   {"CCU", "EAST", "WEST BENGAL"}};
        for (const auto& [code, region, state] : cities)
            gMainConnection->execute("INSERT INTO CityMaster (CityCode, Region, State) VALUES (?, ?, ?)",
                                     {std::string(code), std::string(region), std::string(state)});
        gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES ('DEL', 'DELHI')");
        gMainConnection->execute("INSERT INTO CargoOtherDestination (Origin, CargoType) VALUES ('DEL', 'Others')");
    }

    // The cast is unchecked: the menu item and the form name passed here must stay those of
    // frmIHOTCRpt. The script runs while the form is open, and the reference it gets must not be
    // kept beyond it.
    void open(const std::function<void(frmIHOTCRpt&)>& script) {
        openFromMenu(kCargoReportItem, kCargoReportForm, [&](ui::Form& form) { script(static_cast<frmIHOTCRpt&>(form)); });
    }

    // Enter on both dates and on the weight, then Process.
    void process(const std::string& weight) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "txtWeight");
        driver.type(weight);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdProcess");
        driver.click("cmdProcess");
    }

    // From the origin list on: Enter on it and the region list, each rate
    // typed with Enter.
    void rates(const std::string& local, const std::string& outer, const std::string& service,
               const std::string& transport) {
        ASSERT_EQ(driver.focusedName(), "cboDestination");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        for (const auto& [box, rate] : {std::pair{"txtDelvyAmount", local}, std::pair{"txtOuterCharge", outer},
                                        std::pair{"txtServAmount", service}, std::pair{"txtTransAmount", transport}}) {
            ASSERT_EQ(driver.focusedName(), box);
            driver.type(rate);
            driver.press(ui::key::Return);
        }
    }

    // The origin and consignment of each listed line, the totals row left out.
    static Lines listed(const ui::FlexGrid& grid) {
        Lines texts;
        for (int row = 1; row + 1 < grid.rows(); ++row) texts.push_back(grid.textMatrix(row, 1));
        return texts;
    }
};

TEST_F(CargoReportTest, EachLineIsPricedOnItsWholeKilogramsAtItsDeliveryRate) {
    // The returned consignment numbers stand in the order of the lines given, so numbers[4] is the
    // 12.500 kg line from DEL. The halves are chosen on both sides of an even number: 0.5 goes
    // down to 0, 1.5 up to 2, 2.5 down to 2, 12.5 down to 12 and 13.5 up to 14.
    const auto numbers = addParcelLines({{.origin = "BLR", .weight = "0.400"},
                                         {.origin = "BLR", .weight = "0.500"},
                                         {.origin = "BLR", .weight = "1.500"},
                                         {.origin = "BLR", .weight = "2.500"},
                                         {.origin = "DEL", .weight = "12.500"},
                                         {.origin = "DEL", .weight = "13.500"},
                                         {.origin = "MAA", .weight = "0.050"}});
    // A line without a piece count is expected to show 1, while the 3 set on the next line must
    // come through as it is.
    gMainConnection->execute("UPDATE Run_HOTCManifest SET NOOFPCS = NULL WHERE ConsignmentNo = ?", {numbers[1]});
    gMainConnection->execute("UPDATE Run_HOTCManifest SET NOOFPCS = 3 WHERE ConsignmentNo = ?", {numbers[4]});
    open([&](frmIHOTCRpt& screen) {
        // The limit of 0.1 lies between the 0.050 and the 0.400 line. The latter stays listed
        // although it rounds to 0.000 kg, which shows that lines are chosen before their weight is
        // rounded.
        process("0.1");
        EXPECT_FALSE(screen.dtpFromDate.enabled());
        EXPECT_FALSE(screen.cmdProcess.enabled());
        rates("5", "8", "2", "1.5");
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        const auto n = [&](std::size_t i) { return std::to_string(numbers[i]); };
        // Taking the 12.500 kg line from DEL: 12 kg at the outer rate 8 is 96.00, at service 2 it
        // is 24.00 and at transport 1.5 it is 18.00. The totals add the rounded weights, 0 + 0 + 2
        // + 2 + 12 + 14 = 30, and the delivery charges, 10 + 10 + 96 + 112 = 228.
        const std::vector<Lines> expected = {
            {"IMF Date", "Origin", "Consign No.", "Weight", "Delvy Charge", "Service Charge", "Trans. Charge",
             "Delvy Type", "No Of Pcs"},
            {"14-Jan-25", "BLR", n(0), "0.000", "0.00", "0.00", "0.00", "LOCAL", "1"},
            {"14-Jan-25", "BLR", n(1), "0.000", "0.00", "0.00", "0.00", "LOCAL", "1"},
            {"14-Jan-25", "BLR", n(2), "2.000", "10.00", "4.00", "3.00", "LOCAL", "1"},
            {"14-Jan-25", "BLR", n(3), "2.000", "10.00", "4.00", "3.00", "LOCAL", "1"},
            {"14-Jan-25", "DEL", n(4), "12.000", "96.00", "24.00", "18.00", "OUTER", "3"},
            {"14-Jan-25", "DEL", n(5), "14.000", "112.00", "28.00", "21.00", "OUTER", "1"},
            {"", "", "", "30.000", "228.00", "60.00", "45.00", "", ""}};
        EXPECT_EQ(testing::GridCells(screen.msgGrid), expected) << "the 0.050 kg line is under the weight";
        EXPECT_FALSE(screen.prgBar.visible());
        // The bar ends at the number of lines listed, 6, with the totals row not counted.
        EXPECT_EQ(screen.prgBar.value(), 6);
        EXPECT_EQ(driver.focusedName(), "cmdExcel");
        // Show filters on the stored weight, against the box as it reads now.
        driver.focus("txtWeight");
        // The limit includes its own value: 12.500 passes at 12.5, though its rounded 12 would
        // not. With two lines listed the totals move to row 3, where column 3 holds 12 + 14 =
        // 26.000.
        screen.txtWeight.setText("12.5");
        driver.click("cmdShow");
        EXPECT_EQ(listed(screen.msgGrid), (Lines{"DEL", "DEL"}));
        EXPECT_EQ(screen.msgGrid.textMatrix(3, 3), "26.000");
        // An emptied rate prices its charge at nothing.
        screen.txtServAmount.setText("");
        driver.click("cmdShow");
        EXPECT_EQ(screen.msgGrid.textMatrix(3, 5), "0.00");
    });
}

TEST_F(CargoReportTest, TheOriginRegionAndStateNarrowTheLines) {
    addParcelLines({{.origin = "BLR"}, {.origin = "HYD"}, {.origin = "MYS"}, {.origin = "MAA"}, {.origin = "DEL"},
                    {.origin = "XYZ"}});
    open([&](frmIHOTCRpt& screen) {
        // The region list is built from the gathered lines and not from the city master, so EAST
        // is not offered. Cities without a region share the single entry OTHERS.
        process("1");
        Lines offered;
        for (const auto& item : screen.cboRegion.items()) offered.push_back(item.text);
        EXPECT_EQ(offered, (Lines{"KAR \\ AP", "OTHERS", "SOUTH"})) << "DEL and XYZ both under OTHERS";
        driver.click("cmdShow");
        // The lines were added with MYS before MAA and DEL near the end; the grid is expected in
        // order of origin.
        EXPECT_EQ(listed(screen.msgGrid), (Lines{"BLR", "DEL", "HYD", "MAA", "MYS", "XYZ"}));
        driver.pick("cboDestination", "MAA");
        driver.click("cmdShow");
        EXPECT_EQ(listed(screen.msgGrid), Lines{"MAA"});
        // Clear has to drop the picked origin, or MAA would narrow all the cases below. It leaves
        // the gathered lines in place: the cases go on to Show without another Process.
        driver.click("cmdClear");
        EXPECT_TRUE(screen.cmdProcess.enabled());
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_EQ(screen.cboDestination.listIndex(), -1);

        // Region, Enter and option are separate because they act separately: picking a region
        // narrows the lines, Enter on it decides whether the state frame shows, and the option
        // counts while that frame is visible.
        struct Case {
            const char* region;
            bool enter;          // Enter on the region, which shows the state frame for "KAR \ AP" only
            const char* option;  // clicked afterwards; none: left as it is
            Lines origins;
        };
        // An option once chosen stays chosen; it narrows any region while
        // the state frame shows.
        const Case cases[] = {{"OTHERS", true, nullptr, {"DEL", "XYZ"}},
                              {"KAR \\ AP", true, "optBoth", {"BLR", "HYD"}},
                              {"KAR \\ AP", true, "optKAR", {"BLR"}},
                              {"KAR \\ AP", true, "optAP", {"HYD"}},
                              {"SOUTH", false, nullptr, {}},
                              {"SOUTH", true, nullptr, {"MAA", "MYS"}}};
        // The cases build on one another and can't be reordered. The optAP case leaves the frame
        // visible with Andhra Pradesh chosen, so SOUTH without Enter lists nothing, its cities
        // being in Karnataka and Tamil Nadu. The last case presses Enter, which hides the frame,
        // and both cities return.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.region) + (c.enter ? ", Enter" : "") +
                         (c.option ? std::string(", ") + c.option : ""));
            driver.focus("cboRegion");
            driver.pick("cboRegion", c.region);
            if (c.enter) {
                driver.press(ui::key::Return);
                EXPECT_EQ(screen.fraState.visible(), std::string(c.region) == "KAR \\ AP");
            }
            if (c.option) driver.click(c.option);
            // The answer is queued before the click, since the message comes up while the click is
            // still being handled. It is queued just for the case that expects a message.
            if (c.origins.empty()) driver.answerDefault();
            driver.click("cmdShow");
            EXPECT_EQ(listed(screen.msgGrid), c.origins);
            EXPECT_EQ(takePrompts(), c.origins.empty() ? Lines{"RECORDS NOT FOUND"} : Lines{});
        }
    });
}

TEST_F(CargoReportTest, TheKeysMessagesAndAnEmptyPeriod) {
    // No parcel lines exist yet during this first opening, so it covers the state of a fresh form
    // and a Process that gathers nothing.
    open([&](frmIHOTCRpt& screen) {
        EXPECT_FALSE(screen.cboDestination.enabled());
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_TRUE(screen.cboRegion.enabled());
        EXPECT_TRUE(screen.fraState.visible());
        // Enter on the region before any Process finds no rate box to go to.
        driver.focus("cboRegion");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboRegion");
        driver.focus("dtpToDate");
        // The From date still stands at today, so a To date of yesterday ends before it starts.
        // Enter must refuse it and keep the focus on the picker for a correction.
        driver.setDate("dtpToDate", At(Today() - std::chrono::days{1}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Correct To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        driver.setDate("dtpToDate", At(Today()));
        driver.press(ui::key::Return);
        // Empty, zero and non-numeric text are told with the same message. The text is set
        // directly, without key presses, so that Enter alone does the checking.
        for (const char* weight : {"", "0", "abc"}) {
            screen.txtWeight.setText(weight);
            driver.answerDefault();
            driver.press(ui::key::Return);
            EXPECT_EQ(takePrompts(), Lines{"Enter Weight"}) << '"' << weight << '"';
            EXPECT_EQ(driver.focusedName(), "txtWeight");
        }
        // Nothing of the period: both lists tell, the period stays open.
        driver.answerDefault();
        driver.answerDefault();
        // Process doesn't insist on a weight as Enter does: it runs here right after the three
        // refusals. Two answers are queued because the origin list and the region list each raise
        // a message of their own.
        driver.click("cmdProcess");
        EXPECT_EQ(takePrompts(), (Lines{"There is No Destination Details", "There is No cboRegion Details"}));
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        EXPECT_TRUE(screen.dtpFromDate.enabled());
        EXPECT_FALSE(screen.cmdShow.enabled());
    });
    addParcelLines({{.origin = "BLR"}});
    open([&](frmIHOTCRpt& screen) {
        driver.click("cmdProcess");
        driver.focus("txtDelvyAmount");
        driver.type("5x");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Enter Numeric Value"});
        EXPECT_EQ(screen.txtDelvyAmount.text(), "");
        EXPECT_EQ(driver.focusedName(), "txtDelvyAmount");
        // Picked without Enter, so the state frame is still as it was and no option has been
        // chosen. Show then has to ask for one and put the focus on the first, since this region
        // can't be listed without knowing the states wanted.
        driver.pick("cboRegion", "KAR \\ AP");
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"Select Any one option"});
        EXPECT_EQ(driver.focusedName(), "optKAR");
        EXPECT_FALSE(screen.cmdExcel.enabled());
        // The next day holds no line of the table.
        driver.click("cmdClear");
        // Process is not run again, so today's gathered line is still there. Show must go by the
        // dates as they read now and find nothing, instead of listing what the last Process
        // brought.
        driver.setDate("dtpFromDate", At(Today() + std::chrono::days{1}));
        driver.setDate("dtpToDate", At(Today() + std::chrono::days{1}));
        driver.click("optBoth");
        driver.answerDefault();
        driver.click("cmdShow");
        // Asserts the count before reading messages()[0], which would be out of range if no
        // message had come.
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "RECORDS NOT FOUND");
        EXPECT_EQ(driver.messages()[0].box.title, gCompanyName);
        driver.clearMessages();
        // The two rows are the headings and one blank row; no totals row is added when nothing is
        // found.
        EXPECT_EQ(screen.msgGrid.rows(), 2);
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_FALSE(screen.cmdExcel.enabled());
    });
}

// A least weight with more digits before the point than the lines' weights
// keep, or a rate past seven such digits, typed or pasted, is refused at its
// box by its label on Enter, Process or Show: one message, the box emptied
// with the focus in it, nothing gathered or listed. The largest each box
// takes goes on.
TEST_F(CargoReportTest, ANumberPastItsBoxIsRefusedAtTheBox) {
    // One line of 3 kg is enough: it gives the count of gathered lines below and a charge that can
    // be worked out by hand for the largest rate.
    addParcelLines({{.origin = "BLR", .weight = "3.000"}});
    const std::string weight = "Above Wgt. is too large: enter at most 7 digits before the point";
    // The field next stays nullptr for refused values, because the script returns before comparing
    // it.
    struct Case {
        bool processed;      // Process has run with a least weight of 1
        const char* box;
        std::string typed;   // pasted
        const char* action;  // "" for Enter, else the button clicked
        std::string message; // "" when the box takes it
        const char* next;    // the focus after a value taken
    };
    // 10000000 is the smallest whole number refused and 9999999.999 the largest weight of three
    // decimals taken. "1e308" is a short text but a huge number, so the check can't go by the
    // length of what was typed. Cases without Process stand before those with it, so their
    // expected count of 0 can't be upset by rows gathered in an earlier case.
    const Case cases[] = {
        {false, "txtWeight", "99999999999999999999", "", weight, nullptr},
        {false, "txtWeight", "1e308", "", weight, nullptr},
        {false, "txtWeight", "9999999.999", "", "", "cmdProcess"},
        {false, "txtWeight", "10000000", "cmdProcess", weight, nullptr},
        {false, "txtWeight", std::string(100000, '9'), "cmdProcess", weight, nullptr},
        {true, "txtOuterCharge", "1e308", "", "Outer Delvy is too large: enter at most 7 digits before the point",
         nullptr},
        {true, "txtDelvyAmount", "99999999999999999999", "",
         "Local Delvy is too large: enter at most 7 digits before the point", nullptr},
        {true, "txtTransAmount", "9999999.99", "", "", "cmdShow"},
        {true, "txtServAmount", "12345678", "cmdShow", "Serv. Charge is too large: enter at most 7 digits before the point",
         nullptr},
        {true, "txtWeight", "1e308", "cmdShow", weight, nullptr},
    };
    // A new form is opened for every case, so no text, focus or listed line carries over from the
    // one before. The trace cuts the typed text to 24 characters because one case pastes 100000
    // digits.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed.substr(0, 24) + " " + c.action);
        open([&](frmIHOTCRpt& screen) {
            if (c.processed) process("1");
            // Process runs anew in each processed case, yet the count must stay at 1: rows of an
            // earlier case may not pile up in the table.
            const std::int64_t gathered = c.processed ? 1 : 0;
            driver.focus(c.box);
            driver.app().setClipboardText(c.typed);
            driver.pressCtrl('V');
            // Drops whatever the paste itself may have raised, so that the prompts compared below
            // belong to Enter or the button.
            driver.clearMessages();
            if (!c.message.empty()) driver.answerDefault();
            if (*c.action)
                driver.click(c.action);
            else
                driver.press(ui::key::Return);
            EXPECT_EQ(takePrompts(), c.message.empty() ? Lines{} : Lines{c.message});
            if (!c.message.empty()) {
                EXPECT_EQ(driver.focusedName(), c.box);
                EXPECT_EQ(static_cast<ui::TextBox*>(screen.find(c.box))->text(), "");
                EXPECT_EQ(gMainConnection->query("SELECT COUNT(*) FROM Incoming_Cargo_Cum_Rpt").field(0).asInteger(),
                          gathered);
                EXPECT_FALSE(screen.cmdExcel.enabled()) << "nothing listed";
                // Leaves the script of this case alone; the loop goes on with the next one.
                return;
            }
            EXPECT_EQ(driver.focusedName(), c.next);
            // A weight taken without Process ends here, as there is nothing to show. The case left
            // is the transport rate: 3 kg at 9999999.99 is 29999999.97, in column 6 of the first
            // line.
            if (!c.processed) return;
            driver.click("cmdShow");
            EXPECT_EQ(screen.msgGrid.textMatrix(1, 6), "29999999.97") << "3 kg at the largest rate";
        });
    }
}

TEST_F(CargoReportTest, ADatabaseErrorOnShowIsToldAlone) {
    addParcelLines({{.origin = "BLR"}});
    open([&](frmIHOTCRpt&) {
        process("1");
        // The table is moved away after Process, which needs it, so that the failure falls on
        // Show. A failed query must not be taken for an empty result, which would add RECORDS NOT
        // FOUND to the error.
        gMainConnection->execute("ALTER TABLE Incoming_Cargo_Cum_Rpt RENAME TO Incoming_Cargo_Cum_Rpt_Away");
        driver.answerDefault();
        driver.click("cmdShow");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_NE(driver.messages()[0].box.prompt, "RECORDS NOT FOUND");
        driver.clearMessages();
        // Puts the name back while the form is still open, so nothing that runs on closing meets
        // the missing table.
        gMainConnection->execute("ALTER TABLE Incoming_Cargo_Cum_Rpt_Away RENAME TO Incoming_Cargo_Cum_Rpt");
    });
}

TEST_F(CargoReportTest, TheWorkbookIsNamedAndHeadedFromTheShow) {
    addParcelLines({{.origin = "BLR", .weight = "3.000"}, {.origin = "HYD", .weight = "4.000"}});
    open([&](frmIHOTCRpt& screen) {
        process("1");
        // The picked origin keeps the HYD line out although its region matches, and the same
        // choices reappear in the file name and in the third heading line.
        driver.pick("cboDestination", "BLR");
        driver.focus("cboRegion");
        driver.pick("cboRegion", "KAR \\ AP");
        driver.press(ui::key::Return);
        driver.click("optBoth");
        driver.click("cmdShow");
        // The grid is copied before the export, so the sheet is compared with what was on the
        // screen. Its cells start at sheet row 3, below the three heading lines.
        const auto shown = testing::GridCells(screen.msgGrid);
        driver.answerDefault();
        driver.click("cmdExcel");
        const std::filesystem::path file = ExcelExportFolder() / "IMF_CUM_HOTC_BLR_Jan25_Jan25.xlsx";
        ASSERT_TRUE(std::filesystem::exists(file));
        const office::Workbook book = office::WorkbookReader::read(file);
        const office::Worksheet& sheet = book.activeSheet();
        EXPECT_EQ(sheet.cell(0, 0).displayText(), "The Tarvolan - Orvanta");
        EXPECT_EQ(sheet.cell(1, 0).displayText(), "Incoming Manifest HOTC Report");
        EXPECT_EQ(sheet.cell(2, 0).displayText(),
                  "Origin -BLR Region -KAR \\ AP- From 14-Jan-2025- To 14-Jan-2025");
        testing::ExpectSheetHolds(sheet, 3, shown);
    });
}

TEST_F(CargoReportTest, TwoPcsProcessingDifferentPeriodsAtOnceEachShowTheirOwn) {
    // One line falls on each day: BLR today, which the form processes, and MAA yesterday, which
    // the second connection processes with no least weight.
    addParcelLines({{.origin = "BLR"}, {.origin = "MAA", .day = Today() - std::chrono::days{1}}});
    const db::ServerSettings other = testing::OtherPc(station.settings(), "PC-2");
    auto pc2 = db::Connection::open(other, testing::kTestMonth, server::kMonthConnectionTimeout);
    open([&](frmIHOTCRpt& screen) {
        // The thread has pc2 to itself until the join; the test uses that connection again
        // afterwards. Nothing between here and the join may return from the script, because
        // destroying a thread that was not joined ends the program. The ASSERTs inside process()
        // leave just that helper, so the join is still reached.
        std::thread theirs([&] {
            db::Command routine(*pc2, "Incoming_Cargo_OverAll_Report");
            routine.addInput("FromDate", db::Value::Kind::Text, std::string("2025-01-13"));
            routine.addInput("ToDate", db::Value::Kind::Text, std::string("2025-01-13"));
            routine.addInput("Weight", db::Value::Kind::Real, 0.0);
            routine.execute();
        });
        process("1");
        theirs.join();
        Lines origins;
        for (const auto& item : screen.cboDestination.items()) origins.push_back(item.text);
        EXPECT_EQ(origins, Lines{"BLR"});
        driver.click("cmdClear");
        // Moves the form to the day of the other run without processing it. The MAA row is in the
        // shared table and matches the dates, so what keeps it out is the run it belongs to.
        for (const char* picker : {"dtpFromDate", "dtpToDate"}) driver.setDate(picker, At(Today() - std::chrono::days{1}));
        driver.answerDefault();
        driver.click("cmdShow");
        EXPECT_EQ(takePrompts(), Lines{"RECORDS NOT FOUND"}) << "the other PC's line is not this PC's";
    });
    // CLIENT_RUN() is evaluated on pc2 and so picks the rows of that connection's run. Exactly one
    // row, MAA, shows that the form's Process neither removed it nor added its own BLR line to
    // that run.
    db::Recordset theirs = pc2->query("SELECT Origin FROM Incoming_Cargo_Cum_Rpt WHERE RunKey = CLIENT_RUN()");
    ASSERT_FALSE(theirs.eof());
    EXPECT_EQ(theirs.field(0).asText(), "MAA");
    theirs.moveNext();
    EXPECT_TRUE(theirs.eof());
}

} // namespace
} // namespace despatchly::reports
