/*
 * Gives the invoice screen tests a ready database, row builders and a scripted walk through the
 * screen. The constructor opens the month and admin databases into the shared globals, which the
 * row builders and the screen then use, so rows must be put in after it has run. A test inserts
 * its rows, calls open() with a script, and the script drives the live form, often through
 * choose(). The grid and list readers turn what the form shows into plain string vectors that can
 * be compared in one expectation.
 */
#pragma once

// A station for the delivery-expense invoice screen: cities of two regions,
// the cargo rate, delivered run sheet lines and bookings put straight into
// the monthly database, and the screen opened by its menu item and taken
// through its Enter chain.

#include "report_station.h"

#include "invoices/frm_delvy_exp_invoice.h"
#include "invoices/invoice_screens.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "printing/frm_page_preview.h"
#include "printing/print_preview_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace despatchly::invoices {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;

inline constexpr const char* kItem = "mnu_delvy_Inv_generate";
inline constexpr const char* kForm = "frmDelvyExpInvoice";
// Wednesday 5 March 2025, the default day of delivered(), booked() and choose(), so rows and
// period agree unless a test passes another day.
inline const local_days kDay{year{2025} / 3 / 5};

// chrono's month and day convert explicitly to unsigned and not straight to int, hence the double
// cast.
inline db::DateTime dateOf(local_days day) {
    const year_month_day d{day};
    return db::DateTime::date(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                              static_cast<int>(static_cast<unsigned>(d.day())));
}

class InvoiceScreenStation : public ::testing::Test, public testing::ReportStation {
protected:
    // The connections are opened before the inserts below, which run through them.
    InvoiceScreenStation() {
        RegisterInvoiceScreens();
        gMainConnection = station.openMonth();
        gAdminConnection = station.openAdmin();  // the server's clock
        printing::InstallPrintPreviewServices(printers, printing::frmPagePreview::factory(app, printers));
        gStationCode = "ZNP";
        gDrsPrefix = "DZNP";
        // With kDay at 5 March the rate of 10 takes effect on 3 February and the rate of 20 on 6
        // March. The second row lies one day ahead, so a lookup that ignored the effect date could
        // pick it up and change the amounts.
        station.openAdmin()->execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, 10), (?, 20)",
                                     {dateOf(kDay - days{30}), dateOf(kDay + days{1})});
        // NRT is the one city of the NORTH region. The codes are three letters long because
        // choose() compares the first three characters of a list entry.
        gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName, Region) VALUES "
                                 "('ZIZ', 'Zirakpur', 'SOUTH'), ('ZQQ', 'Quilon', 'SOUTH'), "
                                 "('NRT', 'North Town', 'NORTH'), ('ZNP', 'Home', 'SOUTH'), ('COD', 'Cash', 'SOUTH')");
    }

    // The run sheet number is fixed at 1234, so rows differ by origin, consignment, day, reason
    // and status. The values are bound in column order, which is not the order of the parameters.
    void delivered(const char* origin, long long number, double weight, int pieces = 1, local_days day = kDay,
                   const char* reason = "DE", int invoiced = 0) {
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                                 "ReasonCode, CARGO_INV_STATUS, Weight, NoOfPcs) VALUES (1234, ?, ?, ?, ?, ?, ?, ?)",
                                 {dateOf(day), origin, number, reason, invoiced, weight, pieces});
    }
    // Pieces and manifest are taken as db::Value so that a test can also pass a null for either.
    void booked(const char* destination, long long number, double weight, db::Value pieces, db::Value manifest,
                local_days day = kDay) {
        gMainConnection->execute("INSERT INTO Invoice (ConsignmentNo, BookingDate, Destination, Weight, PIECES, "
                                 "ManifestNo) VALUES (?, ?, ?, ?, ?, ?)",
                                 {number, dateOf(day), destination, weight, pieces, manifest});
    }
    // Scenario of the clerk's day: ZIZ with a light, a doubled and a heavy
    // consignment, ZQQ beside it in the same region.
    void scenario() {
        // The weights sit on both sides of half a kilo and just above one kilo. Consignment 101
        // stands twice, so ZIZ has four rows but three numbers: 2.5 kg with both rows counted, 2.0
        // kg with 101 counted once.
        delivered("ZIZ", 100, 0.499);
        delivered("ZIZ", 101, 0.5);
        delivered("ZIZ", 101, 0.5);
        delivered("ZIZ", 102, 1.001, 2);
        delivered("ZQQ", 200, 3.2);
    }

    // The cast is unchecked and relies on kForm naming the form of this class.
    void open(const std::function<void(frmDelvyExpInvoice&)>& script) {
        openFromMenu(kItem, kForm, [&](ui::Form& form) { script(static_cast<frmDelvyExpInvoice&>(form)); });
    }
    // The Enter chain from the From date over the period, a type and a
    // region (none: every region), ticking the codes given, up to Show.
    void choose(frmDelvyExpInvoice& screen, const std::string& type, const std::string& region, const Lines& codes,
                local_days from = kDay, local_days to = kDay) {
        // The ASSERT lines leave choose() itself and not the calling script, which goes on after a
        // failed step.
        screen.dtpFromDate.setValue(At(from));
        screen.dtpToDate.setValue(At(to));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cboType");
        screen.cboType.setText(type);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cboRegion");
        if (!region.empty()) screen.cboRegion.setText(region);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "lstDestn");
        // Every entry is set or cleared, so a tick the screen had made itself does not survive. A
        // code missing from the list is passed over without a failure here.
        for (int i = 0; i < screen.lstDestn.listCount(); ++i) {
            const std::string code = screen.lstDestn.list(i).substr(0, 3);
            screen.lstDestn.setSelected(i, std::find(codes.begin(), codes.end(), code) != codes.end());
        }
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "optIndividual");
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdShow");
    }
    static Lines headings(grid::CellGrid& grid) {
        Lines cells;
        for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.ColHeading(c));
        return cells;
    }
    static Lines row(grid::CellGrid& grid, int r) {
        Lines cells;
        for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.CellText(r, c));
        return cells;
    }
    // Works for a list box or a combo box alike, as it needs nothing but listCount() and list().
    template <typename List>
    static Lines items(const List& list) {
        Lines entries;
        for (int i = 0; i < list.listCount(); ++i) entries.push_back(list.list(i));
        return entries;
    }
};


} // namespace despatchly::invoices
