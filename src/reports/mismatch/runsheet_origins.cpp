/*
 * Checks a period, then fills a combo box with its run sheet origins and moves the focus according
 * to the outcome.
 */
#include "reports/mismatch/runsheet_origins.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"

namespace despatchly::reports {

namespace {
// Both end days count, and the first ? is the From date, so the parameters must keep that order.
constexpr const char* kOrigins = "SELECT DISTINCT Origin FROM RunsheetDetails WHERE RunsheetDate >= ? AND "
                                 "RunsheetDate <= ? ORDER BY Origin";
}

void RunsheetPeriodScreen::listPeriodOrigins(ui::DatePicker& from, ui::DatePicker& to, ui::ComboBox& origins) {
    if (!periodInOrder(from, to, "Select Correct To Date")) return;
    guarded([&] {
        if (!fillChoices(origins, common::gMainConnection->query(kOrigins, {dateOf(from), dateOf(to)}))) {
            app().msgBox("There is No origin Details", ui::MsgIcon::Information);
            to.setFocus();
            return;
        }
        origins.setFocus();
    });
}

} // namespace despatchly::reports
