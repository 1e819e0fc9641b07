// What a scan on the scanner run sheet locks on a SQLite station, whose
// month, administration and accounts databases are files of their own,
// attached to the month's connection in that order.

#include "scanner_station.h"

#include "server/database_setup.h"

#include <chrono>
#include <thread>

namespace despatchly::testing {
namespace {

class ScannerScanLock : public ScannerRunsheetTest {
public:
    void SetUp() override {
        if (station.engine() != db::Engine::Sqlite)
            GTEST_SKIP() << "the server locks rows, not files";
        // Attached to the screen's connection as it opens.
        server::createStationDatabase(station.settings(), station.settings().accountsDatabase,
                                      server::DatabaseKind::Accounts);
        ScannerRunsheetTest::SetUp();
    }
};

// A scan locks the month's file alone. One that locked every file at its
// begin would hold the administration file while it waited for the
// accounts file another PC is writing, and a third PC's write to the
// administration file would wait with it until it gave up.
TEST_F(ScannerScanLock, AScanLeavesTheAdministrationFileToAnotherPc) {
    const struct Case {
        const char* what;
        long long consignment;
        bool notDeliveredToday;  // on a run sheet of the day, not delivered
        bool edit;               // typed over the last line with F2
    } cases[] = {
        {"a consignment new to the day", 1000001, false, false},
        {"one not delivered on a run sheet of the day", 1000002, true, false},
        {"a line changed with F2", 1000003, false, true},
    };
    Open();
    StartRunsheet();
    const db::ServerSettings& settings = station.settings();
    auto accounts = db::Connection::open(settings, settings.accountsDatabase, std::chrono::seconds(5));
    auto admin = db::Connection::open(settings, settings.adminDatabase, std::chrono::seconds(2));
    int documents = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.notDeliveredToday)
            AddLine("PC-2", "ZNP", c.consignment, Today(), 4003, "NC", "NC");
        // A write to the accounts file alone (one locked at its begin would
        // lock the administration file attached beside it).
        accounts->BeginTrans(db::Connection::Locking::AtFirstWrite);
        accounts->execute("INSERT INTO TBL_RO_INCOMING_CONSIGNMENTS (MONTH_YEAR, IMF_DATE, ORIGIN, CONSIGNMENT_NO) "
                          "VALUES ('JAN2025', ?, 'ZNP', ?)",
                          {Today(), c.consignment});
        std::string adminFailure;
        std::thread otherPcs([&] {
            // Once the scan is under way.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            try {
                admin->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, 'BELLARY')",
                               {"B" + std::to_string(c.consignment)});
            } catch (const db::DbError& e) {
                adminFailure = e.what();
            }
            accounts->RollbackTrans();
        });
        if (c.edit) {
            driver.press(ui::key::F1);
            driver.press(ui::key::F2);
            screen().txtConsignmentNo.setText("");
        }
        Scan("ZNP" + std::to_string(c.consignment));
        otherPcs.join();

        EXPECT_EQ(adminFailure, "");
        EXPECT_EQ(admin->query("SELECT COUNT(*) FROM BranchMaster WHERE BranchCode = ?",
                               {"B" + std::to_string(c.consignment)})
                      .field(0)
                      .asInteger(),
                  1);
        EXPECT_FALSE(screen().InEditMode());
        EXPECT_EQ(screen().lblNoOfDocumentsValue.caption(), std::to_string(c.edit ? documents : ++documents));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = ? AND MachineId = 'PC-1' "
                        "AND RunsheetNo = 0",
                        {c.consignment}),
                  1);
    }
}

} // namespace
} // namespace despatchly::testing
