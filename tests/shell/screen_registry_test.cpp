#include "platform/db/error.h"
#include "platform/gfx/printers.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"
#include "support/scratch_folders.h"
#include "shell/program_end.h"
#include "shell/screen_registry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace despatchly::shell {
namespace {

class ScreenRegistryTest : public ::testing::Test {
protected:
    static gfx::Printers::Options printerOptions(const testing::ScratchFolders& folders) {
        gfx::Printers::Options options;
        options.pdfFolder = folders.root() / "pdf";
        options.settingsFolder = folders.root() / "printer-settings";
        options.systemPrinters = false;
        return options;
    }

    // Registers a plain screen that counts how often it was made.
    ScopedScreenRegistration registerCounted(const std::string& name) {
        return ScopedScreenRegistration(name, [this, name](ScreenContext& context) {
            ++made[name];
            auto form = std::make_unique<ui::Form>(context.app, name);
            form->add<ui::CommandButton>("cmdClose");
            return form;
        });
    }

    testing::ScratchFolders folders;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    gfx::Printers printers{printerOptions(folders)};
    Screens screens{app, printers, folders.root() / "program"};
    std::map<std::string, int> made;
};

TEST_F(ScreenRegistryTest, AScreenThisBuildLacksIsReportedAndNothingOpens) {
    driver.answer(ui::MsgResult::Ok);
    EXPECT_FALSE(screens.open("frmNotBuilt", ui::ShowMode::Modal, {}, "Area Master"));
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Area Master is not available in this build.");
    EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
    EXPECT_EQ(app.findForm("frmNotBuilt"), nullptr);

    driver.answer(ui::MsgResult::Ok);
    screens.open("frmNotBuilt", ui::ShowMode::Modeless);
    EXPECT_EQ(driver.messages().back().box.prompt, "frmNotBuilt is not available in this build.");
}

TEST_F(ScreenRegistryTest, ALoadedModelessScreenIsShownAgainAsItIs) {
    auto registration = registerCounted("frmStatusMaster");
    int adjusted = 0;
    const auto adjust = [&](ui::Form& form) {
        ++adjusted;
        form.setCaption("Remarks Master");
    };
    ASSERT_TRUE(screens.open("frmStatusMaster", ui::ShowMode::Modeless, adjust));
    ui::Form* form = screens.loaded("frmStatusMaster");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->caption(), "Remarks Master");

    form->hide();
    form->setCaption("as the user left it");
    ASSERT_TRUE(screens.open("frmStatusMaster", ui::ShowMode::Modeless, adjust));
    EXPECT_EQ(screens.loaded("frmStatusMaster"), form);
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->caption(), "as the user left it");
    EXPECT_EQ(adjusted, 1);
    EXPECT_EQ(made["frmStatusMaster"], 1);
}

TEST_F(ScreenRegistryTest, AnUnloadedScreenIsMadeAfresh) {
    auto registration = registerCounted("frmAreaMaster");
    ASSERT_TRUE(screens.open("frmAreaMaster", ui::ShowMode::Modeless));
    screens.loaded("frmAreaMaster")->get<ui::CommandButton>("cmdClose").setCaption("changed");
    ASSERT_TRUE(screens.loaded("frmAreaMaster")->unload());
    EXPECT_EQ(screens.loaded("frmAreaMaster"), nullptr);

    ASSERT_TRUE(screens.open("frmAreaMaster", ui::ShowMode::Modeless));
    EXPECT_EQ(made["frmAreaMaster"], 2);
    EXPECT_NE(screens.loaded("frmAreaMaster")->get<ui::CommandButton>("cmdClose").caption(), "changed");
    EXPECT_EQ(app.forms().size(), 1u) << "the old object is gone";
}

TEST_F(ScreenRegistryTest, AModalScreenRunsItsLoopBeforeOpenReturns) {
    auto registration = registerCounted("frmAreaMaster");
    bool ranModal = false;
    driver.onModal("frmAreaMaster", [&](ui::Form& form) {
        ranModal = form.isModal() && form.caption() == "adjusted";
        form.unload();
    });
    ASSERT_TRUE(screens.open("frmAreaMaster", ui::ShowMode::Modal,
                             [](ui::Form& form) { form.setCaption("adjusted"); }));
    EXPECT_TRUE(ranModal);
    EXPECT_EQ(screens.loaded("frmAreaMaster"), nullptr);
}

TEST_F(ScreenRegistryTest, AScreenThatUnloadsItselfInLoadIsNotShown) {
    ScopedScreenRegistration registration("frmRefuses", [](ScreenContext& context) {
        auto form = std::make_unique<ui::Form>(context.app, "frmRefuses");
        form->onLoad = [f = form.get()] { f->unload(); };
        return form;
    });
    bool adjusted = false;
    EXPECT_TRUE(screens.open("frmRefuses", ui::ShowMode::Modal, [&](ui::Form&) { adjusted = true; }));
    EXPECT_FALSE(adjusted);
    EXPECT_TRUE(driver.messages().empty());
}

TEST_F(ScreenRegistryTest, AScopedRegistrationGivesBackWhatWasThere) {
    EXPECT_FALSE(ScreenRegistry::IsRegistered("frmScoped"));
    {
        auto outer = registerCounted("frmScoped");
        {
            ScopedScreenRegistration inner("frmScoped", [](ScreenContext& context) {
                return std::make_unique<ui::Form>(context.app, "frmScoped");
            });
            screens.load("frmScoped");
            EXPECT_EQ(made["frmScoped"], 0);
            screens.loaded("frmScoped")->unload();
        }
        screens.load("frmScoped");
        EXPECT_EQ(made["frmScoped"], 1);
    }
    EXPECT_FALSE(ScreenRegistry::IsRegistered("frmScoped"));
}

TEST_F(ScreenRegistryTest, TheNewestScreenSetOfAnApplicationServes) {
    EXPECT_EQ(&Screens::Of(app), &screens);
    {
        Screens newer{app, printers, {}};
        EXPECT_EQ(&Screens::Of(app), &newer);
    }
    EXPECT_EQ(&Screens::Of(app), &screens);
    ui::Application other;
    EXPECT_THROW(Screens::Of(other), std::logic_error);
}

TEST_F(ScreenRegistryTest, AFactoryMakingAnotherScreenIsAnError) {
    ScopedScreenRegistration registration("frmAsked", [](ScreenContext& context) {
        return std::make_unique<ui::Form>(context.app, "frmOther");
    });
    EXPECT_THROW(screens.load("frmAsked"), std::logic_error);
}

// The guard every screen the screen set makes runs its handlers under: what
// the user is told of each kind of failure a handler lets through, and
// whether the screen goes on or the program ends.
class ScreenGuardTest : public ScreenRegistryTest {
protected:
    ScreenGuardTest() { ResetProgramEnd(); }
    ~ScreenGuardTest() override { ResetProgramEnd(); }

    // A screen whose scan box is made, and its Enter handler set, only at
    // Load: Enter throws whatever `failure` throws.
    ScopedScreenRegistration registerScanScreen() {
        return ScopedScreenRegistration("frmScan", [this](ScreenContext& context) {
            auto form = std::make_unique<ui::Form>(context.app, "frmScan");
            form->add<ui::CommandButton>("cmdExit");
            form->onLoad = [this, f = form.get()] {
                ui::TextBox& box = f->add<ui::TextBox>("txtConsignmentNo");
                box.onKeyDown = [this](int& keyCode, int) {
                    if (keyCode == ui::key::Return) failure();
                };
            };
            return form;
        });
    }

    std::function<void()> failure;
};

constexpr const char* kEnds = "\n\nThe program cannot go on and ends now.";

TEST_F(ScreenGuardTest, AFailureOfTheServerIsToldAndTheScreenGoesOnAnyOtherEndsTheProgram) {
    using Code = db::DbError::Code;
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::string prompt;
        bool goesOn;
    };
    const std::string refused = "The database server refused this: the station's database user lacks the rights for it.";
    const std::string unreachable = "The database server cannot be reached.";
    const Case cases[] = {
        {"a lost connection", [] { throw db::DbError(Code::ConnectionLost, db::kLostNothingSaved); },
         db::kLostNothingSaved, true},
        {"a commit whose answer was lost", [] { throw db::DbError(Code::OutcomeUnknown, db::kLostOutcomeUnknown); },
         db::kLostOutcomeUnknown, true},
        {"a statement the server refused", [&] { throw db::DbError(Code::Refused, refused); }, refused, true},
        {"a server that cannot be reached", [&] { throw db::DbError(Code::Connect, unreachable); }, unreachable,
         true},
        {"a number too large for its column",
         [] { throw db::DbError(Code::TooLarge, db::WholeNumberTooLargeMessage(32)); },
         db::WholeNumberTooLargeMessage(32), true},
        {"a text too long for its column", [] { throw db::DbError(Code::TooLong, db::TooLongMessage("AreaName", 30)); },
         db::TooLongMessage("AreaName", 30), true},
        {"a statement that failed otherwise", [] { throw db::DbError(Code::General, "no such column: Weight"); },
         std::string("no such column: Weight") + kEnds, false},
        {"an unexpected error", [] { throw std::out_of_range("vector::_M_range_check"); },
         std::string("vector::_M_range_check") + kEnds, false},
    };
    auto registration = registerScanScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramEnd();
        failure = c.fail;
        ASSERT_TRUE(screens.open("frmScan", ui::ShowMode::Modeless));
        ui::Form& screen = *screens.loaded("frmScan");
        driver.focus("txtConsignmentNo");
        driver.type("ABC123");
        driver.answer(ui::MsgResult::Ok);
        driver.press(ui::key::Return);

        ASSERT_EQ(driver.prompts(), std::vector<std::string>{c.prompt});
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
        EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
        driver.clearMessages();
        EXPECT_EQ(ProgramEnded(), !c.goesOn);
        EXPECT_EQ(screen.visible(), c.goesOn);
        if (c.goesOn) {
            // What was typed stays, selected whole for the next scan, and the
            // screen takes the next key.
            auto& box = screen.get<ui::TextBox>("txtConsignmentNo");
            EXPECT_EQ(box.text(), "ABC123");
            EXPECT_EQ(box.selLength(), 6);
            failure = [] {};
            driver.press(ui::key::Return);
            EXPECT_TRUE(driver.messages().empty());
        }
        screen.unload();
    }
}

// Wherever a screen's handler sits, the failure it lets through is told;
// none reaches the event loop.
TEST_F(ScreenGuardTest, EveryHandlerOfAScreenRunsGuarded) {
    const auto lost = [] { throw db::DbError(db::DbError::Code::ConnectionLost, db::kLostNothingChanged); };
    bool loadFails = true;
    ScopedScreenRegistration registration("frmEverywhere", [&](ScreenContext& context) {
        auto form = std::make_unique<ui::Form>(context.app, "frmEverywhere");
        form->onLoad = [&loadFails, lost] {
            if (std::exchange(loadFails, false)) lost();
        };
        form->add<ui::CommandButton>("cmdShow").onClick = lost;
        form->menu().add("mnuRefresh", "&Refresh").onClick = lost;
        ui::Timer& timer = form->add<ui::Timer>("tmrPoll");
        timer.setInterval(1000);
        timer.onTimer = [&timer, lost] {
            timer.setInterval(0);
            lost();
        };
        ui::TextBox& box = form->add<ui::TextBox>("txtName");
        box.onChange = lost;
        box.onKeyDown = [lost](int& keyCode, int) {
            if (keyCode == ui::key::F5) lost();
        };
        form->onActivate = lost;
        form->onUnload = [lost](bool&) { lost(); };
        return form;
    });
    const std::pair<const char*, std::function<void()>> places[] = {
        // The failed Load leaves the screen unloaded, so the next opening
        // loads it afresh, and its Activate fails.
        {"Load", [&] { EXPECT_TRUE(screens.open("frmEverywhere", ui::ShowMode::Modeless)); }},
        {"Activate", [&] { screens.open("frmEverywhere", ui::ShowMode::Modeless); }},
        {"a button's Click", [&] { driver.click("cmdShow"); }},
        {"a menu item's Click", [&] { driver.clickMenu("mnuRefresh"); }},
        {"a timer", [&] { driver.advance(std::chrono::seconds(1)); }},
        {"a text box's Change", [&] {
             driver.focus("txtName");
             driver.type("A");
         }},
        {"a key's KeyDown", [&] { driver.press(ui::key::F5); }},
        {"Unload", [&] { screens.loaded("frmEverywhere")->unload(); }},
    };
    for (const auto& [place, act] : places) {
        SCOPED_TRACE(place);
        driver.answer(ui::MsgResult::Ok);
        act();
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{db::kLostNothingChanged});
        driver.clearMessages();
        EXPECT_FALSE(ProgramEnded());
        if (place == std::string_view("Load")) {
            EXPECT_EQ(screens.loaded("frmEverywhere"), nullptr);
        }
    }
}

// A Load that fails is told once; the screen is neither shown nor left
// loaded half-made, its closing handlers do not run, and the next opening
// makes it afresh.
TEST_F(ScreenGuardTest, AFailedLoadLeavesNoHalfOpenScreen) {
    int loads = 0, closings = 0;
    ScopedScreenRegistration registration("frmHalf", [&](ScreenContext& context) {
        auto form = std::make_unique<ui::Form>(context.app, "frmHalf");
        form->add<ui::TextBox>("txtConsignmentNo");
        form->onLoad = [&] {
            if (++loads == 1) throw db::DbError(db::DbError::Code::ConnectionLost, db::kLostNothingChanged);
        };
        form->onQueryUnload = [&](bool&, ui::UnloadMode) { ++closings; };
        form->onUnload = [&](bool&) { ++closings; };
        return form;
    });
    driver.answer(ui::MsgResult::Ok);
    EXPECT_TRUE(screens.open("frmHalf", ui::ShowMode::Modeless));
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{db::kLostNothingChanged});
    EXPECT_FALSE(ProgramEnded());
    EXPECT_EQ(screens.loaded("frmHalf"), nullptr);
    EXPECT_EQ(closings, 0);
    driver.clearMessages();
    EXPECT_TRUE(screens.open("frmHalf", ui::ShowMode::Modeless));
    EXPECT_TRUE(driver.messages().empty());
    ASSERT_NE(screens.loaded("frmHalf"), nullptr);
    EXPECT_TRUE(screens.loaded("frmHalf")->visible());
    EXPECT_EQ(loads, 2);
}

} // namespace
} // namespace despatchly::shell
