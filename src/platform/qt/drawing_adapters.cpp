// Picture boxes and owner-drawn controls: what the model drew on a gfx
// surface, painted into a widget.
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/image_surface.h"
#include "platform/qt/adapters.h"
#include "platform/qt/conversions.h"
#include "platform/qt/key_input.h"

namespace despatchly::qtui {
namespace {

// A widget that paints images handed to it, or asks for one on each paint.
class PaintedWidget : public QWidget {
public:
    // The callbacks are optional: an empty one is skipped, so an adapter sets just those it needs.
    // A picture box hands over finished images instead and sets none.
    std::function<QImage()> painter;     // draws the whole widget anew
    std::function<void(QMouseEvent&)> mouse;
    std::function<void(QWheelEvent&)> wheel;
    std::function<void()> left;          // the pointer left the widget
    std::function<void()> styleChanged;  // the desktop's style or palette
    std::function<void()> resized;
    std::function<void(QDropEvent&)> dropped; // accepts drops while set

    void setImages(QImage picture, QImage drawing) {
        picture_ = std::move(picture);
        drawing_ = std::move(drawing);
        update();
    }

protected:
    // Paints from back to front: picture, drawing, then the painter's image. Images from
    // toQImage() are opaque, so the drawing hides the picture wherever the two overlap.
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
    void wheelEvent(QWheelEvent* event) override {
        // Without a handler QWidget ignores the event, which lets it travel on to the parent
        // widget.
        if (wheel) wheel(*event);
        else QWidget::wheelEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        if (left) left();
        QWidget::leaveEvent(event);
    }
    void changeEvent(QEvent* event) override {
        if (styleChanged && (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange))
            styleChanged();
        QWidget::changeEvent(event);
    }
    void dragEnterEvent(QDragEnterEvent* event) override {
        // Qt delivers the later drop only if the drag was accepted on entering, so drags that
        // carry no URLs end here.
        if (dropped && event->mimeData()->hasUrls()) event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override {
        if (dropped) dropped(*event);
    }
    void resizeEvent(QResizeEvent* event) override {
        if (resized) resized();
        QWidget::resizeEvent(event);
    }

private:
    void tell(QMouseEvent& event) {
        if (mouse) mouse(event);
    }
    QImage picture_;
    QImage drawing_;
};

// Works for a single button as well as for a set: left and right together give Left | Right, and a
// button the model has no bit for gives 0.
int buttonsOf(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) mask |= ui::mouse::Left;
    if (buttons & Qt::RightButton) mask |= ui::mouse::Right;
    if (buttons & Qt::MiddleButton) mask |= ui::mouse::Middle;
    return mask;
}

// Shows a picture box as two stored images that are replaced whenever the model reports a new
// picture or a repaint. It can switch at run time between a child of its container and a top-level
// pop-up; place() makes that switch.
class PictureBoxAdapter final : public ControlAdapter {
public:
    PictureBoxAdapter(FormWindow& window, ui::PictureBox& box)
        : ControlAdapter(window, box, new PaintedWidget), box_(box), widget_(static_cast<PaintedWidget*>(widget())) {
        // Lets Qt fill the widget with its palette's background first, which stays visible where
        // neither image reaches.
        widget_->setAutoFillBackground(true);
        forwardClicks();
    }
    ~PictureBoxAdapter() override {
        if (QWidget* shown = widget(); shown && shown->isWindow()) delete shown; // no parent deletes a pop-up
    }

protected:
    void show(ui::Prop prop) override {
        // A repaint converts both images again, as the widget keeps copies and not a link to the
        // model's surface.
        if (prop == ui::Prop::Picture || prop == ui::Prop::Repaint) showImages();
        else ControlAdapter::show(prop);
    }

    // A pop-up is a frameless tool window at its screen place that neither
    // takes the focus nor sees the mouse; the window under it keeps both.
    void place() override {
        constexpr Qt::WindowFlags popupFlags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                               Qt::WindowTransparentForInput;
        // Window types share bits, so all the flags must be present; testing for a nonzero overlap
        // would also match an ordinary window.
        const bool isPopup = (widget_->windowFlags() & popupFlags) == popupFlags;
        if (!box_.popup()) {
            // Changing the flags hides the widget, so this is done only on the way back from a
            // pop-up; the base then puts it into its container.
            if (isPopup) widget_->setWindowFlags(Qt::Widget);
            ControlAdapter::place();
            return;
        }
        if (!isPopup) {
            // Detached before the flags are set, because setParent() resets them.
            widget_->setParent(nullptr);
            widget_->setWindowFlags(popupFlags);
            widget_->setAttribute(Qt::WA_ShowWithoutActivating);
            widget_->setFocusPolicy(Qt::NoFocus);
        }
        // With no parent these are screen coordinates, whereas a child's position counts from its
        // container.
        widget_->setGeometry(ui::toPixels(box_.left()), ui::toPixels(box_.top()), ui::toPixels(box_.width()),
                             ui::toPixels(box_.height()));
        // Also needed after the switch above, as setWindowFlags() leaves the widget hidden.
        widget_->setVisible(box_.visible());
        if (box_.visible()) widget_->raise();
    }

private:
    void showImages() {
        QImage drawing;
        // The surface is asked for only if the box has one; otherwise the drawing stays null and
        // paintEvent() skips it.
        if (box_.hasSurface())
            if (const auto* image = dynamic_cast<const gfx::ImageSurface*>(&box_.surface()))
                drawing = toQImage(image->picture());
        widget_->setImages(box_.picture() ? toQImage(*box_.picture()) : QImage(), std::move(drawing));
    }

    ui::PictureBox& box_;
    PaintedWidget* widget_;
};

// The scroll requests a Qt bar's actions stand for.
int RequestOf(int action) {
    // Actions without a counterpart give -1, which the caller takes as nothing to scroll.
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ui::sb::LineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ui::sb::LineDown;
    case QAbstractSlider::SliderPageStepSub: return ui::sb::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return ui::sb::PageDown;
    case QAbstractSlider::SliderToMinimum: return ui::sb::Top;
    case QAbstractSlider::SliderToMaximum: return ui::sb::Bottom;
    case QAbstractSlider::SliderMove: return ui::sb::ThumbTrack;
    default: return -1;
    }
}

// Lets the control draw itself anew on each paint and passes it mouse, wheel, drop and scroll
// input. Positions go to the model in twips, and calls go through fromUser(), except painting. The
// two scroll bars are children of the widget and mirror the state the model holds.
class OwnerDrawnAdapter final : public ControlAdapter {
public:
    OwnerDrawnAdapter(FormWindow& window, ui::OwnerDrawnControl& control)
        : ControlAdapter(window, control, new PaintedWidget), control_(control),
          widget_(static_cast<PaintedWidget*>(widget())) {
        widget_->painter = [this] { return paint(); };
        widget_->mouse = [this](QMouseEvent& event) { mouse(event); };
        widget_->wheel = [this](QWheelEvent& event) {
            const int shift = shiftMaskOf(event.modifiers());
            // The vertical turn wins; the horizontal one counts only when there is none. An angle
            // of (0, -120) passes -120, and (120, 0) passes 120.
            const int delta = event.angleDelta().y() != 0 ? event.angleDelta().y() : event.angleDelta().x();
            fromUser([&] { control_.wheel(delta, shift); });
            event.accept();
        };
        widget_->left = [this] { fromUser([&] { control_.mouseLeave(); }); };
        widget_->styleChanged = [this] { fromUser([&] { control_.themeChanged(); }); };
        widget_->resized = [this] { placeBars(); };
        widget_->setAcceptDrops(true);
        widget_->dropped = [this](QDropEvent& event) {
            std::vector<std::string> files;
            // URLs that do not name a local file are left out, so the list can be shorter than the
            // drop, or empty.
            for (const QUrl& url : event.mimeData()->urls())
                if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
            // At 15 twips to a pixel, a drop 10 pixels from the left edge arrives as x = 150.
            const double x = event.position().x() * ui::kTwipsPerPixel, y = event.position().y() * ui::kTwipsPerPixel;
            const int shift = shiftMaskOf(event.modifiers());
            fromUser([&] { control_.fileDrop(files, buttonsOf(event.buttons()), shift, x, y); });
            event.acceptProposedAction();
        };
        // Without tracking, Qt sends moves only while a button is held, and the model would miss
        // plain hovering.
        widget_->setMouseTracking(true);
        // The two constants also index bars_, so they must stay 0 and 1.
        for (int bar : {ui::sb::Horizontal, ui::sb::Vertical}) {
            auto* scrollBar = new QScrollBar(bar == ui::sb::Horizontal ? Qt::Horizontal : Qt::Vertical, widget_);
            scrollBar->setFocusPolicy(Qt::NoFocus);
            // Qt emits this after moving sliderPosition() but before taking it over as the value.
            // The model therefore gets the wanted position, and showBars() can still set the bar
            // to what the model made of it.
            QObject::connect(scrollBar, &QAbstractSlider::actionTriggered, scrollBar, [this, bar, scrollBar](int action) {
                const int request = RequestOf(action);
                if (request < 0) return;
                fromUser([&] {
                    control_.userScroll(bar, request, scrollBar->sliderPosition());
                    // A step or page is complete at once, so its end follows directly. A drag
                    // sends many ThumbTrack requests and ends in the sliderReleased handler below.
                    if (request != ui::sb::ThumbTrack) control_.userScroll(bar, ui::sb::EndScroll);
                });
                showBars();
            });
            QObject::connect(scrollBar, &QAbstractSlider::sliderReleased, scrollBar, [this, bar, scrollBar] {
                fromUser([&] {
                    control_.userScroll(bar, ui::sb::ThumbPosition, scrollBar->sliderPosition());
                    control_.userScroll(bar, ui::sb::EndScroll);
                });
                // The slider no longer counts as held here, so the thumb snaps to the model's
                // value.
                showBars();
            });
            bars_[bar] = scrollBar;
        }
        // Must come after the loop: it uses both entries of bars_.
        showBars();
        showPointer();
    }

protected:
    void show(ui::Prop prop) override {
        if (prop == ui::Prop::Repaint) widget_->update();
        else if (prop == ui::Prop::Style) showPointer();
        else if (prop == ui::Prop::Value) showBars();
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

    // The Qt bars show the model's: only the model moves them.
    void showBars() {
        for (int bar : {ui::sb::Horizontal, ui::sb::Vertical}) {
            const ui::ScrollBarState& state = control_.scrollBar(bar);
            QScrollBar* scrollBar = bars_[bar];
            const QSignalBlocker block(scrollBar);
            // Qt's maximum is the last value at which a full page still fits: 0 to 99 with a page
            // of 10 gives 0 to 90. A page larger than the range gives an empty range at min, and a
            // page of 0 leaves max as it is.
            scrollBar->setRange(state.min, std::max(state.min, state.max - std::max(state.page - 1, 0)));
            scrollBar->setPageStep(std::max(state.page, 1));
            // During a drag the thumb stays under the pointer, even if the model's value lags
            // behind.
            if (!scrollBar->isSliderDown()) scrollBar->setValue(state.value);
            scrollBar->setVisible(state.shown);
        }
        placeBars();
    }

    void placeBars() {
        const int thickness = ui::kScrollBarThickness;
        // With both bars shown each stops one thickness short, which leaves the corner free
        // instead of letting them overlap.
        const bool both = control_.scrollBar(ui::sb::Horizontal).shown && control_.scrollBar(ui::sb::Vertical).shown;
        const int w = widget_->width(), h = widget_->height();
        bars_[ui::sb::Horizontal]->setGeometry(0, h - thickness, w - (both ? thickness : 0), thickness);
        bars_[ui::sb::Vertical]->setGeometry(w - thickness, 0, thickness, h - (both ? thickness : 0));
    }

    QImage paint() {
        // A widget can be 0 pixels wide or high before its layout; the surface gets at least one
        // pixel each way.
        gfx::ImageSurface surface(std::max(widget_->width(), 1), std::max(widget_->height(), 1));
        surface.setBackColor(control_.backColor());
        surface.clear();
        // Uses guarded() and not fromUser(), since fromUser() drops calls while the adapter is
        // updating and the drawing would then be blank.
        guarded([&] { control_.paint(surface); });
        return toQImage(surface.picture());
    }

    void mouse(QMouseEvent& event) {
        const int shift = shiftMaskOf(event.modifiers());
        const double x = event.position().x() * ui::kTwipsPerPixel;
        const double y = event.position().y() * ui::kTwipsPerPixel;
        fromUser([&] {
            switch (event.type()) {
            // A press or release names the one button that changed; a move names all those held,
            // which may be none.
            case QEvent::MouseButtonPress: control_.mouseDown(buttonsOf(event.button()), shift, x, y); break;
            case QEvent::MouseButtonRelease: control_.mouseUp(buttonsOf(event.button()), shift, x, y); break;
            case QEvent::MouseMove: control_.mouseMove(buttonsOf(event.buttons()), shift, x, y); break;
            // Qt sends this in place of the second press, so the model sees down, up, double
            // click, up.
            case QEvent::MouseButtonDblClick: control_.dblClick(); break;
            default: break;
            }
        });
    }

    ui::OwnerDrawnControl& control_;
    PaintedWidget* widget_;
    QScrollBar* bars_[2] = {nullptr, nullptr};
};

} // namespace

std::unique_ptr<ControlAdapter> makePictureBoxAdapter(FormWindow& window, ui::PictureBox& box) {
    return std::make_unique<PictureBoxAdapter>(window, box);
}

std::unique_ptr<ControlAdapter> makeOwnerDrawnAdapter(FormWindow& window, ui::OwnerDrawnControl& control) {
    return std::make_unique<OwnerDrawnAdapter>(window, control);
}

} // namespace despatchly::qtui
