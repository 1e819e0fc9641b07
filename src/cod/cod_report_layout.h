#pragma once

// The layout shared by the COD report screens: the bold heading at the top
// left, rows of captioned fields, day pickers and the button row.

#include "platform/ui/controls.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"

#include <initializer_list>
#include <utility>

namespace despatchly::cod {

struct CaptionedField {
    const char* labelName;  // no label above the field when null
    const char* caption;
    ui::Control* field;
    int width;
    ui::CommandButton* search = nullptr;  // a "..." look-up button after the field
};

void LayOutHeading(ui::Label& heading, const char* caption);
// The fields from the left edge, their captions at `top`, the fields below;
// the left edge after the row.
int LayOutFieldRow(ui::Form& form, std::initializer_list<CaptionedField> row, int top);
// Pickers that show the day as "dd-MMM-yyyy".
void ShowDays(std::initializer_list<ui::DatePicker*> pickers);
void LayOutButtons(std::initializer_list<std::pair<ui::CommandButton*, const char*>> buttons, int left, int top);

} // namespace despatchly::cod
