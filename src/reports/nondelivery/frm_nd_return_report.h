#pragma once

// The return and misroute documents report: the documents of one day
// returned to another city than the company's, or misrouted, as the menu
// chose, each with the code of its city; on a grid and on the paper form
// "VKM3", fifty to a page.

#include "reports/nondelivery/nd_count_report.h"

namespace despatchly::reports {

class frmNDReturnReport : public NDRangeScreen {
public:
    frmNDReturnReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Clears the grid and lays it out with its captions.
    void FlexFormat();
    // The page header of page `pageNo`.
    void PrnHeader(printing::TextPrint& out, int pageNo);

private:
    void build();
    db::Recordset documents();
    void show();
    void print();
    bool printDocuments(printing::TextPrint& out, db::Recordset& rows);
};

} // namespace despatchly::reports
