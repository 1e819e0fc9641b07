#include "cod/cod_report_layout.h"

namespace despatchly::cod {

namespace {
constexpr int kLeftEdge = 240;
}

void LayOutHeading(ui::Label& heading, const char* caption) {
    heading.setCaption(caption);
    heading.setFontSize(14);
    heading.setFontBold(true);
    heading.move(kLeftEdge, 120, 6000, 420);
}

int LayOutFieldRow(ui::Form& form, std::initializer_list<CaptionedField> row, int top) {
    int left = kLeftEdge;
    for (const CaptionedField& f : row) {
        if (f.labelName) {
            ui::Label& label = form.add<ui::Label>(f.labelName);
            label.setCaption(f.caption);
            label.move(left, top, f.width, 270);
        }
        f.field->move(left, top + 300, f.width, 330);
        left += f.width + 60;
        if (f.search) {
            f.search->setCaption("...");
            f.search->move(left, top + 300, 420, 330);
            left += 420;
        }
        left += 180;
    }
    return left;
}

void ShowDays(std::initializer_list<ui::DatePicker*> pickers) {
    for (ui::DatePicker* picker : pickers) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
}

void LayOutButtons(std::initializer_list<std::pair<ui::CommandButton*, const char*>> buttons, int left, int top) {
    for (auto [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, top, 1200, 420);
        left += 1320;
    }
}

} // namespace despatchly::cod
