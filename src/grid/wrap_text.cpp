#include "grid/wrap_text.h"

#include "platform/sys/utf8.h"

namespace despatchly::grid {

namespace {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string JoinLines(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "\r\n" + b;
}

bool KeepsWordTogether(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

} // namespace

std::string WrapText(std::string_view text, double maxWidth, int maxLines, const TextMeasure& width) {
    std::string s(text);
    for (std::size_t at; (at = s.find("\r\n")) != std::string::npos;) s.replace(at, 2, " ");
    s = Trim(s);

    std::string done, line;
    std::size_t breakAt = 0;
    int count = 0;
    for (std::size_t pos = 0; pos < s.size();) {
        char32_t c = 0;
        const std::size_t length = sys::utf8CharAt(s, pos, c);
        line.append(s, pos, length == 0 ? 1 : length);
        pos += length == 0 ? 1 : length;
        if (!KeepsWordTogether(c)) breakAt = line.size();
        if (width(line) >= maxWidth && breakAt != 0) {
            const std::string finished = Trim(std::string_view(line).substr(0, breakAt));
            done = done.empty() ? finished : done + "\r\n" + finished;
            line = Trim(std::string_view(line).substr(breakAt));
            breakAt = 0;
            if (maxLines != -1) ++count;
        }
        if (maxLines != -1 && count == maxLines) break;
    }

    if (maxLines == -1) return JoinLines(done, line);
    if (count < maxLines) return done.empty() ? Trim(line) : done + "\r\n" + Trim(line);
    // The limit was reached: the start of the next line, cut by three
    // characters, ends in "...".
    if (!line.empty()) done += " " + sys::utf8Substr(line, 0, sys::utf8CharCount(line) - 1);
    const std::size_t chars = sys::utf8CharCount(done);
    done = Trim(sys::utf8Substr(done, 0, chars >= 3 ? chars - 3 : 0));
    return done + "...";
}

} // namespace despatchly::grid
