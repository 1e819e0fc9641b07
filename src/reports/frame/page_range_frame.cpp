#include "reports/frame/page_range_frame.h"

#include <initializer_list>

namespace despatchly::reports {

PageRangeFrame::PageRangeFrame(ui::Form& form, const PageRangeNames& names, const PageRangeCaptions& captions)
    : frame(form.add<ui::Frame>(names.frame)),
      title(names.title ? &form.add<ui::Label>(names.title) : nullptr),
      startLabel(form.add<ui::Label>(names.startLabel)),
      start(form.add<ui::TextBox>(names.start)),
      endLabel(form.add<ui::Label>(names.endLabel)),
      end(form.add<ui::TextBox>(names.end)),
      print(form.add<ui::CommandButton>(names.print)),
      cancel(form.add<ui::CommandButton>(names.cancel)) {
    if (title) {
        title->setCaption(captions.title);
        title->setFontBold(true);
        title->setContainer(&frame);
    }
    startLabel.setCaption(captions.start);
    endLabel.setCaption(captions.end);
    print.setCaption(captions.print);
    cancel.setCaption(captions.cancel);
    for (ui::Control* inside : std::initializer_list<ui::Control*>{&startLabel, &start, &endLabel, &end, &print, &cancel})
        inside->setContainer(&frame);
}

void PageRangeFrame::cancelTo(ui::Control& back) {
    cancel.onClick = [this, &back] {
        frame.setVisible(false);
        back.setFocus();
    };
}

} // namespace despatchly::reports
