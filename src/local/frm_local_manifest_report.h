#pragma once

// frmLocalManifestReport, "Local Manifest Report (HO - Branch).": the local
// manifest lines of a date, of one branch or all, each with the run sheet
// line it went out on that day and its non-delivery row; shown, and printed
// on "VKM3" without the run sheet and non-delivery columns.

#include "local/day_document_report.h"

namespace despatchly::local {

class frmLocalManifestReport : public DayDocumentReport {
public:
    frmLocalManifestReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

private:
    void PrintHeader(printing::TextPrint& out, int pageNo) override;
    std::string PrintLine(int n, const db::Recordset& line) override;
};

} // namespace despatchly::local
