/*
 * Turns the rows a user saw in the delivery list into invoices, one origin at a time, by comparing
 * them with what the database holds now. WriteCargoInvoices drives the run: ShownLinesOf parses
 * the grid's texts, UnchangedKilograms checks them and yields the weight to charge, then a number
 * is drawn, the taxes are fetched, MarkLines claims the lines and the invoice row is inserted.
 * Shown and stored lines are matched by the key that LineKey builds. CARGO_INV_STATUS on the run
 * sheet lines carries the state between the steps, so marks must come before the invoice row and
 * their completion after it.
 */
#include "invoices/cargo_invoice_creation.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "invoices/expense_report_lists.h"
#include "platform/db/command.h"
#include "shell/server_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>

namespace despatchly::invoices {

using namespace common;

namespace {

constexpr const char* kCargoRate = "VERURORAZIRIRE.dbo.udf_Get_Cargo_Rate";
constexpr const char* kNumberSeries = "VERURORAZIRIRE..sp_Auto_LASER_INVOICENO";
constexpr const char* kSeriesBranch = "MO";
constexpr const char* kSeriesName = "CARGO-INVOICE";
constexpr const char* kGstRate = "fn_GET_DRS_GST_RATE";

constexpr const char* kGstNumber = "SELECT GST_ID FROM CityMaster WHERE CityCode = ?";
// The origin's rows of this run's work table, each distinct row once as the
// delivery list shows it.
constexpr const char* kChargeableRows =
    "SELECT RUNSHEETDATE, RUNSHEETNO, CONNO, IMF_WEIGHT FROM (SELECT DISTINCT RUNSHEETDATE, RUNSHEETNO, CONNO, "
    "IMF_WEIGHT, NOOFPCS, REGION FROM TMP_TBL_DRS_CARGO_DETAILS WHERE RunKey = CLIENT_RUN() "
    "AND IMF_WEIGHT >= 0.500 AND SUBSTR(CONNO, 1, 3) = ?) w";
// The origin's delivered lines of the days given that are on no invoice.
constexpr const char* kUnmarkedLines =
    "SELECT RunsheetDate, RunsheetNo, trim(Origin) || CAST(ConsignmentNo AS TEXT) FROM RunsheetDetails "
    "WHERE Origin = ? AND ReasonCode = 'DE' AND Origin NOT IN ('ZNP', 'COD', 'PRO', 'PRD') "
    "AND COALESCE(CARGO_INV_STATUS, 0) = 0 AND RunsheetDate >= ? AND RunsheetDate <= ?";
// The 19 placeholders are filled by position from the list in WriteCargoInvoices, so a column
// added here needs its value at the same place there. INV_TO takes the origin's code and
// Destination its name.
constexpr const char* kWriteInvoice =
    "INSERT INTO VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS (TRAN_DATE, INV_NO, INV_DATE, INV_TO, INV_DBMONTH, "
    "FROM_DATE, TO_DATE, INV_AMOUNT, CGST_TAX_RATE, CGST_TAX_AMT, SGST_TAX_RATE, SGST_TAX_AMT, TOTAL_AMOUNT, "
    "ACTIVE_STATUS, CREATE_USER, CREATE_DATE, CREATE_MACHINE, Destination, GST_ID, IGST_STATUS, IGST_RATE, "
    "IGST_AMT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, SERVER_NOW(), CLIENT_HOST(), ?, ?, ?, ?, ?)";
// A delivered line not yet invoiced, of an origin that is billed.
constexpr const char* kMarkLine =
    "UPDATE RunsheetDetails SET CARGO_INV_STATUS = ?, INV_NO = ?, INV_DATE = ?, DELVY_AMOUNT = ?, CARGO_WGT = ? "
    "WHERE ReasonCode = 'DE' AND Origin NOT IN ('ZNP', 'COD', 'PRO', 'PRD') AND COALESCE(CARGO_INV_STATUS, 0) = 0 "
    "AND RunsheetDate = ? AND RunsheetNo = ? AND Origin = ? AND ConsignmentNo = ? "
    "AND trim(Origin) || CAST(ConsignmentNo AS TEXT) = ?";

// Where the marks and the invoice row commit apart, a line's mark while its
// invoice row is being written; no list offers it and no invoice counts it.
constexpr int kBeingInvoiced = 2;
// A line goes from 0 or null straight to 1 where one commit covers everything, and through 2 to 1
// where it does not. The queries for free lines ask for 0 or null, so both other states keep a
// line out of a second invoice.
constexpr int kInvoiced = 1;
constexpr const char* kMarksWaiting = "SELECT COUNT(*) FROM RunsheetDetails WHERE INV_NO = ? AND CARGO_INV_STATUS = ?";
constexpr const char* kAnyMarkWaiting = "SELECT 1 FROM RunsheetDetails WHERE CARGO_INV_STATUS = ? LIMIT 1";
constexpr const char* kCompleteMarks =
    "UPDATE RunsheetDetails SET CARGO_INV_STATUS = ? WHERE CARGO_INV_STATUS = ? AND INV_NO = ?";
// kCompleteMarks above settles one known invoice number; this one settles the marks of whichever
// invoices have a row, because after an interrupted run the number is no longer at hand.
constexpr const char* kCompleteWrittenMarks =
    "UPDATE RunsheetDetails SET CARGO_INV_STATUS = ? WHERE CARGO_INV_STATUS = ? "
    "AND INV_NO IN (SELECT INV_NO FROM VERURORAZIRIRE..TBL_CARGO_INVOICE_DETAILS)";
constexpr const char* kWithdrawUnwrittenMarks =
    "UPDATE RunsheetDetails SET CARGO_INV_STATUS = 0, INV_NO = NULL, INV_DATE = NULL, DELVY_AMOUNT = NULL, "
    "CARGO_WGT = NULL WHERE CARGO_INV_STATUS = ?";

// Held while an origin's lines are checked, marked and invoiced, so two PCs
// never invoice the same lines (SQLite's write lock already serialises).
constexpr std::int64_t kInvoiceLockKey = -31;

// Must agree with SUBSTR(CONNO, 1, 3) in kChargeableRows. Both sides pick an origin's lines by
// these leading characters, and with another length here the two lists would stop matching.
constexpr std::size_t kOriginLength = 3;

db::Value OrZero(const db::Value& v) { return v.isNull() ? db::Value(0) : v; }

db::Decimal DecimalOrZero(const db::Value& v) { return v.isNull() ? db::Decimal(0, 2) : v.asDecimal(); }

db::DateTime ServerDay(db::Connection& connection) {
    return shell::KeepServerDate(connection.query(shell::kServerNowQuery)).dateOnly();
}

// Each caller opens a transaction first and keeps the check or write that the lock protects inside
// it.
void TakeInvoiceLock(db::Connection& connection) {
    connection.query(connection.dialect().keyLock(db::LockMode::Exclusive), {kInvoiceLockKey});
}

// 0 stands for "no number", whether the procedure returns no row or a null, and makes the caller
// end the run.
std::int64_t NextInvoiceNumber(db::Connection& connection) {
    db::Command series(connection, kNumberSeries);
    series.addInput("Branch", db::Value::Kind::Text, kSeriesBranch)
        .addInput("Series", db::Value::Kind::Text, kSeriesName);
    const db::Recordset answer = series.execute();
    return answer.eof() || answer.field(std::size_t{0}).isNull() ? 0 : answer.field(std::size_t{0}).asInteger();
}

// The starting zeros are also the result for an origin with no chargeable weight and for a
// procedure that returns no row, so the invoice row then stores 0 and not null.
struct Taxes {
    db::Value igstStatus = 0, igstRate = 0, cgstRate = 0, sgstRate = 0;
    db::Decimal igst{0, 2}, cgst{0, 2}, sgst{0, 2};
};

// Rates and amounts are taken as the procedure returns them; no amount is computed from a rate
// here. Nulls become 0 so that the total can be summed.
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

// Each started kilogram counts as a whole one: 0.500 becomes 1, 1.250 becomes 2, and 2.000 stays
// 2. With no decimals left, the decimal's units are the kilograms themselves.
std::int64_t CeilingKilograms(const db::Value& weight) {
    return weight.asDecimal(3).rounded(0, db::Decimal::Rounding::Up).units();
}

// Removes the text wherever it occurs, not just at the front. The early return is needed because
// find reports an empty prefix at position 0 each time and erase would then remove nothing, so the
// loop would not end.
std::string WithoutPrefix(std::string text, const std::string& prefix) {
    if (prefix.empty()) return text;
    for (std::size_t at; (at = text.find(prefix)) != std::string::npos;) text.erase(at, prefix.size());
    return text;
}

// A line of the delivery list as the run reads it; `key` names its run
// sheet line: "yyyy-mm-dd", run sheet number, consignment code.
struct ShownLine {
    using Key = std::tuple<std::string, std::int64_t, std::string>;
    Key key;
    db::DateTime day;
    std::int64_t number = 0;  // the consignment's number, without its origin
    // Read from a cell that already shows whole kilograms. It has to equal CeilingKilograms of the
    // work table's row, or the origin counts as changed.
    std::int64_t kilograms = 0;
    // MarkLines stores these on the run sheet line as DELVY_AMOUNT and CARGO_WGT. The invoice's
    // charge is not summed from these amounts.
    db::Decimal amount, weight;
    bool readable = false;    // a date and a consignment number of the origin
};

// Grid rows and database rows both get their key here, so a time of day or blanks around the code
// cannot make equal lines differ. With the ISO date in front, keys sort by day, which
// UnchangedKilograms relies on to find the first and last day.
ShownLine::Key LineKey(const db::DateTime& day, std::int64_t runsheetNo, const std::string& consignment) {
    return {day.dateOnly().toIsoString().substr(0, 10), runsheetNo, Trim(consignment)};
}

// The delivery list's lines of the origin.
std::vector<ShownLine> ShownLinesOf(const std::string& origin, const std::vector<DeliveryLine>& lines,
                                    const std::function<void()>& lineWalked) {
    std::vector<ShownLine> shown;
    for (const DeliveryLine& line : lines) {
        // Called before the origin is tested, so lines of other origins count too: 3 origins over
        // 200 lines give 600 calls.
        if (lineWalked) lineWalked();
        const std::string consignment = Trim(line.consignment);
        if (consignment.substr(0, kOriginLength) != origin) continue;
        ShownLine s;
        const std::optional<db::DateTime> day = db::DateTime::parse(line.runsheetDate);
        // For "ABC1234" this is "1234". The min keeps substr from throwing on a code shorter than
        // the origin length; such a line has no digits and ends up unreadable.
        const std::string digits = consignment.substr(std::min(kOriginLength, consignment.size()));
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), s.number);
        // from_chars stops at the first character that is not a digit, so "12X" would pass as 12
        // without the test on end. One unreadable line makes UnchangedKilograms turn down the
        // whole origin, which keeps the default date set below out of the queries.
        s.readable = day && ec == std::errc() && end == digits.data() + digits.size();
        s.day = day ? day->dateOnly() : db::DateTime{};
        // With a prefix of "D/", the cell "D/457" gives 457, which can be compared with the
        // integer RUNSHEETNO of the work table.
        s.key = LineKey(s.day, std::llround(LeadingNumber(WithoutPrefix(line.runsheetNo, gDrsPrefix))),
                        consignment);
        s.kilograms = std::llround(LeadingNumber(line.weight));
        s.amount = LeadingDecimal(line.amount).rescaled(2);
        s.weight = LeadingDecimal(line.weight).rescaled(3);
        shown.push_back(std::move(s));
    }
    return shown;
}

// The origin's chargeable kilograms while its lines are as shown: the work
// table's rows of the origin are the shown lines, weights included, and
// each of their run sheet lines is still delivered and on no invoice. None
// when anything changed since Show.
std::optional<std::int64_t> UnchangedKilograms(db::Connection& connection, const std::string& origin,
                                               const std::vector<ShownLine>& shown) {
    // Lists and not sets, because one run sheet line can stand twice: kChargeableRows also tells
    // rows apart by NOOFPCS and REGION. Both rows are then charged, and both must be among the
    // shown lines.
    std::vector<std::pair<ShownLine::Key, std::int64_t>> listed, charged;
    std::int64_t kilograms = 0;
    for (db::Recordset w = connection.query(kChargeableRows, {origin}); !w.eof(); w.moveNext()) {
        const std::int64_t rowKilograms = CeilingKilograms(w.field(std::size_t{3}));
        charged.emplace_back(LineKey(w.field(std::size_t{0}).asDateTime(), w.field(std::size_t{1}).asInteger(),
                                     w.field(std::size_t{2}).asText()),
                             rowKilograms);
        kilograms += rowKilograms;
    }
    for (const ShownLine& line : shown) {
        if (!line.readable) return std::nullopt;
        listed.emplace_back(line.key, line.kilograms);
    }
    std::sort(listed.begin(), listed.end());
    std::sort(charged.begin(), charged.end());
    // Once sorted, equal lists mean the same lines with the same kilograms, repeats included. A
    // cell showing 3 against a stored 3.100, which counts as 4, is enough to leave the origin out.
    if (listed != charged) return std::nullopt;
    // Both lists are empty here, so the result is 0. Going on would dereference the end iterators
    // that minmax_element returns for an empty range.
    if (shown.empty()) return kilograms;

    const auto [first, last] = std::minmax_element(
        shown.begin(), shown.end(), [](const ShownLine& a, const ShownLine& b) { return a.key < b.key; });
    // The work table is this run's own copy, so agreeing with it says nothing about lines invoiced
    // since by another PC. This second look reads RunsheetDetails itself. Free lines that were not
    // shown are ignored; a shown line that is missing turns the origin down.
    std::set<ShownLine::Key> unmarked;
    for (db::Recordset r = connection.query(kUnmarkedLines, {origin, first->day, last->day}); !r.eof(); r.moveNext())
        unmarked.insert(LineKey(r.field(std::size_t{0}).asDateTime(), r.field(std::size_t{1}).asInteger(),
                                r.field(std::size_t{2}).asText()));
    for (const ShownLine& line : shown)
        if (!unmarked.count(line.key)) return std::nullopt;
    return kilograms;
}

// The shown lines of the origin marked with its invoice number and date,
// each run sheet line once; the number of lines marked, none when one of
// them is no longer there to mark (another PC changed it meanwhile).
std::optional<long long> MarkLines(db::Connection& connection, const std::string& origin, std::int64_t invoiceNo,
                                   const db::DateTime& invoiceDate, const std::vector<ShownLine>& shown,
                                   int status) {
    long long marked = 0;
    std::set<ShownLine::Key> done;
    for (const ShownLine& line : shown) {
        // A line shown twice is marked once, with the amount and weight of its first row. A second
        // UPDATE would find the status already set, change no row and make the origin look
        // changed.
        if (!done.insert(line.key).second) continue;
        const auto& [day, runsheetNo, consignment] = line.key;
        // The statement repeats the conditions for a free line, so zero changed rows means the
        // line was taken or altered. The caller then leaves its transaction uncommitted, and the
        // marks set so far go with it.
        if (connection.execute(kMarkLine, {status, invoiceNo, invoiceDate, line.amount, line.weight, line.day,
                                           runsheetNo, origin, line.number, consignment}) == 0)
            return std::nullopt;
        ++marked;
    }
    return marked;
}

} // namespace

double LeadingNumber(std::string_view text) {
    const std::optional<db::Decimal> number = db::Decimal::leading(text);
    return number ? number->toDouble() : 0;
}

db::Decimal LeadingDecimal(std::string_view text) { return db::Decimal::leading(text).value_or(db::Decimal()); }

void FinishInterruptedInvoices(db::Connection& connection) {
    // This test takes no lock, so a call with nothing waiting costs one small read. If another PC
    // settles the lines before the lock is gained, both updates below find nothing to change.
    if (connection.commitsWithAdministration() || connection.query(kAnyMarkWaiting, {kBeingInvoiced}).eof()) return;
    db::Transaction transaction(connection);
    TakeInvoiceLock(connection);
    // Must run before the withdrawal, which goes by status alone. If invoice 41 has its row and 42
    // has none, this moves the lines of 41 to invoiced and the next statement frees those of 42;
    // the other way round, both would be freed.
    connection.execute(kCompleteWrittenMarks, {kInvoiced, kBeingInvoiced});
    connection.execute(kWithdrawUnwrittenMarks, {kBeingInvoiced});
    transaction.commit();
}

CreationOutcome WriteCargoInvoices(db::Connection& connection, const db::DateTime& from, const db::DateTime& to,
                                    const std::vector<InvoiceOrigin>& origins,
                                    const std::vector<DeliveryLine>& lines,
                                    const std::function<void()>& lineWalked) {
    CreationOutcome outcome;
    const bool oneCommit = connection.commitsWithAdministration();
    const std::string fromText = DateText(from, "yyyy-MM-dd");
    // Read once for the whole run and before the try, so an error here is thrown to the caller and
    // not reported in the outcome.
    db::Command rateCall(connection, kCargoRate);
    rateCall.addInput("Date", db::Value::Kind::Text, fromText);
    const db::Value rateValue = rateCall.execute().field(std::size_t{0});
    const db::Decimal rate = rateValue.isNull() ? db::Decimal(0, 2) : rateValue.asDecimal();

    for (const InvoiceOrigin& origin : origins) {
        const std::vector<ShownLine> shown = ShownLinesOf(origin.code, lines, lineWalked);
        try {
            // Settles leftovers before the look. Lines still marked as being invoiced would be
            // missing from kUnmarkedLines, and their origin would count as changed.
            FinishInterruptedInvoices(connection);
            // One transaction for all of it where it commits as one with the
            // number series; elsewhere the look before the number is a
            // transaction of its own, for its lock.
            std::optional<db::Transaction> whole;
            if (oneCommit) whole.emplace(connection);
            std::optional<std::int64_t> kilograms;
            {
                // Only reads, so it is not committed. Where it stands alone it is over before the
                // number is drawn, which is why the same check is made again below.
                db::Transaction look(connection, db::Transaction::Mode::JoinOpen);
                TakeInvoiceLock(connection);
                kilograms = UnchangedKilograms(connection, origin.code, shown);
            }
            if (!kilograms) {
                outcome.changedOrigins.push_back(origin.code);
                continue;
            }
            const std::int64_t invoiceNo = NextInvoiceNumber(connection);
            if (invoiceNo == 0) {
                outcome.end = CreationOutcome::End::NoNumberSeries;
                return outcome;
            }

            db::Transaction marking(connection, db::Transaction::Mode::JoinOpen);
            if (!oneCommit) {
                // Another PC may have invoiced the lines while the number
                // was drawn: the number then stays unused.
                TakeInvoiceLock(connection);
                kilograms = UnchangedKilograms(connection, origin.code, shown);
                if (!kilograms) {
                    outcome.changedOrigins.push_back(origin.code);
                    continue;
                }
            }
            const db::Recordset gst = connection.query(kGstNumber, {origin.code});
            const std::string gstNumber = gst.eof() ? "" : gst.field(std::size_t{0}).asText();
            // The rate applies to the origin's summed kilograms, not line by line: 7 kg at 12.50
            // give 87.50.
            const db::Decimal charge = (rate * db::Decimal(*kilograms, 0)).rescaled(2);
            const Taxes taxes = *kilograms > 0 ? TaxesOn(connection, charge, fromText, gstNumber) : Taxes{};
            const db::Decimal total = charge + taxes.cgst + taxes.sgst + taxes.igst;
            const db::DateTime tranDate = ServerDay(connection);
            const db::DateTime invoiceDate = ServerDay(connection);
            // Claiming the lines comes before the invoice row, so a line lost to another PC shows
            // up while no row exists that would have to be taken back.
            const std::optional<long long> marked =
                MarkLines(connection, origin.code, invoiceNo, invoiceDate, shown, oneCommit ? kInvoiced : kBeingInvoiced);
            if (!marked) {
                outcome.changedOrigins.push_back(origin.code);
                continue;
            }
            marking.commit();

            // The invoice row, in the administration file of its own where
            // the files commit apart, while the marks are still this run's.
            db::Transaction writing(connection, db::Transaction::Mode::JoinOpen);
            if (!oneCommit) {
                TakeInvoiceLock(connection);
                // Between the two commits another PC may have run FinishInterruptedInvoices, found
                // marks without an invoice row and freed the lines. The count then differs from
                // *marked, and writing the row anyway would leave an invoice whose lines can be
                // invoiced again.
                if (connection.query(kMarksWaiting, {invoiceNo, kBeingInvoiced}).field(std::size_t{0}).asInteger() !=
                    *marked) {
                    outcome.changedOrigins.push_back(origin.code);
                    continue;
                }
            }
            connection.execute(kWriteInvoice,
                               {tranDate, invoiceNo, invoiceDate, origin.code, gMonthDatabase, from.dateOnly(),
                                to.dateOnly(), charge, taxes.cgstRate, taxes.cgst, taxes.sgstRate, taxes.sgst, total,
                                gUserName, origin.name, gstNumber, taxes.igstStatus, taxes.igstRate, taxes.igst});
            writing.commit();
            if (whole) {
                // The transactions above joined this one, so the number, the marks and the invoice
                // row become lasting together here.
                whole->commit();
            } else {
                // The invoice row is already committed, so a run cut short before this point is
                // completed later by FinishInterruptedInvoices. If another PC has done that
                // already, the update matches no line.
                db::Transaction completing(connection);
                connection.execute(kCompleteMarks, {kInvoiced, kBeingInvoiced, invoiceNo});
                completing.commit();
            }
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
