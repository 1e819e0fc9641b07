/*
 * Filters the application's events and, while a visible form is modal, diverts or drops the input
 * meant for other forms' widgets. The event type is first sorted into a kind, then the widget's
 * owning form is compared with the modal one. Returning true ends an event here; returning false
 * lets it go on as usual.
 */
#include "platform/qt/modal_input.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "platform/qt/form_window.h"
#include "platform/qt/front_end.h"
#include "platform/qt/key_input.h"
#include "platform/ui/application.h"

namespace despatchly::qtui {
namespace {

enum class Kind { Other, Key, ShortcutOverride, Blocked, Close, Activate };

Kind kindOf(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod: return Kind::Key;
    case QEvent::ShortcutOverride: return Kind::ShortcutOverride;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::FocusIn: return Kind::Blocked;
    case QEvent::Close: return Kind::Close;
    case QEvent::WindowActivate: return Kind::Activate;
    default: return Kind::Other;
    }
}

} // namespace

ModalInput::ModalInput(ui::Application& app, QtFrontEnd& frontEnd) : app_(app), frontEnd_(frontEnd) {
    qApp->installEventFilter(this);
}

ModalInput::~ModalInput() { qApp->removeEventFilter(this); }

bool ModalInput::eventFilter(QObject* watched, QEvent* event) {
    const Kind kind = kindOf(event->type());
    // The filter sees paints and timers too, so the cheap test comes first; the cast below needs a
    // widget.
    if (kind == Kind::Other || !watched->isWidgetType()) return false;
    ui::Form* modal = app_.modalForm();
    if (!modal || !modal->visible()) return false;
    const ui::Form* owner = frontEnd_.formOf(static_cast<QWidget*>(watched));
    // A widget with no owning form keeps its input.
    if (!owner || owner == modal) return false;
    switch (kind) {
    case Kind::Key: routeKeyEvent(*modal, event); break;
    case Kind::ShortcutOverride: event->accept(); break; // no shortcut of the window behind fires
    // A close event starts out accepted, so without ignore() the window would still close.
    case Kind::Close: event->ignore(); break;
    case Kind::Activate:
        // Runs after the activation is done, and asks for the modal form again because it may have
        // changed by then.
        QTimer::singleShot(0, this, [this] {
            if (ui::Form* front = app_.modalForm())
                if (FormWindow* window = frontEnd_.windowOf(*front)) window->bringToFront();
        });
        return false;
    case Kind::Blocked:
    case Kind::Other: break;
    }
    return true;
}

} // namespace despatchly::qtui
