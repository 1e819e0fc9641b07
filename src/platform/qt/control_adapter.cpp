/*
 * Keeps one Qt widget in step with one model control. Changes in the model arrive through a
 * subscription and go by way of reshow to the virtual show, which derived adapters extend. User
 * input comes the other way: an event filter on the watched widgets reports focus and clicks to
 * the model and passes the remaining events to the form's key routing. start must follow
 * construction, because a virtual call in the constructor would not reach the derived show.
 */
#include "platform/qt/control_adapter.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>
#include <utility>

#include "platform/qt/conversions.h"
#include "platform/qt/form_window.h"
#include "platform/qt/key_input.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace despatchly::qtui {

ControlAdapter::ControlAdapter(FormWindow& window, ui::Control& control, QWidget* widget)
    : window_(window), control_(control), widget_(widget) {
    widget_->setObjectName(toQt(control.displayName()));
    // ClickFocus leaves these widgets out of Qt's own Tab order.
    widget_->setFocusPolicy(control.isFocusKind() ? Qt::ClickFocus : Qt::NoFocus);
    widget_->setContextMenuPolicy(Qt::NoContextMenu);
    watch(widget_);
}

ControlAdapter::~ControlAdapter() {
    // The subscribed callback holds this, so it must go before the adapter does. A zero
    // subscription means that start did not get that far.
    if (subscription_) control_.unsubscribe(subscription_);
    for (const auto& part : watched_)
        if (part) part->removeEventFilter(this);
}

void ControlAdapter::start() {
    place();
    // Items come before ListIndex and Selection, so that a choice is applied to rows already
    // filled in.
    for (const auto prop : {ui::Prop::Visible, ui::Prop::Enabled, ui::Prop::Colors, ui::Prop::Font, ui::Prop::ToolTip,
                            ui::Prop::Caption, ui::Prop::Text, ui::Prop::Style, ui::Prop::Items, ui::Prop::Value,
                            ui::Prop::ListIndex, ui::Prop::Selection, ui::Prop::Picture, ui::Prop::Layout,
                            ui::Prop::Cells, ui::Prop::Current, ui::Prop::Repaint})
        reshow(prop);
    subscription_ = control_.subscribe([this](ui::Prop prop) { reshow(prop); });
}

void ControlAdapter::reshow(ui::Prop prop) {
    if (!widget_) return;
    FlagScope scope(updating_);
    show(prop);
}

void ControlAdapter::place() {
    QWidget* parent = window_.parentFor(control_);
    // Qt hides a widget when its parent changes, so the parent is set first and the visibility
    // last.
    if (widget_->parentWidget() != parent) widget_->setParent(parent);
    widget_->setGeometry(ui::toPixels(control_.left()), ui::toPixels(control_.top()), ui::toPixels(control_.width()),
                         ui::toPixels(control_.height()));
    widget_->setVisible(control_.visible());
}

void ControlAdapter::show(ui::Prop prop) {
    switch (prop) {
    case ui::Prop::Geometry:
    case ui::Prop::Layout: place(); break;
    case ui::Prop::Visible:
        widget_->setVisible(control_.visible());
        // A frame or list shown while the screen is in use pops up over the
        // controls around it.
        if (control_.visible()) widget_->raise();
        break;
    case ui::Prop::Enabled: widget_->setEnabled(control_.enabled()); break;
    case ui::Prop::ZOrder: widget_->raise(); break;
    case ui::Prop::Colors: showColors(); break;
    case ui::Prop::Font: widget_->setFont(toQFont(control_.font())); break;
    case ui::Prop::ToolTip: widget_->setToolTip(toQt(control_.toolTip())); break;
    default: break;
    }
}

void ControlAdapter::showColors() {
    // Starting from the widget's present palette keeps the roles that are not set below.
    QPalette palette = widget_->palette();
    const QColor back = toQColor(control_.backColor());
    const QColor fore = toQColor(control_.foreColor());
    for (const auto role : {QPalette::Window, QPalette::Button}) palette.setColor(role, back);
    // A disabled control keeps the style's grey text, and a disabled field
    // the face colour behind it, as the desktop shows them.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, back);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, fore);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, toQColor(ui::colors::ButtonFace));
    widget_->setPalette(palette);
}

void ControlAdapter::watch(QWidget* part) {
    part->installEventFilter(this);
    watched_.emplace_back(part);
}

void ControlAdapter::userFocused() {
    guarded([this] {
        // Qt has already focused the widget by now, so if the model turns the focus down the
        // window has to put it back.
        if (!control_.form().userFocus(control_)) window_.refocusLater();
    });
}

bool ControlAdapter::eventFilter(QObject* watched, QEvent* event) {
    (void)watched;
    if (event->type() == QEvent::FocusIn) {
        // Only focus moved by the user or by window activation is reported. A plain setFocus()
        // from code carries OtherFocusReason and ends in the default branch, so it is not taken
        // for user input.
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::ActiveWindowFocusReason: userFocused(); break;
        default: break;
        }
        return false;
    }
    // Returning false lets the widget handle the click as well.
    if (forwardClicks_ && watched == widget_ && mouseClick(event)) return false;
    return routeKeyEvent(control_.form(), event);
}

bool ControlAdapter::mouseClick(QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    // The release that ends a double click is no click of its own.
    const bool endsDoubleClick = std::exchange(afterDoubleClick_, doubleClick);
    // Qt delivers the release to the widget that was pressed even when the pointer has left it;
    // dragging out before letting go is no click.
    if (!doubleClick && (endsDoubleClick || !widget_->rect().contains(mouse->position().toPoint()))) return false;
    fromUser([&] {
        if (doubleClick) {
            control_.userDblClick();
            return;
        }
        // The focus moves first, so the click handler runs after the focus change, as with the
        // buttons.
        if (control_.isFocusKind()) control_.form().userFocus(control_);
        control_.userClick();
    });
    return true;
}

} // namespace despatchly::qtui
