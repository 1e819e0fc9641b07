#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace despatchly::sys {

// The text of an INI file: named sections of "key=value" lines, kept in file
// order. Section and key names match without regard to case (ASCII), as the
// settings they hold were always looked up.
//
// Any text can be stored: characters that would break the line structure
// ('%', line ends, and in names also '=', '[', ']', ';' and spaces at the
// ends) are written as %XX and read back as they were.
class IniDocument {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // Lines that are neither a section header nor "key=value" are skipped, as
    // are keys before the first section.
    static IniDocument parse(std::string_view text);
    std::string text() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Replaces the value of an existing key in place, or appends the key (and
    // the section) at the end.
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    bool removeValue(std::string_view section, std::string_view key);
    bool removeSection(std::string_view section);

    // The keys and values of one section in file order; empty when absent.
    Entries entries(std::string_view section) const;
    std::vector<std::string> sections() const;

private:
    struct Section {
        std::string name;
        Entries entries;
    };
    Section* find(std::string_view section);
    const Section* find(std::string_view section) const;

    std::vector<Section> sections_;
};

} // namespace despatchly::sys
