/*
 * Prepares a station whose databases, shared settings and master data are ready for the two
 * delivery expenses reports, and offers steps for tests to build on. A test inserts consignments,
 * opens a form with a script, and lets a chain helper bring it to Show inside that script.
 * Afterwards it can read back the invoice number and the count of posted consignments. The main
 * connection is a shared global that the inserts here use too, while rates and invoice numbers go
 * through a separate admin connection.
 */
#pragma once

// The report station of the delivery expenses screens: the accounts
// database, the GST and cargo rates, the cities, and the incoming and
// outgoing consignments the statements charge, with the Enter chains that
// bring each screen to Show.

#include "report_station.h"

#include "common/shared_state.h"
#include "invoices/frm_delivery_expenses_cum_rpt.h"
#include "invoices/frm_delivery_expenses_rpt.h"
#include "invoices/invoice_screens.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "server/database_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace despatchly::testing {

// Members are public so that tests can use the connections and helpers directly. The chain helpers
// stop at a wrong focus with an ASSERT, which leaves only the helper: the calling test carries on.
class ExpensesStation : public ReportStation {
public:
    ExpensesStation() {
        invoices::RegisterInvoiceScreens();
        // The accounts database is attached as the monthly connection opens.
        server::createStationDatabase(station.settings(), station.settings().accountsDatabase,
                                      server::DatabaseKind::Accounts);
        common::gMainConnection = station.openMonth();
        admin = station.openAdmin();
        // These are globals that outlive the fixture, so they are set again for each one and a
        // value changed by an earlier test does not leak in.
        common::gStationCode = "ZNP";
        common::gUserName = "ADMIN";
        common::gGstStatus = "GST";
        common::gCompanyAddress1 = "1 Main Road";
        common::gCompanyAddress2 = "Fort";
        common::gCompanyGstId = "33aaact1234z1z5";
        common::gFirmPan = "AAACT1234Z";
        common::gServiceTaxRegistrationNo = "AAACT1234ZST001";
        // The rate is written through admin, so this has to follow the opening of that connection.
        rate(15);
        // The invoice number starts as NULL, meaning none has been given out for this financial
        // year.
        admin->execute("INSERT INTO TBL_RO_INVOICE_MASTER (FIN_FR_YEAR, FIN_TO_YEAR, INVOICE_NO) VALUES (?, ?, NULL)",
                       {db::DateTime::date(2024, 4, 1), db::DateTime::date(2025, 3, 31)});
        common::gMainConnection->execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, 18, 9, 9)",
                                         {db::DateTime::date(2017, 7, 1)});
        common::gMainConnection->execute(
            "INSERT INTO CityMaster (CityCode, CityName, Region) VALUES ('MAA', 'Chennai', 'ARANI'), "
            "('BLR', 'Bangalore', 'KARNATAKA'), ('DEL', NULL, NULL)");
    }

    // Replaces the rate instead of adding one: after rate(20) the 15 set by the constructor is
    // gone, and 20 applies from 1 July 2017.
    void rate(double value) {
        admin->execute("DELETE FROM CargoRateMaster");
        admin->execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, ?)",
                       {db::DateTime::date(2017, 7, 1), value});
    }
    // The destination is the home station ZNP, which makes the consignment an incoming one. The
    // serial number rises with each call, whatever the origin or day.
    void received(const char* origin, long long number, double weight, std::chrono::local_days day = Today()) {
        common::gMainConnection->execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, "
                                         "Origin, ConsignmentNo, SerialNo) VALUES (?, 11, ?, 'ZNP', ?, ?, ?)",
                                         {DateOf(day), weight, origin, number, ++serial_});
    }
    // Leaving out the pieces stores NULL, not zero, and the booking day is always today.
    void sent(const char* destination, long long number, double weight, db::Value pieces = {}) {
        common::gMainConnection->execute("INSERT INTO Invoice (ConsignmentNo, BookingDate, Destination, Weight, "
                                         "PIECES) VALUES (?, ?, ?, ?, ?)",
                                         {number, DateOf(Today()), destination, weight, pieces});
    }
    // One transaction spares a commit for every row. Numbers start at 500000 on each call, so a
    // second call repeats them, even for another origin.
    void manyReceived(const char* origin, int count) {
        db::Transaction transaction(*common::gMainConnection);
        for (int i = 0; i < count; ++i) received(origin, 500000 + i, 1.0);
        transaction.commit();
    }
    // Starts at 800000, clear of the received range for up to 300000 rows.
    void manySent(const char* destination, int count) {
        db::Transaction transaction(*common::gMainConnection);
        for (int i = 0; i < count; ++i) sent(destination, 800000 + i, 1.0);
        transaction.commit();
    }

    void openCumulative(const std::function<void(invoices::frmDeliveryExpensesCumRpt&)>& script) {
        // The form name and the class in the cast must agree, as the cast is not checked.
        openFromMenu("mnu_delivery_cum_rpt", "frmDeliveryExpensesCumRpt",
                     [&](ui::Form& form) { script(static_cast<invoices::frmDeliveryExpensesCumRpt&>(form)); });
    }
    // Enter in the dates, Process, Enter on the region list and the city
    // list, every city ticked.
    void processAll() {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdProcess");
        driver.click("cmdProcess");
        ASSERT_EQ(driver.focusedName(), "cboRegion");
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "lstDestn");
        // The click moves the focus to the check box, so the list is focused again before Enter.
        driver.click("chkSelect");
        driver.focus("lstDestn");
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdShow");
    }

    void open(const std::function<void(invoices::frmDeliveryExpensesRpt&)>& script) {
        openFromMenu("mnu_Delivery_Expenses_Rpt", "frmDeliveryExpensesRpt",
                     [&](ui::Form& form) { script(static_cast<invoices::frmDeliveryExpensesRpt&>(form)); });
    }
    // The Enter chain for a type, ticking the stations whose codes are given
    // (all with none), up to Show.
    void chooseStations(invoices::frmDeliveryExpensesRpt& screen, const std::string& type,
                        const std::vector<std::string>& codes = {}) {
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        screen.cboType.setText(type);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cboRegion");
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "lstDestn");
        // The first three characters of an entry are its station code. Entries are only ticked
        // here, never cleared, and a code that is not in the list is passed over silently.
        for (int i = 0; i < screen.lstDestn.listCount(); ++i) {
            const std::string code = screen.lstDestn.list(i).substr(0, 3);
            if (codes.empty() || std::find(codes.begin(), codes.end(), code) != codes.end())
                screen.lstDestn.setSelected(i, true);
        }
        // It takes two Enters to get from this list to Show, against one in processAll.
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdShow");
    }
    long long invoiceNo() {
        return admin->query("SELECT INVOICE_NO FROM TBL_RO_INVOICE_MASTER").field(std::size_t{0}).asInteger();
    }
    // Counts over a fresh connection to the accounts database, so it does not depend on the state
    // of the connection that did the posting.
    long long posted() {
        auto accounts =
            db::Connection::open(station.settings(), station.settings().accountsDatabase, std::chrono::seconds(30));
        return accounts->query("SELECT COUNT(*) FROM TBL_RO_INCOMING_CONSIGNMENTS").field(std::size_t{0}).asInteger();
    }

    // Being a member of the derived class, this connection is closed before the station in the
    // base class is torn down.
    std::unique_ptr<db::Connection> admin;
    int serial_ = 0;
};

} // namespace despatchly::testing
