/*
 * Cleans and formats text for printing: the public functions leave their input unchanged and
 * return a new string, with no state shared between calls. Case changes go through two ASCII-only
 * helpers, so other bytes pass unchanged.
 */
#include "printing/text_functions.h"

#include <array>

namespace despatchly::printing {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

std::string GetRemoveCRLF(std::string_view text) {
    std::string result(text);
    // Each pass handles the first CR and the first LF left, and a pass that finds neither ends the
    // loop: "A\r\nB" has its CR turned blank and its LF erased in one pass, giving "A B".
    while (true) {
        bool changed = false;
        bool crTurned = false;
        if (const auto cr = result.find('\r'); cr != std::string::npos) {
            result[cr] = ' ';
            changed = crTurned = true;
        }
        if (const auto lf = result.find('\n'); lf != std::string::npos) {
            // An LF that followed a CR turned blank in this pass goes with
            // it; a lone one becomes a blank of its own.
            if (lf == 0 || crTurned)
                result.erase(lf, 1);
            else
                result[lf] = ' ';
            changed = true;
        }
        if (!changed) return result;
    }
}

std::string GetFormalCase(std::string_view text) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = i == 0 ? upper(result[i]) : lower(result[i]);
    constexpr std::array<std::string_view, 5> kMarkers = {" ", ".", "Mc", "O'", "-"};
    // Order matters: the blank has already turned "New mcblock" into "New Mcblock" when the
    // case-sensitive "Mc" is searched for, which then gives "New McBlock".
    for (const std::string_view marker : kMarkers) {
        for (auto at = result.find(marker); at != std::string::npos; at = result.find(marker, at)) {
            at += marker.size();
            if (at >= result.size()) break;
            result[at] = upper(result[at]);
        }
    }
    const auto first = result.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : result.substr(first);
}

std::string GetStripQuotes(std::string_view text) {
    if (!text.empty() && text.front() == '"') text.remove_prefix(1);
    // Tested for empty again because a lone quote is already gone by now.
    if (!text.empty() && text.back() == '"') text.remove_suffix(1);
    return std::string(text);
}

std::string TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // A character other than a space was found above, so this search succeeds too.
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string FormatPrintedDate(const std::tm& time) {
    constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Hours 0 and 12 both print as 12, and 15 prints as 3.
    const int hour12 = time.tm_hour % 12 == 0 ? 12 : time.tm_hour % 12;
    const std::string minutes = (time.tm_min < 10 ? "0" : "") + std::to_string(time.tm_min);
    // The remainders keep the index inside the table for values from zero up; a negative one makes
    // at() throw.
    return std::string("Printed: ") + kDays.at(static_cast<std::size_t>(time.tm_wday % 7)) + ". " +
           kMonths.at(static_cast<std::size_t>(time.tm_mon % 12)) + ". " + std::to_string(time.tm_mday) + ", " +
           std::to_string(time.tm_year + 1900) + " @ " + std::to_string(hour12) + ":" + minutes + " " +
           (time.tm_hour < 12 ? "AM" : "PM");
}

} // namespace despatchly::printing
