#pragma once

// The status daily reports: the reminders, returns or misroutes of one day
// (the status the menu command sets in gNDAction), listed on a grid with the
// status's own columns, exported to a workbook, printed twelve to a page on
// the wide paper form "VKM4" with their count at the end, and any range of
// their pages printed again.

#include "reports/nondelivery/nd_register_screen.h"

namespace despatchly::reports {

class frmDailyReport : public NDRegisterScreen {
public:
    frmDailyReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::CommandButton& cmdExcel;

protected:
    const RegisterLayout& layout() const override;
    std::optional<long long> readActions(const db::Connection::RowReader& reader) override;
    bool hasActions(Click click) override;
    const NDPrintout& printout(bool range) const override;
    ui::Control& afterRange() override;
    bool smallAfterList() const override { return false; }

private:
    void exportList();
};

} // namespace despatchly::reports
