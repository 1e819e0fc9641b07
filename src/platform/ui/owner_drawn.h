#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/surface.h"
#include "platform/ui/control.h"

namespace despatchly::ui {

// The mouse pointer shown over a control.
enum class ControlPointer { Default, SizeNS, SizeWE, Hand };

// Window messages an owner-drawn control receives, numbered as the original
// platform numbered them.
namespace wm {
constexpr int SetFocus = 0x7;
constexpr int KillFocus = 0x8;
constexpr int HScroll = 0x114;
constexpr int VScroll = 0x115;
constexpr int MouseMove = 0x200;
constexpr int MouseWheel = 0x20A;
constexpr int MouseHover = 0x2A1;
constexpr int MouseLeave = 0x2A3;
constexpr int ThemeChanged = 0x31A;
} // namespace wm

// The user's scroll requests: the low word of a scroll message's wParam
// (the high word carries the thumb position).
namespace sb {
constexpr int Horizontal = 0;
constexpr int Vertical = 1;
constexpr int LineUp = 0;
constexpr int LineDown = 1;
constexpr int PageUp = 2;
constexpr int PageDown = 3;
constexpr int ThumbPosition = 4;
constexpr int ThumbTrack = 5;
constexpr int Top = 6;
constexpr int Bottom = 7;
constexpr int EndScroll = 8;
} // namespace sb

// Key-state bits in the low word of a wheel message's wParam; the wheel's
// delta (120 a notch, positive away from the user) is its high word.
namespace mk {
constexpr int Shift = 0x4;
constexpr int Control = 0x8;
} // namespace mk

// Packs two 16-bit words as the platform's messages carry them.
constexpr std::intptr_t makeWParam(int low, int high) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(low & 0xFFFF));
}
constexpr int lowWord(std::intptr_t value) { return static_cast<int>(value & 0xFFFF); }
constexpr int highWordSigned(std::intptr_t value) { return static_cast<std::int16_t>((value >> 16) & 0xFFFF); }

// One of the window's scroll bars. The value is kept within min to
// max - (page - 1); only the control moves it, the user's actions arrive as
// scroll messages.
struct ScrollBarState {
    int min = 0;
    int max = 0;
    int page = 0;
    int value = 0;
    int trackPos = 0; // where the thumb is while the user drags it
    bool shown = false;
};

// The thickness in pixels of a shown scroll bar, taken off the client area;
// the Qt bars have it too.
constexpr int kScrollBarThickness = 17;

// A control that paints itself. The front end gives it a surface of its
// size whenever it must be shown (paint()), and passes the mouse (positions
// in twips from its top-left) and the keys as for any control. A subclass
// calls invalidate() when its look changed.
//
// Its window messages (focus, wheel, scroll bars, mouse move, leave, hover,
// theme change) pass through its window procedure; the control's own
// handling is the first procedure, and setWindowProc() puts another in
// front, which passes them on.
class OwnerDrawnControl : public Control {
public:
    using WindowProc = std::function<std::intptr_t(int msg, std::intptr_t wParam, std::intptr_t lParam)>;

    OwnerDrawnControl(Form& form, std::string name, int index);
    ~OwnerDrawnControl() override;

    virtual void paint(gfx::Surface& surface) = 0;
    void invalidate() { notify(Prop::Repaint); }

    ControlPointer pointer() const { return pointer_; }
    void setPointer(ControlPointer pointer) { assign(pointer_, pointer, Prop::Style); }

    // The window's handle: a number unique among the live owner-drawn
    // controls; fromHandle() gives the control back, none when it is gone.
    int handle() const { return handle_; }
    static OwnerDrawnControl* fromHandle(int handle);

    // Runs a message through the current window procedure.
    std::intptr_t sendMessage(int msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
    // Installs a window procedure and returns the one it replaces.
    WindowProc setWindowProc(WindowProc proc);
    // The control's own handling: focus messages announce the focus, a
    // mouse move raises MouseMove; the rest need nothing of it.
    std::intptr_t defaultWindowProc(int msg, std::intptr_t wParam, std::intptr_t lParam);

    // The scroll bars (sb::Horizontal, sb::Vertical).
    const ScrollBarState& scrollBar(int bar) const { return bars_[bar & 1]; }
    void setScrollRange(int bar, int min, int max);
    void setScrollPage(int bar, int page);
    void setScrollValue(int bar, int value);
    void showScrollBar(int bar, bool show);
    // The pixels a bar takes off the client area: its thickness while shown.
    int scrollBarThickness(int bar) const { return scrollBar(bar).shown ? kScrollBarThickness : 0; }
    // The client area in pixels: the control less its shown bars.
    int clientWidthPixels() const;
    int clientHeightPixels() const;

    // Mouse input from the front end: the handlers of the control fire,
    // then the subclass's own reaction. A left release over the control
    // is followed by Click; the second press of a double click arrives as
    // dblClick(), and its release clicks nothing.
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void dblClick();
    // The other window events from the front end, sent as their messages.
    void userScroll(int bar, int request, int trackPos = 0);
    void wheel(int delta, int shift);
    void mouseLeave() { sendMessage(wm::MouseLeave); }
    void mouseHover() { sendMessage(wm::MouseHover); }
    void themeChanged() { sendMessage(wm::ThemeChanged); }
    // Files dropped onto the control from another program, at (x, y) in
    // twips; a drop of text alone brings no files.
    void fileDrop(const std::vector<std::string>& files, int button, int shift, double x, double y) {
        fileDropDefault(files, button, shift, x, y);
    }

protected:
    void announceFocus(bool gained) override;
    virtual void mouseDownDefault(int, int, double, double) {}
    virtual void mouseUpDefault(int, int, double, double) {}
    virtual void mouseMoveDefault(int, int, double, double) {}
    virtual void dblClickDefault() {}
    virtual void clickDefault() {}
    virtual void fileDropDefault(const std::vector<std::string>&, int, int, double, double) {}

private:
    void keepInRange(ScrollBarState& bar);

    struct MouseArgs {
        int button = 0, shift = 0;
        double x = 0, y = 0;
    };
    ControlPointer pointer_ = ControlPointer::Default;
    int handle_;
    std::shared_ptr<WindowProc> proc_;
    ScrollBarState bars_[2];
    MouseArgs move_;
    bool afterDblClick_ = false;
};

} // namespace despatchly::ui
