// The cargo invoice cumulative statement and the cargo invoice receipt
// report: their rows and totals, and the sections their template prints
// are sent.

#include "cargo_station.h"

#include "cargo/frm_cargo_invoice_cumulative_report.h"
#include "cargo/frm_periodic_report.h"
#include "common/shared_state.h"
#include "platform/ui/keys.h"

#include <chrono>

namespace despatchly::testing {
namespace {

using cargo::frmCargoInvoiceCumulativeReport;
using cargo::frmPeriodicReport;
namespace key = ui::key;


// Base of both report tests. The invoices are written straight to the tables, so the expected
// figures depend on the rows below and not on the invoice screen.
class CargoInvoiceReportsTest : public CargoStation {
protected:
    CargoInvoiceReportsTest() {
        monthExec("INSERT INTO CityMaster (CityCode, CityName, State) VALUES ('ORV', 'Orvanta', 'KL'), "
                  "('MDU', 'MADURAI', 'TN'), ('TRY', 'TRICHY', 'TN')");
        driver.clock().setNow(march(31) + std::chrono::hours{10});
    }
    // A status of 1 stands for a deleted invoice. The two reports differ here: the cumulative
    // statement counts such an invoice, the receipt report leaves it out.
    void invoice(const char* number, const db::DateTime& date, const char* from, const char* to, double weight,
                 const char* type, double total, int status = 0) {
        monthExec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, "
                  "GrandTotal, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {number, date, from, to, weight, type, total, status});
    }
    // One call stores one line, and the receipt report prints a line for each, so two calls for
    // one invoice give two report lines. The type is fixed to Incoming.
    void particulars(const char* number, const db::DateTime& date, const char* text) {
        monthExec("INSERT INTO tblCargoInvoice_Particulars (InvoiceNo, InvoiceDate, Type, Particulars) "
                  "VALUES (?, ?, 'Incoming', ?)",
                  {number, date, text});
    }
    // The receipt date is fixed at 20 March, later than the March invoices of receipts(). A period
    // from 20 to 31 March therefore finds nothing, which shows that the report selects by invoice
    // date.
    void receipt(const char* number, const char* type, double balance, double amount) {
        monthExec("INSERT INTO tblCargoInvoiceReceipt (InvoiceNo, ReceiptDate, BalanceAmount, Amount, Type) "
                  "VALUES (?, ?, ?, ?, ?)",
                  {number, day(2025, 3, 20), balance, amount, type});
    }
    // The rows cover one rule apiece: 1 and 2 add up to 150 for MADURAI on one day, 3 is its
    // outgoing 30 of that day, 4 is an outgoing invoice addressed to it, 5 has no invoice to
    // MADURAI on its date, 6 is deleted and 7 lies in April.
    void cumulativeInvoices() {
        invoice("1", day(2025, 3, 3), "Orvanta", "MADURAI", 12, "Incoming", 100);
        invoice("2", day(2025, 3, 3), "Orvanta", "MADURAI", 15, "Incoming", 50);
        invoice("3", day(2025, 3, 3), "MADURAI", "Orvanta", 11, "Outgoing", 30);
        invoice("4", day(2025, 3, 4), "TRICHY", "MADURAI", 12, "Outgoing", 70);
        invoice("5", day(2025, 3, 5), "MADURAI", "Orvanta", 20, "Outgoing", 40);
        invoice("6", day(2025, 3, 6), "Orvanta", "MADURAI", 9, "Incoming", 25, 1);
        invoice("7", day(2025, 4, 2), "Orvanta", "MADURAI", 20, "Incoming", 99);
    }

    // Filled in the order city, weight, type, from, to, so {"MADURAI", "", "", 10, 20} changes the
    // period alone. The defaults cover the whole of March.
    struct Selection {
        std::string city = "MADURAI", weight{}, type{};
        int from = 1, to = 31;
    };
    // The statement through its command, the selection entered with the
    // screen's keys, Show pressed; the screen is left open.
    frmCargoInvoiceCumulativeReport& cumulative(const Selection& selection, bool show = true) {
        // The screen of the call before may still be open. It is unloaded so that no earlier entry
        // carries over, and a reference kept from that call must not be used afterwards.
        if (auto* open = menuScreens.loaded("frmCargoInvoiceCumulativeReport")) open->unload();
        chooseMenu("ShowCargoInvoiceCumulative");
        auto& screen = menuScreen<frmCargoInvoiceCumulativeReport>("frmCargoInvoiceCumulativeReport");
        driver.setDate("dtpFDate", march(selection.from));
        driver.setDate("dtpTDate", march(selection.to));
        // The type is picked ahead of the Enter walk and the focus put back on the From date,
        // because the walk goes from date to date, city, weight and Show without passing the type
        // box.
        if (!selection.type.empty()) driver.pick("cboType", selection.type);
        driver.focus("dtpFDate");
        driver.press(key::Return);
        EXPECT_EQ(driver.focusedName(), "dtpTDate");
        driver.press(key::Return);
        EXPECT_EQ(driver.focusedName(), "CboBcode");
        driver.pick("CboBcode", selection.city);
        driver.press(key::Return);
        driver.type(selection.weight);
        driver.press(key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdLoad");
        if (show) driver.click("cmdLoad");
        return screen;
    }
    // Row 0 holds the headings and is skipped. A row of five empty cells comes out as "||||".
    static std::vector<std::string> rows(const ui::FlexGrid& grid) {
        std::vector<std::string> out;
        for (int row = 1; row < grid.rows(); ++row) {
            std::string text;
            for (int col = 0; col < grid.cols(); ++col) text += (col ? "|" : "") + grid.textMatrix(row, col);
            out.push_back(text);
        }
        return out;
    }
};

// The number is how many values a section echoes after its name: BODYHEADER3 with 4 prints
// "0|01/03/2025|31/03/2025|MADURAI", where a blank weight shows as 0. A section without a number
// prints its name alone.
const std::vector<EchoSection> kCumulativeSections = {{"TITLE"},       {"BODYHEADER1", 1}, {"BODYHEADER2"},
                                                      {"BODYHEADER3", 4}, {"BODYHEADER4"}, {"BODY1", 5},
                                                      {"BODY2", 3},    {"SUMMARY"}};

// Dates come from the invoices addressed to the city, and its outgoing sums are set against those
// dates. So 5 March has no row although MADURAI sent 40, and 4 March shows zeros because the
// invoice to MADURAI that day is an outgoing one.
TEST_F(CargoInvoiceReportsTest, TheCumulativeStatementSetsEachDatesIncomingAgainstOutgoing) {
    cumulativeInvoices();
    struct Case {
        const char* name;
        Selection selection;
        std::vector<std::string> rows;  // the date rows, the empty row and the totals
    };
    // With the defaults the totals are 150 + 0 + 25 = 175 incoming, less 30 outgoing, 145. A
    // weight of 10 drops invoice 6, which weighs 9, and its date with it; "kg" sets no limit.
    // TRICHY has no invoice addressed to it, so the empty row and zero totals remain.
    const Case cases[] = {
        {"two of one day with the city's outgoing; an outgoing one addressed to the city; a deleted one",
         {},
         {"1|03-03-2025|150.00|30.00|120.00", "2|04-03-2025|0.00|0.00|0.00", "3|06-03-2025|25.00|0.00|25.00", "||||",
          "||175.00|30.00|145.00"}},
        {"weight 10", {"MADURAI", "10"},
         {"1|03-03-2025|150.00|30.00|120.00", "2|04-03-2025|0.00|0.00|0.00", "||||", "||150.00|30.00|120.00"}},
        {"a weight that is no number", {"MADURAI", "kg"},
         {"1|03-03-2025|150.00|30.00|120.00", "2|04-03-2025|0.00|0.00|0.00", "3|06-03-2025|25.00|0.00|25.00", "||||",
          "||175.00|30.00|145.00"}},
        {"the type box changes nothing", {"MADURAI", "", "Outgoing"},
         {"1|03-03-2025|150.00|30.00|120.00", "2|04-03-2025|0.00|0.00|0.00", "3|06-03-2025|25.00|0.00|25.00", "||||",
          "||175.00|30.00|145.00"}},
        {"a city with only its own outgoing invoices", {"TRICHY"}, {"||||", "||0.00|0.00|0.00"}},
        {"an empty period", {"MADURAI", "", "", 10, 20}, {"||||", "||0.00|0.00|0.00"}},
        {"a From date after the To date", {"MADURAI", "", "", 20, 10}, {"||||", "||0.00|0.00|0.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& screen = cumulative(c.selection);
        EXPECT_EQ(rows(screen.mfg), c.rows);
    }
    auto& screen = cumulative({});
    EXPECT_EQ(screen.caption(), "Cargo Invoice");
    EXPECT_EQ(screen.mfg.textMatrix(0, 4), "Difference");
    EXPECT_EQ(screen.CboBcode.listCount(), 3);
    EXPECT_EQ(screen.cboType.listCount(), 3);
    screen.unload();
}

TEST_F(CargoInvoiceReportsTest, TheCumulativePrintSendsTheGridAndBreaksAt55Lines) {
    cumulativeInvoices();
    WriteEchoTemplate("CargoCumulative", kCumulativeSections);
    auto& screen = cumulative({}, false);
    // The grid has no rows yet, so the page carries the headings, an empty BODY2 and the summary,
    // without a BODY1.
    driver.click("cmdPrint");  // before any Show
    EXPECT_EQ(common::gRtfTemplateFile, common::gReportPath + "/CargoCumulative.rtf");
    EXPECT_EQ(common::gRtfPrintFile, common::gPrintFilePath + "/CargoCumulative.prt");
    const std::vector<std::string> head = {"TITLE", "BODYHEADER1:Cargo Invoice Cumulative Report", "BODYHEADER2",
                                           "BODYHEADER3:0|01/03/2025|31/03/2025|MADURAI", "BODYHEADER4"};
    std::vector<std::string> page = head;
    page.insert(page.end(), {"BODY2:||", "SUMMARY"});
    EXPECT_EQ(printed(), PrintedPages{page});
    driver.click("cmdLoad");
    driver.click("cmdPrint");
    page = head;
    // The empty row above the totals is sent as a BODY1 like the date rows. The totals row goes to
    // BODY2 without its two empty leading cells.
    page.insert(page.end(), {"BODY1:1|03-03-2025|150.00|30.00|120.00", "BODY1:2|04-03-2025|0.00|0.00|0.00",
                             "BODY1:3|06-03-2025|25.00|0.00|25.00", "BODY1:||||", "BODY2:175.00|30.00|145.00",
                             "SUMMARY"});
    EXPECT_EQ(printed(), PrintedPages{page});
    // A title 49 lines high: the first line ends at line 54, no new page;
    // the second at 55, and the heading sections but the title and the
    // period come again on the new page.
    std::vector<EchoSection> tall = kCumulativeSections;
    // The 48 blank lines and the title's own make 49, and the four headings bring the page to 53.
    // The third BODY1 is the first that has to move to the next page.
    tall[0].blankLines = 48;
    WriteEchoTemplate("CargoCumulative", tall);
    driver.click("cmdPrint");
    page = head;
    page.insert(page.end(), {"BODY1:1|03-03-2025|150.00|30.00|120.00", "BODY1:2|04-03-2025|0.00|0.00|0.00"});
    const PrintedPages expected = {page,
                                   {"BODYHEADER1:Cargo Invoice Cumulative Report", "BODYHEADER2", "BODYHEADER4",
                                    "BODY1:3|06-03-2025|25.00|0.00|25.00", "BODY1:||||",
                                    "BODY2:175.00|30.00|145.00", "SUMMARY"}};
    EXPECT_EQ(printed(), expected);
    EXPECT_EQ(printer->jobs().size(), 3u);
    screen.unload();
}

class CargoReceiptReportTest : public CargoInvoiceReportsTest {
protected:
    // Invoices 10 and 11 alone reach the report. Invoice 10 is paid off in two receipts, 500 - 200
    // - 300 = 0; invoice 11 has two particulars and receipts of both types. The others each lack
    // one condition.
    void receipts() {
        invoice("10", day(2025, 3, 3), "Orvanta", "MADURAI", 1, "Incoming", 500);
        particulars("10", day(2025, 3, 3), "Parcel A");
        receipt("10", "Incoming", 500, 200);
        receipt("10", "Incoming", 300, 300);
        invoice("11", day(2025, 3, 4), "Orvanta", "MADURAI", 1, "Incoming", 1000);
        particulars("11", day(2025, 3, 4), "Sacks");
        particulars("11", day(2025, 3, 4), "Boxes");
        receipt("11", "Incoming", 1000, 0);
        // An Outgoing receipt under the same number fills the second group of amounts: 400.00,
        // 150.00 received and 250.00 left.
        receipt("11", "Outgoing", 400, 150);
        invoice("12", day(2025, 3, 5), "Orvanta", "MADURAI", 1, "Incoming", 10, 1);  // deleted
        particulars("12", day(2025, 3, 5), "Gone");
        receipt("12", "Incoming", 10, 0);
        invoice("13", day(2025, 3, 6), "Orvanta", "MADURAI", 1, "Incoming", 10);  // no particulars
        receipt("13", "Incoming", 10, 0);
        invoice("14", day(2025, 4, 2), "Orvanta", "MADURAI", 1, "Incoming", 10);  // after the period
        particulars("14", day(2025, 4, 2), "Later");
        receipt("14", "Incoming", 10, 0);
        invoice("15", day(2025, 3, 7), "Orvanta", "MADURAI", 1, "Incoming", 10);  // no receipts
        particulars("15", day(2025, 3, 7), "Unpaid");
    }
    // Show prints at once, so the screen can be unloaded here and the result is read from the
    // print.
    void show(int from, int to) {
        chooseMenu("ShowPeriodicReport");
        auto& screen = menuScreen<frmPeriodicReport>("frmPeriodicReport");
        driver.setDate("dtpFDate", march(from));
        driver.setDate("dtpTDate", march(to));
        driver.click("cmdShow");
        screen.unload();
    }
};

const std::vector<EchoSection> kReceiptSections = {{"TITLE", 2},       {"BODYHEADER1", 1}, {"BODYHEADER2"},
                                                   {"BODYHEADER3", 2}, {"BODY1", 10},      {"BODY2", 6},
                                                   {"BODY3", 2},       {"SUMMARY"}};

// Invoice 11 prints twice, for Boxes and for Sacks, but counts once in the totals: 500 + 1000 =
// 1500 and not 2500. BODY3 repeats the two amounts still open, 1000.00 and 250.00.
TEST_F(CargoReceiptReportTest, ALinePerLiveInvoiceAndParticularsWithTotalsOncePerInvoice) {
    receipts();
    WriteEchoTemplate("CargoReceipt", kReceiptSections);
    const std::vector<std::string> head = {"TITLE:THE TARVOLAN|Orvanta", "BODYHEADER1:", "BODYHEADER2",
                                           "BODYHEADER3:Orvanta|Dadezad"};
    show(1, 31);
    EXPECT_EQ(common::gRtfTemplateFile, common::gReportPath + "/CargoReceipt.rtf");
    EXPECT_EQ(common::gRtfPrintFile, common::gPrintFilePath + "/CargoReceipt.prt");
    std::vector<std::string> page = head;
    // The first value counts printed lines, not invoices, so invoice 11 has 2 and 3. Boxes comes
    // before Sacks although it was stored after it.
    page.insert(page.end(), {"BODY1:1|10|Mar-25|500.00|500.00|0.00|0.00|0.00|0.00|Parcel A",
                             "BODY1:2|11|Mar-25|1000.00|0.00|1000.00|400.00|150.00|250.00|Boxes",
                             "BODY1:3|11|Mar-25|1000.00|0.00|1000.00|400.00|150.00|250.00|Sacks",
                             "BODY2:1500.00|500.00|1000.00|400.00|150.00|250.00", "BODY3:1000.00|250.00", "SUMMARY"});
    EXPECT_EQ(printed(), PrintedPages{page});
    // No row: the zero totals.
    show(20, 31);
    page = head;
    page.insert(page.end(), {"BODY2:0.00|0.00|0.00|0.00|0.00|0.00", "BODY3:0.00|0.00", "SUMMARY"});
    EXPECT_EQ(printed(), PrintedPages{page});
    // A title 51 lines high: the first line ends at line 55, where a new page
    // starts under "CARGO - INVOICE RECEIPT".
    std::vector<EchoSection> tall = kReceiptSections;
    // The title takes 51 lines and the three headings reach 54, so one BODY1 fits before the break
    // at 55.
    tall[0].blankLines = 50;
    WriteEchoTemplate("CargoReceipt", tall);
    show(1, 31);
    page = head;
    page.push_back("BODY1:1|10|Mar-25|500.00|500.00|0.00|0.00|0.00|0.00|Parcel A");
    // The new page does not repeat TITLE, and its BODYHEADER3 comes with two empty values.
    const PrintedPages expected = {
        page,
        {"BODYHEADER1:CARGO - INVOICE RECEIPT", "BODYHEADER2", "BODYHEADER3:|",
         "BODY1:2|11|Mar-25|1000.00|0.00|1000.00|400.00|150.00|250.00|Boxes",
         "BODY1:3|11|Mar-25|1000.00|0.00|1000.00|400.00|150.00|250.00|Sacks",
         "BODY2:1500.00|500.00|1000.00|400.00|150.00|250.00", "BODY3:1000.00|250.00", "SUMMARY"}};
    EXPECT_EQ(printed(), expected);
    EXPECT_EQ(printer->jobs().size(), 3u);
}

// No echo template is written here, so the print goes through the shipped ones. The checks look
// for the values anywhere in the job's text and do not test their place.
TEST_F(CargoReceiptReportTest, TheShippedTemplatesHoldEveryValue) {
    receipts();
    cumulativeInvoices();
    show(1, 31);
    std::string all = lastJobText();
    for (const char* value : {"THE TARVOLAN", "Orvanta", "Dadezad", "10", "11", "Mar-25", "500.00", "1000.00",
                              "400.00", "150.00", "250.00", "Parcel A", "Boxes", "Sacks", "1500.00"})
        EXPECT_NE(all.find(value), std::string::npos) << value << " not in\n" << all;
    // The weight of 10 is needed: the invoices of receipts() also go to MADURAI, but they weigh 1
    // and so stay out of the 150.00, 30.00 and 120.00 expected below.
    auto& screen = cumulative({"MADURAI", "10"});
    driver.click("cmdPrint");
    all = lastJobText();
    for (const char* value : {"Cargo Invoice Cumulative Report", "MADURAI", "10", "01/03/2025", "31/03/2025",
                              "03-03-2025", "04-03-2025", "150.00", "30.00", "120.00", "0.00"})
        EXPECT_NE(all.find(value), std::string::npos) << value << " not in\n" << all;
    screen.unload();
}

} // namespace
} // namespace despatchly::testing
