#pragma once

// The text-mode prints of the local manifest screens: the completion print
// of a date and branch (all its lines, or its special documents) on paper
// form "VKM3", and the hand-over summary note on "VKM2".

#include "platform/db/connection.h"
#include "platform/gfx/printers.h"
#include "printing/text_print.h"

#include <string>
#include <vector>

namespace despatchly::ui {
class Application;
}

namespace despatchly::local {

// A line as the completion print lists it.
struct PrintedDocument {
    int serialNo = 0;
    std::string origin;
    std::string consignmentNo;
};

// The lines of the date and branch by origin and number; with `special`
// only the COD, PRO and PRC origins and the lines remarked "SPL",
// "SPECIAL", "COD" or "PRO".
std::vector<PrintedDocument> ReadPrintedDocuments(db::Connection& month, const db::DateTime& date,
                                                  const std::string& branch, bool special);

// Prints the documents two to a line, 55 lines a page, each page under its
// header, then the rule and the footer (on a page of its own below a full
// page). The pages follow the documents given, so the footer always ends
// the print.
void PrintManifestDocuments(printing::TextPrint& out, const std::vector<PrintedDocument>& documents,
                            const db::DateTime& date, const std::string& branch, const std::string& printOutTime);

enum class PrintOutcome { Printed, NothingToPrint, Failed };

// The completion print of the date and branch on the current printer:
// paper form "VKM3", the lines read, printed and the job ended. A printer
// or database failure is told and leaves no job open.
PrintOutcome PrintCompletion(ui::Application& app, gfx::Printers& printers, const db::DateTime& date,
                             const std::string& branch, bool special);

// What tells the two screens' summary notes apart.
struct SummaryTexts {
    std::string title;         // "Local Manifest"
    std::string dateCaption;   // "Local Manifest Date : "
    std::string totalCaption;  // "Total No. of Local Manifest Documents Received:-"
};
extern const SummaryTexts kLocalManifestSummary;
extern const SummaryTexts kLocalMisrouteSummary;

// The one-page hand-over note on paper form "VKM2": the date, the branch
// name and the number of documents. Failures are told as the completion
// print tells them; false after one.
bool PrintManifestSummary(ui::Application& app, gfx::Printers& printers, const SummaryTexts& texts,
                          const db::DateTime& date, const std::string& branchName, long long documents);

} // namespace despatchly::local
