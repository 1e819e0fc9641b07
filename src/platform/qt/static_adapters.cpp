// Controls the user only looks at: labels, frames, progress bars, status
// bars, images.
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QStatusBar>

#include <vector>

#include "platform/qt/adapters.h"
#include "platform/qt/conversions.h"

namespace despatchly::qtui {
namespace {

// Shows a caption as wrapped plain text. Whether it paints a background depends on the control it
// sits on, so that is worked out again whenever its colours or layout change.
class LabelAdapter final : public ControlAdapter {
public:
    // The base class takes the new QLabel; widget_ is the same object under its own type, which is
    // why it is set from widget() after the base is built.
    LabelAdapter(FormWindow& window, ui::Label& label)
        : ControlAdapter(window, label, new QLabel), label_(label), widget_(static_cast<QLabel*>(widget())) {
        widget_->setWordWrap(true);
        // QLabel would otherwise guess the format, and a caption holding tags such as <b> would be
        // drawn as rich text.
        widget_->setTextFormat(Qt::PlainText);
        fillBackground();
        forwardClicks();
    }

protected:
    void show(ui::Prop prop) override {
        // The caption is handled here alone; any other property goes to the base class first, and
        // the label's own steps follow.
        if (prop == ui::Prop::Caption) widget_->setText(withoutAccessMarks(label_.caption()));
        else ControlAdapter::show(prop);
        // Without AlignTop a caption shorter than its label would not start at the top edge.
        if (prop == ui::Prop::Style) widget_->setAlignment(toQt(label_.alignment()) | Qt::AlignTop);
        if (prop == ui::Prop::Colors || prop == ui::Prop::Layout) fillBackground();
    }

private:
    // A label on a frame, in a label's usual face colour or in the frame's
    // own, lets the frame's inside show through; a label of any other
    // colour, or on the form, paints its colour behind its text.
    void fillBackground() {
        const ui::Control* frame = label_.container();
        const ui::Color back = label_.backColor();
        // For example, a ButtonFace label on a white frame counts as on the frame and stays
        // unpainted, while a yellow label there fills its own rectangle.
        const bool onFrame = frame && frame->kind() == ui::ControlKind::Frame &&
                             (back == ui::colors::ButtonFace || back == frame->backColor());
        widget_->setAutoFillBackground(!onFrame);
    }

    ui::Label& label_;
    QLabel* widget_;
};

// Shows a frame as a group box that paints its own inside, which is what unpainted labels on it
// let through.
class FrameAdapter final : public ControlAdapter {
public:
    FrameAdapter(FormWindow& window, ui::Frame& frame)
        : ControlAdapter(window, frame, new QGroupBox), frame_(frame), widget_(static_cast<QGroupBox*>(widget())) {
        widget_->setAutoFillBackground(true);
        forwardClicks();
    }

protected:
    void show(ui::Prop prop) override {
        // The access marks are not stripped as they are for a label: QGroupBox reads "&" in its
        // title itself.
        if (prop == ui::Prop::Caption) widget_->setTitle(toQt(frame_.caption()));
        else ControlAdapter::show(prop);
    }

private:
    ui::Frame& frame_;
    QGroupBox* widget_;
};

// Shows the model's range and value without the percentage text.
class ProgressBarAdapter final : public ControlAdapter {
public:
    ProgressBarAdapter(FormWindow& window, ui::ProgressBar& bar)
        : ControlAdapter(window, bar, new QProgressBar), bar_(bar), widget_(static_cast<QProgressBar*>(widget())) {
        widget_->setTextVisible(false);
    }

protected:
    void show(ui::Prop prop) override {
        if (prop == ui::Prop::Value || prop == ui::Prop::Style) {
            // The range goes first because QProgressBar ignores a value outside its current range:
            // going from 0..100 to 0..200 with value 150, the value would be dropped if it were
            // set before the range.
            widget_->setRange(bar_.min(), bar_.max());
            widget_->setValue(bar_.value());
        } else {
            ControlAdapter::show(prop);
        }
    }
    void showColors() override {} // the bar keeps the system's look

private:
    ui::ProgressBar& bar_;
    QProgressBar* widget_;
};

// One sunken label per panel, sharing the bar's width.
class StatusBarAdapter final : public ControlAdapter {
public:
    StatusBarAdapter(FormWindow& window, ui::StatusBar& bar)
        : ControlAdapter(window, bar, new QStatusBar), bar_(bar), widget_(static_cast<QStatusBar*>(widget())) {
        widget_->setSizeGripEnabled(false);
    }

protected:
    void show(ui::Prop prop) override {
        // Caption stands for the panels as a whole, both their number and their texts; other
        // properties are the base class's.
        if (prop != ui::Prop::Caption) {
            ControlAdapter::show(prop);
            return;
        }
        // Surplus panels go from the back, so the labels that remain keep their places. Deleting a
        // label also takes it out of the bar.
        while (static_cast<int>(panels_.size()) > bar_.panelCount()) {
            delete panels_.back();
            panels_.pop_back();
        }
        while (static_cast<int>(panels_.size()) < bar_.panelCount()) {
            auto* panel = new QLabel;
            panel->setFrameShape(QFrame::Panel);
            panel->setFrameShadow(QFrame::Sunken);
            panel->setTextFormat(Qt::PlainText);
            // The equal stretch of 1 gives the panels equal claims on the width. The bar becomes
            // the label's parent and so its owner.
            widget_->addWidget(panel, 1);
            panels_.push_back(panel);
        }
        // All texts are written again, not only new ones. The model counts panels from 1 and the
        // vector from 0: label 0 shows panelText(1).
        for (int i = 0; i < bar_.panelCount(); ++i)
            panels_[static_cast<std::size_t>(i)]->setText(toQt(bar_.panelText(i + 1)));
    }

private:
    ui::StatusBar& bar_;
    QStatusBar* widget_;
    // In panel order. The pointers do not own the labels, so a label must leave this list when it
    // is deleted.
    std::vector<QLabel*> panels_;
};

// Shows a picture in a QLabel, at its own size from the top left corner or stretched over the
// whole control.
class ImageAdapter final : public ControlAdapter {
public:
    ImageAdapter(FormWindow& window, ui::Image& image)
        : ControlAdapter(window, image, new QLabel), image_(image), widget_(static_cast<QLabel*>(widget())) {
        widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        forwardClicks();
    }

protected:
    void show(ui::Prop prop) override {
        if (prop == ui::Prop::Picture || prop == ui::Prop::Style) {
            widget_->setScaledContents(image_.stretch());
            // With no picture, an empty pixmap clears the one shown before.
            widget_->setPixmap(image_.picture() ? QPixmap::fromImage(toQImage(*image_.picture())) : QPixmap());
        } else {
            ControlAdapter::show(prop);
        }
    }
    void showColors() override {} // an image has no colours of its own

private:
    ui::Image& image_;
    QLabel* widget_;
};

} // namespace

// The adapter classes are local to these sources, so the make functions are the way to create
// them; callers get the base type and own the result.
std::unique_ptr<ControlAdapter> makeLabelAdapter(FormWindow& window, ui::Label& label) {
    return std::make_unique<LabelAdapter>(window, label);
}

std::unique_ptr<ControlAdapter> makeFrameAdapter(FormWindow& window, ui::Frame& frame) {
    return std::make_unique<FrameAdapter>(window, frame);
}

std::unique_ptr<ControlAdapter> makeStatusBarAdapter(FormWindow& window, ui::StatusBar& bar) {
    return std::make_unique<StatusBarAdapter>(window, bar);
}

std::unique_ptr<ControlAdapter> makeProgressBarAdapter(FormWindow& window, ui::ProgressBar& bar) {
    return std::make_unique<ProgressBarAdapter>(window, bar);
}

std::unique_ptr<ControlAdapter> makeImageAdapter(FormWindow& window, ui::Image& image) {
    return std::make_unique<ImageAdapter>(window, image);
}

} // namespace despatchly::qtui
