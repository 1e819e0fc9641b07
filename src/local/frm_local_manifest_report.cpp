/*
 * Describes the local manifest report to DayDocumentReport and supplies the two parts that are its
 * own on paper: the page head and the text of one line. The constructor hands the base class the
 * table, sort order, headings and column widths; this class runs no query itself. PrintHeader and
 * PrintLine must agree on the column order.
 */
#include "local/frm_local_manifest_report.h"

namespace despatchly::local {

using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr int kRule = 80;
constexpr double kLineGap = 40;

DayReportKind ManifestReport() {
    return {"frmLocalManifestReport",
            "Local Manifest Report (HO - Branch).",
            "L Manifest Date",
            "Run_LocalManifest",
            "ManifestDate",
            "SerialNo, Origin, ConsignmentNo",
            {{"Sl.No", 700},
             {"Serial No", 900},
             {"Origin", 1100},
             {"Con. No", 1500},
             {"Branch Code", 1500},
             {"Weight", 1500},
             {"Remarks", 2300},
             {"R.S. No", 1100},
             {"Area Code", 1200},
             {"Staff Code", 1200},
             {"NonDelvy Status", 1900},
             {"Reason Code", 1400},
             {"Remainder No", 1400}},
            true,
            "",
            "VKM3",
            60};
}

} // namespace

frmLocalManifestReport::frmLocalManifestReport(ui::Application& app, gfx::Printers& printers,
                                               std::filesystem::path programFolder)
    : DayDocumentReport(app, printers, std::move(programFolder), ManifestReport()) {}

void frmLocalManifestReport::PrintHeader(TextPrint& out, int pageNo) {
    out.useNormalFont();
    out.setBold(false);
    // 60 blanks, 9 characters of label and 3 of number make 72, within the 80 of the rule.
    out.print({Blanks(60), "Page No: ", NumberField(pageNo, 3)});
    PrintCompanyLines(out, true);
    out.gap(kLineGap);
    out.print({"Local Manifest Report As on ", DayText(ReportDate(), "dd-MMM-yy"), " - ", Branch()});
    out.gap(kLineGap);
    out.print({printing::Rule(kRule)});
    out.print({"S No", Blanks(1), "Origin", Blanks(1), "Con. No", Blanks(8), "BCode", Blanks(1), "Weight", Blanks(1),
               "Remarks", Blanks(14), "Entry Time"});
    out.print({printing::Rule(kRule)});
}

// The field widths and the blanks between them add up to 5+1+5+1+14+1+5+1+7+1+20+1+18 = 80, the
// length of kRule. Widening one field means narrowing another, or the line outgrows the rule.
std::string frmLocalManifestReport::PrintLine(int n, const db::Recordset& line) {
    return NumberField(n, 5) + " " + LeftField(line["Origin"].asText(), 5) + " " +
           LeftField(line["ConsignmentNo"].asText(), 14) + " " + LeftField(line["BranchCode"].asText(), 5) + " " +
           LeftField(PlainNumber(line["Weight"]), 7) + " " + LeftField(line["Remarks"].asText(), 20) + " " +
           LeftField(StationDateTime(line["CreateDate"]), 18);
}

} // namespace despatchly::local
