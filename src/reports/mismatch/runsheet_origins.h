#pragma once

// What the run sheet against manifest screens share: the origin list of the
// run sheet lines of a period, filled on Enter in the period's To picker.

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class RunsheetPeriodScreen : public PodReportScreen {
protected:
    using PodReportScreen::PodReportScreen;

    // A period whose From date is after its To date is told "Select Correct
    // To Date"; otherwise `origins` is filled with the distinct origins of
    // the period's run sheet lines, in order, none chosen, and takes the
    // focus, or "There is No origin Details" is told when there is none.
    // After a message the focus stays on `to`.
    void listPeriodOrigins(ui::DatePicker& from, ui::DatePicker& to, ui::ComboBox& origins);
};

} // namespace despatchly::reports
