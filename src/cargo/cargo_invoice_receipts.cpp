// The cargo invoice's receipts: the opening balance and each amount
// received with the balance left, kept per invoice number and type, and the
// same payment recorded against a counter invoice of the opposite type.

#include "cargo/cargo_grids.h"
#include "cargo/cargo_sheet.h"
#include "cargo/frm_gargo_invoice.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace despatchly::cargo {

using common::gMainConnection;
using common::Trim;

namespace {

// Sp3's columns count from 1. Row 0 holds the headings and row 1 the opening balance, so the
// receipts proper begin at row 2.
constexpr int kBalance = 1, kDate = 2, kReceipt = 3;
constexpr int kReceiptRows = 50;

// Smallest amount first: the opening row, whose amount is 0, leads.
constexpr const char* kLoad = "SELECT BalanceAmount, ReceiptDate, Amount FROM tblCargoInvoiceReceipt "
                              "WHERE InvoiceNo = ? AND Type = ? ORDER BY Amount, ReceiptDate, BalanceAmount DESC";
constexpr const char* kDelete = "DELETE FROM tblCargoInvoiceReceipt WHERE InvoiceNo = ? AND Type = ?";
constexpr const char* kInsert =
    "INSERT INTO tblCargoInvoiceReceipt (InvoiceNo, ReceiptDate, BalanceAmount, Amount, Type) VALUES (?, ?, ?, ?, ?)";
// The invoice holding as many receipt rows as the save wrote: how a commit
// whose answer was lost is told made.
constexpr const char* kStoredReceipts =
    "SELECT 1 FROM (SELECT COUNT(*) AS n FROM tblCargoInvoiceReceipt WHERE InvoiceNo = ? AND Type = ?) c WHERE n = ?";
constexpr const char* kLiveInvoice = "SELECT COUNT(*) FROM tblCargoInvoice WHERE InvoiceNo = ? AND Type = ? "
                                     "AND Status = 0";

// Any other type, a blank one included, gives an empty string, which makes updateReceipts refuse a
// counter invoice.
std::string opposite(const std::string& type) {
    if (type == "Incoming") return "Outgoing";
    if (type == "Outgoing") return "Incoming";
    return {};
}

// Day and month are padded to two digits, so 5 March 2024 becomes 05/03/2024, the form cellDate
// reads back when the rows are saved.
std::string slashed(const db::DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
    return text;
}

// A date cell's "dd/mm/yyyy"; none when empty.
std::optional<db::DateTime> cellDate(const std::string& text) {
    int day = 0, month = 0, year = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d", &day, &month, &year) != 3) return std::nullopt;
    return db::DateTime::date(year, month, day);
}

// A cell's amount as its two-decimal column keeps it.
db::Value amount(const ui::SpreadGrid& grid, int col, int row) { return NumberIn(grid.cellText(col, row)).rescaled(2); }

// The balance after a row's receipt: the row above's balance less it.
db::Decimal balanceAt(const ui::SpreadGrid& grid, int row) {
    // Needs row 2 or later, because row 1 has only the headings above it. With 1000 above and a
    // receipt of 250 the result is 750.
    return NumberIn(grid.cellText(kBalance, row - 1)) - NumberIn(grid.cellText(kReceipt, row));
}

} // namespace

void frmGargoInvoice::buildReceipt() {
    FraReceipt.setCaption("Receipt");
    FraReceipt.move(1200, 1200, 9000, 5400);
    FraReceipt.setVisible(false);
    for (ui::Control* control : std::initializer_list<ui::Control*>{&Sp3, &cmdRUpdate, &cmdRClose, &cmdRReset})
        control->setContainer(&FraReceipt);
    Sp3.setMaxCols(3);
    Sp3.setMaxRows(kReceiptRows);
    const char* headings[] = {"Balance Amount", "Date", "Receipt"};
    for (int col = 1; col <= 3; ++col) {
        Sp3.setCellText(col, 0, headings[col - 1]);
        Sp3.setColWidth(col, 2600);
    }
    Sp3.setColumnCellType(kBalance, ui::SpreadCellType::Number);
    Sp3.setColumnCellType(kDate, ui::SpreadCellType::Date);
    Sp3.setColumnCellType(kReceipt, ui::SpreadCellType::Number);
    Sp3.setRowHeight(300);
    Sp3.move(120, 240, 8760, 4320);
    PlaceButtonRow({{&cmdRUpdate, "&Update"}, {&cmdRClose, "&Close"}, {&cmdRReset, "&Reset"}}, 2400, 4740, 1500);
}

void frmGargoInvoice::wireReceipt() {
    cmdReceipt.onClick = [this] { openReceipt(); };
    cmdRReset.onClick = [this] { resetReceipt(); };
    // Closing writes nothing, and openReceipt reloads the grid from the table, so entries not
    // stored with Update are gone at the next opening.
    cmdRClose.onClick = [this] { FraReceipt.setVisible(false); };
    cmdRUpdate.onClick = [this] { updateReceipts(); };
    Sp3.onEditMode = [this](int col, int row, bool starting, bool) {
        if (!starting) receiptEdited(col, row);
    };
    Sp3.onKeyDown = [this](int& keyCode, int) { receiptKey(keyCode); };
    RefuseLargeNumbers(Sp3);
}

void frmGargoInvoice::openReceipt() {
    if (Trim(txtInvoiceNumber.text()).empty()) {
        app().msgBox("Invoice number is empty", ui::MsgIcon::Information);
        return;
    }
    FraReceipt.setVisible(true);
    resetReceipt();
}

// Goes back to the stored receipts. An earlier load may have lengthened the grid, and Load_Receipt
// writes only the rows it finds, so size and cells are reset first or old rows would remain below.
void frmGargoInvoice::resetReceipt() {
    Sp3.setMaxRows(kReceiptRows);
    Sp3.clearCells();
    Load_Receipt();
}

void frmGargoInvoice::Load_Receipt() {
    db::Recordset rows =
        gMainConnection->query(kLoad, {Trim(txtInvoiceNumber.text()), Trim(cboType.text())});
    // The grid only grows here: 63 stored rows need 63 lines, while 10 leave 40 blank ones for new
    // receipts.
    if (static_cast<int>(rows.recordCount()) > Sp3.maxRows()) Sp3.setMaxRows(static_cast<int>(rows.recordCount()));
    for (int row = 1; !rows.eof(); rows.moveNext(), ++row) {
        Sp3.setCellText(kBalance, row, rows.field(0).isNull() ? std::string() : rows.field(0).asText());
        Sp3.setCellText(kDate, row, rows.field(1).isNull() ? std::string() : slashed(rows.field(1).asDateTime()));
        Sp3.setCellText(kReceipt, row, rows.field(2).isNull() ? std::string() : rows.field(2).asText());
    }
}

void frmGargoInvoice::receiptEdited(int col, int row) {
    if (col == kDate) {
        if (!Trim(Sp3.cellText(kDate, row)).empty()) return;
        app().msgBox("Enter Date", ui::MsgIcon::Information);
        Sp3.setActiveCell(kDate, row);
        Sp3.setSelection(kDate, row, kDate, row);
        Sp3.setFocus();
        return;
    }
    if (col != kReceipt) return;
    // The opening row takes no receipt, so whatever is typed there goes back to 0. A blank receipt
    // further down counts as 0 and carries the balance on unchanged.
    if (Trim(Sp3.cellText(kReceipt, row)).empty() || row == 1) Sp3.setCellText(kReceipt, row, "0");
    if (row == 1) return;
    // A balance is worked out only from the row above's; a receipt that
    // takes it below 0 empties its row.
    const bool above = !Trim(Sp3.cellText(kBalance, row - 1)).empty();
    const db::Decimal balance = balanceAt(Sp3, row);
    // With 1000 above, a receipt of 1000 leaves 0 and is kept, but 1200 would give -200 and is
    // turned away.
    if (!above || balance < db::Decimal()) {
        Sp3.clearRange(1, Sp3.activeRow(), 3, Sp3.activeRow());
        return;
    }
    Sp3.setCellText(kBalance, row, balance.toString());
}

// Works from top to bottom because each balance builds on the one just rewritten above it, and
// stops at the first blank balance. With receipts of 250 and 300 under an opening 1000, deleting
// the 250 turns the balance beside the 300 from 450 into 700. Row 1 is never recalculated, having
// no balance above it.
void frmGargoInvoice::rebalanceFrom(int from) {
    for (int row = std::max(from, 2); row <= Sp3.maxRows(); ++row) {
        if (Trim(Sp3.cellText(kBalance, row)).empty() || Trim(Sp3.cellText(kBalance, row - 1)).empty()) return;
        Sp3.setCellText(kBalance, row, balanceAt(Sp3, row).toString());
    }
}

void frmGargoInvoice::receiptKey(int& keyCode) {
    if (keyCode == ui::key::F3) {
        keyCode = 0;
        const int row = Sp3.activeRow();
        // Row 1 cannot be deleted, as the balances below start from it.
        if (row > 1 && app().msgBox("Are you sure you want to delete?", ui::MsgIcon::Critical, {},
                                    ui::MsgButtons::YesNo, 2) == ui::MsgResult::Yes) {
            Sp3.deleteRow(row);
            // The row that followed has moved up into this number, so the recalculation starts at
            // the same row.
            rebalanceFrom(row);
        }
        Sp3.setFocus();
    } else if (keyCode == ui::key::Return && Sp3.activeCol() == kReceipt) {
        keyCode = 0;
        Sp3.moveTo(1, Sp3.activeRow() + 1);
        Sp3.setFocus();
    }
}

void frmGargoInvoice::updateReceipts() {
    const std::string invoiceNo = Trim(txtInvoiceNumber.text()), type = Trim(cboType.text());
    const std::string counter = Trim(app().inputBox("Enter Invoice Number"));
    const std::string counterType = opposite(type);
    db::Connection& connection = *gMainConnection;
    // The counter invoice is checked before anything is deleted, so a refusal leaves the stored
    // receipts as they were. A blank answer skips the counter entry.
    if (!counter.empty()) {
        db::Recordset live = connection.query(kLiveInvoice, {counter, counterType});
        if (counterType.empty() || live.eof() || live.field(0).asInteger() == 0) {
            app().msgBox("There is no live " + (counterType.empty() ? std::string("counter") : counterType) +
                             " invoice " + counter + "; nothing is saved",
                         ui::MsgIcon::Information);
            return;
        }
    }
    // The invoice's stored receipts are replaced by the grid's rows. The delete and the inserts
    // share one transaction, so they take effect together at the commit.
    db::Transaction transaction(connection);
    connection.execute(kDelete, {invoiceNo, type});
    std::optional<int> last;
    std::int64_t written = 0;
    // Rows are taken down to the first blank balance, so anything below a gap is not stored. The
    // final value of written is the number of rows saved, which the commit check compares.
    for (int row = 1; row <= Sp3.maxRows() && !Trim(Sp3.cellText(kBalance, row)).empty(); ++row, ++written) {
        const std::optional<db::DateTime> date = cellDate(Sp3.cellText(kDate, row));
        connection.execute(kInsert, {invoiceNo, date ? db::Value(*date) : db::Value(), amount(Sp3, kBalance, row),
                                     amount(Sp3, kReceipt, row), type});
        last = row;
    }
    // Only the last stored row is copied to the counter invoice, with its date and receipt and a
    // balance of 0; the counter's own rows stay. Nothing is copied when the grid gave no rows.
    if (!counter.empty() && last) {
        const std::optional<db::DateTime> date = cellDate(Sp3.cellText(kDate, *last));
        connection.execute(kInsert, {counter, date ? db::Value(*date) : db::Value(), db::Decimal(0, 2),
                                     amount(Sp3, kReceipt, *last), counterType});
    }
    // The counter row has the opposite type, so it does not enter the count read back here.
    db::CommitOrReadBack(connection, {kStoredReceipts, {invoiceNo, type, written}}, [&] { transaction.commit(); });
    app().msgBox("Record Added", ui::MsgIcon::Information);
}

} // namespace despatchly::cargo
