/*
 * Keeps one Qt window in step with one form of the model. The constructor builds the window, its
 * menu and an adapter per control, shows the form's state once and then subscribes, so that later
 * changes arrive in show(). Input takes the other way: eventFilter() hands keys and close requests
 * to the form, which decides what happens. Geometry and visibility apply to frame(), which is the
 * MDI subwindow for a child form and the main window otherwise; controls without a container sit
 * on canvas().
 */
#include "platform/qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/qt/adapters.h"
#include "platform/qt/control_adapter.h"
#include "platform/qt/conversions.h"
#include "platform/qt/errors.h"
#include "platform/qt/form_canvas.h"
#include "platform/qt/front_end.h"
#include "platform/qt/key_input.h"
#include "platform/qt/menu_bar.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace despatchly::qtui {

FormWindow::FormWindow(QtFrontEnd& frontEnd, ui::Form& form) : frontEnd_(frontEnd), form_(form) {
    window_ = new QMainWindow;
    window_->setObjectName(toQt(form.name()));
    if (form.kind() == ui::FormKind::MdiParent) {
        mdiArea_ = new QMdiArea;
        window_->setCentralWidget(mdiArea_);
    } else {
        canvas_ = new FormCanvas;
        canvas_->setFocusPolicy(Qt::ClickFocus);
        canvas_->installEventFilter(this);
        window_->setCentralWidget(canvas_);
    }
    window_->installEventFilter(this);
    // Comes before anything is shown, because frame() names the subwindow from here on.
    if (form.kind() == ui::FormKind::MdiChild) attachToMdiParent();
    menuBar_ = std::make_unique<MenuBarAdapter>(*window_, form.menu());

    // The controls get their adapters before the form's own state is shown, so showing Visible can
    // already find the widget that takes the focus.
    addNewControls();
    for (const auto prop : {ui::Prop::Caption, ui::Prop::Geometry, ui::Prop::Colors, ui::Prop::Picture,
                            ui::Prop::Enabled, ui::Prop::Visible})
        show(prop);
    subscription_ = form_.subscribe([this](ui::Prop prop) { show(prop); });
}

FormWindow::~FormWindow() {
    // Unsubscribes first, so the form cannot call show() while the parts below are being taken
    // down.
    form_.unsubscribe(subscription_);
    adapters_.clear();
    menuBar_.reset();
    // Deleting a widget still sends events to its filters, and this object is already being
    // destroyed.
    for (QObject* watched : {static_cast<QObject*>(window_), static_cast<QObject*>(subWindow_), static_cast<QObject*>(canvas_)})
        if (watched) watched->removeEventFilter(this);
    // For an MDI child this deletes the subwindow, which owns the main window inside it.
    delete frame();
}

QWidget* FormWindow::frame() const {
    if (subWindow_) return subWindow_;
    return window_;
}

QWidget* FormWindow::canvas() const {
    if (mdiArea_) return mdiArea_;
    return canvas_;
}

void FormWindow::attachToMdiParent() {
    ui::Form* parent = form_.mdiParent();
    if (!parent) return;
    // Creates the parent's window if need be, so a child may be loaded first. Without an MDI area
    // the form stays a window of its own.
    QMdiArea* area = frontEnd_.ensureWindow(*parent).mdiArea();
    if (!area) return;
    subWindow_ = area->addSubWindow(window_);
    subWindow_->installEventFilter(this);
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* activated) {
        // The user brought this child to the front: it becomes the active form.
        if (activated != subWindow_ || !form_.visible()) return;
        // Focusing goes through the model, which knows the control that last had the focus in this
        // form; a form without an active control is left alone.
        if (ui::Control* focused = form_.activeControl()) guarded([&] { form_.userFocus(*focused); });
    });
}

QWidget* FormWindow::parentFor(const ui::Control& control) const {
    // A control with no container, or one whose container has no adapter, lands on the form's
    // canvas.
    if (const ControlAdapter* container = adapterFor(control.container())) return container->widget();
    return canvas();
}

ControlAdapter* FormWindow::adapterFor(const ui::Control* control) const {
    const auto it = adapters_.find(control);
    return it == adapters_.end() ? nullptr : it->second.get();
}

void FormWindow::addNewControls() {
    // Controls the form unloaded: their widgets go before the controls do.
    for (auto it = adapters_.begin(); it != adapters_.end();) {
        // Compares by address: an entry stays only while the form still owns that very control.
        const bool kept = std::ranges::any_of(form_.controls(), [&](const auto& c) { return c.get() == it->first; });
        if (kept) {
            ++it;
            continue;
        }
        QWidget* widget = it->second ? it->second->widget() : nullptr;
        it = adapters_.erase(it);
        if (widget) {
            widget->hide();
            widget->deleteLater();
        }
    }
    std::vector<ControlAdapter*> made;
    for (const auto& control : form_.controls()) {
        if (adapters_.contains(control.get())) continue;
        auto adapter = makeAdapter(*this, *control);
        if (!adapter) {
            // The empty entry marks the control as handled, so the next Items change does not try
            // it again; lookups must therefore expect null.
            adapters_.emplace(control.get(), nullptr);
            continue;
        }
        made.push_back(adapter.get());
        adapters_.emplace(control.get(), std::move(adapter));
    }
    // Containers exist before any control is put into one.
    for (auto* adapter : made) adapter->start();
    // A control made before its container (an owner-drawn control's own
    // children) moves into the container's widget once that exists.
    for (const auto& [control, adapter] : adapters_)
        if (adapter && control->container() && std::ranges::find(made, adapterFor(control->container())) != made.end())
            adapter->place();
}

void FormWindow::show(ui::Prop prop) {
    if (!window_) return;
    switch (prop) {
    case ui::Prop::Caption:
        window_->setWindowTitle(toQt(form_.caption()));
        if (subWindow_) subWindow_->setWindowTitle(toQt(form_.caption()));
        break;
    case ui::Prop::Geometry: showGeometry(); break;
    case ui::Prop::Colors: showColors(); break;
    case ui::Prop::Picture:
        if (canvas_) canvas_->setPicture(form_.picture() ? toQImage(*form_.picture()) : QImage());
        break;
    case ui::Prop::Enabled: window_->setEnabled(form_.enabled()); break;
    case ui::Prop::Visible: showVisible(); break;
    case ui::Prop::Items: addNewControls(); break;
    case ui::Prop::Focus: refocus(); break;
    default: break;
    }
}

void FormWindow::showGeometry() {
    const QRect rect(ui::toPixels(form_.left()), ui::toPixels(form_.top()), ui::toPixels(form_.width()),
                     ui::toPixels(form_.height()));
    // Position and size come from twips: a form 4500 twips wide becomes 300 pixels.
    frame()->move(rect.topLeft());
    frame()->resize(rect.size());
}

void FormWindow::showColors() {
    const QColor back = toQColor(form_.backColor());
    if (mdiArea_) {
        mdiArea_->setBackground(back);
        return;
    }
    // The canvas fills itself with the palette's Window colour, so changing that role is enough;
    // an MDI area has a background of its own instead.
    QPalette palette = canvas_->palette();
    palette.setColor(QPalette::Window, back);
    canvas_->setPalette(palette);
}

void FormWindow::showVisible() {
    QWidget* shown = frame();
    if (!form_.visible()) {
        shown->hide();
        return;
    }
    if (!shown->isVisible()) {
        if (!subWindow_) {
            // The dialog frame can only change while hidden. A modal form
            // stays in front of the window it was opened from.
            QWidget* opener = QApplication::activeWindow();
            window_->setWindowFlags(form_.isModal() ? Qt::Dialog : Qt::Window);
            if (form_.isModal() && opener && opener != window_) {
                // Asking for the id forces the native window into being; until then windowHandle()
                // is null.
                window_->winId();
                window_->windowHandle()->setTransientParent(opener->windowHandle());
            }
            // Applied again because changing the window flags recreates the window and can lose
            // its place.
            showGeometry();
        }
        shown->show();
    }
    // Runs for a form already on screen too, so showing it again brings it forward.
    bringToFront();
}

void FormWindow::bringToFront() {
    if (!window_) return;
    frame()->raise();
    frame()->activateWindow();
    refocus();
}

void FormWindow::refocus() {
    if (!window_ || !form_.visible()) return;
    QWidget* target = canvas();
    // Falls back to the canvas when no control is active or the active one has no widget.
    if (const ControlAdapter* focused = adapterFor(form_.activeControl()); focused && focused->widget())
        target = focused->widget();
    // Leaving a focused widget alone avoids needless focus events.
    if (!target || target->hasFocus()) return;
    // The keys move the focus through the model, never through Qt: the
    // window draws the focus mark as after a Tab.
    target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    target->setFocus(Qt::OtherFocusReason);
}

void FormWindow::refocusLater() {
    // Waits until the current event is done, as Qt may still move the focus itself while handling
    // it; if this object is gone by then, the timer does not fire.
    QTimer::singleShot(0, this, [this] { refocus(); });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only events of live windows are looked at: a window being destroyed
    // still sends some (Hide, ChildRemoved ...) to its filters.
    switch (event->type()) {
    case QEvent::Close:
        // The canvas shares this filter, and a close event there is not the form's.
        if (watched != window_ && watched != subWindow_) return false;
        // The close box asks the form; it hides the window itself when it
        // really unloads.
        event->ignore();
        guarded([this] { form_.userClose(); });
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    // The form sees these before the widget does; the result tells Qt whether the event stops
    // here.
    case QEvent::InputMethod: return routeKeyEvent(form_, event);
    default: return false;
    }
}

} // namespace despatchly::qtui
