#pragma once

// The controls of a page-range print: a frame that holds a title (on a
// reprint), the start and end page boxes with their captions, a print
// button and Cancel. The screen names and places them; the frame adds them
// in that order, captions them and puts them inside itself.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"

namespace despatchly::reports {

// The names the controls take on their screen; the title's is null when the
// frame has none.
struct PageRangeNames {
    const char* frame = "fraReprint";
    const char* title = nullptr;
    const char* startLabel;
    const char* start = "txtStartPageNo";
    const char* endLabel;
    const char* end = "txtEndPageNo";
    const char* print;
    const char* cancel = "cmdCancel";
};

// The captions of the frame's controls; no title when null.
struct PageRangeCaptions {
    const char* title = nullptr;
    const char* start;
    const char* end;
    const char* print;
    const char* cancel = "&Cancel";
};

class PageRangeFrame {
public:
    PageRangeFrame(ui::Form& form, const PageRangeNames& names, const PageRangeCaptions& captions);
    PageRangeFrame(const PageRangeFrame&) = delete;
    PageRangeFrame& operator=(const PageRangeFrame&) = delete;

    // Cancel hides the frame and gives the focus to `back`.
    void cancelTo(ui::Control& back);

    ui::Frame& frame;
    ui::Label* title;
    ui::Label& startLabel;
    ui::TextBox& start;
    ui::Label& endLabel;
    ui::TextBox& end;
    ui::CommandButton& print;
    ui::CommandButton& cancel;
};

} // namespace despatchly::reports
