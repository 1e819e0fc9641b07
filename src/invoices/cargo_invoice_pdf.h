#pragma once

// The PDF copy of a GST cargo tax invoice: an A4 document laid out in
// centimetres from the bottom-left corner, the station code as a grey
// watermark on every page, the IRN as a text line, the bill details in
// pages of 30 and then 60 lines and no line below 1 cm from the bottom.

#include "invoices/cargo_invoice_content.h"

#include <filesystem>
#include <string>
#include <vector>

namespace despatchly::pdf {
class clsPdfWriter;
}

namespace despatchly::invoices {

// "PDF/DRS/<last five characters of the month database>" under the
// station's data folder.
std::filesystem::path CargoInvoicePdfFolder(const std::filesystem::path& dataFolder,
                                            const std::string& monthDatabase);
// "<invoice number>_<origin>.pdf", every character of the origin other
// than a letter, a digit or "-" given as "_".
std::string CargoInvoicePdfName(std::int32_t invoiceNo, const std::string& origin);

// Writes the invoice with `writer` (a fresh one) into the file `file`; the
// bitmaps come from "images" under `programFolder`, and those missing or not
// a bitmap are left out and returned. Failures of the file reach the caller
// as pdf::PdfError.
std::vector<std::filesystem::path> WriteCargoInvoicePdfFile(pdf::clsPdfWriter& writer,
                                                            const std::filesystem::path& file,
                                                            const std::filesystem::path& programFolder,
                                                            const CargoInvoiceContent& content);

} // namespace despatchly::invoices
