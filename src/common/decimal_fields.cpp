#include "common/decimal_fields.h"

#include "common/text_fields.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "platform/ui/text_box.h"

#include <cmath>

namespace despatchly::common {

namespace {

constexpr int kPoint = '.';

// "0", "0.0", "0.00" or "0.000".
std::string zero(int decimals) { return decimals > 0 ? "0." + std::string(decimals, '0') : "0"; }

void selectAll(ui::TextBox& box) {
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(ui::charCount(box.text())));
}

} // namespace

int DecimalKey(int keyAscii, std::string_view text, bool hasSelection, int decimals) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (keyAscii == ui::ascii::Back) return keyAscii;
    if (!digit && keyAscii != kPoint) return 0;
    if (hasSelection) return keyAscii;
    const auto point = text.find('.');
    if (point == std::string_view::npos) return keyAscii;
    if (keyAscii == kPoint) return 0;
    const auto after = ui::charCount(text.substr(point + 1));
    return static_cast<int>(after) >= decimals ? 0 : keyAscii;
}

void FilterDecimalKey(int& keyAscii, const ui::TextBox& box, int decimals) {
    keyAscii = DecimalKey(keyAscii, box.text(), box.selLength() > 0, decimals);
}

std::string FormatDecimalText(std::string_view text, int decimals) {
    if (Trim(text).empty()) return zero(decimals);
    std::string result(text);
    if (result.front() == '.') result.insert(0, "0");
    const auto point = result.find('.');
    if (point == std::string::npos) return decimals > 0 ? result + "." + std::string(decimals, '0') : result;
    const auto after = static_cast<int>(ui::charCount(std::string_view(result).substr(point + 1)));
    if (after < decimals) result.append(decimals - after, '0');
    return result;
}

void FormatDecimalField(ui::TextBox& box, int decimals) { box.setText(FormatDecimalText(box.text(), decimals)); }

void FocusDecimalField(ui::TextBox& box, int decimals) {
    selectAll(box);
    if (box.text().empty()) box.setText(zero(decimals));
    selectAll(box);
}

bool FitsColumn(double value, int wholeDigits) { return std::fabs(value) < std::pow(10.0, wholeDigits); }

std::string TooLargeText(std::string_view what, int wholeDigits) {
    return std::string(what) + " is too large: enter at most " + std::to_string(wholeDigits) +
           " digits before the point";
}

std::string WholeTooLargeText(std::string_view what, std::int64_t largest) {
    return std::string(what) + " is too large: enter at most " + std::to_string(largest);
}

} // namespace despatchly::common
