#include "printing/report_pages.h"

#include <utility>

namespace despatchly::printing {

ReportPages::ReportPages(TextPrint& out, int pageLength, PageBreakRule rule, ReportPageHooks hooks, PageRange range)
    : out_(out), pageLength_(pageLength), rule_(rule), hooks_(std::move(hooks)), range_(range) {}

void ReportPages::start() {
    pageNo_ = 1;
    lines_ = 0;
    out_.setMuted(!range_.holds(pageNo_));
    if (hooks_.header) hooks_.header(pageNo_);
}

void ReportPages::nextPage() {
    if (hooks_.closePage) hooks_.closePage();
    // A page left out printed nothing, so the first page printed needs no
    // new sheet before it.
    const bool printed = range_.holds(pageNo_);
    ++pageNo_;
    lines_ = 0;
    out_.setMuted(!range_.holds(pageNo_));
    if (printed) out_.newPage();
    if (hooks_.header) hooks_.header(pageNo_);
    if (hooks_.openPage) hooks_.openPage();
}

} // namespace despatchly::printing
