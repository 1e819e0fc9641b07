#include "reports/frame/page_frame.h"

#include <utility>

#include "common/shared_state.h"
#include "platform/ui/text.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

namespace {

std::string PageNumberText(std::int64_t pageNo, PageTop::Number number) {
    switch (number) {
    case PageTop::Number::Signed:
        return printing::SignedText(pageNo);
    case PageTop::Number::Printed:
        return printing::SignedText(pageNo) + " ";
    case PageTop::Number::Plain:
        break;
    }
    return std::to_string(pageNo);
}

} // namespace

void PrintPageTop(printing::TextPrint& out, std::int64_t pageNo, const PageTop& top) {
    using namespace common;
    out.useNormalFont();
    out.setBold(false);
    for (int line = 0; line < top.blankLines; ++line) out.print();
    if (top.pageIndent) {
        out.print({printing::Blanks(*top.pageIndent), top.pageLabel,
                   printing::NumberField(PageNumberText(pageNo, top.number), top.pageWidth)});
        for (int line = 0; line < top.blanksAfterPage; ++line) out.print();
    }
    out.useTitleFont();
    if (top.bold != PageTop::Bold::None) out.setBold(true);
    const int width = top.centreWidth > 0 ? top.centreWidth : gPageWidth;
    out.printCentred(top.capitals ? ui::asciiUpper(gCompanyName) : gCompanyName, width, top.centring);
    if (top.blankBetween) out.print();
    if (top.bold == PageTop::Bold::Name) out.setBold(false);
    out.printCentred(top.capitals ? ui::asciiUpper(gCompanyCity) : gCompanyCity, width, top.centring);
    if (top.blankAfterCity) out.print();
    out.useNormalFont();
    out.setBold(false);
    if (!top.phoneIndent) return;
    if (top.gapBeforePhone != 0) out.gap(top.gapBeforePhone);
    const std::string& phone = top.phone == PageTop::Phone::Branch ? gBranchPhone : gMainBranchPhone;
    out.print({printing::Blanks(*top.phoneIndent), top.phoneLabel,
               top.phoneWidth > 0 ? printing::LeftField(phone, top.phoneWidth) : phone});
    if (top.gapAfterPhone != 0) out.gap(top.gapAfterPhone);
}

printing::ReportPages RuledPages(printing::TextPrint& out, int pageLines, std::string rule,
                                 std::function<void(int pageNo)> header, printing::PageRange range) {
    return printing::ReportPages(out, pageLines, printing::PageBreakRule::WhenFull,
                                 {std::move(header), [&out, rule = std::move(rule)] { out.print({rule}); }, {}}, range);
}

void PrintOutTimeLine(printing::TextPrint& out, const ui::Application& app) {
    out.print({"Print Out Time : ", printing::Blanks(1), PrintOutTime(app)});
}

} // namespace despatchly::reports
