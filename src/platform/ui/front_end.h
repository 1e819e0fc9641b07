#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/print_dialog_request.h"
#include "platform/ui/services.h"

namespace despatchly::gfx {
class Picture;
class Surface;
}

namespace despatchly::ui {

class Control;
class Form;

// A place on the screen, in pixels from its top-left.
struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// What the model asks of the program's front end: the headless driver in
// tests, the Qt windows in the program. The model calls these; the front end
// never changes the model behind its back, it delivers user input through
// the entry points of Form.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Shows the box and returns the button pressed.
    virtual MsgResult messageBox(const MessageBox& box) = 0;
    // The text typed, or empty text when cancelled.
    virtual std::string inputBox(const InputBox& box) = 0;
    // The chosen file, or none when cancelled.
    virtual std::optional<std::string> fileOpen(const FileOpenDialog& dialog) = 0;
    // The printer set-up dialog, modal; none when the user cancelled.
    virtual std::optional<PrintDialogChoice> printDialog(const PrintDialogRequest& request) = 0;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
    // Replaces what the clipboard holds with the picture as a bitmap.
    virtual void setClipboardPicture(const gfx::Picture& picture) = 0;
    // A tone of `frequency` Hz for `milliseconds`; 0 and 0 ask for the
    // desktop's bell.
    virtual void beep(int frequency, int milliseconds) = 0;
    // Opens a file in the desktop's program for its type, without waiting
    // for it; false when the desktop could not.
    virtual bool openFile(const std::string&) { return false; }
    virtual void setMousePointer(MousePointer pointer) = 0;
    // Inside a long handler: the windows are painted as they stand now; no
    // key or mouse input is taken meanwhile.
    virtual void repaintNow() {}

    // Runs a nested event loop until endModal() is called for this form.
    // Timers keep firing and other forms keep painting inside it.
    virtual void runModal(Form& form) = 0;
    // The form shown modal was hidden or unloaded: its runModal returns.
    virtual void endModal(Form& form) = 0;

    // A drawing surface of the given size in pixels for a picture box.
    virtual std::unique_ptr<gfx::Surface> createSurface(int widthPixels, int heightPixels) = 0;

    // A form object was made, or is being destroyed (its controls still
    // exist then). A front end with windows follows the forms from here.
    virtual void formCreated(Form&) {}
    virtual void formDestroyed(Form&) {}

    // A timer started, stopped or was set again: nextTimerDue() may have
    // moved. A front end with its own event loop sets its wake-up from here.
    virtual void timersChanged() {}

    // Where the control's top-left corner lies on the screen. By default
    // the form's place plus the control's in its containers.
    virtual ScreenPoint screenPosition(const Control& control);
    // The screen's size in twips.
    virtual int screenWidth() { return 1024 * 15; }
    virtual int screenHeight() { return 768 * 15; }
    virtual std::string computerName() { return hostComputerName(); }
};

} // namespace despatchly::ui
