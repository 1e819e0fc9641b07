#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/clock.h"
#include "platform/ui/front_end.h"
#include "platform/ui/services.h"

namespace despatchly::ui {

class Form;
class Timer;

// The program as the form model sees it: its title, its forms, which one is
// active, the modal stack, the timers, and the services a screen calls
// (message box, input box, clipboard ...) served by the installed front end.
class Application {
public:
    explicit Application(std::string title = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The default title of message and input boxes.
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    // The front end must outlive the forms that use it.
    void setFrontEnd(FrontEnd* frontEnd) { frontEnd_ = frontEnd; }
    FrontEnd& frontEnd() const;
    // The system clock unless another is installed.
    void setClock(const Clock* clock);
    const Clock& clock() const { return *clock_; }

    MsgResult msgBox(MessageBox box);
    MsgResult msgBox(std::string prompt, MsgIcon icon = MsgIcon::None, std::string title = {},
                     MsgButtons buttons = MsgButtons::Ok, int defaultButton = 1);
    std::string inputBox(std::string prompt, std::string title = {}, std::string defaultText = {});
    std::optional<std::string> fileOpen(FileOpenDialog dialog);
    std::string clipboardText() const;
    void setClipboardText(const std::string& text);
    // The bell, or a tone of `frequency` Hz for `milliseconds`.
    void beep(int frequency = 0, int milliseconds = 0);
    // Opens a file in the desktop's program for it; false when that failed.
    bool openFile(const std::string& path) { return frontEnd().openFile(path); }
    void setMousePointer(MousePointer pointer);
    MousePointer mousePointer() const { return pointer_; }
    // Paints the windows as they stand, inside a long handler.
    void repaintNow() { frontEnd().repaintNow(); }
    std::string computerName() const;
    int screenWidth() const;
    int screenHeight() const;

    // Every form object that exists, loaded or not, in creation order.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* findForm(std::string_view name) const;
    // The form that receives the keys: the top modal form, else the form
    // shown or activated last.
    Form* activeForm() const;
    Form* modalForm() const { return modal_.empty() ? nullptr : modal_.back(); }

    // When the next timer is due on the clock's steady count, if any runs.
    std::optional<std::chrono::milliseconds> nextTimerDue() const;
    // Fires every timer that is due now, earliest first.
    void fireDueTimers();

private:
    friend class Form;
    friend class Timer;

    void addForm(Form& form);
    void removeForm(Form& form);
    // `shown`: the form is being shown, so its Activate runs even when it is
    // in front already.
    void activate(Form& form, bool shown = false);
    void formHidden(Form& form);
    void pushModal(Form& form) { modal_.push_back(&form); }
    void popModal(Form& form);
    void timerChanged(Timer& timer);
    void removeTimer(Timer& timer) { timers_.erase(&timer); }

    std::string title_;
    FrontEnd* frontEnd_ = nullptr;
    SystemClock systemClock_;
    const Clock* clock_ = &systemClock_;
    MousePointer pointer_ = MousePointer::Default;
    std::vector<Form*> forms_;
    std::vector<Form*> activation_; // visible forms, the active one last
    std::vector<Form*> modal_;
    std::map<Timer*, std::chrono::milliseconds> timers_;
};

} // namespace despatchly::ui
