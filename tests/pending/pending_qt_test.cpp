// The post card screens in real windows: no caption cut at the screen's
// font; each kept as a screenshot.

#include "../masters/master_station.h"

#include "masters/frm_post_card_reason_master.h"
#include "pending/frm_post_card_entry.h"
#include "pending/frm_post_card_entry_report.h"
#include "platform/ui/keys.h"
#include "support/qt_view.h"

#include <functional>

namespace despatchly::testing {
namespace {

// Opens the post card screens one after another, each brought to a chosen state by its own opener,
// then checks its captions and saves a screenshot. The Qt application is bound at namespace scope,
// ahead of the test body, because Qt widgets need an application object before they are created.
const QApplication& kQt = QtTestApplication();

class PendingQtTest : public MasterStation {};

TEST_F(PendingQtTest, NoCaptionOfAPostCardScreenIsCut) {
    monthExec("INSERT INTO PostCardReasonMaster (ReasonCode, ReasonName) VALUES ('AI', 'ADDRESS INCOMPLETE')");
    struct Case {
        const char* shot;
        // Opening is deferred to a function, so building the table loads no screen; each form
        // appears when the loop reaches its case.
        std::function<ui::Form&()> open;
    };
    const Case cases[] = {
        {"post-card-reason-master.png",
         [&]() -> ui::Form& {
             auto& screen = open<masters::frmPostCardReasonMaster>();
             driver.click("cmdEdit");
             return screen;
         }},
        {"post-card-entry.png",
         [&]() -> ui::Form& {
             auto& screen = open<pending::frmPostCardEntry>();
             driver.click("cmdNew");
             return screen;
         }},
        {"post-card-entry-list.png",
         [&]() -> ui::Form& {
             auto& screen = open<pending::frmPostCardEntry>();
             driver.click("cmdEdit");
             driver.press(ui::key::Return);
             driver.press(ui::key::Return);
             return screen;
         }},
        {"post-card-entry-report.png",
         [&]() -> ui::Form& {
             auto& screen = open<pending::frmPostCardEntryReport>();
             driver.press(ui::key::Return);
             driver.press(ui::key::Return);
             driver.click("cmdShow");
             return screen;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        ui::Form& screen = c.open();
        QtView view(app, driver);
        // Comparing with an empty list, not just a count, makes a failure print the faults
        // themselves.
        EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
        EXPECT_FALSE(view.screenshot(screen, station.folders().root(), c.shot).isNull());
        // The entry form serves two cases, so each screen is unloaded before the next opener runs.
        screen.unload();
    }
}

} // namespace
} // namespace despatchly::testing
