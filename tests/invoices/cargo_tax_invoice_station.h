#pragma once

// A station with GST cargo tax invoices to print and write: the firm's
// texts and contacts, the bank row "IB", the artwork under the program
// folder (the PDFs go under the data folder), invoice rows of March 2025 and their consignment lines, and the
// invoice list reached through the screen's Enter chain.

#include "invoice_screen_station.h"

#include "platform/gfx/picture.h"
#include "platform/gfx/recording_printer.h"
#include "tools.h"

#include <filesystem>
#include <optional>
#include <regex>

namespace despatchly::invoices {

namespace fs = std::filesystem;
using gfx::tools::quote;
using gfx::tools::run;

inline const local_days kMarch1{year{2025} / 3 / 1};
inline const local_days kMarch31{year{2025} / 3 / 31};

// An invoice row as scenario B has it unless a test says otherwise.
struct InvoiceRow {
    long long no = 1234;
    std::string to = "ZIZ";
    std::string destination = "ZIZCITY";
    db::Value amount = 310.0;
    int igstStatus = 1;
    double igstRate = 18, igstAmount = 55.80, cgstRate = 0, cgstAmount = 0, sgstRate = 0, sgstAmount = 0;
    db::Value apiStatus = 1;
    db::Value signedQr = "  QRTEXT  ";
    db::Value irn = "IRN1";
};

// Bill lines of an invoice and the bill lines each page holds, on paper
// and in the PDF alike.
struct PageCase {
    int lines;
    std::vector<int> perPage;
};
inline const std::vector<PageCase> kPageCases = {{30, {30, 0}}, {31, {30, 1}}, {90, {30, 60, 0}}};

class CargoTaxInvoiceStation : public InvoiceScreenStation {
protected:
    CargoTaxInvoiceStation() {
        gMonthDatabase = "ZNPMAR25";
        gInvoiceStationCode = "ZNP";
        gCompanyName = "Zenpur Express Couriers";
        gCompanyCity = "Zenpur";
        gCompanyGstId = "33ABCDE1234F1Z5";
        gCompanyAddress1 = "14 Station Road";
        gCompanyAddress2 = "Zenpur 600001";
        gMainBranchPhone = "044-24561234";
        gBillingPhone = "044-24561299";
        gBillingWhatsApp = "9840012399";
        gBillingEmail = "billing@zenpur.example";
        gAccountsWhatsApp1 = "9840012377";
        gAccountsWhatsApp2 = "9840012388";
        gAccountsEmail = "accounts@zenpur.example";
        gRunsheetPrinterName = kPrinter;
        gMainConnection->execute("INSERT INTO TBL_BANK_MASTER (BANK_ID, ACTIVE_STATUS, AC_NAME, BANK_NAME, "
                                 "BANK_BRANCH, AC_NO, BANK_IFSC, AC_TYPE) VALUES ('IB', 1, 'Zenpur Express', "
                                 "'Indian Bank', 'Zenpur Main', '6012345678', 'IDIB000Z001', 'Current')");
        fs::create_directories(images());
        for (const char* name : {"logo.jpg", "sign.jpg", "vkm_logo.bmp", "sign.bmp"}) artwork(name);
    }

    fs::path program() const { return station.folders().root() / "program"; }
    fs::path images() const { return program() / "images"; }
    fs::path pdfFile(const std::string& name) const {
        return station.folders().dataDir() / "PDF" / "DRS" / "MAR25" / name;
    }
    void artwork(const char* name) const {
        gfx::Picture picture(120, 60);
        ASSERT_TRUE(picture.save(images() / name));
    }

    void invoice(const InvoiceRow& row) {
        admin->execute("INSERT INTO TBL_CARGO_INVOICE_DETAILS (TRAN_DATE, INV_NO, INV_DATE, INV_TO, Destination, "
                       "FROM_DATE, TO_DATE, INV_DBMONTH, INV_AMOUNT, IGST_STATUS, IGST_RATE, IGST_AMT, "
                       "CGST_TAX_RATE, CGST_TAX_AMT, SGST_TAX_RATE, SGST_TAX_AMT, TOTAL_AMOUNT, GST_ID, API_STATUS, "
                       "GST_SIGNEDQRCODE, GST_IRN) VALUES (?, ?, ?, ?, ?, ?, ?, 'ZNPMAR25', ?, ?, ?, ?, ?, ?, ?, ?, "
                       "0, '33ABCDE1234F1Z5', ?, ?, ?)",
                       {dateOf(kDay), row.no, dateOf(kDay), row.to, row.destination, dateOf(kMarch1),
                        dateOf(kMarch31), row.amount, row.igstStatus, row.igstRate, row.igstAmount, row.cgstRate,
                        row.cgstAmount, row.sgstRate, row.sgstAmount, row.apiStatus, row.signedQr, row.irn});
    }
    // `count` invoiced lines of 10.00 rupees and 1 kg, consignments from 1001.
    void invoicedLines(const std::string& origin, long long invoiceNo, int count) {
        db::Transaction transaction(*gMainConnection);
        for (int i = 0; i < count; ++i)
            gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, Origin, ConsignmentNo, "
                                     "ReasonCode, CARGO_INV_STATUS, Weight, INV_NO, INV_DATE, DELVY_AMOUNT, "
                                     "CARGO_WGT) VALUES (1234, ?, ?, ?, 'DE', 1, 1, ?, ?, 10, 1)",
                                     {dateOf(kDay), origin, 1001 + i, invoiceNo, dateOf(kDay)});
        transaction.commit();
    }
    // Scenario B's invoice with `lines` consignments.
    void clearInvoices() {
        admin->execute("DELETE FROM TBL_CARGO_INVOICE_DETAILS");
        gMainConnection->execute("DELETE FROM RunsheetDetails");
    }
    void scenario(int lines = 31, const InvoiceRow& row = {}) {
        invoice(row);
        invoicedLines(row.to, row.no, lines);
    }

    // The invoice list of March 2025 through the Enter chain, every row
    // ticked.
    void listInvoices(frmDelvyExpInvoice& screen) {
        screen.dtpFromDate.setValue(At(kMarch1));
        screen.dtpToDate.setValue(At(kMarch31));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        screen.cboType.setText("Incoming");
        driver.press(ui::key::Return);
        driver.answerDefault();  // every line is invoiced: "There is No Destination"
        driver.press(ui::key::Return);
        driver.click("cmdInvoice");
        for (int r = 0; r < screen.GridRowCount; ++r) screen.CellGrid1.RowChecked(r, true);
        takePrompts();
    }
    // Lists the invoices, ticks them and presses the button.
    void press(const char* button) {
        open([&](frmDelvyExpInvoice& screen) {
            listInvoices(screen);
            driver.click(button);
            EXPECT_EQ(driver.focusedName(), "cmdExit");
        });
    }

    std::unique_ptr<db::Connection> admin = station.openAdmin();
};

} // namespace despatchly::invoices
