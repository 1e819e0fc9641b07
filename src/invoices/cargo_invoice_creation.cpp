#include "invoices/cargo_invoice_creation.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "invoices/expense_report_lists.h"
#include "platform/db/command.h"
#include "shell/server_values.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace despatchly::invoices {

using namespace common;

namespace {

constexpr const char* kCargoRate = "VERURORAZIRIRE.dbo.udf_Get_Cargo_Rate";
constexpr const char* kNumberSeries = "VERURORAZIRIRE..sp_Auto_LASER_INVOICENO";
constexpr const char* kSeriesBranch = "MO";
constexpr const char* kSeriesName = "CARGO-INVOICE";
constexpr const char* kGstRate = "fn_GET_DRS_GST_RATE";

constexpr const char* kGstNumber = "SELECT GST_ID FROM CityMaster WHERE CityCode = ?";
// The origin's rows of this PC's work table, each distinct row once as the
// delivery list shows it.
constexpr const char* kChargeableWeights =
    "SELECT IMF_WEIGHT FROM (SELECT DISTINCT RUNSHEETDATE, RUNSHEETNO, CONNO, IMF_WEIGHT, NOOFPCS, REGION "
    "FROM TMP_TBL_DRS_CARGO_DETAILS WHERE MACHINE_NAME = CLIENT_HOST() AND IMF_WEIGHT >= 0.500 "
    "AND SUBSTR(CONNO, 1, 3) = ?) w";
constexpr const char* kWriteInvoice =
    "INSERT INTO VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS (TRAN_DATE, INV_NO, INV_DATE, INV_TO, INV_DBMONTH, "
    "FROM_DATE, TO_DATE, INV_AMOUNT, CGST_TAX_RATE, CGST_TAX_AMT, SGST_TAX_RATE, SGST_TAX_AMT, TOTAL_AMOUNT, "
    "ACTIVE_STATUS, CREATE_USER, CREATE_DATE, CREATE_MACHINE, Destination, GST_ID, IGST_STATUS, IGST_RATE, "
    "IGST_AMT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, SERVER_NOW(), CLIENT_HOST(), ?, ?, ?, ?, ?)";
// A delivered line not yet invoiced, of an origin that is billed.
constexpr const char* kMarkLine =
    "UPDATE RunsheetDetails SET CARGO_INV_STATUS = 1, INV_NO = ?, INV_DATE = ?, DELVY_AMOUNT = ?, CARGO_WGT = ? "
    "WHERE ReasonCode = 'DE' AND Origin NOT IN ('ZNP', 'COD', 'PRO', 'PRD') AND COALESCE(CARGO_INV_STATUS, 0) = 0 "
    "AND RunsheetDate = ? AND RunsheetNo = ? AND Origin = ? AND ConsignmentNo = ? "
    "AND trim(Origin) || CAST(ConsignmentNo AS TEXT) = ?";

constexpr std::size_t kOriginLength = 3;

db::Value OrZero(const db::Value& v) { return v.isNull() ? db::Value(0) : v; }

db::Decimal DecimalOrZero(const db::Value& v) { return v.isNull() ? db::Decimal(0, 2) : v.asDecimal(); }

db::DateTime ServerDay(db::Connection& connection) {
    return shell::KeepServerDate(connection.query(shell::kServerNowQuery)).dateOnly();
}

std::int64_t NextInvoiceNumber(db::Connection& connection) {
    db::Command series(connection, kNumberSeries);
    series.addInput("Branch", db::Value::Kind::Text, kSeriesBranch)
        .addInput("Series", db::Value::Kind::Text, kSeriesName);
    const db::Recordset answer = series.execute();
    return answer.eof() || answer.field(std::size_t{0}).isNull() ? 0 : answer.field(std::size_t{0}).asInteger();
}

struct Taxes {
    db::Value igstStatus = 0, igstRate = 0, cgstRate = 0, sgstRate = 0;
    db::Decimal igst{0, 2}, cgst{0, 2}, sgst{0, 2};
};

Taxes TaxesOn(db::Connection& connection, const db::Decimal& charge, const std::string& from,
              const std::string& gstNumber) {
    db::Command tax(connection, kGstRate);
    tax.addInput("Amount", db::Value::Kind::Decimal, charge)
        .addInput("Date", db::Value::Kind::Text, from)
        .addInput("GstNo", db::Value::Kind::Text, gstNumber);
    const db::Recordset row = tax.execute();
    Taxes taxes;
    if (row.eof()) return taxes;
    taxes.igstStatus = OrZero(row.field("IGST_STATUS"));
    taxes.igstRate = OrZero(row.field("IGST_TAX"));
    taxes.igst = DecimalOrZero(row.field("IGST_AMT"));
    taxes.cgstRate = OrZero(row.field("CGST_RATE"));
    taxes.cgst = DecimalOrZero(row.field("CGST_AMT"));
    taxes.sgstRate = OrZero(row.field("SGST_RATE"));
    taxes.sgst = DecimalOrZero(row.field("SGST_AMT"));
    return taxes;
}

std::int64_t CeilingKilograms(const db::Value& weight) {
    const std::int64_t grams = weight.asDecimal(3).units();
    return grams / 1000 + (grams % 1000 > 0 ? 1 : 0);
}

std::string WithoutPrefix(std::string text, const std::string& prefix) {
    if (prefix.empty()) return text;
    for (std::size_t at; (at = text.find(prefix)) != std::string::npos;) text.erase(at, prefix.size());
    return text;
}

// The grid lines of the origin marked with its invoice number and date.
void MarkLines(db::Connection& connection, const std::string& origin, std::int64_t invoiceNo,
               const db::DateTime& invoiceDate, const std::vector<DeliveryLine>& lines,
               const std::function<void()>& lineWalked) {
    for (const DeliveryLine& line : lines) {
        const std::string consignment = Trim(line.consignment);
        if (consignment.substr(0, kOriginLength) == origin) {
            const std::optional<db::DateTime> day = db::DateTime::parse(line.runsheetDate);
            std::int64_t number = 0;
            const std::string digits = consignment.substr(std::min(kOriginLength, consignment.size()));
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (day && ec == std::errc() && end == digits.data() + digits.size())
                connection.execute(
                    kMarkLine,
                    {invoiceNo, invoiceDate, db::Decimal::fromDouble(LeadingNumber(line.amount), 2),
                     db::Decimal::fromDouble(LeadingNumber(line.weight), 3), day->dateOnly(),
                     static_cast<std::int64_t>(std::llround(LeadingNumber(WithoutPrefix(line.runsheetNo, gDrsPrefix)))),
                     origin, number, consignment});
        }
        if (lineWalked) lineWalked();
    }
}

} // namespace

double LeadingNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    std::size_t end = start;
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
    const std::size_t digitsFrom = end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    }
    if (end == digitsFrom || (end == digitsFrom + 1 && text[digitsFrom] == '.')) return 0;
    std::string number(text.substr(start, end - start));
    if (number.front() == '+') number.erase(0, 1);
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

CreationOutcome WriteCargoInvoices(db::Connection& connection, const db::DateTime& from, const db::DateTime& to,
                                    const std::vector<InvoiceOrigin>& origins,
                                    const std::vector<DeliveryLine>& lines,
                                    const std::function<void()>& lineWalked) {
    CreationOutcome outcome;
    const std::string fromText = DateText(from, "yyyy-MM-dd");
    db::Command rateCall(connection, kCargoRate);
    rateCall.addInput("Date", db::Value::Kind::Text, fromText);
    const db::Value rateValue = rateCall.execute().field(std::size_t{0});
    const db::Decimal rate = rateValue.isNull() ? db::Decimal(0, 2) : rateValue.asDecimal();

    for (const InvoiceOrigin& origin : origins) {
        try {
            // Where the number series commits with the invoice, it is drawn
            // inside the origin's transaction; elsewhere it commits first.
            std::optional<db::Transaction> transaction;
            if (connection.commitsWithAdministration()) transaction.emplace(connection);
            const std::int64_t invoiceNo = NextInvoiceNumber(connection);
            if (invoiceNo == 0) {
                outcome.end = CreationOutcome::End::NoNumberSeries;
                return outcome;
            }
            if (!transaction) transaction.emplace(connection);

            const db::Recordset gst = connection.query(kGstNumber, {origin.code});
            const std::string gstNumber = gst.eof() ? "" : gst.field(std::size_t{0}).asText();
            std::int64_t kilograms = 0;
            bool chargeable = false;
            for (db::Recordset w = connection.query(kChargeableWeights, {origin.code}); !w.eof(); w.moveNext()) {
                kilograms += CeilingKilograms(w.field(std::size_t{0}));
                chargeable = true;
            }
            const db::Decimal charge = db::Decimal(rate.units() * kilograms, rate.scale()).rescaled(2);
            const Taxes taxes = chargeable ? TaxesOn(connection, charge, fromText, gstNumber) : Taxes{};
            const db::Decimal total = charge + taxes.cgst + taxes.sgst + taxes.igst;

            const db::DateTime tranDate = ServerDay(connection);
            const db::DateTime invoiceDate = ServerDay(connection);
            connection.execute(kWriteInvoice,
                               {tranDate, invoiceNo, invoiceDate, origin.code, gMonthDatabase, from.dateOnly(),
                                to.dateOnly(), charge, taxes.cgstRate, taxes.cgst, taxes.sgstRate, taxes.sgst, total,
                                gUserName, origin.name, gstNumber, taxes.igstStatus, taxes.igstRate, taxes.igst});
            MarkLines(connection, origin.code, invoiceNo, invoiceDate, lines, lineWalked);
            transaction->commit();
            ++outcome.invoices;
        } catch (const std::exception& e) {
            outcome.end = CreationOutcome::End::Failed;
            outcome.failedOrigin = origin.code;
            outcome.error = e.what();
            return outcome;
        }
    }
    return outcome;
}

} // namespace despatchly::invoices
