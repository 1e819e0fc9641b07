#include "reports/delivery/report_heads.h"

#include "common/shared_state.h"
#include "platform/ui/text.h"

namespace despatchly::reports {

void PrintCompanyAndCity(printing::TextPrint& out) {
    using namespace common;
    out.useTitleFont();
    out.printCentred(ui::asciiUpper(gCompanyName), gPageWidth, printing::Centring::BlanksAfterMargin);
    out.print();
    out.printCentred(ui::asciiUpper(gCompanyCity), gPageWidth, printing::Centring::BlanksAfterMargin);
}

} // namespace despatchly::reports
