#pragma once

// The printed copy of a GST cargo tax invoice: one print job on the page
// engine, straight to the program's current printer, with the letterhead,
// the particulars, the amount in words, the bank and payment notes, the
// bill details in pages of 30 and then 60 lines, the totals and the
// print-out time; an uploaded invoice carries its e-invoice QR code.

#include "invoices/cargo_invoice_content.h"

#include <filesystem>
#include <string>

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::invoices {

// The most bill lines the first page and each later page hold.
inline constexpr int kFirstPageLines = 30;
inline constexpr int kLaterPageLines = 60;

// The installed printer named gRunsheetPrinterName becomes the program's
// current printer and stays so; without one the current printer stays.
void UseRunsheetPrinter(gfx::Printers& printers);

// Prints the invoice as one job on a fresh engine in gPrintPreview, on the
// current printer of `printers`; the artwork comes from "images" under `programFolder` (a missing picture is
// left out) and `printedAt` is the print-out time's text. Anything that
// fails (the QR code, the printer) throws, and the job is thrown away.
void PrintCargoInvoiceCopy(gfx::Printers& printers, const std::filesystem::path& programFolder,
                           const CargoInvoiceContent& content,
                           const std::string& printedAt);

} // namespace despatchly::invoices
