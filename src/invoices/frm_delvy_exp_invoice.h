#pragma once

// The delivery-expense invoice screen: for a period, a type, a region and
// the stations chosen, Show lists the delivered incoming consignments with
// their charge (whole kilograms times the cargo rate) or the outgoing ones
// in the row grid; from that list it makes one GST cargo invoice per origin,
// lists the invoices of the period, has them uploaded as e-invoices, prints
// the ticked ones and exports whatever the grid holds.

#include "grid/cell_grid.h"
#include "invoices/cargo_invoice_content.h"
#include "invoices/expense_type_screen.h"
#include "pdf/cls_pdf_writer.h"
#include "printing/text_print.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::invoices {

class frmDelvyExpInvoice : public ExpenseTypeScreen {
public:
    frmDelvyExpInvoice(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The rows the last Show put into CellGrid1.
    int GridRowCount = 0;
    // The invoice number the statement headings print, and of the last
    // invoice written as a PDF file.
    std::string CurrentInvoiceNo;
    // The writer of the last PDF invoice.
    std::unique_ptr<pdf::clsPdfWriter> clPDF;

    ui::ListBox& lstDestn;
    ui::CheckBox& chkSelect;
    ui::Frame& fraStatement;
    ui::OptionButton& optIndividual;
    ui::OptionButton& optCombined;
    ui::CommandButton& cmdShow;
    ui::FlexGrid& msgGrid;
    grid::CellGrid& CellGrid1;
    ui::CheckBox& chkGridSelect;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdInvCreate;
    ui::CommandButton& cmdInvoice;
    ui::CommandButton& cmdInvExcel;
    ui::CommandButton& cmdDelvyExcel;
    ui::CommandButton& cmdInvPDF;
    ui::CommandButton& cmdInvUpload;
    ui::CommandButton& cmdExit;
    ui::ProgressBar& prgBar;

    void LoadRegions();
    void LoadDestinations();
    void SetOutgoingGridHeadings();

    // The statements of this screen's period (no control starts them): the
    // page heading of an invoice's incoming statement with CurrentInvoiceNo,
    // the outgoing statement of a destination (its number kept in
    // CurrentInvoiceNo; false when nothing was printed), and a station's
    // statement number for the From date's month.
    void PrnHead(printing::TextPrint& out, int intPNo, const std::string& strPCode, const std::string& strPCName,
                 const std::string& strInvDate, const std::string& strGstId);
    bool PrintOutgoingStatement(const std::string& code);
    std::string NextRoInvoiceNo(const std::string& code);

    // One cargo tax invoice of the screen's period printed as one job; an
    // invoice without lines in the period prints nothing, one whose row has
    // gone is told. Database, QR and printer errors reach the caller, the
    // job thrown away.
    void PrintCargoInvoice(const std::string& strOrigin, std::int32_t lngInvNo, const std::string& strDestn,
                           std::int16_t intIgstStatus, const db::Decimal& dblIgstRate, const db::Decimal& dblIgstAmt, const db::Decimal& dblSgstRate,
                           const db::Decimal& dblSgstAmt, const db::Decimal& dblCgstRate, const db::Decimal& dblCgstAmt);
    // The same invoice as the PDF file of the month's invoice folder under
    // the data folder; a folder or file that cannot be made is told with the
    // file's name. The pictures the file was written without, or nothing
    // when no file was written. Database errors reach the caller.
    std::optional<std::vector<std::filesystem::path>> WriteCargoInvoicePdf(const std::string& strOrigin,
                               std::int32_t lngInvNo, const std::string& strDestn,
                              std::int16_t intIgstStatus, const db::Decimal& dblIgstRate, const db::Decimal& dblIgstAmt, const db::Decimal& dblSgstRate,
                              const db::Decimal& dblSgstAmt, const db::Decimal& dblCgstRate, const db::Decimal& dblCgstAmt);

private:
    // What CellGrid1 holds: the steps that read fixed positions act only on
    // the list they were made for.
    enum class GridList { Nothing, Deliveries, Bookings, Invoices };
    GridList gridHolds_ = GridList::Nothing;

    void build();
    void wireKeys();
    std::string type() const;
    void show();
    // Fills the emptied grid with `rows`: a column per field presented by
    // its kind (text columns `textWidth` wide, the last one fitted to its
    // heading when asked), a row per record counted in GridRowCount, the
    // totals line under them. No row leaves it empty.
    void fillGrid(const db::Recordset& rows, double textWidth, bool fitLastColumn);
    db::Recordset incomingRows(const std::vector<std::string>& codes);
    db::Recordset outgoingRows(const std::vector<std::string>& codes);
    void CreateCargoInvoices();
    void ShowInvoiceList();
    void UploadEInvoices();
    void PrintCheckedInvoices();
    void WriteCheckedInvoicePdfs();
    // Runs `step` for each ticked row of the invoice list, top to bottom,
    // with its values; a step that throws stops the walk and its invoice is
    // named to the user with `failed` ("printed"). Then E&xit has the focus.
    void walkTickedInvoices(const char* failed, const std::function<void(const CargoInvoiceArguments&)>& step);
    // The invoice's content for the screen's period; told and none when
    // there is nothing to print or write.
    std::optional<CargoInvoiceContent> invoiceContent(const CargoInvoiceArguments& arguments);
    void ExportGridForPeriod(const std::string& stem);
    // The invoice list's positions of a row, read as a number.
    double cellNumber(int row, int col);
    db::Decimal cellAmount(int row, int col);
};

} // namespace despatchly::invoices
