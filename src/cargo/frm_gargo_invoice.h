#pragma once

// The older cargo invoice: an action, a type ("Incoming", numbered from the
// month's counter when saved; "Outgoing", numbered by the user), number,
// date, from and to cities, weight limit and period; the particulars and
// the tax, charge and discount lines with their totals, the grand total in
// words. Reset sums the register's cargo not yet invoiced from the to
// city's state; Update adds, modifies or deletes the invoice and marks the
// register rows it bills. Print sends the invoice to its report template;
// the receipt frame records the payments against it with the balance left.

#include <optional>
#include <string>

#include "platform/db/connection.h"
#include "platform/ui/ui.h"
#include "printing/report_template.h"

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::cargo {

class frmGargoInvoice : public ui::Form {
public:
    frmGargoInvoice(ui::Application& app, gfx::Printers& printers);

    void Load_cbo();
    void ClearAll();
    void Reset();
    void Save();
    // Takes the next "Incoming" number and moves the counter on in one
    // locked step, inside the caller's transaction; none when the counter
    // has no row.
    std::optional<std::int64_t> Get_Invoice_Number(db::Connection& connection);
    void Load_Data();
    bool blnInvoiceLoaded = false;

    // The print: the template's files and settings, then the invoice's
    // sections from the screen's values.
    void SetRtfReportProperties();
    void PrintInvoiceRtf();
    // The stored receipts of the invoice's number and type into Sp3, the
    // opening row first; the grid grows to hold them all.
    void Load_Receipt();

    ui::Label& lblHeading;
    ui::Label& lblAction;
    ui::ComboBox& cboAction;
    ui::Label& lblType;
    ui::ComboBox& cboType;
    ui::Label& lblInvoiceNumber;
    ui::TextBox& txtInvoiceNumber;
    ui::CommandButton& help1;
    ui::Label& lblInvoiceDate;
    ui::DatePicker& DTPInvoiceDate;
    ui::Label& lblInvoiceFrom;
    ui::ComboBox& CboInvoiceFrom;
    ui::Label& lblInvoiceTo;
    ui::ComboBox& CboInvoiceTo;
    ui::Label& lblWeight;
    ui::TextBox& txtWeight;
    ui::Label& lblFrom;
    ui::DatePicker& DTPFromDate;
    ui::Label& lblTo;
    ui::DatePicker& DTPToDate;
    ui::SpreadGrid& sp1;
    ui::Label& lblTotal1;
    ui::SpreadGrid& sp2;
    ui::Label& lblTotal2;
    ui::Label& lblGrandTotal;
    ui::TextBox& txtgrandTotal;
    ui::Label& lblRupees;
    ui::CommandButton& cmdUpdate;
    ui::CommandButton& cmdRest;
    ui::CommandButton& cmdClearALL;
    ui::CommandButton& cmdClose;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReceipt;
    ui::CommandButton& CmdDetails;
    ui::Label& lblHint;
    ui::Frame& FraReceipt;
    ui::SpreadGrid& Sp3;
    ui::CommandButton& cmdRUpdate;
    ui::CommandButton& cmdRClose;
    ui::CommandButton& cmdRReset;
    printing::ReportTemplate RTF;

private:
    struct Line {
        std::string text;
        db::Decimal second, third;
    };

    void build();
    void wireEvents();
    void wireGrid(ui::SpreadGrid& grid, const char* blankText, const char* blankAmount, bool particulars);
    void actionLeft();
    void typeLeft();
    void lookUp();
    void particularsChanged();
    void particularsTotal();
    void taxLines();
    void tcdTotal();
    void grandTotal();
    void askToPrint();
    void printInvoice();
    // The receipt frame.
    void buildReceipt();
    void wireReceipt();
    void openReceipt();
    void resetReceipt();
    void receiptEdited(int col, int row);
    void receiptKey(int& keyCode);
    // The balances from row `from` down, each the row above's less its
    // receipt, up to the first row without a balance.
    void rebalanceFrom(int from);
    void updateReceipts();
    bool addInvoice();
    bool modifyInvoice();
    bool deleteInvoice();
    std::vector<Line> lines(const ui::SpreadGrid& grid) const;
    void insertLines(db::Connection& connection, const std::string& number, const db::DateTime& date,
                     const std::string& type);
    db::DateTime addressedDate() const;
    // Chooses the first entry equal to the name, letter case aside; none: as it was.
    static void selectCity(ui::ComboBox& box, const std::string& name);

    bool clearing_ = false;
    std::optional<db::DateTime> loadedDate_;  // of the invoice Load_Data put on the screen
};

} // namespace despatchly::cargo
