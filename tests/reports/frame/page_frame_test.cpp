// The page top of the printed reports: the firm's lines bold as a report
// says, the phone line and the body after the top never bold.

#include "reports/frame/page_frame.h"

#include "common/shared_state.h"
#include "platform/gfx/recording_printer.h"
#include "printing/text_print.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace despatchly::reports {
namespace {

class PageTopTest : public ::testing::Test {
protected:
    PageTopTest() {
        common::ResetSharedState();
        common::gCompanyName = "Zenpur Express";
        common::gCompanyCity = "Salem";
        common::gMainBranchPhone = "0422 240 100";
    }
    ~PageTopTest() override { common::ResetSharedState(); }

    // Whether the line of the last job that holds `text` is bold; none
    // without such a line.
    std::optional<bool> boldOf(std::string_view text) const {
        for (const gfx::PrintedLine& line : printer.lines(printer.jobs().size() - 1, 0))
            if (line.text.find(text) != std::string::npos) return line.font.bold;
        return std::nullopt;
    }

    gfx::RecordingPrinter printer{"Desk Printer"};
};

TEST_F(PageTopTest, TheFirmsLinesAreBoldAsSaidAndThePhoneLineAndTheBodyNever) {
    struct Case {
        PageTop::Bold bold;
        bool name, city;
    };
    const Case cases[] = {
        {PageTop::Bold::None, false, false},
        {PageTop::Bold::Name, true, false},
        {PageTop::Bold::Both, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.bold));
        printing::TextPrint out(printer, printing::TextPrintStyle{});
        PrintPageTop(out, 1, PageTop{.bold = c.bold});
        out.print({"BODY"});
        out.endDoc();
        EXPECT_EQ(boldOf("Page No: "), false);
        EXPECT_EQ(boldOf("ZENPUR EXPRESS"), c.name);
        EXPECT_EQ(boldOf("SALEM"), c.city);
        EXPECT_EQ(boldOf("Phone No :0422 240 100"), false);
        EXPECT_EQ(boldOf("BODY"), false);
    }
}

} // namespace
} // namespace despatchly::reports
