#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

#include "platform/ui/form.h"

namespace despatchly::qtui {

class ControlAdapter;
class FormCanvas;
class MenuBarAdapter;
class QtFrontEnd;

// One form's window. Every form gets a QMainWindow (so that any form can
// have a menu bar); an MDI parent form shows a QMdiArea in it, an MDI child
// lives in a QMdiSubWindow of its parent's area, any other form is a
// top-level window, a dialog window in front of the one it was opened from
// while it is shown modal (ModalInput keeps the input with it). The controls sit
// on the form's canvas, each shown by its adapter. Follows the form's
// caption, size, colour, picture, visibility and focus, and hands the
// window's close box and keys to the form.
class FormWindow : public QObject {
public:
    FormWindow(QtFrontEnd& frontEnd, ui::Form& form);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    ui::Form& form() const { return form_; }
    // The form's own window.
    QMainWindow* window() const { return window_; }
    // What is placed on the screen: the window, or its MDI sub-window.
    QWidget* frame() const;
    // Where the form's own controls are placed.
    QWidget* canvas() const;
    // The area of an MDI parent form's children; none for other forms.
    QMdiArea* mdiArea() const { return mdiArea_; }

    // The widget a control is placed on: its frame's or picture box's
    // widget, else the canvas.
    QWidget* parentFor(const ui::Control& control) const;
    ControlAdapter* adapterFor(const ui::Control* control) const;

    // Raises and activates the window and puts Qt's focus where the model
    // has it.
    void bringToFront();
    // Puts Qt's focus where the model has it.
    void refocus();
    // The same, once the current event is done.
    void refocusLater();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void show(ui::Prop prop);
    void showVisible();
    void showGeometry();
    void showColors();
    void addNewControls();
    void attachToMdiParent();

    QtFrontEnd& frontEnd_;
    ui::Form& form_;
    QPointer<QMainWindow> window_;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<QMdiArea> mdiArea_;
    QPointer<FormCanvas> canvas_;
    std::unique_ptr<MenuBarAdapter> menuBar_;
    std::map<const ui::Control*, std::unique_ptr<ControlAdapter>> adapters_;
    int subscription_ = 0;
};

} // namespace despatchly::qtui
