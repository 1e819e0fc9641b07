// Picture boxes and owner-drawn controls: what the model drew on a gfx
// surface, painted into a widget.
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "platform/gfx/image_surface.h"
#include "platform/qt/adapters.h"
#include "platform/qt/conversions.h"
#include "platform/qt/key_input.h"

namespace despatchly::qtui {
namespace {

// A widget that paints images handed to it, or asks for one on each paint.
class PaintedWidget : public QWidget {
public:
    std::function<QImage()> painter;     // draws the whole widget anew
    std::function<void(QMouseEvent&)> mouse;

    void setImages(QImage picture, QImage drawing) {
        picture_ = std::move(picture);
        drawing_ = std::move(drawing);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!picture_.isNull()) p.drawImage(0, 0, picture_);
        if (!drawing_.isNull()) p.drawImage(0, 0, drawing_);
        if (painter) p.drawImage(0, 0, painter());
    }
    void mousePressEvent(QMouseEvent* event) override { tell(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { tell(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { tell(*event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { tell(*event); }

private:
    void tell(QMouseEvent& event) {
        if (mouse) mouse(event);
    }
    QImage picture_;
    QImage drawing_;
};

int buttonsOf(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= ui::mouse::Left;
    if (buttons & Qt::RightButton) mask |= ui::mouse::Right;
    if (buttons & Qt::MiddleButton) mask |= ui::mouse::Middle;
    return mask;
}

class PictureBoxAdapter final : public ControlAdapter {
public:
    PictureBoxAdapter(FormWindow& window, ui::PictureBox& box)
        : ControlAdapter(window, box, new PaintedWidget), box_(box), widget_(static_cast<PaintedWidget*>(widget())) {
        widget_->setAutoFillBackground(true);
        forwardClicks();
    }

protected:
    void show(ui::Prop prop) override {
        if (prop == ui::Prop::Picture || prop == ui::Prop::Repaint) showImages();
        else ControlAdapter::show(prop);
    }

private:
    void showImages() {
        QImage drawing;
        if (box_.hasSurface())
            if (const auto* image = dynamic_cast<const gfx::ImageSurface*>(&box_.surface()))
                drawing = toQImage(image->picture());
        widget_->setImages(box_.picture() ? toQImage(*box_.picture()) : QImage(), std::move(drawing));
    }

    ui::PictureBox& box_;
    PaintedWidget* widget_;
};

class OwnerDrawnAdapter final : public ControlAdapter {
public:
    OwnerDrawnAdapter(FormWindow& window, ui::OwnerDrawnControl& control)
        : ControlAdapter(window, control, new PaintedWidget), control_(control),
          widget_(static_cast<PaintedWidget*>(widget())) {
        widget_->painter = [this] { return paint(); };
        widget_->mouse = [this](QMouseEvent& event) { mouse(event); };
        showPointer();
    }

protected:
    void show(ui::Prop prop) override {
        if (prop == ui::Prop::Repaint) widget_->update();
        else if (prop == ui::Prop::Style) showPointer();
        else ControlAdapter::show(prop);
    }

private:
    void showPointer() {
        switch (control_.pointer()) {
        case ui::ControlPointer::Default: widget_->unsetCursor(); break;
        case ui::ControlPointer::SizeNS: widget_->setCursor(Qt::SizeVerCursor); break;
        case ui::ControlPointer::SizeWE: widget_->setCursor(Qt::SizeHorCursor); break;
        case ui::ControlPointer::Hand: widget_->setCursor(Qt::PointingHandCursor); break;
        }
    }

    QImage paint() {
        gfx::ImageSurface surface(std::max(widget_->width(), 1), std::max(widget_->height(), 1));
        surface.setBackColor(control_.backColor());
        surface.clear();
        guarded([&] { control_.paint(surface); });
        return toQImage(surface.picture());
    }

    void mouse(QMouseEvent& event) {
        const int shift = shiftMaskOf(event.modifiers());
        const double x = event.position().x() * ui::kTwipsPerPixel;
        const double y = event.position().y() * ui::kTwipsPerPixel;
        fromUser([&] {
            switch (event.type()) {
            case QEvent::MouseButtonPress: control_.mouseDown(buttonsOf(event.button()), shift, x, y); break;
            case QEvent::MouseButtonRelease: control_.mouseUp(buttonsOf(event.button()), shift, x, y); break;
            case QEvent::MouseMove: control_.mouseMove(buttonsOf(event.buttons()), shift, x, y); break;
            case QEvent::MouseButtonDblClick: control_.dblClick(); break;
            default: break;
            }
        });
    }

    ui::OwnerDrawnControl& control_;
    PaintedWidget* widget_;
};

} // namespace

std::unique_ptr<ControlAdapter> makePictureBoxAdapter(FormWindow& window, ui::PictureBox& box) {
    return std::make_unique<PictureBoxAdapter>(window, box);
}

std::unique_ptr<ControlAdapter> makeOwnerDrawnAdapter(FormWindow& window, ui::OwnerDrawnControl& control) {
    return std::make_unique<OwnerDrawnAdapter>(window, control);
}

} // namespace despatchly::qtui
