// Cargo rows beside rows that differ from the ones a rule acts on in one
// element: the register's edit beside the same numbers of other origins and
// the same consignment of another day; the invoice's marks at the weight
// limit and on the period's last day; Modify and Delete of an invoice beside
// the invoice of the other type under the same number.

#include "cargo_station.h"

#include "cargo/frm_cargo_update.h"
#include "cargo/frm_gargo_invoice.h"
#include "platform/ui/keys.h"

namespace despatchly::testing {
namespace {

using cargo::frmCargoUpdate;
using cargo::frmGargoInvoice;
using ui::MsgResult;
namespace key = ui::key;

class CargoNeighbours : public CargoStation {
protected:
    CargoNeighbours() {
        addBranch("B01", "BRANCH ONE");
        monthExec("INSERT INTO CityMaster (CityCode, CityName, State) VALUES ('ORV', 'Orvanta', 'KL'), "
                  "('MDU', 'MADURAI', 'TN'), ('TRY', 'TRICHY', 'TN')");
        monthExec("UPDATE Cargo_InvoiceNo_Master SET InvoiceNo = 125");
    }
    void registerRow(const char* origin, long long number, const db::DateTime& date, double weight, int invoiced = 0) {
        monthExec("INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, CType, "
                  "Delivery, Service, Transport, Total, InvoiceStatus) VALUES ('B01', ?, ?, ?, ?, 0, 1, 1, 1, 3, ?)",
                  {date, weight, origin, number, invoiced});
    }
    // Every register row as "origin number day status weight".
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (db::Recordset r = month("SELECT Origin, ConsignmentNo, CargoDate, InvoiceStatus, Weight FROM "
                                     "Cargo_Cumulative_Report ORDER BY Origin, ConsignmentNo, CargoDate");
             !r.eof(); r.moveNext())
            out.push_back(r.field(0).asText() + " " + std::to_string(r.field(1).asInteger()) + " " +
                          std::to_string(r.field(2).asDateTime().day) + " " + std::to_string(r.field(3).asInteger()) +
                          " " + cargo::NumberText(r.field(4).asDecimal()));
        return out;
    }
    // Every stored row of an invoice table as "type status value".
    std::vector<std::string> invoiceRows(const std::string& table, const std::string& value) {
        std::vector<std::string> out;
        for (db::Recordset r = month("SELECT Type, COALESCE(Status, 0), " + value + " FROM " + table + " ORDER BY Type");
             !r.eof(); r.moveNext())
            out.push_back(r.field(0).asText() + " " + std::to_string(r.field(1).asInteger()) + " " +
                          cargo::NumberText(r.field(2).asDecimal()));
        return out;
    }
    // Modify or Delete picked, the type, and the number left: the invoice loads.
    void loadInvoice(const char* action, const char* type, const char* number) {
        driver.focus("cboAction");
        driver.pick("cboAction", action);
        driver.press(key::Return);
        driver.pick("cboType", type);
        driver.press(key::Return);
        menuScreen<frmGargoInvoice>("frmGargoInvoice").txtInvoiceNumber.setText(number);
        driver.press(key::Return);
    }
};

TEST_F(CargoNeighbours, TheEditDeletesTheUntickedRowOfItsOriginAndDayAlone) {
    addRates("B01", "Both", 2, 1, 0.5, 3, 1, 1);
    addRunsheet(1, kDay, "B01", "A1");
    addDelivered(1, kDay, "ZIZ", 101);
    addDelivered(1, kDay, "ZQQ", 202);
    addParcel("ZIZ", 101, 3);
    addParcel("ZQQ", 202, 3.5);
    registerRow("ZIZ", 101, kDay, 9);
    registerRow("ZCC", 101, kDay, 9);                    // another origin, the same number and day
    registerRow("ZQQ", 202, kDay, 9);
    registerRow("ZBB", 202, kDay, 9);                    // another origin, the same number and day
    registerRow("ZQQ", 202, day(2025, 3, 4), 9);         // the same consignment, the day before
    throughCommand("ShowCargoUpdate", "frmCargoUpdate", [&](ui::Form&) {
        driver.click("cmdEdit");
        driver.pick("cboBCode", "B01");
        driver.press(key::Return);
        driver.setDate("dtpDate", march(5));
        driver.press(key::Return);
        driver.press(key::Return);
        driver.press(key::Return);
        driver.clickCell("sp1", 1, 2);  // ZQQ 202 unticked; ZIZ 101 stays ticked
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Records Edited"});
    });
    // ZIZ 101 takes the day's weight; its neighbours keep theirs.
    EXPECT_EQ(rows(), (std::vector<std::string>{"ZBB 202 5 0 9", "ZCC 101 5 0 9", "ZIZ 101 5 0 3", "ZQQ 202 4 0 9"}));
}

TEST_F(CargoNeighbours, TheInvoiceMarksRowsAtTheWeightLimitAndOnThePeriodsLastDay) {
    registerRow("MDU", 101, day(2025, 3, 31), 10);              // on the limit, on the To date: billed
    registerRow("MDU", 102, kDay, 9.99);                 // under the limit
    registerRow("TRY", 103, day(2025, 4, 1), 12);        // the day after the period
    driver.clock().setNow(march(31) + std::chrono::hours{10});
    chooseMenu("ShowCargoInvoice");
    auto& screen = menuScreen<frmGargoInvoice>("frmGargoInvoice");
    driver.focus("cboAction");
    driver.pick("cboAction", "Add");
    driver.press(key::Return);
    driver.pick("cboType", "Incoming");
    for (int i = 0; i < 4; ++i) driver.press(key::Return);
    driver.pick("CboInvoiceTo", "MADURAI");
    driver.press(key::Return);
    driver.type("10");
    driver.press(key::Return);
    driver.setDate("DTPFromDate", march(1));
    driver.press(key::Return);
    driver.setDate("DTPToDate", march(31));
    driver.press(key::Return);
    EXPECT_EQ(screen.sp1.cellText(2, 1), "10.00");
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::No);
    driver.click("cmdUpdate");
    EXPECT_EQ(rows(), (std::vector<std::string>{"MDU 101 31 1 10", "MDU 102 5 0 9.99", "TRY 103 1 0 12"}));
    screen.unload();
}

TEST_F(CargoNeighbours, ModifyAndDeleteTouchTheInvoiceOfTheirTypeAlone) {
    for (const char* type : {"Incoming", "Outgoing"}) {
        monthExec("INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, FromDate, "
                  "ToDate, Type, GrandTotal) VALUES ('7', ?, 'Orvanta', ?, 0, ?, ?, ?, ?)",
                  {day(2025, 3, 10), std::string(type) == "Incoming" ? "MADURAI" : "TRICHY", day(2025, 3, 1),
                   day(2025, 3, 9), type, std::string(type) == "Incoming" ? 110 : 330});
        monthExec("INSERT INTO tblCargoInvoice_Particulars (InvoiceNo, InvoiceDate, Type, Particulars, Weight, Charge) "
                  "VALUES ('7', ?, ?, 'Parcels', 4, ?)",
                  {day(2025, 3, 10), type, std::string(type) == "Incoming" ? 100 : 300});
        monthExec("INSERT INTO tblCargoInvoice_TCD (InvoiceNo, InvoiceDate, Type, TCD, Percentage, Amount) "
                  "VALUES ('7', ?, ?, 'Old Tax', 10, ?)",
                  {day(2025, 3, 10), type, std::string(type) == "Incoming" ? 10 : 30});
    }
    chooseMenu("ShowCargoInvoice");
    auto& screen = menuScreen<frmGargoInvoice>("frmGargoInvoice");
    // The outgoing one, whose neighbour of the other type comes first in the
    // key's order.
    loadInvoice("Modify", "Outgoing", "7");
    ASSERT_TRUE(screen.blnInvoiceLoaded);
    EXPECT_EQ(screen.txtgrandTotal.text(), "330.00");
    EXPECT_EQ(screen.CboInvoiceTo.text(), "TRICHY");
    driver.clickCell("sp1", 3, 1);
    driver.type("200");
    driver.press(key::Return);
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::No);
    driver.click("cmdUpdate");
    EXPECT_EQ(invoiceRows("tblCargoInvoice", "GrandTotal"),
              (std::vector<std::string>{"Incoming 0 110", "Outgoing 0 230"}));
    EXPECT_EQ(invoiceRows("tblCargoInvoice_Particulars", "Charge"),
              (std::vector<std::string>{"Incoming 0 100", "Outgoing 0 200"}));
    EXPECT_EQ(invoiceRows("tblCargoInvoice_TCD", "Amount"),
              (std::vector<std::string>{"Incoming 0 10", "Outgoing 0 30"}));

    loadInvoice("Delete", "Outgoing", "7");
    driver.answer(MsgResult::Ok);
    driver.answer(MsgResult::No);
    driver.click("cmdUpdate");
    EXPECT_EQ(invoiceRows("tblCargoInvoice", "GrandTotal"),
              (std::vector<std::string>{"Incoming 0 110", "Outgoing 1 230"}));
    EXPECT_EQ(invoiceRows("tblCargoInvoice_Particulars", "Charge"),
              (std::vector<std::string>{"Incoming 0 100", "Outgoing 1 200"}));
    EXPECT_EQ(invoiceRows("tblCargoInvoice_TCD", "Amount"),
              (std::vector<std::string>{"Incoming 0 10", "Outgoing 1 30"}));
    screen.unload();
}

} // namespace
} // namespace despatchly::testing
