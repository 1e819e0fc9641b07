// The delivery-expense routines as the invoice and report screens run them:
// each fills its work table for the period and for the PC that runs it.

#include "platform/db/command.h"
#include "platform/db/error.h"
#include "server/database_setup.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace despatchly::server {
namespace {

db::DateTime dateOf(const char* text) { return db::DateTime::parse(text).value(); }

// Tests put rates in through `admin` and movements through `month`, run a routine on a connection
// from openPc, and read the work table back on that same connection, because its rows are found by
// CLIENT_RUN().
class DeliveryExpenseRoutines : public ::testing::Test {
protected:
    // The single rate of 10 starts on 2024-01-01, so earlier dates have no rate. The two cities
    // supply the regions and names in the expected rows; any other origin is unknown to
    // CityMaster.
    DeliveryExpenseRoutines() {
        admin->execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, ?)", {dateOf("2024-01-01"), 10});
        month->execute("INSERT INTO CityMaster (CityCode, CityName, Region) VALUES (?, ?, ?), (?, ?, ?)",
                       {"MAA", "Chennai", "CHENNAI", "BLR", "Bangalore", "KARNATAKA"});
    }

    // A PC of the station: its own connection, reporting its own name.
    std::unique_ptr<db::Connection> openPc(const std::string& name, const std::string& accounts = {}) const {
        // The PC name and the accounts database are changed in this copy of the settings, so the
        // station's own connections are unaffected. Without `accounts` the station's setting
        // stands.
        db::ServerSettings settings = testing::OtherPc(station.settings(), name);
        if (!accounts.empty())
            settings.accountsDatabase = accounts;
        return db::Connection::open(settings, testing::kTestMonth, std::chrono::seconds(30));
    }

    // The period goes in as text. The routine is not told which PC it runs for, so the connection
    // passed here decides whose rows are filled.
    static void run(db::Connection& connection, const char* routine, const char* from, const char* to) {
        db::Command command(connection, routine);
        command.addInput("From", db::Value::Kind::Text, from).addInput("To", db::Value::Kind::Text, to);
        command.execute();
    }

    // All lines go into manifest 1, so the serial number is raised before each insert to keep them
    // apart; the first line gets 1.
    void manifestLine(const char* date, const char* origin, long long number, double weight) {
        month->execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, "
                       "ConsignmentNo, SerialNo) VALUES (?, 1, ?, 'ZNP', ?, ?, ?)",
                       {dateOf(date), weight, origin, number, ++serial});
    }

    // Pieces are fixed at 2, which is the 2 in the expected delivery rows. The default weight of
    // 0.2 differs from the manifest weights used in the tests, so a result shows which of the two
    // a routine took.
    void runsheetLine(const char* date, int runsheetNo, const char* origin, long long number, const char* reason,
                      int invoiced, double weight = 0.2) {
        month->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, ReasonCode, "
                       "CARGO_INV_STATUS, NoOfPcs, Weight) VALUES (?, ?, ?, ?, ?, ?, 2, ?)",
                       {runsheetNo, dateOf(date), origin, number, reason, invoiced, weight});
    }

    // Leaving `pieces` out stores a default db::Value, and the outgoing view then reports one
    // piece, as for consignment 5002 below.
    void booking(const char* date, const char* destination, long long number, double weight, int cancelled = 0,
                 db::Value pieces = {}) {
        month->execute("INSERT INTO Invoice (ConsignmentNo, BookingDate, Destination, Weight, CancelStatus, PIECES) "
                       "VALUES (?, ?, ?, ?, ?, ?)",
                       {number, dateOf(date), destination, weight, cancelled, pieces});
    }

    using Delivery = std::tuple<std::string, double, std::string, long long, long long, std::string>;
    // The result depends on the connection, since CLIENT_RUN() is evaluated on it. A set makes the
    // comparison independent of row order, and cutting the ISO text to ten characters leaves the
    // date without its time.
    static std::set<Delivery> deliveriesOf(db::Connection& pc) {
        std::set<Delivery> rows;
        for (db::Recordset r = pc.query("SELECT CONNO, IMF_WEIGHT, RUNSHEETDATE, RUNSHEETNO, NOOFPCS, REGION FROM "
                                        "TMP_TBL_DRS_CARGO_DETAILS WHERE RunKey = CLIENT_RUN()");
             !r.eof(); r.moveNext())
            rows.insert({r.field(0).asText(), r.field(1).asDouble(), r.field(2).asDateTime().toIsoString().substr(0, 10),
                         r.field(3).asInteger(), r.field(4).asInteger(), r.field(5).asText()});
        return rows;
    }

    // The station must be declared before the connections: their initializers call it, and members
    // are destroyed in reverse order, so the connections go first.
    testing::TestStation station;
    std::unique_ptr<db::Connection> admin = station.openAdmin();
    std::unique_ptr<db::Connection> month = station.openMonth();
    int serial = 0;
};

// Of six run sheet lines two are kept. Each of the other four misses a single condition, so a
// wrong row in the result points to the condition that failed: not yet invoiced, reason DE, date
// within the period, or a run sheet number other than 0.
TEST_F(DeliveryExpenseRoutines, DeliveryDetailsHoldThePeriodsDeliveredLinesNotYetInvoiced) {
    manifestLine("2024-07-01", "MAA", 1001, 2.5);
    runsheetLine("2024-07-05", 11, "MAA", 1001, "DE", 0);           // weighed by its manifest line
    runsheetLine("2024-07-05", 11, "MAA", 1002, "DE", 1);           // invoiced already
    runsheetLine("2024-07-06", 12, "BLR", 2001, "RF", 0);           // not delivered
    runsheetLine("2024-07-06", 12, "BLR", 2002, "DE", 0, 1.2);      // no manifest line: its own weight
    runsheetLine("2024-08-01", 13, "MAA", 1003, "DE", 0);           // after the period
    runsheetLine("2024-07-07", 0, "MAA", 1004, "DE", 0);            // not on a saved run sheet

    auto pc = openPc("PC-A");
    run(*pc, "sp_RO_DELIVERY_EXP_DETAILS", "2024-07-01", "2024-07-31");
    // The consignment is the origin and number joined, MAA and 1001 giving MAA1001. Its weight is
    // 2.5 from the manifest, not the 0.2 of its run sheet line, while BLR2002 has no manifest line
    // and keeps its own 1.2. The region comes from CityMaster through the origin.
    EXPECT_EQ(deliveriesOf(*pc), (std::set<Delivery>{{"MAA1001", 2.5, "2024-07-05", 11, 2, "CHENNAI"},
                                                      {"BLR2002", 1.2, "2024-07-06", 12, 2, "KARNATAKA"}}));
    run(*pc, "sp_RO_DELIVERY_EXP_DETAILS", "2024-07-01", "2024-07-31");
    EXPECT_EQ(deliveriesOf(*pc).size(), 2u) << "a second run replaces the first";
}

// The run sheet lines feed the details routine and the manifest lines the cumulative one. Their
// consignment numbers do not overlap, so the deliveries keep their own weights of 1.0 and 3.0.
TEST_F(DeliveryExpenseRoutines, TwoPcsFillingDifferentPeriodsEachReadTheirOwnRows) {
    runsheetLine("2024-07-05", 11, "MAA", 1001, "DE", 0, 1.0);
    runsheetLine("2024-08-05", 21, "BLR", 2001, "DE", 0, 3.0);
    manifestLine("2024-07-02", "MAA", 3001, 2.0);
    manifestLine("2024-08-02", "BLR", 4001, 4.0);
    auto pcA = openPc("PC-A");
    auto pcB = openPc("PC-B");
    // The two PCs take turns, and nothing is read until all four runs are done. If a run by PC-B
    // cleared or replaced rows of PC-A, the checks below would find them missing or wrong.
    run(*pcA, "sp_RO_DELIVERY_EXP_DETAILS", "2024-07-01", "2024-07-31");
    run(*pcB, "sp_RO_DELIVERY_EXP_DETAILS", "2024-08-01", "2024-08-31");
    run(*pcA, "SP_DELIVERY_EXPENSES_CUM_RPT", "2024-07-01", "2024-07-31");
    run(*pcB, "SP_DELIVERY_EXPENSES_CUM_RPT", "2024-08-01", "2024-08-31");

    EXPECT_EQ(deliveriesOf(*pcA), (std::set<Delivery>{{"MAA1001", 1.0, "2024-07-05", 11, 2, "CHENNAI"}}));
    EXPECT_EQ(deliveriesOf(*pcB), (std::set<Delivery>{{"BLR2001", 3.0, "2024-08-05", 21, 2, "KARNATAKA"}}));
    // Reads the codes from the cumulative table with the same run filter as deliveriesOf, so each
    // PC should see just the city that had a manifest line in its own month.
    auto citiesOf = [](db::Connection& pc) {
        std::set<std::string> codes;
        for (db::Recordset r = pc.query("SELECT CITYCODE FROM tbl_DEL_EXP_CUM_DET WHERE RunKey = CLIENT_RUN()");
             !r.eof(); r.moveNext())
            codes.insert(r.field(0).asText());
        return codes;
    };
    EXPECT_EQ(citiesOf(*pcA), std::set<std::string>{"MAA"});
    EXPECT_EQ(citiesOf(*pcB), std::set<std::string>{"BLR"});
}

// Manifest lines make up the incoming IMF columns and bookings the outgoing OMF columns, so one
// city can have both in a single row, as MAA does.
TEST_F(DeliveryExpenseRoutines, CumulativeRowsGiveEachCitysWeightsAndAmountsOfThePeriod) {
    // Charges are whole kilograms, halves away from zero, at 10 a kilogram.
    manifestLine("2024-07-03", "MAA", 1001, 2.5);  // 3 kg: 30
    manifestLine("2024-07-04", "MAA", 1002, 2.4);  // 2 kg: 20
    manifestLine("2024-08-04", "MAA", 1003, 9.0);  // after the period
    booking("2024-07-05", "MAA", 5001, 1.5);       // 2 kg: 20
    booking("2024-07-06", "BLR", 5002, 0.4);       // 0 kg
    booking("2024-07-06", "BLR", 5003, 7.0, 1);    // cancelled
    auto pc = openPc("PC-A");
    run(*pc, "SP_DELIVERY_EXPENSES_CUM_RPT", "2024-07-01", "2024-07-31");

    using City = std::tuple<std::string, std::string, std::string, double, double, double, double>;
    std::set<City> cities;
    for (db::Recordset r = pc->query("SELECT REGION, CITYCODE, CITYNAME, IMF_WEIGHT, OMF_WEIGHT, IMF_AMOUNT, "
                                     "OMF_AMOUNT FROM tbl_DEL_EXP_CUM_DET WHERE RunKey = CLIENT_RUN()");
         !r.eof(); r.moveNext())
        cities.insert({r.field(0).asText(), r.field(1).asText(), r.field(2).asText(), r.field(3).asDouble(),
                       r.field(4).asDouble(), r.field(5).asDouble(), r.field(6).asDouble()});
    // Weights are added up as entered, while amounts come from the rounded kilograms of each line.
    // MAA received 2.5 + 2.4 = 4.9 kg for 30 + 20 = 50, and sent 1.5 kg, charged as 2 kg, for 20.
    // BLR still has a row, although its 0.4 kg rounds to no charge; its cancelled 7.0 kg is left
    // out.
    EXPECT_EQ(cities, (std::set<City>{{"CHENNAI", "MAA", "Chennai", 4.9, 1.5, 50.0, 20.0},
                                      {"KARNATAKA", "BLR", "Bangalore", 0.0, 0.4, 0.0, 0.0}}));
}

// Every consignment received or sent is charged its weight in whole
// kilograms (halves away from zero) at the cargo rate of its own date, which
// the views read from the administration database.
TEST_F(DeliveryExpenseRoutines, TheViewsChargeTheRoundedWeightAtTheRateOfEachDate) {
    // Together with the constructor's rate this makes two steps: 10 from 2024-01-01 and 12 from
    // 2024-07-10. The lines below fall before the first, between the two and after the second.
    admin->execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, ?)", {dateOf("2024-07-10"), 12});
    manifestLine("2023-12-31", "MAA", 1000, 4.0);  // before the first rate
    manifestLine("2024-07-03", "MAA", 1001, 2.5);
    manifestLine("2024-07-04", "MAA", 1002, 2.4);
    manifestLine("2024-07-12", "XYZ", 1003, 1.5);  // a city CityMaster does not know
    // One booking states its pieces and the next does not, so that both the stored count and the
    // view's substitute are seen.
    booking("2024-07-05", "BLR", 5001, 2.5, 0, 3);
    booking("2024-07-11", "BLR", 5002, 0.4);
    booking("2024-07-11", "MAA", 5003, 7.0, 1);    // cancelled

    using Received = std::tuple<std::string, std::string, long long, std::string, double, double, std::string,
                                std::string, double>;
    // The query sorts by consignment number, so a vector can be compared and the order of the rows
    // counts too.
    std::vector<Received> received;
    for (db::Recordset r = month->query("SELECT ManifestDate, Origin, ConsignmentNo, Remarks, Weight, Rate, REGION, "
                                        "CityName, Amount FROM VW_RO_DELIVERY_EXP_DETAILS ORDER BY ConsignmentNo");
         !r.eof(); r.moveNext())
        received.emplace_back(r.field(0).asDateTime().toIsoString().substr(0, 10), r.field(1).asText(),
                              r.field(2).asInteger(), r.field(3).asText(), r.field(4).asDouble(),
                              r.field(5).asDouble(), r.field(6).asText(), r.field(7).asText(), r.field(8).asDouble());
    // Consignment 1001 is charged 3 kg at 10, which is 30, and 1002 is charged 2 kg at 10, which
    // is 20. The line before the first rate stays in the view, with rate and amount reading 0. The
    // unknown city keeps its line as well, with region and name blank, and is still charged: 1.5
    // kg rounds to 2, at 12 gives 24.
    EXPECT_EQ(received, (std::vector<Received>{{"2023-12-31", "MAA", 1000, "1", 4.0, 0, "CHENNAI", "Chennai", 0},
                                               {"2024-07-03", "MAA", 1001, "1", 2.5, 10, "CHENNAI", "Chennai", 30},
                                               {"2024-07-04", "MAA", 1002, "1", 2.4, 10, "CHENNAI", "Chennai", 20},
                                               {"2024-07-12", "XYZ", 1003, "1", 1.5, 12, "", "", 24}}));

    using Sent = std::tuple<std::string, std::string, std::string, long long, long long, double, double, std::string,
                            double>;
    std::vector<Sent> sent;
    for (db::Recordset r = month->query("SELECT BookingDate, CityCode, Destination, ConsignmentNo, PIECES, Weight, "
                                        "Rate, REGION, Amount FROM VW_RO_OUTGOING_EXP_DETAILS ORDER BY ConsignmentNo");
         !r.eof(); r.moveNext())
        sent.emplace_back(r.field(0).asDateTime().toIsoString().substr(0, 10), r.field(1).asText(),
                          r.field(2).asText(), r.field(3).asInteger(), r.field(4).asInteger(), r.field(5).asDouble(),
                          r.field(6).asDouble(), r.field(7).asText(), r.field(8).asDouble());
    // The booking's destination code comes back as CityCode, and Destination holds the city's name
    // instead. Consignment 5001 costs 3 kg at 10, which is 30; 5002 falls under the rate of 12,
    // but its 0.4 kg rounds to 0. The cancelled 5003 has no row.
    EXPECT_EQ(sent, (std::vector<Sent>{{"2024-07-05", "BLR", "Bangalore", 5001, 3, 2.5, 10, "KARNATAKA", 30},
                                       {"2024-07-11", "BLR", "Bangalore", 5002, 1, 0.4, 12, "KARNATAKA", 0}}));

    // The rate function answers on either database's connection.
    for (db::Connection* connection : {month.get(), admin.get()}) {
        // 2024-07-09 is the last day before the rate of 12 begins, so the answer is still 10.
        EXPECT_EQ(connection->query("SELECT udf_Get_Cargo_Rate(?)", {dateOf("2024-07-09")}).field(0).asDouble(), 10);
        // Before the first rate the function itself gives null, unlike the views, where the rate
        // reads as 0.
        EXPECT_TRUE(connection->query("SELECT udf_Get_Cargo_Rate(?)", {dateOf("2023-01-01")}).field(0).isNull());
    }
}

// The accounts database is the one the station names, reached by the same
// qualified name whatever it is called.
TEST_F(DeliveryExpenseRoutines, APostedChargeIsRecordedOncePerOriginConsignmentAndImfDate) {
    // This name differs from the one written in the routine call below, which is what puts the
    // redirection to the test.
    const std::string accounts = "RO_ACCOUNTS_2025_26";
    db::ServerSettings settings = station.settings();
    settings.accountsDatabase = accounts;
    // The accounts database has to exist before the PC posts to it.
    createStationDatabase(settings, accounts, DatabaseKind::Accounts);
    auto pc = openPc("PC-A", accounts);
    // Origin and consignment stay the same in all calls, so the IMF date alone decides whether a
    // posting is new. The result is 1 for a row recorded and 0 for a repeat.
    auto post = [&](const char* imfDate, double amount) {
        // The prefix is the fixed qualified name. The rows are read back from RO_ACCOUNTS_2025_26
        // further down, so the connection's accountsDatabase setting decides where they land.
        db::Command command(*pc, "VKM_RO_ACCOUNTS_2012_2013..SP_INSERT_INCOMING_CONSIGNMENTS");
        command.addInput("Month", db::Value::Kind::Text, "Jul-2024")
            .addInput("ImfDate", db::Value::Kind::Text, imfDate)
            .addInput("Origin", db::Value::Kind::Text, "MAA")
            .addInput("ConsignmentNo", db::Value::Kind::Integer, 1001)
            .addInput("Pieces", db::Value::Kind::Text, "2")
            .addInput("Weight", db::Value::Kind::Real, 2.5)
            .addInput("Amount", db::Value::Kind::Real, amount)
            .addInput("User", db::Value::Kind::Text, "ADMIN");
        return command.execute().field("Posted").asInteger();
    };
    EXPECT_EQ(post("2024-07-03", 30), 1);
    // The different amount matters: if the repeat overwrote the row, the amount check below would
    // find 99 in place of 30.
    EXPECT_EQ(post("2024-07-03", 99), 0);  // a repeat changes nothing
    EXPECT_EQ(post("2024-07-20", 30), 1);  // the same consignment on a later manifest

    // Opens the accounts database directly under its real name. Sorting by IMF date puts the 3
    // July row first, and the field checks read that row without moving on.
    db::Recordset rows = db::Connection::open(settings, accounts, std::chrono::seconds(30))
                             ->query("SELECT MONTH_YEAR, IMF_DATE, ORIGIN, CONSIGNMENT_NO, PIECES, WEIGHT, AMOUNT, "
                                     "CREATE_USER, CREATE_MACHINE, CREATE_DATE FROM TBL_RO_INCOMING_CONSIGNMENTS "
                                     "ORDER BY IMF_DATE");
    ASSERT_EQ(rows.recordCount(), 2u);
    EXPECT_EQ(rows.field("MONTH_YEAR").asText(), "Jul-2024");
    EXPECT_EQ(rows.field("IMF_DATE").asDateTime().toIsoString().substr(0, 10), "2024-07-03");
    EXPECT_EQ(rows.field("ORIGIN").asText(), "MAA");
    EXPECT_EQ(rows.field("CONSIGNMENT_NO").asInteger(), 1001);
    EXPECT_EQ(rows.field("PIECES").asText(), "2");
    EXPECT_DOUBLE_EQ(rows.field("WEIGHT").asDouble(), 2.5);
    EXPECT_DOUBLE_EQ(rows.field("AMOUNT").asDouble(), 30);
    EXPECT_EQ(rows.field("CREATE_USER").asText(), "ADMIN");
    // The machine is not among the inputs; it is the name openPc gave the connection.
    EXPECT_EQ(rows.field("CREATE_MACHINE").asText(), "PC-A");
    EXPECT_FALSE(rows.field("CREATE_DATE").isNull());

    // Without the accounts database the posting fails and says where.
    auto withoutAccounts = openPc("PC-A");
    try {
        db::Command command(*withoutAccounts, "SP_INSERT_INCOMING_CONSIGNMENTS");
        // The inputs have no names here, so they count by position and must keep the order used in
        // `post`. Numbers are passed as text too.
        for (const char* value : {"Jul-2024", "2024-07-03", "MAA", "1001", "1", "2.5", "30", "ADMIN"})
            command.addInput("", db::Value::Kind::Text, value);
        command.execute();
        ADD_FAILURE() << "posted without an accounts database";
    } catch (const db::DbError& e) {
        // The search is case-sensitive, so the message must give the database name in lower case,
        // although `post` writes it in capitals.
        EXPECT_NE(std::string(e.what()).find("vkm_ro_accounts_2012_2013"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace despatchly::server
