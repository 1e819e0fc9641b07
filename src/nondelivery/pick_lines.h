#pragma once

// The lines of the branch and reason pick lists: the code in 10 characters,
// "- ", the name in 40, so that a fixed-pitch list lines them up.

#include "common/text_fields.h"

#include <algorithm>
#include <string>

namespace despatchly::nondelivery {

inline std::string PickLine(std::string code, std::string name) {
    code.resize(std::max<std::size_t>(code.size(), 10), ' ');
    name.resize(std::max<std::size_t>(name.size(), 40), ' ');
    return code.substr(0, 10) + "- " + name.substr(0, 40);
}
inline std::string CodeOfLine(const std::string& line) {
    return common::Trim(line.substr(0, std::min<std::size_t>(10, line.size())));
}
inline std::string NameOfLine(const std::string& line) {
    const std::string trimmed = common::Trim(line);
    return trimmed.size() > 12 ? common::Trim(trimmed.substr(12, 40)) : std::string{};
}

// A type-ahead search pattern: one "[c]" piece for each character typed.
inline std::string SearchPattern(const std::string& code) {
    std::string pattern;
    for (char c : code) pattern += std::string{'[', c, ']'};
    return pattern;
}
// The characters a search pattern stands for: the codes that begin with
// them are the ones it matches.
inline std::string PrefixOfPattern(const std::string& pattern) {
    std::string prefix;
    for (std::size_t i = 1; i < pattern.size(); i += 3) prefix += pattern[i];
    return prefix;
}

} // namespace despatchly::nondelivery
