#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/front_end.h"
#include "platform/ui/headless/fake_clock.h"
#include "platform/ui/keys.h"
#include "platform/ui/owner_drawn.h"

namespace despatchly::ui::headless {

// A failure of a test's script: an unexpected message box or modal form, a
// click on a disabled button ... Not a std::exception on purpose: a screen's
// catch-all for errors must not swallow it.
struct DriverFailure {
    std::string message;
};

// Lets a test act as the user of the screens, without windows.
//
// The driver installs itself as the application's front end and its fake
// clock as the clock. Actions go to the active form (the top modal form,
// else the form shown last): type() sends each character through KeyDown,
// KeyPress and KeyUp; press() a key such as key::Return or key::F3; click(),
// pick(), clickCell(), clickMenu() act with the mouse. Each checks first
// that a user could do it (the control shown and enabled, the menu item
// reachable), and fails otherwise.
//
// Message boxes, input boxes and file dialogs are answered from queues the
// test fills BEFORE the action that shows them:
//     driver.answer(MsgResult::No);      // the next box is answered No
//     driver.answerDefault();            // ... with its default button
//     driver.click("cmdDelete");
// Every box shown is kept in messages() with its prompt, icon, buttons,
// default button and title. A box with no answer waiting is a failure
// (naming its prompt) and is answered with its default button.
//
// Modal forms: the test says BEFORE the action what the user does on a form
// when it is shown modal, as a script run inside the modal loop:
//     driver.onModal("frmHelp3", [&](Form& help) {
//         driver.type("AR");
//         driver.press(key::Return);    // Ok closes the window
//     });
//     driver.press(key::F3);            // opens frmHelp3 modal
// Scripts for one form name run in the order given, one per showing. A
// modal form with no script, or still open when its script ends, is a
// failure; the driver then hides it so the test can go on.
//
// Failures go to the failure handler, which throws DriverFailure unless the
// test gives another (e.g. one that records a gtest failure). failures()
// keeps every one.
class Driver final : public FrontEnd {
public:
    using FailureHandler = std::function<void(const std::string& message)>;

    explicit Driver(Application& app, FailureHandler onFailure = {});
    ~Driver() override;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Application& app() const { return app_; }
    FakeClock& clock() { return clock_; }

    // Acting.
    void type(std::string_view text);
    void press(int keyCode, int shiftMask = 0);
    void pressCtrl(char letter) { press(letter & ~0x20, shift::Ctrl); }
    void click(std::string_view name, int index = -1) { click(control(name, index)); }
    void click(Control& control);
    void dblClick(std::string_view name, int index = -1);
    // Puts the focus on a control with the mouse.
    void focus(std::string_view name, int index = -1) { focus(control(name, index)); }
    void focus(Control& control);
    void tab(bool forward = true);
    void clickMenu(std::string_view name, int index = -1);
    // Picks a list or combo box entry by position or by its exact text.
    void pick(std::string_view name, int item);
    void pick(std::string_view name, const std::string& text);
    // A cell of a flex grid, data grid or spreadsheet grid (for the
    // spreadsheet: column and row, as it counts them).
    void clickCell(std::string_view name, int first, int second);
    void dblClickCell(std::string_view name, int first, int second);
    void setDate(std::string_view name, std::chrono::local_seconds value);
    // The mouse on an owner-drawn control, in pixels from its top-left; a
    // press or release elsewhere than the pointer is moves it there first,
    // and a press moves the focus there. A double click is a click, then
    // the double click and the release of its second press.
    void mouseDown(std::string_view name, int x, int y, int button = mouse::Left, int shiftMask = 0);
    void mouseMove(std::string_view name, int x, int y, int button = 0, int shiftMask = 0);
    void mouseUp(std::string_view name, int x, int y, int button = mouse::Left, int shiftMask = 0);
    void mouseDblClick(std::string_view name, int x, int y, int shiftMask = 0);
    // The user's scroll bar requests (sb::LineUp ... sb::EndScroll) on an
    // owner-drawn control's bar, the thumb at trackPos.
    void scroll(std::string_view name, int bar, int request, int trackPos = 0);
    // The user scrolls a flex grid until `topRow` is the first row shown
    // under its fixed rows; the current cell stays where it was.
    void scrollGrid(std::string_view name, int topRow);
    // A wheel turn: notches away from the user positive, 120 each.
    void wheel(std::string_view name, int notches, int shiftMask = 0);
    // Files (or, with none, text alone) dragged from another program and
    // dropped at (x, y) pixels.
    void dropFiles(std::string_view name, const std::vector<std::string>& files, int x, int y);
    void mouseLeave(std::string_view name);
    void mouseHover(std::string_view name);
    // The desktop's visual style changed.
    void themeChanged(std::string_view name);
    // The window frame's close box of the active form.
    void closeActiveForm();
    // Moves the fake clock on, firing every timer that falls due on the way.
    void advance(std::chrono::milliseconds by);

    // Called as a message box, an input box, a file or printer dialog or a
    // modal form is shown, before it is answered: a test checks there what
    // must hold while the program waits for the user.
    void onWaitForUser(std::function<void(const std::string& shown)> check) { waitCheck_ = std::move(check); }

    // Answers, queued before the action that needs them.
    void answer(MsgResult result) { answers_.push_back(result); }
    void answerDefault() { answers_.push_back(std::nullopt); }
    void answerInput(std::string text) { inputs_.push_back(std::move(text)); }
    void cancelInput() { inputs_.push_back(std::nullopt); }
    void answerFileOpen(std::optional<std::string> file) { files_.push_back(std::move(file)); }
    // The next printer set-up dialog: the script gets what the dialog shows
    // and gives what the user confirms, or none for Cancel.
    using PrintDialogScript = std::function<std::optional<PrintDialogChoice>(const PrintDialogRequest&)>;
    void answerPrintDialog(PrintDialogScript script) { printDialogScripts_.push_back(std::move(script)); }
    void cancelPrintDialog() {
        answerPrintDialog([](const PrintDialogRequest&) { return std::optional<PrintDialogChoice>(); });
    }
    void onModal(std::string formName, std::function<void(Form&)> script);

    // Reading.
    struct ShownMessage {
        MessageBox box;
        MsgResult answer;
    };
    const std::vector<ShownMessage>& messages() const { return messages_; }
    // The prompts of every box shown, in order.
    std::vector<std::string> prompts() const;
    void clearMessages() { messages_.clear(); }
    std::size_t pendingAnswers() const {
        return answers_.size() + inputs_.size() + files_.size() + printDialogScripts_.size();
    }
    const std::vector<InputBox>& inputBoxes() const { return inputBoxes_; }
    const std::vector<FileOpenDialog>& fileDialogs() const { return fileDialogs_; }
    const std::vector<PrintDialogRequest>& printDialogs() const { return printDialogs_; }
    // The active form; a failure when there is none.
    Form& activeForm();
    Control& control(std::string_view name, int index = -1);
    template <class T>
    T& get(std::string_view name, int index = -1) {
        auto* found = dynamic_cast<T*>(&control(name, index));
        if (!found) fail("control " + std::string(name) + " is of another kind");
        return *found;
    }
    // The focused control of the active form as "txtName" or "OptSearch(1)";
    // empty when no control has the focus.
    std::string focusedName() const;
    // The beeps asked for, in order: a tone's frequency and length, 0 and 0
    // for the bell.
    struct Beep {
        int frequency = 0;
        int milliseconds = 0;
        bool operator==(const Beep&) const = default;
    };
    int beeps() const { return static_cast<int>(beeps_.size()); }
    const std::vector<Beep>& beepsHeard() const { return beeps_; }
    // The files the program asked the desktop to open, in order; while
    // failOpenFile is set the desktop refuses them (they are still listed).
    const std::vector<std::string>& openedFiles() const { return openedFiles_; }
    bool failOpenFile = false;
    MousePointer mousePointer() const { return pointer_; }
    const std::string& clipboard() const { return clipboard_; }
    // The bitmap on the clipboard; none when it holds text or nothing.
    const std::optional<gfx::Picture>& clipboardPicture() const { return clipboardPicture_; }
    void setComputerName(std::string name) { computerName_ = std::move(name); }
    void setScreenSize(int widthTwips, int heightTwips);
    const std::vector<std::string>& failures() const { return failures_; }

    // The front end's side.
    MsgResult messageBox(const MessageBox& box) override;
    std::string inputBox(const InputBox& box) override;
    std::optional<std::string> fileOpen(const FileOpenDialog& dialog) override;
    std::optional<PrintDialogChoice> printDialog(const PrintDialogRequest& request) override;
    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& text) override {
        clipboard_ = text;
        clipboardPicture_.reset();
    }
    void setClipboardPicture(const gfx::Picture& picture) override {
        clipboard_.clear();
        clipboardPicture_ = picture;
    }
    void beep(int frequency, int milliseconds) override { beeps_.push_back({frequency, milliseconds}); }
    bool openFile(const std::string& path) override {
        openedFiles_.push_back(path);
        return !failOpenFile;
    }
    void setMousePointer(MousePointer pointer) override { pointer_ = pointer; }
    void runModal(Form& form) override;
    void endModal(Form&) override {}
    std::unique_ptr<gfx::Surface> createSurface(int widthPixels, int heightPixels) override;
    int screenWidth() override { return screenWidth_; }
    int screenHeight() override { return screenHeight_; }
    std::string computerName() override { return computerName_; }

private:
    void fail(const std::string& message);
    // Fails unless a user could click or type into the control now.
    bool usable(const Control& control, std::string_view action);
    // The shown, enabled owner-drawn control of that name; none after a failure.
    OwnerDrawnControl* ownerDrawn(std::string_view name, std::string_view action);
    // Moves the pointer to (x, y) on the control unless it is there.
    void pointTo(OwnerDrawnControl& drawn, int x, int y, int shiftMask);

    Application& app_;
    FailureHandler onFailure_;
    std::function<void(const std::string&)> waitCheck_;
    void waitingForUser(const std::string& shown) {
        if (waitCheck_) waitCheck_(shown);
    }
    FakeClock clock_;
    std::deque<std::optional<MsgResult>> answers_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::string>> files_;
    std::deque<PrintDialogScript> printDialogScripts_;
    std::map<std::string, std::deque<std::function<void(Form&)>>, std::less<>> modalScripts_;
    std::vector<ShownMessage> messages_;
    std::vector<InputBox> inputBoxes_;
    std::vector<FileOpenDialog> fileDialogs_;
    std::vector<PrintDialogRequest> printDialogs_;
    std::vector<std::string> failures_;
    std::vector<std::string> openedFiles_;
    OwnerDrawnControl* pointed_ = nullptr; // where the pointer is
    std::pair<int, int> pointerAt_;
    int heldButtons_ = 0;
    std::string clipboard_;
    std::optional<gfx::Picture> clipboardPicture_;
    std::string computerName_;
    std::vector<Beep> beeps_;
    MousePointer pointer_ = MousePointer::Default;
    int screenWidth_ = 1024 * 15, screenHeight_ = 768 * 15;
};

} // namespace despatchly::ui::headless
