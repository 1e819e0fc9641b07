/*
 * Keeps each printer's named paper sizes as text such as "210000x297000" in the settings store.
 * forms() reads and parses one printer's section, find() searches that list, and add() writes only
 * when find() has not met the name. No list is cached here, so each lookup asks store_ again.
 */
#include "platform/gfx/paper_forms.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace despatchly::gfx {

namespace {

std::string formatSize(FormSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// Each number must fill its side of the "x" and be above zero: "210x297" parses, while "210x",
// "210x297mm", "0x297" and a number too large for a long give none.
std::optional<FormSize> parseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    FormSize size;
    const auto w = std::from_chars(text.data(), text.data() + x, size.width);
    const auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), size.height);
    if (w.ec != std::errc{} || h.ec != std::errc{} || w.ptr != text.data() + x || h.ptr != text.data() + text.size())
        return std::nullopt;
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

} // namespace

PaperForms::PaperForms(sys::SettingsStore store) : store_(std::move(store)) {}

std::vector<std::pair<std::string, FormSize>> PaperForms::forms(std::string_view printer) const {
    std::vector<std::pair<std::string, FormSize>> result;
    // A value that does not parse is left out and takes no position, so the forms after it count
    // one lower in find().
    for (const auto& [name, value] : store_.all(printer))
        if (const auto size = parseSize(value)) result.emplace_back(name, *size);
    return result;
}

std::optional<FoundForm> PaperForms::find(std::string_view printer, std::string_view name) const {
    const auto all = forms(printer);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string& candidate = all[i].first;
        const bool same = candidate.size() == name.size() &&
                          std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) {
                              // The casts matter for bytes above 127: tolower() is undefined for a
                              // negative char.
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
        if (same) return FoundForm{static_cast<int>(i) + 1, all[i].second};
    }
    return std::nullopt;
}

bool PaperForms::add(std::string_view printer, std::string_view name, FormSize size) {
    if (name.empty() || name.size() > kMaxNameLength || size.width <= 0 || size.height <= 0) return false;
    // The match ignores case, so an existing "Label" also refuses "LABEL".
    if (find(printer, name)) return false;
    try {
        store_.save(printer, name, formatSize(size));
    } catch (const sys::SettingsError&) {
        return false;
    }
    return true;
}

} // namespace despatchly::gfx
