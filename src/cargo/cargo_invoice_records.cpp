// The cargo invoice's records: Save (add, modify, delete), the next
// "Incoming" number and Load_Data, with the marking of the billed register
// rows.

#include "cargo/cargo_sheet.h"
#include "cargo/frm_gargo_invoice.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "platform/db/connection.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/text.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace despatchly::cargo {

using common::gMainConnection;
using common::Trim;

namespace {

// Takes the next "Incoming" number and moves the counter on in one step,
// inside the save's transaction, so two PCs adding at once get two numbers.
constexpr const char* kTakeNumber =
    "UPDATE Cargo_InvoiceNo_Master SET InvoiceNo = InvoiceNo + 1 RETURNING InvoiceNo - 1";
constexpr const char* kInsertHeader =
    "INSERT INTO tblCargoInvoice (InvoiceNo, InvoiceDate, InvoiceFrom, InvoiceTo, Weight, FromDate, ToDate, Type, "
    "GrandTotal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kInsertParticular =
    "INSERT INTO tblCargoInvoice_Particulars (InvoiceNo, InvoiceDate, Type, Particulars, Weight, Charge) "
    "VALUES (?, ?, ?, ?, ?, ?)";
constexpr const char* kInsertTcd =
    "INSERT INTO tblCargoInvoice_TCD (InvoiceNo, InvoiceDate, Type, TCD, Percentage, Amount) VALUES (?, ?, ?, ?, ?, ?)";
constexpr const char* kInsertReceipt =
    "INSERT INTO tblCargoInvoiceReceipt (InvoiceNo, ReceiptDate, BalanceAmount, Type) VALUES (?, ?, ?, ?)";
// The rows Reset sums: not invoiced, in the period, of at least the weight
// limit, from an origin of a state of the to city.
constexpr const char* kMarkBilled =
    "UPDATE Cargo_Cumulative_Report SET InvoiceStatus = 1, InvoiceNo = ? WHERE InvoiceStatus = 0 "
    "AND CargoDate >= ? AND CargoDate <= ? AND Weight >= ? "
    "AND Origin IN (SELECT CityCode FROM CityMaster WHERE State IN (SELECT State FROM CityMaster WHERE CityName = ?))";
// InvoiceDate appears twice: the first takes the new date, the one in WHERE is the date the row is
// stored under. Number and type identify the invoice and are not changed.
constexpr const char* kUpdateHeader =
    "UPDATE tblCargoInvoice SET InvoiceDate = ?, InvoiceFrom = ?, InvoiceTo = ?, Weight = ?, FromDate = ?, "
    "ToDate = ?, GrandTotal = ? WHERE InvoiceNo = ? AND InvoiceDate = ? AND Type = ?";
constexpr const char* kDeleteParticulars =
    "DELETE FROM tblCargoInvoice_Particulars WHERE InvoiceNo = ? AND InvoiceDate = ? AND Type = ?";
constexpr const char* kDeleteTcd = "DELETE FROM tblCargoInvoice_TCD WHERE InvoiceNo = ? AND InvoiceDate = ? AND Type = ?";
// Delete keeps the rows and sets Status to 1, after which the receipts' check for a live counter
// invoice no longer counts the invoice.
constexpr const char* kFlagHeader =
    "UPDATE tblCargoInvoice SET Status = 1 WHERE InvoiceNo = ? AND InvoiceDate = ? AND Type = ?";
constexpr const char* kFlagParticulars =
    "UPDATE tblCargoInvoice_Particulars SET Status = 1 WHERE InvoiceNo = ? AND InvoiceDate = ? AND Type = ?";
constexpr const char* kFlagTcd =
    "UPDATE tblCargoInvoice_TCD SET Status = 1 WHERE InvoiceNo = ? AND InvoiceDate = ? AND Type = ?";
// The invoice as Add and Modify leave it, and as Delete flags it: how a
// commit whose answer was lost is told made.
constexpr const char* kStoredHeader = "SELECT 1 FROM tblCargoInvoice WHERE InvoiceNo = ? AND InvoiceDate = ? "
                                      "AND Type = ? AND InvoiceFrom = ? AND InvoiceTo = ?";
constexpr const char* kFlaggedHeader =
    "SELECT 1 FROM tblCargoInvoice WHERE InvoiceNo = ? AND InvoiceDate = ? AND Type = ? AND Status = 1";
// Finds an invoice by number and type alone, whereas the updates also match its date; Load_Data
// therefore remembers the date it finds.
constexpr const char* kLoadHeader = "SELECT InvoiceDate, FromDate, ToDate, Weight, InvoiceFrom, InvoiceTo "
                                    "FROM tblCargoInvoice WHERE InvoiceNo = ? AND Type = ?";
constexpr const char* kLoadParticulars =
    "SELECT Particulars, Weight, Charge FROM tblCargoInvoice_Particulars WHERE InvoiceNo = ? AND Type = ?";
constexpr const char* kLoadTcd = "SELECT TCD, Percentage, Amount FROM tblCargoInvoice_TCD WHERE InvoiceNo = ? AND Type = ?";

constexpr const char* kMissingHeader = "Enter needed header details";
constexpr const char* kNoCounter = "There is No Cargo Invoice Number Settings. Kindly Contact Administrator";
constexpr const char* kNotFound = "Invoice Not Found";

db::Decimal number(const db::Value& value) { return value.isNull() ? db::Decimal() : value.asDecimal(); }

// An amount as its two-decimal column keeps it.
db::Decimal amount(const db::Decimal& value) { return value.rescaled(2); }

} // namespace

// The statement raises the counter and returns the value from before the raise: a counter of 41
// becomes 42 and the invoice gets 41. No row, or a null counter, gives nullopt. It must run on the
// connection whose transaction the caller holds, so that a rollback also puts the counter back.
std::optional<std::int64_t> frmGargoInvoice::Get_Invoice_Number(db::Connection& connection) {
    db::Recordset taken = connection.query(kTakeNumber);
    if (taken.eof() || taken.field(0).isNull()) return std::nullopt;
    return taken.field(0).asInteger();
}

// Collects the filled rows of either grid, for saving and for printing. The first row with blank
// text ends the list, so with text in rows 1, 2 and 4 only rows 1 and 2 are returned.
std::vector<frmGargoInvoice::Line> frmGargoInvoice::lines(const ui::SpreadGrid& grid) const {
    std::vector<Line> out;
    for (int row = 1; row <= grid.maxRows(); ++row) {
        const std::string text = Trim(grid.cellText(1, row));
        if (text.empty()) break;
        out.push_back({text, NumberIn(grid.cellText(2, row)), NumberIn(grid.cellText(3, row))});
    }
    return out;
}

// Writes the lines of both grids under the number, date and type of their header. The date must be
// the one the header is now stored under, since Modify and Delete later find the lines by it. The
// second column of sp1 is not rescaled, while that of sp2 is held to two decimals.
void frmGargoInvoice::insertLines(db::Connection& connection, const std::string& invoiceNo,
                                  const db::DateTime& date, const std::string& type) {
    for (const Line& line : lines(sp1))
        connection.execute(kInsertParticular, {invoiceNo, date, type, line.text, line.second, amount(line.third)});
    for (const Line& line : lines(sp2))
        connection.execute(kInsertTcd, {invoiceNo, date, type, line.text, amount(line.second), amount(line.third)});
}

// The date the stored row is found by. After Load_Data that is the loaded date, even when the
// picker has since been changed; without one, the picker's day is used.
db::DateTime frmGargoInvoice::addressedDate() const { return loadedDate_ ? *loadedDate_ : PickedDay(DTPInvoiceDate); }

// Only the three exact action texts do anything. The print question follows a successful save
// only, so after a refusal the entries can be corrected and saved again.
void frmGargoInvoice::Save() {
    const std::string action = cboAction.text();
    bool saved = false;
    if (action == "Add") saved = addInvoice();
    else if (action == "Modify") saved = modifyInvoice();
    else if (action == "Delete") saved = deleteInvoice();
    else return;
    if (saved) askToPrint();
}

bool frmGargoInvoice::addInvoice() {
    const std::string type = Trim(cboType.text()), from = Trim(CboInvoiceFrom.text()), to = Trim(CboInvoiceTo.text());
    const bool incoming = type == "Incoming";
    // An incoming invoice gets its number from the counter, so the number box may be blank for
    // that type only.
    if (type.empty() || from.empty() || to.empty() || (!incoming && Trim(txtInvoiceNumber.text()).empty())) {
        app().msgBox(kMissingHeader, ui::MsgIcon::Information);
        return false;
    }
    // The billed lines keep the number an outgoing invoice's number starts
    // with in a 64-bit column.
    constexpr std::int64_t kLargestBilled = std::numeric_limits<std::int64_t>::max();
    if (!incoming && !common::BoxWhole(txtInvoiceNumber, "Invoice No", kLargestBilled))
        return false;
    const db::DateTime date = PickedDay(DTPInvoiceDate);
    const db::Decimal grand = amount(NumberIn(txtgrandTotal.text()));
    db::Connection& connection = *gMainConnection;
    // Counter, header, lines, opening receipt and register marks are committed together, so a
    // rolled back invoice does not use up a number.
    db::Transaction transaction(connection);
    std::string invoiceNo = Trim(txtInvoiceNumber.text());
    if (incoming) {
        const std::optional<std::int64_t> taken = Get_Invoice_Number(connection);
        if (!taken) {
            // Rolled back before the message, so no transaction stays open while the user reads
            // it.
            transaction.rollback();
            app().msgBox(kNoCounter, ui::MsgIcon::Information);
            return false;
        }
        invoiceNo = std::to_string(*taken);
    }
    connection.execute(kInsertHeader, {invoiceNo, date, from, to, NumberIn(txtWeight.text()),
                                       PickedDay(DTPFromDate), PickedDay(DTPToDate), type, grand});
    insertLines(connection, invoiceNo, date, type);
    // The opening receipt row carries the full grand total as its balance; later receipts are
    // subtracted from it row by row.
    connection.execute(kInsertReceipt, {invoiceNo, date, grand, type});
    // Uses the same period, weight limit and to city as the header. Rows already marked are passed
    // over, so they keep the number of the invoice that billed them first.
    connection.execute(kMarkBilled, {common::TypedKey(invoiceNo), PickedDay(DTPFromDate),
                                     PickedDay(DTPToDate), NumberIn(txtWeight.text()), to});
    db::CommitOrReadBack(connection, {kStoredHeader, {invoiceNo, date, type, from, to}}, [&] { transaction.commit(); });
    txtInvoiceNumber.setText(invoiceNo);
    app().msgBox("Record Added", ui::MsgIcon::Information);
    return true;
}

// The header is updated in place, while its lines are deleted and written anew from the grids, so
// a removed or reordered line needs no tracking.
bool frmGargoInvoice::modifyInvoice() {
    const std::string invoiceNo = Trim(txtInvoiceNumber.text()), type = Trim(cboType.text()),
                      from = Trim(CboInvoiceFrom.text()), to = Trim(CboInvoiceTo.text());
    if (invoiceNo.empty() || type.empty() || from.empty() || to.empty()) {
        app().msgBox(kMissingHeader, ui::MsgIcon::Information);
        return false;
    }
    const db::DateTime date = PickedDay(DTPInvoiceDate), was = addressedDate();
    db::Connection& connection = *gMainConnection;
    db::Transaction transaction(connection);
    // The header goes first because its row count tells whether the invoice exists: 0 ends the
    // change before any line is deleted.
    if (connection.execute(kUpdateHeader,
                           {date, from, to, NumberIn(txtWeight.text()), PickedDay(DTPFromDate),
                            PickedDay(DTPToDate), amount(NumberIn(txtgrandTotal.text())),
                            invoiceNo, was, type}) == 0) {
        transaction.rollback();
        app().msgBox(kNotFound, ui::MsgIcon::Information);
        return false;
    }
    // The lines are still stored under the old date. If an invoice loaded as 3 April is moved to 5
    // April, the deletes look for the 3rd and the inserts write the 5th.
    connection.execute(kDeleteParticulars, {invoiceNo, was, type});
    connection.execute(kDeleteTcd, {invoiceNo, was, type});
    insertLines(connection, invoiceNo, date, type);
    db::CommitOrReadBack(connection, {kStoredHeader, {invoiceNo, date, type, from, to}}, [&] { transaction.commit(); });
    // The row now stands under the new date. With the old one kept here, a second Modify or Delete
    // would look for that and report the invoice not found.
    loadedDate_ = date;
    app().msgBox("Record Modified", ui::MsgIcon::Information);
    return true;
}

bool frmGargoInvoice::deleteInvoice() {
    const std::string invoiceNo = Trim(txtInvoiceNumber.text()), type = Trim(cboType.text());
    if (invoiceNo.empty() || type.empty()) {
        app().msgBox(kMissingHeader, ui::MsgIcon::Information);
        return false;
    }
    const db::DateTime was = addressedDate();
    db::Connection& connection = *gMainConnection;
    db::Transaction transaction(connection);
    if (connection.execute(kFlagHeader, {invoiceNo, was, type}) == 0) {
        transaction.rollback();
        app().msgBox(kNotFound, ui::MsgIcon::Information);
        return false;
    }
    connection.execute(kFlagParticulars, {invoiceNo, was, type});
    connection.execute(kFlagTcd, {invoiceNo, was, type});
    // Read back by the flag, as kStoredHeader does not look at Status and would match whether or
    // not the delete was stored.
    db::CommitOrReadBack(connection, {kFlaggedHeader, {invoiceNo, was, type}}, [&] { transaction.commit(); });
    app().msgBox("Record Deleted", ui::MsgIcon::Information);
    return true;
}

// Yes keeps the entries on the screen, because printInvoice reads them from the controls, and
// disables Update. No clears the screen.
void frmGargoInvoice::askToPrint() {
    if (app().msgBox("Do you want to PRINT this ?", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo) ==
        ui::MsgResult::Yes) {
        cmdPrint.setEnabled(true);
        cmdUpdate.setEnabled(false);
        printInvoice();
    } else {
        ClearAll();
    }
}

void frmGargoInvoice::Load_Data() {
    blnInvoiceLoaded = true;
    const std::string invoiceNo = Trim(txtInvoiceNumber.text()), type = Trim(cboType.text());
    if (db::Recordset header = gMainConnection->query(kLoadHeader, {invoiceNo, type}); !header.eof()) {
        const db::DateTime date = header.field(0).asDateTime().dateOnly();
        // Kept apart from the picker, which the user may change, so that Modify and Delete still
        // find the stored row.
        loadedDate_ = date;
        DTPInvoiceDate.setValue(PickerDay(date));
        if (!header.field(1).isNull()) DTPFromDate.setValue(PickerDay(header.field(1).asDateTime()));
        if (!header.field(2).isNull()) DTPToDate.setValue(PickerDay(header.field(2).asDateTime()));
        txtWeight.setText(NumberText(number(header.field(3))));
        selectCity(CboInvoiceFrom, header.field(4).asText());
        selectCity(CboInvoiceTo, header.field(5).asText());
    }
    // Both grids emptied first, so no line of an earlier invoice stays below.
    sp1.clearCells();
    sp2.clearCells();
    // Reads one table into one grid from row 1. Unlike the receipts grid, this one is not
    // lengthened, so rows past its last line are not shown. A null text gives a blank cell and a
    // null number counts as 0.
    const auto fill = [&](ui::SpreadGrid& grid, const char* sql) {
        int row = 0;
        for (db::Recordset rows = gMainConnection->query(sql, {invoiceNo, type}); !rows.eof() && row < grid.maxRows();
             rows.moveNext()) {
            ++row;
            grid.setCellText(1, row, rows.field(0).isNull() ? std::string{} : rows.field(0).asText());
            grid.setCellText(2, row, NumberText(number(rows.field(1))));
            grid.setCellText(3, row, NumberText(number(rows.field(2))));
        }
    };
    fill(sp1, kLoadParticulars);
    sp1.setFocus();
    fill(sp2, kLoadTcd);
    sp2.setFocus();
    DTPInvoiceDate.setFocus();
}

} // namespace despatchly::cargo
