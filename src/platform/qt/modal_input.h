#pragma once

#include <QObject>

namespace despatchly::ui {
class Application;
}

namespace despatchly::qtui {

class QtFrontEnd;

// Keeps the user's input with the form the model shows modally. Qt's own
// window modality is not used for forms: it throws away the keys that reach
// a blocked window, and a barcode scanner types into the window that had
// the keyboard during the moments before a newly opened screen takes it.
// So, while a form is shown modally, every key that reaches another form's
// window goes to the modal form, as if typed there, and the mouse clicks,
// the focus and the close box of those windows do nothing; activating one
// of them brings the modal form back to the front. Qt's own dialogs (message
// boxes, the print dialog) keep their modality.
class ModalInput final : public QObject {
public:
    ModalInput(ui::Application& app, QtFrontEnd& frontEnd);
    ~ModalInput() override;
    ModalInput(const ModalInput&) = delete;
    ModalInput& operator=(const ModalInput&) = delete;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    ui::Application& app_;
    QtFrontEnd& frontEnd_;
};

} // namespace despatchly::qtui
