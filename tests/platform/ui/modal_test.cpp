/*
 * Checks modal forms: show(ShowMode::Modal) must not return until the form is hidden or unloaded,
 * and the form beneath must then be active again. Since the test is held inside show(), the steps
 * for an open dialog go into a script given to driver.onModal() beforehand, which runs while the
 * form is up. Logs, counters and failure lists carry what happened inside out to the checks made
 * after show() returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"

namespace despatchly::ui {
namespace {

using namespace std::chrono_literals;
using headless::Driver;

// A dialog with an Ok button that hides it.
struct Dialog : Form {
    Dialog(Application& app, const std::string& name) : Form(app, name) {
        ok.onClick = [this] { hide(); };
    }
    // add() needs the Form base, which is built first; this initialiser then runs before the
    // constructor body, so ok is bound when its onClick is set.
    CommandButton& ok = add<CommandButton>("cmdOk");
};

struct ModalTest : ::testing::Test {
    Application app;
    Driver driver{app};
    Form main{app, "frmMain"};
    Dialog outer{app, "frmOuter"};
    Dialog inner{app, "frmInner"};
    std::vector<std::string> log;
};

TEST_F(ModalTest, ShowModalReturnsOnlyAfterTheFormIsClosedNestedAsDeepAsNeeded) {
    main.show();
    auto& open = outer.add<CommandButton>("cmdOpen");
    open.onClick = [&] {
        inner.show(ShowMode::Modal);
        log.push_back("inner returned");
    };
    driver.onModal("frmOuter", [&](Form& f) {
        EXPECT_EQ(&driver.activeForm(), &f);
        // The inner script must be in place before cmdOpen is clicked, as that click does not
        // return until the inner dialog is closed.
        driver.onModal("frmInner", [&](Form&) {
            EXPECT_EQ(app.modalForm(), &inner);
            log.push_back("inner shown");
            driver.click("cmdOk");
        });
        driver.click("cmdOpen");
        EXPECT_EQ(&driver.activeForm(), &outer);
        driver.click("cmdOk");
    });
    outer.show(ShowMode::Modal);
    log.push_back("outer returned");
    EXPECT_EQ(log, (std::vector<std::string>{"inner shown", "inner returned", "outer returned"}));
    EXPECT_EQ(app.modalForm(), nullptr);
    EXPECT_EQ(app.activeForm(), &main);
}

TEST_F(ModalTest, UnloadEndsTheModalLoopAndTheCallerIsActivatedAgain) {
    int activations = 0;
    main.onActivate = [&] { ++activations; };
    main.show();
    driver.onModal("frmOuter", [&](Form& f) { f.unload(); });
    outer.show(ShowMode::Modal);
    EXPECT_FALSE(outer.isLoaded());
    // One activation comes from main.show(), the second when the dialog unloads and main is active
    // again.
    EXPECT_EQ(activations, 2);
}

TEST_F(ModalTest, ACallerThatTakesTheFocusOnActivateIsActivatedOnceWhenTheDialogCloses) {
    auto& next = main.add<CommandButton>("cmdNext");
    int activations = 0;
    main.onActivate = [&] {
        ++activations;
        next.setFocus();
    };
    main.show();
    driver.onModal("frmOuter", [&](Form&) { driver.click("cmdOk"); });
    outer.show(ShowMode::Modal);
    // setFocus inside the handler must not run Activate again, so the count is 1 after the show
    // and 2 after the dialog closes.
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(main.activeControl(), &next);
    main.show();
    EXPECT_EQ(activations, 3) << "a show runs Activate again";
}

TEST_F(ModalTest, QueryUnloadMayRefuseTheCloseBox) {
    bool allow = false;
    outer.onQueryUnload = [&](bool& cancel, UnloadMode mode) {
        EXPECT_EQ(mode, UnloadMode::ControlMenu);
        cancel = !allow;
    };
    driver.onModal("frmOuter", [&](Form&) {
        // The first close is cancelled, so the dialog stays up and its loop goes on; the second is
        // allowed and unloads it.
        driver.closeActiveForm();
        EXPECT_TRUE(outer.visible());
        allow = true;
        driver.closeActiveForm();
    });
    outer.show(ShowMode::Modal);
    EXPECT_FALSE(outer.isLoaded());
}

TEST_F(ModalTest, TimersKeepFiringInsideTheModalLoop) {
    auto& clock = main.add<Timer>("tmrClock");
    int ticks = 0;
    clock.onTimer = [&] { ++ticks; };
    clock.setInterval(100);
    main.show();
    driver.onModal("frmOuter", [&](Form&) {
        driver.advance(350ms);
        driver.click("cmdOk");
    });
    outer.show(ShowMode::Modal);
    EXPECT_EQ(ticks, 3);
    clock.setEnabled(false);
    driver.advance(1s);
    EXPECT_EQ(ticks, 3);
}

TEST_F(ModalTest, AModalFormWithoutAScriptOrLeftOpenIsAFailure) {
    std::vector<std::string> failures;
    // This driver hands failures to the lambda, so they can be compared as text instead of failing
    // the test.
    Driver recording{app, [&](const std::string& m) { failures.push_back(m); }};
    // The first show has no script and the second has one that leaves the form open. Both must
    // still return, or the test would hang.
    outer.show(ShowMode::Modal);
    recording.onModal("frmOuter", [](Form&) {});
    outer.show(ShowMode::Modal);
    EXPECT_EQ(failures, (std::vector<std::string>{"unexpected modal form frmOuter",
                                                  "modal form frmOuter is still open after its script"}));
    EXPECT_FALSE(outer.visible());
}

TEST_F(ModalTest, ShowingAVisibleFormModalIsError400) {
    outer.show();
    try {
        outer.show(ShowMode::Modal);
        // FAIL() records the failure and returns from the test; it does not rely on the catch
        // below.
        FAIL() << "no error";
    } catch (const UiError& e) {
        EXPECT_EQ(e.number(), error::AlreadyShownModal);
    }
}

TEST_F(ModalTest, MenuOfTheMainWindowIsOutOfReachWhileAModalFormIsUp) {
    std::vector<std::string> failures;
    Driver recording{app, [&](const std::string& m) { failures.push_back(m); }};
    Form mdi{app, "mdiMain", FormKind::MdiParent};
    auto& quit = mdi.menu().add("mnuQuit", "E&xit");
    int quits = 0;
    quit.onClick = [&] { ++quits; };
    mdi.show();
    recording.clickMenu("mnuQuit");
    recording.onModal("frmOuter", [&](Form&) {
        // The same click worked before the dialog. Now the item is looked for on the active form,
        // frmOuter, so quits stays at 1.
        recording.clickMenu("mnuQuit");
        recording.click("cmdOk");
    });
    outer.show(ShowMode::Modal);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(failures, (std::vector<std::string>{"no menu item mnuQuit on frmOuter"}));
}

} // namespace
} // namespace despatchly::ui
