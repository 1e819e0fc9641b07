// The invoice screen's steps after Show: the cargo invoices made from the
// delivery list, the invoice list, its upload and print walk, the exports,
// and the statements of the screen's period.

#include "invoices/frm_delvy_exp_invoice.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "invoices/cargo_invoice_creation.h"
#include "invoices/cargo_invoice_pdf.h"
#include "invoices/cargo_invoice_print.h"
#include "invoices/expense_report_lists.h"
#include "invoices/expense_statements.h"
#include "invoices/statement_reference.h"
#include "platform/db/command.h"
#include "platform/gfx/print_error.h"
#include "platform/sys/folders.h"
#include "platform/sys/replace_file.h"
#include "platform/ui/application.h"
#include "shell/server_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace despatchly::invoices {

using namespace common;

namespace {

// The width fillGrid gets for the text columns of the invoice list built in ShowInvoiceList.
constexpr double kInvoiceTextWidth = 1800;

constexpr const char* kEInvoice = "SP_DELIVERY_CHARGE_EINVOICE";
constexpr const char* kShowInvoicesFirst = "Show Inv Details first";
constexpr const char* kShowIncomingFirst = "Show the Incoming consignments before creating invoices";

// The invoice list's columns after SLNO, each read as the kind the table
// declares it so both engines present it alike. An invoice number or a
// status is a whole number shown as text: neither given decimals nor summed
// in the totals line.
enum class ListKind { Date, Whole, Amount, Text };
// `column` goes into the SELECT list, `caption` is the grid heading, and `kind` picks the
// conversion made by AsListKind.
struct ListColumn {
    const char* column;
    const char* caption;
    ListKind kind;
};
// The order here is the order of the SELECT list, of the fields read back and of the grid columns.
// Entry i stands in grid column i + 1, as SLNO takes column 0: INV_NO is entry 1 and so column 2
// (kInvNoCol), API_STATUS is entry 17 and so column 18 (kApiStatusCol). Inserting or moving an
// entry shifts the positions below, which must be changed with it.
constexpr std::array<ListColumn, 19> kInvoiceColumns = {{{"TRAN_DATE", "TRAN_DATE", ListKind::Date},
                                                         {"INV_NO", "INV_NO", ListKind::Whole},
                                                         {"INV_DATE", "INV_DATE", ListKind::Date},
                                                         {"INV_TO", "INV_TO", ListKind::Text},
                                                         {"Destination", "DESTINATION", ListKind::Text},
                                                         {"FROM_DATE", "FROM_DATE", ListKind::Date},
                                                         {"TO_DATE", "TO_DATE", ListKind::Date},
                                                         {"INV_AMOUNT", "INV_AMOUNT", ListKind::Amount},
                                                         {"IGST_STATUS", "IGST_STATUS", ListKind::Whole},
                                                         {"IGST_RATE", "IGST_RATE", ListKind::Amount},
                                                         {"IGST_AMT", "IGST_AMT", ListKind::Amount},
                                                         {"CGST_TAX_RATE", "CGST_TAX_RATE", ListKind::Amount},
                                                         {"CGST_TAX_AMT", "CGST_TAX_AMT", ListKind::Amount},
                                                         {"SGST_TAX_RATE", "SGST_TAX_RATE", ListKind::Amount},
                                                         {"SGST_TAX_AMT", "SGST_TAX_AMT", ListKind::Amount},
                                                         {"TOTAL_AMOUNT", "TOTAL_AMOUNT", ListKind::Amount},
                                                         {"GST_ID", "GST_ID", ListKind::Text},
                                                         {"API_STATUS", "API_STATUS", ListKind::Whole},
                                                         {"GST_IRN", "GST_IRN", ListKind::Text}}};
// Positions in the invoice list.
constexpr int kInvNoCol = 2, kInvToCol = 4, kDestinationCol = 5, kIgstStatusCol = 9, kIgstRateCol = 10,
              kIgstAmtCol = 11, kCgstRateCol = 12, kCgstAmtCol = 13, kSgstRateCol = 14, kSgstAmtCol = 15,
              kApiStatusCol = 18;

// The invoices whose whole period lies within the screen's, in the order
// they were made.
std::string InvoiceListQuery() {
    // Only the constant column names are joined into the text; the two dates are bound by the
    // caller, From first and To second. An invoice that reaches outside the screen's period at
    // either end is left out: with the screen on the 1st to the 15th, one made for the 10th to the
    // 20th is not listed.
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < kInvoiceColumns.size(); ++i)
        sql += (i ? ", " : "") + std::string(kInvoiceColumns[i].column);
    return sql + " FROM VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS WHERE FROM_DATE >= ? AND TO_DATE <= ? "
                 "ORDER BY TRAN_ID";
}

// Turns a field into the value the grid shows for its kind. A null stays null for every kind, so
// an invoice without a GST_IRN, say, is never converted.
db::Value AsListKind(const db::Value& v, ListKind kind) {
    if (v.isNull()) return v;
    switch (kind) {
    case ListKind::Date: return v.asDateTime().dateOnly();
    // Goes through a string on purpose: fillGrid presents a column by the kind of its values, and
    // a number here would be treated as a figure to be summed.
    case ListKind::Whole: return db::Value(std::to_string(v.asInteger()));
    case ListKind::Amount: return v.asDecimal(2);
    case ListKind::Text: return v.asText();
    }
    // Reached only by a value outside the four kinds; the switch returns for each of them.
    return v;
}

// The origins left out of a run, each named.
std::string ChangedOriginsText(const std::vector<std::string>& origins) {
    // Expects at least one origin, which the caller checks. Origins A and B give "A, B" and
    // "their"; A alone gives "A" and "its".
    std::string names;
    for (const std::string& origin : origins) names += (names.empty() ? "" : ", ") + origin;
    return "No invoice was made for " + names + ": " + (origins.size() == 1 ? "its" : "their") +
           " consignments changed since Show (invoiced on another PC, or no longer delivered as shown). "
           "Show them again.";
}

std::string InvoicesSent(int count) {
    return count == 1 ? "1 invoice was sent." : std::to_string(count) + " invoices were sent.";
}

} // namespace

// Takes the origins from the stations ticked in lstDestn and the lines from the grid, hands both
// to WriteCargoInvoices with the period, and turns the outcome into messages and button states.
void frmDelvyExpInvoice::CreateCargoInvoices() {
    // The lines are read from fixed columns further down, and those positions are right only for
    // the delivery list.
    if (gridHolds_ != GridList::Deliveries) {
        app().msgBox(kShowIncomingFirst, ui::MsgIcon::Information);
        return;
    }
    if (app().msgBox("Do You Want to Generate Invoice", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo) !=
        ui::MsgResult::Yes)
        return;
    std::vector<InvoiceOrigin> origins;
    for (int i = 0; i < lstDestn.listCount(); ++i) {
        if (!lstDestn.selected(i)) continue;
        const std::string entry = lstDestn.list(i);
        // The name starts at position 11 of the entry, behind the code. The length test is needed
        // because substr(11) throws on an entry shorter than 11 characters; such an entry gets an
        // empty name.
        origins.push_back({StationCode(entry), Trim(entry.size() > 11 ? entry.substr(11) : std::string())});
    }
    std::vector<DeliveryLine> lines;
    // GridRowCount counts the records only, so the totals line under them does not become a
    // delivery line.
    for (int r = 0; r < GridRowCount; ++r)
        lines.push_back({CellGrid1.CellText(r, 1), CellGrid1.CellText(r, 2), CellGrid1.CellText(r, 3),
                         CellGrid1.CellText(r, 4), CellGrid1.CellText(r, 6)});
    // The bar shows while the run lasts, however it ends; it counts the
    // lines walked and starts again after 99.
    struct ShownWhileRunning {
        ui::ProgressBar& bar;
        // Covers the way out by an exception from WriteCargoInvoices, where the call that hides
        // the bar after the run is not reached.
        ~ShownWhileRunning() { bar.setVisible(false); }
    } progress{prgBar};
    prgBar.setVisible(true);
    const CreationOutcome outcome =
        WriteCargoInvoices(*gMainConnection, dateOf(dtpFromDate), dateOf(dtpToDate), origins, lines, [this] {
            // Called back by WriteCargoInvoices as it goes. The value wraps to 1 instead of
            // reaching max: with a max of 100, 98 steps to 99 and 99 steps to 1.
            prgBar.setValue(prgBar.value() + 1 == prgBar.max() ? 1 : prgBar.value() + 1);
        });
    // Hidden here already, as the guard acts only at the end of the method and the bar would
    // otherwise stay up behind the message boxes.
    prgBar.setVisible(false);
    // Told before the end of the run is examined, so the origins left out are named even when the
    // run then stopped on a failure.
    if (!outcome.changedOrigins.empty())
        app().msgBox(ChangedOriginsText(outcome.changedOrigins), ui::MsgIcon::Exclamation);
    // The two cases that return leave the buttons as they were, so Create can be tried again; only
    // a completed run goes on to the invoice buttons.
    switch (outcome.end) {
    case CreationOutcome::End::NoNumberSeries:
        app().msgBox("There is No Starting and Ending Number Settings for this Branch. Kindly Contact Administrator",
                     ui::MsgIcon::Information);
        return;
    case CreationOutcome::End::Failed:
        app().msgBox("The invoice of " + outcome.failedOrigin + " was not created: " + outcome.error + "\n" +
                         std::to_string(outcome.invoices) + " invoice(s) were created before it.",
                     ui::MsgIcon::Critical);
        return;
    case CreationOutcome::End::Completed: break;
    }
    // Not shown when no invoice was made and origins were left out, since the message before it
    // has said so. With 2 invoices made and 1 origin left out, both messages appear.
    if (outcome.invoices > 0 || outcome.changedOrigins.empty())
        app().msgBox("Cargo Invoice generated.", ui::MsgIcon::Information);
    // The grid still holds the delivery list after the run, so gridHolds_ would let it through
    // again; the disabled button is what keeps the same list from being run twice.
    cmdInvCreate.setEnabled(false);
    for (ui::CommandButton* button : {&cmdPrint, &cmdInvPDF, &cmdInvoice}) button->setVisible(true);
    cmdInvExcel.setEnabled(true);
    cmdShow.setFocus();
}

// Empties the grid first, then fills it for the incoming type only. For the outgoing type it ends
// with an empty grid and gridHolds_ at Nothing, yet Print and PDF are still enabled and shown.
void frmDelvyExpInvoice::ShowInvoiceList() {
    GridRowCount = 0;
    const bool in = type() == kIncoming;
    if (!in) SetOutgoingGridHeadings();
    CellGrid1.ClearAll();
    // Reset before the query, so that if the database throws, no later step takes the emptied grid
    // for a list.
    gridHolds_ = GridList::Nothing;
    if (in) {
        std::vector<std::vector<db::Value>> rows;
        db::Recordset found = gMainConnection->query(InvoiceListQuery(), {dateOf(dtpFromDate), dateOf(dtpToDate)});
        for (std::int64_t serial = 1; !found.eof(); found.moveNext(), ++serial) {
            // The serial number goes in first, which is what moves each field c to grid column c +
            // 1.
            std::vector<db::Value> row{serial};
            // Fields are read by position, relying on the query having been built from the same
            // table.
            for (std::size_t c = 0; c < kInvoiceColumns.size(); ++c)
                row.push_back(AsListKind(found.field(c), kInvoiceColumns[c].kind));
            rows.push_back(std::move(row));
        }
        // SLNO plus the 19 captions makes 20, matching the 20 values of each row.
        std::vector<std::string> captions{"SLNO"};
        for (const ListColumn& column : kInvoiceColumns) captions.emplace_back(column.caption);
        fillGrid(db::Recordset(std::move(captions), std::move(rows)), kInvoiceTextWidth, false);
        // Set only once the grid is filled. A period without invoices also counts as an invoice
        // list: the upload and the walks then simply find no ticked row.
        gridHolds_ = GridList::Invoices;
    }
    for (ui::CommandButton* button : {&cmdPrint, &cmdInvPDF}) {
        button->setEnabled(true);
        button->setVisible(true);
    }
}

// The grid gives its cells back as text, so the number is parsed from the start of that text.
double frmDelvyExpInvoice::cellNumber(int row, int col) { return LeadingNumber(CellGrid1.CellText(row, col)); }

// Amounts and rates stay decimals all the way instead of passing through a double, which cannot
// hold most two-decimal values exactly.
db::Decimal frmDelvyExpInvoice::cellAmount(int row, int col) { return LeadingDecimal(CellGrid1.CellText(row, col)); }

// The ticked invoices not yet uploaded, in the order shown; a failure stops
// the walk and names its invoice. The list is read again afterwards so the
// statuses shown are the server's.
void frmDelvyExpInvoice::UploadEInvoices() {
    if (gridHolds_ != GridList::Invoices) {
        app().msgBox(kShowInvoicesFirst, ui::MsgIcon::Information);
        return;
    }
    if (app().msgBox("Are You Sure To Upload Delivery E-Invoice", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo) !=
        ui::MsgResult::Yes) {
        cmdExit.setFocus();
        return;
    }
    int sent = 0;
    std::string failure;
    const int rows = CellGrid1.Rows();
    // Ends at the first failure: the catch below always leaves `failure` non-empty.
    for (int r = 0; r < rows && failure.empty(); ++r) {
        CellGrid1.Row(r);
        // A status other than 0 means the invoice has been uploaded; a ticked row like that is
        // passed over and not counted as sent.
        if (!CellGrid1.RowChecked(r) || cellNumber(r, kApiStatusCol) != 0) continue;
        const std::string invoiceNo = Trim(CellGrid1.CellText(r, kInvNoCol));
        try {
            db::Command upload(*gMainConnection, kEInvoice);
            upload.addInput("InvNo", db::Value::Kind::Text, invoiceNo)
                .addInput("InvTo", db::Value::Kind::Text, Trim(CellGrid1.CellText(r, kInvToCol)))
                .addInput("User", db::Value::Kind::Text, gUserName);
            upload.execute();
            // Counted only after execute has returned, so the invoice that failed is not in the
            // number told.
            ++sent;
        } catch (const std::exception& e) {
            // The gateway's refusal names its invoice already; any other
            // failure is named here.
            const std::string named = "The invoice " + invoiceNo + " ";
            const std::string why = e.what();
            // For invoice 52, an error "timeout" becomes "The invoice 52 was not uploaded:
            // timeout", while one that begins "The invoice 52 " is shown unchanged. The space
            // closing `named` keeps 52 from matching a text about 520.
            failure = why.starts_with(named) ? why : named + "was not uploaded: " + why;
        }
    }
    // The count is told in each case, so after a failure the user knows how many went out before
    // it. The last branch is reached when nothing was ticked or the ticked ones were uploaded
    // before.
    if (!failure.empty())
        app().msgBox(failure + "\n" + InvoicesSent(sent), ui::MsgIcon::Critical);
    else if (sent > 0)
        app().msgBox("Successfully Data Uploaded. Please check it GST Portal\n" + InvoicesSent(sent),
                     ui::MsgIcon::Information);
    else
        app().msgBox(InvoicesSent(0), ui::MsgIcon::Information);
    ShowInvoiceList();
}

void frmDelvyExpInvoice::walkTickedInvoices(const char* failed,
                                            const std::function<void(const CargoInvoiceArguments&)>& step) {
    // For the outgoing type there is no invoice list to walk: no step runs, nothing is told, and
    // only the focus moves.
    if (type() == kIncoming) {
        if (gridHolds_ != GridList::Invoices) {
            app().msgBox(kShowInvoicesFirst, ui::MsgIcon::Information);
        } else {
            for (int r = 0; r < GridRowCount; ++r) {
                if (!CellGrid1.RowChecked(r)) continue;
                // Filled by position, so the order must be that of the struct. It takes the SGST
                // pair before the CGST pair, the reverse of the grid, where CGST stands in columns
                // 12 and 13 and SGST in 14 and 15.
                const CargoInvoiceArguments arguments{
                    Trim(CellGrid1.CellText(r, kInvToCol)),
                    static_cast<std::int32_t>(std::llround(cellNumber(r, kInvNoCol))),
                    Trim(CellGrid1.CellText(r, kDestinationCol)),
                    static_cast<std::int16_t>(std::lround(cellNumber(r, kIgstStatusCol))),
                    cellAmount(r, kIgstRateCol),
                    cellAmount(r, kIgstAmtCol),
                    cellAmount(r, kSgstRateCol),
                    cellAmount(r, kSgstAmtCol),
                    cellAmount(r, kCgstRateCol),
                    cellAmount(r, kCgstAmtCol)};
                try {
                    step(arguments);
                } catch (const std::exception& e) {
                    app().msgBox("The invoice " + std::to_string(arguments.invoiceNo) + " was not " + failed + ": " +
                                     e.what(),
                                 ui::MsgIcon::Critical);
                    // Rows below the failed one are not tried; the steps already run for rows
                    // above it stand.
                    break;
                }
            }
        }
    }
    // Done however the walk ended, also when the wrong list was in the grid. The button is enabled
    // first so that it can take the focus.
    cmdExit.setEnabled(true);
    cmdExit.setFocus();
}

void frmDelvyExpInvoice::PrintCheckedInvoices() {
    // An invoice with nothing to print returns without throwing, so the walk goes on to the next
    // ticked row; a printer or database error ends it.
    walkTickedInvoices("printed", [this](const CargoInvoiceArguments& a) {
        PrintCargoInvoice(a.origin, a.invoiceNo, a.originName, a.igstStatus, a.igstRate, a.igstAmount, a.sgstRate,
                          a.sgstAmount, a.cgstRate, a.cgstAmount);
    });
}

// Each ticked invoice as its PDF file; a picture missing from the program
// folder is told once, then where the files went.
void frmDelvyExpInvoice::WriteCheckedInvoicePdfs() {
    int written = 0;
    std::vector<std::filesystem::path> leftOut;
    walkTickedInvoices("written", [&](const CargoInvoiceArguments& a) {
        std::optional<std::vector<std::filesystem::path>> missing =
            WriteCargoInvoicePdf(a.origin, a.invoiceNo, a.originName, a.igstStatus, a.igstRate, a.igstAmount,
                                 a.sgstRate, a.sgstAmount, a.cgstRate, a.cgstAmount);
        // No value means no file was made, for lack of content or because the file could not be
        // written. Both return normally, so the walk goes on; a database error is thrown and stops
        // it.
        if (!missing) return;
        ++written;
        // Keeps each picture once: three invoices written without the same picture give one
        // message, not three.
        for (std::filesystem::path& picture : *missing)
            if (std::ranges::find(leftOut, picture) == leftOut.end()) leftOut.push_back(std::move(picture));
    });
    for (const std::filesystem::path& picture : leftOut)
        app().msgBox("The picture " + picture.string() + " is missing or is not a bitmap: the invoice PDF was written "
                     "without it.",
                     ui::MsgIcon::Information);
    // Without this the user would be told of 0 files saved to a folder that may not exist.
    if (written == 0) return;
    // The same call with the same arguments as in WriteCargoInvoicePdf, so the folder named is the
    // one written to.
    const std::string folder = CargoInvoicePdfFolder(sys::dataFolder(), gMonthDatabase).string();
    app().msgBox(written == 1 ? "1 PDF file was saved to " + folder + "."
                              : std::to_string(written) + " PDF files were saved to " + folder + ".",
                 ui::MsgIcon::Information);
}

std::optional<CargoInvoiceContent> frmDelvyExpInvoice::invoiceContent(const CargoInvoiceArguments& arguments) {
    CargoInvoiceContent content = ReadCargoInvoice(*gMainConnection, arguments, dateOf(dtpFromDate), dateOf(dtpToDate));
    switch (content.found) {
    // Returns without a message, unlike the missing invoice row below: an invoice with no lines in
    // the period is passed over quietly.
    case CargoInvoiceContent::Found::NoLines: return std::nullopt;
    case CargoInvoiceContent::Found::NoInvoiceRow:
        app().msgBox("The invoice " + content.invoiceNoText + " is no longer among the cargo invoices: show the "
                     "invoice details again.",
                     ui::MsgIcon::Information);
        return std::nullopt;
    case CargoInvoiceContent::Found::Complete: break;
    }
    return content;
}

void frmDelvyExpInvoice::PrintCargoInvoice(const std::string& strOrigin, std::int32_t lngInvNo,
                                           const std::string& strDestn, std::int16_t intIgstStatus,
                                           const db::Decimal& dblIgstRate, const db::Decimal& dblIgstAmt, const db::Decimal& dblSgstRate,
                                           const db::Decimal& dblSgstAmt, const db::Decimal& dblCgstRate, const db::Decimal& dblCgstAmt) {
    UseRunsheetPrinter(printers());
    const std::optional<CargoInvoiceContent> content =
        invoiceContent({strOrigin, lngInvNo, strDestn, intIgstStatus, dblIgstRate, dblIgstAmt, dblSgstRate,
                        dblSgstAmt, dblCgstRate, dblCgstAmt});
    if (!content) return;
    // The print stamp takes the server's clock, not that of this PC.
    const db::DateTime now = shell::GetServerDate();
    PrintCargoInvoiceCopy(printers(), programFolder(), *content,
                          DateText(now, "dd-MMM-yy") + " " + shell::TimeOfDayText(now).substr(0, 8));
}

std::optional<std::vector<std::filesystem::path>> frmDelvyExpInvoice::WriteCargoInvoicePdf(
    const std::string& strOrigin, std::int32_t lngInvNo, const std::string& strDestn, std::int16_t intIgstStatus,
    const db::Decimal& dblIgstRate, const db::Decimal& dblIgstAmt, const db::Decimal& dblSgstRate, const db::Decimal& dblSgstAmt, const db::Decimal& dblCgstRate,
    const db::Decimal& dblCgstAmt) {
    UseRunsheetPrinter(printers());
    // A new writer for each invoice, made before the content is read; clPDF is therefore replaced
    // even when no file follows.
    clPDF = std::make_unique<pdf::clsPdfWriter>();
    const std::optional<CargoInvoiceContent> content =
        invoiceContent({strOrigin, lngInvNo, strDestn, intIgstStatus, dblIgstRate, dblIgstAmt, dblSgstRate,
                        dblSgstAmt, dblCgstRate, dblCgstAmt});
    if (!content) return std::nullopt;
    // Set as soon as there is content, before the file is written, and so also when the writing
    // fails. PrnHead prints this value.
    CurrentInvoiceNo = content->invoiceNoText;
    const std::filesystem::path data = sys::dataFolder();
    const std::filesystem::path folder = CargoInvoicePdfFolder(data, gMonthDatabase);
    const std::filesystem::path file = folder / CargoInvoicePdfName(lngInvNo, strOrigin);
    std::vector<std::filesystem::path> leftOut;
    try {
        // The writer is given the path `part` that replaceFile supplies, not `file` itself. The
        // list of pictures left out comes back through the captured variable.
        sys::replaceFile(file, [&](const std::filesystem::path& part) {
            leftOut = WriteCargoInvoicePdfFile(*clPDF, part, programFolder(), *content);
        });
    } catch (const std::exception& e) {
        clPDF = std::make_unique<pdf::clsPdfWriter>();  // lets go of the file begun
        app().msgBox("The file " + file.string() + " could not be written: " + e.what(), ui::MsgIcon::Critical);
        return std::nullopt;
    }
    // An empty list means the file was written with all its pictures; that differs from nullopt,
    // which means there is no file.
    return leftOut;
}

void frmDelvyExpInvoice::PrnHead(printing::TextPrint& out, int intPNo, const std::string& strPCode,
                                 const std::string& strPCName, const std::string& strInvDate,
                                 const std::string& strGstId) {
    // The invoice number is not a parameter but whatever CurrentInvoiceNo holds, so it must be set
    // before this is called.
    PrintInvoiceStatementHeading(app(), out, {strPCode, dateOf(dtpFromDate), dateOf(dtpToDate)},
                                 {intPNo, strPCName, strInvDate, strGstId, CurrentInvoiceNo});
}

// A failed print leaves Print enabled, except a job cancelled for a page
// property set inside a page; a refused statement number stops it before
// its first line.
bool frmDelvyExpInvoice::PrintOutgoingStatement(const std::string& code) {
    const StatementRequest request{code, dateOf(dtpFromDate), dateOf(dtpToDate)};
    // Starts as true so that a failure before PrintOutgoing returns, of whatever kind, counts as
    // one after which printing may be tried again.
    bool offerPrintAgain = true;
    const bool printed = printStatement([&](printing::TextPrint& out) {
        try {
            const bool done = PrintOutgoing(app(), out, request, {&CurrentInvoiceNo, true});
            // Cleared on any normal return, including a `done` of false: having nothing to print
            // is not a failed print.
            offerPrintAgain = false;
            return done;
        } catch (const gfx::PrintError& e) {
            offerPrintAgain = e.kind() != gfx::PrintErrorKind::PagePropertyInsidePage;
            // Only the flag is settled here; the error goes on to printStatement, whose result
            // decides what this method returns.
            throw;
        }
    }) == Statement::Printed;
    // Only ever enables the button; when no retry is offered its state is left alone.
    if (offerPrintAgain) cmdPrint.setEnabled(true);
    return printed;
}

std::string frmDelvyExpInvoice::NextRoInvoiceNo(const std::string& code) {
    return GetInvoiceNo(code, dateOf(dtpFromDate));
}

void frmDelvyExpInvoice::ExportGridForPeriod(const std::string& stem) {
    // Both dates of the screen go into the name, each with its own underscore: a period from 1 to
    // 15 April gives the stem followed by _01Apr and _15Apr, each with its two-digit year.
    // gridHolds_ is not consulted, as any list may be exported.
    CellGrid1.ExportGrid(stem + DateText(dateOf(dtpFromDate), "_ddMMMyy") + DateText(dateOf(dtpToDate), "_ddMMMyy"),
                         true, false);
    CellGrid1.setFocus();
}

} // namespace despatchly::invoices
