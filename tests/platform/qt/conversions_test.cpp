/*
 * Checks the small conversions between the model's values and Qt's: file filters, captions with
 * access marks, colours and caret positions. Each is a plain function, so the tests need no
 * window, and positions are converted in both directions.
 */
#include <gtest/gtest.h>

#include "platform/qt/conversions.h"
#include "platform/qt/text_positions.h"

namespace despatchly::qtui {
namespace {

TEST(QtFileFilter, PairsBecomeQtFilters) {
    struct Case {
        std::string filter;
        QString expected;
    };
    // The patterns after each bar replace those in the description's brackets, or are added when
    // it has none. A description without a pattern yields no filter.
    const Case cases[] = {
        {"Text files (*.txt)|*.txt|All files (*.*)|*.*", "Text files (*.txt);;All files (*.*)"},
        {"Excel|*.xls;*.xlsx", "Excel (*.xls *.xlsx)"},
        {"Pictures (*.bmp;*.jpg)|*.bmp;*.jpg", "Pictures (*.bmp *.jpg)"},
        {"", ""},
        {"Lonely description", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(qtFileFilter(c.filter), c.expected) << c.filter;
}

TEST(AccessMarks, AreDroppedAndDoubledAmpersandsShownOnce) {
    EXPECT_EQ(withoutAccessMarks("&Code"), "Code");
    EXPECT_EQ(withoutAccessMarks("Save && &Print"), "Save & Print");
    EXPECT_EQ(withoutAccessMarks("Plain"), "Plain");
}

TEST(Colors, ModelColoursKeepRedInTheLowByte) {
    // Three different values make swapped channels show: red and blue exchanged would give 248,
    // 251, 106.
    EXPECT_EQ(toQColor(gfx::rgb(106, 251, 248)), QColor(106, 251, 248));
}

TEST(TextPositions, ModelCharactersMapToShownUnitsAndBack) {
    struct Case {
        std::string text;
        bool multiLine;
        int model;
        int shown;
    };
    // The model counts "\r" and "\n" separately, so 4 is the place before "c"; a multi-line box
    // shows it at 3.
    const Case cases[] = {
        {"ABC", false, 2, 2},
        {"\xC3\xA9t\xC3\xA9", false, 2, 2},      // é counts one either way
        {"a\xF0\x9F\x93\xA6z", false, 2, 3},     // a character outside the BMP is two UTF-16 units
        {"ab\r\ncd", true, 4, 3},                 // "\r\n" is one line break on screen
        {"ab\r\ncd", true, 2, 2},                 // before the line break
        {"ab\r\ncd", false, 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toShownPosition(c.text, c.model, c.multiLine), c.shown) << c.text << " at " << c.model;
        EXPECT_EQ(toModelPosition(c.text, c.shown, c.multiLine), c.model) << c.text << " at " << c.shown;
    }
    EXPECT_EQ(shownText("ab\r\ncd", true), "ab\ncd");
}

} // namespace
} // namespace despatchly::qtui
