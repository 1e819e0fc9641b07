/*
 * Turns the window messages the grid receives into repaints, scrolling and events. sc_Subclass
 * registers a callback for a window, by default one that passes each message to
 * SubclassWindowProc. Scroll bar and wheel messages both go on to ScrollRequest, which moves a bar
 * and raises Scroll only when a value has changed. MouseInside_ is set by the first move and
 * cleared by the leave, so MouseEnter and MouseLeave come in pairs.
 */
#include <cstdlib>
#include <iostream>
#include <string>

#include "grid/cell_grid.h"
#include "platform/ui/controls.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace despatchly::grid {

namespace {

// Whether the user's language is English: locales en..., C and POSIX.
bool LanguageIsEnglish() {
    // The first variable that is set and not empty decides: with only LANG set to de_DE.UTF-8 the
    // answer is false. With none set, English is assumed.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string locale = value;
        return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0 || locale.rfind("en", 0) == 0;
    }
    return true;
}

} // namespace

// Adds the closing period for the message box itself, so callers pass the message without one.
void CellGrid::zReportError(std::string_view routine, std::string_view message) {
    const std::string where = "CellGrid." + std::string(routine);
    std::cerr << where << ": " << message << '\n';
    form().app().msgBox(std::string(message) + ".", ui::MsgIcon::Exclamation, "Error in " + where);
}

// Only ordinal 1 gets a callback, the caller's own if given; other ordinals register an empty one.
// The default callback holds this, so the grid must outlive the registration.
bool CellGrid::sc_Subclass(int hWnd, std::intptr_t lParamUser, int nOrdinal, SubclassCallback oCallback, bool) {
    SubclassCallback callback;
    if (nOrdinal == 1) {
        callback = oCallback ? std::move(oCallback)
                             : SubclassCallback([this](bool before, bool& handled, std::intptr_t& result, int window,
                                                       int msg, std::intptr_t wParam, std::intptr_t lParam,
                                                       std::intptr_t& user) {
                                   SubclassWindowProc(before, handled, result, window, msg, wParam, lParam, user);
                               });
    }
    return Subclasser_.sc_Subclass(hWnd, lParamUser, std::move(callback));
}

void CellGrid::SubclassWindowProc(bool, bool&, std::intptr_t&, int, int uMsg, std::intptr_t wParam, std::intptr_t,
                                  std::intptr_t&) {
    switch (uMsg) {
    // In English both focus messages repaint. In other languages gaining focus repaints only with
    // the pointer inside, and losing it only with the pointer outside.
    case ui::wm::SetFocus:
        if (FocusRectHide_ && (MouseInside_ || LanguageIsEnglish())) Repaint();
        break;
    case ui::wm::KillFocus:
        if (FocusRectHide_ && (!MouseInside_ || LanguageIsEnglish())) Repaint();
        break;
    case ui::wm::HScroll: ScrollRequest(0, ui::lowWord(wParam), 1); break;
    case ui::wm::VScroll: ScrollRequest(1, ui::lowWord(wParam), 1); break;
    // Control turns the wheel sideways. Only the sign of the delta counts: each message asks for
    // three rows, or for one column, as the column step ignores the line count.
    case ui::wm::MouseWheel: {
        const int bar = (ui::lowWord(wParam) & ui::mk::Control) ? 0 : 1;
        const int delta = ui::highWordSigned(wParam);
        if (delta != 0) ScrollRequest(bar, delta > 0 ? ui::sb::LineUp : ui::sb::LineDown, 3);
        break;
    }
    case ui::wm::MouseMove:
        if (!MouseInside_) {
            MouseInside_ = true; // the front ends report every leave: nothing to ask for
            Raise(events.MouseEnter);
        }
        break;
    case ui::wm::MouseLeave:
        if (MouseInside_) {
            MouseInside_ = false;
            picToolTip.setVisible(false);
            SetHandPointer(false);
            setPointer(ui::ControlPointer::Default);
            LayoutColumns(false);
            face_->ShowFace();
            Raise(events.MouseLeave);
        }
        break;
    case ui::wm::ThemeChanged:
        Raise(events.ThemeChanged);
        ApplyThemeColor();
        Repaint();
        break;
    default: break;
    }
}

// Bar 0 is horizontal, counted in column positions; bar 1 is vertical, counted in rows.
void CellGrid::ScrollRequest(int bar, int request, int lines) {
    picToolTip.setVisible(false);
    const int before[2] = {GetScrollValue(0), GetScrollValue(1)};
    const int value = before[bar];
    bool repaint = true;
    switch (request) {
    case ui::sb::LineUp:
    case ui::sb::LineDown: {
        if (!IsScrollBarShown(bar)) return;
        const bool down = request == ui::sb::LineDown;
        int target = value;
        // The row search starts from Row_, so the top row stands in for it and the current row is
        // put back straight after. With top row 10 and current row 4, a step down counts from 10.
        // Columns do the same with FocusColPos.
        if (bar == 1) {
            const int keptRow = Row_;
            Row_ = value; // counted from the top row
            target = down ? NextVisibleRow(lines, -1) : PrevVisibleRow(lines, -1);
            Row_ = keptRow;
        } else {
            const int keptPos = FocusColPos;
            FocusColPos = value;
            target = down ? NextVisibleColumn(false) : PrevVisibleColumn(false);
            FocusColPos = keptPos;
            // A column search that lands on the wrong side has run past the end. Moving right from
            // 5 and getting 2 goes to the maximum instead.
            if (down && target < value) target = GetScrollMax(0);
            if (!down && target > value) target = GetScrollMin(0);
        }
        SetScrollValue(bar, std::clamp(target, GetScrollMin(bar), GetScrollMax(bar)));
        break;
    }
    case ui::sb::PageUp: SetScrollValue(bar, value - SBLargeChange(bar)); break;
    case ui::sb::PageDown: SetScrollValue(bar, value + SBLargeChange(bar)); break;
    case ui::sb::ThumbTrack:
    case ui::sb::ThumbPosition:
        SetScrollValue(bar, scrollBar(bar).trackPos);
        // Without ScrollTrack_ the value moves and Scroll is raised during the drag, but the
        // repaint waits for EndScroll.
        repaint = ScrollTrack_;
        break;
    case ui::sb::Top: SetScrollValue(bar, GetScrollMin(bar)); break;
    case ui::sb::Bottom: SetScrollValue(bar, GetScrollMax(bar)); break;
    case ui::sb::EndScroll:
        if (!ScrollTrack_) Repaint();
        return;
    default: return;
    }
    // At either end of the range nothing moves, so there is no cell update, repaint or event.
    if (GetScrollValue(0) == before[0] && GetScrollValue(1) == before[1]) return;
    UpdateCell(false);
    if (repaint) Repaint();
    Raise(events.Scroll);
}

} // namespace despatchly::grid
