/*
 * Turns report values into text and list entries back into codes. StationEntry gives the code a
 * fixed field of 10 characters, and StationCode, which TickedCodes uses, relies on that width to
 * cut it out again, so the two must change together.
 */
#include "invoices/expense_report_lists.h"

#include "common/text_fields.h"
#include "platform/ui/date_format.h"
#include "printing/text_print.h"

#include <chrono>
#include <cstdio>

namespace despatchly::invoices {

std::string StationEntry(const std::string& code, const std::string& name) {
    return printing::LeftField(code, 10) + "|" + printing::LeftField(name, 30);
}

std::string StationCode(const std::string& entry) { return common::Trim(entry.substr(0, 10)); }

void SelectAllByCaption(ui::CheckBox& check, ui::ListBox& list) {
    const bool tick = check.caption() == "Select All";
    for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, tick);
    check.setCaption(tick ? "UnSelect All" : "Select All");
}

std::vector<std::string> TickedCodes(const ui::ListBox& list) {
    std::vector<std::string> codes;
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) codes.push_back(StationCode(list.list(i)));
    return codes;
}

// A count of 3 gives " IN (?, ?, ?)". Zero gives " IN ()", so the caller needs at least one value.
std::string InList(std::size_t count) {
    std::string sql = " IN (";
    for (std::size_t i = 0; i < count; ++i) sql += i ? ", ?" : "?";
    return sql + ")";
}

std::string DateText(const db::DateTime& date, const char* format) {
    using namespace std::chrono;
    // Only the date is taken over, so a time in the format would read midnight.
    const local_days day{year{date.year} / month{static_cast<unsigned>(date.month)} /
                         std::chrono::day{static_cast<unsigned>(date.day)}};
    return ui::formatDateTime(local_seconds{day}, format);
}

std::string FixedText(double value, int decimals) {
    char text[64];
    // Text beyond 63 characters is cut, not written past the buffer.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string FixedText(const db::Decimal& value, int decimals) {
    // To two decimals, 2.345 becomes 2.34 and 2.355 becomes 2.36.
    return value.rounded(decimals, db::Decimal::Rounding::HalfEven).toString();
}

db::Decimal DecimalOr0(const db::Value& value) { return value.asDecimalOr0(4); }

db::Decimal ExactOf(double value) { return db::Decimal::fromDouble(value); }

} // namespace despatchly::invoices
