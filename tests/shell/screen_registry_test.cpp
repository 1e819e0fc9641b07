#include "platform/gfx/printers.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"
#include "support/scratch_folders.h"
#include "shell/screen_registry.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace despatchly::shell
