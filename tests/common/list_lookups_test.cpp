/*
 * Fills a combo box from a database column and turns area and reason codes into names, using a
 * month database opened anew for each test. FillDistinctList is handed its connection, while
 * GetAreaName and GetReasonName take no connection argument, so SetUp must have set
 * gMainConnection before they are called.
 */
#include "common/list_lookups.h"
#include "common/shared_state.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace despatchly::common {
namespace {

struct ListLookups : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the driver and the form are
    // gone before the application they refer to.
    testing::TestStation station;
    ui::Application app;
    ui::headless::Driver driver{app};
    ui::Form form{app, "frmTest"};
    ui::ComboBox& combo = form.add<ui::ComboBox>("cboBranch");

    void SetUp() override {
        ResetSharedState();
        gMainConnection = station.openMonth();
    }
    // TearDown runs before the members are destroyed, so the shared state lets go of the
    // connection while station still exists.
    void TearDown() override { ResetSharedState(); }

    void addArea(const char* code, const char* name, const char* branch) {
        gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES (?, ?, ?)",
                                 {code, name, branch});
    }
};

TEST_F(ListLookups, DistinctValuesInTheOrderAsked) {
    // The old entry shows that the list is cleared even when the table has no rows and the call
    // returns false.
    combo.addItem("stale");
    EXPECT_FALSE(FillDistinctList(combo, "Run_AreaMaster", "BranchCode", *gMainConnection, "BranchCode"));
    EXPECT_EQ(combo.listCount(), 0);

    addArea("A3", "ALPHA", "ZNP");
    addArea("A1", "ZULU", "BR2");
    addArea("A2", "MIKE", "ZNP");
    ASSERT_TRUE(FillDistinctList(combo, "Run_AreaMaster", "BranchCode", *gMainConnection, "BranchCode"));
    // Three areas share two branches, so ZNP is listed once.
    ASSERT_EQ(combo.listCount(), 2);
    EXPECT_EQ(combo.list(0), "BR2");
    EXPECT_EQ(combo.list(1), "ZNP");

    // Ordered by another column: the branch of area ALPHA comes first.
    ASSERT_TRUE(FillDistinctList(combo, "Run_AreaMaster", "BranchCode", *gMainConnection, "AreaName"));
    ASSERT_EQ(combo.listCount(), 2);
    EXPECT_EQ(combo.list(0), "ZNP");
    EXPECT_EQ(combo.list(1), "BR2");
    ASSERT_TRUE(FillDistinctList(combo, "Run_AreaMaster", "AreaName", *gMainConnection));
    EXPECT_EQ(combo.listCount(), 3);
}

TEST_F(ListLookups, NamesThatAreNotPlainNamesNeverReachTheStatement) {
    // Table and column names cannot be bound as parameters and become part of the SQL text, so a
    // name of another form is refused with an exception. The column to order by is held to the
    // same rule.
    for (const char* bad : {"Run_AreaMaster; DROP TABLE Run_AreaMaster", "x y", "", "1abc", "a'b", "A...B"})
        EXPECT_THROW(FillDistinctList(combo, bad, "AreaCode", *gMainConnection), std::invalid_argument) << bad;
    EXPECT_THROW(FillDistinctList(combo, "Run_AreaMaster", "AreaCode", *gMainConnection, "AreaCode--"),
                 std::invalid_argument);
    EXPECT_TRUE(gMainConnection->tableExists("Run_AreaMaster"));
}

TEST_F(ListLookups, AreaAndReasonNames) {
    addArea("AR01", "ANNA NAGAR", "ZNP");
    gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)", {"NR", "NO RESPONSE"});
    EXPECT_EQ(GetAreaName("AR01"), "ANNA NAGAR");
    EXPECT_EQ(GetAreaName("ar01"), "ANNA NAGAR");
    // An unknown area code comes back as it was given, while an unknown reason code gives an empty
    // text.
    EXPECT_EQ(GetAreaName("XX9"), "XX9");
    EXPECT_EQ(GetReasonName("NR"), "NO RESPONSE");
    EXPECT_EQ(GetReasonName("ZZ"), "");
    // Were the code spliced into the statement, this condition would match the stored row and
    // return ANNA NAGAR.
    EXPECT_EQ(GetAreaName("' OR '1'='1"), "' OR '1'='1");
}

} // namespace
} // namespace despatchly::common
