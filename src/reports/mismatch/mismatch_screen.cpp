#include "reports/mismatch/mismatch_screen.h"

namespace despatchly::reports {

using printing::Blanks;

namespace {

constexpr int kRuleLength = 65;
constexpr double kGap = 60;

} // namespace

void MismatchScreen::PrintDayMismatchHeader(printing::TextPrint& out, std::int64_t pageNo, const std::string& title,
                                            const db::DateTime& day, const std::string& captions) {
    PageTop top;
    top.blankLines = 2;
    top.signedPage = true;
    PrintPageTop(out, pageNo, top);
    out.gap(kGap);
    out.useTitleFont();
    out.setBold(true);
    out.print();
    out.print({Blanks(6), title});
    out.print();
    out.print();
    out.setBold(false);
    out.useNormalFont();
    out.print({"Date : ", DateText(day, "dd-MMM-yyyy")});
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({captions});
    out.print({rule});
}

} // namespace despatchly::reports
