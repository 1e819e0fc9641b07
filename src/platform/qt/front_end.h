#pragma once

#include <QEventLoop>
#include <QTimer>
#include <map>
#include <memory>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/front_end.h"

namespace despatchly::qtui {

class FormWindow;
class ModalInput;

// The program's front end: shows the form model in Qt Widgets windows.
//
// Installs itself into the application on construction (a QApplication
// must exist by then) and follows every form: a form's window is made the
// first time the form is shown and lives as long as the form object. Message
// and input boxes and the file dialog are Qt's own modal dialogs; a form
// shown modal runs a nested event loop until it is hidden or unloaded, and
// the other forms' windows give it their input meanwhile (ModalInput); the
// model's timers fire from one Qt timer, set for the next one due.
class QtFrontEnd final : public ui::FrontEnd {
public:
    explicit QtFrontEnd(ui::Application& app);
    ~QtFrontEnd() override;
    QtFrontEnd(const QtFrontEnd&) = delete;
    QtFrontEnd& operator=(const QtFrontEnd&) = delete;

    // The window of a form; none before it was first shown.
    FormWindow* windowOf(const ui::Form& form) const;
    // The form whose window holds `widget`; none for a widget of no form's
    // window or of one of Qt's own dialogs.
    const ui::Form* formOf(const QWidget* widget) const;
    FormWindow& ensureWindow(ui::Form& form);

    // Shows the main form and runs the event loop until it is unloaded.
    int run(ui::Form& mainForm);

    ui::MsgResult messageBox(const ui::MessageBox& box) override;
    std::string inputBox(const ui::InputBox& box) override;
    std::optional<std::string> fileOpen(const ui::FileOpenDialog& dialog) override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void setClipboardPicture(const gfx::Picture& picture) override;
    std::optional<ui::PrintDialogChoice> printDialog(const ui::PrintDialogRequest& request) override;
    // The desktop's bell, whatever tone is asked for: Qt plays no tones.
    void beep(int frequency, int milliseconds) override;
    bool openFile(const std::string& path) override;
    void setMousePointer(ui::MousePointer pointer) override;
    void repaintNow() override;
    void runModal(ui::Form& form) override;
    void endModal(ui::Form& form) override;
    std::unique_ptr<gfx::Surface> createSurface(int widthPixels, int heightPixels) override;
    ui::ScreenPoint screenPosition(const ui::Control& control) override;
    int screenWidth() override;
    int screenHeight() override;
    void formCreated(ui::Form& form) override;
    void formDestroyed(ui::Form& form) override;
    void timersChanged() override { armTimer(); }

private:
    void dropWindow(const ui::Form& form);
    void armTimer();
    void fireTimers();

    ui::Application& app_;
    std::map<const ui::Form*, int> followed_; // the subscription on each form
    std::map<const ui::Form*, std::unique_ptr<FormWindow>> windows_;
    std::map<const ui::Form*, QEventLoop*> modalLoops_;
    QTimer timer_;
    bool hourglass_ = false;
    std::unique_ptr<ModalInput> modalInput_; // last: it goes before the windows
};

} // namespace despatchly::qtui
