#include "reports/frame/count_report_page.h"

#include "common/shared_state.h"
#include "platform/ui/text.h"

namespace despatchly::reports {

void PrintCountReportPageTop(printing::TextPrint& out, std::int64_t pageNo) {
    out.print();
    out.print();
    out.useNormalFont();
    out.print({printing::Blanks(60), "Page No  : ", printing::SignedText(pageNo)});
    out.print();
    out.useTitleFont();
    gfx::Font font = out.printer().font();
    font.sizePoints = 16;
    out.printer().setFont(font);
    out.print({printing::Blanks(6), ui::asciiUpper(common::gCompanyName)});
    font.sizePoints = 10;
    out.printer().setFont(font);
    out.print();
    out.print({printing::Blanks(15), ui::asciiUpper(common::gCompanyCity)});
    out.print();
}

} // namespace despatchly::reports
