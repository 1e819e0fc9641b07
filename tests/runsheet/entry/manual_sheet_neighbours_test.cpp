// The manual run sheet number typed from paper beside the lines stored under
// it and under other numbers: only the number's line with the highest serial
// number decides, whatever its older lines or other sheets of the day hold.

#include "manual_sheet_station.h"

namespace despatchly::testing {
namespace {

using runsheet::frmManualRunSheet;
using ui::MsgResult;
using Line = ManualSheetTest::Line;

// One case: the lines stored beforehand, the prompts expected in order, and the state the screen
// stops in. An empty documents string means the count label stays blank, as it does after a
// refusal or for a new number.
struct TypedNumberCase {
    const char* what;
    std::vector<Line> lines;
    std::vector<std::string> prompts;  // answered Yes
    const char* focus;
    const char* documents;  // the count the sheet goes on from
};

// This text also steers the test: a case expecting exactly this prompt gets the default answer
// instead of Yes.
const char* const kRefused = "RunsheetNo Already Exists, Try Again";

// The number in the question is the highest serial stored, so serials 1 and 3 ask about 3
// documents.
std::string Question(int documents) {
    return "This RunsheetNo: 3001 has " + std::to_string(documents) + " Documents. Do you want to continue?";
}

void PrintTo(const TypedNumberCase& c, std::ostream* os) { *os << c.what; }

class ManualSheetNumberNeighbours : public ManualSheetTest, public ::testing::WithParamInterface<TypedNumberCase> {};

TEST_P(ManualSheetNumberNeighbours, TheNewestLineOfTheNumberAloneDecides) {
    const TypedNumberCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // The lines go in before the screen opens, so the number check finds them already stored.
    for (const Line& line : c.lines) AddLine(line);
    OnScreen([&](frmManualRunSheet& s) {
        driver.click("cmdNew");
        Enter();
        // The answer has to be set before the number is entered, because the prompt comes up
        // inside that Return. A case with no prompts also gets Yes, and an unexpected question
        // would still show up in the comparison below.
        if (c.prompts == std::vector<std::string>{kRefused}) driver.answerDefault();
        else driver.answer(MsgResult::Yes);
        Enter("3001");
        EXPECT_EQ(TakePrompts(), c.prompts);
        EXPECT_EQ(Focused(), c.focus);
        EXPECT_EQ(s.lblNoOfDocumentsValue.caption(), c.documents);
    });
}

// Fields not named keep the defaults of Line: sheet 3001, the PC's day, mode Manual.
const Line kToday{.number = 11, .serial = 1};
// Takes the line by value, so each case changes its own copy and kToday stays as it is.
Line With(Line line, const std::function<void(Line&)>& change) {
    change(line);
    return line;
}

// The first four cases pair a line that would be accepted with one that would not, and swap which
// has serial 2. In the last one, 30010 begins with the digits of 3001, so a match on leading
// digits would be caught. Test names use the index because GoogleTest allows no spaces in them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManualSheetNumberNeighbours,
    ::testing::Values(
        TypedNumberCase{"an older line of the day before under a newest line of the day",
                        {With(kToday, [](Line& l) { l.day = ManualSheetTest::DayBefore(); }),
                         With(kToday, [](Line& l) { l.number = 12, l.serial = 2; })},
                        {Question(2)},
                        "txtOrigin",
                        "2"},
        TypedNumberCase{"the newest line of the day before over an older line of the day",
                        {kToday, With(kToday, [](Line& l) { l.number = 12, l.serial = 2, l.day = ManualSheetTest::DayBefore(); })},
                        {kRefused},
                        "txtRunsheetNo",
                        ""},
        TypedNumberCase{"an older scanner line under a newest manual line",
                        {With(kToday, [](Line& l) { l.mode = "Scanner"; }),
                         With(kToday, [](Line& l) { l.number = 12, l.serial = 2; })},
                        {Question(2)},
                        "txtOrigin",
                        "2"},
        TypedNumberCase{"the newest line a scanner line over an older manual line",
                        {kToday, With(kToday, [](Line& l) { l.number = 12, l.serial = 2, l.mode = "Scanner"; })},
                        {kRefused},
                        "txtRunsheetNo",
                        ""},
        TypedNumberCase{"serials with a gap: the highest, not the count of lines",
                        {kToday, With(kToday, [](Line& l) { l.number = 12, l.serial = 3; })},
                        {Question(3)},
                        "txtOrigin",
                        "3"},
        TypedNumberCase{"another number of the day and the number of the day before on another sheet",
                        {With(kToday, [](Line& l) { l.runsheetNo = 3002; }),
                         With(kToday, [](Line& l) { l.runsheetNo = 30010, l.day = ManualSheetTest::DayBefore(); })},
                        {},
                        "txtAreaCode",
                        ""}),
    [](const ::testing::TestParamInfo<TypedNumberCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace despatchly::testing
