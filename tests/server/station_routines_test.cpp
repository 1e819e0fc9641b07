// The reference numbers, deletion log, DRS and tax routines, called as the
// screens call them.

#include "platform/db/error.h"
#include "routine_calls.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <tuple>

namespace despatchly::server {
namespace {

using Kind = db::Value::Kind;

// Gives each test a station with one administration and one monthly connection. Both are opened
// from station, so it has to stay declared before them.
class StationRoutines : public ::testing::Test {
protected:
    // Every input is given the same name, so the values count by position and must stand in the
    // routine's order. The kind comes from the value itself: the C++ type written in the list
    // decides how it is bound.
    db::Recordset run(const char* routine, const db::Params& inputs) {
        db::Command command(*month, routine);
        for (const db::Value& v : inputs)
            command.addInput("p", v.kind(), v);
        return command.execute();
    }

    testing::TestStation station;
    std::unique_ptr<db::Connection> admin = station.openAdmin();
    std::unique_ptr<db::Connection> month = station.openMonth();
};

TEST_F(StationRoutines, ReferenceNumbersRunThroughTheRangeOnceThenFail) {
    admin->execute("INSERT INTO ReferenceNoMaster (ReferenceStartNo, ReferenceEndNo) VALUES (?, ?)", {90001, 90003});
    station.createMonth("ZNPFEB25");
    auto february = station.openMonth("ZNPFEB25");
    // The calls change between two months while the range holds three numbers, so the count has to
    // go on across databases and the fourth call finds nothing left.
    EXPECT_EQ(testing::callNextReferenceNo(*admin, *month), 90001);
    EXPECT_EQ(testing::callNextReferenceNo(*admin, *february), 90002) << "unique across months";
    EXPECT_EQ(testing::callNextReferenceNo(*admin, *month), 90003);
    // A used-up range is an error here, unlike the run sheet numbers, which end in 0. The
    // exception is caught by hand because its text is checked as well, so that another database
    // error does not pass for this one.
    try {
        testing::callNextReferenceNo(*admin, *month);
        FAIL() << "a used-up range gave a number";
    } catch (const db::DbError& e) {
        EXPECT_NE(std::string(e.what()).find("used up"), std::string::npos) << e.what();
    }
}

TEST_F(StationRoutines, NoReferenceRangeIsAnError) {
    // ReferenceNoMaster has no row in this test. The helper makes two routine calls, and the error
    // may come from either of them.
    EXPECT_THROW(testing::callNextReferenceNo(*admin, *month), db::DbError);
}

TEST_F(StationRoutines, DeletionLogWritesOneRowAndCutsLongRemarks) {
    db::Command log(*month, "SP_DeleteConNo");
    log.addInput("EDate", Kind::DateTime, db::DateTime::date(2025, 1, 15))
        .addInput("Origin", Kind::Text, "MAA")
        .addInput("ConsignmetnNo", Kind::Real, 12345678.0)
        .addInput("EntryType", Kind::Text, "Incoming Manifest")
        .addInput("Remarks", Kind::Text, "Consignment No 12345678 of manifest 7")
        .addInput("MachineId", Kind::Text, "PC-1")
        .addInput("CreateUser", Kind::Text, "ADMIN")
        .addInput("CreateDate", Kind::Text, "2025-01-15 09:08:07");
    // The screens' deletion and its log row have to commit together, so the routine must run
    // inside an open transaction on any engine; the numbering routines may refuse that.
    month->BeginTrans();
    log.execute();
    month->CommitTrans();
    db::Recordset row = month->query("SELECT * FROM tab_Deleted");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_GT(row["Transno"].asInteger(), 0);
    EXPECT_EQ(row["EntryDate"].asDateTime().dateOnly(), db::DateTime::date(2025, 1, 15));
    EXPECT_EQ(row["origin"].asText(), "MAA");
    EXPECT_EQ(row["ConsignmentNo"].asInteger(), 12345678);
    EXPECT_EQ(row["EntryType"].asText(), "Incoming Manifest");
    // The remark passed in has 37 characters and the first 30 are kept, which ends it in the
    // middle of a word.
    EXPECT_EQ(row["Remarks"].asText(), "Consignment No 12345678 of man");
    EXPECT_EQ(row["MachineId"].asText(), "PC-1");
    EXPECT_EQ(row["CreateUser"].asText(), "ADMIN");
    EXPECT_EQ(row["CreateDate"].asDateTime(), db::DateTime::dateTime(2025, 1, 15, 9, 8, 7));
}

TEST_F(StationRoutines, DeletionLogCutsRemarksByCharactersNeverInsideOne) {
    // 29 letters, then two-byte letters: a cut by bytes would split the first.
    const std::string remarks = "Consignment deleted by the PC" "\u00E9\u00E9\u00E9";
    run("SP_DeleteConNo", {db::DateTime::date(2025, 1, 15), "MAA", 1.0, "Runsheet", remarks, "PC-1", "ADMIN",
                           "2025-01-15 09:08:07"});
    // Thirty characters are left: the 29 before the accented letters and one of those. In UTF-8
    // that is 31 bytes, so a limit counted in bytes would give a different text.
    EXPECT_EQ(month->query("SELECT Remarks FROM tab_Deleted").field(0).asText(),
              "Consignment deleted by the PC" "\u00E9");
}

TEST_F(StationRoutines, DeletionLogRollsBackWithTheDeletion) {
    month->BeginTrans();
    // The remark is null here, which the routine has to accept; an exception would fail the test
    // before the rollback is reached.
    run("SP_DeleteConNo", {db::DateTime::date(2025, 1, 15), "MAA", 1.0, "Runsheet", nullptr, "PC-1", "ADMIN",
                           "2025-01-15 09:08:07"});
    month->RollbackTrans();
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM tab_Deleted").field(0).asInteger(), 0);
}

TEST_F(StationRoutines, BarcodeDrsNumberIsKeptPerMachineLastCallWinning) {
    // The machine in the second place is the key. The third call replaces 7001 by 7002 for PC-1
    // and leaves PC-2 alone, so three calls make two rows.
    run("BAR_DRSNO_INSERT", {7001, "PC-1", "ZNP"});
    run("BAR_DRSNO_INSERT", {8001, "PC-2", "ZNP"});
    run("BAR_DRSNO_INSERT", {7002, "PC-1", "ZNP"});
    // The checks below read the rows by position, so the order has to be fixed.
    db::Recordset rows = month->query("SELECT SYSTEM_ID, DRSNO FROM BAR_DRSNO_MASTER ORDER BY SYSTEM_ID");
    ASSERT_EQ(rows.recordCount(), 2u);
    EXPECT_EQ(rows["DRSNO"].asInteger(), 7002);
    rows.moveNext();
    EXPECT_EQ(rows["DRSNO"].asInteger(), 8001);
}

TEST_F(StationRoutines, DrsScanTimesKeepOneRowPerRunsheet) {
    const db::DateTime date = db::DateTime::date(2025, 1, 15);
    // DRS-IN completes a row that DRS-OUT has made, so it is refused while run sheet 42 has none.
    EXPECT_THROW(run("SP_DRS_SCANTIME_INSERT", {date, 42, "DRS-IN", 1, 1, "ADMIN"}), db::DbError)
        << "an in time without an out time";
    run("SP_DRS_SCANTIME_INSERT", {date, 42, "DRS-OUT", 12, 2, "ADMIN"});
    db::Recordset row = month->query("SELECT * FROM TBL_DRS_TIME_DETAILS");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_FALSE(row["OUTTIME"].isNull());
    EXPECT_TRUE(row["INTIME"].isNull());
    EXPECT_EQ(row["TOT_DOCS"].asInteger(), 12);
    EXPECT_FALSE(row["CreateDate"].isNull());

    // The third value chooses the columns: DRS-OUT has put 12 into TOT_DOCS, while DRS-IN writes
    // INTIME and TOT_NDOCS, first 3 and then 4. TOT_DOCS must still be 12 afterwards.
    run("SP_DRS_SCANTIME_INSERT", {date, 42, "DRS-IN", 3, 2, "ADMIN"});
    run("SP_DRS_SCANTIME_INSERT", {date, 42, "DRS-IN", 4, 2, "ADMIN"});
    row = month->query("SELECT * FROM TBL_DRS_TIME_DETAILS");
    ASSERT_EQ(row.recordCount(), 1u);
    EXPECT_FALSE(row["INTIME"].isNull());
    EXPECT_EQ(row["TOT_NDOCS"].asInteger(), 4) << "a second DRS-IN overwrites";
    EXPECT_EQ(row["TOT_DOCS"].asInteger(), 12);

    // Run sheet 42 has its row by now, so the unknown word DRS-UP is what makes this call fail.
    EXPECT_THROW(run("SP_DRS_SCANTIME_INSERT", {date, 42, "DRS-UP", 1, 1, "ADMIN"}), db::DbError);
}

TEST_F(StationRoutines, NonDeliveryDetailsGiveTheLatestLinesReason) {
    month->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)", {"DL", "Door Locked"});
    auto line = [&](int day, int runsheet, const db::Value& reason) {
        month->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, ReasonCode) "
                       "VALUES (?, ?, ?, ?, ?)",
                       {runsheet, db::DateTime::date(2025, 1, day), "MAA", 555, reason});
    };
    // Two lines share the latest day, the 12th, and the higher run sheet number decides between
    // them: 7 with DL wins over 3 with DE. Run sheet 3 is inserted last, so a routine going by the
    // order of insertion would give the wrong reason.
    line(10, 1, "DE");
    line(12, 7, "DL");
    line(12, 3, "DE");
    db::Recordset rows = run("SP_NON_DELIVERY_DETAILS", {"MAA", "555"});
    ASSERT_FALSE(rows.eof());
    EXPECT_EQ(rows["ReasonCode"].asText(), "DL");
    EXPECT_EQ(rows["ReasonName"].asText(), "Door Locked");

    // The newest line decides even when it has no reason; the routine must not fall back to DL
    // from the 12th.
    line(13, 9, nullptr);
    rows = run("SP_NON_DELIVERY_DETAILS", {"MAA", "555"});
    EXPECT_EQ(rows["ReasonCode"].asText(), "") << "a line without a reason";
    EXPECT_TRUE(run("SP_NON_DELIVERY_DETAILS", {"MAA", "556"}).eof());
    // A consignment that is not a number finds no rows and raises no error.
    EXPECT_TRUE(run("SP_NON_DELIVERY_DETAILS", {"MAA", "55x"}).eof());
}

TEST_F(StationRoutines, CargoRateInForceOnADate) {
    admin->execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, 10)", {db::DateTime::date(2024, 4, 1)});
    admin->execute("INSERT INTO CargoRateMaster (EffectDate, Rate) VALUES (?, 12.5)", {db::DateTime::date(2025, 4, 1)});
    // The dates lie around both changes: the day before the first rate has none, the first day
    // already has 10, and 31 March 2025 still has it although the next row starts a day later.
    const struct {
        const char* date;
        std::optional<double> rate;
    } cases[] = {{"2024-03-31", std::nullopt}, {"2024-04-01", 10.0}, {"2025-03-31", 10.0}, {"2025-04-02", 12.5}};
    for (const auto& c : cases) {
        db::Recordset rate = run("VERURORAZIRIRE.dbo.udf_Get_Cargo_Rate", {c.date});
        ASSERT_EQ(rate.recordCount(), 1u);
        // A date without a rate still gives one row, with a null in it, so callers have to test
        // the field and not the row count.
        if (c.rate)
            EXPECT_EQ(rate.field(0).asDouble(), *c.rate) << c.date;
        else
            EXPECT_TRUE(rate.field(0).isNull()) << c.date;
    }
}

TEST_F(StationRoutines, DrsGstRateSplitsByTheStateOfTheGstNumber) {
    // A GST number begins with the two digits of its state. The company is in 33, so a customer
    // with 33 pays CGST and SGST, and one with 29 pays IGST.
    admin->execute("INSERT INTO CompanyMaster (CompanyName, city, GST_ID) VALUES (?, ?, ?)",
                   {"Kestrel", "Zinapur", "33ABCDE1234F1Z5"});
    month->execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, 18, 9, 9)",
                   {db::DateTime::date(2017, 7, 1)});
    // A row that takes effect long after the date asked for, with different rates, so that simply
    // taking the newest row would fail.
    month->execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, 12, 6, 6)",
                   {db::DateTime::date(2099, 1, 1)});
    // On 37.50, 9 % is 3.375, rounded to 3.38 for CGST and SGST each, and 18 % is exactly 6.75 for
    // IGST. The taxes that do not apply must be 0, in rate and in amount.
    const struct {
        const char* gstNumber;
        int igstStatus;
        double igstRate, igstAmount, cgstRate, cgstAmount, sgstRate, sgstAmount;
    } cases[] = {
        {"33XYZAB9876K1Z2", 0, 0, 0, 9, 3.38, 9, 3.38},  // same state
        {"", 0, 0, 0, 9, 3.38, 9, 3.38},                 // no GST number
        {"29XYZAB9876K1Z2", 1, 18, 6.75, 0, 0, 0, 0},    // another state
    };
    for (const auto& c : cases) {
        db::Recordset r = run("dbo.fn_GET_DRS_GST_RATE", {37.5, "2024-04-01", c.gstNumber});
        ASSERT_EQ(r.recordCount(), 1u);
        EXPECT_EQ(r["IGST_STATUS"].asInteger(), c.igstStatus) << c.gstNumber;
        EXPECT_EQ(r["IGST_TAX"].asDouble(), c.igstRate) << c.gstNumber;
        EXPECT_EQ(r["IGST_AMT"].asDouble(), c.igstAmount) << c.gstNumber;
        EXPECT_EQ(r["CGST_RATE"].asDouble(), c.cgstRate) << c.gstNumber;
        EXPECT_EQ(r["CGST_AMT"].asDouble(), c.cgstAmount) << c.gstNumber;
        EXPECT_EQ(r["SGST_RATE"].asDouble(), c.sgstRate) << c.gstNumber;
        EXPECT_EQ(r["SGST_AMT"].asDouble(), c.sgstAmount) << c.gstNumber;
    }
}

// Each tax to the paisa, a half paisa to the even one: the cases at a half
// beside charges a paisa off it, on CGST and SGST at 9 % and IGST at 18 %.
TEST_F(StationRoutines, DrsGstRateRoundsEachTaxToThePaisaAHalfToTheEvenOne) {
    admin->execute("INSERT INTO CompanyMaster (CompanyName, city, GST_ID) VALUES (?, ?, ?)",
                   {"Kestrel", "Zinapur", "33ABCDE1234F1Z5"});
    month->execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, 18, 9, 9)",
                   {db::DateTime::date(2017, 7, 1)});
    // The halves are chosen to fall both ways: 1.665 goes down to 1.66 and 2.475 up to 2.48.
    // Rounding halves up would give 1.67 for the first, rounding them down 2.47 for the second.
    // The charge is a db::Value so that one case can pass a double, and the tax is text so that it
    // is compared digit by digit.
    const struct {
        db::Value charge;
        const char* gstNumber;
        const char* tax;  // CGST and SGST each, or IGST
    } cases[] = {
        {db::Decimal::parse("18.50"), "", "1.66"},   // 1.665
        {db::Decimal::parse("18.49"), "", "1.66"},   // 1.6641
        {db::Decimal::parse("18.51"), "", "1.67"},   // 1.6659
        {db::Decimal::parse("2.50"), "", "0.22"},    // 0.225
        {db::Decimal::parse("12.50"), "", "1.12"},   // 1.125
        {db::Decimal::parse("27.50"), "", "2.48"},   // 2.475
        {db::Decimal::parse("55.50"), "", "5.00"},   // 4.995
        {db::Decimal::parse("0.05"), "", "0.00"},    // 0.0045
        {18.5, "", "1.66"},                          // given as a binary number
        {db::Decimal::parse("20.25"), "29XYZAB9876K1Z2", "3.64"},  // 3.645
        {db::Decimal::parse("20.26"), "29XYZAB9876K1Z2", "3.65"},  // 3.6468
        {db::Decimal::parse("18.75"), "29XYZAB9876K1Z2", "3.38"},  // 3.375
    };
    for (const auto& c : cases) {
        const db::Recordset r = run("dbo.fn_GET_DRS_GST_RATE", {c.charge, "2024-04-01", c.gstNumber});
        // Any GST number is taken to mean IGST, which holds while the numbers in the table come
        // from another state. A case with a number in 33 would be taxed as CGST and SGST and needs
        // a different test here.
        const bool igst = *c.gstNumber != 0;
        const std::string label = c.charge.asText() + (igst ? " IGST" : " CGST");
        EXPECT_EQ(r["IGST_AMT"].asDecimal(2).toString(), igst ? c.tax : "0.00") << label;
        EXPECT_EQ(r["CGST_AMT"].asDecimal(2).toString(), igst ? "0.00" : c.tax) << label;
        EXPECT_EQ(r["SGST_AMT"].asDecimal(2).toString(), igst ? "0.00" : c.tax) << label;
    }
}

// The rates of the latest row that took effect on or before the date: a
// row taking effect on the date itself holds from that day, the next row's
// day not before.
TEST_F(StationRoutines, DrsGstRateTakesTheRatesInForceOnTheDate) {
    // The day also tells the month: 31 stands for 31 March, 1 and 2 for April. Naming std::tuple
    // in the first element fixes the type of the list, so the others can be plain braces.
    for (const auto& [day, igst, cgst] : {std::tuple{31, 5, "2.5"}, {1, 12, "6"}, {2, 28, "14"}})
        month->execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, ?, ?, ?)",
                       {db::DateTime::date(2024, day == 31 ? 3 : 4, day), igst, db::Decimal::parse(cgst),
                        db::Decimal::parse(cgst)});
    // Each change of rate is tested on its own day, and the last rate also weeks later. Before the
    // first row the rate and the tax are 0.00, where the cargo rate is null. On 37.50, 2.5 % is
    // 0.9375 and so 0.94, 6 % is 2.25 and 14 % is 5.25.
    const struct {
        const char* date;
        const char* cgstRate;
        const char* cgst;  // on 37.50
    } cases[] = {
        {"2024-03-30", "0.00", "0.00"},  // before any rate
        {"2024-03-31", "2.50", "0.94"},  // 0.9375
        {"2024-04-01", "6.00", "2.25"},
        {"2024-04-02", "14.00", "5.25"},
        {"2024-04-30", "14.00", "5.25"},
    };
    for (const auto& c : cases) {
        // These calls are taxed as CGST and SGST, so those columns show which row was chosen; the
        // IGST rates in the rows are not compared.
        const db::Recordset r = run("dbo.fn_GET_DRS_GST_RATE", {db::Decimal::parse("37.50"), c.date, ""});
        EXPECT_EQ(r["CGST_RATE"].asDecimal(2).toString(), c.cgstRate) << c.date;
        EXPECT_EQ(r["CGST_AMT"].asDecimal(2).toString(), c.cgst) << c.date;
        EXPECT_EQ(r["SGST_AMT"].asDecimal(2).toString(), c.cgst) << c.date;
    }
}

} // namespace
} // namespace despatchly::server
