#pragma once

// The staff boxes of the run sheet screens that take a staff member by code:
// a typed code checked against the staff master, or one picked from the
// list of all staff.

#include "platform/ui/ui.h"

#include <functional>

namespace despatchly::runsheet {

class StaffBoxes {
public:
    // `next` takes the focus once a staff member is accepted; `noStaff` runs
    // after "There is No Staff Code Exists!".
    StaffBoxes(ui::TextBox& code, ui::Label& name, ui::ListBox& list, ui::Control& next, std::function<void()> noStaff);

    // Enter in the code box: the list for a blank code, otherwise the code
    // checked ("Staff Code does not exists , ...", both emptied).
    void Entered();
    // F3 in the code box.
    void ShowList();
    // Enter in the list: its name and code taken.
    void Picked();

private:
    ui::TextBox& code_;
    ui::Label& name_;
    ui::ListBox& list_;
    ui::Control& next_;
    std::function<void()> noStaff_;
};

} // namespace despatchly::runsheet
