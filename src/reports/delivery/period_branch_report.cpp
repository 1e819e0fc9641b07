#include "reports/delivery/period_branch_report.h"

#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

PeriodBranchReport::PeriodBranchReport(ui::Application& app, gfx::Printers& printers,
                                       std::filesystem::path programFolder, std::string formName)
    : ReportScreen(app, printers, std::move(programFolder), std::move(formName)),
      lblHeading(add<ui::Label>("lblHeading")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    rowCommands({&cmdExcel});
    onLoad = [this] { setToday({&dtpFromDate, &dtpToDate}); };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}, toExit()});
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { toDateEntered(); }}, toExit()});
    OnKeyPress(cboBranch, {{ui::key::Return, [this] { branchEntered(); }}, toExit()});
    cmdShow.onClick = [this] { show(); };
    cmdExcel.onClick = [this] { exportGrid(); };
    cmdExit.onClick = [this] { unload(); };
}

KeyStep PeriodBranchReport::toExit() {
    return {ui::key::Escape, [this] { cmdExit.setFocus(); }};
}

bool PeriodBranchReport::noRecords(long long rows) {
    if (rows > 0) return false;
    app().msgBox("There is No Records", ui::MsgIcon::Information);
    cmdExit.setFocus();
    return true;
}

} // namespace despatchly::reports
