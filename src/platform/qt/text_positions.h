#pragma once

#include <QString>
#include <string>

namespace despatchly::qtui {

// The model counts a text's positions in characters, with "\r\n" as two;
// Qt counts UTF-16 units of the text it shows, and a multi-line box shows
// "\r\n" as one line break.
QString shownText(const std::string& text, bool multiLine);
int toShownPosition(const std::string& text, int chars, bool multiLine);
int toModelPosition(const std::string& text, int shown, bool multiLine);

} // namespace despatchly::qtui
