/*
 * Sets up the day report for pending or miscellaneous documents and lays out its printed page.
 * DocumentsReport() hands the titles, table, order and grid columns to the base class, while
 * PrintHeader() and PrintLine() supply the heading and one line per document. The two must agree
 * on column positions.
 */
#include "pending/frm_pending_doc_report.h"

#include "common/shared_state.h"

namespace despatchly::pending {

using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr int kRule = 80;
constexpr double kLineGap = 40;

bool Miscellaneous() { return common::gDocKind == "Misscellaneous"; }

// The values are matched by position, so their order has to follow the fields of DayReportKind.
local::DayReportKind DocumentsReport(bool miscellaneous) {
    return {"frmPendingDocReport",
            miscellaneous ? "Misscellaneous Docs. Report" : "Pending Documents Report.",
            miscellaneous ? "Misc. Date" : "Pending Date",
            miscellaneous ? "Misscellaneous" : "PendingDoc",
            "PendingDate",
            "Origin, ConsignmentNo",
            {{"Sl.No", 800},
             {"Serial No", 1000},
             {"Origin", 1200},
             {"Con. No", 1500},
             {"Branch Code", 1500},
             {"Remarks", 2400},
             {"R.S. No", 1200},
             {"Area Code", 1600},
             {"Staff Code", 1600},
             {"NonDelivery Status", 2000},
             {"Reason Code", 1500},
             {"Remainder No", 1500}},
            false,
            "0",
            "VKM2",
            25};
}

} // namespace

frmPendingDocReport::frmPendingDocReport(ui::Application& app, gfx::Printers& printers,
                                         std::filesystem::path programFolder)
    : DayDocumentReport(app, printers, std::move(programFolder), DocumentsReport(Miscellaneous())),
      miscellaneous_(Miscellaneous()) {}

void frmPendingDocReport::PrintHeader(TextPrint& out, int pageNo) {
    out.useNormalFont();
    out.setBold(false);
    out.print({}, gfx::LineEnd::No);
    out.print({Blanks(60), "Page No: ", NumberField(pageNo, 3)});
    PrintCompanyLines(out, false);
    out.gap(kLineGap);
    out.print({miscellaneous_ ? "Misscellaneous Documents Report As on " : "Pending Documents Report As on ",
               local::DayText(ReportDate(), "dd-MMM-yy")});
    out.gap(kLineGap);
    // An empty branch prints no branch line; the gaps around it stay.
    if (!Branch().empty())
        out.print({"Branch:-", Branch()});
    out.gap(kLineGap);
    out.print({printing::Rule(kRule)});
    out.print({"Sl. No", Blanks(1), "Origin", Blanks(5), "Con. No", Blanks(8), "Branch Code", Blanks(1), "Remarks"});
    out.print({printing::Rule(kRule)});
}

// Fields of 6, 10, 14, 11 and 20 with single blanks between them start at 0, 7, 18, 33 and 45,
// just where the headings start.
std::string frmPendingDocReport::PrintLine(int n, const db::Recordset& document) {
    return NumberField(n, 6) + " " + LeftField(document["Origin"].asText(), 10) + " " +
           LeftField(document["ConsignmentNo"].asText(), 14) + " " + LeftField(document["BranchCode"].asText(), 11) +
           " " + LeftField(document["Remarks"].asText(), 20);
}

} // namespace despatchly::pending
