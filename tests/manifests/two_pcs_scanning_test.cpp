// Two workstations scanning different documents of the same date and origin
// at the same moment end with one manifest whose serials run 1 .. n. On the
// server the number is taken with the first line, so it is the series' first;
// on the embedded engine each PC may have taken one before it found the
// manifest the other opened, which leaves that number unused.

#include "manifests/frm_inc_manifest_scanner.h"

#include "manifest_station.h"
#include "server/database_names.h"
#include "support/pc_processes.h"

#include <gtest/gtest.h>

#include <set>

namespace despatchly::manifests {
namespace {

using namespace ui::key;

constexpr int kPcs = 2;
constexpr int kScansEach = 40;

// One PC: its own connections and its own screen, scanning its documents.
void scanOnPc(const db::ServerSettings& settings, int pc) {
    using namespace common;
    // The parent's connections are the parent's: left alone, not closed.
    (void)gMainConnection.release();
    (void)gAdminConnection.release();
    gMainConnection = db::Connection::open(settings, testing::kTestMonth, server::kMonthConnectionTimeout);
    gAdminConnection = db::Connection::open(settings, settings.adminDatabase, server::kAdminConnectionTimeout);
    gMachineId = "PC" + std::to_string(pc);

    ui::Application app("Despatchly");
    ui::headless::Driver driver(app, [](const std::string& failure) { throw std::runtime_error(failure); });
    driver.clock().setNow(std::chrono::floor<std::chrono::milliseconds>(ui::SystemClock().now()));
    frmIncManifestScanner screen(app);
    screen.show();
    driver.click("cmdNew");
    driver.pick("cboBranch", "BR01");
    driver.press(Return);
    driver.type("RAVI");
    driver.press(Return);
    driver.type("80");
    driver.press(Return);
    driver.press(Return);
    driver.press(Return);
    driver.pick("cboStatus", "NORMAL");
    driver.press(Return);
    for (int i = 0; i < kScansEach; ++i) {
        driver.type("BLR" + std::to_string(pc * 1000 + i + 1));
        driver.press(Return);
        if (!driver.messages().empty())
            throw std::runtime_error("the screen said: " + driver.messages().front().box.prompt);
    }
}

TEST(TwoPcsScanning, OneManifestWithSerialsWithoutGapsOrRepeats) {
    testing::ManifestStation fixture;
    const db::ServerSettings settings = fixture.station.settings();
    const auto failures = testing::RunOnPcs(kPcs, fixture.station.folders().tempDir() / "pcs",
                                            [&](int pc) { scanOnPc(settings, pc); });
    EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);

    db::Recordset lines = fixture.month().query("SELECT ManifestNo, SerialNo, ConsignmentNo FROM Run_Manifest");
    std::set<std::int64_t> manifests, serials, consignments;
    for (const auto& row : lines.rows()) {
        manifests.insert(row[0].asInteger());
        serials.insert(row[1].asInteger());
        consignments.insert(row[2].asInteger());
    }
    const std::size_t scans = kPcs * kScansEach;
    EXPECT_EQ(lines.recordCount(), scans);
    ASSERT_EQ(manifests.size(), 1u) << "the lines went on more than one manifest";
    if (fixture.month().engine() == db::Engine::Postgres)
        EXPECT_EQ(*manifests.begin(), 5001);
    else
        EXPECT_TRUE(*manifests.begin() >= 5001 && *manifests.begin() <= 5000 + kPcs) << *manifests.begin();
    EXPECT_EQ(consignments.size(), scans);
    ASSERT_EQ(serials.size(), scans) << "a serial was written twice";
    EXPECT_EQ(*serials.begin(), 1);
    EXPECT_EQ(*serials.rbegin(), std::int64_t(scans)) << "the serials have a gap";
}

} // namespace
} // namespace despatchly::manifests
