/*
 * Lays out two text-mode printouts for a branch and date: the full document list with its footer,
 * and a one-page summary note. Both entry points hand RunTextPrint a callback that selects the
 * paper form, writes the text, ends the document and returns true. The completion print reads its
 * rows into a vector first and lays the pages out from that, so the page breaks and the printed
 * total come from the same rows. The small block helpers have matching widths, so the rule, the
 * headings and the document lines stay aligned.
 */
#include "local/local_manifest_prints.h"

#include "common/shared_state.h"
#include "platform/db/recordset.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/text.h"
#include "printing/paper_form_operations.h"
#include "printing/text_print_job.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/print/print_module.h"

namespace despatchly::local {

using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextItem;
using printing::TextPrint;

namespace {

// Counts printed lines that hold two documents each, so 55 lines stand for 110 documents.
constexpr int kLinesPerPage = 55;
// A last page holding more lines than this leaves the footer to a page of
// its own.
constexpr int kLinesBeforeFooter = 50;
constexpr int kOtherErrorBlanks = 9;

// The pattern yields 11 characters, such as 05-Mar-2024, one less than the field.
std::string dateField(const db::DateTime& date) {
    return LeftField(ui::formatDateTime(runsheet::ToLocal(date), "dd-MMM-yyyy"), 12);
}

// 39 + 2 + 39 makes 80 columns, the same as two 34-column blocks with 12 blanks between them. A
// change to a block's width has to be carried over to here.
std::string rule() { return std::string(39, '-') + Blanks(2) + std::string(39, '-'); }

// 4 + 2 + 4 + 2 + 6 + 6 + 6 + 4 makes 34 columns, the width of documentBlock, so the right-hand
// headings start where the right-hand documents do.
std::string headingBlock() {
    return std::string("SNo.") + Blanks(2) + "RSNo" + Blanks(2) + "Origin" + Blanks(6) + "C. No." + Blanks(4);
}

// The running number counts through the whole print, while the serial is the one stored on the
// register. The documents come sorted by origin and number, so the serials may jump about and only
// the running number is in sequence.
std::string documentBlock(int runningNo, const PrintedDocument& d) {
    return NumberField(runningNo, 4) + Blanks(2) + NumberField(d.serialNo, 4) +
           Blanks(2) + LeftField(d.origin, 8) + Blanks(2) + LeftField(d.consignmentNo, 12);
}

void PrintManifestPageHeader(TextPrint& out, int pageNo, bool headings, const db::DateTime& date,
                             const std::string& branch) {
    runsheet::PrintFirmTopBlock(out, pageNo);
    out.useTitleFont();
    out.setBold(true);
    out.printCentred("Local Manifest - " + branch);
    out.setBold(false);
    out.useNormalFont();
    out.print({"Date : ", dateField(date)});
    out.gap(50);
    if (headings) {
        out.print({rule()});
        // LineEnd::No keeps the position on the line, so both heading blocks and the 12 blanks
        // between them share one printed line.
        out.print({headingBlock()}, gfx::LineEnd::No);
        out.print({Blanks(12)}, gfx::LineEnd::No);
        out.print({headingBlock()});
    }
    out.print({rule()});
}

// Only the total and the print time are filled in; the delivered, non-delivery and entered-by
// captions are printed without a value.
void printFooter(TextPrint& out, long long documents, const std::string& printOutTime) {
    out.gap(50);
    out.print({"Total Documents        :"}, gfx::LineEnd::No);
    out.setBold(true);
    out.print({" ", TextItem::Number(documents)});
    out.setBold(false);
    out.gap(50);
    out.print({"Delivered Documents    :"});
    out.gap(50);
    out.print({"Non Delivery Documents :"});
    out.gap(50);
    out.print({"Entered by             :"});
    out.setBold(true);
    out.print({"Print Out Time : ", " ", printOutTime});
    out.setBold(false);
    out.print();
    out.print();
    out.print({Blanks(10), "Verified by", Blanks(40), "Staff Signature"});
}

std::string printOutTime(const ui::Application& app) {
    return ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app.clock().now()), "dd-MM-yyyy HH:mm:ss");
}

// Runs before any text is written: the form is selected for the device this print goes to, then
// the text size is set.
void setUp(TextPrint& out, gfx::Printers& printers, const char* paperForm) {
    printing::SelectPaperForm(printers, out.printer().deviceName(), paperForm);
    out.useLaserSize();
}

} // namespace

const SummaryTexts kLocalManifestSummary{"Local Manifest", "Local Manifest Date : ",
                                         "Total No. of Local Manifest Documents Received:-"};
const SummaryTexts kLocalMisrouteSummary{"Local Misroute", "Local Misroute Date : ",
                                         "Total No. of Local Misroute Documents Received:-"};

std::vector<PrintedDocument> ReadPrintedDocuments(db::Connection& month, const db::DateTime& date,
                                                  const std::string& branch, bool special) {
    // There is no machine condition, so the list covers what all PCs entered for the branch.
    std::string sql = "SELECT SerialNo, Origin, ConsignmentNo FROM Run_LocalManifest WHERE ManifestDate = ? "
                      "AND BranchCode = ?";
    // The outer brackets hold the OR together. Without them the remarks test would stand apart
    // from the date and branch conditions and bring in lines of other days and branches.
    if (special)
        sql += " AND (Origin IN ('COD', 'PRO', 'PRC') OR Remarks IN ('SPL', 'SPECIAL', 'COD', 'PRO'))";
    sql += " ORDER BY Origin, ConsignmentNo";
    std::vector<PrintedDocument> documents;
    for (db::Recordset rows = month.query(sql, {date.dateOnly(), branch}); !rows.eof(); rows.moveNext())
        documents.push_back({static_cast<int>(rows.field(0).asInteger()), rows.field(1).asText(),
                             rows.field(2).asText()});
    return documents;
}

// Takes two documents per pass. With three documents, the first pass prints 1 and 2 side by side,
// and the second prints 3 alone and leaves the loop. An empty list still gives the header, a rule
// and a footer with total 0.
void PrintManifestDocuments(TextPrint& out, const std::vector<PrintedDocument>& documents, const db::DateTime& date,
                            const std::string& branch, const std::string& printOutTime) {
    int pageNo = 1;
    int runningNo = 1;
    int linesOnPage = 0;
    bool pageBreak = false;
    PrintManifestPageHeader(out, pageNo, true, date, branch);
    std::size_t next = 0;
    while (next < documents.size()) {
        // A full page is closed only when a document follows it.
        if (pageBreak) {
            pageBreak = false;
            out.print({rule()});
            out.newPage();
            PrintManifestPageHeader(out, pageNo, true, date, branch);
        }
        // Both counters advance with each document taken, so the running number stays one ahead of
        // the index just used.
        const std::string first = documentBlock(runningNo++, documents[next++]);
        if (next == documents.size()) {
            // The last document alone on its line, which is not counted.
            out.print({first});
            break;
        }
        out.print({first}, gfx::LineEnd::No);
        out.print({Blanks(12), documentBlock(runningNo++, documents[next++])});
        out.gap(40);
        if (++linesOnPage == kLinesPerPage) {
            linesOnPage = 0;
            ++pageNo;
            pageBreak = true;
        }
    }
    out.print({rule()});
    // 102 documents fill 51 lines, so the footer moves to page 2 under a header of its own; 100
    // documents fill 50 lines and the footer stays on page 1.
    if (linesOnPage > kLinesBeforeFooter) {
        out.newPage();
        PrintManifestPageHeader(out, ++pageNo, true, date, branch);
    }
    printFooter(out, static_cast<long long>(documents.size()), printOutTime);
}

PrintOutcome PrintCompletion(ui::Application& app, gfx::Printers& printers, const db::DateTime& date,
                             const std::string& branch, bool special) {
    // Set inside the callback to tell an empty list from a failure, since RunTextPrint gives back
    // a plain false for both.
    bool nothing = false;
    const bool printed = printing::RunTextPrint(
        app, printers.current(), printing::StationTextPrintStyle(), kOtherErrorBlanks, [&](TextPrint& out) {
            setUp(out, printers, "VKM3");
            // Reading inside the callback puts a database failure under the same handling as a
            // printer failure.
            const std::vector<PrintedDocument> documents =
                ReadPrintedDocuments(*common::gMainConnection, date, branch, special);
            if (documents.empty()) {
                nothing = true;
                return false;
            }
            PrintManifestDocuments(out, documents, date, branch, printOutTime(app));
            out.endDoc();
            return true;
        });
    if (printed)
        return PrintOutcome::Printed;
    return nothing ? PrintOutcome::NothingToPrint : PrintOutcome::Failed;
}

// Reads nothing from the database: the branch name and the count are printed as the caller passes
// them, so they have to be current when the note is asked for.
bool PrintManifestSummary(ui::Application& app, gfx::Printers& printers, const SummaryTexts& texts,
                          const db::DateTime& date, const std::string& branchName, long long documents) {
    return printing::RunTextPrint(
        app, printers.current(), printing::StationTextPrintStyle(), kOtherErrorBlanks, [&](TextPrint& out) {
            setUp(out, printers, "VKM2");
            runsheet::PrintFirmTopBlock(out, 1);
            out.useTitleFont();
            out.setBold(true);
            // Placed where a 22-character title would be centred.
            out.print({TextItem::AtColumn(printing::CentredColumn(out.style().pageWidth, 22)),
                       ui::asciiUpper(texts.title)});
            out.setBold(false);
            out.useNormalFont();
            out.print({texts.dateCaption, dateField(date)});
            out.gap(50);
            out.print({"Branch:-", runsheet::TrimBlanks(branchName)});
            out.gap(50);
            out.print({texts.totalCaption, TextItem::Number(documents)});
            out.gap(50);
            out.print();
            out.print();
            out.print({"Scanned By :", Blanks(20), "Received By:"});
            out.endDoc();
            return true;
        });
}

} // namespace despatchly::local
