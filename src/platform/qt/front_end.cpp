/*
 * Shows the application's forms and dialogs through Qt and brings Qt's events and timers back to
 * the model. Each form is followed by a subscription from its creation, and its FormWindow is made
 * when it first becomes visible, then kept in a map keyed by the form's address. A form shown
 * modal runs its own event loop, held in a second map so that hiding or destroying the form can
 * end it. One single-shot timer serves all the model's timers and is set anew after each firing or
 * change. Teardown runs in a fixed order: modal input, windows, subscriptions, cursor, then the
 * link to the application.
 */
#include "platform/qt/front_end.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/gfx/image_surface.h"
#include "platform/qt/control_adapter.h"
#include "platform/qt/conversions.h"
#include "platform/qt/errors.h"
#include "platform/qt/form_window.h"
#include "platform/qt/modal_input.h"
#include "platform/ui/controls.h"

namespace despatchly::qtui {
namespace {

QMessageBox::Icon iconOf(ui::MsgIcon icon) {
    switch (icon) {
    case ui::MsgIcon::Critical: return QMessageBox::Critical;
    case ui::MsgIcon::Question: return QMessageBox::Question;
    case ui::MsgIcon::Exclamation: return QMessageBox::Warning;
    case ui::MsgIcon::Information: return QMessageBox::Information;
    case ui::MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton buttonOf(ui::MsgResult result) {
    switch (result) {
    case ui::MsgResult::Ok: return QMessageBox::Ok;
    case ui::MsgResult::Cancel: return QMessageBox::Cancel;
    case ui::MsgResult::Abort: return QMessageBox::Abort;
    case ui::MsgResult::Retry: return QMessageBox::Retry;
    case ui::MsgResult::Ignore: return QMessageBox::Ignore;
    case ui::MsgResult::Yes: return QMessageBox::Yes;
    case ui::MsgResult::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// Esc closes a box with a Cancel button, or one with only OK; the others
// need an answer.
std::optional<ui::MsgResult> escapeResult(const std::vector<ui::MsgResult>& buttons) {
    if (std::ranges::find(buttons, ui::MsgResult::Cancel) != buttons.end()) return ui::MsgResult::Cancel;
    if (buttons == std::vector{ui::MsgResult::Ok}) return ui::MsgResult::Ok;
    return std::nullopt;
}

// A modal widget comes first, so that a box opened from another modal box lies in front of that
// one. With no active window the result is null and the box has no parent.
QWidget* dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// A short prompt makes a narrow box, whose frame would cut its title (the
// firm's name): the box is made wide enough for the whole title beside the
// frame's buttons.
void keepTitleWhole(QMessageBox& dialog) {
    constexpr int kFrameButtonsRoom = 160;
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    const int width = QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + kFrameButtonsRoom;
    // QMessageBox takes its size from its layout, so a spacer of no height in a new last row,
    // across all columns, widens the box without moving its contents. A title 240 pixels wide asks
    // for 240 + 160 = 400.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

} // namespace

QtFrontEnd::QtFrontEnd(ui::Application& app) : app_(app) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::logic_error("the Qt front end needs a QApplication");
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fireTimers(); });
    app_.setFrontEnd(this);
    // Forms made before the front end was installed are taken up here.
    for (auto* form : app_.forms()) formCreated(*form);
    armTimer();
    modalInput_ = std::make_unique<ModalInput>(app_, *this);
}

QtFrontEnd::~QtFrontEnd() {
    modalInput_.reset();
    for (auto* form : app_.forms()) dropWindow(*form);
    for (auto* form : app_.forms())
        if (const auto it = followed_.find(form); it != followed_.end()) form->unsubscribe(it->second);
    // The override cursor belongs to the application and would outlast this object.
    if (hourglass_) QApplication::restoreOverrideCursor();
    app_.setFrontEnd(nullptr);
}

void QtFrontEnd::formCreated(ui::Form& form) {
    // The callback holds this object and the form by reference, so the subscription has to end
    // before either goes; the id is kept in followed_ for that.
    followed_[&form] = form.subscribe([this, &form](ui::Prop prop) {
        if (prop == ui::Prop::Visible && form.visible() && !windowOf(form)) ensureWindow(form);
    });
    // A form that is already visible may announce no further change, so its window is made at
    // once.
    if (form.visible()) ensureWindow(form);
}

void QtFrontEnd::formDestroyed(ui::Form& form) {
    // Only asks the loop to end; runModal takes the entry out of the map itself once exec returns.
    if (const auto loop = modalLoops_.find(&form); loop != modalLoops_.end()) loop->second->quit();
    dropWindow(form);
    if (const auto it = followed_.find(&form); it != followed_.end()) {
        form.unsubscribe(it->second);
        followed_.erase(it);
    }
}

void QtFrontEnd::dropWindow(const ui::Form& form) {
    // An MDI parent's area holds its children's sub-windows: they go first.
    for (auto* other : app_.forms())
        if (other->mdiParent() == &form) windows_.erase(other);
    windows_.erase(&form);
}

FormWindow* QtFrontEnd::windowOf(const ui::Form& form) const {
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

const ui::Form* QtFrontEnd::formOf(const QWidget* widget) const {
    for (const QWidget* at = widget; at; at = at->parentWidget()) {
        // Checked before the forms: a message box has a form's window as its parent, so the walk
        // would otherwise go on from the box's button to that form.
        if (at->isWindow() && qobject_cast<const QDialog*>(at)) return nullptr;
        for (const auto& [form, window] : windows_)
            if (window && window->window() == at) return form;
    }
    return nullptr;
}

FormWindow& QtFrontEnd::ensureWindow(ui::Form& form) {
    if (FormWindow* existing = windowOf(form)) return *existing;
    // The entry is null while the FormWindow is being constructed, so windowOf finds no window
    // until then. Map references survive other insertions, so `made` stays valid if another form's
    // window is made meanwhile.
    auto& made = windows_[&form];
    made = std::make_unique<FormWindow>(*this, form);
    return *made;
}

int QtFrontEnd::run(ui::Form& mainForm) {
    // Hiding or closing the last window must not end the program; only the main form's unloading
    // ends this loop.
    QApplication::setQuitOnLastWindowClosed(false);
    QEventLoop loop;
    const int subscription = mainForm.subscribe([&](ui::Prop prop) {
        if (prop == ui::Prop::State && !mainForm.isLoaded()) loop.quit();
    });
    guarded([&] { mainForm.show(); });
    // A quit before exec has no effect, so a main form that was unloaded while being shown must be
    // caught here, or the loop would never end.
    if (mainForm.isLoaded()) loop.exec();
    mainForm.unsubscribe(subscription);
    return 0;
}

ui::MsgResult QtFrontEnd::messageBox(const ui::MessageBox& box) {
    QMessageBox dialog(iconOf(box.icon), toQt(box.title), toQt(box.prompt), QMessageBox::NoButton, dialogParent());
    // Text such as <b> in a prompt is shown as typed, where Qt would otherwise guess whether it is
    // rich text.
    dialog.setTextFormat(Qt::PlainText);
    const auto results = ui::buttonsOf(box.buttons);
    std::map<QAbstractButton*, ui::MsgResult> answers;
    std::map<ui::MsgResult, QPushButton*> buttons;
    for (const auto result : results) {
        buttons[result] = dialog.addButton(buttonOf(result));
        answers[buttons[result]] = result;
    }
    keepTitleWhole(dialog);
    dialog.setDefaultButton(buttons[ui::defaultResult(box)]);
    const auto escape = escapeResult(results);
    if (escape) dialog.setEscapeButton(buttons[*escape]);
    dialog.exec();
    if (const auto it = answers.find(dialog.clickedButton()); it != answers.end()) return it->second;
    // Reached when no listed button was clicked: Cancel if the box has it, Ok if that is its only
    // button, else the box's default.
    return escape.value_or(ui::defaultResult(box));
}

std::string QtFrontEnd::inputBox(const ui::InputBox& box) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(toQt(box.title));
    dialog.setLabelText(toQt(box.prompt));
    dialog.setTextValue(toQt(box.defaultText));
    // A cancelled box gives the same empty text as OK on an emptied field.
    if (dialog.exec() != QDialog::Accepted) return {};
    return fromQt(dialog.textValue());
}

std::optional<std::string> QtFrontEnd::fileOpen(const ui::FileOpenDialog& dialog) {
    const QString file = QFileDialog::getOpenFileName(dialogParent(), toQt(dialog.title), toQt(dialog.initialDir),
                                                      qtFileFilter(dialog.filter));
    if (file.isEmpty()) return std::nullopt;
    return fromQt(file);
}

std::string QtFrontEnd::clipboardText() { return fromQt(QGuiApplication::clipboard()->text()); }

void QtFrontEnd::setClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(toQt(text)); }

void QtFrontEnd::beep(int, int) { QApplication::beep(); }

bool QtFrontEnd::openFile(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void QtFrontEnd::setMousePointer(ui::MousePointer pointer) {
    const bool wanted = pointer == ui::MousePointer::Hourglass;
    // Qt stacks override cursors: setting the hourglass twice would need two restores, so only a
    // real change passes. Every other pointer shape counts as no hourglass.
    if (wanted == hourglass_) return;
    hourglass_ = wanted;
    if (wanted) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

// Clicks and keys stay queued until later, but paints and timers are handled, so a model timer can
// fire inside this call.
void QtFrontEnd::repaintNow() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void QtFrontEnd::runModal(ui::Form& form) {
    QEventLoop loop;
    // The loop lives on this stack frame; the entry lets endModal and formDestroyed reach it and
    // has to be erased before the frame goes.
    modalLoops_[&form] = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoops_.erase(&form);
}

void QtFrontEnd::endModal(ui::Form& form) {
    if (const auto it = modalLoops_.find(&form); it != modalLoops_.end()) it->second->quit();
}

std::unique_ptr<gfx::Surface> QtFrontEnd::createSurface(int widthPixels, int heightPixels) {
    return std::make_unique<gfx::ImageSurface>(std::max(widthPixels, 1), std::max(heightPixels, 1));
}

ui::ScreenPoint QtFrontEnd::screenPosition(const ui::Control& control) {
    const auto window = windows_.find(&control.form());
    const ControlAdapter* adapter = window == windows_.end() ? nullptr : window->second->adapterFor(&control);
    // Without a window or widget for the control there is nothing to measure, and the base class
    // answers.
    if (!adapter || !adapter->widget()) return FrontEnd::screenPosition(control);
    const QPoint at = adapter->widget()->mapToGlobal(QPoint(0, 0));
    return {at.x(), at.y()};
}

int QtFrontEnd::screenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().width() * ui::kTwipsPerPixel : FrontEnd::screenWidth();
}

int QtFrontEnd::screenHeight() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size().height() * ui::kTwipsPerPixel : FrontEnd::screenHeight();
}

void QtFrontEnd::armTimer() {
    const auto due = app_.nextTimerDue();
    if (!due) {
        timer_.stop();
        return;
    }
    // An overdue timer waits 0: due at 5000 with 5200 elapsed gives -200, raised to 0. The cap of
    // 24 hours, 86,400,000 ms, keeps the value within an int; a longer wait wakes early and is
    // armed again for the rest.
    const auto wait = std::max<std::chrono::milliseconds::rep>(0, (*due - app_.clock().elapsed()).count());
    timer_.start(static_cast<int>(std::min<std::chrono::milliseconds::rep>(wait, 24 * 3600 * 1000)));
}

void QtFrontEnd::fireTimers() {
    guarded([this] { app_.fireDueTimers(); });
    // Armed after the handlers have run, since they may have changed what is due next and the
    // single-shot timer does not repeat.
    armTimer();
}

} // namespace despatchly::qtui
