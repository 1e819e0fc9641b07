/*
 * Checks two converters from amounts to English words against exact expected strings, where each
 * space counts. The first takes a text, returns its words and also appends them to the shared
 * gAmountInWords, so a caller has to empty that text before starting a new amount. The second
 * takes a decimal and is checked by its return value alone. The tables fix the grouping into
 * crores, lakhs and thousands, the treatment of paise, and the result for negative, malformed and
 * oversized input.
 */
#include "common/amount_in_words.h"

#include "common/shared_state.h"

#include <gtest/gtest.h>

namespace despatchly::common {
namespace {

TEST(ConvertAmountToWords, WordsEachAmount) {
    struct Case {
        const char* amount;
        const char* words;
    };
    // Compared character by character: "Ten  Paise" has two spaces and "Fifty Paise" one, and
    // whole rupees end in a space. The crore part is itself worded in crores and lakhs, so
    // 999999999999999 splits into 99999999 crore and 9999999, and "Crore" appears twice. One digit
    // more gives an empty text, as do "5.", "abc" and a number with a comma. A negative amount
    // loses its rupees but keeps its paise: "-5.25" gives " and Twenty Five Paise".
    const Case cases[] = {
        // The examples the words were agreed on.
        {"5.00", "Five "},
        {"105.00", "One Hundred  and Five "},
        {"120.00", "One Hundred  and Twenty "},
        {"120.50", "One Hundred Twenty  and Fifty Paise"},
        {"1500.00", "One Thousand  and Five Hundred "},
        {"1500.10", "One Thousand Five Hundred  and Ten  Paise"},
        {"1234.50", "One Thousand Two Hundred Thirty Four  and Fifty Paise"},
        {"25050.50", "Twenty Five Thousand  and Fifty  and Fifty Paise"},
        {"40000.00", "Fourty Thousand "},
        {"0.75", " and Seventy Five Paise"},
        // Below a lakh.
        {"0.00", ""},
        {"19.00", "Nineteen "},
        {"20.00", "Twenty "},
        {"99.99", "Ninety Nine  and Ninety Nine Paise"},
        {"100.00", "One Hundred "},
        {"999.05", "Nine Hundred Ninety Nine  and Five  Paise"},
        {"1000.00", "One Thousand "},
        {"1005.00", "One Thousand  and Five "},
        {"1020.00", "One Thousand  and Twenty "},
        {"1020.01", "One Thousand Twenty  and One  Paise"},
        {"19999.00", "Nineteen Thousand Nine Hundred  and Ninety Nine "},
        {"20000.00", "Twenty Thousand "},
        {"21000.20", "Twenty One Thousand  and Twenty Paise"},
        {"30500.00", "Thirty Thousand  and Five Hundred "},
        {"30500.10", "Thirty Thousand  and Five Hundred  and Ten  Paise"},
        {"99999.00", "Ninety Nine Thousand Nine Hundred  and Ninety Nine "},
        // A lakh and more, in lakhs and crores.
        {"100000.00", "One Lakh "},
        {"150000.00", "One Lakh Fifty Thousand "},
        {"100005.00", "One Lakh  and Five "},
        {"100250.00", "One Lakh Two Hundred  and Fifty "},
        {"100300.50", "One Lakh Three Hundred  and Fifty Paise"},
        {"1234567.89", "Twelve Lakh Thirty Four Thousand Five Hundred Sixty Seven  and Eighty Nine Paise"},
        {"9999999.00", "Ninety Nine Lakh Ninety Nine Thousand Nine Hundred  and Ninety Nine "},
        {"10000000.00", "One Crore "},
        {"25000075.00", "Two Crore Fifty Lakh  and Seventy Five "},
        {"1050000000.25", "One Hundred  and Five Crore  and Twenty Five Paise"},
        {"999999999999999.00",
         "Nine Crore Ninety Nine Lakh Ninety Nine Thousand Nine Hundred  and Ninety Nine Crore "
         "Ninety Nine Lakh Ninety Nine Thousand Nine Hundred  and Ninety Nine "},
        // How the text may arrive.
        {"  5.00 ", "Five "},
        {"5", "Five "},
        {"5.5", "Five  and Fifty Paise"},
        {"-5.25", " and Twenty Five Paise"},
        {"", ""},
        {"abc", ""},
        {"5.", ""},
        {"1,000.00", ""},
        {"1000000000000000.00", ""},
    };
    for (const Case& c : cases) {
        // The converter appends, so without this the second case would find "Five One Hundred  and
        // Five " in the shared text and fail.
        gAmountInWords.clear();
        EXPECT_EQ(ConvertAmountToWords(c.amount), c.words) << c.amount;
        EXPECT_EQ(gAmountInWords, c.words) << c.amount;
    }
    // The shared text outlives the test, so it is left empty for whichever test runs next in the
    // same process.
    gAmountInWords.clear();
}

TEST(ConvertAmountToWords, EachCallAppendsToTheSharedTextTheCallerEmptied) {
    struct Step {
        const char* amount;
        const char* returned;
        const char* shared;  // gAmountInWords after the call
    };
    // The return value holds just the words of that call, while the shared text grows: 105.00 and
    // then 0.75 leave both phrases joined. An unreadable amount returns nothing and leaves the
    // earlier words standing.
    const Step steps[] = {
        {"105.00", "One Hundred  and Five ", "One Hundred  and Five "},
        {"0.75", " and Seventy Five Paise", "One Hundred  and Five  and Seventy Five Paise"},
        {"abc", "", "One Hundred  and Five  and Seventy Five Paise"},
    };
    gAmountInWords.clear();  // once, before the first amount
    for (const Step& step : steps) {
        EXPECT_EQ(ConvertAmountToWords(step.amount), step.returned) << step.amount;
        EXPECT_EQ(gAmountInWords, step.shared) << step.amount;
    }
    gAmountInWords.clear();
}

TEST(ConvertAmountToWordsIndian, WordsEachAmountInCroresAndLakhs) {
    // Paise are rounded to two places with ties going to the even digit: 0.125 gives twelve, 0.375
    // thirty eight, and both 0.015 and 0.025 give two. When rounding reaches a hundred it carries
    // into the rupees, so 0.995 becomes "One ". Crores have no upper group: 1234567890 is 123
    // crore, 45 lakh, 67 thousand, 890. Zero and -5 both give a single space, not an empty text.
    const struct {
        const char* amount;
        const char* words;
    } cases[] = {
        {"1234.50", "One Thousand Two Hundred Thirty Four and Paise Fifty "},
        {"123456789.05", "Twelve Crore Thirty Four Lakh Fifty Six Thousand Seven Hundred Eighty Nine and Paise Five "},
        {"100", "One Hundred  "},
        {"10000000.75", "One Crore  and Paise Seventy Five "},
        {"0", " "},
        {"0.40", " and Paise Forty "},
        {"45.10", "Forty Five and Paise Ten "},
        {"0.125", " and Paise Twelve "},
        {"0.375", " and Paise Thirty Eight "},
        {"0.015", " and Paise Two "},
        {"0.025", " and Paise Two "},
        {"7.03", "Seven and Paise Three "},
        // Beyond 99 crore every digit is still worded.
        {"1234567890.00",
         "One Hundred Twenty Three Crore Forty Five Lakh Sixty Seven Thousand Eight Hundred Ninety "},
        {"2000000000.00", "Two Hundred  Crore  "},
        {"2500000000.50", "Two Hundred Fifty Crore  and Paise Fifty "},
        // Paise that round to a hundred are a rupee.
        {"0.995", "One "},
        {"99.999", "One Hundred  "},
        {"-5", " "},
    };
    // The amount goes through Decimal::parse and not a double, so a tie such as 0.015 reaches the
    // rounding exactly.
    for (const auto& c : cases) EXPECT_EQ(ConvertAmountToWordsIndian(db::Decimal::parse(c.amount)), c.words) << c.amount;
}

} // namespace
} // namespace despatchly::common
