/*
 * Filters the keys typed into number and search boxes and turns box text into numbers. The filters
 * change the caller's key in place, and PageFieldNumber rounds and bounds what FieldNumber reads.
 */
#include "runsheet/print/preview_keys.h"

#include "platform/ui/keys.h"
#include "common/decimal_fields.h"
#include "runsheet/entry/box_values.h"

#include <cmath>
#include <limits>
#include <string>

namespace despatchly::runsheet {

namespace {

constexpr int kEsc = 27;

bool IsControlKey(int keyAscii) {
    return keyAscii == ui::ascii::Back || keyAscii == ui::ascii::Return || keyAscii == kEsc;
}

} // namespace

void NumberFieldKey(int& keyAscii) {
    const bool passes =
        (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '.' || keyAscii == ' ' || IsControlKey(keyAscii);
    if (!passes) keyAscii = 0;
}

void FindTextKey(int& keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
    const bool passes = (keyAscii >= 'A' && keyAscii <= 'z') || keyAscii == ' ' || IsControlKey(keyAscii);
    if (!passes) keyAscii = 0;
}

int ConsumeEnterAndEsc(int& keyCode) {
    const int key = keyCode;
    if (key == ui::key::Return || key == ui::key::Escape) keyCode = 0;
    return key;
}

double FieldNumber(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    return BoxNumber(digits);
}

int PageFieldNumber(std::string_view text) {
    // Under the default rounding mode a half goes to the even neighbour, so "2.5" gives page 2 and
    // "3.5" gives page 4.
    const double page = std::nearbyint(FieldNumber(text));
    // The negated comparison is also true for a NaN, which so never reaches the cast.
    if (!(std::fabs(page) <= static_cast<double>(common::kWholeColumnMax)))
        return std::numeric_limits<int>::max();
    return static_cast<int>(page);
}

} // namespace despatchly::runsheet
