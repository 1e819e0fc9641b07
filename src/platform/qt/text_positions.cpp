/*
 * Converts between the model's text and positions and those of the Qt widget. Both directions
 * measure text through shownText, so they agree on which characters take up room on screen.
 */
#include "platform/qt/text_positions.h"

#include "platform/qt/conversions.h"
#include "platform/ui/text.h"

namespace despatchly::qtui {
namespace {

QString withoutCarriageReturns(QString text) {
    text.remove(QLatin1Char('\r'));
    return text;
}

} // namespace

QString shownText(const std::string& text, bool multiLine) {
    return multiLine ? withoutCarriageReturns(toQt(text)) : toQt(text);
}

// Measures the shown form of the first `chars` characters; a negative count is taken as 0.
int toShownPosition(const std::string& text, int chars, bool multiLine) {
    return static_cast<int>(shownText(ui::substrChars(text, 0, static_cast<std::size_t>(std::max(chars, 0))), multiLine).size());
}

int toModelPosition(const std::string& text, int shown, bool multiLine) {
    const std::size_t count = ui::charCount(text);
    int units = 0;
    std::size_t chars = 0;
    // Adds up whole characters until `shown` is reached. For multi-line "a\r\nb", shown 2 takes
    // "a", "\r" (0 units) and "\n", giving 3. A position inside a surrogate pair moves past the
    // character, and one beyond the end gives the character count.
    while (chars < count && units < shown) {
        const std::size_t from = ui::byteOffset(text, chars);
        const std::string one = text.substr(from, ui::byteOffset(text, chars + 1) - from);
        units += static_cast<int>(shownText(one, multiLine).size());
        ++chars;
    }
    // A caret just before a line break sits before its "\r".
    if (multiLine && chars < count && chars > 0 && units == shown) {
        const std::size_t from = ui::byteOffset(text, chars - 1);
        if (text[from] == '\r') --chars;
    }
    return static_cast<int>(chars);
}

} // namespace despatchly::qtui
