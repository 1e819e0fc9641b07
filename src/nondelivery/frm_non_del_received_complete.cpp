// Complete: the not-received, excess and returned documents of the date and
// branch in one print job, then a new receiving.

#include "nondelivery/frm_non_del_received.h"

#include "common/shared_state.h"
#include "nondelivery/non_del_received_print.h"
#include "nondelivery/non_del_received_sets.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/text.h"
#include "printing/paper_form_operations.h"
#include "printing/sheet_fit.h"
#include "reports/frame/page_frame.h"
#include "runsheet/entry/box_values.h"

#include <optional>

namespace despatchly::nondelivery {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr int kListLinesPerPage = 51;
constexpr double kTitleGap = 40;
// What a page holds beside its top and data lines: the branch's line, the
// heads of the two lists a page on "VKM2" may begin (title, rules and
// column headings) with the blank lines between them, and the closing rule
// and print-out time.
constexpr printing::PageExtent kListPageRest{.lines = 1 + 4 + 2 + 4 + 2, .fixedTwips = 3 * kTitleGap};

std::string notReceivedHeading() {
    return std::string("S No") + Blanks(1) + "Origin" + Blanks(1) + "Con. No" + Blanks(8) + "Reason" + Blanks(1) +
           "RS No." + Blanks(3) + "DRS No.";
}

std::string receiptHeading() {
    return std::string("S No") + Blanks(1) + "Origin" + Blanks(1) + "Con. No" + Blanks(8) + "Received By" +
           Blanks(10) + "Remarks" + Blanks(11) + "Doc. Status";
}

// The field widths and the blanks between them come to 51 columns: 4 + 6 + 14 + 6 + 8 + 8 and five
// blanks. The blanks in notReceivedHeading are counted against these widths, so a changed width
// needs its heading changed too.
std::string notReceivedLine(int serial, const NotReceivedLine& l) {
    return NumberField(serial, 4) + " " + LeftField(l.origin, 6) + " " + LeftField(l.consignmentNo, 14) +
           " " + LeftField(l.reasonCode, 6) + " " + LeftField(l.runsheetNo, 8) + " " + LeftField(l.drsNo, 8);
}

// Both receipt lists use this line. Its widths and five blanks come to 79 columns, one short of
// the 80-character rule, so a wider field would run past the rule.
std::string receiptLine(int serial, const ListedReceipt& r) {
    return NumberField(serial, 4) + " " + LeftField(r.origin, 6) + " " + LeftField(r.consignmentNo, 14) +
           " " + LeftField(r.receivedBy, 20) + " " + LeftField(r.remarks, 15) + " " + LeftField(r.status, 15);
}

} // namespace

// The common print error texts of the receiving screens. They are returned by value, so a caller
// may alter its own copy before passing it to runPrint, as the report screen does.
printing::TextPrintErrors ReceivingPrintErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected Contact ur Administrator";
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle = gCompanyName;
    errors.silentOn396 = true;
    errors.otherShown = printing::TextPrintErrors::Shown::NumberAndDescription;
    errors.separator = " : ";
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = gCompanyName;
    errors.databaseTitle = gCompanyName;
    return errors;
}

std::string ReceivingRule() { return printing::Rule(80); }

namespace {

// The one description of the page top. Printing it and measuring it both start here, so the room
// set aside for the top follows any change to its layout.
reports::PageTop ReceivingPageTop(const TextPrint& out) {
    return {.centreWidth = out.style().pageWidth, .centring = printing::Centring::BlanksAfterMargin,
            .phoneIndent = 56, .gapBeforePhone = kTitleGap};
}

} // namespace

void PrintReceivingPageTop(TextPrint& out, std::int16_t pageNo) {
    reports::PrintPageTop(out, pageNo, ReceivingPageTop(out));
}

printing::PageExtent ReceivingPageTopExtent(const TextPrint& out) {
    const reports::PageTop top = ReceivingPageTop(out);
    return {.lines = reports::PageTopLines(top), .fixedTwips = top.gapBeforePhone + top.gapAfterPhone};
}

// Runs at the start of each page. Its branch line and its gap are already counted in
// kListPageRest, so a line added here has to be added there as well.
void frmBranchNonDelvyEntry::PrintHeader(TextPrint& out, const std::int16_t& pageNo) {
    PrintReceivingPageTop(out, pageNo);
    out.print({"Branch - ", txtBranchName.text()});
    out.gap(kTitleGap);
}

void frmBranchNonDelvyEntry::Complete() {
    const ui::MsgResult answer =
        app().msgBox("Are You Sure to Complete", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2);
    if (answer != ui::MsgResult::Yes)
        return;
    const db::DateTime date = ReceivingDate();
    const std::string branch = BranchCode();
    const std::string dayText = ui::formatDateTime(runsheet::ToLocal(date), "dd-MMM-yy");
    // The paper form is chosen inside the job by begin, because it depends on which list turns out
    // to be the first with rows.
    runPrint("", ReceivingPrintErrors(), {}, [&](TextPrint& out) {
        // The job and its first page begin with the first list that has
        // rows, on "VKM3" for the missing documents and "VKM2" otherwise.
        std::optional<printing::ReportPages> pages;
        // Only the first call sets up the form, font and pages; a later one leaves two blank lines
        // and ignores its form name. With both missing and excess documents the whole job
        // therefore stays on "VKM3", and the excess list follows on the same run of pages.
        auto begin = [&](const char* paperForm) {
            if (pages) {
                out.print();
                out.print();
                return;
            }
            // Form, size and font are set before the measuring below, since the number of lines
            // that fit depends on them.
            printing::SelectPaperForm(printers(), out.printer().deviceName(), paperForm);
            out.useLaserSize();
            // A page of the lists' count that would not stand on its form at
            // a readable size breaks where the form is full.
            out.useNormalFont();
            const printing::PageExtent top = ReceivingPageTopExtent(out);
            // To the page top this adds 13 lines and 120 twips: the branch line, two list heads of
            // four lines each, two blank lines, the closing rule and the print-out time, with
            // three gaps of 40.
            const int fits = printing::LinesAtSmallestFace(
                out, {top.lines + kListPageRest.lines, top.fixedTwips + kListPageRest.fixedTwips, 0});
            pages.emplace(out, kListLinesPerPage, printing::PageBreakRule::WhenFull,
                          printing::ReportPageHooks{
                              [&](int pageNo) { PrintHeader(out, static_cast<std::int16_t>(pageNo)); },
                              [&] { out.print({ReceivingRule()}); },
                              {}});
            // The limit has to be known before start opens the first page, or that page would be
            // laid out without it.
            pages->holdTo(fits);
            pages->start();
        };
        auto listHead = [&](const std::string& title, const std::string& heading) {
            out.print({title, dayText});
            out.gap(kTitleGap);
            out.print({ReceivingRule()});
            out.print({heading});
            out.print({ReceivingRule()});
        };
        // With no missing documents begin is not called here and pages stays empty. It is used
        // only after a begin, so a job in which all three lists are empty prints just the time
        // line.
        const std::vector<NotReceivedLine> missing = NotReceivedLines(*gMainConnection, date, branch);
        if (!missing.empty()) {
            begin("VKM3");
            listHead("Branch Non Delivery Document Not Received Details Report As on ", notReceivedHeading());
            int serial = 0;
            for (const NotReceivedLine& line : missing) {
                out.print({notReceivedLine(++serial, line)});
                // Only data lines are counted this way. The heads and blank lines of a further
                // list are not, which is why kListPageRest reserves room for them.
                pages->afterLine();
            }
            out.print({ReceivingRule()});
        }
        // Both lists are read here, before either is printed. They share one heading and line
        // layout and differ only in title and rows.
        const std::pair<const char*, std::vector<ListedReceipt>> receiptLists[] = {
            {"Branch Non Delivery Documents Excess Details Report As on ",
             ExcessReceipts(*gMainConnection, date, branch)},
            {"Branch Non Delivery Return Documents Details Report As on ",
             ReturnedReceipts(*gMainConnection, date, branch)},
        };
        for (const auto& [title, rows] : receiptLists) {
            if (rows.empty())
                continue;
            begin("VKM2");
            listHead(title, receiptHeading());
            // Serials start again at 1 in each list.
            int serial = 0;
            for (const ListedReceipt& row : rows) {
                out.print({receiptLine(++serial, row)});
                pages->afterLine();
            }
            out.print({ReceivingRule()});
        }
        reports::PrintOutTimeLine(out, app());
        out.endDoc();
        return true;
    });
    // A new receiving starts only after the job, because PrintHeader takes the branch name from
    // the screen while pages are being printed.
    StartReceiving();
    // Set after StartReceiving, so that nothing done there can leave Complete enabled.
    cmdComplete.setEnabled(false);
}

} // namespace despatchly::nondelivery
