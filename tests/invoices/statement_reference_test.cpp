/*
 * Checks how a statement reference is drawn from the counter of a financial year and registered
 * for a code and month. Each test fills the year table with addYears(), draws through
 * NextStatementReference or GetInvoiceNo, then reads back the counter and the register. The first
 * takes its connection, station and user as arguments; the second takes them from the shared
 * globals, which must be set before the call. The last test lets eight PCs draw at once against
 * the same database.
 */
#include "invoices/statement_reference.h"

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "support/pc_processes.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

namespace despatchly::invoices {
namespace {

// An empty lastNo stands for a null INVOICE_NO, which is not the same as zero: null makes 1001 the
// first number, zero makes it 1.
struct Year {
    const char* from;
    const char* to;
    std::optional<int> lastNo;
};

// One call and the reference it must give. The draws of a case run in order on one database, so
// each expectation depends on those before it.
struct Draw {
    const char* code;
    const char* fromDate;
    const char* reference;
};

// lastNosAfter needs an entry for each year: a shorter list makes at() throw.
struct ReferenceCase {
    const char* name;
    std::vector<Year> years;
    std::vector<Draw> draws;
    std::vector<std::optional<int>> lastNosAfter;  // each year's INVOICE_NO afterwards, in the order given
};

// GoogleTest finds this by its name and argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

db::DateTime dateOf(const char* text) { return db::DateTime::parse(text).value(); }

// Rows go in in the order given, which the case with two overlapping years relies on to say which
// one is first.
void addYears(db::Connection& admin, const std::vector<Year>& years) {
    for (const Year& year : years)
        admin.execute("INSERT INTO TBL_RO_INVOICE_MASTER (FIN_FR_YEAR, FIN_TO_YEAR, INVOICE_NO) VALUES (?, ?, ?)",
                      {dateOf(year.from), dateOf(year.to),
                       year.lastNo ? db::Value(std::int64_t(*year.lastNo)) : db::Value()});
}

// Both dates are needed to find a year, as two rows may cover the same months. A missing row and a
// null counter both come back as empty.
std::optional<int> lastNoOf(db::Connection& admin, const Year& year) {
    db::Recordset row = admin.query(
        "SELECT INVOICE_NO FROM TBL_RO_INVOICE_MASTER WHERE FIN_FR_YEAR = ? AND FIN_TO_YEAR = ?",
        {dateOf(year.from), dateOf(year.to)});
    if (row.eof() || row.field(0).isNull())
        return std::nullopt;
    return int(row.field(0).asInteger());
}

long long registerRows(db::Connection& admin) {
    return admin.query("SELECT COUNT(*) FROM TBL_RO_INVOICE_DETAILS").field(0).asInteger();
}

const Year kYear2024{"2024-04-01", "2025-03-31", std::nullopt};

// References end in the bare number of the end year, so 2009 gives 2008-9 and not 2008-09. A
// reference belongs to code and month: 25 April draws 1001, 2 May draws 1002, and going back to 2
// April shows 1001 again. With two years covering 10 July the first row's 10 gives 11, and both
// rows are then set to 11, the second coming down from 50.
const std::vector<ReferenceCase> kCases = {
    {"FirstNumbersOfAYear",
     {kYear2024},
     {{"MAA", "2024-04-15", "ZNP/DC/2024-25/1001"},
      {"BLR", "2024-04-15", "ZNP/DC/2024-25/1002"},
      {"MAA", "2024-05-01", "ZNP/DC/2024-25/1003"}},
     {1003}},
    {"ARepeatedCodeAndMonthShowsItsReferenceAgain",
     {kYear2024},
     {{"MAA", "2024-04-15", "ZNP/DC/2024-25/1001"},
      {"MAA", "2024-04-01", "ZNP/DC/2024-25/1001"},
      {"maa", "2024-04-30", "ZNP/DC/2024-25/1001"}},
     {1001}},
    {"APeriodOverTwoMonthsCountsItsFromMonth",
     {kYear2024},
     {{"MAA", "2024-04-25", "ZNP/DC/2024-25/1001"},
      {"MAA", "2024-05-02", "ZNP/DC/2024-25/1002"},
      {"MAA", "2024-04-02", "ZNP/DC/2024-25/1001"}},
     {1002}},
    {"FirstAndLastDayOfAYear",
     {{"2023-04-01", "2024-03-31", 7}, kYear2024},
     {{"MAA", "2024-04-01", "ZNP/DC/2024-25/1001"}, {"MAA", "2024-03-31", "ZNP/DC/2023-24/8"}},
     {8, 1001}},
    {"ACounterAtZeroGivesOne", {{"2024-04-01", "2025-03-31", 0}}, {{"MAA", "2024-06-10", "ZNP/DC/2024-25/1"}}, {1}},
    {"AnEndYearIsWrittenAsANumber",
     {{"2008-04-01", "2009-03-31", std::nullopt}},
     {{"MAA", "2008-11-03", "ZNP/DC/2008-9/1001"}},
     {1001}},
    {"TwoYearRowsGiveTheFirstAndBothAreRaised",
     {{"2024-04-01", "2025-03-31", 10}, {"2024-06-01", "2024-12-31", 50}},
     {{"MAA", "2024-07-10", "ZNP/DC/2024-25/11"}},
     {11, 11}},
};

class StatementReferenceCases : public ::testing::TestWithParam<ReferenceCase> {};

// Each case gets a new station and database, so no counter carries over from the case before.
TEST_P(StatementReferenceCases, GiveTheReferenceOfTheCodeAndMonth) {
    const ReferenceCase& c = GetParam();
    testing::TestStation station;
    auto admin = station.openAdmin();
    auto month = station.openMonth();
    addYears(*admin, c.years);
    // Collects the distinct pairs of code and month, which is the number of register rows
    // expected. Three draws in April, May and April again make two pairs and so two rows.
    std::set<std::pair<std::string, int>> codeMonths;
    for (const Draw& draw : c.draws) {
        db::DateTime from = dateOf(draw.fromDate);
        EXPECT_EQ(NextStatementReference(*month, {draw.code, from, "ZNP", "clerk"}), draw.reference)
            << draw.code << " from " << draw.fromDate;
        // Raised to capitals because maa and MAA share one reference and must count as one pair.
        std::string upper = draw.code;
        for (char& ch : upper)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        // The month is kept as one number with its year, 202404 for April 2024, so equal months of
        // different years stay apart.
        codeMonths.insert({upper, from.year * 100 + from.month});
    }
    for (std::size_t i = 0; i < c.years.size(); ++i)
        EXPECT_EQ(lastNoOf(*admin, c.years[i]), c.lastNosAfter.at(i)) << "year " << c.years[i].from;
    EXPECT_EQ(registerRows(*admin), (long long)codeMonths.size());
}

// GoogleTest accepts letters, digits and underscores in these names and needs each to be unique,
// which binds the names in kCases.
INSTANTIATE_TEST_SUITE_P(Cases, StatementReferenceCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StatementReference, RegistersTheCodeMonthUserAndWorkstation) {
    testing::TestStation station;
    auto admin = station.openAdmin();
    auto month = station.openMonth();
    addYears(*admin, {kYear2024});
    ASSERT_EQ(NextStatementReference(*month, {"CBE", dateOf("2024-09-17"), "ZNP", "clerk"}), "ZNP/DC/2024-25/1001");
    // Columns are read by position below, so the checks depend on the column order of the table.
    db::Recordset row = admin->query("SELECT * FROM TBL_RO_INVOICE_DETAILS");
    ASSERT_FALSE(row.eof());
    EXPECT_EQ(row.field(1).asText(), "CBE");
    // The month of the From date, 17 September 2024, as year times 100 plus month.
    EXPECT_EQ(row.field(2).asInteger(), 202409);
    EXPECT_EQ(row.field(3).asText(), "ZNP/DC/2024-25/1001");
    EXPECT_EQ(row.field(4).asText(), "clerk");
    EXPECT_EQ(row.field(6).asText(), db::clientHostOf(station.settings()));
    EXPECT_FALSE(row.field(6).asText().empty());
    // Days are compared and not times, as some time passes between the draw and this call.
    db::DateTime now = db::DateTime::now();
    EXPECT_EQ(row.field(0).asDateTime().dateOnly(), now.dateOnly());
    EXPECT_EQ(row.field(5).asDateTime().dateOnly(), now.dateOnly());
}

// 1 April 2025 is the day after the one year set up ends. The refusal must leave the counter null
// as well as the register empty, and the later draw for March then still gets 1001.
TEST(StatementReference, WithoutAFinancialYearIsRefusedAndRegistersNothing) {
    testing::TestStation station;
    auto admin = station.openAdmin();
    addYears(*admin, {kYear2024});
    // GetInvoiceNo has no parameters for these three, so they are set here.
    common::gMainConnection = station.openMonth();
    common::gStationCode = "ZNP";
    common::gUserName = "clerk";
    try {
        GetInvoiceNo("MAA", dateOf("2025-04-01"));
        // Reached when no exception came; without it a reference wrongly given would pass
        // unnoticed.
        ADD_FAILURE() << "a reference was given without a financial year";
    } catch (const NoFinancialYear& refusal) {
        EXPECT_STREQ(refusal.what(),
                     "There is No Financial Year Settings for this Date. Kindly Contact Administrator");
    }
    EXPECT_EQ(registerRows(*admin), 0);
    EXPECT_EQ(lastNoOf(*admin, kYear2024), std::nullopt);
    // The station's own code makes the prefix.
    common::gStationCode = "TCG";
    EXPECT_EQ(GetInvoiceNo("MAA", dateOf("2025-03-01")), "TCG/DC/2024-25/1001");
    // The global would otherwise keep its connection after the local station is gone.
    common::gMainConnection.reset();
}

// Nine references are expected from eight PCs: eight for their own codes and one for the code ALL,
// which they all share. Who gets which number is left open, so sets are compared and not
// sequences.
TEST(StatementReference, EightPcsDrawingFirstReferencesGetConsecutiveNumbers) {
    constexpr int kPcs = 8;
    testing::TestStation station;
    auto admin = station.openAdmin();
    addYears(*admin, {kYear2024});
    const std::filesystem::path folder = station.folders().tempDir() / "pcs";
    // Each PC writes a file of its own, so the results come back without the PCs sharing memory or
    // a file.
    auto fileOf = [&](int pc) { return folder / ("pc-" + std::to_string(pc) + ".refs"); };
    const db::ServerSettings settings = station.settings();
    const auto failures = testing::RunOnPcs(kPcs, folder, [&](int pc) {
        // Every PC opens its own connection, so the draws really compete in the database and are
        // not lined up on one connection.
        auto month = db::Connection::open(settings, testing::kTestMonth, std::chrono::seconds(60));
        std::ofstream file(fileOf(pc));
        // Its own code, then one every PC prints a statement of.
        file << NextStatementReference(*month, {"C" + std::to_string(pc), dateOf("2024-08-05"), "ZNP", "clerk"})
             << '\n'
             << NextStatementReference(*month, {"ALL", dateOf("2024-08-20"), "ZNP", "clerk"}) << '\n';
        // A file that could not be written is raised as a failure here, before the missing text
        // could look like a wrong reference.
        if (!file.flush())
            throw std::runtime_error("the references could not be written down");
    });
    ASSERT_TRUE(failures.empty()) << ::testing::PrintToString(failures);

    std::set<std::string> own;
    std::set<std::string> shared;
    for (int pc = 0; pc < kPcs; ++pc) {
        std::ifstream file(fileOf(pc));
        std::string first, second;
        // Reads two words, which works because a reference has no blanks in it.
        ASSERT_TRUE(file >> first >> second) << "pc " << pc;
        own.insert(first);
        shared.insert(second);
    }
    ASSERT_EQ(shared.size(), 1u) << "PCs got different references for one code and month";
    // Had two PCs been given the same number, the joined set would be smaller than the expected
    // one, which runs from 1001 to 1009.
    std::set<std::string> all = own;
    all.insert(*shared.begin());
    std::set<std::string> expected;
    for (int n = 1001; n < 1001 + kPcs + 1; ++n)
        expected.insert("ZNP/DC/2024-25/" + std::to_string(n));
    EXPECT_EQ(all, expected);
    EXPECT_EQ(registerRows(*admin), kPcs + 1);
    // 1009: the counter rose by one for each new reference and not for the seven repeated draws of
    // ALL.
    EXPECT_EQ(lastNoOf(*admin, kYear2024), 1001 + kPcs);
}

} // namespace
} // namespace despatchly::invoices
