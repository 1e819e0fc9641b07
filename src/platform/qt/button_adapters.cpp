// Command buttons, check boxes and option buttons. The widget never changes
// its own state: a click goes to the model, then the widget shows what the
// model made of it.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/adapters.h"
#include "platform/qt/conversions.h"
#include "platform/ui/form.h"

namespace despatchly::qtui {
namespace {

// What the three kinds share: a caption with its access key, and a click
// that first moves the focus here, as a click by the user does.
class ButtonAdapter : public ControlAdapter {
public:
    ButtonAdapter(FormWindow& window, ui::CaptionControl& control, QAbstractButton* button)
        : ControlAdapter(window, control, button), control_(control), button_(button) {
        QObject::connect(button_, &QAbstractButton::clicked, this, [this] {
            fromUser([this] {
                control_.form().userFocus(control_);
                control_.userClick();
            });
            reshow(ui::Prop::Value);
        });
    }

protected:
    void show(ui::Prop prop) override {
        if (prop == ui::Prop::Caption) button_->setText(toQt(control_.caption()));
        else ControlAdapter::show(prop);
    }

private:
    ui::CaptionControl& control_;
    QAbstractButton* button_;
};

class CommandButtonAdapter final : public ButtonAdapter {
public:
    CommandButtonAdapter(FormWindow& window, ui::CommandButton& button)
        : ButtonAdapter(window, button, new QPushButton), button_(button),
          widget_(static_cast<QPushButton*>(widget())) {
        widget_->setAutoDefault(false);
    }

protected:
    void show(ui::Prop prop) override {
        if (prop == ui::Prop::Style) widget_->setDefault(button_.isDefault());
        else ButtonAdapter::show(prop);
    }
    void showColors() override {} // buttons keep the system's face

private:
    ui::CommandButton& button_;
    QPushButton* widget_;
};

class CheckBoxAdapter final : public ButtonAdapter {
public:
    CheckBoxAdapter(FormWindow& window, ui::CheckBox& box)
        : ButtonAdapter(window, box, new QCheckBox), box_(box), widget_(static_cast<QCheckBox*>(widget())) {}

protected:
    void show(ui::Prop prop) override {
        if (prop != ui::Prop::Value) return ButtonAdapter::show(prop);
        widget_->setTristate(box_.value() == ui::CheckState::Grayed);
        switch (box_.value()) {
        case ui::CheckState::Unchecked: widget_->setCheckState(Qt::Unchecked); break;
        case ui::CheckState::Checked: widget_->setCheckState(Qt::Checked); break;
        case ui::CheckState::Grayed: widget_->setCheckState(Qt::PartiallyChecked); break;
        }
    }

private:
    ui::CheckBox& box_;
    QCheckBox* widget_;
};

class OptionButtonAdapter final : public ButtonAdapter {
public:
    OptionButtonAdapter(FormWindow& window, ui::OptionButton& button)
        : ButtonAdapter(window, button, new QRadioButton), button_(button),
          widget_(static_cast<QRadioButton*>(widget())) {
        // The model keeps one option of a group on.
        widget_->setAutoExclusive(false);
    }

protected:
    void show(ui::Prop prop) override {
        if (prop == ui::Prop::Value) widget_->setChecked(button_.value());
        else ButtonAdapter::show(prop);
    }

private:
    ui::OptionButton& button_;
    QRadioButton* widget_;
};

} // namespace

std::unique_ptr<ControlAdapter> makeCommandButtonAdapter(FormWindow& window, ui::CommandButton& button) {
    return std::make_unique<CommandButtonAdapter>(window, button);
}

std::unique_ptr<ControlAdapter> makeCheckBoxAdapter(FormWindow& window, ui::CheckBox& box) {
    return std::make_unique<CheckBoxAdapter>(window, box);
}

std::unique_ptr<ControlAdapter> makeOptionButtonAdapter(FormWindow& window, ui::OptionButton& button) {
    return std::make_unique<OptionButtonAdapter>(window, button);
}

} // namespace despatchly::qtui
