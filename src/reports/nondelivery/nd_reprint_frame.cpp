#include "reports/nondelivery/nd_reprint_frame.h"

#include <initializer_list>

namespace despatchly::reports {

ReprintFrame::ReprintFrame(ui::Form& form, ui::Application& app, int left, int top)
    : fraReprint(form.add<ui::Frame>("fraReprint")),
      lblReprintTitle(form.add<ui::Label>("lblReprintTitle")),
      lblStartPgNo(form.add<ui::Label>("lblStartPgNo")),
      txtStartPageNo(form.add<ui::TextBox>("txtStartPageNo")),
      lblEndPgNo(form.add<ui::Label>("lblEndPgNo")),
      txtEndPageNo(form.add<ui::TextBox>("txtEndPageNo")),
      cmdFraReprint(form.add<ui::CommandButton>("cmdFraReprint")),
      cmdCancel(form.add<ui::CommandButton>("cmdCancel")),
      boxes(app, txtStartPageNo, txtEndPageNo, cmdFraReprint) {
    fraReprint.move(left, top, 4800, 2520);
    lblReprintTitle.setCaption("Reprint");
    lblReprintTitle.setFontBold(true);
    lblStartPgNo.setCaption("Start Page No");
    lblEndPgNo.setCaption("End Page No");
    cmdFraReprint.setCaption("Pr&int");
    cmdCancel.setCaption("&Cancel");
    for (ui::Control* inside : std::initializer_list<ui::Control*>{
             &lblReprintTitle, &lblStartPgNo, &txtStartPageNo, &lblEndPgNo, &txtEndPageNo, &cmdFraReprint, &cmdCancel})
        inside->setContainer(&fraReprint);
    lblReprintTitle.move(1920, 180, 1000, 300);
    lblStartPgNo.move(600, 660, 1500, 300);
    txtStartPageNo.move(2400, 600, 1200, 360);
    lblEndPgNo.move(600, 1140, 1500, 300);
    txtEndPageNo.move(2400, 1080, 1200, 360);
    cmdFraReprint.move(960, 1740, 1215, 450);
    cmdCancel.move(2520, 1740, 1215, 450);
}

} // namespace despatchly::reports
