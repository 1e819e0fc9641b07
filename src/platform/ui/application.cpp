#include "platform/ui/application.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace despatchly::ui {

Application::Application(std::string title) : title_(std::move(title)) {}

Application::~Application() = default;

FrontEnd& Application::frontEnd() const {
    if (!frontEnd_) throw std::logic_error("no front end installed for the forms");
    return *frontEnd_;
}

void Application::setClock(const Clock* clock) {
    clock_ = clock ? clock : &systemClock_;
    std::vector<Timer*> running;
    for (const auto& [timer, due] : timers_) running.push_back(timer);
    for (auto* timer : running) timerChanged(*timer);
}

MsgResult Application::msgBox(MessageBox box) {
    if (box.title.empty() && !box.untitled) box.title = title_;
    return frontEnd().messageBox(box);
}

MsgResult Application::msgBox(std::string prompt, MsgIcon icon, std::string title, MsgButtons buttons,
                              int defaultButton) {
    return msgBox(MessageBox{std::move(prompt), icon, buttons, defaultButton, std::move(title)});
}

std::string Application::inputBox(std::string prompt, std::string title, std::string defaultText) {
    if (title.empty()) title = title_;
    return frontEnd().inputBox(InputBox{std::move(prompt), std::move(title), std::move(defaultText)});
}

std::optional<std::string> Application::fileOpen(FileOpenDialog dialog) { return frontEnd().fileOpen(dialog); }

std::string Application::clipboardText() const { return frontEnd().clipboardText(); }

void Application::setClipboardText(const std::string& text) { frontEnd().setClipboardText(text); }

void Application::beep(int frequency, int milliseconds) { frontEnd().beep(frequency, milliseconds); }

void Application::setMousePointer(MousePointer pointer) {
    pointer_ = pointer;
    frontEnd().setMousePointer(pointer);
}

std::string Application::computerName() const { return frontEnd().computerName(); }

int Application::screenWidth() const { return frontEnd().screenWidth(); }

ScreenPoint FrontEnd::screenPosition(const Control& control) {
    int x = control.form().left(), y = control.form().top();
    for (const Control* c = &control; c; c = c->container()) x += c->left(), y += c->top();
    return {toPixels(x), toPixels(y)};
}

int Application::screenHeight() const { return frontEnd().screenHeight(); }

Form* Application::findForm(std::string_view name) const {
    for (auto* form : forms_)
        if (form->name() == name) return form;
    return nullptr;
}

Form* Application::activeForm() const {
    if (!modal_.empty()) return modal_.back();
    return activation_.empty() ? nullptr : activation_.back();
}

void Application::addForm(Form& form) {
    forms_.push_back(&form);
    if (frontEnd_) frontEnd_->formCreated(form);
}

void Application::removeForm(Form& form) {
    if (frontEnd_) frontEnd_->formDestroyed(form);
    std::erase(forms_, &form);
    std::erase(activation_, &form);
    std::erase(modal_, &form);
}

void Application::activate(Form& form, bool shown) {
    Form* previous = activation_.empty() ? nullptr : activation_.back();
    // A focus given to the form in front while a closing modal form still
    // heads the stack activates nothing anew (its Activate would run again
    // and again).
    if (previous == &form && !shown) return;
    std::erase(activation_, &form);
    activation_.push_back(&form);
    // A form shown while already in front is activated anew: the menu of the
    // main window or the screen that asked for it held the activation in
    // between, as on the desktop, so its Activate runs on every show.
    if (previous && previous != &form) previous->fireDeactivate();
    form.fireActivate();
}

void Application::formHidden(Form& form) {
    const bool wasActive = !activation_.empty() && activation_.back() == &form;
    std::erase(activation_, &form);
    if (wasActive && !activation_.empty()) activation_.back()->fireActivate();
}

void Application::popModal(Form& form) {
    const auto it = std::find(modal_.rbegin(), modal_.rend(), &form);
    if (it != modal_.rend()) modal_.erase(std::next(it).base());
}

void Application::timerChanged(Timer& timer) {
    if (timer.isRunning()) timers_[&timer] = clock_->elapsed() + std::chrono::milliseconds(timer.interval());
    else timers_.erase(&timer);
    if (frontEnd_) frontEnd_->timersChanged();
}

std::optional<std::chrono::milliseconds> Application::nextTimerDue() const {
    std::optional<std::chrono::milliseconds> next;
    for (const auto& [timer, due] : timers_)
        if (!next || due < *next) next = due;
    return next;
}

void Application::fireDueTimers() {
    const auto now = clock_->elapsed();
    for (;;) {
        Timer* earliest = nullptr;
        for (const auto& [timer, due] : timers_)
            if (due <= now && (!earliest || due < timers_[earliest])) earliest = timer;
        if (!earliest) return;
        timers_[earliest] = now + std::chrono::milliseconds(earliest->interval());
        earliest->fireTimer();
    }
}

} // namespace despatchly::ui
