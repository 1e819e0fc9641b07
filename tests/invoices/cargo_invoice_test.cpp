// The invoice screen's invoices as the billing clerk meets them: one GST
// cargo invoice per ticked origin made from the Show, its delivered lines
// marked, the period's invoice list, the e-invoice upload through a test
// gateway, the print walk and the three CSV exports.

#include "invoice_screen_station.h"

#include "common/grid_export.h"
#include "invoices/cargo_invoice_creation.h"
#include "platform/db/command.h"
#include "server/routines/routines.h"
#include "support/pc_processes.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace despatchly::invoices {
namespace {

namespace fs = std::filesystem;

// The message of Inv Create for an origin whose lines changed since Show.
std::string ChangedSinceShow(const std::string& origin) {
    // Tests compare this text whole, spaces included, with the message the screen shows, so a
    // change to the wording on either side fails them. The origin's code is the one part that
    // varies.
    return "No invoice was made for " + origin +
           ": its consignments changed since Show (invoiced on another PC, or no longer delivered as shown). "
           "Show them again.";
}

// Fixture for the invoice screen with known prices: 12.5 a kilogram, CGST and SGST at 9 each, and
// numbers from 1001 to 1999. Tests set up lines with the helpers, drive the screen inside open(),
// and then read the result back from the database through invoices() and marks(), not from the
// screen.
class CargoInvoiceTest : public InvoiceScreenStation {
protected:
    // The rate and number tables are emptied before their row goes in, so each holds a single row.
    // Tests depend on that: they read LastNo and update Rate without a WHERE clause.
    CargoInvoiceTest() {
        gMonthDatabase = testing::kTestMonth;
        gUserName = "CLERK";
        admin->execute("DELETE FROM CargoRateMaster");
        admin->execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, 12.5)", {dateOf(kDay - days{30})});
        series(1001, 1999);
        // The date lies before both periods used here, April 2024 and the Show day in March 2025,
        // so these rates are in force unless a test adds a later row.
        gMainConnection->execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, 18, 9, 9)",
                                 {db::DateTime::date(2017, 7, 1)});
        gMainConnection->execute("UPDATE CityMaster SET GST_ID = '33AABCZ1234F1Z2' WHERE CityCode = 'ZIZ'");
    }
    // The gateway is set through a free function and is not held by the fixture, so it is reset
    // after each test. Otherwise a later test could still point at a script in this test's temp
    // folder.
    ~CargoInvoiceTest() override { server::SetEInvoiceGateway(""); }

    // Replaces the whole series, which also forgets the last number drawn, as LastNo is left out
    // of the INSERT and reads null until the first draw. Both ends can be drawn: series(1001,
    // 1001) gives one number, and series(0, 0) gives none.
    void series(long long first, long long last) {
        admin->execute("DELETE FROM NumberSeriesMaster");
        admin->execute("INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) "
                       "VALUES ('MO', 'CARGO-INVOICE', ?, ?)",
                       {first, last});
    }
    // An incoming manifest line giving a consignment its received weight.
    void manifested(const char* origin, long long number, double weight) {
        // The weight given here is the one that counts for billing, ahead of the run sheet line's
        // own. A consignment delivered at 1.0 kg but manifested at 0.3 kg is charged nothing. The
        // consignment number doubles as the serial number.
        gMainConnection->execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, "
                                 "ConsignmentNo, SerialNo) VALUES (?, 7, ?, 'ZNP', ?, ?, ?)",
                                 {dateOf(kDay), weight, origin, number, number});
    }
    // Amounts and dates are kept as text so that tests compare exact figures such as "44.26" with
    // no floating-point tolerance. The members stand in the order of the SELECT in invoices(),
    // which fills them by position; a member or column added in one place must be added at the
    // same place in the other.
    struct Invoice {
        std::string no, to, name, gst, month, user;
        std::string from, till, amount, total, cgst, sgst, igst;
        long long active = 0;
    };
    // Rows come in TRAN_ID order, which the INSERTs here leave to the database, so tests can take
    // rows[0] as the first invoice written.
    std::vector<Invoice> invoices() {
        std::vector<Invoice> result;
        for (db::Recordset r = admin->query(
                 "SELECT INV_NO, INV_TO, Destination, GST_ID, INV_DBMONTH, CREATE_USER, FROM_DATE, TO_DATE, "
                 "INV_AMOUNT, TOTAL_AMOUNT, CGST_TAX_AMT, SGST_TAX_AMT, IGST_AMT, ACTIVE_STATUS "
                 "FROM TBL_CARGO_INVOICE_DETAILS ORDER BY TRAN_ID");
             !r.eof(); r.moveNext()) {
            // The three readers fix the form of each column: plain text, an ISO date without time
            // of day, and money to two decimals.
            auto text = [&](int i) { return r.field(std::size_t(i)).asText(); };
            auto day = [&](int i) { return r.field(std::size_t(i)).asDateTime().dateOnly().toIsoString(); };
            auto money = [&](int i) { return r.field(std::size_t(i)).asDecimal(2).toString(); };
            result.push_back({text(0), text(1), text(2), text(3), text(4), text(5), day(6), day(7), money(8),
                              money(9), money(10), money(11), money(12), r.field(std::size_t{13}).asInteger()});
        }
        return result;
    }
    // Reads the first field of the first row with no check for an empty result, so it suits
    // queries that return a row in any case, such as COUNT(*).
    std::int64_t value(const std::string& sql, const db::Params& params) {
        return gMainConnection->query(sql, params).field(std::size_t{0}).asInteger();
    }
    // Consignment, invoice number, charge and weight of every marked line.
    Lines marks() {
        // Sorted by origin and consignment, so the result does not depend on the order in which
        // lines were marked. INV_DATE is reported only as present or absent. A line of 1.2 kg from
        // ZIZ, consignment 3, reads "ZIZ3 1001 25.00 2.000 dated": the weight is the charged one,
        // not the one delivered.
        Lines result;
        for (db::Recordset r = gMainConnection->query(
                 "SELECT Origin, ConsignmentNo, INV_NO, DELVY_AMOUNT, CARGO_WGT, INV_DATE FROM RunsheetDetails "
                 "WHERE CARGO_INV_STATUS = 1 ORDER BY Origin, ConsignmentNo");
             !r.eof(); r.moveNext())
            result.push_back(r.field(std::size_t{0}).asText() + r.field(std::size_t{1}).asText() + " " +
                             r.field(std::size_t{2}).asText() + " " + r.field(std::size_t{3}).asDecimal(2).toString() +
                             " " + r.field(std::size_t{4}).asDecimal(3).toString() + " " +
                             (r.field(std::size_t{5}).isNull() ? "no date" : "dated"));
        return result;
    }
    // Show for the origins given, then "&Inv Create" answered Yes, and the
    // messages after it with their default button.
    void create(frmDelvyExpInvoice& screen, const Lines& shown, const Lines& addAfterShow = {}, int messages = 1) {
        // The Show comes before the extra ticks, so the origins in addAfterShow are ticked in the
        // list while the grid holds no lines of theirs.
        choose(screen, "Incoming", "", shown);
        driver.click("cmdShow");
        // List entries begin with the three-letter origin code, so only the first three characters
        // are compared.
        for (int i = 0; i < screen.lstDestn.listCount(); ++i)
            for (const std::string& code : addAfterShow)
                if (screen.lstDestn.list(i).substr(0, 3) == code) screen.lstDestn.setSelected(i, true);
        // Answers are queued before the click, because the click runs the whole handler with its
        // prompts. The first answers the question, and one default follows for each message
        // expected, so a test that expects a refusal as well as the closing message passes
        // messages = 2.
        driver.answer(ui::MsgResult::Yes);
        for (int i = 0; i < messages; ++i) driver.answerDefault();
        driver.click("cmdInvCreate");
    }
    void invoiceRow(long long number, const char* to, local_days from, local_days till, db::Value amount,
                    db::Value apiStatus, db::Value irn) {
        // The taxes are fixed at 1.50 and 1.25 whatever the amount, and differ from each other, so
        // a test can tell a stored tax from a recomputed one and CGST from SGST. TOTAL_AMOUNT is 0
        // and GST_ID null, and the invoice is dated on the last day of its period.
        admin->execute("INSERT INTO TBL_CARGO_INVOICE_DETAILS (TRAN_DATE, INV_NO, INV_DATE, INV_TO, Destination, "
                       "FROM_DATE, TO_DATE, INV_AMOUNT, IGST_STATUS, IGST_RATE, IGST_AMT, CGST_TAX_RATE, "
                       "CGST_TAX_AMT, SGST_TAX_RATE, SGST_TAX_AMT, TOTAL_AMOUNT, GST_ID, API_STATUS, GST_IRN) "
                       "VALUES (?, ?, ?, ?, 'Zirakpur', ?, ?, ?, 0, 0, 0, 9, 1.5, 9, 1.25, 0, NULL, ?, ?)",
                       {dateOf(till), number, dateOf(till), to, dateOf(from), dateOf(till), amount, apiStatus, irn});
    }
    // The invoice list of April 2024 on the grid, Show Inv Details reached
    // through the Enter chain.
    void listApril(frmDelvyExpInvoice& screen, const char* type = "Incoming") {
        // The Show runs first, on the Show day, and only then do the dates move to 1 to 30 April.
        // InvoiceListTest supplies lines on the Show day for this; without them the chain would
        // have no station to offer.
        choose(screen, type, "", {"ZIZ"});
        driver.click("cmdShow");
        screen.dtpFromDate.setValue(At(kApril));
        screen.dtpToDate.setValue(At(kApril + days{29}));
        driver.click("cmdInvoice");
    }

    // A gateway that keeps each invoice it is sent, one line each, in the
    // file returned, and answers with an IRN ("77aa" and the invoice
    // number) and a signed QR text.
    fs::path useTestGateway() const {
        // The file does not exist until the first invoice arrives; textOf() then gives an empty
        // string.
        const fs::path sent = station.folders().tempDir() / "sent.json";
        const fs::path script = station.folders().tempDir() / "gateway";
        // The stream is a temporary, closed at the end of the statement, so the script is complete
        // on disk before anything runs it. The sed expression picks the digits after "INV_NO": an
        // invoice holding "INV_NO":1001 is answered with "IRN: 77aa1001".
        std::ofstream(script) << "#!/bin/sh\ninvoice=$(cat)\necho \"$invoice\" >> '" << sent.string()
                              << "'\necho \"IRN: 77aa$(echo \"$invoice\" | sed 's/.*\"INV_NO\":\\([0-9]*\\).*/\\1/')\"\n"
                                 "echo 'SignedQRCode: qr.sig'\n";
        // A file written through a stream has no execute permission, and the gateway is run as a
        // program.
        fs::permissions(script, fs::perms::owner_all);
        server::SetEInvoiceGateway(script.string());
        return sent;
    }
    // A file that cannot be opened reads as an empty string, so a missing file shows up in the
    // caller's comparison and not as an error here.
    static std::string textOf(const fs::path& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // First day of the listed period; kApril + days{29} is 30 April, its last day.
    static inline const local_days kApril{year{2024} / 4 / 1};
    // A default member initialiser, so the connection is open before the constructor's body writes
    // the rate and the series through it.
    std::unique_ptr<db::Connection> admin = station.openAdmin();
};

// Lines to bill on the Show day, so the chain lists regions and stations.
class InvoiceListTest : public CargoInvoiceTest {
protected:
    // One delivered line gives the Incoming type something to show, and one booked line does the
    // same for Outgoing, so listApril() can reach the invoice list with either type.
    InvoiceListTest() {
        delivered("ZIZ", 1, 1.0);
        booked("ZIZ", 5001, 1.0, 1, 7);
    }
};

// Covers four outcomes in one run: an origin with chargeable lines, a line too light to charge, an
// origin whose only line has no charge, and an origin ticked after the Show.
TEST_F(CargoInvoiceTest, InvCreateBillsEachTickedOriginAndMarksItsShownLines) {
    // The three weights sit around the charging steps: 0.4 kg is not charged, 0.5 kg is charged as
    // 1 kg and 1.2 kg as 2 kg. That makes 3 kg for ZIZ, and consignment 1 stays unmarked.
    delivered("ZIZ", 1, 0.4);
    delivered("ZIZ", 2, 0.5);
    delivered("ZIZ", 3, 1.2);
    delivered("ZQQ", 4, 1.0);
    manifested("ZQQ", 4, 0.3);  // received under half a kilogram: nothing to charge
    delivered("NRT", 5, 2.0);
    open([&](frmDelvyExpInvoice& screen) {
        // Two messages follow the question: the refusal of NRT and then the closing one. A refused
        // origin does not end the run, so the other invoices are still made and the screen closes
        // the run as usual.
        create(screen, {"ZIZ", "ZQQ"}, {"NRT"}, 2);
        EXPECT_EQ(takePrompts(), (Lines{"Do You Want to Generate Invoice", ChangedSinceShow("NRT"),
                                        "Cargo Invoice generated."}));
        // Inv Create is switched off after a completed run, so the same Show cannot be billed
        // twice from this screen.
        EXPECT_FALSE(screen.cmdInvCreate.enabled());
        for (ui::CommandButton* shown : {&screen.cmdPrint, &screen.cmdInvPDF, &screen.cmdInvoice})
            EXPECT_TRUE(shown->visible()) << shown->name();
        EXPECT_TRUE(screen.cmdInvExcel.enabled());
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        EXPECT_FALSE(screen.prgBar.visible());
        // The bar counts each origin against each grid line. Only ZIZ 2 and ZIZ 3 are on the grid;
        // the refused NRT is counted as an origin too.
        EXPECT_EQ(screen.prgBar.value(), 2 * 3);  // three origins over two grid lines
    });
    const std::vector<Invoice> rows = invoices();
    ASSERT_EQ(rows.size(), 2u);
    // In list order: NRT, picked after Show, has no shown lines to bill
    // and gets no invoice (nor a number).
    const Invoice& ziz = rows[0];
    // The number is the first of the series, both dates are the Show day, and the month is the
    // database the lines came from.
    EXPECT_EQ((Lines{ziz.no, ziz.to, ziz.name, ziz.gst, ziz.month, ziz.user, ziz.from, ziz.till}),
              (Lines{"1001", "ZIZ", "Zirakpur", "33AABCZ1234F1Z2", "ZNPJAN25", "CLERK", "2025-03-05", "2025-03-05"}));
    EXPECT_EQ(ziz.amount, "37.50");  // 1 + 2 kg at 12.5, unrounded
    // 9% of 37.50 is 3.375, stored as 3.38 for CGST and again for SGST, and 37.50 + 3.38 + 3.38
    // gives 44.26. IGST stays at zero although the rate row holds 18 for it.
    EXPECT_EQ((Lines{ziz.cgst, ziz.sgst, ziz.igst}), (Lines{"3.38", "3.38", "0.00"}));
    EXPECT_EQ(ziz.total, "44.26");
    EXPECT_EQ(ziz.active, 1);
    // No chargeable row: nothing charged, no taxes, no GST number.
    const Invoice& zqq = rows[1];
    // An origin that was part of the Show but has nothing to charge still gets an invoice and uses
    // up number 1002, unlike NRT, which uses none.
    EXPECT_EQ((Lines{zqq.no, zqq.amount, zqq.cgst, zqq.sgst, zqq.total, zqq.gst}),
              (Lines{"1002", "0.00", "0.00", "0.00", "0.00", ""}));
    // Only charged lines are marked: ZIZ 1 at 0.4 kg and ZQQ 4 at 0.3 kg are absent.
    EXPECT_EQ(marks(), (Lines{"ZIZ2 1001 12.50 1.000 dated", "ZIZ3 1001 25.00 2.000 dated"}));
}

// The taxes Inv Create stores, each to the paisa with a half paisa going to
// the even one: at 18.50 a kilogram, 1 kg gives 1.665 (1.66) and 3 kg 4.995
// (5.00), beside 2 kg whose 3.33 is exact.
TEST_F(CargoInvoiceTest, InvCreateStoresEachTaxRoundedAHalfPaisaToTheEvenOne) {
    // Odd half-rupee rates are what make the ties: 9% of 18.50 is exactly 1.665. Rounding halves
    // upward would store 1.67 and a total of 21.84 where 21.82 is expected.
    admin->execute("UPDATE CargoRateMaster SET Rate = 18.5");
    delivered("ZIZ", 1, 1.0);
    // 2.5 kg is charged as 3 kg, which gives the 55.50 expected below.
    delivered("ZQQ", 2, 2.5);
    delivered("NRT", 3, 2.0);
    open([&](frmDelvyExpInvoice& screen) { create(screen, {"ZIZ", "ZQQ", "NRT"}); });
    Lines billed;
    for (const Invoice& i : invoices())
        billed.push_back(i.to + " " + i.amount + " " + i.cgst + " " + i.sgst + " " + i.igst + " " + i.total);
    // Sorted by origin, so the test does not depend on the order in which the screen bills them.
    std::sort(billed.begin(), billed.end());
    EXPECT_EQ(billed, (Lines{"NRT 37.00 3.33 3.33 0.00 43.66", "ZIZ 18.50 1.66 1.66 0.00 21.82",
                             "ZQQ 55.50 5.00 5.00 0.00 65.50"}));
}

// The GST rates are those in force on the From date: a rate taking effect
// on that day, not the one of the day before nor the one from the day after.
TEST_F(CargoInvoiceTest, InvCreateChargesTheGstRateTakingEffectOnTheFromDate) {
    // Decimal(rate * 50, 2) is half the rate in exact hundredths: 5 gives 2.50, 12 gives 6.00 and
    // 28 gives 14.00. These rows join the 2017 one from the fixture, so four rates compete and
    // each would give a different tax.
    for (const auto& [day, rate] : {std::pair{kDay - days{1}, 5}, {kDay, 12}, {kDay + days{1}, 28}})
        gMainConnection->execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, ?, ?, ?)",
                                 {dateOf(day), rate, db::Decimal(rate * 50, 2), db::Decimal(rate * 50, 2)});
    delivered("ZIZ", 1, 1.0);
    delivered("ZIZ", 2, 2.0);
    open([&](frmDelvyExpInvoice& screen) { create(screen, {"ZIZ"}); });
    // The rates are read separately because Invoice carries the tax amounts but not the rates they
    // came from.
    const db::Recordset rates = admin->query("SELECT CGST_TAX_RATE, SGST_TAX_RATE FROM TBL_CARGO_INVOICE_DETAILS");
    ASSERT_FALSE(rates.eof());
    EXPECT_EQ(rates.field(std::size_t{0}).asDecimal(2).toString() + " " + rates.field(std::size_t{1}).asDecimal(2).toString(),
              "6.00 6.00");
    const std::vector<Invoice> rows = invoices();
    ASSERT_EQ(rows.size(), 1u);
    // 6% of 37.50 is 2.25 for each tax, so the total is 42.00. The 2017 rate of 9 would have given
    // 3.38 each.
    EXPECT_EQ((Lines{rows[0].amount, rows[0].cgst, rows[0].sgst, rows[0].total}),
              (Lines{"37.50", "2.25", "2.25", "42.00"}));
}

// Two PCs show the same consignments. The other PC invoices ZIZ first; this
// PC's Inv Create then finds ZIZ's lines invoiced and bills them no second
// time, drawing no number for them, while ZQQ is invoiced as shown.
TEST_F(CargoInvoiceTest, ConsignmentsInvoicedOnAnotherPcSinceShowAreNotBilledAgain) {
    delivered("ZIZ", 1, 1.0);
    delivered("ZIZ", 2, 2.0);
    delivered("ZQQ", 3, 1.0);
    // The second PC is a second connection in this process with settings of its own, so the order
    // of events is fixed: this screen shows, the other PC bills, then this screen creates.
    const db::ServerSettings settings = testing::OtherPc(station.settings(), "PC-2");
    const std::unique_ptr<db::Connection> otherPc =
        db::Connection::open(settings, testing::kTestMonth, std::chrono::seconds(30));
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Incoming", "", {"ZIZ", "ZQQ"});
        driver.click("cmdShow");
        // An ASSERT inside the lambda leaves only the lambda; the checks after open() still run.
        ASSERT_EQ(screen.GridRowCount, 3);
        // The other PC's Show of the same day lists the same lines.
        db::Command refill(*otherPc, "sp_RO_DELIVERY_EXP_DETAILS");
        // The same single day that WriteCargoInvoices is given below, written as text.
        refill.addInput("From", db::Value::Kind::Text, "2025-03-05").addInput("To", db::Value::Kind::Text, "2025-03-05");
        refill.execute();
        std::vector<DeliveryLine> shown;
        // Both PCs list the same lines, so this screen's grid supplies the other's. DeliveryLine
        // is filled by position from columns 1 to 4 and 6; column 5 is skipped.
        for (int r = 0; r < screen.GridRowCount; ++r)
            shown.push_back({screen.CellGrid1.CellText(r, 1), screen.CellGrid1.CellText(r, 2),
                             screen.CellGrid1.CellText(r, 3), screen.CellGrid1.CellText(r, 4),
                             screen.CellGrid1.CellText(r, 6)});
        // All three lines are passed but only ZIZ is named as an origin, so ZQQ's line stays open
        // for this screen to bill. This screen's grid is not refreshed and still shows ZIZ's lines
        // as unbilled.
        const CreationOutcome first = WriteCargoInvoices(*otherPc, dateOf(kDay), dateOf(kDay),
                                                         {{"ZIZ", "Zirakpur"}}, shown, {});
        ASSERT_EQ(first.invoices, 1) << first.error;

        // Yes to the question, then one default for the refusal of ZIZ and one for the closing
        // message.
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.answerDefault();
        driver.click("cmdInvCreate");
        EXPECT_EQ(takePrompts(), (Lines{"Do You Want to Generate Invoice", ChangedSinceShow("ZIZ"),
                                        "Cargo Invoice generated."}));
        EXPECT_FALSE(screen.cmdInvCreate.enabled()) << "a new Show is needed";
    });
    const std::vector<Invoice> rows = invoices();
    ASSERT_EQ(rows.size(), 2u);
    // 1001 was drawn by the other PC and 1002 by this one. A number drawn for the refused ZIZ
    // would have pushed ZQQ to 1003.
    EXPECT_EQ((Lines{rows[0].no, rows[0].to, rows[0].amount}), (Lines{"1001", "ZIZ", "37.50"}));
    EXPECT_EQ((Lines{rows[1].no, rows[1].to, rows[1].amount}), (Lines{"1002", "ZQQ", "12.50"}));
    EXPECT_EQ(admin->query("SELECT LastNo FROM NumberSeriesMaster").field(std::size_t{0}).asInteger(), 1002)
        << "no number drawn for the origin refused";
    EXPECT_EQ(marks(), (Lines{"ZIZ1 1001 12.50 1.000 dated", "ZIZ2 1001 25.00 2.000 dated",
                              "ZQQ3 1002 12.50 1.000 dated"}));
}

// Two PCs show the same consignments and press Inv Create at the same
// moment: one bills them, the other is told and bills nothing.
TEST_F(CargoInvoiceTest, TwoPcsCreatingAtOnceBillEachConsignmentOnce) {
    // Twenty lines of 1 kg at 12.5 make 250.00. Billing any line twice, or splitting the lines
    // between the PCs, would show in the amount or in the number of invoices.
    for (int i = 1; i <= 20; ++i) delivered("ZIZ", i, 1.0);
    const fs::path folder = station.folders().root() / "pcs";
    // Each PC leaves a file here once its Show is done, and waits for the other's file before
    // going on.
    const auto shownFile = [&](int pc) { return folder / ("shown-" + std::to_string(pc)); };
    const std::vector<std::string> failures = testing::RunOnPcs(2, folder, [&](int pc) {
        db::ServerSettings settings = station.settings();
        // Each PC gets a host name of its own, PC-0 or PC-1, so that the database sees two
        // clients.
        settings.clientHost = "PC-" + std::to_string(pc);
        // The parent's connections are the parent's: left alone, not closed.
        (void)gMainConnection.release();
        (void)gAdminConnection.release();
        // Both globals are filled with this PC's own connections before the screen is opened.
        gMainConnection = db::Connection::open(settings, testing::kTestMonth, std::chrono::seconds(30));
        gAdminConnection = db::Connection::open(settings, settings.adminDatabase, std::chrono::seconds(30));
        open([&](frmDelvyExpInvoice& screen) {
            choose(screen, "Incoming", "", {"ZIZ"});
            driver.click("cmdShow");
            // Thrown and not asserted, because a PC's failures come back to the test as the
            // strings RunOnPcs returns, which are checked after both have ended.
            if (screen.GridRowCount != 20) throw std::runtime_error("the Show listed too few lines");
            // Both have shown before either creates.
            std::ofstream(shownFile(pc)).put('1');
            // The limit keeps one PC from waiting forever when the other fails before its Show. 1
            // - pc names the other PC, which works for exactly two, numbered 0 and 1.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!fs::exists(shownFile(1 - pc)))
                if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the other PC never showed");
            // The winner and the loser both see the question and one message, so the same two
            // answers fit either outcome.
            driver.answer(ui::MsgResult::Yes);
            driver.answerDefault();
            driver.click("cmdInvCreate");
            // The prompts go through a file so that the test can read them after the PCs have
            // ended. PrintToString is used here and for the expected texts below, so the two can
            // be compared as strings.
            std::ofstream(folder / ("prompts-" + std::to_string(pc))) << ::testing::PrintToString(takePrompts());
        });
    });
    ASSERT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
    std::vector<std::string> told;
    for (int pc = 0; pc < 2; ++pc) told.push_back(textOf(folder / ("prompts-" + std::to_string(pc))));
    // Which PC wins is not fixed, so the texts are sorted, and the expected pair is put in the
    // same order with min and max.
    std::sort(told.begin(), told.end());
    const std::string created = ::testing::PrintToString(Lines{"Do You Want to Generate Invoice", "Cargo Invoice generated."});
    const std::string refused = ::testing::PrintToString(Lines{"Do You Want to Generate Invoice", ChangedSinceShow("ZIZ")});
    EXPECT_EQ(told, (std::vector<std::string>{std::min(created, refused), std::max(created, refused)}));
    const std::vector<Invoice> rows = invoices();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].amount, "250.00");
    // The number is taken from the invoice row and not assumed to be 1001, since the losing PC may
    // have drawn that one.
    EXPECT_EQ(value("SELECT COUNT(*) FROM RunsheetDetails WHERE CARGO_INV_STATUS = 1 AND INV_NO = ?",
                    {db::Value(std::stoll(rows[0].no))}),
              20);
    // Two PCs draw at most one number each for the single origin, hence the upper limit of 1002.
    const std::int64_t drawn = admin->query("SELECT LastNo FROM NumberSeriesMaster").field(std::size_t{0}).asInteger();
    // Where the number commits on its own, a PC that drew one just before
    // the other's marks were made leaves it unused.
    if (gMainConnection->commitsWithAdministration())
        EXPECT_EQ(drawn, 1001) << "no number drawn for the origin refused";
    else
        EXPECT_LE(drawn, 1002);
}

TEST_F(CargoInvoiceTest, ASeriesWithoutNumbersEndsTheRunAndKeepsWhatWasMade) {
    delivered("ZIZ", 1, 1.0);
    delivered("ZQQ", 2, 1.0);
    // With series(1001, 1001) ZIZ takes the only number and ZQQ finds none, so one invoice and its
    // mark stay. With no number at all, nothing is written.
    struct Case {
        const char* what;
        long long first, last;
        std::size_t invoices;
        Lines marked;
    } cases[] = {{"none at the first origin", 0, 0, 0, {}},
                 {"none at the second origin", 1001, 1001, 1, {"ZIZ1 1001 12.50 1.000 dated"}}};
    for (const Case& c : cases) {
        // Each case starts from unbilled lines: the invoices of the case before are removed and
        // its marks cleared, or the Show would no longer offer them.
        admin->execute("DELETE FROM TBL_CARGO_INVOICE_DETAILS");
        gMainConnection->execute("UPDATE RunsheetDetails SET CARGO_INV_STATUS = 0, INV_NO = NULL");
        series(c.first, c.last);
        open([&](frmDelvyExpInvoice& screen) {
            // Only one message follows the question, because running out of numbers ends the run
            // without the closing "Cargo Invoice generated."
            create(screen, {"ZIZ", "ZQQ"});
            EXPECT_EQ(takePrompts(), (Lines{"Do You Want to Generate Invoice",
                                            "There is No Starting and Ending Number Settings for this Branch. "
                                            "Kindly Contact Administrator"}))
                << c.what;
            // A run that breaks off leaves Inv Create enabled, unlike one that closes with an
            // origin refused.
            EXPECT_TRUE(screen.cmdInvCreate.enabled()) << c.what;
        });
        EXPECT_EQ(invoices().size(), c.invoices) << c.what;
        EXPECT_EQ(marks(), c.marked) << c.what;
    }
}

// A failure while the second origin's lines are marked takes back its
// invoice row and marks; the first origin's stay.
TEST_F(CargoInvoiceTest, AFailingOriginIsRolledBackAndEndsTheRun) {
    delivered("ZIZ", 1, 1.0);
    delivered("ZQQ", 2, 1.0);
    // The trigger fails any update of a ZQQ line, which is the marking step, so ZIZ is complete by
    // then. Each engine needs its own trigger syntax.
    if (station.engine() == db::Engine::Postgres) {
        // The function body is itself a quoted string, so every quote inside it is doubled.
        gMainConnection->execute("CREATE FUNCTION refuse_zqq() RETURNS trigger LANGUAGE plpgsql AS "
                                 "'BEGIN IF NEW.origin = ''ZQQ'' THEN RAISE EXCEPTION ''disk full''; END IF; "
                                 "RETURN NEW; END'");
        gMainConnection->execute("CREATE TRIGGER refuse_zqq BEFORE UPDATE ON RunsheetDetails FOR EACH ROW "
                                 "EXECUTE FUNCTION refuse_zqq()");
    } else {
        // ABORT undoes only the failing statement and leaves the transaction open, so ZQQ's
        // invoice row goes away only if the code under test rolls back.
        gMainConnection->execute("CREATE TRIGGER refuse_zqq BEFORE UPDATE ON RunsheetDetails "
                                 "WHEN NEW.Origin = 'ZQQ' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    open([&](frmDelvyExpInvoice& screen) {
        create(screen, {"ZIZ", "ZQQ"});
        const Lines prompts = takePrompts();
        ASSERT_EQ(prompts.size(), 2u);
        // The middle of the message carries the database's own words, which differ by engine, so
        // only the opening, the cause and the count are checked.
        EXPECT_EQ(prompts[1].rfind("The invoice of ZQQ was not created: ", 0), 0u) << prompts[1];
        EXPECT_NE(prompts[1].find("disk full"), std::string::npos) << prompts[1];
        EXPECT_NE(prompts[1].find("1 invoice(s) were created before it."), std::string::npos) << prompts[1];
        EXPECT_TRUE(screen.cmdInvCreate.enabled());
    });
    const std::vector<Invoice> rows = invoices();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].to, "ZIZ");
    // The surviving number is read from the row, so the test does not depend on which number ZIZ
    // drew.
    EXPECT_EQ(marks(), Lines{"ZIZ1 " + rows[0].no + " 12.50 1.000 dated"});
}

TEST_F(CargoInvoiceTest, InvCreateNeedsAnIncomingShowOnTheGrid) {
    // The booked line gives the Outgoing Show something to list, so the refusal comes from the
    // type shown and not from an empty grid.
    booked("ZIZ", 5001, 1.0, 1, 7);
    delivered("ZIZ", 1, 1.0);
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Outgoing", "", {"ZIZ"});
        driver.click("cmdShow");
        // A single default answer: the refusal comes before the question is asked.
        driver.answerDefault();
        driver.click("cmdInvCreate");
        EXPECT_EQ(takePrompts(), Lines{"Show the Incoming consignments before creating invoices"});
        // Answering No writes nothing either.
        choose(screen, "Incoming", "", {"ZIZ"});
        // A new Show is needed after the type changes; the question then appears, and No leaves
        // the button enabled for another try.
        driver.click("cmdShow");
        driver.answer(ui::MsgResult::No);
        driver.click("cmdInvCreate");
        EXPECT_EQ(takePrompts(), Lines{"Do You Want to Generate Invoice"});
        EXPECT_TRUE(screen.cmdInvCreate.enabled());
    });
    EXPECT_TRUE(invoices().empty());
    EXPECT_TRUE(marks().empty());
}

// The marking leaves out the origins the list leaves out, so an origin such
// as TCG has its lines marked and drops out of the next Show.
TEST_F(CargoInvoiceTest, AnInvoicedOriginsLinesAreNotOfferedAgain) {
    // TCG is added to the city table first, so that the origin has a name and a region.
    gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName, Region) VALUES ('TCG', 'Tcg', 'EAST')");
    delivered("TCG", 1, 1.0);
    open([&](frmDelvyExpInvoice& screen) {
        create(screen, {"TCG"});
        EXPECT_EQ(takePrompts(), (Lines{"Do You Want to Generate Invoice", "Cargo Invoice generated."}));
        // Return on the region box makes the screen look up its origins again. TCG's only line is
        // now marked, so the list comes back empty.
        driver.focus("cboRegion");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"There is No Destination"});
    });
    EXPECT_EQ(marks(), Lines{"TCG1 1001 12.50 1.000 dated"});
}

// With nothing ticked no number is drawn, yet the run closes as usual.
TEST_F(CargoInvoiceTest, NothingTickedWritesNothingAndStillCloses) {
    delivered("ZIZ", 1, 1.0);
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Incoming", "", {"ZIZ"});
        driver.click("cmdShow");
        // Unticked after the Show, so the grid still holds ZIZ's line while no origin is chosen.
        screen.lstDestn.setSelected(0, false);
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdInvCreate");
        EXPECT_EQ(takePrompts(), (Lines{"Do You Want to Generate Invoice", "Cargo Invoice generated."}));
        EXPECT_FALSE(screen.cmdInvCreate.enabled());
        EXPECT_TRUE(screen.cmdInvoice.visible() && screen.cmdPrint.visible() && screen.cmdInvPDF.visible());
    });
    EXPECT_TRUE(invoices().empty());
    // LastNo is still null, as it is before the first draw from a series.
    EXPECT_TRUE(admin->query("SELECT LastNo FROM NumberSeriesMaster").field(std::size_t{0}).isNull());
}

TEST_F(InvoiceListTest, TheInvoiceListShowsTheInvoicesWhosePeriodLiesWithin) {
    // The period asked for is 1 to 30 April. 1001 lies inside it, 1002 touches both ends and still
    // counts, and 1003 starts on 25 March and is left out although it ends inside.
    invoiceRow(1001, "ZIZ", kApril, kApril + days{14}, db::Decimal(10050, 2), {}, {});
    invoiceRow(1002, "ZQQ", kApril, kApril + days{29}, 200, 1, "IRN-2");
    invoiceRow(1003, "NRT", kApril - days{7}, kApril + days{9}, 50, 0, {});
    open([&](frmDelvyExpInvoice& screen) {
        listApril(screen);
        grid::CellGrid& grid = screen.CellGrid1;
        EXPECT_EQ(headings(grid),
                  (Lines{"SLNO", "TRAN_DATE", "INV_NO", "INV_DATE", "INV_TO", "DESTINATION", "FROM_DATE", "TO_DATE",
                         "INV_AMOUNT", "IGST_STATUS", "IGST_RATE", "IGST_AMT", "CGST_TAX_RATE", "CGST_TAX_AMT",
                         "SGST_TAX_RATE", "SGST_TAX_AMT", "TOTAL_AMOUNT", "GST_ID", "API_STATUS", "GST_IRN"}));
        ASSERT_EQ(grid.Rows(), 2);
        EXPECT_EQ(screen.GridRowCount, 2);
        // Empty fields show as "0" in this list: GST_ID, API_STATUS and GST_IRN are null in the
        // row written above.
        EXPECT_EQ(row(grid, 0),
                  (Lines{"1", "2024-04-15", "1001", "2024-04-15", "ZIZ", "Zirakpur", "2024-04-01", "2024-04-15",
                         "100.50", "0", "0.00", "0.00", "9.00", "1.50", "9.00", "1.25", "0.00", "0", "0", "0"}));
        EXPECT_EQ(grid.CellText(1, 2), "1002");
        EXPECT_EQ(grid.CellText(1, 19), "IRN-2");
        struct Presented {
            int col;
            double width;
            int alignment, type;
            const char* format;
        // Invoice numbers and statuses are text columns: shown as they are,
        // with no sum in the totals line.
        } presented[] = {{0, 1000, 4, 0, ""},  {1, 1300, 6, 2, "dd-MMM-yyyy"}, {2, 1800, 4, 0, ""},
                         {4, 1800, 4, 0, ""},  {8, 1800, 6, 1, "0.00"},        {9, 1800, 4, 0, ""},
                         {18, 1800, 4, 0, ""}, {19, 1800, 4, 0, ""}};
        // Widths are compared with a tolerance of 15 units, the other properties exactly.
        for (const Presented& p : presented) {
            EXPECT_NEAR(grid.ColWidth(p.col), p.width, 15) << p.col;
            EXPECT_EQ(grid.ColAlignment(p.col), p.alignment) << p.col;
            EXPECT_EQ(grid.ColType(p.col), p.type) << p.col;
            EXPECT_EQ(grid.ColFormat(p.col), p.format) << p.col;
        }
        // 100.50 + 200.00, the two rows listed; the 50 of the invoice left out is not in the sum.
        EXPECT_DOUBLE_EQ(grid.TotalsCol(8), 300.5);
        EXPECT_EQ(grid.TotalsLineCaption(0), "Total");
        EXPECT_TRUE(grid.TotalsLineShow());
        for (ui::CommandButton* shown : {&screen.cmdPrint, &screen.cmdInvPDF})
            EXPECT_TRUE(shown->visible() && shown->enabled()) << shown->name();
    });
}

TEST_F(InvoiceListTest, TheOutgoingInvoiceListLeavesTheGridEmpty) {
    invoiceRow(1001, "ZIZ", kApril, kApril + days{14}, 100, 0, {});
    open([&](frmDelvyExpInvoice& screen) {
        listApril(screen, "Outgoing");
        EXPECT_EQ(screen.CellGrid1.Cols(), 0);
        EXPECT_EQ(screen.CellGrid1.Rows(), 0);
        EXPECT_EQ(screen.GridRowCount, 0);
        // The Outgoing type uses the other grid, where its heading can be seen.
        EXPECT_EQ(screen.msgGrid.textMatrix(0, 1), "Bk. Date");
        EXPECT_TRUE(screen.cmdPrint.visible() && screen.cmdInvPDF.visible());
        // No message and no job: Print just moves the focus on to Exit.
        driver.click("cmdPrint");
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        EXPECT_TRUE(takePrompts().empty());
    });
}

// The gateway answers with an IRN and keeps what it was sent.
TEST_F(InvoiceListTest, UploadSendsTheTickedInvoicesNotYetUploadedOnce) {
    const fs::path sent = useTestGateway();
    // The statuses are null, 1, 0 and 0. Null and 0 both count as not yet uploaded.
    invoiceRow(1001, "ZIZ", kApril, kApril + days{14}, 100, {}, {});
    invoiceRow(1002, "ZQQ", kApril, kApril + days{14}, 100, 1, "IRN-2");
    invoiceRow(1003, "NRT", kApril, kApril + days{14}, 100, 0, {});
    invoiceRow(1004, "ZIZ", kApril, kApril + days{14}, 100, 0, {});
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Incoming", "", {});
        // Without the invoice list on the grid the upload stops at one message and asks no
        // question.
        driver.answerDefault();
        driver.click("cmdInvUpload");
        EXPECT_EQ(takePrompts(), Lines{"Show Inv Details first"});
        listApril(screen);
        // 1001, 1002 and 1004 are ticked. 1002 already has status 1 and is passed over, so the
        // message counts two.
        for (int r : {0, 1, 3}) screen.CellGrid1.RowChecked(r, true);
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdInvUpload");
        EXPECT_EQ(takePrompts(), (Lines{"Are You Sure To Upload Delivery E-Invoice",
                                        "Successfully Data Uploaded. Please check it GST Portal\n2 invoices were sent."}));
        // The list is read again: the statuses are the server's.
        EXPECT_EQ(screen.CellGrid1.CellText(0, 18), "1");
        EXPECT_EQ(screen.CellGrid1.CellText(0, 19), "77aa1001");
        // 1003 was not ticked, so its status is unchanged and it is the one left for the next
        // attempt.
        EXPECT_EQ(screen.CellGrid1.CellText(2, 18), "0");
        // All four are ticked, but the other three are uploaded by now, so only 1003 is tried.
        for (int r = 0; r < 4; ++r) screen.CellGrid1.RowChecked(r, true);
        server::SetEInvoiceGateway("");
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdInvUpload");
        const Lines prompts = takePrompts();
        ASSERT_EQ(prompts.size(), 2u);
        EXPECT_EQ(prompts[1].rfind("The invoice 1003 was not ", 0), 0u) << prompts[1];
        // The search starts at position 1 to step over the match at the start, so a second mention
        // anywhere would be found.
        EXPECT_EQ(prompts[1].find("The invoice", 1), std::string::npos) << "told once: " << prompts[1];
        EXPECT_EQ(prompts[1].find("Successfully"), std::string::npos);
        EXPECT_NE(prompts[1].find("0 invoices were sent."), std::string::npos) << prompts[1];
        driver.answer(ui::MsgResult::No);
        driver.click("cmdInvUpload");
        EXPECT_EQ(takePrompts(), Lines{"Are You Sure To Upload Delivery E-Invoice"});
        EXPECT_EQ(driver.focusedName(), "cmdExit");
    });
    const std::string text = textOf(sent);
    // The script adds one line for each invoice, so two lines prove that nothing was sent twice
    // over the three clicks.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_NE(text.find("\"INV_NO\":1001,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"INV_NO\":1004,"), std::string::npos) << text;
}

// Each ticked invoice prints as a job of its own, with the list's taxes.
TEST_F(InvoiceListTest, PrintPrintsEachTickedInvoiceWithItsListValues) {
    invoiceRow(1001, "ZIZ", kApril, kApril + days{14}, 100, 0, {});
    invoiceRow(1002, "ZQQ", kApril, kApril + days{14}, 200, 0, {});
    invoiceRow(1003, "NRT", kApril, kApril + days{14}, 300, 0, {});
    // Each invoice gets one marked run sheet line in April carrying its number, so that there is
    // something to print under it.
    for (auto [origin, invoice] : {std::pair{"ZIZ", 1001}, {"ZQQ", 1002}, {"NRT", 1003}})
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                                 "ReasonCode, CARGO_INV_STATUS, INV_NO, INV_DATE, DELVY_AMOUNT, CARGO_WGT) "
                                 "VALUES (1234, ?, ?, 7, 'DE', 1, ?, ?, 100, 8)",
                                 {dateOf(kApril + days{2}), origin, invoice, dateOf(kApril + days{2})});
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Incoming", "", {"ZIZ"});
        driver.click("cmdShow");
        driver.answerDefault();
        // Made visible by hand so that the click reaches the handler, whose own check for the
        // invoice list is what is tested here.
        screen.cmdPrint.setVisible(true);
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"Show Inv Details first"});
        listApril(screen);
        driver.click("cmdPrint");  // nothing ticked
        EXPECT_TRUE(printer->jobs().empty());
        // Rows 0 and 2 are 1001 and 1003, which become jobs 0 and 1; 1002 between them is left
        // unticked.
        screen.CellGrid1.RowChecked(0, true);
        screen.CellGrid1.RowChecked(2, true);
        driver.click("cmdPrint");
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        // With the type changed to Outgoing the same ticks print nothing, so the count below stays
        // at two.
        screen.cboType.setText("Outgoing");
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printer->jobs().size(), 2u);
    // Looks through every page of the job, so the text may stand on any of them.
    const auto has = [&](std::size_t job, const std::string& text) {
        for (std::size_t p = 0; p < printer->jobs()[job].pages.size(); ++p)
            for (const std::string& line : printer->lineTexts(job, p))
                if (line.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(0, "Inv. No.: 1001"));
    EXPECT_TRUE(has(0, "ZIZ - Zirakpur"));
    // 1.50 and 1.25 are the stored values. 9% of 100 would be 9.00, so a print that recomputed the
    // taxes would fail here.
    EXPECT_TRUE(has(0, "CGST Amount @  9.00" + std::string(7, ' ') + "    1.50"));
    EXPECT_TRUE(has(0, "SGST Amount @  9.00" + std::string(7, ' ') + "    1.25"));
    EXPECT_TRUE(has(1, "Inv. No.: 1003"));
}

// What the portal is sent as the invoice's total is the amount payable the
// printed invoice shows: 75.00 and 6.75 CGST and SGST each print 88.00
// (a half to the even rupee), not the 88.50 stored.
TEST_F(InvoiceListTest, ThePortalIsSentTheAmountPayableThePrintShows) {
    const fs::path sent = useTestGateway();
    // Written out in full because invoiceRow() fixes the taxes and the total, and this case needs
    // a total that ends in exactly half a rupee.
    admin->execute("INSERT INTO TBL_CARGO_INVOICE_DETAILS (TRAN_DATE, INV_NO, INV_DATE, INV_TO, Destination, "
                   "FROM_DATE, TO_DATE, INV_AMOUNT, IGST_STATUS, IGST_RATE, IGST_AMT, CGST_TAX_RATE, CGST_TAX_AMT, "
                   "SGST_TAX_RATE, SGST_TAX_AMT, TOTAL_AMOUNT, API_STATUS) "
                   "VALUES (?, 1001, ?, 'ZIZ', 'Zirakpur', ?, ?, 75, 0, 0, 0, 9, 6.75, 9, 6.75, 88.5, 0)",
                   {dateOf(kApril), dateOf(kApril), dateOf(kApril), dateOf(kApril + days{14})});
    // The two lines add up to the invoice's 75.00.
    for (auto [number, amount] : {std::pair{7, 50}, {8, 25}})
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                                 "ReasonCode, CARGO_INV_STATUS, INV_NO, INV_DATE, DELVY_AMOUNT, CARGO_WGT) "
                                 "VALUES (1234, ?, 'ZIZ', ?, 'DE', 1, 1001, ?, ?, 2)",
                                 {dateOf(kApril + days{2}), number, dateOf(kApril + days{2}), amount});
    open([&](frmDelvyExpInvoice& screen) {
        listApril(screen);
        screen.CellGrid1.RowChecked(0, true);
        driver.click("cmdPrint");
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdInvUpload");
        EXPECT_EQ(takePrompts().size(), 2u);
    });
    ASSERT_EQ(printer->jobs().size(), 1u);
    std::string payable;
    // The amount is the last word of the "Amount Payable" line, taken as printed so that it can be
    // compared with the text sent.
    for (std::size_t p = 0; p < printer->jobs()[0].pages.size(); ++p)
        for (const std::string& line : printer->lineTexts(0, p))
            if (line.find("Amount Payable") != std::string::npos) payable = line.substr(line.find_last_of(' ') + 1);
    EXPECT_EQ(payable, "88.00");
    // The closing brace ties the match to the whole value, which comes last in the invoice sent.
    EXPECT_NE(textOf(sent).find("\"TOTAL_AMOUNT\":" + payable + "}"), std::string::npos) << textOf(sent);
}

// Sorted by a heading, the list is walked in the order shown: the ticked
// invoices print and upload from the top of the sorted list down.
TEST_F(InvoiceListTest, PrintAndUploadWalkTheTickedRowsInTheSortedOrder) {
    const fs::path sent = useTestGateway();
    for (auto [origin, invoice] : {std::pair{"ZIZ", 1001}, {"ZQQ", 1002}, {"NRT", 1003}}) {
        invoiceRow(invoice, origin, kApril, kApril + days{14}, 100, 0, {});
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                                 "ReasonCode, CARGO_INV_STATUS, INV_NO, INV_DATE, DELVY_AMOUNT, CARGO_WGT) "
                                 "VALUES (1234, ?, ?, 7, 'DE', 1, ?, ?, 100, 8)",
                                 {dateOf(kApril + days{2}), origin, invoice, dateOf(kApril + days{2})});
    }
    open([&](frmDelvyExpInvoice& screen) {
        listApril(screen);
        grid::CellGrid& grid = screen.CellGrid1;
        grid.Sort(2, 1);  // INV_NO, descending
        ASSERT_EQ((Lines{grid.CellText(0, 2), grid.CellText(1, 2), grid.CellText(2, 2)}),
                  (Lines{"1003", "1002", "1001"}));
        // Rows are counted as displayed after the sort, so 0 and 2 are 1003 and 1001.
        grid.RowChecked(0, true);
        grid.RowChecked(2, true);
        driver.click("cmdPrint");
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdInvUpload");
        EXPECT_EQ(takePrompts().size(), 2u);
    });
    ASSERT_EQ(printer->jobs().size(), 2u);
    // "Inv. No.: " is ten characters long, and the four after it are the number. A page without it
    // gives an empty string.
    const auto printedNumber = [&](std::size_t job) {
        for (const std::string& line : printer->lineTexts(job, 0))
            if (const std::size_t at = line.find("Inv. No.: "); at != std::string::npos) return line.substr(at + 10, 4);
        return std::string();
    };
    EXPECT_EQ((Lines{printedNumber(0), printedNumber(1)}), (Lines{"1003", "1001"}));
    const std::string text = textOf(sent);
    // The gateway appends invoices as they arrive, so an earlier position in the file means sent
    // earlier.
    const std::size_t first = text.find("\"INV_NO\":1003,"), second = text.find("\"INV_NO\":1001,");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, second) << text;
    EXPECT_EQ(text.find("\"INV_NO\":1002,"), std::string::npos) << text;
}

TEST_F(InvoiceListTest, TheExportsNameTheirFileByStemAndPeriod) {
    invoiceRow(1001, "ZIZ", kApril + days{4}, kApril + days{14}, 100, 0, {});
    open([&](frmDelvyExpInvoice& screen) {
        listApril(screen);
        // The From date moves after the list was read, so the file name must come from the dates
        // on the screen at the time of the export.
        screen.dtpFromDate.setValue(At(kApril + days{4}));
        struct Case {
            const char* button;
            const char* type;
            const char* file;  // nullptr: nothing written
        } cases[] = {{"cmdExcel", "Incoming", "Incoming_Cargo_Details_05Apr24_30Apr24.csv"},
                     {"cmdExcel", "Outgoing", "Outgoing_Cargo_Details_05Apr24_30Apr24.csv"},
                     {"cmdDelvyExcel", "Incoming", "Delivery_Expenses_Details_05Apr24_30Apr24.csv"},
                     {"cmdInvExcel", "Incoming", "Cargo_Inv_Details_05Apr24_30Apr24.csv"}};
        for (const Case& c : cases) {
            screen.cboType.setText(c.type);
            // Answers the offer to open the file, so that no other program is started.
            driver.answer(ui::MsgResult::No);
            driver.click(c.button);
            const fs::path file = ExcelExportFolder() / c.file;
            ASSERT_TRUE(fs::exists(file)) << c.file;
            std::ifstream in(file);
            std::string first;
            std::getline(in, first);
            // All four exports begin with the same report title of 24 characters, whatever their
            // file is called.
            EXPECT_EQ(first.substr(0, 24), "Delivery_Expenses_Report") << c.file;
            EXPECT_EQ(driver.focusedName(), "CellGrid1");
            EXPECT_EQ(takePrompts(), Lines{"File " + std::string(c.file) +
                                           " was saved to your Application Excel path " +
                                           ExcelExportFolder().string() + ".\r\nDo you want to open it?"});
        }
        screen.cboType.setText("Incoming");
        // 11 May lies after the To date of 30 April, so no invoice fits the period, and the export
        // meets an empty grid.
        screen.dtpFromDate.setValue(At(kApril + days{40}));
        driver.click("cmdInvoice");
        driver.answerDefault();
        driver.click("cmdInvExcel");
        EXPECT_EQ(takePrompts(), Lines{"No grid rows to export."});
    });
}

} // namespace
} // namespace despatchly::invoices
