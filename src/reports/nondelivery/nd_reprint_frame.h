#pragma once

// The frame of a register list's page-range reprint on its screen: the
// start and end page boxes under their captions, Print and Cancel, hidden
// until a reprint opens it.

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"
#include "reports/frame/page_range.h"
#include "reports/frame/page_range_frame.h"

namespace despatchly::reports {

class ReprintFrame {
public:
    // The frame's controls added to `form`, the frame's top-left corner at
    // `left`, `top`; Cancel hides it and gives the focus to `back`.
    ReprintFrame(ui::Form& form, ui::Application& app, int left, int top, ui::Control& back);

    // The frame shown with empty boxes for a range up to page `limit`.
    void open(int limit);
    // The frame hidden after its range is printed.
    void close() { fraReprint.setVisible(false); }

    PageRangeFrame controls;
    ui::Frame& fraReprint;
    ui::Label& lblReprintTitle;
    ui::Label& lblStartPgNo;
    ui::TextBox& txtStartPageNo;
    ui::Label& lblEndPgNo;
    ui::TextBox& txtEndPageNo;
    ui::CommandButton& cmdFraReprint;
    ui::CommandButton& cmdCancel;
    PageRangeBoxes boxes;
};

} // namespace despatchly::reports
