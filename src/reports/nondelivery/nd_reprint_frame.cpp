#include "reports/nondelivery/nd_reprint_frame.h"

namespace despatchly::reports {

ReprintFrame::ReprintFrame(ui::Form& form, ui::Application& app, int left, int top, ui::Control& back)
    : controls(form,
               {.title = "lblReprintTitle", .startLabel = "lblStartPgNo", .endLabel = "lblEndPgNo",
                .print = "cmdFraReprint"},
               {.title = "Reprint", .start = "Start Page No", .end = "End Page No", .print = "Pr&int"}),
      fraReprint(controls.frame),
      lblReprintTitle(*controls.title),
      lblStartPgNo(controls.startLabel),
      txtStartPageNo(controls.start),
      lblEndPgNo(controls.endLabel),
      txtEndPageNo(controls.end),
      cmdFraReprint(controls.print),
      cmdCancel(controls.cancel),
      boxes(app, txtStartPageNo, txtEndPageNo, cmdFraReprint) {
    fraReprint.move(left, top, 4800, 2520);
    lblReprintTitle.move(1920, 180, 1000, 300);
    lblStartPgNo.move(600, 660, 1500, 300);
    txtStartPageNo.move(2400, 600, 1200, 360);
    lblEndPgNo.move(600, 1140, 1500, 300);
    txtEndPageNo.move(2400, 1080, 1200, 360);
    cmdFraReprint.move(960, 1740, 1215, 450);
    cmdCancel.move(2520, 1740, 1215, 450);
    controls.cancelTo(back);
}

void ReprintFrame::open(int limit) {
    fraReprint.setVisible(true);
    cmdFraReprint.setEnabled(false);
    boxes.open(limit);
}

} // namespace despatchly::reports
