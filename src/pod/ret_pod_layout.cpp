/*
 * Places header rows and buttons by running offsets, so the order of the calls decides where each
 * control lands.
 */
#include "pod/ret_pod_layout.h"

namespace despatchly::pod {

void HeaderRows::Row(ui::Label& label, const char* caption, ui::Control& field, int width) {
    label.setCaption(caption);
    label.move(kLabelLeft, top_ + 30, labelWidth_, kBoxHeight);
    field.move(fieldLeft_, top_, width, kBoxHeight);
    top_ += kRowHeight;
}

// Row has already moved `top_` on: a field at 300 ends at 630 and its list opens at 720, over the
// rows that follow.
void HeaderRows::DropList(ui::ListBox& list, int width) { list.move(fieldLeft_, top_, width, 1800); }

void HeaderRows::MessageLine(ui::Label& message, int width) {
    message.move(kLabelLeft, top_ + 60, width, kBoxHeight);
}

void PlaceButtons(int top, std::initializer_list<ButtonCaption> buttons) {
    int left = HeaderRows::kLabelLeft;
    for (const ButtonCaption& each : buttons) {
        each.button->setCaption(each.caption);
        each.button->move(left, top, each.width, 450);
        left += each.width + 120;
    }
}

} // namespace despatchly::pod
