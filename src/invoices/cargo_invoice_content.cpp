#include "invoices/cargo_invoice_content.h"

#include "common/amount_in_words.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "invoices/expense_report_lists.h"
#include "printing/text_print.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace despatchly::invoices {

using namespace common;

namespace {

constexpr const char* kBankRow =
    "SELECT AC_NAME, AC_NO, BANK_NAME, BANK_BRANCH, BANK_IFSC FROM TBL_BANK_MASTER "
    "WHERE ACTIVE_STATUS = 1 AND BANK_ID = ?";
constexpr const char* kBankId = "IB";
constexpr const char* kInvoiceLines =
    "SELECT Origin, ConsignmentNo, RunsheetDate, RunsheetNo, INV_DATE, DELVY_AMOUNT, CARGO_WGT "
    "FROM RunsheetDetails WHERE RunsheetDate >= ? AND RunsheetDate <= ? AND Origin = ? AND INV_NO = ? "
    "ORDER BY RunsheetDate, Origin, ConsignmentNo";
constexpr const char* kInvoiceRow =
    "SELECT i.INV_AMOUNT, i.IGST_RATE, i.IGST_AMT, i.CGST_TAX_RATE, i.CGST_TAX_AMT, i.SGST_TAX_RATE, "
    "i.SGST_TAX_AMT, i.INV_DBMONTH, i.GST_ID, i.API_STATUS, i.GST_SIGNEDQRCODE, i.GST_IRN, "
    "c.ADDRESS1, c.ADDRESS2, c.ADDRESS3, c.ADDRESS4, c.ADDRESS5 "
    "FROM VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS i LEFT JOIN CityMaster c ON c.CityCode = i.INV_TO "
    "WHERE i.INV_NO = ?";

std::string Text(const db::Recordset& row, std::size_t i) {
    const db::Value& v = row.field(i);
    return v.isNull() ? std::string() : v.asText();
}
db::Decimal Number(const db::Recordset& row, std::size_t i) { return DecimalOr0(row.field(i)); }

// "0.00" of a rate, without blanks.
std::string RateText(const db::Decimal& rate) { return FixedText(rate, 2); }

std::string Upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

BankDetails ReadBank(db::Connection& connection) {
    BankDetails bank;
    db::Recordset row = connection.query(kBankRow, {kBankId});
    if (!row.eof()) bank = {Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3), Text(row, 4)};
    return bank;
}

} // namespace

db::Decimal RoundHalfEven(const db::Decimal& value, int decimals) {
    return value.rounded(decimals, db::Decimal::Rounding::HalfEven);
}

std::string AmountCell(const db::Decimal& value, int width, int decimals) {
    return printing::NumberField(FixedText(value, decimals), width);
}

std::string LeftCell(const std::string& text, std::size_t width) {
    return text.size() >= width ? text.substr(0, width) : text + Blanks(width - text.size());
}

std::string Dashes(std::size_t count) { return std::string(count, '-'); }
std::string Blanks(std::size_t count) { return std::string(count, ' '); }

std::string ConsignmentLineText(const CargoInvoiceLine& line) {
    return printing::NumberField(line.serial, 4, printing::NumberAlign::Left) + " " + LeftCell(line.consignment, 12) + Blanks(3) +
           LeftCell(line.drsDate, 10) + " " + LeftCell(line.drsNo, 12) + " " + AmountCell(line.weight, 8, 3) + " " +
           AmountCell(line.amount, 8);
}

std::string BillHeadingText() {
    return "S.No" + Blanks(1) + "Consign. No." + Blanks(3) + "DRS Date" + Blanks(3) + "DRS No" + Blanks(7) +
           "Wgt Kgs." + Blanks(3) + "Amount";
}

std::string TotalLineText(const AmountLine& line, std::size_t gap) {
    return Blanks(20) + LeftCell(line.label, 25) + Blanks(gap) + AmountCell(line.amount, 8);
}

CargoInvoiceContent ReadCargoInvoice(db::Connection& connection, const CargoInvoiceArguments& arguments,
                                     const db::DateTime& from, const db::DateTime& to) {
    CargoInvoiceContent c;
    c.arguments = arguments;
    c.firmAddress = Upper(gCompanyAddress1 + "," + gCompanyAddress2);
    c.firmCityPhone = Upper(gCompanyCity) + " Ph: " + gMainBranchPhone;
    c.firmGst = "GST No.: " + gCompanyGstId + Blanks(2) + "HSN Code: 996812";
    c.firmPan = "PAN No.: " + (gCompanyGstId.size() > 2 ? gCompanyGstId.substr(2, 10) : std::string());
    c.invoiceNoText = std::to_string(arguments.invoiceNo);
    c.bank = ReadBank(connection);

    db::DateTime invoiceDate;
    db::Recordset lines =
        connection.query(kInvoiceLines, {from, to, arguments.origin, static_cast<std::int64_t>(arguments.invoiceNo)});
    for (int serial = 1; !lines.eof(); lines.moveNext(), ++serial) {
        if (serial == 1 && !lines.field(std::size_t{4}).isNull())
            invoiceDate = lines.field(std::size_t{4}).asDateTime();
        CargoInvoiceLine line;
        line.serial = serial;
        line.consignment = Text(lines, 0) + Text(lines, 1);
        if (!lines.field(std::size_t{2}).isNull())
            line.drsDate = DateText(lines.field(std::size_t{2}).asDateTime(), "dd-MM-yyyy");
        line.drsNo = gDrsPrefix + Text(lines, 3);
        line.amount = Number(lines, 5);
        line.weight = Number(lines, 6);
        c.consignmentTotal += line.amount;
        c.lines.push_back(std::move(line));
    }
    if (c.lines.empty()) {
        c.found = CargoInvoiceContent::Found::NoLines;
        return c;
    }
    c.invoiceDate = DateText(invoiceDate, "dd-MMM-yyyy");

    db::Recordset row = connection.query(kInvoiceRow, {static_cast<std::int64_t>(arguments.invoiceNo)});
    if (row.eof()) {
        c.found = CargoInvoiceContent::Found::NoInvoiceRow;
        return c;
    }
    c.taxableAmount = Number(row, 0);
    const std::string month = Text(row, 7);
    c.billingMonth = month.size() > 3 ? month.substr(3, 5) : std::string();
    c.gstId = Text(row, 8);
    c.eInvoiceStatus = row.field(std::size_t{9}).isNull() ? 0 : static_cast<int>(row.field(std::size_t{9}).asInteger());
    const std::string signedQr = Trim(Text(row, 10));
    c.irn = Text(row, 11);
    c.qrText = signedQr.empty() ? "IRN No.: " + c.irn : signedQr;
    c.address1 = row.field(std::size_t{12}).isNull() ? arguments.origin + " - " + arguments.originName : Text(row, 12);
    for (std::size_t i = 13; i <= 16; ++i) c.moreAddresses.push_back(Text(row, i));

    // The particulars and the bill details' totals follow the same status.
    const bool igst = arguments.igstStatus == 1;
    if (igst) {
        c.particulars = {{"IGST " + RateText(Number(row, 1)) + "% ", Number(row, 2)}};
    } else {
        c.particulars = {{"CGST " + RateText(Number(row, 3)) + "% ", Number(row, 4)},
                         {"SGST " + RateText(Number(row, 5)) + "% ", Number(row, 6)}};
    }
    db::Decimal taxed = c.taxableAmount;
    for (const AmountLine& line : c.particulars) taxed += line.amount;
    c.roundOffTotal = RoundHalfEven(taxed, 0);
    gAmountInWords.clear();
    ConvertAmountToWords(FixedText(c.roundOffTotal, 2));
    c.amountInWords = gAmountInWords;

    const auto totalLabel = [](const char* label, const db::Decimal& rate) {
        return std::string(label) + printing::NumberField(RateText(rate), 5);
    };
    if (igst) {
        const db::Decimal tax = RoundHalfEven(arguments.igstAmount, 2);
        c.taxTotals = {{totalLabel("IGST Amount @ ", arguments.igstRate), tax}};
        c.amountPayable = RoundHalfEven(c.consignmentTotal + tax, 0);
    } else {
        c.taxTotals = {{totalLabel("CGST Amount @ ", arguments.cgstRate), RoundHalfEven(arguments.cgstAmount, 2)},
                       {totalLabel("SGST Amount @ ", arguments.sgstRate), RoundHalfEven(arguments.sgstAmount, 2)}};
        c.amountPayable = RoundHalfEven(c.consignmentTotal + arguments.sgstAmount + arguments.cgstAmount, 0);
    }
    return c;
}

} // namespace despatchly::invoices
