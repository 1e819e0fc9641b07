// SP_DELIVERY_CHARGE_EINVOICE: registers a cargo invoice with the GST
// e-invoice portal through the gateway program the station names, and keeps
// the IRN and the signed QR text the portal gave it.
//
// The gateway gets the invoice as one JSON object on its standard input and
// answers on its standard output with the lines "IRN: <irn>" and
// "SignedQRCode: <text>", ending with status 0; any other status is a
// refusal, its first line of output the reason. An answer the invoice could
// not be printed with (a signed text no QR code holds) or whose IRN another
// invoice holds is refused too, and nothing of it is kept.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/qr/qr_error.h"
#include "platform/qr/qr_image.h"
#include "platform/sys/child_process.h"
#include "platform/sys/utf8.h"
#include "server/routines/routines.h"

#include <charconv>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <sstream>

namespace despatchly::server {

namespace {

constexpr std::string_view kName = "SP_DELIVERY_CHARGE_EINVOICE";
constexpr std::chrono::seconds kGatewayTimeout{120};
// The longest IRN the invoice row keeps (GST_IRN).
constexpr std::size_t kLongestIrn = 100;

// The invoice's fields the gateway is given, named as the table names them.
constexpr const char* kSentFields[] = {"INV_NO",        "INV_DATE",     "INV_TO",        "Destination",
                                       "GST_ID",        "FROM_DATE",    "TO_DATE",       "INV_AMOUNT",
                                       "CGST_TAX_RATE", "CGST_TAX_AMT", "SGST_TAX_RATE", "SGST_TAX_AMT",
                                       "IGST_STATUS",   "IGST_RATE",    "IGST_AMT",      "TOTAL_AMOUNT"};

const std::string& readInvoice() {
    static const std::string sql = [] {
        std::string select = "SELECT ";
        for (const char* field : kSentFields)
            select += std::string(field) + ", ";
        return select + "API_STATUS FROM VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS WHERE INV_NO = ? AND INV_TO = ?";
    }();
    return sql;
}
constexpr std::string_view kKeepAnswer =
    "UPDATE VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS SET API_STATUS = 1, GST_IRN = ?, GST_SIGNEDQRCODE = ? "
    "WHERE INV_NO = ? AND COALESCE(API_STATUS, 0) <> 1";
constexpr std::string_view kIrnHolder =
    "SELECT INV_NO FROM VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS WHERE GST_IRN = ? AND INV_NO <> ? LIMIT 1";
// Held while an answer's IRN is checked and kept, so two uploads cannot
// both keep the same IRN.
constexpr std::int64_t kIrnLockKey = -32;

std::mutex gatewayMutex;
std::string gatewayProgram;

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

db::Decimal amountOf(const db::Recordset& row, const char* field) {
    const db::Value& v = row.field(field);
    return v.isNull() ? db::Decimal(0, 2) : v.asDecimal(2);
}

// The amount payable the invoice prints: the taxable amount and its taxes
// (IGST, or CGST and SGST, by the IGST status), to whole rupees, a half to
// the even rupee.
db::Decimal amountPayable(const db::Recordset& row) {
    const db::Value& status = row.field("IGST_STATUS");
    const bool igst = !status.isNull() && status.asInteger() == 1;
    const db::Decimal exact = amountOf(row, "INV_AMOUNT") + (igst ? amountOf(row, "IGST_AMT")
                                                                  : amountOf(row, "CGST_TAX_AMT") +
                                                                        amountOf(row, "SGST_TAX_AMT"));
    const std::int64_t paise = exact.rescaled(2).units();
    std::int64_t rupees = paise / 100, rest = paise % 100;
    if (rest < 0) {
        rest += 100;
        --rupees;
    }
    if (rest > 50 || (rest == 50 && rupees % 2 != 0))
        ++rupees;
    return db::Decimal(rupees * 100, 2);
}

// The invoice row as the gateway reads it: dates as yyyy-mm-dd, amounts as
// plain numbers, texts as strings; the total is the amount payable the
// invoice prints.
std::string invoiceJson(const db::Recordset& row) {
    std::ostringstream json;
    json << '{';
    for (std::size_t i = 0; i < std::size(kSentFields); ++i) {
        const db::Value& v = row.field(i);
        json << (i ? "," : "") << jsonText(kSentFields[i]) << ':';
        if (std::string_view(kSentFields[i]) == "TOTAL_AMOUNT")
            json << amountPayable(row).toString();
        else if (v.isNull())
            json << "null";
        else if (v.kind() == db::Value::Kind::DateTime)
            json << jsonText(v.asDateTime().toIsoString().substr(0, 10));
        else if (v.kind() == db::Value::Kind::Text)
            json << jsonText(v.asText());
        else
            json << v.asText();
    }
    json << "}\n";
    return json.str();
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string firstLineOf(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

// The value of "<key>: value" in the answer; "" when it holds no such line.
std::string answerValue(const std::string& answer, std::string_view key) {
    std::istringstream lines(answer);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > key.size() + 1 && line.compare(0, key.size(), key) == 0 && line[key.size()] == ':') {
            std::size_t start = line.find_first_not_of(' ', key.size() + 1);
            return start == std::string::npos ? "" : line.substr(start);
        }
    }
    return {};
}

db::DbError uploadError(const std::string& invoice, const std::string& why) {
    return db::DbError(db::DbError::Code::General, "The invoice " + invoice + " was not e-invoiced: " + why);
}

// Inputs: INV_NO, INV_TO, the user name. An invoice registered already is
// left as it is; any failure leaves the row unchanged and says why.
db::Recordset uploadInvoice(db::Connection& connection, std::vector<db::Parameter>& p) {
    requireParameterCount(kName, p, 3);
    const std::string invoice = textInput(kName, p, 0);
    const std::string to = textInput(kName, p, 1);
    std::int64_t number = 0;
    const char* end = invoice.data() + invoice.size();
    if (invoice.empty() || std::from_chars(invoice.data(), end, number).ptr != end)
        throw uploadError(invoice, "it is not an invoice number.");
    db::Recordset row = connection.query(readInvoice(), {number, to});
    if (row.eof())
        throw uploadError(invoice, "there is no such invoice to " + to + ".");
    if (!row.field("API_STATUS").isNull() && row.field("API_STATUS").asInteger() == 1)
        return {};

    const std::string program = EInvoiceGateway();
    if (program.empty())
        throw uploadError(invoice, "no e-invoice gateway is set up (EINVOICE_GATEWAY in the station's settings).");
    sys::ProcessResult answer = sys::RunProcess({program}, invoiceJson(row), kGatewayTimeout);
    if (!answer.started)
        throw uploadError(invoice, answer.errors + ".");
    if (answer.timedOut)
        throw uploadError(invoice, "the e-invoice gateway did not answer in time.");
    if (answer.exitCode != 0) {
        std::string why = firstLineOf(answer.errors.empty() ? answer.output : answer.errors);
        throw uploadError(invoice, "the e-invoice gateway refused it" + (why.empty() ? "." : ": " + why));
    }
    const std::string irn = answerValue(answer.output, "IRN");
    const std::string signedQr = answerValue(answer.output, "SignedQRCode");
    if (irn.empty() || signedQr.empty())
        throw uploadError(invoice, "the e-invoice gateway's answer holds no " +
                                       std::string(irn.empty() ? "IRN" : "signed QR code") + ".");
    if (const std::size_t length = sys::utf8CharCount(irn); length > kLongestIrn)
        throw uploadError(invoice, "the e-invoice gateway answered with an IRN of " + std::to_string(length) +
                                       " characters; an IRN has at most " + std::to_string(kLongestIrn) + ".");
    try {
        qr::QrSymbol::encode(trimmed(signedQr), qr::QrImageOptions{}.errorCorrection);
    } catch (const qr::QrError& e) {
        throw uploadError(invoice, "the signed QR code of the e-invoice gateway's answer cannot be printed as a QR "
                                   "code (" + std::string(e.what()) + ").");
    }
    db::Transaction transaction(connection, db::Transaction::Mode::JoinOpen);
    connection.query(connection.dialect().keyLock(db::LockMode::Exclusive), {kIrnLockKey});
    if (db::Recordset holder = connection.query(kIrnHolder, {irn, number}); !holder.eof())
        throw uploadError(invoice, "the e-invoice gateway answered with the IRN " + irn + ", which invoice " +
                                       holder.field(std::size_t{0}).asText() + " already holds.");
    connection.execute(kKeepAnswer, {irn, signedQr, number});
    transaction.commit();
    return {};
}

} // namespace

void SetEInvoiceGateway(std::string program) {
    std::lock_guard lock(gatewayMutex);
    gatewayProgram = std::move(program);
}

std::string EInvoiceGateway() {
    std::lock_guard lock(gatewayMutex);
    return gatewayProgram;
}

void installEInvoiceRoutines(db::RoutineRegistry& registry) { registry.add(kName, uploadInvoice); }

} // namespace despatchly::server
