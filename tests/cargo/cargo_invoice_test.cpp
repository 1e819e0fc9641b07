// The older cargo invoice: Reset sums the to city's state's cargo not yet
// invoiced, the taxes and the words follow the totals, Update adds the
// invoice under the month's next number and marks the rows it bills.

#include "cargo_station.h"

#include "cargo/cargo_sheet.h"
#include "cargo/frm_gargo_invoice.h"
#include "common/shared_state.h"
#include "platform/ui/keys.h"
#include "server/database_names.h"
#include "platform/ui/text.h"
#include "support/drawn_text.h"
#include "support/installed_faces.h"
#include "support/pc_processes.h"
#include "support/placed_text.h"
#include "support/print_fit.h"
#include "support/printable_area.h"

#include <algorithm>
#include <chrono>

namespace despatchly::testing {
namespace {

using cargo::frmGargoInvoice;
using ui::MsgResult;
namespace key = ui::key;

// Lies inside the period of 1 to 31 March that header() enters, so a row with this default date is
// billed unless something else keeps it out.
const db::DateTime kMar10 = db::DateTime::date(2025, 3, 10);


// MADURAI and TRICHY share the state TN, Orvanta and BANGALORE lie in others. An invoice to
// MADURAI therefore bills the rows of MDU and TRY and leaves those of BLR.
class CargoInvoiceTest : public CargoStation {
protected:
    CargoInvoiceTest() {
        monthExec("INSERT INTO CityMaster (CityCode, CityName, State) VALUES ('ORV', 'Orvanta', 'KL'), "
                  "('MDU', 'MADURAI', 'TN'), ('TRY', 'TRICHY', 'TN'), ('BLR', 'BANGALORE', 'KA')");
        // The counter holds the next number to give, not the last one given: the first add takes
        // 125 and leaves 126.
        monthExec("UPDATE Cargo_InvoiceNo_Master SET InvoiceNo = 125");
    }

    // InvoiceNo is left unset, so marks() shows "-" until an invoice bills the row. Passing 1 for
    // invoiced makes a row that counts as billed before the test begins.
    void registerRow(const char* origin, long long number, double weight, double total,
                     const db::DateTime& date = kMar10, int invoiced = 0) {
        monthExec("INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, CType, "
                  "Delivery, Service, Transport, Total, InvoiceStatus) VALUES ('B01', ?, ?, ?, ?, 0, 0, 0, 0, ?, ?)",
                  {date, weight, origin, number, total, invoiced});
    }
    // The register rows as "origin number status invoice".
    std::vector<std::string> marks() {
        // The null check comes before the number is read: "TRY 104 1 -" is a row flagged as
        // invoiced that carries no invoice number. The date only settles the order.
        std::vector<std::string> out;
        for (db::Recordset r = month("SELECT Origin, ConsignmentNo, CargoDate, InvoiceStatus, InvoiceNo FROM "
                                     "Cargo_Cumulative_Report ORDER BY Origin, ConsignmentNo, CargoDate");
             !r.eof(); r.moveNext())
            out.push_back(r.field(0).asText() + " " + std::to_string(r.field(1).asInteger()) + " " +
                          std::to_string(r.field(3).asInteger()) + " " +
                          (r.field(4).isNull() ? std::string("-") : std::to_string(r.field(4).asInteger())));
        return out;
    }
    frmGargoInvoice& openInvoice() {
        chooseMenu("ShowCargoInvoice");
        return menuScreen<frmGargoInvoice>("frmGargoInvoice");
    }
    // The invoice screen in View, the first particulars typed "Charges",
    // the focus in its charge cell.
    frmGargoInvoice& openChargesOfAView() {
        // In View the Print button is enabled and Update is not, so the callers can print whatever
        // charge they type without storing an invoice.
        auto& screen = openInvoice();
        driver.focus("cboAction");
        driver.pick("cboAction", "View");
        driver.press(key::Return);
        driver.clickCell("sp1", 1, 1);
        driver.type("Charges");
        driver.press(key::Return);
        return screen;
    }
    // Action and type chosen, the cities, weight and period entered; leaving
    // the To date runs Reset for "Add".
    void header(const char* action, const char* type, const char* to, const std::string& weight = {}) {
        // The steps follow the screen's Enter order. The Enter on the To date has to be the last
        // one, because Reset then reads the city, the weight and the period, which must all be in
        // place.
        driver.focus("cboAction");
        driver.pick("cboAction", action);
        driver.press(key::Return);
        driver.pick("cboType", type);
        driver.press(key::Return);
        driver.press(key::Return);
        driver.press(key::Return);
        driver.press(key::Return);
        driver.pick("CboInvoiceTo", to);
        driver.press(key::Return);
        driver.type(weight);
        driver.press(key::Return);
        driver.setDate("DTPFromDate", march(1));
        driver.press(key::Return);
        driver.setDate("DTPToDate", march(31));
        driver.press(key::Return);
    }
    // cellText takes the column first, and both count from 1. Three columns serve the three grids:
    // text, weight and charge in sp1, text, percentage and amount in sp2, balance, date and
    // receipt in Sp3.
    static std::vector<std::string> cells(const ui::SpreadGrid& grid, int rows) {
        std::vector<std::string> out;
        for (int row = 1; row <= rows; ++row)
            out.push_back(grid.cellText(1, row) + "|" + grid.cellText(2, row) + "|" + grid.cellText(3, row));
        return out;
    }
    // The sum of the particulars, the sum of the tax lines and the grand total, in that order; the
    // first two read "Total" until something is summed.
    static std::vector<std::string> totals(const frmGargoInvoice& s) {
        return {s.lblTotal1.caption(), s.lblTotal2.caption(), s.txtgrandTotal.text()};
    }
    // Puts rows in a short form for comparing: "-" for null, the day of the month for a date, and
    // numbers without trailing zeros, so a stored 2.40 reads "2.4". Null is tested first, before
    // the value's kind is looked at.
    std::vector<std::string> table(const std::string& sql) {
        std::vector<std::string> out;
        for (db::Recordset r = month(sql); !r.eof(); r.moveNext()) {
            std::string text;
            for (std::size_t i = 0; i < r.fieldCount(); ++i) {
                const db::Value& v = r.field(i);
                std::string cell = v.isNull() ? "-" : v.kind() == db::Value::Kind::DateTime
                                                          ? std::to_string(v.asDateTime().day)
                                                      : v.kind() == db::Value::Kind::Text ? v.asText()
                                                                                          : cargo::NumberText(v.asDecimal());
                text += (i ? "|" : "") + cell;
            }
            out.push_back(text);
        }
        return out;
    }
};

// Follows one invoice from the register to the tables. Two of the five rows are billed, giving a
// weight of 20 + 20 = 40 and a charge of 500 + 502.06 = 1002.06; the other three miss on state,
// period or status.
TEST_F(CargoInvoiceTest, AnIncomingInvoiceIsAddedUnderTheNextNumberAndMarksWhatItBills) {
    registerRow("MDU", 101, 20, 500);
    registerRow("TRY", 102, 20, 502.06);
    // A consignment number can occur under several origins, so marking by number alone would also
    // flag this row. It has to end as "BLR 101 0 -".
    registerRow("BLR", 101, 30, 99);                                   // another state, the same number
    registerRow("MDU", 103, 5, 10, db::DateTime::date(2025, 4, 1));    // after the period
    registerRow("TRY", 104, 5, 10, kMar10, 1);                          // invoiced already
    // The invoice takes its date from the clock: this is the 31 read back from the stored rows
    // below.
    driver.clock().setNow(march(31) + std::chrono::hours{10});
    auto& screen = openInvoice();
    EXPECT_EQ(screen.caption(), "Cargo  Invoice ");
    EXPECT_EQ(totals(screen), (std::vector<std::string>{"Total", "Total", ""}));
    EXPECT_EQ(screen.lblRupees.caption(), "Rupees :");
    header("Add", "Incoming", "MADURAI");
    // The number of an Incoming invoice comes from the counter when it is saved, so the box cannot
    // be typed in.
    EXPECT_TRUE(screen.txtInvoiceNumber.locked());
    EXPECT_EQ(screen.CboInvoiceFrom.text(), "Orvanta");
    EXPECT_EQ(cells(screen.sp1, 2), (std::vector<std::string>{"Delivery chages for your cargo parcel|40.00|1002.06",
                                                              "||"}));
    // Service tax is 12% of 1002.06 = 120.2472, shown as 120.25. The cesses are 2% and 1% of that
    // tax, 2.40 and 1.20. Together they make 123.85, and the grand total 1125.91.
    EXPECT_EQ(cells(screen.sp2, 4), (std::vector<std::string>{"Service Tax|12.00|120.25", "Education Cess|2.00|2.40",
                                                              "Hr.Sec.Edu.Cess|1.00|1.20", "||"}));
    EXPECT_EQ(totals(screen), (std::vector<std::string>{"1002.06", "123.85", "1125.91"}));
    EXPECT_EQ(screen.lblRupees.caption(), "Rupees : One Thousand One Hundred Twenty Five and Paise Ninety One  Only");
    // Answers are used up in the order queued: Ok for "Record Added", then No for the print
    // question.
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::No);
    driver.click("cmdUpdate");
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Record Added", "Do you want to PRINT this ?"}));
    EXPECT_EQ(screen.txtInvoiceNumber.text(), "");  // No clears the screen
    // The invoice row stores the weight limit, 0 when the box was blank, and not the summed 40,
    // which goes to the particulars.
    EXPECT_EQ(table("SELECT InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, FromDate, ToDate, Type, "
                    "GrandTotal, Status FROM tblCargoInvoice"),
              std::vector<std::string>{"125|31|Orvanta|MADURAI|0|1|31|Incoming|1125.91|0"});
    EXPECT_EQ(table("SELECT InvoiceNo, Type, Particulars, Weight, Charge FROM tblCargoInvoice_Particulars"),
              std::vector<std::string>{"125|Incoming|Delivery chages for your cargo parcel|40|1002.06"});
    // The empty fourth line is not stored. Sorting by amount downwards gives the order of the
    // screen.
    EXPECT_EQ(table("SELECT TCD, Percentage, Amount FROM tblCargoInvoice_TCD ORDER BY Amount DESC"),
              (std::vector<std::string>{"Service Tax|12|120.25", "Education Cess|2|2.4", "Hr.Sec.Edu.Cess|1|1.2"}));
    // Adding an invoice also opens its receipts, with a row that holds the full balance and an
    // amount of 0.
    EXPECT_EQ(table("SELECT InvoiceNo, ReceiptDate, BalanceAmount, Amount, Type FROM tblCargoInvoiceReceipt"),
              std::vector<std::string>{"125|31|1125.91|0|Incoming"});
    EXPECT_EQ(marks(), (std::vector<std::string>{"BLR 101 0 -", "MDU 101 1 125", "MDU 103 0 -", "TRY 102 1 125",
                                                 "TRY 104 1 -"}));
    EXPECT_EQ(month("SELECT InvoiceNo FROM Cargo_InvoiceNo_Master").field(0).asInteger(), 126);
    screen.unload();
}

// The limit of 10 must hold in both places. If the marking ignored it, TRY 102 with its 9 would
// count as invoiced although its 200 is not in the sum.
TEST_F(CargoInvoiceTest, TheWeightLimitKeepsLighterRowsOutOfTheSumAndTheMarks) {
    registerRow("MDU", 101, 12, 300);
    registerRow("TRY", 102, 9, 200);
    auto& screen = openInvoice();
    header("Add", "Incoming", "MADURAI", "10");
    EXPECT_EQ(cells(screen.sp1, 1)[0], "Delivery chages for your cargo parcel|12.00|300.00");
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::Yes);
    driver.click("cmdUpdate");
    // After Yes the invoice stays on the screen for another print, while Update is off, so a
    // second click cannot add it again.
    EXPECT_TRUE(screen.cmdPrint.enabled());
    EXPECT_FALSE(screen.cmdUpdate.enabled());
    EXPECT_EQ(marks(), (std::vector<std::string>{"MDU 101 1 125", "TRY 102 0 -"}));
    screen.unload();
}

// 40000 does not fit a signed 16-bit integer. It has to come whole through the counter, the stored
// invoice and the marked row, and the counter has to go on to 40001.
TEST_F(CargoInvoiceTest, NumbersGoOnPastFiveDigits) {
    registerRow("MDU", 101, 12, 300);
    monthExec("UPDATE Cargo_InvoiceNo_Master SET InvoiceNo = 40000");
    auto& screen = openInvoice();
    header("Add", "Incoming", "MADURAI");
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::No);
    driver.click("cmdUpdate");
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Record Added", "Do you want to PRINT this ?"}));
    EXPECT_EQ(table("SELECT InvoiceNo FROM tblCargoInvoice"), std::vector<std::string>{"40000"});
    EXPECT_EQ(marks(), std::vector<std::string>{"MDU 101 1 40000"});
    EXPECT_EQ(month("SELECT InvoiceNo FROM Cargo_InvoiceNo_Master").field(0).asInteger(), 40001);
    screen.unload();
}

// The totals as the user meets them, case by case.
TEST_F(CargoInvoiceTest, TotalsTaxesAndWordsFollowTheGrids) {
    // No action is chosen in this test: the totals follow the grids without one.
    auto& screen = openInvoice();
    // Enter closes the edit, and that is when the totals are worked out; typing alone would leave
    // them as they were.
    const auto typeCell = [&](ui::SpreadGrid& grid, const char* name, int col, int row, const std::string& text) {
        driver.clickCell(name, col, row);
        driver.type(text);
        driver.press(key::Return);
        (void)grid;
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> tcd;  // lines 1 to 4
        std::vector<std::string> totals;
    };
    // The cases share one screen and build on one another: the second overwrites the first one's
    // charge, and the Discount of the third still counts in the fourth. For 1234.56 the taxes are
    // 148.15 + 2.96 + 1.48 = 152.59.
    const Case cases[] = {
        {"1002.06",
         [&] {
             typeCell(screen.sp1, "sp1", 1, 1, "Charges");
             typeCell(screen.sp1, "sp1", 3, 1, "1002.06");
         },
         {"Service Tax|12.00|120.25", "Education Cess|2.00|2.40", "Hr.Sec.Edu.Cess|1.00|1.20", "||"},
         {"1002.06", "123.85", "1125.91"}},
        {"1234.56", [&] { typeCell(screen.sp1, "sp1", 3, 1, "1234.56"); },
         {"Service Tax|12.00|148.15", "Education Cess|2.00|2.96", "Hr.Sec.Edu.Cess|1.00|1.48", "||"},
         {"1234.56", "152.59", "1387.15"}},
        {"a negative free line lowers the total",
         [&] {
             typeCell(screen.sp2, "sp2", 1, 4, "Discount");
             typeCell(screen.sp2, "sp2", 2, 4, " ");  // a blank "%" becomes 0
             typeCell(screen.sp2, "sp2", 3, 4, "-87.15");
         },
         {"Service Tax|12.00|148.15", "Education Cess|2.00|2.96", "Hr.Sec.Edu.Cess|1.00|1.48", "Discount|0.00|-87.15"},
         {"1234.56", "65.44", "1300.00"}},
        {"line 2 overwritten by the next change of the particulars",
         [&] {
             // A typed amount counts at first: 148.15 + 50 + 1.48 - 87.15 = 112.48. The charge of
             // 0 that follows changes no sum but works the three tax lines out afresh, which puts
             // 2.96 back and leaves the free line alone.
             typeCell(screen.sp2, "sp2", 3, 2, "50");
             EXPECT_EQ(screen.lblTotal2.caption(), "112.48");
             typeCell(screen.sp1, "sp1", 3, 2, "0");
         },
         {"Service Tax|12.00|148.15", "Education Cess|2.00|2.96", "Hr.Sec.Edu.Cess|1.00|1.48", "Discount|0.00|-87.15"},
         {"1234.56", "65.44", "1300.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(cells(screen.sp2, 4), c.tcd);
        EXPECT_EQ(totals(screen), c.totals);
    }
    // Without paise the words leave out the "and Paise" part, and the blanks around it stay.
    EXPECT_EQ(screen.lblRupees.caption(), "Rupees : One Thousand Three Hundred   Only");
    // A blank charge is asked for; F3 on the only line leaves one empty line.
    driver.clickCell("sp1", 3, 3);
    driver.type(" ");
    driver.answer(MsgResult::Ok);
    driver.press(key::Escape);
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Type charge"});
    // The fifty deletes run the grid down to its last line. From there F3 empties that line
    // instead of removing it, so the grid keeps at least one row to type in.
    for (int i = 0; i < 50; ++i) {
        driver.answer(MsgResult::Yes);
        driver.press(key::F3);
    }
    EXPECT_EQ(screen.sp1.maxRows(), 1);
    EXPECT_EQ(screen.sp1.activeCol(), 2);
    driver.answer(MsgResult::No);
    driver.press(key::F3);
    EXPECT_EQ(screen.sp1.maxRows(), 1);
    // This refers into the driver's message list, so the list may be cleared only after the last
    // check on it.
    const auto& shown = driver.messages().back().box;
    EXPECT_EQ(shown.prompt, "Are you sure you want to delete?");
    EXPECT_EQ(shown.icon, ui::MsgIcon::Critical);
    EXPECT_EQ(shown.defaultButton, 2);
    driver.clearMessages();
    screen.unload();
}

// A number typed or pasted into a charge or amount cell past what a cell
// holds is refused at the cell by its heading, and the cell and the totals
// keep what they had; the largest a cell holds is taken as typed.
TEST_F(CargoInvoiceTest, ANumberBeyondACellIsRefusedAtTheCell) {
    auto& screen = openInvoice();
    // Brings the text into the cell by typing or from the clipboard and then presses Enter, so the
    // refusal is tested for both ways in.
    const auto keyCell = [&](const char* name, int col, int row, const std::string& text, bool paste) {
        driver.clickCell(name, col, row);
        if (paste) {
            // A paste goes into a cell being edited.
            driver.type("0");
            // The 0 is there to open the edit. Back removes it so that the pasted text stands
            // alone; left in place, it would become part of the number.
            driver.press(key::Back);
            app.setClipboardText(text);
            driver.pressCtrl('V');
        } else {
            driver.type(text);
        }
        driver.press(key::Return);
    };
    keyCell("sp1", 1, 1, "Charges", false);
    keyCell("sp1", 3, 1, "1002.06", false);
    // Taken while the charge is 1002.06: each refused entry has to leave these three totals as
    // they are.
    const std::vector<std::string> before = totals(screen);
    struct Case {
        const char* grid;
        std::string text;
        bool paste;
        std::string prompt;
        std::string kept;
    };
    // Four texts, two ways of entry and two grids give 16 cases. 10000000000 is the first whole
    // number with 11 digits, the negative one shows that the sign does not help, and 1e308 is
    // short as text but far too large as a value.
    std::vector<Case> cases;
    for (const bool paste : {false, true})
        for (const char* text : {"10000000000", "99999999999999999999", "1e308", "-10000000000"}) {
            cases.push_back({"sp1", text, paste, "Charges is too large: enter at most 10 digits before the point",
                             "1002.06"});
            cases.push_back({"sp2", text, paste, "Amount is too large: enter at most 10 digits before the point",
                             "120.25"});
        }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + (c.paste ? " pasted " : " typed ") + c.text);
        auto& grid = std::string(c.grid) == "sp1" ? screen.sp1 : screen.sp2;
        driver.answer(MsgResult::Ok);
        keyCell(c.grid, 3, 1, c.text, c.paste);
        EXPECT_EQ(takePrompts(), std::vector<std::string>{c.prompt});
        EXPECT_EQ(grid.cellText(3, 1), c.kept);
        // The refused cell stays the active one, so the user can correct the number on the spot.
        EXPECT_EQ(grid.activeCol(), 3);
        EXPECT_EQ(grid.activeRow(), 1);
        EXPECT_EQ(totals(screen), before);
    }
    // Ten digits before the point are still taken, and the total shows them in full.
    keyCell("sp1", 3, 1, "9999999999.99", true);
    EXPECT_TRUE(takePrompts().empty());
    EXPECT_EQ(screen.sp1.cellText(3, 1), "9999999999.99");
    EXPECT_EQ(screen.lblTotal1.caption(), "9999999999.99");
    screen.unload();
}

// Tax lines loaded with an invoice are kept as stored and not worked out again: the charge goes
// from 100 to 200 while Old Tax stays at 10.00, so the total is 210.00. A recalculation would put
// the three standard lines in its place.
TEST_F(CargoInvoiceTest, ALoadedInvoiceKeepsItsTaxLinesAndModifyMovesItToANewDate) {
    monthExec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, FromDate, ToDate, "
              "Type, GrandTotal) VALUES ('7', ?, 'Orvanta', 'MADURAI', 0, ?, ?, 'Incoming', 110)",
              {kMar10, db::DateTime::date(2025, 3, 1), db::DateTime::date(2025, 3, 9)});
    monthExec("INSERT INTO tblCargoInvoice_Particulars (InvoiceNo, InvoiceDate, Type, Particulars, Weight, Charge) "
              "VALUES ('7', ?, 'Incoming', 'Parcels', 4, 100)",
              {kMar10});
    monthExec("INSERT INTO tblCargoInvoice_TCD (InvoiceNo, InvoiceDate, Type, TCD, Percentage, Amount) "
              "VALUES ('7', ?, 'Incoming', 'Old Tax', 10, 10)",
              {kMar10});
    auto& screen = openInvoice();
    driver.focus("cboAction");
    driver.pick("cboAction", "Modify");
    driver.press(key::Return);
    driver.pick("cboType", "Incoming");
    driver.press(key::Return);
    screen.txtInvoiceNumber.setText("7");
    driver.press(key::Return);  // leaving the number loads the invoice
    EXPECT_TRUE(screen.blnInvoiceLoaded);
    EXPECT_EQ(cells(screen.sp2, 2), (std::vector<std::string>{"Old Tax|10.00|10.00", "||"}));
    EXPECT_EQ(totals(screen), (std::vector<std::string>{"100.00", "10.00", "110.00"}));
    EXPECT_EQ(screen.CboInvoiceTo.text(), "MADURAI");
    driver.clickCell("sp1", 3, 1);
    driver.type("200");
    driver.press(key::Return);
    EXPECT_EQ(cells(screen.sp2, 1)[0], "Old Tax|10.00|10.00");  // the stored tax lines stay
    EXPECT_EQ(totals(screen), (std::vector<std::string>{"200.00", "10.00", "210.00"}));
    // The date changes after the load, so the update has to find the rows stored under 10 March
    // and leave them under 12 March in all three tables. A row left at the old date would show as
    // a second line in the checks below.
    driver.setDate("DTPInvoiceDate", march(12));
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::Yes);
    driver.click("cmdUpdate");
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Record Modified", "Do you want to PRINT this ?"}));
    EXPECT_EQ(table("SELECT InvoiceNo, InvoiceDate, GrandTotal FROM tblCargoInvoice"),
              std::vector<std::string>{"7|12|210"});
    EXPECT_EQ(table("SELECT InvoiceDate, Charge FROM tblCargoInvoice_Particulars"), std::vector<std::string>{"12|200"});
    EXPECT_EQ(table("SELECT InvoiceDate, TCD FROM tblCargoInvoice_TCD"), std::vector<std::string>{"12|Old Tax"});

    // Delete flags the three tables; the deleted invoice still loads by its number.
    driver.focus("cboAction");
    // The type box is passed with the second Enter, without a new pick, before the number is
    // entered.
    driver.pick("cboAction", "Delete");
    driver.press(key::Return);
    driver.press(key::Return);
    screen.txtInvoiceNumber.setText("7");
    driver.press(key::Return);
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::No);
    driver.click("cmdUpdate");
    EXPECT_EQ(takePrompts(), (std::vector<std::string>{"Record Deleted", "Do you want to PRINT this ?"}));
    // Delete keeps the rows and sets their Status to 1, in the particulars and the tax lines as
    // well as in the invoice.
    for (const char* t : {"tblCargoInvoice", "tblCargoInvoice_Particulars", "tblCargoInvoice_TCD"})
        EXPECT_EQ(table(std::string("SELECT Status FROM ") + t), std::vector<std::string>{"1"}) << t;
    // Update without an action is refused.
    driver.answer(MsgResult::Ok);
    // The No to the print question has cleared the screen, so there is no action left and Update
    // stops at that check.
    driver.click("cmdUpdate");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Select Action"});
    screen.unload();
}

// An invoice is known by number and type together. Number 7 exists as Outgoing, so Modify and
// Delete of an Incoming 7 must find nothing and must not touch the other one.
TEST_F(CargoInvoiceTest, ModifyOrDeleteOfAnInvoiceNotStoredWritesNothing) {
    monthExec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, GrandTotal) "
              "VALUES ('7', ?, 'Orvanta', 'MADURAI', 0, 'Outgoing', 110)",
              {kMar10});
    auto& screen = openInvoice();
    for (const char* action : {"Modify", "Delete"}) {
        SCOPED_TRACE(action);
        driver.focus("cboAction");
        driver.pick("cboAction", action);
        driver.press(key::Return);
        driver.pick("cboType", "Incoming");  // number 7 is stored as an Outgoing invoice only
        driver.press(key::Return);
        screen.txtInvoiceNumber.setText("7");
        driver.press(key::Return);  // leaving the number finds nothing to load
        // Nothing was loaded, so the cities, a line and the total are filled in by hand. Without
        // them Update could stop at its check for missing header details and never get to look for
        // the invoice.
        screen.CboInvoiceFrom.setText("Orvanta");
        screen.CboInvoiceTo.setText("MADURAI");
        screen.sp1.setCellText(1, 1, "Parcels");
        screen.sp1.setCellText(3, 1, "100");
        screen.txtgrandTotal.setText("112.30");
        driver.answer(MsgResult::Ok);
        driver.click("cmdUpdate");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"Invoice Not Found"});
    }
    // The Outgoing invoice still has its total of 110 and Status 0, and no particulars were
    // written for the one not found.
    EXPECT_EQ(table("SELECT InvoiceNo, Type, GrandTotal, Status FROM tblCargoInvoice"),
              std::vector<std::string>{"7|Outgoing|110|0"});
    EXPECT_TRUE(table("SELECT InvoiceNo FROM tblCargoInvoice_Particulars").empty());
    screen.unload();
}

// Invoice 3 is deleted and 4 is live. The look up lists live invoices, so Enter on its first row
// has to bring 4 although 3 is the lower number.
TEST_F(CargoInvoiceTest, TheLookUpLoadsALiveInvoiceAndTheCitiesMustDiffer) {
    for (const auto& [number, status] : {std::pair{"3", 1}, {"4", 0}})
        monthExec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, "
                  "GrandTotal, Status) VALUES (?, ?, 'Orvanta', 'TRICHY', 2, 'Outgoing', 5, ?)",
                  {number, kMar10, status});
    monthExec("INSERT INTO tblCargoInvoice_Particulars (InvoiceNo, InvoiceDate, Type, Particulars, Weight, Charge) "
              "VALUES ('4', ?, 'Outgoing', 'Boxes', 2, 5)",
              {kMar10});
    auto& screen = openInvoice();
    EXPECT_FALSE(screen.CmdDetails.visible());
    driver.click("help1");  // no type chosen: nothing
    driver.focus("cboAction");
    driver.pick("cboAction", "View");
    driver.press(key::Return);
    EXPECT_FALSE(screen.cmdUpdate.enabled());
    EXPECT_TRUE(screen.cmdPrint.enabled());
    driver.pick("cboType", "Outgoing");
    driver.press(key::Return);
    EXPECT_FALSE(screen.txtInvoiceNumber.locked());
    // The reply to the modal form is set up before the click, because the click opens the look up
    // and the script has to be ready while it is up.
    driver.onModal("frmHelp3", [&](ui::Form&) { driver.press(key::Return); });  // the first live invoice
    driver.click("help1");
    EXPECT_EQ(screen.txtInvoiceNumber.text(), "4");
    EXPECT_EQ(screen.CboInvoiceTo.text(), "TRICHY");
    EXPECT_EQ(screen.DTPInvoiceDate.date(), march(10));
    EXPECT_EQ(cells(screen.sp1, 1)[0], "Boxes|2.00|5.00");
    EXPECT_EQ(screen.txtWeight.text(), "2");
    // Enter in column 2 goes to column 1 of the next line.
    driver.clickCell("sp1", 2, 1);
    driver.press(key::Return);
    EXPECT_EQ(screen.sp1.activeCol(), 1);
    EXPECT_EQ(screen.sp1.activeRow(), 2);
    // The same city on both sides is refused by Enter.
    driver.focus("CboInvoiceFrom");
    // TRICHY is now on both sides. Picking it is allowed; the check comes with Enter in the To
    // box, which keeps the focus there.
    driver.pick("CboInvoiceFrom", "TRICHY");
    driver.focus("CboInvoiceTo");
    driver.answer(MsgResult::Ok);
    driver.press(key::Return);
    EXPECT_EQ(driver.focusedName(), "CboInvoiceTo");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"check - Invoice From & To are same"});
    screen.unload();
}

// Two ways an add can lack a number: an Incoming invoice without a counter row, and an Outgoing
// one whose number was not entered. Neither may store an invoice or mark the register row.
TEST_F(CargoInvoiceTest, WithoutACounterOrAnOutgoingNumberNothingIsAdded) {
    registerRow("MDU", 101, 12, 300);
    monthExec("DELETE FROM Cargo_InvoiceNo_Master");
    auto& screen = openInvoice();
    header("Add", "Incoming", "MADURAI");
    driver.answer(MsgResult::Ok);
    driver.click("cmdUpdate");
    EXPECT_EQ(takePrompts(),
              std::vector<std::string>{"There is No Cargo Invoice Number Settings. Kindly Contact Administrator"});
    // The counter does not serve Outgoing invoices. Their number is entered by the user, and
    // header() leaves that box blank.
    header("Add", "Outgoing", "MADURAI");
    screen.sp1.setCellText(3, 1, "10");
    driver.focus("sp1");
    driver.focus("txtWeight");  // leaving the grid totals it
    // The charge of 10 gives taxes of 1.20, 0.02 and 0.01, so 11.23. The total shows that the
    // refusal below is not for want of an amount.
    EXPECT_EQ(screen.txtgrandTotal.text(), "11.23");
    driver.answer(MsgResult::Ok);
    driver.click("cmdUpdate");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Enter needed header details"});
    EXPECT_TRUE(table("SELECT InvoiceNo FROM tblCargoInvoice").empty());
    EXPECT_EQ(marks(), std::vector<std::string>{"MDU 101 0 -"});
    screen.unload();
}

// An outgoing invoice's number whose number lies past what the billed lines
// keep is refused at its box by its label and the largest: nothing is added
// and no line marked. The largest is added and marks the lines with it.
TEST_F(CargoInvoiceTest, AnOutgoingNumberPastTheBilledColumnIsRefusedAtItsBox) {
    registerRow("MDU", 101, 12, 300);
    // 9223372036854775807 is the largest signed 64-bit integer. The message is spelled out in
    // full, so the test also holds the label and the limit it names.
    const std::string refusal = "Invoice No is too large: enter at most 9223372036854775807";
    struct Case {
        std::string number;
        std::vector<std::string> told;
        std::vector<std::string> marked;
    };
    // The third case is one above the limit and the fourth is the limit itself. The accepted
    // number must come last: it bills the one register row, which the refused cases expect to find
    // unmarked.
    const Case cases[] = {
        {"99999999999999999999", {refusal}, {"MDU 101 0 -"}},
        {"1e308", {refusal}, {"MDU 101 0 -"}},
        {"9223372036854775808", {refusal}, {"MDU 101 0 -"}},
        {"9223372036854775807", {"Record Added", "Do you want to PRINT this ?"}, {"MDU 101 1 9223372036854775807"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        auto& screen = openInvoice();
        header("Add", "Outgoing", "MADURAI");
        // An Outgoing invoice needs its From city and number entered, and header() sets neither.
        driver.pick("CboInvoiceFrom", "Orvanta");
        screen.txtInvoiceNumber.setText(c.number);
        screen.sp1.setCellText(3, 1, "10");
        driver.focus("sp1");
        driver.focus("txtWeight");
        // Drops what came up while the header was filled, so that takePrompts() returns the
        // messages of Update alone.
        driver.clearMessages();
        driver.answer(MsgResult::Ok);
        if (c.told.size() > 1)
            driver.answer(MsgResult::No);
        driver.click("cmdUpdate");
        EXPECT_EQ(takePrompts(), c.told);
        EXPECT_EQ(marks(), c.marked);
        if (c.told.size() == 1) {
            // A refusal empties the number box and puts the focus in it, ready for another number.
            EXPECT_EQ(driver.focusedName(), "txtInvoiceNumber");
            EXPECT_EQ(screen.txtInvoiceNumber.text(), "");
            EXPECT_TRUE(table("SELECT InvoiceNo FROM tblCargoInvoice").empty());
        }
        screen.unload();
    }
}

// One PC adding an "Incoming" invoice through its own screen.
void addOnPc(const db::ServerSettings& settings) {
    using namespace common;
    (void)gMainConnection.release();
    (void)gAdminConnection.release();
    // release() gives up the connections held so far without destroying them. The PC then opens
    // its own, so that two PCs adding at once do not share one.
    gMainConnection = db::Connection::open(settings, kTestMonth, server::kMonthConnectionTimeout);
    ui::Application app("Despatchly");
    // Failures of the driver become exceptions, as does a missing "Record Added" at the end; that
    // is how this function tells its caller that the add went wrong.
    ui::headless::Driver driver(app, [](const std::string& failure) { throw std::runtime_error(failure); });
    gfx::Printers printers;
    frmGargoInvoice screen(app, printers);
    screen.show();
    driver.focus("cboAction");
    driver.pick("cboAction", "Add");
    driver.press(key::Return);
    driver.pick("cboType", "Incoming");
    driver.press(key::Return);
    screen.CboInvoiceTo.setText("MADURAI");
    screen.sp1.setCellText(1, 1, "Parcels");
    screen.sp1.setCellText(3, 1, "100");
    // Reset sums a register that has no rows in this test, so the charge is set again after it.
    // The grid then gets the focus, because leaving it for Update is what totals a charge set from
    // code.
    screen.Reset();
    screen.sp1.setCellText(3, 1, "100");
    driver.focus("sp1");
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::No);
    driver.click("cmdUpdate");
    if (driver.prompts().empty() || driver.prompts().front() != "Record Added")
        throw std::runtime_error("the add was not made");
}

// Both PCs start from the same counter at 125. If they read it without waiting for each other,
// both would take 125; the numbers 125 and 126 and a counter of 127 show that reading and raising
// it is one step.
TEST_F(CargoInvoiceTest, TwoPcsAddingAtOnceGetConsecutiveNumbers) {
    const db::ServerSettings settings = station.settings();
    const auto failures = RunOnPcs(2, station.folders().tempDir() / "pcs", [&](int) { addOnPc(settings); });
    // Goes no further if a PC failed, since the rows below mean something only after two complete
    // adds.
    ASSERT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    EXPECT_EQ(table("SELECT InvoiceNo FROM tblCargoInvoice ORDER BY InvoiceNo"),
              (std::vector<std::string>{"125", "126"}));
    EXPECT_EQ(month("SELECT InvoiceNo FROM Cargo_InvoiceNo_Master").field(0).asInteger(), 127);
}


// The invoice's print, sent to a template that shows each section it gets.
const std::vector<EchoSection> kInvoiceSections = {
    {"TITLE"}, {"BODYHEADER1", 3}, {"BODYHEADER2", 5}, {"BODY1", 3}, {"BODY2", 1},
    {"BODY3", 3}, {"BODY4", 2, 0, true}, {"BODY5", 1}, {"SUMMARY"}};

// The same invoice is printed from the question after the save and from the Print button, and both
// pages must be equal. Before and after that come two attempts that must print nothing: a zero
// total and a missing template.
TEST_F(CargoInvoiceTest, TheInvoicePrintsFromTheSaveQuestionAndFromPrint) {
    WriteEchoTemplate("TABILL_A", kInvoiceSections);
    registerRow("MDU", 101, 20, 500);
    registerRow("TRY", 102, 20, 502.06);
    driver.clock().setNow(march(31) + std::chrono::hours{10});
    auto& screen = openInvoice();
    driver.focus("cboAction");
    driver.pick("cboAction", "View");
    driver.press(key::Return);
    driver.click("cmdPrint");  // a grand total of 0: nothing printed
    EXPECT_TRUE(printer->jobs().empty());
    header("Add", "Incoming", "MADURAI");
    std::filesystem::remove_all(common::gPrintFilePath);  // made again by the print
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::Yes);
    driver.click("cmdUpdate");
    // Weights, percentages and the totals in BODY2 and BODY4 have three decimals, charges and tax
    // amounts two. The words stand on the second line of BODY4, which is why that line begins with
    // "|" and not with a section name.
    const PrintedPages expected = {{"TITLE", "BODYHEADER1:INCOMING CARGO - INVOICE|31/03/2025|125",
                                    "BODYHEADER2:MADURAI|TN|0|01/03/2025|31/03/2025",
                                    "BODY1:Delivery chages for your cargo parcel|40.000|1002.06", "BODY2:1002.060",
                                    "BODY3:Service Tax|12.000|120.25", "BODY3:Education Cess|2.000|2.40",
                                    "BODY3:Hr.Sec.Edu.Cess|1.000|1.20",
                                    "BODY4:1125.910",
                                    "|Rupees : One Thousand One Hundred Twenty Five and Paise Ninety One  Only",
                                    "BODY5:Orvanta", "SUMMARY"}};
    EXPECT_EQ(common::gRtfTemplateFile, common::gReportPath + "/TABILL_A.rtf");
    EXPECT_EQ(common::gRtfPrintFile, common::gPrintFilePath + "/TABILL_A.prt");
    EXPECT_EQ(printed(), expected);
    ASSERT_EQ(printer->jobs().size(), 1u);
    driver.click("cmdPrint");
    EXPECT_EQ(printed(), expected);
    EXPECT_EQ(printer->jobs().size(), 2u);
    // A template that cannot be read is told; the screen stays.
    std::filesystem::remove(common::gRtfTemplateFile);
    driver.answer(MsgResult::Ok);
    driver.click("cmdPrint");
    EXPECT_EQ(takePrompts().back(), "The report template " + common::gRtfTemplateFile + " cannot be read");
    // No third job: the template is found to be missing before anything goes to the printer.
    EXPECT_EQ(printer->jobs().size(), 2u);
    screen.unload();
}

// Each cess is of the service tax before rounding and is kept at two
// decimals, a half paisa to the even one: on the screen, in words and on
// the paper alike. Beside each half paisa, a neighbour a paisa away.
TEST_F(CargoInvoiceTest, ACessOfAHalfPaisaGoesToTheEvenPaisaOnScreenAndPaper) {
    WriteEchoTemplate("TABILL_A", kInvoiceSections);
    auto& screen = openChargesOfAView();
    // For 6.25 the service tax is 0.75 and 2% of it 0.015, which goes to 0.02. For 6.24 the tax
    // also shows as 0.75, but the cess is taken from 0.7488, giving 0.014976 and so 0.01; working
    // from the rounded tax would give 0.02.
    const struct {
        const char* particulars;
        const char* serviceTax;
        const char* educationCess;
        const char* higherCess;
        const char* tcdTotal;
        const char* grandTotal;
        const char* words;
    } cases[] = {
        {"6.25", "0.75", "0.02", "0.01", "0.78", "7.03", "Seven and Paise Three "},         // 0.015: up to 0.02
        {"6.24", "0.75", "0.01", "0.01", "0.77", "7.01", "Seven and Paise One "},
        {"6.26", "0.75", "0.02", "0.01", "0.78", "7.04", "Seven and Paise Four "},
        {"12.50", "1.50", "0.03", "0.02", "1.55", "14.05", "Fourteen and Paise Five "},  // 0.015: up to 0.02
        {"12.49", "1.50", "0.03", "0.01", "1.54", "14.03", "Fourteen and Paise Three "},
        {"18.75", "2.25", "0.04", "0.02", "2.31", "21.06", "Twenty One and Paise Six "},  // 0.045: down to 0.04
        {"1002.06", "120.25", "2.40", "1.20", "123.85", "1125.91",
         "One Thousand One Hundred Twenty Five and Paise Ninety One "},
        {"1234.56", "148.15", "2.96", "1.48", "152.59", "1387.15",
         "One Thousand Three Hundred Eighty Seven and Paise Fifteen "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.particulars);
        // The same cell is overwritten in each round, so one screen serves all the cases and no
        // charge adds to the one before.
        driver.clickCell("sp1", 3, 1);
        driver.type(c.particulars);
        driver.press(key::Return);
        EXPECT_EQ(cells(screen.sp2, 3),
                  (std::vector<std::string>{std::string("Service Tax|12.00|") + c.serviceTax,
                                            std::string("Education Cess|2.00|") + c.educationCess,
                                            std::string("Hr.Sec.Edu.Cess|1.00|") + c.higherCess}));
        EXPECT_EQ(totals(screen), (std::vector<std::string>{c.particulars, c.tcdTotal, c.grandTotal}));
        const std::string rupees = std::string("Rupees : ") + c.words + " Only";
        EXPECT_EQ(screen.lblRupees.caption(), rupees);
        driver.click("cmdPrint");
        const PrintedPages pages = printed();
        ASSERT_EQ(pages.size(), 1u);
        std::vector<std::string> amounts;
        // Keeps the tax lines, the grand total and the words. The words are picked by "|Rupees"
        // because they are a continuation line without a section name.
        for (const std::string& line : pages[0])
            if (line.starts_with("BODY3:") || line.starts_with("BODY4:") || line.starts_with("|Rupees")) amounts.push_back(line);
        // The paper must show the amounts of the screen and not work them out by another rounding.
        // BODY4 has a third decimal, so 7.03 is expected as 7.030.
        EXPECT_EQ(amounts, (std::vector<std::string>{std::string("BODY3:Service Tax|12.000|") + c.serviceTax,
                                                     std::string("BODY3:Education Cess|2.000|") + c.educationCess,
                                                     std::string("BODY3:Hr.Sec.Edu.Cess|1.000|") + c.higherCess,
                                                     std::string("BODY4:") + c.grandTotal + "0", "|" + rupees}));
    }
    EXPECT_EQ(printer->jobs().size(), std::size(cases));
    screen.unload();
}

// No echo template is written, so this prints from the shipped one. The charge of 300 gives 36.00,
// 0.72 and 0.36, in all 337.08, which the total line shows as 337.080.
TEST_F(CargoInvoiceTest, TheShippedInvoiceTemplateHoldsEveryValue) {
    registerRow("MDU", 101, 12.5, 300);
    driver.clock().setNow(march(31) + std::chrono::hours{10});
    auto& screen = openInvoice();
    header("Add", "Incoming", "MADURAI");
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::Yes);
    driver.click("cmdUpdate");
    const std::string text = lastJobText();
    for (const char* value : {"INCOMING CARGO - INVOICE", "31/03/2025", "125", "MADURAI", "TN", "01/03/2025",
                              "Delivery chages for your cargo parcel", "12.000", "300.00", "300.000", "Service Tax",
                              "12.000", "36.00", "Education Cess", "0.72", "Hr.Sec.Edu.Cess", "0.36", "337.080",
                              "Rupees : Three Hundred Thirty Seven and Paise Eight  Only", "Orvanta"})
        EXPECT_NE(text.find(value), std::string::npos) << value << " not in\n" << text;
    EXPECT_EQ(printer->jobs().size(), 1u);
    screen.unload();
}

// The amount in words of the shipped template's invoice stands whole,
// broken at its blanks onto the lines below where its line of 80
// characters cannot hold it: a charge whose grand total's words take two
// lines, and the largest a charge cell takes, beside one whose words keep
// their line. The sheet and the print file read alike.
TEST_F(CargoInvoiceTest, TheAmountInWordsPrintsWholeWrappedAtItsBlanks) {
    auto& screen = openChargesOfAView();
    // The second charge also meets a half paisa: 1% of the tax of 1199998.50 is 11999.985, which
    // goes to the even 11999.98 and makes the total 11235985.95. The third is the largest a charge
    // cell takes.
    const struct {
        const char* charge;
        const char* grandTotal;
        std::size_t lines;
    } cases[] = {{"1002.06", "1125.91", 1}, {"9999987.50", "11235985.95", 2}, {"9999999999.99", "11235999999.99", 2}};
    // The words' lines: from "Rupees :" down to the rule under them.
    const auto wordLines = [](const std::vector<std::string>& lines) {
        std::vector<std::string> words;
        // If no line starts with "Rupees :", the result is empty and the comparison with the
        // caption fails. The lines are gathered up to the rule, however many there are, so an
        // unexpected extra line is counted too.
        auto at = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("Rupees :"); });
        for (; at != lines.end() && !at->starts_with("---"); ++at) words.push_back(*at);
        return words;
    };
    // Puts a wrapped text back on one line, so that it can be compared with the caption wherever
    // the breaks fell.
    const auto joined = [](const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += Words(line) + " ";
        return Words(text);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charge);
        driver.clickCell("sp1", 3, 1);
        driver.type(c.charge);
        driver.press(key::Return);
        // Stops the case when the total is wrong, since the words would then differ for a reason
        // that has nothing to do with wrapping.
        ASSERT_EQ(screen.txtgrandTotal.text(), c.grandTotal);
        const std::string rupees = Words(screen.lblRupees.caption());
        ASSERT_TRUE(rupees.ends_with(" Only")) << rupees;
        // The number of jobs before the click is also the index of the job the click adds, and
        // lineTexts() is called with it below.
        const std::size_t jobs = printer->jobs().size();
        driver.click("cmdPrint");
        ASSERT_EQ(printer->jobs().size(), jobs + 1);
        std::vector<std::string> sheet;
        for (std::size_t page = 0; page < printer->jobs().back().pages.size(); ++page)
            for (const std::string& line : printer->lineTexts(jobs, page)) sheet.push_back(line);
        const PrintedPages file = printed();
        ASSERT_EQ(file.size(), 1u);
        // The sheet and the print file are held to the same three demands: the whole text, the
        // expected number of lines and at most 80 characters in a line.
        for (const auto& [name, lines] : {std::pair{"sheet", wordLines(sheet)}, std::pair{"file", wordLines(file[0])}}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(joined(lines), rupees);
            EXPECT_EQ(lines.size(), c.lines);
            for (const std::string& line : lines) EXPECT_LE(ui::charCount(line), 80u) << line;
        }
    }
    screen.unload();
}

// On the sheet every field of the invoice stands at its column, whatever
// the script of the value before it: the state after a Devanagari city,
// the weight and charge after a Devanagari and a CJK particulars line as
// after a plain one. A value wider in its own face than its field stays
// within the field, on the sheet, in a readable face.
TEST_F(CargoInvoiceTest, EachFieldStartsAtItsColumnAfterAValueInAnyScript) {
    const std::string devanagari = "\u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u0941\u0928\u093f\u092f\u093e";
    std::string cjk;
    // 56 characters are more than the field's 50 columns even at one column each, so this value
    // cannot fit without being cut or made smaller.
    for (int i = 0; i < 56; ++i) cjk += "\u6771";
    const std::string city = "\u092e\u0941\u0902\u092c\u0908";
    monthExec("INSERT INTO CityMaster (CityCode, CityName, State) VALUES ('BOM', ?, 'MH')", {city});
    monthExec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, GrandTotal, "
              "Status) VALUES ('1', ?, 'Orvanta', ?, 0, 'Incoming', 90, 0)",
              {kMar10, city});
    // The weights differ from line to line, because the test finds a line on the page by its
    // weight text. The charges add up to the stored grand total of 90.
    const struct {
        std::string particulars;
        double weight, charge;
        const char* weightText;
        const char* chargeText;
    } lines[] = {{devanagari, 12.5, 30, "12.500", "30.00"},
                 {cjk, 7.25, 45, "7.250", "45.00"},
                 {"Parcels", 3, 15, "3.000", "15.00"}};
    for (const auto& line : lines)
        monthExec("INSERT INTO tblCargoInvoice_Particulars (InvoiceNo, InvoiceDate, Type, Particulars, Weight, Charge) "
                  "VALUES ('1', ?, 'Incoming', ?, ?, ?)",
                  {kMar10, line.particulars, line.weight, line.charge});
    auto& screen = openInvoice();
    viewFirstInvoice("Incoming");
    ASSERT_EQ(screen.CboInvoiceTo.text(), city);
    driver.click("cmdPrint");
    ASSERT_EQ(printer->jobs().size(), 1u);
    const gfx::PrintJob& job = printer->jobs()[0];
    const gfx::DrawnPage& page = job.pages.at(0);
    const std::vector<PlacedText> heading = PlacesOf(page, "Particulars");
    ASSERT_FALSE(heading.empty());
    // The width of one character in the heading's face is taken as the width of a column, so
    // column n starts at n times the pitch from the left.
    const double pitch = gfx::textWidthTwips(heading[0].font, "M");
    // "{1,-50}  {2,12}  {3,13}": the weight right-aligned in columns 52 to
    // 63, the charge in 66 to 78.
    const auto startsAt = [&](const std::string& text, double y, std::size_t column) {
        const std::vector<PlacedText> places = PlacesOnLine(page, text, y);
        ASSERT_EQ(places.size(), 1u) << text;
        EXPECT_NEAR(places[0].x, static_cast<double>(column) * pitch, 0.5)
            << text << " at " << Points(places[0].x) << " pt";
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.weightText);
        const std::vector<PlacedText> weights = PlacesOf(page, line.weightText);
        ASSERT_EQ(weights.size(), 1u);
        const double y = weights[0].y;
        // Right-aligned fields start at their end less the length of the text: "12.500" has 6
        // characters and starts at column 64 - 6 = 58, "30.00" has 5 and starts at 79 - 5 = 74.
        startsAt(line.weightText, y, 64 - std::string(line.weightText).size());
        startsAt(line.chargeText, y, 79 - std::string(line.chargeText).size());
        // What the particulars' field shows of a value in another script
        // ends before the field does.
        if (line.particulars == "Parcels") continue;
        for (const gfx::PrintedText& piece : gfx::textsOf(page)) {
            // Pieces 60 twips, 3 points, or more away in height belong to other lines, and those
            // that start past the first column are not the particulars.
            if (std::abs(piece.y - y) >= 60 || piece.x >= pitch) continue;
            // Trailing blanks are padding and would count as width. For a piece of blanks alone,
            // find_last_not_of gives npos, and adding 1 makes it 0, so the text shown is empty.
            const std::string shown = piece.text.substr(0, piece.text.find_last_not_of(' ') + 1);
            EXPECT_LE(piece.x + gfx::textWidthTwips(piece.font, shown), 50 * pitch + 0.5) << shown;
        }
    }
    // "To : {1,-40}  State : {2}".
    const std::vector<PlacedText> state = PlacesOf(page, "State :");
    ASSERT_EQ(state.size(), 1u);
    // "To : " takes 5 columns, the city field 40 and the gap 2, so "State :" starts at 47; with
    // its 8 characters the state itself starts at 55.
    startsAt("State :", state[0].y, 47);
    startsAt("MH", state[0].y, 55);
    EXPECT_EQ(ItemsPastPrintableArea(job), std::vector<std::string>{});
    EXPECT_EQ(SheetsBelowReadableSize(job), std::vector<std::string>{});
    screen.unload();
}

// An invoice whose particulars are the names of every script of the table,
// to a city named in Telugu: each particulars line prints its letters
// within its field, its weight and charge at their columns, and the
// "For THE ..." line's city as its letters; no letter is drawn as a box or
// a filled shape, and every face is in the PDF.
TEST_F(CargoInvoiceTest, TheParticularsAndTheCityPrintTheirLettersInAnyScript) {
    const std::string city = "\u0c39\u0c48\u0c26\u0c30\u0c3e\u0c2c\u0c3e\u0c26\u0c4d";
    monthExec("INSERT INTO CityMaster (CityCode, CityName, State) VALUES ('HYD', ?, 'TS')", {city});
    monthExec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, GrandTotal, "
              "Status) VALUES ('1', ?, 'Orvanta', ?, 0, 'Incoming', 90, 0)",
              {kMar10, city});
    // The charges run 101, 102 and so on, one per name, so that the line of a name can be found on
    // the page by its amount.
    int charge = 100;
    for (const ScriptName& name : NamesInEveryScript())
        monthExec("INSERT INTO tblCargoInvoice_Particulars (InvoiceNo, InvoiceDate, Type, Particulars, Weight, Charge) "
                  "VALUES ('1', ?, 'Incoming', ?, 1, ?)",
                  {kMar10, std::string(name.name), ++charge});
    auto& screen = openInvoice();
    viewFirstInvoice("Incoming");
    driver.click("cmdPrint");
    ASSERT_EQ(printer->jobs().size(), 1u);
    const gfx::PrintJob& job = printer->jobs()[0];
    const PdfFaults pdf = ReadBackPdf(job, station.folders().root() / "invoice.pdf");
    EXPECT_EQ(pdf.missingGlyphs, 0);
    EXPECT_EQ(pdf.filledShapes, 0);
    EXPECT_EQ(pdf.notEmbedded, std::vector<std::string>{});
    const std::vector<DrawnText> drawn = TextsBeyondAscii(job);
    // Goes through the texts that hold characters beyond ASCII: none may have lost a letter, and
    // none may be set smaller than 6 points to make it fit.
    for (const DrawnText& text : drawn) {
        EXPECT_EQ(text.lost, std::vector<std::string>{}) << text.item->text;
        EXPECT_GE(text.item->font->sizePoints, 6) << text.item->text;
    }
    EXPECT_EQ(InkIntoNeighbours(job, drawn), std::vector<std::string>{});
    // Notes the clearances and compares nothing; the check for ink touching a neighbour is the
    // line before.
    RecordClearances("invoice", InkClearances(job, drawn));
    const gfx::DrawnPage& page = job.pages.at(0);
    const double pitch = gfx::textWidthTwips(PlacesOf(page, "Particulars").at(0).font, "M");
    // "{1,-50}  {2,12}  {3,13}": every charge ends at column 79, its
    // particulars' ink before column 50.
    charge = 100;
    // The names come in the same order as when they were stored, and the charge starts again at
    // 100, so each name meets its own amount. Changing one of the two loops alone would pair names
    // with the wrong lines.
    for (const ScriptName& name : NamesInEveryScript()) {
        SCOPED_TRACE(name.script);
        const std::vector<PlacedText> amount = PlacesOf(page, std::to_string(++charge) + ".00");
        ASSERT_EQ(amount.size(), 1u);
        EXPECT_NEAR(amount[0].right, 79 * pitch, 0.5);
        // Drawn apart from its line where its faces do not measure its
        // columns.
        for (const DrawnText& text : drawn) {
            // ScriptOf() is compared by address, so name has to stay a reference into the table; a
            // copy would match nothing and the ink check below would be skipped without a failure.
            if (std::abs(text.item->y - amount[0].y) >= 60 || ScriptOf(text.item->text) != &name) continue;
            EXPECT_LE(text.ink.right, 50 * pitch) << Points(text.ink.right - 50 * pitch) << " pt past";
        }
        // The first six letters must stand on the line exactly once, so a name that is missing or
        // drawn twice is noticed.
        EXPECT_EQ(PlacesOnLine(page, FirstLetters(name.name, 6), amount[0].y).size(), 1u);
    }
    const auto forCity = std::ranges::count_if(
        drawn, [&](const DrawnText& text) { return std::string_view(text.item->text).find(city) != std::string::npos; });
    EXPECT_GE(forCity, 1);
    EXPECT_EQ(ItemsPastPrintableArea(job), std::vector<std::string>{});
    EXPECT_EQ(SheetsBelowReadableSize(job), std::vector<std::string>{});
    screen.unload();
}

// The receipt frame of an invoice of 5000.00, a case a row: what the user
// does, then the grid's first rows and, after an Update, the stored rows.
TEST_F(CargoInvoiceTest, ReceiptsKeepARunningBalance) {
    // Number 125 is stored for both types, which lets the end of the test show that their receipts
    // are kept apart.
    for (const char* type : {"Incoming", "Outgoing"})
        monthExec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, "
                  "GrandTotal) VALUES ('125', ?, 'Orvanta', 'MADURAI', 0, ?, 5000)",
                  {kMar10, type});
    // 77 and 78 are the candidates for the counter number asked for on saving: 77 is live, 78 is
    // deleted and has to be refused.
    monthExec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, GrandTotal, "
              "Status) VALUES ('77', ?, 'MADURAI', 'Orvanta', 0, 'Outgoing', 10, 0), "
              "('78', ?, 'MADURAI', 'Orvanta', 0, 'Outgoing', 10, 1)",
              {kMar10, kMar10});
    // The opening rows have an amount of 0. The balance of the first row is where the running
    // balance starts, 5000 for Incoming and 800 for Outgoing.
    monthExec("INSERT INTO tblCargoInvoiceReceipt (InvoiceNo, ReceiptDate, BalanceAmount, Amount, Type) VALUES "
              "('125', ?, 5000, 0, 'Incoming'), ('125', ?, 800, 0, 'Outgoing')",
              {kMar10, kMar10});
    auto& screen = openInvoice();
    driver.answer(MsgResult::Ok);
    driver.click("cmdReceipt");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Invoice number is empty"});
    EXPECT_FALSE(screen.FraReceipt.visible());
    driver.focus("cboAction");
    driver.pick("cboAction", "View");
    driver.press(key::Return);
    driver.pick("cboType", "Incoming");
    driver.press(key::Return);
    driver.onModal("frmHelp3", [&](ui::Form&) { driver.press(key::Return); });
    driver.click("help1");
    ASSERT_EQ(screen.txtInvoiceNumber.text(), "125");
    driver.click("cmdReceipt");
    EXPECT_TRUE(screen.FraReceipt.visible());
    const auto edit = [&](int col, int row, const std::string& text) {
        driver.clickCell("Sp3", col, row);
        driver.type(text);
        driver.press(key::Return);
    };
    // The balance column is not typed: the screen works it out from the row above when the amount
    // is entered.
    const auto receipt = [&](int row, const std::string& date, const std::string& amount) {
        edit(2, row, date);
        edit(3, row, amount);
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> grid;  // rows 1 to 4
        std::vector<std::string> prompts;
    };
    // The cases work on one grid, each starting from what the one before left, so their order is
    // fixed. The balances run 5000 - 2000 = 3000 and 3000 - 1000 = 2000; a receipt of 6000 is more
    // than the 2000 left, so its row is emptied.
    const Case cases[] = {
        {"the opening row", [] {}, {"5000.00|10/03/2025|0.00", "||", "||", "||"}, {}},
        {"2000 then 1000",
         [&] {
             // A month typed with one digit is taken and shown with two, as 12/03/2025.
             receipt(2, "12/3/2025", "2000");
             receipt(3, "15/03/2025", "1000");
         },
         {"5000.00|10/03/2025|0.00", "3000.00|12/03/2025|2000.00", "2000.00|15/03/2025|1000.00", "||"},
         {}},
        {"Enter in the receipt column goes to the next row's first cell",
         [&] {
             driver.clickCell("Sp3", 3, 3);
             driver.press(key::Return);
             EXPECT_EQ(screen.Sp3.activeCol(), 1);
             EXPECT_EQ(screen.Sp3.activeRow(), 4);
         },
         {"5000.00|10/03/2025|0.00", "3000.00|12/03/2025|2000.00", "2000.00|15/03/2025|1000.00", "||"},
         {}},
        {"a receipt past the balance empties its row", [&] { receipt(4, "16/03/2025", "6000"); },
         {"5000.00|10/03/2025|0.00", "3000.00|12/03/2025|2000.00", "2000.00|15/03/2025|1000.00", "||"},
         {}},
        {"no date, no day outside 1990 to 2100",
         [&] {
             // The date is one day before the range begins. The cell stays active and the row
             // empty.
             driver.answer(MsgResult::Ok);
             edit(2, 4, "31/12/1989");
             EXPECT_EQ(screen.Sp3.activeCol(), 2);
             EXPECT_EQ(screen.Sp3.activeRow(), 4);
         },
         {"5000.00|10/03/2025|0.00", "3000.00|12/03/2025|2000.00", "2000.00|15/03/2025|1000.00", "||"},
         {"Enter Date"}},
        {"a receipt in row 1 stays 0", [&] { edit(3, 1, "300"); },
         {"5000.00|10/03/2025|0.00", "3000.00|12/03/2025|2000.00", "2000.00|15/03/2025|1000.00", "||"},
         {}},
        {"F3 on row 1 asks nothing",
         [&] {
             // Row 1 is the opening row that the other balances are worked out from; F3 passes it
             // by without a question.
             driver.clickCell("Sp3", 1, 1);
             driver.press(key::F3);
         },
         {"5000.00|10/03/2025|0.00", "3000.00|12/03/2025|2000.00", "2000.00|15/03/2025|1000.00", "||"},
         {}},
        {"F3 on row 2, No", [&] {
             driver.clickCell("Sp3", 1, 2);
             driver.answer(MsgResult::No);
             driver.press(key::F3);
         },
         {"5000.00|10/03/2025|0.00", "3000.00|12/03/2025|2000.00", "2000.00|15/03/2025|1000.00", "||"},
         {"Are you sure you want to delete?"}},
        {"F3 on row 2, Yes: the row below moves up with its balance worked out again",
         [&] {
             // With the 2000 gone, the receipt of 1000 follows the opening row directly, so its
             // balance becomes 5000 - 1000 = 4000. A balance merely moved up would still say 2000.
             driver.clickCell("Sp3", 1, 2);
             driver.answer(MsgResult::Yes);
             driver.press(key::F3);
             EXPECT_EQ(screen.Sp3.maxRows(), 49);
         },
         {"5000.00|10/03/2025|0.00", "4000.00|15/03/2025|1000.00", "||", "||"},
         {"Are you sure you want to delete?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(cells(screen.Sp3, 4), c.grid);
        // Compares the complete list of messages, so a case that expects none fails if one comes
        // up.
        EXPECT_EQ(takePrompts(), c.prompts);
    }
    const std::string stored = "SELECT InvoiceNo, ReceiptDate, BalanceAmount, Amount, Type FROM "
                               "tblCargoInvoiceReceipt ORDER BY Type, InvoiceNo, Amount";
    // A counter number that is no live invoice of the other type: nothing written.
    for (const char* counter : {"78", "125X"}) {
        // 78 is a deleted invoice and 125X matches none. The refusal covers the whole save: the
        // table check after the loop finds only the opening rows, without the receipt already in
        // the grid.
        driver.answerInput(counter);
        driver.answer(MsgResult::Ok);
        driver.click("cmdRUpdate");
        EXPECT_EQ(takePrompts(), std::vector<std::string>{"There is no live Outgoing invoice " + std::string(counter) +
                                                          "; nothing is saved"});
    }
    EXPECT_EQ(table(stored), (std::vector<std::string>{"125|10|5000|0|Incoming", "125|10|800|0|Outgoing"}));
    // Blanks around the number are dropped, so this finds invoice 77.
    driver.answerInput(" 77 ");
    driver.answer(MsgResult::Ok);
    driver.click("cmdRUpdate");
    EXPECT_EQ(takePrompts(), std::vector<std::string>{"Record Added"});
    EXPECT_EQ(driver.inputBoxes().back().prompt, "Enter Invoice Number");
    // The receipt of 1000 is stored twice: for invoice 125 with its balance of 4000, and for the
    // Outgoing invoice 77 with the same date and a balance of 0.
    EXPECT_EQ(table(stored), (std::vector<std::string>{"125|10|5000|0|Incoming", "125|15|4000|1000|Incoming",
                                                       "125|10|800|0|Outgoing", "77|15|0|1000|Outgoing"}));
    // A blank answer writes the invoice's own rows only; a reload shows the
    // smallest amount first.
    receipt(3, "20/03/2025", "500");
    driver.answerInput("");
    driver.answer(MsgResult::Ok);
    driver.click("cmdRUpdate");
    driver.click("cmdRReset");
    // The reload orders by amount and shows the balances as stored, so 3500.00 stands above
    // 4000.00. They are not worked out again from the new order.
    EXPECT_EQ(cells(screen.Sp3, 4), (std::vector<std::string>{"5000.00|10/03/2025|0.00", "3500.00|20/03/2025|500.00",
                                                              "4000.00|15/03/2025|1000.00", "||"}));
    EXPECT_EQ(table(stored), (std::vector<std::string>{"125|10|5000|0|Incoming", "125|20|3500|500|Incoming",
                                                       "125|15|4000|1000|Incoming", "125|10|800|0|Outgoing",
                                                       "77|15|0|1000|Outgoing"}));
    // The Outgoing invoice of the same number keeps its own receipts.
    driver.click("cmdRClose");
    EXPECT_FALSE(screen.FraReceipt.visible());
    // Only the type changes and the number stays 125, so the frame has to look up receipts by
    // both.
    driver.pick("cboType", "Outgoing");
    driver.press(key::Return);
    driver.click("cmdReceipt");
    EXPECT_EQ(cells(screen.Sp3, 2), (std::vector<std::string>{"800.00|10/03/2025|0.00", "||"}));
    takePrompts();
    screen.unload();
}

TEST_F(CargoInvoiceTest, TheReceiptGridGrowsToHoldEveryStoredReceipt) {
    monthExec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, Type, GrandTotal) "
              "VALUES ('9', ?, 'MADURAI', 'Orvanta', 0, 'Outgoing', 6000)",
              {kMar10});
    db::Transaction transaction(*common::gMainConnection);
    // Stores 61 receipts, counting i from 0 to 60, more than the 50 rows the grid of the test
    // before started with.
    for (int i = 0; i <= 60; ++i)
        monthExec("INSERT INTO tblCargoInvoiceReceipt (InvoiceNo, ReceiptDate, BalanceAmount, Amount, Type) "
                  "VALUES ('9', ?, ?, ?, 'Outgoing')",
                  {kMar10, 6000 - i, 10 * i});
    transaction.commit();
    auto& screen = openInvoice();
    driver.focus("cboAction");
    driver.pick("cboAction", "View");
    driver.press(key::Return);
    driver.pick("cboType", "Outgoing");
    driver.press(key::Return);
    driver.type("9");
    driver.click("cmdReceipt");
    EXPECT_EQ(screen.Sp3.maxRows(), 61);
    // The last row is that of i = 60: a balance of 6000 - 60 = 5940 and an amount of 10 * 60 =
    // 600, the largest, which the order by amount puts at the end.
    EXPECT_EQ(cells(screen.Sp3, 61).back(), "5940.00|10/03/2025|600.00");
    driver.answerInput("");
    driver.answer(MsgResult::Ok);
    driver.click("cmdRUpdate");
    // The save writes the grid back, so the count shows that no receipt beyond the usual rows was
    // lost and none was stored twice.
    EXPECT_EQ(month("SELECT COUNT(*) FROM tblCargoInvoiceReceipt WHERE InvoiceNo = '9'").field(0).asInteger(), 61);
    takePrompts();
    screen.unload();
}

} // namespace
} // namespace despatchly::testing
