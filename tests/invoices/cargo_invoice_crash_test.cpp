// Inv Create killed at each write to the monthly file and to the
// administration file in turn, then the program started again: no line is
// ever billed to an invoice that does not exist, no invoice stands without
// its lines, the next Show and Inv Create bill what is left, and both files
// are whole.

#include "common/shared_state.h"
#include "invoices/cargo_invoice_creation.h"
#include "platform/db/command.h"
#include "platform/db/write_fault.h"
#include "server/database_names.h"
#include "support/crash_child.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>

namespace despatchly::invoices {
namespace {

// Far more writes than one run makes: the last round's run finishes.
constexpr int kMostWrites = 60;
const db::DateTime kDay = db::DateTime::date(2025, 3, 5);
const InvoiceOrigin kOrigin{"ZIZ", "Zirakpur"};

class CargoInvoiceCrash : public ::testing::Test {
protected:
    CargoInvoiceCrash() {
        common::gMonthDatabase = testing::kTestMonth;
        common::gUserName = "CLERK";
        common::gDrsPrefix = "DZNP";
        auto admin = station.openAdmin();
        admin->execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, 12.5)",
                       {db::DateTime::date(2025, 1, 1)});
        admin->execute("INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) "
                       "VALUES ('MO', 'CARGO-INVOICE', 1001, 1999)");
        month().execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, 18, 9, 9)",
                        {db::DateTime::date(2017, 7, 1)});
        month().execute("INSERT INTO CityMaster (CityCode, CityName, Region) VALUES ('ZIZ', 'Zirakpur', 'SOUTH')");
    }

    // The test's own connection, opened again after each killed run, as the
    // program started again would.
    db::Connection& month() {
        if (!month_) month_ = station.openMonth();
        return *month_;
    }
    void closeMonth() { month_.reset(); }
    std::int64_t value(const std::string& sql, const db::Params& params = {}) {
        db::Recordset r = month().query(sql, params);
        return r.eof() || r.field(0).isNull() ? 0 : r.field(0).asInteger();
    }

    // A round's two delivered consignments, 1 and 2 kg.
    void deliver(int round) {
        for (int i = 1; i <= 2; ++i)
            month().execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                            "ReasonCode, CARGO_INV_STATUS, Weight, NoOfPcs) VALUES (1234, ?, 'ZIZ', ?, 'DE', 0, ?, 1)",
                            {kDay, round * 10 + i, i});
    }
    // Show: the work table refilled for the day, and the delivery list of
    // the lines not yet invoiced.
    std::vector<DeliveryLine> show() {
        db::Command refill(month(), "sp_RO_DELIVERY_EXP_DETAILS");
        refill.addInput("From", db::Value::Kind::Text, "2025-03-05").addInput("To", db::Value::Kind::Text, "2025-03-05");
        refill.execute();
        std::vector<DeliveryLine> lines;
        for (db::Recordset r = month().query("SELECT ConsignmentNo, Weight FROM RunsheetDetails "
                                             "WHERE COALESCE(CARGO_INV_STATUS, 0) = 0 ORDER BY ConsignmentNo");
             !r.eof(); r.moveNext()) {
            const std::int64_t kilograms = std::llround(r.field(1).asDouble());
            lines.push_back({"2025-03-05", "DZNP1234", "ZIZ" + r.field(0).asText(), std::to_string(kilograms),
                             db::Decimal(kilograms * 1250, 2).toString()});
        }
        return lines;
    }
    CreationOutcome create(db::Connection& connection, const std::vector<DeliveryLine>& lines) {
        return WriteCargoInvoices(connection, kDay, kDay, {kOrigin}, lines, {});
    }

    // What the files hold, read as the program started again reads them.
    struct Holdings {
        int lines = 0;              // of the rounds so far
        int invoiced = 0;           // marked as on an invoice
        int orphans = 0;            // marked as on an invoice that does not exist
        int invoicesWithoutLines = 0;
        std::map<std::int64_t, int> linesOf;  // invoice number: its lines, however marked
    };
    Holdings holdings() {
        Holdings h;
        h.lines = static_cast<int>(value("SELECT COUNT(*) FROM RunsheetDetails"));
        h.invoiced = static_cast<int>(value("SELECT COUNT(*) FROM RunsheetDetails WHERE CARGO_INV_STATUS = 1"));
        h.orphans = static_cast<int>(
            value("SELECT COUNT(*) FROM RunsheetDetails d WHERE CARGO_INV_STATUS = 1 AND NOT EXISTS (SELECT 1 FROM "
                  "VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS i WHERE i.INV_NO = d.INV_NO)"));
        for (db::Recordset r = month().query(
                 "SELECT i.INV_NO, (SELECT COUNT(*) FROM RunsheetDetails d WHERE d.INV_NO = i.INV_NO) "
                 "FROM VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS i");
             !r.eof(); r.moveNext()) {
            h.linesOf[r.field(0).asInteger()] = static_cast<int>(r.field(1).asInteger());
            if (r.field(1).asInteger() == 0) ++h.invoicesWithoutLines;
        }
        return h;
    }

    testing::TestStation station;
    std::unique_ptr<db::Connection> month_;
};

TEST_F(CargoInvoiceCrash, AKilledRunLeavesEachInvoiceWithItsLinesOrNeither) {
    ASSERT_EQ(station.engine(), db::Engine::Sqlite);
    const std::filesystem::path out = station.folders().tempDir() / "created";
    int unusedNumbers = 0, withdrawn = 0, finishedLater = 0, nth = 1;
    for (;; ++nth) {
        ASSERT_LE(nth, kMostWrites) << "the run never finished";
        SCOPED_TRACE("killed at write " + std::to_string(nth));
        deliver(nth);
        const std::vector<DeliveryLine> lines = show();
        ASSERT_EQ(lines.size(), 2u);
        const std::int64_t counterBefore = value("SELECT LastNo FROM VERURORAZIRIRE..NumberSeriesMaster");
        const std::size_t invoicesBefore = holdings().linesOf.size();
        closeMonth();
        // The killed run is the program whose Show filled the work table.
        db::ServerSettings showing = station.settings();
        showing.runKey = db::programRunKey();
        const testing::ChildEnd end = testing::RunInChild(station.folders().tempDir(), [&] {
            auto connection = db::Connection::open(showing, testing::kTestMonth, server::kMonthConnectionTimeout);
            db::EndProcessAtWrite(nth);
            const CreationOutcome outcome = create(*connection, lines);
            db::EndProcessAtWrite(0);
            if (outcome.end != CreationOutcome::End::Completed || outcome.invoices != 1)
                throw std::runtime_error("the run made " + std::to_string(outcome.invoices) + " invoices: " +
                                         outcome.error);
        });

        // The program started again: no line on an invoice that does not
        // exist, no invoice without its two lines.
        EXPECT_EQ(testing::IntegrityOf(month()), "ok") << "both files whole";
        Holdings h = holdings();
        EXPECT_EQ(h.orphans, 0);
        EXPECT_EQ(h.invoicesWithoutLines, 0);
        for (const auto& [number, count] : h.linesOf) EXPECT_EQ(count, 2) << "invoice " << number;
        const std::int64_t counter = value("SELECT LastNo FROM VERURORAZIRIRE..NumberSeriesMaster");
        EXPECT_GE(counter, h.linesOf.empty() ? 0 : h.linesOf.rbegin()->first) << "the series is behind an invoice";

        if (end == testing::ChildEnd::Crashed) {
            const bool invoiceWritten = h.linesOf.size() > invoicesBefore;
            const std::int64_t markedUnbilled = value("SELECT COUNT(*) FROM RunsheetDetails WHERE INV_NO IS NOT NULL "
                                                      "AND COALESCE(CARGO_INV_STATUS, 0) <> 1");
            // The next Show and Inv Create, as the clerk does them.
            FinishInterruptedInvoices(month());
            const std::vector<DeliveryLine> left = show();
            if (invoiceWritten) {
                EXPECT_TRUE(left.empty()) << "the killed run's invoice keeps its lines";
                if (markedUnbilled > 0) ++finishedLater;
            } else {
                EXPECT_EQ(left.size(), 2u) << "the lines of the invoice never written are offered again";
                if (counter > counterBefore) ++unusedNumbers;
                if (markedUnbilled > 0) ++withdrawn;
                const CreationOutcome next = create(month(), left);
                EXPECT_EQ(next.end, CreationOutcome::End::Completed) << next.error;
                EXPECT_EQ(next.invoices, 1);
                EXPECT_TRUE(next.changedOrigins.empty());
            }
        }
        h = holdings();
        EXPECT_EQ(h.invoiced, h.lines) << "every line billed once the next run is done";
        EXPECT_EQ(value("SELECT COUNT(*) FROM RunsheetDetails WHERE CARGO_INV_STATUS <> 1"), 0);
        EXPECT_EQ(h.linesOf.size(), static_cast<std::size_t>(nth)) << "one invoice per round";
        EXPECT_EQ(value("SELECT COUNT(*) FROM VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS"), nth)
            << "no invoice number handed out twice";
        for (const auto& [number, count] : h.linesOf) EXPECT_EQ(count, 2) << "invoice " << number;
        EXPECT_EQ(value("SELECT COUNT(*) FROM VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS WHERE INV_AMOUNT <> 37.5"), 0);
        if (end == testing::ChildEnd::Finished) break;
    }
    // The killed runs landed everywhere: before the number, between the
    // number and the marks (an unused number), between the marks and the
    // invoice row (marks withdrawn), after the invoice row (marks finished).
    RecordProperty("writes_of_a_run", nth - 1);
    RecordProperty("unused_numbers", unusedNumbers);
    RecordProperty("marks_withdrawn", withdrawn);
    RecordProperty("runs_finished_later", finishedLater);
    EXPECT_GT(nth, 4);
    EXPECT_GT(unusedNumbers, 0);
    EXPECT_GT(withdrawn, 0);
    EXPECT_GT(finishedLater, 0);
}

} // namespace
} // namespace despatchly::invoices
