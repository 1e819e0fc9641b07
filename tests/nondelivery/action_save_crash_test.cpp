// The save of a return action killed at each write to the station's files,
// then the program started again: the register row and the mark of its run
// sheet line are both there or both absent, and the next save stores both.

#include "non_del_station.h"

#include "common/shared_state.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/shared_instances.h"
#include "platform/db/write_fault.h"
#include "support/crash_child.h"

namespace despatchly::testing {
namespace {

using namespace common;

// Far more writes than one save makes: the last round's save finishes.
constexpr int kMostWrites = 80;

class ActionSaveCrash : public NonDelStation {
protected:
    // Every connection closed before a child starts, so that the child
    // shares no open file with the test, and opened again afterwards, as
    // the program started again would.
    void closeConnections() {
        nondelivery::CloseRecordAccessInstances();
        gMainConnection.reset();
        gAdminConnection.reset();
    }
    void openConnections() {
        gMainConnection = station.openMonth();
        gAdminConnection = station.openAdmin();
    }
    long long lastReference() {
        return gAdminConnection->query("SELECT LastReferenceNo FROM ReferenceNoMaster").field(0).asInteger();
    }
};

TEST_F(ActionSaveCrash, TheActionAndItsLineMarkAreStoredTogetherOrNotAtAll) {
    ASSERT_EQ(station.engine(), db::Engine::Sqlite);
    Month("UPDATE RunsheetDetails SET DeliveryStatus = 'P'");
    int unusedNumbers = 0, nth = 1;
    Open("MNU_RETURN_ENTRY", [&](nondelivery::frmNonDel& f) {
        StartEntry(kWednesday);
        Scan("MAA123456");
        AddressesReasonRemarks(*this);
        ASSERT_TRUE(f.cmdSave.enabled());
        for (;; ++nth) {
            ASSERT_LE(nth, kMostWrites) << "the save never finished";
            SCOPED_TRACE("killed at write " + std::to_string(nth));
            const long long referenceBefore = lastReference();
            closeConnections();
            const ChildEnd end = RunInChild(station.folders().tempDir(), [&] {
                openConnections();
                // The register's instances open their connections before
                // the first write is counted.
                nondelivery::gMaster();
                nondelivery::gNonDelivery();
                driver.answerDefault();
                db::EndProcessAtWrite(nth);
                driver.click("cmdSave");
                db::EndProcessAtWrite(0);
            });

            openConnections();
            EXPECT_EQ(IntegrityOf(*gMainConnection), "ok");
            const long long actions = Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo = 123456");
            const long long marked = Count("SELECT COUNT(*) FROM RunsheetDetails WHERE DeliveryStatus = 'N' "
                                           "AND ReasonCode = 'DL' AND ConsigneeName = 'RAVI KUMAR'");
            ASSERT_LE(actions, 1);
            EXPECT_EQ(marked, actions) << "the action and its line's mark";
            if (actions == 0 && lastReference() > referenceBefore) ++unusedNumbers;
            if (actions == 1) {
                EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ConsignNo = 123456 AND ReferenceNo = ?",
                                {lastReference()}),
                          1);
                break;
            }
            EXPECT_EQ(end, ChildEnd::Crashed) << "a save that finished stored nothing";
        }
    });
    // Killed before the number, between the number and the action, and
    // inside the action's own writes.
    RecordProperty("writes_of_a_save", nth);
    RecordProperty("unused_numbers", unusedNumbers);
    EXPECT_GT(unusedNumbers, 1);
}

} // namespace
} // namespace despatchly::testing
