// A reference number typed into the reminder register's grid, the save
// killed at each write to the station's files, then the program started
// again: the register never holds the number without the administration
// file keeping it from the range, and saving the row again stores both.

#include "find_frame_station.h"

#include "common/shared_state.h"
#include "nondelivery/frm_non_del_remainder.h"
#include "platform/db/write_fault.h"
#include "support/crash_child.h"

namespace despatchly::testing {
namespace {

using namespace common;

// Far more writes than one save makes: the last round's save finishes.
constexpr int kMostTypedReferenceWrites = 40;
constexpr std::chrono::year_month_day kTypedReferenceDay{std::chrono::year{2025}, std::chrono::January,
                                                         std::chrono::day{12}};

class TypedReferenceCrash : public FindFrameStation {
protected:
    TypedReferenceCrash() {
        gMainOffice = true;
        driver.clock().setNow(std::chrono::local_days{kTypedReferenceDay} + std::chrono::hours{10});
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
              "FromAddr1, Status, RemainderNo) VALUES (101, ?, 123456, 'CHENNAI', 'MO', ?, 'RAVI KUMAR', "
              "'Remainder', 1)",
              {db::DateTime::date(2025, 1, 12), db::DateTime::date(2025, 1, 12)});
    }
    void closeConnections() {
        gMainConnection.reset();
        gAdminConnection.reset();
    }
    void openConnections() {
        gMainConnection = station.openMonth();
        gAdminConnection = station.openAdmin();
    }
    long long kept(long long number) {
        return gAdminConnection->query("SELECT COUNT(*) FROM ReferenceNoTyped WHERE ReferenceNo = ?", {number})
            .field(0)
            .asInteger();
    }
};

TEST_F(TypedReferenceCrash, TheRegisterNeverHoldsATypedNumberTheRangeCanDrawAgain) {
    ASSERT_EQ(station.engine(), db::Engine::Sqlite);
    constexpr long long kTyped = 100236;
    // The number typed into the first row, the save killed at write `nth`
    // (none: 0).
    const auto typeNumber = [&](int nth) {
        return RunInChild(station.folders().tempDir(), [&] {
            openConnections();
            OpenScreen<nondelivery::frmNonDelRemainder>(
                "mnuNonDelRem", "frmNonDelRemainder", [&](nondelivery::frmNonDelRemainder&) {
                    EditOn(kTypedReferenceDay);
                    driver.clickCell("Dbg1", 0, 0);
                    driver.type(std::to_string(kTyped));
                    db::EndProcessAtWrite(nth);
                    driver.press(ui::key::Return);
                    db::EndProcessAtWrite(0);
                });
        });
    };
    int nth = 1, keptAlone = 0;
    for (;; ++nth) {
        ASSERT_LE(nth, kMostTypedReferenceWrites) << "the save never finished";
        SCOPED_TRACE("killed at write " + std::to_string(nth));
        Month("UPDATE tab_NonDelivery SET ReferenceNo = 101");
        gAdminConnection->execute("DELETE FROM ReferenceNoTyped");
        closeConnections();
        const ChildEnd end = typeNumber(nth);
        openConnections();
        EXPECT_EQ(IntegrityOf(*gMainConnection), "ok");
        const long long inRegister = Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = ?", {kTyped});
        if (inRegister == 1) { EXPECT_EQ(kept(kTyped), 1) << "the register holds the number, the range may draw it again"; }
        if (end == ChildEnd::Finished) {
            EXPECT_EQ(inRegister, 1);
            break;
        }
        if (inRegister == 0 && kept(kTyped) == 1) ++keptAlone;
        // The row saved again, as the operator who sees the old number does.
        closeConnections();
        EXPECT_EQ(typeNumber(0), ChildEnd::Finished);
        openConnections();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE ReferenceNo = ?", {kTyped}), 1);
        EXPECT_EQ(kept(kTyped), 1);
    }
    RecordProperty("writes_of_a_save", nth);
    // Killed before the number was kept, and between it and the register.
    EXPECT_GT(keptAlone, 0);
    EXPECT_LT(keptAlone, nth - 1);
}

} // namespace
} // namespace despatchly::testing
