#include "shell/server_values.h"

#include "common/shared_state.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "server/routines/routines.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <regex>

namespace despatchly::shell {
namespace {

using namespace common;

class ServerValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        gAdminConnection = station.openAdmin();
        gMainConnection = station.openMonth();
    }
    void TearDown() override { ResetSharedState(); }

    testing::TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

TEST_F(ServerValuesTest, ServerDateIsTodayAndIsKept) {
    db::DateTime before = db::DateTime::now();
    db::DateTime server = GetServerDate();
    EXPECT_EQ(server.dateOnly().toIsoString().substr(0, 7), before.dateOnly().toIsoString().substr(0, 7));
    EXPECT_EQ(gServerDate, server);
}

TEST_F(ServerValuesTest, ServerTimeHasHoursMinutesSecondsAndMilliseconds) {
    EXPECT_TRUE(std::regex_match(GetServerTime(), std::regex(R"(([01]\d|2[0-3]):[0-5]\d:[0-5]\d:\d{3})")))
        << GetServerTime();
}

TEST_F(ServerValuesTest, GstStatusOfTheMonth) {
    const struct {
        const char* month;
        const char* switchRow;  // the administration's own switch, if any
        const char* expected;
    } cases[] = {
        {"ZNPJUN17", nullptr, ""},       {"ZNPJUL17", nullptr, "GST"}, {"ZNPJAN25", nullptr, "GST"},
        {"ZNPMAR16", "GST", "GST"},      {"ZNPAPR24", "NONGST", "NONGST"},
    };
    for (const auto& c : cases) {
        if (c.switchRow)
            gAdminConnection->execute("INSERT INTO GstStatusMaster (MonthDatabase, GstStatus) VALUES (?, ?)",
                                      {c.month, c.switchRow});
        gMonthDatabase = c.month;
        EXPECT_EQ(LoadGstStatus(), c.expected) << c.month;
        EXPECT_EQ(gGstStatus, c.expected) << c.month;
    }
}

TEST_F(ServerValuesTest, GstRatesComeFromTheLatestRowEvenAFutureOne) {
    gMainConnection->execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, 18, 9, 9)",
                             {db::DateTime::date(2017, 7, 1)});
    gMainConnection->execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, 12, 6, 6)",
                             {db::DateTime::date(2099, 1, 1)});
    EXPECT_EQ(LoadGstRates(app), 12.0);
    EXPECT_EQ(gIgstRate, 12.0);
    EXPECT_EQ(gCgstRate, 6.0);
    EXPECT_EQ(gSgstRate, 6.0);
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(ServerValuesTest, EmptyRateTablesGiveTheirMessageAndZeroRates) {
    gIgstRate = gServiceTaxRate = 5.0;
    driver.answerDefault();
    driver.answerDefault();
    EXPECT_EQ(LoadGstRates(app), 0.0);
    EXPECT_EQ(LoadServiceTaxRates(app), 0.0);
    EXPECT_EQ(gIgstRate, 0.0);
    EXPECT_EQ(gServiceTaxRate, 0.0);
    ASSERT_EQ(driver.messages().size(), 2u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Please Enter The GST Tax Rate in Administration");
    EXPECT_EQ(driver.messages()[1].box.prompt, "Please Enter The Service Tax Rate in Administration");
    for (const auto& m : driver.messages()) {
        EXPECT_EQ(m.box.title, "ServiceTax Rate Error");
        EXPECT_EQ(m.box.icon, ui::MsgIcon::Information);
    }
}

TEST_F(ServerValuesTest, ServiceTaxRatesOfTheLatestRow) {
    gMainConnection->execute(
        "INSERT INTO ServiceTax (EffectDate, TaxRate, SBC_TaxRate, KKC_TaxRate) VALUES (?, 14, 0.5, 0.5)",
        {db::DateTime::date(2016, 6, 1)});
    gMainConnection->execute(
        "INSERT INTO ServiceTax (EffectDate, TaxRate, SBC_TaxRate, KKC_TaxRate) VALUES (?, 12.36, 0, 0)",
        {db::DateTime::date(2012, 4, 1)});
    EXPECT_EQ(LoadServiceTaxRates(app), 14.0);
    EXPECT_EQ(gSbcTaxRate, 0.5);
    EXPECT_EQ(gKkcTaxRate, 0.5);
}

} // namespace
} // namespace despatchly::shell
