#include "platform/sys/ini.h"

#include <algorithm>
#include <cctype>

namespace despatchly::sys {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

void appendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

// Names are trimmed when read, so spaces at their ends are escaped as well as
// the characters that mark sections, keys and comments.
std::string escapeName(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool atEnd = i == 0 || i + 1 == name.size();
        const bool special = c == '%' || c == '=' || c == '[' || c == ']' || c == ';' || c == '\r' || c == '\n' ||
                             ((c == ' ' || c == '\t') && atEnd);
        if (special)
            appendEscaped(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

std::string escapeValue(std::string_view value) {
    std::string out;
    for (const char ch : value) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '%' || c == '\r' || c == '\n')
            appendEscaped(out, c);
        else
            out += ch;
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A '%' not followed by two hex digits is kept as it is, so files written
// by hand read back as typed.
std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            const int hi = hexDigit(s[i + 1]);
            const int lo = hexDigit(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

} // namespace

IniDocument IniDocument::parse(std::string_view text) {
    IniDocument doc;
    Section* current = nullptr;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const std::string_view trimmed = trim(line);
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            const std::string name = unescape(trim(trimmed.substr(1, trimmed.size() - 2)));
            current = doc.find(name);
            if (!current) current = &doc.sections_.emplace_back(Section{name, {}});
            continue;
        }
        const auto equals = line.find('=');
        if (!current || equals == std::string_view::npos) continue;
        const std::string key = unescape(trim(line.substr(0, equals)));
        const std::string value = unescape(line.substr(equals + 1));
        auto it = std::ranges::find_if(current->entries, [&](const auto& e) { return sameName(e.first, key); });
        if (it != current->entries.end())
            it->second = value;
        else
            current->entries.emplace_back(key, value);
    }
    return doc;
}

std::string IniDocument::text() const {
    std::string out;
    for (const Section& section : sections_) {
        if (!out.empty()) out += '\n';
        out += '[' + escapeName(section.name) + "]\n";
        for (const auto& [key, value] : section.entries) out += escapeName(key) + '=' + escapeValue(value) + '\n';
    }
    return out;
}

IniDocument::Section* IniDocument::find(std::string_view section) {
    auto it = std::ranges::find_if(sections_, [&](const Section& s) { return sameName(s.name, section); });
    return it == sections_.end() ? nullptr : &*it;
}

const IniDocument::Section* IniDocument::find(std::string_view section) const {
    return const_cast<IniDocument*>(this)->find(section);
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const {
    const Section* s = find(section);
    if (!s) return std::nullopt;
    auto it = std::ranges::find_if(s->entries, [&](const auto& e) { return sameName(e.first, key); });
    if (it == s->entries.end()) return std::nullopt;
    return it->second;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    Section* s = find(section);
    if (!s) s = &sections_.emplace_back(Section{std::string(section), {}});
    auto it = std::ranges::find_if(s->entries, [&](const auto& e) { return sameName(e.first, key); });
    if (it != s->entries.end())
        it->second = std::string(value);
    else
        s->entries.emplace_back(std::string(key), std::string(value));
}

bool IniDocument::removeValue(std::string_view section, std::string_view key) {
    Section* s = find(section);
    if (!s) return false;
    const auto removed = std::erase_if(s->entries, [&](const auto& e) { return sameName(e.first, key); });
    return removed > 0;
}

bool IniDocument::removeSection(std::string_view section) {
    return std::erase_if(sections_, [&](const Section& s) { return sameName(s.name, section); }) > 0;
}

IniDocument::Entries IniDocument::entries(std::string_view section) const {
    const Section* s = find(section);
    return s ? s->entries : Entries{};
}

std::vector<std::string> IniDocument::sections() const {
    std::vector<std::string> names;
    for (const Section& s : sections_) names.push_back(s.name);
    return names;
}

} // namespace despatchly::sys
