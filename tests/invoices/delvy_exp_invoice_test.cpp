// The delivery-expense invoice screen as the billing clerk meets it: opened
// by its menu item, the Enter chain through dates, type and region to the
// station list, and Show listing the chargeable consignments in the row grid
// with their whole kilograms, charges and totals line.

#include "invoice_screen_station.h"

#include "platform/db/command.h"
#include "support/pc_processes.h"

namespace despatchly::invoices {
namespace {

using DelvyExpInvoiceTest = InvoiceScreenStation;

// Follows one Show from the freshly opened form to the filled grid: first what is off or hidden,
// then the rows, the column formats, the totals line and the buttons that Show turns on.
TEST_F(DelvyExpInvoiceTest, ShowListsTheChosenOriginsDeliveriesInWholeKilogramsAtTheRate) {
    scenario();
    open([&](frmDelvyExpInvoice& screen) {
        EXPECT_EQ(screen.caption(), "Delivery Expenses Invoice Generate");
        EXPECT_EQ(screen.lblTitle.caption(), "Delivery Expenses Report");
        EXPECT_EQ(items(screen.cboType), (Lines{"Incoming", "Outgoing"}));
        for (ui::CommandButton* off : {&screen.cmdShow, &screen.cmdPrint, &screen.cmdExcel, &screen.cmdInvCreate,
                                       &screen.cmdDelvyExcel, &screen.cmdInvoice, &screen.cmdInvExcel})
            EXPECT_FALSE(off->enabled()) << off->name();
        // Print is both disabled and hidden at first. Show enables it but leaves it hidden, which
        // is checked again further down.
        EXPECT_FALSE(screen.cmdPrint.visible());
        EXPECT_FALSE(screen.cmdInvPDF.visible());
        EXPECT_FALSE(screen.prgBar.visible());
        EXPECT_EQ(screen.CellGrid1.Caption(), "Delivery_Expenses_Report");
        EXPECT_TRUE(screen.CellGrid1.RowCheckBoxes());
        EXPECT_TRUE(screen.CellGrid1.ShowRowNumbers());
        EXPECT_FALSE(screen.CellGrid1.TotalsLineShow());

        choose(screen, "Incoming", "SOUTH", {"ZIZ"});
        EXPECT_EQ(items(screen.cboRegion), Lines{"SOUTH"});
        // A list entry is the code padded to 10 characters, a bar, and the name padded to 30. The
        // padding is part of the text compared.
        EXPECT_EQ(screen.lstDestn.list(0), "ZIZ       |Zirakpur                      ");
        driver.click("cmdShow");
        grid::CellGrid& grid = screen.CellGrid1;
        EXPECT_EQ(headings(grid), (Lines{"SLNO", "RUNSHEETDATE", "RUNSHEETNO", "CONNO", "WEIGHT", "NOOFPCS",
                                         "DELVY_AMOUNT", "REGION"}));
        ASSERT_EQ(grid.Rows(), 2);
        EXPECT_EQ(row(grid, 0), (Lines{"1", "2025-03-05", "DZNP1234", "ZIZ101", "1", "1", "10.00", "SOUTH"}));
        // The charge is whole kilograms times the rate: 2 kg at 10 gives 20.00.
        EXPECT_EQ(row(grid, 1), (Lines{"2", "2025-03-05", "DZNP1234", "ZIZ102", "2", "2", "20.00", "SOUTH"}));
        EXPECT_EQ(screen.GridRowCount, 2);
        // The running number is narrow text; numbers "0.00" on the right,
        // totalled; text wide on the left.
        struct Presented {
            int col;
            double width;
            int alignment, type;
            const char* format;
        } presented[] = {{0, 1000, 4, 0, ""}, {1, 2000, 4, 0, ""}, {4, 1800, 6, 1, "0.00"},
                         {5, 1800, 6, 1, "0.00"}, {6, 1800, 6, 1, "0.00"}};
        // The leading date and number columns are text of type 0, while weight, pieces and amount
        // are type 1, the type that carries a number format and a total.
        for (const Presented& p : presented) {
            EXPECT_NEAR(grid.ColWidth(p.col), p.width, 15) << p.col;  // kept in whole pixels
            EXPECT_EQ(grid.ColAlignment(p.col), p.alignment) << p.col;
            EXPECT_EQ(grid.ColType(p.col), p.type) << p.col;
            EXPECT_EQ(grid.ColFormat(p.col), p.format) << p.col;
        }
        EXPECT_EQ(grid.ColType(7), 0);
        EXPECT_TRUE(grid.TotalsLineShow());
        EXPECT_EQ(grid.TotalsLineCaption(0), "Total");
        // The totals add up the two rows: 1 + 2 kg, and 10.00 + 20.00 in charges.
        EXPECT_EQ(grid.TotalsCol(4), 3);
        EXPECT_EQ(grid.TotalsCol(6), 30);
        for (ui::CommandButton* on : {&screen.cmdExcel, &screen.cmdInvCreate, &screen.cmdDelvyExcel,
                                      &screen.cmdInvoice, &screen.cmdInvExcel, &screen.cmdPrint})
            EXPECT_TRUE(on->enabled()) << on->name();
        EXPECT_FALSE(screen.cmdPrint.visible());

        // Every row ticked and cleared by the grid's Select All.
        driver.click("chkGridSelect");
        EXPECT_TRUE(grid.RowChecked(0) && grid.RowChecked(1));
        driver.click("chkGridSelect");
        EXPECT_FALSE(grid.RowChecked(0) || grid.RowChecked(1));
    });
}

// Whole kilograms: any part of one counts; the From date's rate prices the
// whole period; no rate charges nothing.
TEST_F(DelvyExpInvoiceTest, WeightsRoundUpAndTheFromDatesRatePricesThePeriod) {
    // The weights give 1, 3 and 4 whole kilograms. With the From date's rate of 10 the third line
    // costs 40.00; priced at the rate of its own day, 20, it would be 80.00, so the test tells the
    // two rules apart.
    delivered("ZIZ", 1, 1.0);
    delivered("ZIZ", 2, 2.25);
    delivered("ZIZ", 3, 4.0, 1, kDay + days{1});  // after the rate rose to 20
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Incoming", "", {"ZIZ"}, kDay, kDay + days{1});
        driver.click("cmdShow");
        grid::CellGrid& grid = screen.CellGrid1;
        ASSERT_EQ(grid.Rows(), 3);
        EXPECT_EQ((Lines{grid.CellText(0, 4), grid.CellText(1, 4), grid.CellText(2, 4)}), (Lines{"1", "3", "4"}));
        EXPECT_EQ((Lines{grid.CellText(0, 6), grid.CellText(1, 6), grid.CellText(2, 6)}),
                  (Lines{"10.00", "30.00", "40.00"}));
    });
    // The form is opened again after the rates are gone. Its period now leaves out the third line,
    // delivered a day later, so two rows remain; they are still listed, only with a charge of
    // zero.
    station.openAdmin()->execute("DELETE FROM CargoRateMaster");
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Incoming", "", {"ZIZ"});
        driver.click("cmdShow");
        ASSERT_EQ(screen.CellGrid1.Rows(), 2);
        EXPECT_EQ(screen.CellGrid1.CellText(0, 6), "0.00");
        EXPECT_EQ(screen.CellGrid1.TotalsCol(6), 0);
    });
}

// Only delivered, uninvoiced lines of at least half a kilogram bring an
// origin; the home station and the firm's own codes never; an origin
// missing from the station master only without a region.
TEST_F(DelvyExpInvoiceTest, TheDestinationListOffersOnlyOriginsToBill) {
    delivered("ZIZ", 1, 1.0);
    delivered("ZNP", 2, 1.0);
    delivered("COD", 3, 1.0);
    // Each ZQQ line breaks one condition and meets the others: not delivered, already invoiced, or
    // 0.499 kg against the limit of 0.5. If any one of these filters were dropped, ZQQ would turn
    // up in the list.
    delivered("ZQQ", 4, 1.0, 1, kDay, "UD");
    delivered("ZQQ", 5, 1.0, 1, kDay, "DE", 1);
    delivered("ZQQ", 6, 0.499);
    delivered("XYZ", 7, 1.0);
    delivered("NRT", 8, 1.0);
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Incoming", "", {});
        // XYZ has no station master entry and so adds no region here, though its code is listed
        // below with 30 blanks for the name. The entries come in code order, not in the order they
        // were inserted.
        EXPECT_EQ(items(screen.cboRegion), (Lines{"NORTH", "SOUTH"}));
        EXPECT_EQ(items(screen.lstDestn), (Lines{"NRT       |North Town                    ",
                                                 "XYZ       |" + std::string(30, ' '),
                                                 "ZIZ       |Zirakpur                      "}));
        screen.cboRegion.setText("SOUTH");
        // Setting the region's text does not refill the list; the Enter in the box does. With
        // SOUTH chosen, XYZ goes too, because it has no region to match.
        driver.focus("cboRegion");
        driver.press(ui::key::Return);
        EXPECT_EQ(items(screen.lstDestn), Lines{"ZIZ       |Zirakpur                      "});
        EXPECT_EQ(screen.chkSelect.caption(), "Select All");
        driver.click("chkSelect");
        EXPECT_TRUE(screen.lstDestn.selected(0));
        // Ticking everything also moves the current entry, here to 0 because the list holds a
        // single station.
        EXPECT_EQ(screen.lstDestn.listIndex(), 0);  // the last entry
        EXPECT_EQ(screen.chkSelect.caption(), "UnSelect All");
        driver.click("chkSelect");
        EXPECT_FALSE(screen.lstDestn.selected(0));
        EXPECT_EQ(screen.chkSelect.caption(), "Select All");
    });
}

// Each message of the chain and of Show: the box, where the focus goes and
// what the grid holds.
TEST_F(DelvyExpInvoiceTest, TheChainAndShowTellWhatIsMissing) {
    scenario();
    open([&](frmDelvyExpInvoice& screen) {
        // One step of a single session: what it does, the messages expected in order, and the
        // focus and grid row count afterwards. An empty prompt list means the step must stay
        // silent.
        struct Step {
            const char* what;
            std::function<void()> act;
            Lines prompts;
            const char* focus;
            int gridRows;
        };
        // The steps share one open form and each starts from the dates, type, ticks, focus and
        // grid the one before it left. They cannot be reordered or taken out singly without
        // checking those that follow.
        const std::vector<Step> steps = {
            {"From after To",
             [&] {
                 // From is set one day after To, and Enter in the To date is where the two are
                 // compared; the focus stays there.
                 screen.dtpFromDate.setValue(At(kDay + days{1}));
                 screen.dtpToDate.setValue(At(kDay));
                 driver.focus("dtpToDate");
                 driver.press(ui::key::Return);
             },
             {"Please Check From/To Date"}, "dtpToDate", 0},
            {"no type",
             [&] {
                 // The focus is still on the To date from the step before. With the dates now in
                 // order, the first Enter moves on to the type and the second finds it empty.
                 screen.dtpFromDate.setValue(At(kDay));
                 driver.press(ui::key::Return);
                 driver.press(ui::key::Return);
             },
             {"Select Delivery Type"}, "cboType", 0},
            {"region before a type: nothing listed, nothing told",
             [&] {
                 // With no type chosen there is nothing to look up, so Enter neither fills the
                 // list nor moves on.
                 driver.focus("cboRegion");
                 driver.press(ui::key::Return);
             },
             {}, "cboRegion", 0},
            {"no region for the period",
             [&] {
                 // No consignment lies five days after kDay, so Enter on a valid type finds no
                 // region and the focus does not move on.
                 screen.dtpFromDate.setValue(At(kDay + days{5}));
                 screen.dtpToDate.setValue(At(kDay + days{5}));
                 screen.cboType.setText("Outgoing");
                 driver.focus("cboType");
                 driver.press(ui::key::Return);
             },
             {"There is No Region"}, "cboType", 0},
            {"no destination for the period",
             [&] {
                 // The empty period and the Outgoing type still stand, so the same dates now fail
                 // at the next stage, the destination lookup.
                 driver.focus("cboRegion");
                 driver.press(ui::key::Return);
             },
             {"There is No Destination"}, "cboRegion", 0},
            {"Show with nothing ticked",
             [&] {
                 // Choosing with no codes fills the list but ticks nothing, which is the state
                 // Show has to refuse; it sends the user back to the list.
                 choose(screen, "Incoming", "SOUTH", {});
                 driver.click("cmdShow");
             },
             {"Select Any one Destination"}, "lstDestn", 0},
            {"Show for ZIZ",
             [&] {
                 // Under SOUTH the first entry is ZIZ, whose two consignments fill the grid.
                 screen.lstDestn.setSelected(0, true);
                 driver.click("cmdShow");
             },
             {}, "cmdShow", 2},
            {"Show with nothing ticked keeps the grid",
             [&] {
                 // The ticks are checked before the grid is touched, so the refused Show leaves
                 // the two earlier rows in place.
                 screen.lstDestn.setSelected(0, false);
                 driver.click("cmdShow");
             },
             {"Select Any one Destination"}, "lstDestn", 2},
            {"Space in the list Enter in Region filled ticks its first destination",
             [&] {
                 // Enter in the region refills the list with no current entry, hence -1, and puts
                 // the focus there. Space must then tick the first destination even though none is
                 // current; the two rows after Show prove that it did.
                 driver.focus("cboRegion");
                 driver.press(ui::key::Return);
                 EXPECT_EQ(screen.lstDestn.listIndex(), -1);
                 driver.press(ui::key::Space);
                 driver.click("cmdShow");
             },
             {}, "cmdShow", 2},
            {"Esc goes to Exit",
             [&] {
                 // Escape only moves the focus to the Exit button. The form stays open and the
                 // grid keeps its rows.
                 driver.focus("dtpFromDate");
                 driver.press(ui::key::Escape);
             },
             {}, "cmdExit", 2},
        };
        for (const Step& step : steps) {
            // The answers are queued before the step runs, because a message box wants its answer
            // while the step is still under way. One default answer is queued for each expected
            // prompt.
            for (std::size_t i = 0; i < step.prompts.size(); ++i) driver.answerDefault();
            step.act();
            // The icon and title are read before takePrompts collects the prompts, so that the
            // next step compares only its own messages.
            for (const auto& shown : driver.messages()) {
                EXPECT_EQ(shown.box.icon, ui::MsgIcon::Information) << shown.box.prompt;
                EXPECT_FALSE(shown.box.untitled) << shown.box.prompt;
                EXPECT_EQ(shown.box.title, "Despatchly") << shown.box.prompt;
            }
            EXPECT_EQ(takePrompts(), step.prompts) << step.what;
            EXPECT_EQ(driver.focusedName(), step.focus) << step.what;
            EXPECT_EQ(screen.CellGrid1.Rows(), step.gridRows) << step.what;
        }
    });
}

TEST_F(DelvyExpInvoiceTest, OutgoingRowsCarryTheStationsPrefixesAndOnePieceForNone) {
    // Consignment 9999 is cancelled but otherwise fits the choice, so it would be a third row if
    // the cancel status were ignored.
    gMainConnection->execute("INSERT INTO Invoice (ConsignmentNo, BookingDate, Destination, Weight, PIECES, "
                             "ManifestNo, CancelStatus) VALUES (9999, ?, 'NRT', 1, 1, 1, 1)",
                             {dateOf(kDay)});
    booked("NRT", 5001, 2.5, 3, 77);
    // This one has neither pieces nor a manifest number. It shows as one piece and as a plain 0
    // without the MZNP prefix.
    booked("NRT", 5002, 0.6, {}, {});
    // Booked to a station outside NORTH, so it must appear neither in the list nor in the grid.
    booked("ZIZ", 5003, 1.0, 1, 78);
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Outgoing", "NORTH", {"NRT"});
        EXPECT_EQ(items(screen.lstDestn), Lines{"NRT       |North Town                    "});
        driver.click("cmdShow");
        grid::CellGrid& grid = screen.CellGrid1;
        EXPECT_EQ(headings(grid), (Lines{"SlNo", "BookingDate", "CityCode", "ConsignmentNo", "Weight", "PIECES", "",
                                         "ManifestNo", "Destination", "Remarks"}));
        ASSERT_EQ(grid.Rows(), 2);
        // Outgoing weights keep their fraction to three decimals, 2.5 as 2.500, where incoming
        // ones are rounded up to whole kilograms. The dates also run day first here, unlike the
        // incoming rows.
        EXPECT_EQ(row(grid, 0), (Lines{"1", "05-03-2025", "NRT", "ZNP5001", "2.500", "3", "OUTBOUND", "MZNP77",
                                       "North Town", ""}));
        EXPECT_EQ(row(grid, 1), (Lines{"2", "05-03-2025", "NRT", "ZNP5002", "0.600", "1", "OUTBOUND", "0",
                                       "North Town", ""}));
        EXPECT_EQ(grid.ColType(4), 1);
        EXPECT_EQ(grid.ColType(5), 1);
        // The piece put in for the missing count is totalled as well: 3 + 1 = 4.
        EXPECT_EQ(grid.TotalsCol(5), 4);
        EXPECT_EQ(screen.GridRowCount, 2);
        // The flex grid behind carries the outgoing headings.
        const ui::FlexGrid& headingsGrid = screen.msgGrid;
        EXPECT_TRUE(headingsGrid.visible());
        EXPECT_EQ(headingsGrid.rows(), 2);
        Lines captions;
        for (int c = 0; c < headingsGrid.cols(); ++c) captions.push_back(headingsGrid.textMatrix(0, c));
        // These captions are worded differently from the headings of the cell grid above, column
        // by column, so a change to one set does not carry over to the other.
        EXPECT_EQ(captions, (Lines{"SNo", "Bk. Date", "Origin", "Consign No.", "Weight", "No.Of.Pieces", "Mode",
                                   "WayNo", "DESTN", "RMKS"}));
        EXPECT_EQ(headingsGrid.colWidth(0), 800);
        EXPECT_EQ(headingsGrid.colWidth(9), 1600);
        EXPECT_EQ(headingsGrid.colAlignment(3), ui::CellAlign::RightCenter);
        EXPECT_EQ(headingsGrid.colAlignment(2), ui::CellAlign::LeftCenter);
    });
}

// A second Show replaces the first's rows and count, for either type, and
// one that finds nothing leaves the grid empty with the buttons on.
TEST_F(DelvyExpInvoiceTest, ShowTwiceKeepsOnlyTheSecondResult) {
    scenario();
    booked("ZQQ", 5001, 2.5, 3, 77);
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Incoming", "", {"ZIZ", "ZQQ"});
        driver.click("cmdShow");
        EXPECT_EQ(screen.GridRowCount, 3);
        EXPECT_EQ(screen.CellGrid1.CellText(2, 3), "ZQQ200");
        // Choosing again has to clear the earlier tick on ZIZ; otherwise its two rows would come
        // back and the count would stay at 3.
        choose(screen, "Incoming", "", {"ZQQ"});
        driver.click("cmdShow");
        EXPECT_EQ(screen.GridRowCount, 1);
        EXPECT_EQ(screen.CellGrid1.Rows(), 1);
        EXPECT_EQ(screen.CellGrid1.CellText(0, 3), "ZQQ200");
        choose(screen, "Outgoing", "", {"ZQQ"});
        driver.click("cmdShow");
        EXPECT_EQ(screen.GridRowCount, 1);
        // The outgoing layout has ten columns against eight for incoming, so Show must rebuild the
        // columns and not just the rows.
        EXPECT_EQ(screen.CellGrid1.Cols(), 10);
        EXPECT_EQ(screen.CellGrid1.CellText(0, 3), "ZNP5001");
        // To before From: Show itself does not compare, finds nothing.
        screen.dtpFromDate.setValue(At(kDay + days{1}));
        driver.click("cmdShow");
        EXPECT_EQ(screen.GridRowCount, 0);
        EXPECT_EQ(screen.CellGrid1.Rows(), 0);
        // An empty result takes the columns away too, not only the rows, yet the buttons keep the
        // enabled state from the earlier Show.
        EXPECT_EQ(screen.CellGrid1.Cols(), 0);
        EXPECT_TRUE(screen.cmdInvCreate.enabled());
    });
}

// Two PCs show different periods at the same moment; each grid holds only
// its own period's consignments.
TEST_F(DelvyExpInvoiceTest, TwoPcsShowingDifferentPeriodsAtOnceKeepTheirOwnRows) {
    // The thousands digit marks the day: 1000 to 1039 fall on kDay and 2000 to 2039 on the day
    // after. A row that strays into the other PC's grid can be told by its number alone.
    for (int i = 0; i < 40; ++i) {
        delivered("ZIZ", 1000 + i, 1.0, 1, kDay);
        delivered("ZIZ", 2000 + i, 1.0, 1, kDay + days{1});
    }
    const std::vector<std::string> failures = testing::RunOnPcs(2, station.folders().root() / "pcs", [&](int pc) {
        db::ServerSettings settings = station.settings();
        // Each PC gets its own client host name and its own connection, so the server sees two
        // separate stations.
        settings.clientHost = "PC-" + std::to_string(pc);
        gMainConnection = db::Connection::open(settings, testing::kTestMonth, std::chrono::seconds(30));
        const local_days day = kDay + days{pc};
        bool whole = false;
        std::string wrong;
        open([&](frmDelvyExpInvoice& screen) {
            choose(screen, "Incoming", "", {"ZIZ"}, day, day);
            // Show is repeated so that the two PCs have several chances to overlap.
            for (int round = 0; round < 5; ++round) {
                driver.click("cmdShow");
                whole = screen.GridRowCount == 40 && screen.CellGrid1.Rows() == 40;
                // The station code fills the first three characters, so position 3 holds the
                // marking digit: ZIZ1007 gives 1, which is what PC 0 expects.
                for (int r = 0; r < screen.CellGrid1.Rows(); ++r)
                    if (screen.CellGrid1.CellText(r, 3).substr(3, 1) != std::to_string(pc + 1))
                        wrong = screen.CellGrid1.CellText(r, 3);
            }
        });
        // A throw carries the finding out of the PC's own run and into the failures checked at the
        // end.
        if (!whole || !wrong.empty())
            throw std::runtime_error("pc " + std::to_string(pc) + " saw " + (wrong.empty() ? "too few rows" : wrong));
    });
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

} // namespace
} // namespace despatchly::invoices
