// The master screens in real windows: no caption is cut at the screen's
// font, and a command button with the focus shows it.

#include "masters/frm_area_master.h"
#include "masters/frm_dly_area_master.h"
#include "masters/frm_drs_update_mapping.h"
#include "masters/frm_emp_master.h"
#include "masters/frm_otc_master.h"
#include "masters/frm_party_master.h"
#include "masters/frm_reason_master.h"
#include "masters/frm_staff_master.h"
#include "masters/frm_status_master.h"

#include "master_station.h"
#include "support/qt_view.h"

#include <QPushButton>
#include <functional>

namespace despatchly::testing {
namespace {

const QApplication& kQt = QtTestApplication();

class MastersQtTest : public MasterStation {
protected:
    MastersQtTest() {
        monthExec("INSERT INTO Area_Type_Master (Area_TypeID, Area_Type) VALUES (1, 'DELIVERY'), (3, 'OUTSKIRTS')");
    }
};

TEST_F(MastersQtTest, NoCaptionOfAMasterScreenIsCut) {
    const std::vector<std::function<ui::Form&()>> screens = {
        [&]() -> ui::Form& { return open<masters::frmAreaMaster>(); },
        [&]() -> ui::Form& { return open<masters::frmStaffMaster>(); },
        [&]() -> ui::Form& { return open<masters::frmReasonMaster>(); },
        [&]() -> ui::Form& { return open<masters::frmPartyMaster>(); },
        [&]() -> ui::Form& { return open<masters::frmStatusMaster>(); },
        [&]() -> ui::Form& { return open<masters::frmOTCMaster>(); },
        [&]() -> ui::Form& { return open<masters::frmDlyAreaMaster>(); },
        [&]() -> ui::Form& { return openPlain<masters::frmDRSUpdateMapping>(); },
        [&]() -> ui::Form& { return openPlain<masters::frmEmpMaster>(); },
    };
    for (const auto& openScreen : screens) {
        ui::Form& screen = openScreen();
        SCOPED_TRACE(screen.name());
        EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
        screen.unload();
    }
}

TEST_F(MastersQtTest, TheFocusedCommandButtonShowsTheFocus) {
    auto& screen = open<masters::frmAreaMaster>();
    QtView view(app, driver);
    // Tab from the first button to the next.
    ASSERT_EQ(screen.activeControl()->kind(), ui::ControlKind::CommandButton);
    const std::string first = driver.focusedName();
    const QImage before = view.screenshot(screen, station.folders().root(), "master-screen-before-tab.png");
    driver.press(ui::key::Tab);
    ASSERT_NE(driver.focusedName(), first);
    ASSERT_EQ(screen.activeControl()->kind(), ui::ControlKind::CommandButton);
    auto* button = view.window(screen)->findChild<QPushButton*>(QString::fromStdString(driver.focusedName()));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(WaitForQt([&] { return button->hasFocus(); }));
    const QImage after = view.screenshot(screen, station.folders().root(), "master-screen-button-focused.png");
    ASSERT_FALSE(after.isNull());
    // The button looks otherwise once it has the focus.
    const QRect place(button->mapTo(view.window(screen), QPoint(0, 0)), button->size());
    EXPECT_NE(before.copy(place), after.copy(place));
    EXPECT_EQ(CaptionFaults(screen, ScreenMetrics()), std::vector<std::string>{});
}

} // namespace
} // namespace despatchly::testing
