/*
 * Checks which control holds the focus and in what order the focus events run, on one form driven
 * without a screen. The fixture's handlers write each event into a shared log, which the tests
 * compare whole, so a surplus or misplaced event fails as well as a lacking one. Focus moves
 * either by the program's setFocus or by the Driver acting as the user; most tests show the form
 * first, since a control on a hidden form refuses the focus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"

namespace despatchly::ui {
namespace {

using headless::Driver;

// Members are built in the order they stand: the application before the driver and form that take
// it, and the form before the controls added to it.
struct FocusTest : ::testing::Test {
    Application app;
    Driver driver{app};
    Form form{app, "frmFocus"};
    TextBox& code = form.add<TextBox>("txtCode");
    Frame& frame = form.add<Frame>("fraName");
    TextBox& name = form.add<TextBox>("txtName");
    CommandButton& save = form.add<CommandButton>("cmdSave");
    std::vector<std::string> log;

    void SetUp() override {
        // Inside the frame, txtName shares the frame's hidden or disabled state.
        name.setContainer(&frame);
        for (Control* c : std::vector<Control*>{&code, &name, &save}) {
            // The loop's pointer is copied into the handler, since the variable itself is gone
            // when the event runs.
            c->onGotFocus = [this, c] { log.push_back(c->name() + ".GotFocus"); };
            c->onLostFocus = [this, c] { log.push_back(c->name() + ".LostFocus"); };
        }
    }
};

TEST_F(FocusTest, ShowRunsLoadThenActivateThenTheFirstControlsGotFocus) {
    form.onLoad = [&] { log.push_back("Load"); };
    form.onActivate = [&] { log.push_back("Activate"); };
    form.show();
    EXPECT_EQ(log, (std::vector<std::string>{"Load", "Activate", "txtCode.GotFocus"}));
}

TEST_F(FocusTest, ActivateMayChooseTheFocusInstead) {
    form.onActivate = [&] { save.setFocus(); };
    form.show();
    // The first control, txtCode, never gets the focus, not even for a moment.
    EXPECT_EQ(log, (std::vector<std::string>{"cmdSave.GotFocus"}));
}

TEST_F(FocusTest, LostFocusOfTheOldControlComesBeforeGotFocusOfTheNew) {
    form.show();
    // Showing the form has already logged txtCode's GotFocus.
    log.clear();
    name.setFocus();
    driver.click("cmdSave");
    EXPECT_EQ(log, (std::vector<std::string>{"txtCode.LostFocus", "txtName.GotFocus", "txtName.LostFocus",
                                             "cmdSave.GotFocus"}));
}

TEST_F(FocusTest, LostFocusHandlerThatSendsTheFocusBackWins) {
    form.show();
    // This replaces the fixture's handler, so it has to write the log entry itself.
    code.onLostFocus = [&] {
        log.push_back("txtCode.LostFocus");
        code.setFocus();
    };
    log.clear();
    name.setFocus();
    EXPECT_EQ(driver.focusedName(), "txtCode");
    // txtName is in neither entry: the move to it was given up before its GotFocus ran.
    EXPECT_EQ(log, (std::vector<std::string>{"txtCode.LostFocus", "txtCode.GotFocus"}));
}

TEST_F(FocusTest, SetFocusOnAnInvisibleOrDisabledControlIsError5) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Control* target;
    };
    // The cases share one form and run in order, each undoing what the one before it set. The
    // hidden form has to come first, as the second case shows it.
    const std::vector<Case> cases{
        {"hidden form", [] {}, &code},
        {"invisible", [&] { form.show(); code.setVisible(false); }, &code},
        {"disabled", [&] { code.setVisible(true); code.setEnabled(false); }, &code},
        {"in a hidden frame", [&] { frame.setVisible(false); }, &name},
        {"in a disabled frame", [&] { frame.setVisible(true); frame.setEnabled(false); }, &name},
    };
    for (const auto& c : cases) {
        c.arrange();
        try {
            c.target->setFocus();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const UiError& e) {
            EXPECT_EQ(e.number(), error::InvalidProcedureCall) << c.what;
        }
    }
}

TEST_F(FocusTest, HidingTheFocusedControlLeavesNoControlWithTheFocus) {
    form.show();
    name.setFocus();
    // Hiding the container is enough to take the focus from the control inside it, and no other
    // control receives it.
    frame.setVisible(false);
    EXPECT_EQ(form.activeControl(), nullptr);
    EXPECT_EQ(log.back(), "txtName.LostFocus");
}

TEST_F(FocusTest, TabFollowsTabIndexAndSkipsWhatCannotTakeTheFocus) {
    form.show();
    // cmdSave now comes before txtCode, and txtName is disabled. Tab therefore goes from cmdSave
    // to txtCode, wraps round to cmdSave, and backwards wraps to txtCode again.
    save.setTabIndex(0);
    code.setTabIndex(5);
    name.setEnabled(false);
    driver.focus("cmdSave");
    driver.tab();
    EXPECT_EQ(driver.focusedName(), "txtCode");
    driver.tab();
    EXPECT_EQ(driver.focusedName(), "cmdSave");
    driver.tab(false);
    EXPECT_EQ(driver.focusedName(), "txtCode");
}

TEST_F(FocusTest, ClickingADisabledButtonIsADriverFailure) {
    std::vector<std::string> failures;
    // A second driver with its own failure handler collects the message, so the test can read it.
    Driver recording{app, [&](const std::string& m) { failures.push_back(m); }};
    form.show();
    int clicks = 0;
    save.onClick = [&] { ++clicks; };
    save.setEnabled(false);
    recording.click("cmdSave");
    EXPECT_EQ(clicks, 0);
    // A fatal check, because the next line reads the first element.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "cannot click cmdSave: it is disabled");
}

TEST_F(FocusTest, AnUnloadedArrayMemberGivesUpTheFocusAndIsGone) {
    form.show();
    auto& row1 = form.add<TextBox>("txtPage", 1);
    auto& row2 = form.add<TextBox>("txtPage", 2);
    // The fixture gave handlers only to its own three controls.
    row1.onLostFocus = [this] { log.push_back("txtPage(1).LostFocus"); };
    driver.focus("txtPage", 1);
    log.clear();
    form.unloadMember("txtPage", 1);
    EXPECT_EQ(log, std::vector<std::string>{"txtPage(1).LostFocus"});
    EXPECT_EQ(form.activeControl(), nullptr);
    EXPECT_EQ(form.find("txtPage", 1), nullptr);
    EXPECT_EQ(form.controlArray("txtPage"), std::vector<Control*>{&row2});
    // Loaded again under the same index, as the next Find does.
    form.add<TextBox>("txtPage", 1);
    EXPECT_EQ(form.controlArray("txtPage").size(), 2u);
    // Three refusals follow: an index not loaded, a control that belongs to no array, and a frame
    // that still holds another control.
    EXPECT_THROW(form.unloadMember("txtPage", 7), std::logic_error);
    EXPECT_THROW(form.unloadMember("txtCode", -1), std::logic_error);
    auto& box = form.add<Frame>("fraRow", 0);
    form.add<TextBox>("txtInside").setContainer(&box);
    EXPECT_THROW(form.unloadMember("fraRow", 0), std::logic_error);
}

} // namespace
} // namespace despatchly::ui
