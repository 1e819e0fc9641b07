// Drawing non-delivery reference numbers without the screen: each call a new
// number, and outputs that cannot be a number refused with nothing drawn.

#include "non_del_station.h"

#include "common/shared_state.h"
#include "nondelivery/reference_number.h"
#include "platform/db/command.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using namespace common;

// Reads the stored counter itself, so a test can tell whether a number was spent, whatever the
// call returned or threw.
long long LastReference() {
    return gAdminConnection->query("SELECT LastReferenceNo FROM ReferenceNoMaster").field(0).asInteger();
}

TEST_F(NonDelStation, EachCallDrawsTheNextNumberWithoutTheScreen) {
    EXPECT_EQ(nondelivery::GetReferenceNo(), "100234");
    EXPECT_EQ(nondelivery::GetReferenceNo(), "100235");
    EXPECT_EQ(screens.loaded("frmNonDel"), nullptr);
    EXPECT_EQ(LastReference(), 100235);
}

// A routine standing in for one of the two, put back afterwards.
class StandIn {
public:
    // The registered routine is copied out before add puts the replacement under its name. The
    // name must already be registered, since the result of find is dereferenced, and its text must
    // outlive this object, which keeps only the pointer.
    StandIn(const char* name, db::Routine routine) : name_(name), original_(*db::routines().find(name)) {
        db::routines().add(name_, std::move(routine));
    }
    ~StandIn() { db::routines().add(name_, original_); }

private:
    const char* name_;
    db::Routine original_;
};

TEST_F(NonDelStation, AnOutputThatIsNoUsableNumberDrawsNothing) {
    struct Case {
        const char* what;
        const char* routine;
        db::Value first;
        db::Value second;
    };
    // 3.0e9 fits an unsigned 32-bit number but lies above 2147483647, the largest signed one, so
    // it counts as out of range.
    const Case cases[] = {
        {"an empty range start", "sp_GetReferenceLimit", db::Value(), 199999.0},
        {"an empty range end", "sp_GetReferenceLimit", 100000.0, db::Value()},
        {"a range start beyond 32 bits", "sp_GetReferenceLimit", 5.0e9, 5.1e9},
        {"a range end beyond 32 bits", "sp_GetReferenceLimit", 100000.0, 3.0e9},
        {"an empty number", "sp_AutoReferenceNo", db::Value(), db::Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lambda holds c by reference; that works because standIn is destroyed at the end of
        // each round, before c moves on.
        StandIn standIn(c.routine, [&](db::Connection&, std::vector<db::Parameter>& p) {
            p[0].value = c.first;
            if (std::string(c.routine) == "sp_GetReferenceLimit") p[1].value = c.second;
            return db::Recordset{};
        });
        EXPECT_THROW(nondelivery::GetReferenceNo(), db::DbError);
        EXPECT_EQ(LastReference(), 100233);
    }
    // With the real routines back, the number after 100233 comes out, so the refused calls left no
    // gap.
    EXPECT_EQ(nondelivery::GetReferenceNo(), "100234");
}

} // namespace
} // namespace despatchly::testing
