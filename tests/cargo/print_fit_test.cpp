// The cargo prints in the table of every print command
// (support/print_fit.h): the cargo report, the cargo invoice cumulative
// statement, the invoice receipt report and the cargo invoice through their
// shipped templates, and the rate list of the cargo master, each screen
// opened by its command and printed with its button.

#include "cargo_station.h"

#include "support/print_fit.h"
#include "support/printed_page.h"

#include "platform/ui/keys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace despatchly::testing {
namespace {

class CargoPrintFit;
using CargoCommand = PrintCommand<CargoPrintFit>;

using std::chrono::days;
using std::chrono::local_days;

// The first day the statements cover: a register row, an invoice date a
// body line, from here on.
const local_days kFirstDay{std::chrono::year{2025} / 1 / 1};

class CargoPrintFit : public CargoStation, public ::testing::WithParamInterface<CargoCommand> {
public:
    CargoPrintFit() {
        monthExec("INSERT INTO CityMaster (CityCode, CityName, State) VALUES ('ORV', 'Orvanta', 'KL'), "
                  "('MDU', 'MADURAI', 'TN')");
        driver.clock().setNow(march(31) + std::chrono::hours{10});
    }
    using CargoStation::day;
    static db::DateTime dayAfter(int n) {
        const std::chrono::year_month_day d{kFirstDay + days{n}};
        return day(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())));
    }
    void exec(const std::string& sql, const db::Params& params) { monthExec(sql, params); }

    // The period from kFirstDay to 31 March 2025 in the screen's pickers.
    void period() {
        driver.setDate("dtpFDate", kFirstDay);
        driver.setDate("dtpTDate", march(31));
    }
    // The report with every filter left empty, shown and printed.
    void printCargoReport() {
        throughCommand("mnuCargoReport", "frmCargoRpt", [&](ui::Form&) {
            period();
            driver.focus("dtpTDate");
            for (int box = 0; box < 5; ++box) driver.press(ui::key::Return);
            driver.click("cmdLoad");
            driver.click("cmdPrint");
        });
    }
    // The statement of the invoices to MADURAI, shown and printed.
    void printCumulative() {
        chooseMenu("ShowCargoInvoiceCumulative");
        ui::Form& screen = *menuScreens.loaded("frmCargoInvoiceCumulativeReport");
        period();
        driver.focus("dtpFDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.pick("CboBcode", "MADURAI");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.click("cmdLoad");
        driver.click("cmdPrint");
        screen.unload();
    }
    // Show prints the receipt report.
    void printReceipts() {
        chooseMenu("ShowPeriodicReport");
        ui::Form& screen = *menuScreens.loaded("frmPeriodicReport");
        period();
        driver.click("cmdShow");
        screen.unload();
    }
    // The first live incoming invoice, looked up and printed.
    void printInvoice() {
        chooseMenu("ShowCargoInvoice");
        ui::Form& screen = *menuScreens.loaded("frmGargoInvoice");
        viewFirstInvoice("Incoming");
        driver.click("cmdPrint");
        screen.unload();
    }
    void printRateList() {
        throughCommand("ShowCargoMaster", "frmCargoMas", [&](ui::Form&) { driver.click("cmdPrint"); });
    }
    gfx::RecordingPrinter& recorder() { return *printer; }
};

const CargoCommand kCommands[] = {
    // Eight heading lines and 57 rows reach line 65, where the page ends.
    {"CargoReport", 57, "SNo  Orig Con. No.",
     [](CargoPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.exec("INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, "
                    "CType, Delivery, Service, Transport, Total) VALUES ('B01', ?, 1.5, 'ZIZ', ?, 0, 2, 1, 0.5, 3.5)",
                    {CargoPrintFit::day(2025, 3, 5), 1000 + i});
     },
     [](CargoPrintFit& s) { s.printCargoReport(); }},
    // A line a day that has an invoice, then the empty line: nine heading
    // lines and 46 lines reach line 55.
    {"CargoInvoiceCumulative", 45, "SNo  Date",
     [](CargoPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.exec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, "
                    "GrandTotal, Status) VALUES (?, ?, 'Orvanta', 'MADURAI', 12, 'Incoming', 100, 0)",
                    {std::to_string(i), CargoPrintFit::dayAfter(i - 1)});
     },
     [](CargoPrintFit& s) { s.printCumulative(); }},
    // Two lines a particular of one invoice: nine heading lines and 23
    // particulars reach line 55.
    {"CargoInvoiceReceipts", 23, "SNo Invoice",
     [](CargoPrintFit& s, int first, int last) {
         if (first == 1) {
             s.exec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, "
                    "GrandTotal, Status) VALUES ('10', ?, 'Orvanta', 'MADURAI', 1, 'Incoming', 500, 0)",
                    {CargoPrintFit::day(2025, 3, 3)});
             s.exec("INSERT INTO tblCargoInvoiceReceipt (InvoiceNo, ReceiptDate, BalanceAmount, Amount, Type) "
                    "VALUES ('10', ?, 500, 200, 'Incoming')",
                    {CargoPrintFit::day(2025, 3, 20)});
         }
         for (int i = first; i <= last; ++i) {
             char text[16];
             std::snprintf(text, sizeof text, "PARCEL %03d", i);
             s.exec("INSERT INTO tblCargoInvoice_Particulars (InvoiceNo, InvoiceDate, Type, Particulars) "
                    "VALUES ('10', ?, 'Incoming', ?)",
                    {CargoPrintFit::day(2025, 3, 3), std::string(text)});
         }
     },
     [](CargoPrintFit& s) { s.printReceipts(); }},
    // A fixed form of one page: the invoice of MADURAI's parcels.
    {"CargoInvoice", 1, "Particulars",
     [](CargoPrintFit& s, int first, int) {
         if (first > 1) return;
         s.exec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, "
                "GrandTotal, Status) VALUES ('1', ?, 'Orvanta', 'MADURAI', 20, 'Incoming', 500, 0)",
                {CargoPrintFit::day(2025, 3, 10)});
         s.exec("INSERT INTO tblCargoInvoice_Particulars (InvoiceNo, InvoiceDate, Type, Particulars, Weight, Charge) "
                "VALUES ('1', ?, 'Incoming', 'Parcels', 20, 500)",
                {CargoPrintFit::day(2025, 3, 10)});
     },
     [](CargoPrintFit& s) { s.printInvoice(); }},
    // 45 branches fill the list's 45 lines; the grid's empty row closes the
    // list on the last branch's page.
    {"CargoMasterRateList", 45, "Sno B.Code",
     [](CargoPrintFit& s, int first, int last) {
         for (int i = first; i <= last; ++i)
             s.exec("INSERT INTO CargoMaster (BranchCode, BranchName, Type, LocalDelivery, LocalService, "
                    "LocalTransport, OtherDelivery, OtherService, OtherTransport) "
                    "VALUES (?, ?, 'Both', 2, 1, 0.5, 3, 1, 1)",
                    {"B" + std::to_string(100 + i), "BRANCH " + std::to_string(i)});
     },
     [](CargoPrintFit& s) { s.printRateList(); }},
};

TEST_P(CargoPrintFit, EachPageStandsOnOneSheetAtTheStationsSettings) {
    ExpectEveryPageOnItsSheet<CargoPrintFit>(*this, GetParam(), recorder(), UseTextStyle);
}

INSTANTIATE_TEST_SUITE_P(EveryPrintCommand, CargoPrintFit, ::testing::ValuesIn(kCommands), RowName());

} // namespace
} // namespace despatchly::testing
