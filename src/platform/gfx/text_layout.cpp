/*
 * Turns a text and its format bits into positioned lines. layOutText() drops the prefixes, splits
 * the text into paragraphs, breaks and shortens them as asked, and only then measures and places
 * each line, so the positions fit the final text.
 */
#include "platform/gfx/text_layout.h"

#include <algorithm>

#include "platform/gfx/fonts.h"
#include "platform/sys/utf8.h"

namespace despatchly::gfx {

namespace {

// "&File" gives "File" and "A && B" gives "A & B"; a lone "&" at the end is dropped.
std::string WithoutPrefixes(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> Paragraphs(const std::string& text, bool singleLine) {
    std::vector<std::string> paragraphs;
    if (singleLine) {
        // Line breaks show as one blank each.
        std::string line;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
            line += (text[i] == '\n' || text[i] == '\r') ? ' ' : text[i];
        }
        paragraphs.push_back(line);
        return paragraphs;
    }
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The CR of a CR LF pair is skipped and the LF ends the line, so the pair counts as one
        // break.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n' || text[i] == '\r') {
            paragraphs.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    // Pushed even when empty: an empty text still has one line, and a break at the end adds an
    // empty one.
    paragraphs.push_back(line);
    return paragraphs;
}

// Greedy breaking at blanks; a word wider than the width keeps a line of
// its own.
std::vector<std::string> BreakWords(const Font& font, const std::string& paragraph, double width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        const std::size_t end = paragraph.find(' ', i);
        const std::string word = paragraph.substr(i, end == std::string::npos ? std::string::npos : end - i);
        const std::string candidate = line.empty() ? word : line + ' ' + word;
        // The test for an empty line keeps a too wide first word from leaving a blank line above
        // it. With room for 8 fixed-pitch characters, "one two three" becomes "one two" and
        // "three"; the blank at the break is dropped.
        if (!line.empty() && textWidthTwips(font, candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        if (end == std::string::npos) break;
        i = end + 1;
    }
    // An empty paragraph arrives here with an empty line and so keeps its height.
    lines.push_back(line);
    return lines;
}

// The line cut after its last whole word that leaves room for "...", or
// character by character when not even the first word fits.
std::string WithEllipsis(const Font& font, const std::string& line, double width) {
    if (textWidthTwips(font, line) <= width) return line;
    std::string cut = line;
    while (true) {
        const auto blank = cut.find_last_of(' ');
        // A blank at the very start leaves no word before it to keep.
        if (blank == std::string::npos || blank == 0) break;
        cut = cut.substr(0, blank);
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        // With room for 10 fixed-pitch characters, "Deliver goods today" fails as "Deliver
        // goods..." and fits as "Deliver...".
        if (textWidthTwips(font, cut + "...") <= width) return cut + "...";
    }
    cut = line.substr(0, line.find(' '));
    while (!cut.empty()) {
        // Removes a whole UTF-8 character, never part of one. A character goes before the first
        // measurement because the full word is already known not to fit. With room for 6,
        // "Deliver" ends as "Del..."; when nothing fits, the dots stand alone.
        cut = sys::utf8Substr(cut, 0, sys::utf8CharCount(cut) - 1);
        if (textWidthTwips(font, cut + "...") <= width) break;
    }
    return cut + "...";
}

} // namespace

TextLayout layOutText(const Font& font, std::string_view text, const Rect& rect, int format) {
    using namespace text_format;
    const std::string plain = sys::normalizeUtf8((format & NoPrefix) ? std::string(text) : WithoutPrefixes(text));
    const bool singleLine = (format & SingleLine) != 0;
    const double width = rect.right - rect.left;
    std::vector<std::string> lines;
    for (const std::string& paragraph : Paragraphs(plain, singleLine)) {
        if ((format & WordBreak) && !singleLine) {
            for (std::string& line : BreakWords(font, paragraph, width)) lines.push_back(std::move(line));
        } else {
            lines.push_back(paragraph);
        }
    }
    // Runs after the word breaking, where a line is too wide only if it is a single long word;
    // without breaking it shortens whole paragraphs.
    if (format & WordEllipsis)
        for (std::string& line : lines) line = WithEllipsis(font, line, width);

    TextLayout layout;
    const double lineHeight = lineHeightTwips(font);
    layout.height = lineHeight * static_cast<double>(lines.size());
    double top = rect.top;
    if (singleLine && (format & VCenter)) top = rect.top + (rect.bottom - rect.top - lineHeight) / 2;
    // Comes second, so Bottom wins when both bits are set.
    if (singleLine && (format & Bottom)) top = rect.bottom - lineHeight;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LaidOutLine out;
        out.width = textWidthTwips(font, lines[i]);
        layout.width = std::max(layout.width, out.width);
        // Right wins over Center. In a rectangle 1000 wide, a line of 400 starts 300 in when
        // centred and 600 in when right-aligned; a centred line wider than the rectangle starts
        // left of it.
        out.x = (format & Right) ? rect.right - out.width
                : (format & Center) ? rect.left + (width - out.width) / 2
                                    : rect.left;
        out.y = top + lineHeight * static_cast<double>(i);
        // Moved only after the width was measured, as the move gives up the string.
        out.text = std::move(lines[i]);
        layout.lines.push_back(std::move(out));
    }
    return layout;
}

} // namespace despatchly::gfx
