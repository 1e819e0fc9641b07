// Controls the user only looks at: labels, frames, progress bars, images.
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

#include "platform/qt/adapters.h"
#include "platform/qt/conversions.h"

namespace despatchly::qtui {
namespace {

class LabelAdapter final : public ControlAdapter {
public:
    LabelAdapter(FormWindow& window, ui::Label& label)
        : ControlAdapter(window, label, new QLabel), label_(label), widget_(static_cast<QLabel*>(widget())) {
        widget_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget_->setWordWrap(true);
        widget_->setTextFormat(Qt::PlainText);
        widget_->setAutoFillBackground(true);
        forwardClicks();
    }

protected:
    void show(ui::Prop prop) override {
        if (prop == ui::Prop::Caption) widget_->setText(withoutAccessMarks(label_.caption()));
        else ControlAdapter::show(prop);
    }

private:
    ui::Label& label_;
    QLabel* widget_;
};

class FrameAdapter final : public ControlAdapter {
public:
    FrameAdapter(FormWindow& window, ui::Frame& frame)
        : ControlAdapter(window, frame, new QGroupBox), frame_(frame), widget_(static_cast<QGroupBox*>(widget())) {
        widget_->setAutoFillBackground(true);
        forwardClicks();
    }

protected:
    void show(ui::Prop prop) override {
        if (prop == ui::Prop::Caption) widget_->setTitle(toQt(frame_.caption()));
        else ControlAdapter::show(prop);
    }

private:
    ui::Frame& frame_;
    QGroupBox* widget_;
};

class ProgressBarAdapter final : public ControlAdapter {
public:
    ProgressBarAdapter(FormWindow& window, ui::ProgressBar& bar)
        : ControlAdapter(window, bar, new QProgressBar), bar_(bar), widget_(static_cast<QProgressBar*>(widget())) {
        widget_->setTextVisible(false);
    }

protected:
    void show(ui::Prop prop) override {
        if (prop == ui::Prop::Value || prop == ui::Prop::Style) {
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

std::unique_ptr<ControlAdapter> makeLabelAdapter(FormWindow& window, ui::Label& label) {
    return std::make_unique<LabelAdapter>(window, label);
}

std::unique_ptr<ControlAdapter> makeFrameAdapter(FormWindow& window, ui::Frame& frame) {
    return std::make_unique<FrameAdapter>(window, frame);
}

std::unique_ptr<ControlAdapter> makeProgressBarAdapter(FormWindow& window, ui::ProgressBar& bar) {
    return std::make_unique<ProgressBarAdapter>(window, bar);
}

std::unique_ptr<ControlAdapter> makeImageAdapter(FormWindow& window, ui::Image& image) {
    return std::make_unique<ImageAdapter>(window, image);
}

} // namespace despatchly::qtui
