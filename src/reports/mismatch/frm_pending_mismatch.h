#pragma once

// The pending documents of one date that were not given out: those whose
// consignment stands on no run sheet line of a chosen run sheet date, or
// those of all branches or one that have no non-delivery entry of that same
// date. One screen with the values of each report; the list is shown in a
// grid and printed 55 lines a page on paper form "VKM2".

#include <cstdint>
#include <optional>
#include <string>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class frmPendingMismatch : public PodReportScreen {
public:
    // What one of the two reports is.
    struct Report {
        const char* formName;
        const char* caption;
        const char* dateLabel;
        // With a branch list after the one date; without, a second picker
        // for the pending date.
        bool branchList;
        // The pending documents of a date (first parameter) that the other
        // register lacks on its date (second parameter).
        std::string missing;
        // Printed under the header's top lines: the run sheet date's title
        // line, or a bold centred title in upper case.
        const char* title;
        bool titleWithDate;
    };

    frmPendingMismatch(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                       const Report& report);

    void PrintHeader(printing::TextPrint& out, std::int64_t intPageNo);
    // The top of each page.
    static PageTop pageTop();

    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblPendingDate;
    ui::DatePicker& dtpPendingDate;
    ui::Label& lblBranchCode;
    ui::ComboBox& cboBranchCode;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgManifest;

private:
    void build();
    void FlexFormat();
    void Load_BranchCodes();
    // The report's rows for the controls as they stand; none is told.
    std::optional<db::Recordset> reportRows();
    void show();
    void print();
    bool printRows(printing::TextPrint& out, printing::ReportPages& pages, db::Recordset rows);

    const Report& report_;
};

// Pending documents against the run sheet lines of a date.
const frmPendingMismatch::Report& PendingAgainstRunsheets();
// Pending documents against the non-delivery entries of their own date.
const frmPendingMismatch::Report& PendingAgainstNonDelivery();

} // namespace despatchly::reports
