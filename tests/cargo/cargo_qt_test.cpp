// The cargo screens in real windows: no caption cut at the screen's font;
// each kept as a screenshot.

#include "cargo_station.h"

#include "cargo/frm_cargo_calculate.h"
#include "cargo/frm_cargo_destination.h"
#include "cargo/frm_cargo_mapping.h"
#include "cargo/frm_cargo_mas.h"
#include "cargo/frm_cargo_update.h"
#include "cargo/frm_gargo_invoice.h"
#include "cargo/frm_others_destn.h"
#include "platform/ui/keys.h"
#include "support/qt_view.h"

#include <chrono>
#include <functional>

namespace despatchly::testing {
namespace {

// Runs with the file's static initialisation, ahead of the test bodies, because Qt needs its
// application object to exist before any widget is built. The reference is kept only for that
// effect; no test reads it.
const QApplication& kQt = QtTestApplication();

class CargoQtTest : public CargoStation {};

// The rows stored here serve every case below. Each case opens one screen and brings it to a
// filled state, then the loop at the end measures its captions, takes the screenshot and unloads
// it.
TEST_F(CargoQtTest, NoCaptionOfACargoScreenIsCut) {
    const db::DateTime day = db::DateTime::date(2025, 3, 5);
    addBranch("B01", "BRANCH ONE");
    addRates("B01", "Both", 2, 1, 0.5, 3, 1, 1);
    addRunsheet(1, day, "B01", "A1");
    addDelivered(1, day, "ZIZ", 101);
    addDelivered(1, day, "ZQQ", 202);
    addParcel("ZIZ", 101, 2.5);
    addParcel("ZQQ", 202, 3.5);
    monthExec("INSERT INTO CargoOtherDestination (Origin, CargoType) VALUES ('ZQQ', 'Others')");
    // The city names are needed later: the receipt case bills its invoice to ZIZ CITY, and the
    // cumulative case picks that name from its list.
    monthExec("INSERT INTO CityMaster (CityCode, CityName) VALUES ('ZIZ', 'ZIZ CITY'), ('ZQQ', 'ZQQ CITY')");
    monthExec("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus) VALUES "
              "('A1', 'NORTH ZONE', 'B01', 1), ('A2', 'SOUTH ZONE', 'B01', 1)");
    // Only days 1 to 31 name a March date. A larger number would not fail but roll on in the
    // calendar, 32 becoming 1 April.
    const auto onMarch = [&](const char* picker, int dayOfMonth) {
        driver.setDate(picker, std::chrono::local_days{std::chrono::year{2025} / 3 / dayOfMonth});
    };
    // Owns the forms built by the two lambdas below. They hand out plain references, so the forms
    // must outlive the lambda call; they stay here until the test ends, even after the loop has
    // unloaded them.
    std::vector<std::unique_ptr<ui::Form>> masters;
    const auto openMaster = [&]() -> cargo::frmCargoMas& {
        masters.push_back(std::make_unique<cargo::frmCargoMas>(app, printers));
        masters.back()->show();
        // A cast to a reference throws std::bad_cast on a wrong type, so no null check is needed.
        return dynamic_cast<cargo::frmCargoMas&>(*masters.back());
    };
    const auto invoice = [&]() -> cargo::frmGargoInvoice& {
        masters.push_back(std::make_unique<cargo::frmGargoInvoice>(app, printers));
        masters.back()->show();
        return dynamic_cast<cargo::frmGargoInvoice&>(*masters.back());
    };
    // For screens that the menu command itself creates. The form is looked up by name after the
    // command returns, so the command must leave it loaded, and formName must be the name it is
    // registered under.
    const auto throughMenu = [&](const char* command, const char* formName) -> ui::Form& {
        chooseMenu(command);
        return *menuScreens.loaded(formName);
    };
    struct Case {
        const char* shot;
        // Returns a reference to a form owned elsewhere. The lambdas therefore spell out "->
        // ui::Form&"; a deduced return type would drop the reference and ask for a copy.
        std::function<ui::Form&()> open;
    };
    // The order matters, since the cases share one database and some add rows when opened. The
    // invoice stored by the receipt case is still there when the cumulative case loads March,
    // while the entry case before it runs without that row.
    const Case cases[] = {
        {"cargo-master-entry.png",
         [&]() -> ui::Form& {
             auto& screen = openMaster();
             driver.click("cmdNew");
             driver.pick("cboBCode", "B01");
             driver.press(ui::key::Return);
             driver.click("Option3");
             return screen;
         }},
        {"cargo-master-list.png",
         [&]() -> ui::Form& {
             auto& screen = openMaster();
             driver.click("cmdEdit");
             return screen;
         }},
        {"cargo-amount-calculation.png",
         [&]() -> ui::Form& {
             auto& screen = openPlain<cargo::frmCargoUpdate>();
             driver.click("cmdNew");
             driver.pick("cboBCode", "B01");
             driver.press(ui::key::Return);
             driver.setDate("dtpDate", std::chrono::local_days{std::chrono::year{2025} / 3 / 5});
             driver.click("cmdLoad");
             return screen;
         }},
        {"cargo-calculation-by-type.png",
         [&]() -> ui::Form& {
             auto& screen = openPlain<cargo::frmCargoCalculate>();
             driver.click("cmdNew");
             onMarch("dtpDate", 5);
             driver.click("cmdLoad");
             return screen;
         }},
        {"cargo-area-mapping.png",
         [&]() -> ui::Form& {
             auto& screen = openPlain<cargo::frmCargoMapping>();
             driver.click("cmdNew");
             driver.pick("cboBranch", "B01");
             driver.press(ui::key::Return);
             return screen;
         }},
        {"cargo-destination-entry.png",
         [&]() -> ui::Form& {
             auto& screen = openPlain<cargo::frmCargoDestination>();
             driver.click("cmdNew");
             onMarch("dtpEntryDate", 1);  // the parcel manifest day
             driver.press(ui::key::Return);
             return screen;
         }},
        {"cargo-invoice.png",
         [&]() -> ui::Form& {
             auto& screen = invoice();
             driver.focus("cboAction");
             driver.pick("cboAction", "Add");
             driver.press(ui::key::Return);
             driver.pick("cboType", "Outgoing");
             driver.press(ui::key::Return);
             driver.type("OUT-1");
             screen.Reset();
             return screen;
         }},
        {"cargo-invoice-receipt.png",
         [&]() -> ui::Form& {
             monthExec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, "
                       "GrandTotal) VALUES ('125', ?, 'Orvanta', 'ZIZ CITY', 0, 'Incoming', 1125.91)",
                       {day});
             // The two receipt rows continue each other: the first leaves the full 1125.91 open
             // with nothing paid, the second takes 125.91 and leaves 1000. Both carry the same
             // date, so the date alone does not tell them apart.
             monthExec("INSERT INTO tblCargoInvoiceReceipt (InvoiceNo, ReceiptDate, BalanceAmount, Amount, Type) "
                       "VALUES ('125', ?, 1125.91, 0, 'Incoming'), ('125', ?, 1000, 125.91, 'Incoming')",
                       {day, day});
             auto& screen = invoice();
             viewFirstInvoice("Incoming");
             driver.click("cmdReceipt");
             return screen;
         }},
        {"cargo-report.png",
         [&]() -> ui::Form& {
             // Total is stored rather than computed here, so it has to agree with its parts: 4 + 2
             // + 1 = 7. The date, 5 March, lies inside the period of 1 to 31 March set below.
             monthExec("INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, "
                       "CType, Delivery, Service, Transport, Total) VALUES ('B01', ?, 2, 'ZIZ', 101, 0, 4, 2, 1, 7)",
                       {day});
             ui::Form& screen = throughMenu("ShowCargoReportModeless", "frmCargoRpt");
             onMarch("dtpFDate", 1);
             onMarch("dtpTDate", 31);
             driver.click("cmdLoad");
             return screen;
         }},
        {"cargo-invoice-cumulative.png",
         [&]() -> ui::Form& {
             ui::Form& screen = throughMenu("ShowCargoInvoiceCumulative", "frmCargoInvoiceCumulativeReport");
             onMarch("dtpFDate", 1);
             onMarch("dtpTDate", 31);
             driver.pick("CboBcode", "ZIZ CITY");
             driver.click("cmdLoad");
             return screen;
         }},
        {"cargo-receipt-report.png",
         [&]() -> ui::Form& { return throughMenu("ShowPeriodicReport", "frmPeriodicReport"); }},
        {"cargo-others-destination.png",
         [&]() -> ui::Form& {
             auto& screen = openPlain<cargo::frmOthersDestn>();
             driver.click("cmdNew");
             return screen;
         }},
    };
    for (const Case& c : cases) {
        // Puts the screenshot's name into every failure message of this round, which would
        // otherwise not tell which screen failed.
        SCOPED_TRACE(c.shot);
        ui::Form& screen = c.open();
        // Built after the case has filled its screen and destroyed at the end of the round, so
        // each screen gets a view of its own.
        QtView view(app, driver);
        // Comparing with an empty list, rather than testing a flag, makes a failure print the
        // captions concerned.
        EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
        EXPECT_FALSE(view.screenshot(screen, station.folders().root(), c.shot).isNull());
        // Unloaded before the next case opens its screen, so that screens do not pile up. The
        // reference stays valid, because unloading does not release the objects held in masters.
        screen.unload();
    }
}

} // namespace
} // namespace despatchly::testing
