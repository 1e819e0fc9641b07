#pragma once

// The non-delivery entries of a day whose consignment is not among the
// pending documents of the day before, of the same branch and the origin
// city's code, for one branch or all: on a grid, printed twelve to a page on
// the wide paper form "VKM4" with the print-out time, and any range of
// pages printed again with the day's register summary.

#include "platform/ui/list_controls.h"
#include "reports/nondelivery/nd_register_screen.h"

namespace despatchly::reports {

class frmNonDelPendingMismatchReport : public NDRegisterScreen {
public:
    frmNonDelPendingMismatchReport(ui::Application& app, gfx::Printers& printers,
                                   std::filesystem::path programFolder);

    // The branches of the day's entries after a blank first entry; false
    // when the day has none.
    bool Load_BranchCodes();

    ui::Label& lblBranchCode;
    ui::ComboBox& cboBranchCode;

protected:
    const RegisterLayout& layout() const override;
    std::optional<long long> readActions(const db::Connection::RowReader& reader) override;
    bool hasActions(Click click) override;
    const NDPrintout& printout(bool range) const override;
    void dateConfirmed() override;

private:
    db::Params selection() const;
};

} // namespace despatchly::reports
