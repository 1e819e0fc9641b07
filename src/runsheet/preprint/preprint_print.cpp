/*
 * Prints a run sheet on numbered stationery and then records which sheet each page went onto. Both
 * public print functions build a request and pass it to a PreprintJob, which reads the lines,
 * draws the pages and collects the database writes as it goes. Only after the print job has ended
 * does it make those writes, in one transaction guarded by the locks of LockedDrsNoTaken. The
 * working number goes up by one with each full page, in step with the page number, so header, line
 * stamps and registrations agree on the sheet.
 */
#include "runsheet/preprint/screen_dates.h"
#include "runsheet/preprint/preprint_print.h"

#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/text.h"
#include "printing/paper_form_operations.h"
#include "printing/text_functions.h"
#include "printing/text_print_job.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/barcode_drs_number.h"
#include "runsheet/preprint/page_numbers.h"
#include "runsheet/print/print_module.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace despatchly::runsheet {

using namespace common;

namespace {

using printing::Blanks;
using printing::LeftField;
using printing::RightField;
using printing::TextItem;
using printing::TextPrint;

// RunsheetMode is filled from gRunsheetMode here and in kLines; the print mode of the request is a
// different value.
constexpr std::string_view kDocuments =
    "SELECT DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetMode = ? AND RunsheetDate = ?";
// This order decides the page of a line: its position divided by the lines per page.
constexpr std::string_view kLines =
    "SELECT LineId, Origin, ConsignmentNo, ConsigneeName, PageNo FROM RunsheetDetails "
    "WHERE RunsheetNo = ? AND RunsheetDate = ? AND RunsheetMode = ? ORDER BY SerialNo, LineId";
// The number the lines of a printed page carry (of any mode).
constexpr std::string_view kPageNumber =
    "SELECT COUNT(*), MAX(Bar_RSNo) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? AND PageNo = ?";
// The PageNo condition lets a line that got its page since it was read keep that page and number.
constexpr std::string_view kStampLine =
    "UPDATE RunsheetDetails SET PageNo = ?, Bar_RSNo = ? WHERE LineId = ? AND (PageNo IS NULL OR PageNo = 0)";
constexpr std::string_view kLogMissing =
    "INSERT INTO TBL_MISSING_BAR_DRSNO (TranDate, DRSNo, Branch, System_Id, CreateUser, CreateDate, ModiUser, "
    "ModiDate) VALUES (?, ?, ?, ?, ?, ?, NULL, NULL)";
constexpr std::string_view kRenumberPage =
    "UPDATE RunsheetDetails SET Bar_RSNo = ? WHERE RunsheetDate = ? AND RunsheetNo = ? AND PageNo = ?";
constexpr std::string_view kLogReprint =
    "INSERT INTO TBL_REPRINT_DRS_DETAILS (RunsheetDate, RunsheetNo, PageNo, Bar_RSNo, BranchCode, CreateUser, "
    "CreateDate, Transfer_Status, Transfer_Date) VALUES (?, ?, ?, ?, ?, ?, SERVER_NOW(), 0, NULL)";
constexpr const char* kRegister = "BAR_DRSNO_INSERT";

constexpr int kLineUnits = 3;
// 18 lines of 3 units make 54 units, a full page.
constexpr int kPageUnits = kPreprintLinesPerPage * kLineUnits;
// The consignment lines stand 650 twips apart, the first 650 twips under
// the header, so 18 of them and the summary block fit on the 12-inch sheet
// (650 twips under the end of each line would not).
constexpr double kLinePitchTwips = 650;
constexpr const char* kDitto = "   --do--";

struct PreprintLine {
    std::int64_t lineId = 0;
    std::string origin;
    std::string consignmentNo;
    std::optional<std::string> consignee;
    bool paged = false;  // printed on a numbered page before
};

// Page and number for a line that had no page when it was read.
struct LineStamp {
    std::int64_t lineId;
    int page;
    std::int64_t number;
};

// What a print leaves to write once the printer has taken it.
struct PreprintWrites {
    // Stamps hold one entry per line, so a page's number can stand here up to 18 times.
    std::vector<LineStamp> stamps;
    std::vector<std::int64_t> registrations;  // ascending
    std::vector<std::int64_t> missing;
};

// `mode` is "Print", "ReprintS" or another reprint mode: "Print" sets the page range itself, and
// "ReprintS" compares each page with the number it already carries. `renumbering` has its own page
// range and first number, apart from the range that is printed.
struct PreprintRequest {
    std::int64_t runsheetNo;
    std::string mode;
    db::DateTime date;
    std::int64_t firstNumber;
    bool ditto;
    std::optional<PageRenumbering> renumbering;
};

std::vector<PreprintLine> readLines(const PreprintRequest& request) {
    std::vector<PreprintLine> lines;
    for (db::Recordset rows = gMainConnection->query(kLines, {request.runsheetNo, request.date, gRunsheetMode});
         !rows.eof(); rows.moveNext()) {
        PreprintLine line;
        line.lineId = rows["LineId"].asInteger();
        line.origin = rows["Origin"].asText();
        line.consignmentNo = rows["ConsignmentNo"].asText();
        if (!rows["ConsigneeName"].isNull()) line.consignee = rows["ConsigneeName"].asText();
        // Null and 0 both mean the line has not been on a numbered page.
        line.paged = !rows["PageNo"].isNull() && rows["PageNo"].asInteger() != 0;
        lines.push_back(std::move(line));
    }
    return lines;
}

// One call of either print: draws the pages, collecting the writes, ends
// the job and then writes.
class PreprintJob {
public:
    PreprintJob(const TextPrintPlace& place, TextPrint& out, PreprintRequest request)
        : place_(place), out_(out), request_(std::move(request)) {}

    // Returns false, with nothing written, when the run sheet or its lines are not found or a
    // number is taken by now. `firstPage` and `lastPage` are the caller's variables: "Print"
    // overwrites both, and `firstPage` moves on past each full page printed.
    bool run(int& firstPage, int& lastPage) {
        gPreprintMode = request_.mode;
        db::Recordset master =
            gMainConnection->query(kDocuments, {request_.runsheetNo, gRunsheetMode, request_.date});
        if (master.eof()) {
            place_.app.msgBox("Runsheet Not exists", ui::MsgIcon::Information, gCompanyName);
            return false;
        }
        const long long documents = master.field(0).isNull() ? 0 : master.field(0).asInteger();
        const std::vector<PreprintLine> lines = readLines(request_);
        if (request_.mode == "Print") {
            firstPage = 1;
            // The larger of two counts is taken, so stored lines beyond the document count are
            // still printed. 20 documents and 40 lines give max(2, 3) = 3; 18 of each give max(2,
            // 1) = 2, and the printing stops when the lines run out.
            lastPage = std::max(static_cast<int>(documents / kPreprintLinesPerPage) + 1,
                                PreprintPageCount(static_cast<int>(lines.size())));
        }
        if (lines.empty()) return false;
        // A page below 1 would make the line index in printPages wrap round to a huge value.
        firstPage = std::max(firstPage, 1);
        printPages(lines, firstPage, lastPage, documents);
        // The job is ended before the writes, so an error while drawing leaves no line stamped
        // with a number.
        out_.endDoc();
        return write();
    }

private:
    // The pages of the range; the summary only when the lines ran out in it.
    void printPages(const std::vector<PreprintLine>& lines, int& firstPage, int lastPage, long long documents) {
        int page = firstPage;
        int units = 0;
        bool pageBreak = false;
        number_ = request_.firstNumber;
        // Page 2 starts at index 18, and its first line is printed as number 19, because the line
        // numbers run through the whole run sheet.
        std::size_t index = static_cast<std::size_t>(firstPage - 1) * kPreprintLinesPerPage;
        int lineNo = static_cast<int>(index) + 1;
        header(page);
        for (; index < lines.size(); ++index, ++lineNo) {
            // Reached only when a line is still to come after the range, so the print ends here
            // without a summary.
            if (firstPage > lastPage) return;
            // The new sheet waits until a further line is there for it. With exactly 18 lines no
            // second sheet is started and the summary goes under the last line of the first.
            if (pageBreak) {
                pageBreak = false;
                out_.newPage();
                header(page);
                pageStart_ = true;
            }
            const PreprintLine& line = lines[index];
            // Each line is set to its own height rather than following the one before, so the
            // font's line height does not shift the lines down the sheet.
            out_.setY(lineTop_);
            lineTop_ += kLinePitchTwips;
            out_.print({" ", printing::NumberField(lineNo, 3), "  ", LeftField(line.origin, 5),
                        LeftField(line.consignmentNo, 12), "   ", LeftField(consigneeField(line), 30)});
            // Lines that have a page already are printed but not stamped, so their stored page and
            // number stay unless a renumbering changes them.
            if (!line.paged) writes_.stamps.push_back({line.lineId, page, number_});
            units += kLineUnits;
            if (units == kPageUnits) {
                units = 0;
                ++page;
                // Must come before the number and page are raised, since it records the sheet just
                // filled.
                pageDone(firstPage);
                ++number_;
                ++firstPage;
                pageBreak = true;
            }
        }
        // A last page exactly full is done already: the number after it
        // belongs to no printed sheet.
        if (units > 0) pageDone(firstPage);
        // 48 and 51 units are 16 and 17 lines on the last page, which get the summary without its
        // rule and blank lines.
        summary(units == 48 || units == 51, documents);
    }

    // Takes the working number as it stands, so it has to be raised before the next page's header.
    // Also sets the height of the page's first line: a header ending at 2000 twips puts the lines
    // at 2650, 3300 and so on.
    void header(int page) {
        if (request_.ditto)
            PrintPreprintHeaderPlain(out_, page, request_.runsheetNo, request_.date, number_);
        else
            PrintPreprintHeader(out_, page, request_.runsheetNo, request_.date, number_);
        lineTop_ = out_.y() + kLinePitchTwips;
    }

    // Without ditto the name is printed as stored. With it, names are compared in proper case with
    // the line before, and a Null name prints blank and is never a repeat.
    std::string consigneeField(const PreprintLine& line) {
        if (!request_.ditto) return line.consignee.value_or("");
        std::string field;
        if (!line.consignee || ProperCase(*line.consignee) != ProperCase(previous_)) {
            field = ProperCase(line.consignee.value_or(""));
        } else if (pageStart_) {
            // After a page break the first repeated name is written out in full, which uses up the
            // flag; later repeats get the ditto mark.
            field = ProperCase(*line.consignee);
            pageStart_ = false;
        } else {
            field = kDitto;
        }
        previous_ = line.consignee.value_or("");
        return field;
    }

    // The sheet of `page` is printed under the working number.
    void pageDone(int page) {
        // Outside "ReprintS" the number is registered without looking at what the page carries.
        if (request_.mode != "ReprintS") {
            writes_.registrations.push_back(number_);
            return;
        }
        db::Recordset stored = gMainConnection->query(kPageNumber, {request_.runsheetNo, request_.date, page});
        // No line has this page number yet, so there is no earlier sheet to compare with and
        // nothing is noted.
        if (stored.field(0).asInteger() == 0) return;
        const db::Value& number = stored.field(1);
        if (!number.isNull() && number.asInteger() == number_) return;
        // A page that carried 500 and is now printed under 620 puts 500 on the missing list and
        // 620 among the registrations. The same number again leaves both lists alone.
        if (!number.isNull() && number.asInteger() != 0) writes_.missing.push_back(number.asInteger());
        writes_.registrations.push_back(number_);
    }

    // `documents` is the count stored with the run sheet, not the number of lines printed.
    void summary(bool shortForm, long long documents) {
        if (!shortForm) out_.print({printing::Rule(70)});
        out_.print({"Total Documents        :"}, gfx::LineEnd::No);
        out_.setBold(true);
        out_.print({" ", TextItem::Number(documents)});
        out_.setBold(false);
        if (!shortForm) out_.print();
        out_.print({"Delivered Documents    :", Blanks(20), "Non Dely Documents:"});
        if (!shortForm) out_.print();
        out_.print({"Entered by             :"}, gfx::LineEnd::No);
        out_.setBold(true);
        out_.print({"  ", ui::asciiUpper(printing::TrimSpaces(gUserName)), "  ", "at ",
                    StampTime(gRunsheetCreateDate, false)});
        out_.setBold(false);
        if (!shortForm) {
            out_.print();
            out_.print();
        }
        out_.print({Blanks(10), "Verified by", Blanks(20), "Staff Signature"});
    }

    // The numbers going onto the run sheet's lines, and the statements of
    // the renumbering.
    std::vector<std::int64_t> numbersWritten() const {
        std::vector<std::int64_t> numbers;
        for (const LineStamp& stamp : writes_.stamps) numbers.push_back(stamp.number);
        if (const auto& renumbering = request_.renumbering)
            for (int page = renumbering->firstPage; page <= renumbering->lastPage; ++page)
                numbers.push_back(renumbering->firstNumber + (page - renumbering->firstPage));
        return numbers;
    }
    // Call after the stamps have been added: the update finds lines by PageNo, so lines stamped in
    // this print are renumbered too.
    void addRenumbering(std::vector<db::Connection::Statement>& statements, const std::string& user) const {
        const auto& renumbering = request_.renumbering;
        if (!renumbering) return;
        std::int64_t number = renumbering->firstNumber;
        for (int page = renumbering->firstPage; page <= renumbering->lastPage; ++page, ++number) {
            statements.push_back({kRenumberPage, {number, request_.date, request_.runsheetNo, page}, true});
            if (renumbering->logged)
                statements.push_back(
                    {kLogReprint, {request_.date, request_.runsheetNo, page, number, gBranchCode, user}, true});
        }
    }

    // Registrations never move a reprinting PC back: in "Print" every
    // page's number is registered, otherwise only one past the PC's
    // current number (or the first one of a PC without a row). Nothing is
    // written when a line of another run sheet carries one of the numbers
    // by now.
    bool write() {
        const std::vector<std::int64_t> numbers = numbersWritten();
        // A reprint that changes nothing succeeds without opening a transaction.
        if (numbers.empty() && writes_.registrations.empty() && writes_.missing.empty()) return true;
        db::Connection& month = *gMainConnection;
        db::Transaction transaction(month);
        const PrintedRunsheet runsheet{request_.runsheetNo, request_.date};
        // Lines of this run sheet are left aside, so a page can be reprinted under the number it
        // already carries.
        if (LockedDrsNoTaken(month, numbers, &runsheet)) {
            // Rolled back before the message, so the locks are not held while the box waits for
            // the user.
            transaction.rollback();
            place_.app.msgBox(DrsVerdictMessage(BarcodeDrsVerdict::AlreadyUsed), ui::MsgIcon::Information);
            return false;
        }
        std::optional<std::int64_t> current = CurrentDrsNo(month, gMachineId);
        for (std::int64_t number : writes_.registrations) {
            // With the PC at 610, reprinted pages numbered 609, 610 and 611 register only 611.
            // This relies on the numbers being in ascending order.
            if (request_.mode != "Print" && current && *current >= number) continue;
            db::Command registration(month, kRegister);
            registration.addInput("DRSNo", db::Value::Kind::Integer, number)
                .addInput("SystemId", db::Value::Kind::Text, gMachineId)
                .addInput("BranchCode", db::Value::Kind::Text, gBranchCode);
            registration.execute();
            current = number;
        }
        // The missing log takes the PC's date, while the reprint log takes the server's time in
        // its own statement.
        const db::DateTime today = FromLocal(PcToday(place_.app)).dateOnly();
        const std::string user = printing::TrimSpaces(gUserName);
        std::vector<db::Connection::Statement> statements;
        for (const LineStamp& stamp : writes_.stamps)
            statements.push_back({kStampLine, {stamp.page, stamp.number, stamp.lineId}, true});
        for (std::int64_t number : writes_.missing)
            statements.push_back({kLogMissing, {today, number, gBranchCode, gMachineId, user, today}, true});
        addRenumbering(statements, user);
        // Registrations, stamps and logs share this commit, so they are stored together or not at
        // all.
        transaction.commitWith(statements);
        return true;
    }

    // Held by reference, like the printer output, so the job must not outlive the callback it is
    // built in.
    const TextPrintPlace& place_;
    TextPrint& out_;
    PreprintRequest request_;
    PreprintWrites writes_;
    std::int64_t number_ = 0;
    double lineTop_ = 0;
    // Name of the last line printed by this job. It starts empty, so a reprint from page 2 writes
    // its first name in full even when page 1 ended with the same one.
    std::string previous_;
    bool pageStart_ = false;
};

// The job is built inside the callback with its own copy of the request, so its counters and
// collected writes start fresh. The page variables go through by reference, so the caller sees
// them change.
bool printPreprint(const TextPrintPlace& place, const PreprintRequest& request, int& firstPage, int& lastPage) {
    return printing::RunTextPrint(place.app, place.printers.current(), printing::StationTextPrintStyle(), 5,
                                  [&](TextPrint& out) {
                                      return PreprintJob(place, out, request).run(firstPage, lastPage);
                                  });
}

} // namespace

// Rounds up: 18 lines give 1 page, 19 give 2.
int PreprintPageCount(int lines) { return lines <= 0 ? 0 : (lines - 1) / kPreprintLinesPerPage + 1; }

// Only a space or tab starts a new word, so "O'NEIL-ROY STORES" becomes "O'neil-roy Stores".
std::string ProperCase(std::string_view text) {
    std::string result(text);
    bool wordStart = true;
    for (char& c : result) {
        const auto u = static_cast<unsigned char>(c);
        if (u == ' ' || u == '\t') {
            wordStart = true;
            continue;
        }
        // Bytes from 0x80 up are left as they are, which keeps multi-byte characters whole; they
        // still end the start of the word.
        if (u < 0x80) c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
        wordStart = false;
    }
    return result;
}

void PreparePreprintPrinter(gfx::Printers& printers) {
    gfx::Printer& printer = printers.current();
    printing::SelectPaperForm(printers, printer.deviceName(), "VKM3");
    if (gReportPrinterType == "LASER") {
        // The font is a copy, so the new size counts only once it is set back; its other
        // properties stay. Other printer types keep their font unchanged.
        gfx::Font font = printer.font();
        font.sizePoints = gLaserFontSize;
        printer.setFont(font);
    }
}

// The date is cut to the day because the queries compare RunsheetDate for equality. Names are
// printed as stored, under the full header.
bool PrintRunsheetPreprint(const TextPrintPlace& place, std::int64_t runsheetNo, std::string_view printMode,
                           const db::DateTime& runsheetDate, int& firstPage, int& lastPage, std::int64_t firstNumber,
                           const std::optional<PageRenumbering>& renumbering) {
    return printPreprint(
        place, {runsheetNo, std::string(printMode), runsheetDate.dateOnly(), firstNumber, false, renumbering},
        firstPage, lastPage);
}

// Differs only in the ditto flag, which selects the plain header, proper case names and the mark
// for repeated ones; numbering and writes are the same.
bool PrintRunsheetPreprintDitto(const TextPrintPlace& place, std::int64_t runsheetNo, std::string_view printMode,
                                const db::DateTime& runsheetDate, int& firstPage, int& lastPage,
                                std::int64_t firstNumber, const std::optional<PageRenumbering>& renumbering) {
    return printPreprint(
        place, {runsheetNo, std::string(printMode), runsheetDate.dateOnly(), firstNumber, true, renumbering},
        firstPage, lastPage);
}

} // namespace despatchly::runsheet
