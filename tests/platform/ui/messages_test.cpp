/*
 * Checks message boxes, input boxes, the file dialog and a few other application services with a
 * driver standing in for the user. Answers are queued before the action that needs them and used
 * up in order, and the driver keeps a record of the boxes shown. A box that finds no queued
 * answer, or one it does not offer, is reported as a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/headless/driver.h"
#include "platform/ui/ui.h"

namespace despatchly::ui {
namespace {

using headless::Driver;
using headless::DriverFailure;

// A delete button that asks first, as the master screens do.
struct AskingForm : Form {
    explicit AskingForm(Application& app) : Form(app, "frmAsk") {
        // The constructor's parameter hides the form's app() function, so the call needs "this->".
        // Button 2 of Yes and No is the default, so the default answer deletes nothing.
        remove.onClick = [this] {
            const auto answer = this->app().msgBox(" Do u Wish to Delete", MsgIcon::Question, {}, MsgButtons::YesNo, 2);
            if (answer == MsgResult::Yes) ++deleted;
        };
    }
    CommandButton& remove = add<CommandButton>("cmdDelete");
    int deleted = 0;
};

struct MessagesTest : ::testing::Test {
    Application app{"Despatchly"};
    Driver driver{app};
    AskingForm form{app};
    void SetUp() override { form.show(); }
};

TEST_F(MessagesTest, EachBoxIsAnsweredInTurnAndRecordedWithItsLook) {
    // The first click uses up Yes and deletes; the second takes the default, which is No. Hence
    // one deletion from two boxes.
    driver.answer(MsgResult::Yes);
    driver.answerDefault();
    driver.click("cmdDelete");
    driver.click("cmdDelete");
    EXPECT_EQ(form.deleted, 1);
    ASSERT_EQ(driver.messages().size(), 2u);
    const auto& shown = driver.messages()[1];
    EXPECT_EQ(shown.box.prompt, " Do u Wish to Delete");
    EXPECT_EQ(shown.box.icon, MsgIcon::Question);
    EXPECT_EQ(shown.box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(shown.box.defaultButton, 2);
    EXPECT_EQ(shown.box.title, "Despatchly"); // the application title when none is given
    EXPECT_EQ(shown.answer, MsgResult::No);
    EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(MessagesTest, AnUnexpectedBoxFailsWithItsPrompt) {
    try {
        driver.click("cmdDelete");
        FAIL() << "no failure";
    } catch (const DriverFailure& failure) {
        // The prompt is quoted exactly, including its leading blank.
        EXPECT_EQ(failure.message, "unexpected message box \" Do u Wish to Delete\" (title \"Despatchly\")");
    }
    EXPECT_EQ(form.deleted, 0);
}

TEST_F(MessagesTest, AnAnswerTheBoxDoesNotOfferIsAFailure) {
    std::vector<std::string> failures;
    // This driver is given a callback that collects failures, so the run goes on where the
    // fixture's driver would throw. Ok is not a button of a Yes/No box, so the failure is noted
    // and the box gets its default, No.
    Driver recording{app, [&](const std::string& m) { failures.push_back(m); }};
    recording.answer(MsgResult::Ok);
    recording.click("cmdDelete");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(recording.messages().at(0).answer, MsgResult::No);
}

TEST_F(MessagesTest, TitleAndDefaultButtonRules) {
    struct Case {
        MessageBox box;
        MsgResult expected;
    };
    // The default button counts from 1: 3 of Yes, No and Cancel is Cancel. A number past the end,
    // such as 9 for two buttons, also gives the last one.
    const std::vector<Case> cases{
        {{"a", MsgIcon::Information, MsgButtons::Ok, 1, "Login"}, MsgResult::Ok},
        {{"b", MsgIcon::Question, MsgButtons::YesNo, 1, {}}, MsgResult::Yes},
        {{"c", MsgIcon::Question, MsgButtons::YesNoCancel, 3, {}}, MsgResult::Cancel},
        {{"d", MsgIcon::Exclamation, MsgButtons::RetryCancel, 9, {}}, MsgResult::Cancel},
    };
    for (const auto& c : cases) {
        driver.answerDefault();
        EXPECT_EQ(app.msgBox(c.box), c.expected) << c.box.prompt;
    }
    EXPECT_EQ(driver.messages()[0].box.title, "Login");
    EXPECT_EQ(driver.messages()[1].box.title, "Despatchly");
}

TEST_F(MessagesTest, InputBoxFileDialogAndOtherServices) {
    // Input answers form a queue too: the first box returns "42", and the cancelled second one
    // returns an empty string.
    driver.answerInput("42");
    driver.cancelInput();
    EXPECT_EQ(app.inputBox("Enter Copies"), "42");
    EXPECT_EQ(app.inputBox("Enter Copies", "Print"), "");
    EXPECT_EQ(driver.inputBoxes()[0].title, "Despatchly");
    driver.answerFileOpen("/data/in.txt");
    EXPECT_EQ(app.fileOpen({"Open", "Text (*.txt)|*.txt", {}}), "/data/in.txt");
    app.setMousePointer(MousePointer::Hourglass);
    EXPECT_EQ(driver.mousePointer(), MousePointer::Hourglass);
    driver.setComputerName("STATION-7");
    EXPECT_EQ(app.computerName(), "STATION-7");
    // The real name differs from machine to machine, so the test can ask just that it is not empty
    // and holds no NUL.
    EXPECT_EQ(hostComputerName().find('\0'), std::string::npos);
    EXPECT_FALSE(hostComputerName().empty());
}

} // namespace
} // namespace despatchly::ui
