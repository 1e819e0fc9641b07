/*
 * Plays the user and the screen for a program that runs without windows. Calls such as type() and
 * click() go into the model's user entry points, and the model calls back here for dialogs, modal
 * forms and surfaces. Those callbacks take their answers from queues filled beforehand, and an
 * empty queue is reported through fail(). As fail() returns when a failure handler is set, the
 * code after it must still leave in an orderly way. Timers run on the driver's own clock, which
 * advance() moves.
 */
#include "platform/ui/headless/driver.h"

#include <algorithm>

#include "platform/gfx/image_surface.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/spread_grid.h"
#include "platform/ui/text.h"

namespace despatchly::ui::headless {

Driver::Driver(Application& app, FailureHandler onFailure)
    : app_(app), onFailure_(std::move(onFailure)), computerName_(hostComputerName()) {
    // The application is given pointers to this object and its clock, so the destructor has to
    // take both back.
    app_.setFrontEnd(this);
    app_.setClock(&clock_);
}

Driver::~Driver() {
    app_.setClock(nullptr);
    app_.setFrontEnd(nullptr);
}

void Driver::fail(const std::string& message) {
    // Recorded before it is reported, so the message is kept even when the throw below ends the
    // action.
    failures_.push_back(message);
    if (onFailure_) onFailure_(message);
    else throw DriverFailure{message};
}

Form& Driver::activeForm() {
    Form* form = app_.activeForm();
    if (!form) {
        fail("no form is active");
        // Reached when the failure handler returns. There is no form to refer to, so the call
        // cannot return normally; control() does the same.
        throw DriverFailure{"no form is active"};
    }
    return *form;
}

Control& Driver::control(std::string_view name, int index) {
    Form& form = activeForm();
    // Searches the active form alone, so a control on another open form counts as missing.
    Control* found = form.find(name, index);
    if (!found) {
        const std::string message = "no control " + std::string(name) + " on " + form.name();
        fail(message);
        throw DriverFailure{message};
    }
    return *found;
}

bool Driver::usable(const Control& control, std::string_view action) {
    const Form& form = control.form();
    std::string why;
    // The tests go from the form inwards and the first that fails gives the reason: a disabled
    // control on an inactive form is reported for its form.
    if (app_.activeForm() != &form) why = "its form " + form.name() + " is not the active form";
    else if (!form.visible() || !form.enabled()) why = "its form is hidden or disabled";
    else if (!control.isShown()) why = "it is not visible";
    else if (!control.isEnabledInContainer()) why = "it is disabled";
    if (why.empty()) return true;
    fail("cannot " + std::string(action) + " " + control.displayName() + ": " + why);
    return false;
}

void Driver::type(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Also moves pos past the character, which is what brings the loop to its end. A negative
        // result is treated like a character that no key types.
        const int c = nextAnsiChar(text, pos);
        const auto stroke = c < 0 ? std::nullopt : keystrokeFor(c);
        if (!stroke) {
            fail("no key types the character at byte " + std::to_string(pos) + " of \"" + std::string(text) + "\"");
            return;
        }
        // Fetched for each character, since a keystroke may open or close a form and the next one
        // then belongs to the new active form. The three calls of one keystroke stay with the same
        // form.
        Form& form = activeForm();
        form.keyDown(stroke->keyCode, stroke->shift);
        form.keyPress(c);
        form.keyUp(stroke->keyCode, stroke->shift);
    }
}

void Driver::press(int keyCode, int shiftMask) {
    Form& form = activeForm();
    form.keyDown(keyCode, shiftMask);
    // Keys that give no character send KeyDown and KeyUp without a KeyPress between them.
    if (const auto c = charFor(keyCode, shiftMask)) form.keyPress(*c);
    form.keyUp(keyCode, shiftMask);
}

void Driver::click(Control& control) {
    if (!usable(control, "click")) return;
    // The focus moves before the click, so the LostFocus of the previous control runs first. The
    // result is not looked at: the click follows even if a handler sent the focus elsewhere.
    if (control.isFocusKind()) control.form().userFocus(control);
    control.userClick();
}

void Driver::dblClick(std::string_view name, int index) {
    Control& target = control(name, index);
    if (!usable(target, "double-click")) return;
    if (target.isFocusKind()) target.form().userFocus(target);
    // A double-click begins with an ordinary click, so the Click handlers run first. Usability is
    // checked once, before both.
    target.userClick();
    target.userDblClick();
}

void Driver::focus(Control& control) {
    if (!usable(control, "focus")) return;
    // Here the focus is the whole purpose, so ending up elsewhere is a failure, unlike in click().
    if (!control.form().userFocus(control)) fail("the focus cannot move to " + control.displayName());
}

void Driver::tab(bool forward) { activeForm().tabFocus(forward); }

void Driver::clickMenu(std::string_view name, int index) {
    Form& form = activeForm();
    MenuItem* item = form.findMenu(name, index);
    // The form's own menu comes first, then its MDI parent's, in the order takeShortcut() uses.
    if (!item && form.mdiParent()) item = form.mdiParent()->findMenu(name, index);
    if (!item) return fail("no menu item " + std::string(name) + " on " + form.name());
    if (!item->isReachable()) return fail("menu item " + std::string(name) + " cannot be reached: it or a menu above it is hidden or disabled");
    item->click();
}

void Driver::pick(std::string_view name, int item) {
    auto& list = get<ListControl>(name);
    if (!usable(list, "pick in")) return;
    // Entries count from 0: a list of three takes 0 to 2.
    if (item < 0 || item >= list.listCount())
        return fail(list.displayName() + " has no entry " + std::to_string(item));
    list.form().userFocus(list);
    list.userPick(item);
}

void Driver::pick(std::string_view name, const std::string& text) {
    auto& list = get<ListControl>(name);
    const auto& items = list.items();
    // The whole text has to match, and among equal entries the first is picked. The other pick()
    // then checks usability and makes the choice by position.
    const auto it = std::ranges::find(items, text, &ListItem::text);
    if (it == items.end()) return fail(list.displayName() + " has no entry \"" + text + "\"");
    pick(name, static_cast<int>(it - items.begin()));
}

void Driver::clickCell(std::string_view name, int first, int second) {
    Control& target = control(name);
    if (!usable(target, "click a cell of")) return;
    target.form().userFocus(target);
    // The two numbers are handed on as given, so their meaning depends on the kind of grid. For
    // another control the failure comes after the focus has moved.
    if (auto* flex = dynamic_cast<FlexGrid*>(&target)) flex->userClickCell(first, second);
    else if (auto* data = dynamic_cast<DataGrid*>(&target)) data->userClickCell(first, second);
    else if (auto* spread = dynamic_cast<SpreadGrid*>(&target)) spread->userClickCell(first, second);
    else fail(target.displayName() + " is not a grid");
}

void Driver::dblClickCell(std::string_view name, int first, int second) {
    Control& target = control(name);
    if (!usable(target, "double-click a cell of")) return;
    target.form().userFocus(target);
    if (auto* flex = dynamic_cast<FlexGrid*>(&target)) flex->userDblClickCell(first, second);
    else if (auto* data = dynamic_cast<DataGrid*>(&target)) data->userDblClickCell(first, second);
    else fail(target.displayName() + " is not a flex grid or data grid");
}

void Driver::setDate(std::string_view name, std::chrono::local_seconds value) {
    auto& picker = get<DatePicker>(name);
    if (!usable(picker, "set the date of")) return;
    // Moving the focus first lets the previous control's LostFocus run before the date changes.
    picker.form().userFocus(picker);
    picker.userSetValue(value);
}

// Null means the failure has already been reported, so callers simply do nothing more.
OwnerDrawnControl* Driver::ownerDrawn(std::string_view name, std::string_view action) {
    Control& target = control(name);
    auto* drawn = dynamic_cast<OwnerDrawnControl*>(&target);
    if (!drawn) {
        fail(target.displayName() + " is not an owner-drawn control");
        return nullptr;
    }
    return usable(target, action) ? drawn : nullptr;
}

namespace {
// The driver's callers give positions in pixels, while the controls' mouse events are sent in
// twips.
double Twips(int pixels) { return static_cast<double>(pixels) * kTwipsPerPixel; }
} // namespace

void Driver::pointTo(OwnerDrawnControl& drawn, int x, int y, int shiftMask) {
    // Sends a move only when the pointer is not already there. A press at (10, 20) sends a move
    // and the press; a release at the same point sends just the release, but one at (30, 20) sends
    // a move first.
    if (pointed_ == &drawn && pointerAt_ == std::pair{x, y}) return;
    pointed_ = &drawn;
    pointerAt_ = {x, y};
    drawn.mouseMove(heldButtons_, shiftMask, Twips(x), Twips(y));
}

void Driver::mouseDown(std::string_view name, int x, int y, int button, int shiftMask) {
    if (auto* drawn = ownerDrawn(name, "press the mouse on")) {
        pointTo(*drawn, x, y, shiftMask);
        drawn->form().userFocus(*drawn);
        // Added after pointTo(), so the move to the spot still shows only the buttons held
        // earlier.
        heldButtons_ |= button;
        drawn->mouseDown(button, shiftMask, Twips(x), Twips(y));
    }
}

void Driver::mouseMove(std::string_view name, int x, int y, int button, int shiftMask) {
    if (auto* drawn = ownerDrawn(name, "move the mouse over")) {
        // The given value replaces the held buttons and stays in force for later moves made by
        // pointTo(). Unlike there, the event is sent even if the position is unchanged.
        heldButtons_ = button;
        pointed_ = drawn;
        pointerAt_ = {x, y};
        drawn->mouseMove(button, shiftMask, Twips(x), Twips(y));
    }
}

void Driver::mouseUp(std::string_view name, int x, int y, int button, int shiftMask) {
    if (auto* drawn = ownerDrawn(name, "release the mouse on")) {
        pointTo(*drawn, x, y, shiftMask);
        // Removed after pointTo(), so a move that ends a drag still shows the button as held.
        // Other buttons stay: 3 without 1 leaves 2.
        heldButtons_ &= ~button;
        drawn->mouseUp(button, shiftMask, Twips(x), Twips(y));
    }
}

void Driver::mouseDblClick(std::string_view name, int x, int y, int shiftMask) {
    mouseDown(name, x, y, mouse::Left, shiftMask);
    mouseUp(name, x, y, mouse::Left, shiftMask);
    // Looked up and checked again, since handlers of the first click may have hidden the control
    // or activated another form. The second press arrives as dblClick() in place of a mouseDown(),
    // followed by its own release.
    if (auto* drawn = ownerDrawn(name, "double-click")) {
        drawn->dblClick();
        drawn->mouseUp(mouse::Left, shiftMask, Twips(x), Twips(y));
    }
}

void Driver::scroll(std::string_view name, int bar, int request, int trackPos) {
    if (auto* drawn = ownerDrawn(name, "scroll")) {
        if (!drawn->scrollBar(bar).shown) return fail(drawn->displayName() + " does not show that scroll bar");
        drawn->userScroll(bar, request, trackPos);
    }
}

void Driver::scrollGrid(std::string_view name, int topRow) {
    auto& grid = get<FlexGrid>(name);
    if (!usable(grid, "scroll")) return;
    // Fixed rows cannot be scrolled to: with 1 fixed row out of 10, rows 1 to 9 are accepted.
    if (topRow < grid.fixedRows() || topRow >= grid.rows())
        return fail(grid.displayName() + " has no row " + std::to_string(topRow) + " to scroll to");
    grid.userScroll(topRow);
}

void Driver::wheel(std::string_view name, int notches, int shiftMask) {
    // One notch counts as 120 units, so 2 notches send 240 and -1 sends -120.
    if (auto* drawn = ownerDrawn(name, "turn the wheel over")) drawn->wheel(notches * 120, shiftMask);
}

void Driver::dropFiles(std::string_view name, const std::vector<std::string>& files, int x, int y) {
    if (auto* drawn = ownerDrawn(name, "drop files on")) drawn->fileDrop(files, mouse::Left, 0, Twips(x), Twips(y));
}

void Driver::mouseLeave(std::string_view name) {
    // Forgotten even if the control turns out to be unusable, so the next press sends a move
    // again.
    pointed_ = nullptr;
    if (auto* drawn = ownerDrawn(name, "leave")) drawn->mouseLeave();
}

void Driver::mouseHover(std::string_view name) {
    if (auto* drawn = ownerDrawn(name, "hover over")) drawn->mouseHover();
}

void Driver::themeChanged(std::string_view name) {
    if (auto* drawn = ownerDrawn(name, "change the theme of")) drawn->themeChanged();
}

// A form that cancels the closing stays open, and that is not reported as a failure.
void Driver::closeActiveForm() { activeForm().userClose(); }

void Driver::advance(std::chrono::milliseconds by) {
    const auto target = clock_.elapsed() + by;
    // Stops at each due time instead of jumping to the end, so handlers see the clock at their own
    // moment. Advancing 1000 ms from 0 with a timer due at 400, 800 and 1200 fires at 400 and 800,
    // then leaves the loop. The due time is asked for anew each round because a handler may start
    // or stop timers.
    while (const auto due = app_.nextTimerDue()) {
        if (*due > target) break;
        // A timer that is already overdue fires at the present time; the clock is not turned back.
        if (*due > clock_.elapsed()) clock_.advance(*due - clock_.elapsed());
        app_.fireDueTimers();
    }
    // Covers what is left after the last timer, 200 ms in the example.
    clock_.advance(target - clock_.elapsed());
}

void Driver::onModal(std::string formName, std::function<void(Form&)> script) {
    // Scripts queue up under the form's name and are used in order, one for each time it is shown
    // modal.
    modalScripts_[std::move(formName)].push_back(std::move(script));
}

std::vector<std::string> Driver::prompts() const {
    std::vector<std::string> out;
    for (const auto& shown : messages_) out.push_back(shown.box.prompt);
    return out;
}

std::string Driver::focusedName() const {
    const Form* form = app_.activeForm();
    const Control* focused = form ? form->activeControl() : nullptr;
    return focused ? focused->displayName() : std::string{};
}

void Driver::setScreenSize(int widthTwips, int heightTwips) {
    screenWidth_ = widthTwips;
    screenHeight_ = heightTwips;
}

MsgResult Driver::messageBox(const MessageBox& box) {
    waitingForUser("message box \"" + box.prompt + "\"");
    // Returned when no answer is queued, when the queued entry is empty, or when the answer has no
    // button on the box.
    MsgResult result = defaultResult(box);
    if (answers_.empty()) {
        // Recorded before fail(), which may throw, so prompts() lists the unexpected box too.
        messages_.push_back({box, result});
        fail("unexpected message box \"" + box.prompt + "\" (title \"" + box.title + "\")");
        return result;
    }
    const auto wanted = answers_.front();
    // The answer is used up even if the box turns out not to offer it.
    answers_.pop_front();
    if (wanted) {
        const auto buttons = buttonsOf(box.buttons);
        if (std::ranges::find(buttons, *wanted) == buttons.end()) {
            messages_.push_back({box, result});
            fail("message box \"" + box.prompt + "\" has no button answering " +
                 std::to_string(static_cast<int>(*wanted)));
            return result;
        }
        result = *wanted;
    }
    messages_.push_back({box, result});
    return result;
}

std::string Driver::inputBox(const InputBox& box) {
    waitingForUser("input box \"" + box.prompt + "\"");
    inputBoxes_.push_back(box);
    if (inputs_.empty()) {
        fail("unexpected input box \"" + box.prompt + "\"");
        return {};
    }
    auto text = inputs_.front();
    inputs_.pop_front();
    // A queued entry without text stands for Cancel, which callers receive as empty text.
    return text.value_or(std::string{});
}

std::optional<std::string> Driver::fileOpen(const FileOpenDialog& dialog) {
    waitingForUser("file dialog \"" + dialog.title + "\"");
    fileDialogs_.push_back(dialog);
    if (files_.empty()) {
        fail("unexpected file dialog \"" + dialog.title + "\"");
        return std::nullopt;
    }
    // An entry may itself be empty, which is how a cancelled dialog is played.
    auto file = files_.front();
    files_.pop_front();
    return file;
}

std::optional<PrintDialogChoice> Driver::printDialog(const PrintDialogRequest& request) {
    waitingForUser("printer set-up dialog");
    printDialogs_.push_back(request);
    if (printDialogScripts_.empty()) {
        fail("unexpected printer set-up dialog");
        return std::nullopt;
    }
    // Taken off the queue before it runs, so a script may queue or use further ones without
    // disturbing this one.
    auto script = std::move(printDialogScripts_.front());
    printDialogScripts_.pop_front();
    return script(request);
}

// The script takes the place of the nested event loop: the modal form lasts as long as the script
// runs, and returning from here lets show() finish.
void Driver::runModal(Form& form) {
    waitingForUser("modal form " + form.name());
    const auto it = modalScripts_.find(form.name());
    if (it == modalScripts_.end() || it->second.empty()) {
        // Hidden before the failure is reported, because fail() may throw and the form would
        // otherwise stay open.
        form.hide();
        fail("unexpected modal form " + form.name());
        return;
    }
    auto script = std::move(it->second.front());
    // Removed before it runs, so showing a form of the same name from inside the script takes the
    // next script.
    it->second.pop_front();
    script(form);
    // A script is expected to hide or unload the form itself. If it does not, the form is closed
    // here first and then reported.
    if (form.visible() && form.isLoaded()) {
        form.hide();
        fail("modal form " + form.name() + " is still open after its script");
    }
}

std::unique_ptr<gfx::Surface> Driver::createSurface(int widthPixels, int heightPixels) {
    return std::make_unique<gfx::ImageSurface>(widthPixels, heightPixels);
}

} // namespace despatchly::ui::headless
