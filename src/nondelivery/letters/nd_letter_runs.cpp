// The register rows each letter procedure prints, one job per letter, and the
// one way their failures are reported.

#include "nondelivery/letters/nd_letter.h"

#include <charconv>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/letters/nd_letter_layout.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/error.h"
#include "printing/paper_form_operations.h"
#include "printing/text_print_job.h"

namespace despatchly::nondelivery {

using letters::LetterForm;
using letters::PrintLetterOfRow;

namespace {

// A consignment can have several rows for the same day; the order makes the one with the lowest
// reference number the letter's row.
constexpr const char* kRowOfConsignment =
    "SELECT * FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? AND Destination = ? AND Status = ? "
    "ORDER BY ReferenceNo";
constexpr const char* kRowsOfDestination =
    "SELECT * FROM tab_NonDelivery WHERE NDDate = ? AND BranchCode = ? AND Status = ? AND Destination = ? "
    "ORDER BY ConsignNo, Destination, BranchCode, Status";
// Both ends of the range are included, and a lowest number above the highest matches nothing.
// Status is not a condition, as each letter follows its own row's.
constexpr const char* kRowsOfReferences =
    "SELECT * FROM tab_NonDelivery WHERE NDDate = ? AND BranchCode = ? AND ReferenceNo BETWEEN ? AND ? "
    "ORDER BY ReferenceNo, ConsignNo, Destination, BranchCode, Status";

// Drops the time of day, so the equality test on NDDate compares against the bare day.
db::Value DayOf(const db::DateTime& date) { return db::DateTime::date(date.year, date.month, date.day); }

// The consignment number as the number its column holds.
long long ConsignmentNumber(const std::string& text) {
    // The whole trimmed text must be a number: " 123 " gives 123, while "12A", empty text and a
    // value too large for long long raise error 13.
    const std::string trimmed = common::Trim(text);
    long long number = 0;
    const auto [end, failure] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    if (trimmed.empty() || failure != std::errc() || end != trimmed.data() + trimmed.size())
        throw ui::UiError(13, "Type mismatch");
    return number;
}

// The database compares text without regard to case; a status must match
// exactly, so rows of another spelling are dropped here.
db::Recordset RowsOfStatus(db::Recordset rows, const std::string& status) {
    // The kept rows are copied in their order into a new set with the same columns. A row stored
    // as "MISROUTE" is dropped when "Misroute" is asked for. RowOfConsignment uses the result
    // without moveFirst, so it relies on a new Recordset standing on its first row.
    std::vector<std::vector<db::Value>> kept;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        if (rows.field("Status").asText() == status) kept.push_back(rows.rows().at(rows.absolutePosition()));
    std::vector<std::string> columns;
    for (std::size_t i = 0; i < rows.fieldCount(); ++i) columns.push_back(rows.fieldName(i));
    return db::Recordset(std::move(columns), std::move(kept));
}

// The first row of a consignment's letter; none is an error.
db::Recordset RowOfConsignment(const db::DateTime& ndDate, const std::string& consignNo,
                               const std::string& destination, const std::string& status) {
    // The spelling is filtered before the first row is taken, so a differently spelled row with a
    // lower reference number cannot hide the right one.
    db::Recordset row = RowsOfStatus(
        common::gMainConnection->query(kRowOfConsignment, {DayOf(ndDate), ConsignmentNumber(consignNo), destination,
                                                           status}),
        status);
    // Raised as an error so that a missing row reaches the user through the same report as a print
    // failure.
    if (row.eof())
        throw ui::UiError(3021, "Either BOF or EOF is True, or the current record has been deleted. Requested "
                                "operation requires a current record.");
    return row;
}

// Shared by RunNdLetterPrint and PrintRows, so a failure reads the same whether it came from the
// query or the printing.
printing::TextPrintErrors LetterErrors(bool silentOn396) {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer not Connected. Please Contact Your Administrator";
    errors.notConnectedIcon = ui::MsgIcon::Critical;
    errors.notConnectedTitle = "Print Error";
    errors.silentOn396 = silentOn396;
    errors.separator = "------>";
    errors.otherIcon = ui::MsgIcon::None;
    errors.otherTitle = common::gAppTitle;
    return errors;
}

// Prints the letter of each row in turn, the first failure ending the run.
void PrintRows(ui::Application& app, gfx::Printers& printers, db::Recordset& rows, bool ownStatus,
               const std::string& status, bool silentOn396, const LetterForm& form) {
    // One TextPrint serves the run, and PrintLetterOfRow ends a job on it for each row. An
    // exception leaves the loop, so the rows after the failed one are not printed.
    printing::RunTextPrint(app, printers.current(), letters::LetterStyle(), LetterErrors(silentOn396),
                           [&](printing::TextPrint& out) {
                               // With ownStatus the kind comes from the row, so one run can mix
                               // reminders, returns and misroute notices; otherwise `status`
                               // applies to the whole run.
                               for (rows.moveFirst(); !rows.eof(); rows.moveNext())
                                   PrintLetterOfRow(out, rows, ownStatus ? rows.field("Status").asText() : status,
                                                    form);
                               return true;
                           });
}

} // namespace

void PrepareNdLetterPrinter(gfx::Printers& printers) {
    gfx::Printer& printer = printers.current();
    printing::SelectPaperForm(printers, printer.deviceName(), "VKM2");
    if (common::gReportPrinterType != "LASER") return;
    // Only the size of the current font is changed, so its other settings carry over. Printer
    // types other than "LASER" keep their font untouched.
    gfx::Font font = printer.font();
    font.sizePoints = common::gLaserFontSize;
    printer.setFont(font);
}

// kept_ is initialised before the body runs, so it takes hold of the printer before the letter
// form is selected. The other way round, it would keep the letter form as the printer's own.
NdLetterPaper::NdLetterPaper(gfx::Printers& printers) : kept_(printers.current()) {
    PrepareNdLetterPrinter(printers);
}

bool RunNdLetterPrint(ui::Application& app, gfx::Printers& printers, bool silentOn396,
                      const std::function<void()>& body) {
    // The TextPrint handed in is ignored, because the letter functions called in `body` open their
    // own on the same printer.
    return printing::RunTextPrint(app, printers.current(), letters::LetterStyle(), LetterErrors(silentOn396),
                                  [&](printing::TextPrint&) {
                                      body();
                                      return true;
                                  });
}

void PrintNdLetter(gfx::Printers& printers, const db::DateTime& ndDate, const std::string& consignNo,
                   const std::string& destination, const std::string& status, std::int16_t addressFlag) {
    gfx::Printer& printer = printers.current();
    try {
        // Looked up before the TextPrint is made, so a missing row fails before any output.
        const db::Recordset row = RowOfConsignment(ndDate, consignNo, destination, status);
        printing::TextPrint out(printer, letters::LetterStyle());
        LetterForm form;
        form.addressBlock = addressFlag == 1;
        PrintLetterOfRow(out, row, status, form);
    } catch (...) {
        // The job is cancelled here and the exception passed on unchanged, so the caller still
        // sees the error number it chooses its message by.
        printer.killDoc();
        throw;
    }
}

void PrintNdLetterReprint(ui::Application& app, gfx::Printers& printers, const db::DateTime& ndDate,
                          const std::string& consignNo, const std::string& destination, const std::string&,
                          const std::string& status) {
    // Needs no catch of its own, as RunNdLetterPrint handles what the body throws. Its result is
    // dropped, so the caller is not told whether the letter printed.
    RunNdLetterPrint(app, printers, false, [&] {
        const db::Recordset row = RowOfConsignment(ndDate, consignNo, destination, status);
        printing::TextPrint out(printers.current(), letters::LetterStyle());
        LetterForm form;
        form.consignWidth = 12;
        form.forwardWidth = 7;
        form.requestedOnFirstLine = true;
        PrintLetterOfRow(out, row, status, form);
    });
}

void PrintNdLettersByDestination(ui::Application& app, gfx::Printers& printers, const db::DateTime& ndDate,
                                 const std::string& branchCode, const std::string& destination,
                                 const std::string& status) {
    std::optional<db::Recordset> rows;
    // The query has its own run, so a database error is reported like a print failure. `rows` is
    // then still unset and the function returns without a second message.
    RunNdLetterPrint(app, printers, false, [&] {
        rows = RowsOfStatus(common::gMainConnection->query(
                                kRowsOfDestination, {DayOf(ndDate), common::Trim(branchCode), status, destination}),
                            status);
    });
    if (!rows || rows->eof()) return;
    LetterForm form;
    form.consignWidth = 12;
    form.requestedOnFirstLine = true;
    PrintRows(app, printers, *rows, false, status, false, form);
}

void PrintNdLettersByReference(ui::Application& app, gfx::Printers& printers, const db::DateTime& ndDate,
                               const std::string& branchCode, std::int32_t lowest, std::int32_t highest) {
    std::optional<db::Recordset> rows;
    // Error 396 is silent in this run and in the printing below, unlike the run by destination.
    RunNdLetterPrint(app, printers, true, [&] {
        rows = common::gMainConnection->query(kRowsOfReferences,
                                              {DayOf(ndDate), common::Trim(branchCode), lowest, highest});
    });
    if (!rows) return;
    // Unset rows mean the query failed and was dealt with above; an empty set means it worked and
    // found nothing, which is the case that gets the message.
    if (rows->eof()) {
        app.msgBox("Reference No Not Exist.......!", ui::MsgIcon::Information, common::gCompanyName);
        return;
    }
    LetterForm form;
    form.consignWidth = 12;
    // The empty status is not read, because ownStatus is true.
    PrintRows(app, printers, *rows, true, {}, true, form);
}

} // namespace despatchly::nondelivery
