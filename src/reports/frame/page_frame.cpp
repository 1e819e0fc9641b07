#include "reports/frame/page_frame.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "common/shared_state.h"
#include "platform/ui/text.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

namespace {

// The page number as `number` writes it before it is aligned, in `room`.
std::string_view PageNumberText(std::int64_t pageNo, PageTop::Number number, std::array<char, 24>& room) {
    char* at = room.data();
    if (number != PageTop::Number::Plain && pageNo >= 0) *at++ = ' ';
    at = std::to_chars(at, room.data() + room.size() - 1, pageNo).ptr;
    if (number == PageTop::Number::Printed) *at++ = ' ';
    return {room.data(), static_cast<std::size_t>(at - room.data())};
}

} // namespace

PageTopPrint::PageTopPrint(const PageTop& top) : top_(top) {
    using namespace common;
    name_ = top.capitals ? ui::asciiUpper(gCompanyName) : gCompanyName;
    city_ = top.capitals ? ui::asciiUpper(gCompanyCity) : gCompanyCity;
    if (!top.phoneIndent) return;
    const std::string& phone = top.phone == PageTop::Phone::Branch ? gBranchPhone : gMainBranchPhone;
    phone_ = top.phoneWidth > 0 ? printing::LeftField(phone, top.phoneWidth) : phone;
}

void PageTopPrint::print(printing::TextPrint& out, std::int64_t pageNo) const {
    using printing::TextItem;
    const PageTop& top = top_;
    out.useNormalFont();
    out.setBold(false);
    for (int line = 0; line < top.blankLines; ++line) out.print();
    if (top.pageIndent) {
        // The indent is a field of no text: written, not looked at.
        std::array<char, 24> number;
        out.print({TextItem::Field("", *top.pageIndent), top.pageLabel,
                   TextItem::Field(PageNumberText(pageNo, top.number, number), top.pageWidth,
                                   printing::FieldAlign::Right, printing::FieldOverflow::Whole)});
        for (int line = 0; line < top.blanksAfterPage; ++line) out.print();
    }
    out.useTitleFont();
    if (top.bold != PageTop::Bold::None) out.setBold(true);
    const int width = top.centreWidth > 0 ? top.centreWidth : common::gPageWidth;
    out.printCentred(name_, width, top.centring);
    if (top.blankBetween) out.print();
    if (top.bold == PageTop::Bold::Name) out.setBold(false);
    out.printCentred(city_, width, top.centring);
    if (top.blankAfterCity) out.print();
    out.useNormalFont();
    // Only both of the firm's lines in bold leave the font bold.
    if (top.bold == PageTop::Bold::Both) out.setBold(false);
    if (!top.phoneIndent) return;
    if (top.gapBeforePhone != 0) out.gap(top.gapBeforePhone);
    out.print({TextItem::Field("", *top.phoneIndent), top.phoneLabel, phone_});
    if (top.gapAfterPhone != 0) out.gap(top.gapAfterPhone);
}

void PrintPageTop(printing::TextPrint& out, std::int64_t pageNo, const PageTop& top) {
    PageTopPrint(top).print(out, pageNo);
}

int PageTopLines(const PageTop& top) {
    return top.blankLines + (top.pageIndent ? 1 + top.blanksAfterPage : 0) + 2 + (top.blankBetween ? 1 : 0) +
           (top.blankAfterCity ? 1 : 0) + (top.phoneIndent ? 1 : 0);
}

int PageTopColumns(const PageTop& top) {
    using namespace common;
    const auto chars = [](std::string_view text) { return static_cast<int>(ui::charCount(text)); };
    const int margin = chars(printing::StationTextPrintStyle().leftMargin);
    int widest = 0;
    if (top.pageIndent) widest = *top.pageIndent + chars(top.pageLabel) + std::max(top.pageWidth, 3);
    const int width = top.centreWidth > 0 ? top.centreWidth : gPageWidth;
    for (const std::string& line : {gCompanyName, gCompanyCity}) {
        const int length = chars(line);
        const int at = printing::CentredColumn(width, length);
        // A move to a column counts from the sheet's edge, blanks from the margin.
        const int before = top.centring == printing::Centring::BlanksAfterMargin ? at
                           : at > margin                                         ? at - 1 - margin
                                                                                 : 0;
        widest = std::max(widest, before + length);
    }
    if (top.phoneIndent) {
        const std::string& phone = top.phone == PageTop::Phone::Branch ? gBranchPhone : gMainBranchPhone;
        widest = std::max(widest, *top.phoneIndent + chars(top.phoneLabel) + (top.phoneWidth > 0 ? top.phoneWidth : chars(phone)));
    }
    return widest;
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
