#pragma once

// frmPendingDocReport, "Pending Documents Report.": the pending (or, by the
// menu's document kind, the miscellaneous) documents of a date, of one
// branch or all, each with the run sheet line it went out on that day and
// its non-delivery row; shown, and printed on "VKM2" 25 a page.

#include "local/day_document_report.h"

namespace despatchly::pending {

class frmPendingDocReport : public local::DayDocumentReport {
public:
    frmPendingDocReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

private:
    void PrintHeader(printing::TextPrint& out, int pageNo) override;
    std::string PrintLine(int n, const db::Recordset& document) override;

    bool miscellaneous_;
};

} // namespace despatchly::pending
