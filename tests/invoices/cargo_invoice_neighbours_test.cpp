// Inv Create's marks beside lines that differ in one element from the
// ones it bills: the consignment's line on another run sheet of the day,
// the same consignment and run sheet number on the day before, and a line
// of the day not delivered. Each billed line takes its own charge; the
// others stay unmarked.

#include "invoice_screen_station.h"

namespace despatchly::invoices {
namespace {

class CargoMarkNeighbours : public InvoiceScreenStation {
protected:
    CargoMarkNeighbours() {
        gMonthDatabase = testing::kTestMonth;
        gUserName = "CLERK";
        admin->execute("DELETE FROM CargoRateMaster");
        admin->execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, 12.5)", {dateOf(kDay - days{30})});
        admin->execute("DELETE FROM NumberSeriesMaster");
        admin->execute("INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) "
                       "VALUES ('MO', 'CARGO-INVOICE', 1001, 1999)");
        gMainConnection->execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, 18, 9, 9)",
                                 {db::DateTime::date(2017, 7, 1)});
    }
    void line(long long runsheetNo, local_days day, const char* reason, double weight) {
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                                 "ReasonCode, CARGO_INV_STATUS, Weight, NoOfPcs) VALUES (?, ?, 'ZIZ', 7, ?, 0, ?, 1)",
                                 {runsheetNo, dateOf(day), reason, weight});
    }
    std::unique_ptr<db::Connection> admin = station.openAdmin();
};

TEST_F(CargoMarkNeighbours, EachShownLineIsMarkedWithItsOwnChargeAndNoOtherLine) {
    line(1234, kDay, "DE", 1.0);
    line(1235, kDay, "DE", 2.0);          // the consignment on another run sheet of the day
    line(1234, kDay - days{1}, "DE", 4.0); // the same run sheet number and consignment the day before
    line(1236, kDay, "DC", 8.0);          // not delivered
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Incoming", "", {"ZIZ"});
        driver.click("cmdShow");
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdInvCreate");
        EXPECT_EQ(takePrompts(), (Lines{"Do You Want to Generate Invoice", "Cargo Invoice generated."}));
    });
    Lines lines;
    for (db::Recordset r = gMainConnection->query(
             "SELECT RunsheetNo, RunsheetDate, COALESCE(CARGO_INV_STATUS, 0), COALESCE(INV_NO, 0), DELVY_AMOUNT "
             "FROM RunsheetDetails ORDER BY RunsheetDate, RunsheetNo");
         !r.eof(); r.moveNext())
        lines.push_back(r.field(std::size_t{0}).asText() + " " +
                        std::to_string(r.field(std::size_t{1}).asDateTime().dateOnly().day) + " " +
                        r.field(std::size_t{2}).asText() + " " + r.field(std::size_t{3}).asText() + " " +
                        (r.field(std::size_t{4}).isNull() ? "-" : r.field(std::size_t{4}).asDecimal(2).toString()));
    EXPECT_EQ(lines, (Lines{"1234 4 0 0 -", "1234 5 1 1001 12.50", "1235 5 1 1001 25.00", "1236 5 0 0 -"}));
    EXPECT_EQ(admin->query("SELECT INV_AMOUNT FROM TBL_CARGO_INVOICE_DETAILS").field(std::size_t{0}).asDecimal(2)
                  .toString(),
              "37.50");
}

// A shown line whose delivery is changed after Show is no delivered line to
// bill any more: its origin gets no invoice and its lines no mark.
TEST_F(CargoMarkNeighbours, ALineNoLongerDeliveredSinceShowStopsItsOrigin) {
    line(1234, kDay, "DE", 1.0);
    line(1235, kDay, "DE", 2.0);
    open([&](frmDelvyExpInvoice& screen) {
        choose(screen, "Incoming", "", {"ZIZ"});
        driver.click("cmdShow");
        gMainConnection->execute("UPDATE RunsheetDetails SET ReasonCode = 'DC' WHERE RunsheetNo = 1235");
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.answerDefault();
        driver.click("cmdInvCreate");
        const Lines prompts = takePrompts();
        ASSERT_GE(prompts.size(), 2u);
        EXPECT_EQ(prompts[1].rfind("No invoice was made for ZIZ: its consignments changed since Show", 0), 0u)
            << prompts[1];
    });
    EXPECT_EQ(admin->query("SELECT COUNT(*) FROM TBL_CARGO_INVOICE_DETAILS").field(std::size_t{0}).asInteger(), 0);
    EXPECT_EQ(gMainConnection->query("SELECT COUNT(*) FROM RunsheetDetails WHERE COALESCE(CARGO_INV_STATUS, 0) <> 0")
                  .field(std::size_t{0})
                  .asInteger(),
              0);
}

} // namespace
} // namespace despatchly::invoices
