#pragma once

// The non-delivery daily report: every non-delivery action of one day, of
// any status, listed with its addresses on a grid, printed twelve to a page
// on the wide paper form "VKM4" with a summary of returns, local returns and
// reminders, and any range of its pages printed again.

#include "reports/nondelivery/nd_register_screen.h"

namespace despatchly::reports {

class frmNDDailyReport : public NDRegisterScreen {
public:
    frmNDDailyReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

protected:
    const RegisterLayout& layout() const override;
    std::optional<long long> readActions(const db::Connection::RowReader& reader) override;
    bool hasActions(Click click) override;
    const NDPrintout& printout(bool range) const override;
};

} // namespace despatchly::reports
