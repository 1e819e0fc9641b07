// Two PCs scanning the same undelivered consignment of one run sheet at the
// same moment at DRS-IN.

#include "closing_station.h"

#include "common/shared_state.h"
#include "runsheet/closing/frm_drs_time_entry.h"
#include "support/pc_processes.h"

#include <stdexcept>

namespace despatchly::testing {
namespace {

class TwoPcDrsScan : public ClosingTest {};

TEST_F(TwoPcDrsScan, OneConsignmentScannedOnTwoPcsAtOnceIsStoredOnce) {
    RecordOut(kRunsheet);
    const db::ServerSettings settings = station.settings();
    const std::vector<std::string> failures = RunOnPcs(2, station.folders().tempDir(), [&](int pc) {
        // The connections came with the fork: they are the test's, not this PC's.
        (void)common::gMainConnection.release();
        (void)common::gAdminConnection.release();
        db::ServerSettings own = settings;
        own.clientHost = "COUNTER-" + std::to_string(pc + 1);
        common::gMainConnection = db::Connection::open(own, kTestMonth, std::chrono::seconds(30));
        common::gAdminConnection = db::Connection::open(own, own.adminDatabase, std::chrono::seconds(30));
        ui::Application pcApp{"Despatchly"};
        ui::headless::Driver pcDriver{pcApp, [](const std::string& failure) { throw std::runtime_error(failure); }};
        runsheet::frmDRS_TimeEntry screen(pcApp);
        screen.show();
        pcDriver.click("cmdNew");
        pcDriver.click("optInTime");
        pcDriver.press(ui::key::Return);
        for (const char* typed : {"12345", "5", "2"}) {
            pcDriver.type(typed);
            pcDriver.press(ui::key::Return);
        }
        pcDriver.answerDefault();  // the PC that comes second is told it is already scanned
        pcDriver.type("ZIZ1001");
        pcDriver.press(ui::key::Return);
    });
    EXPECT_EQ(failures, std::vector<std::string>{});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tbl_DRS_TIME_NON_DELVY_CONNO WHERE CONSIGNMENTNO = 'ZIZ1001'"), 1);
}

} // namespace
} // namespace despatchly::testing
