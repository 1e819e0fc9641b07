#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/qt/errors.h"
#include "platform/ui/control.h"

namespace despatchly::qtui {

class FormWindow;

// Shows one control of the model in one Qt widget and feeds the user's
// input on that widget back into the model. The base does what every kind
// shares: it places the widget by the control's twips (15 to a pixel) in
// its container, follows Visible, Enabled, colours, font and tool tip, hands
// every key to the form before the widget sees it, and tells the form when
// the user put the focus here. One subclass per control kind adds the rest.
class ControlAdapter : public QObject {
public:
    ControlAdapter(FormWindow& window, ui::Control& control, QWidget* widget);
    ~ControlAdapter() override;
    ControlAdapter(const ControlAdapter&) = delete;
    ControlAdapter& operator=(const ControlAdapter&) = delete;

    ui::Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }

    // Shows the model's whole state and follows its changes from now on.
    // Called once the subclass is built.
    void start();
    // Puts the widget into its container (the form, a frame, a picture box
    // or an owner-drawn control) at the control's position.
    virtual void place();

protected:
    // Shows one change of the model on the widget. Subclasses handle their
    // own properties and pass the rest on.
    virtual void show(ui::Prop prop);
    virtual void showColors();
    // Shows `prop` again, e.g. after the widget changed itself on a click.
    void reshow(ui::Prop prop);
    // Routes the keys and the focus of another widget (an editable combo
    // box's line edit) as those of this control.
    void watch(QWidget* part);

    // Makes a left click on the widget the control's Click (after moving
    // the focus here if it can take it), a double click its DblClick: for
    // widgets that have no click signal of their own.
    void forwardClicks() { forwardClicks_ = true; }

    // Calls the model for something the user did on the widget. Ignored
    // while the adapter itself updates the widget, so that a widget's
    // signals about the adapter's own changes do not come back as input.
    template <class F>
    void fromUser(F&& call) {
        if (updating_) return;
        guarded(std::forward<F>(call));
    }

    // Keys and focus of the watched widgets; a subclass may take other
    // events first and pass the rest on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void userFocused();
    bool mouseClick(QEvent* event);

    FormWindow& window_;
    ui::Control& control_;
    QPointer<QWidget> widget_;
    std::vector<QPointer<QWidget>> watched_;
    int subscription_ = 0;
    bool updating_ = false;
    bool forwardClicks_ = false;
    bool afterDoubleClick_ = false;
};

// Sets a flag for a scope and puts back its old value.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool old_;
};

} // namespace despatchly::qtui
