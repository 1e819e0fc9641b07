#pragma once

// The pages of a text-mode report: body lines counted against a page length
// (the first page may hold another number), a new page through the report's
// header routine, hooks at the foot of a full page and the head of the next,
// and the pages a to b of the whole left on paper.

#include <algorithm>
#include <climits>
#include <functional>

#include "printing/text_print.h"

namespace despatchly::printing {

// When a full page gives way to the next: at once after its last line, or
// only when another body line follows.
enum class PageBreakRule { WhenFull, BeforeNextLine };

// The pages of a report that reach the printer, numbered from 1.
struct PageRange {
    int first = 1;
    int last = INT_MAX;
    bool holds(int page) const { return page >= first && page <= last; }
};

struct ReportPageHooks {
    // Prints the header of page `pageNo`.
    std::function<void(int pageNo)> header;
    // At the foot of a full page, before the next one starts (a carried-over
    // total); may be empty.
    std::function<void()> closePage;
    // At the head of the next page, after its header (a previous total); may
    // be empty.
    std::function<void()> openPage;
};

class ReportPages {
public:
    ReportPages(TextPrint& out, int pageLength, PageBreakRule rule, ReportPageHooks hooks, PageRange range = {});

    // Page 1 holds `lines` body lines instead of the page length.
    void setFirstPageLength(int lines) { firstPageLength_ = lines; }
    // No page holds more than `lines` body lines (one at the least), whatever
    // its length says: a page of its length that its sheet cannot hold.
    void holdTo(int lines) { mostLines_ = std::max(lines, 1); }

    // Page 1 and its header.
    void start();
    // Before each body line; with BeforeNextLine a full page is closed here.
    void beforeLine() {
        if (rule_ == PageBreakRule::BeforeNextLine && lines_ >= length()) nextPage();
    }
    // After each body line; with WhenFull a full page is closed here.
    void afterLine() {
        ++lines_;
        if (rule_ == PageBreakRule::WhenFull && lines_ >= length()) nextPage();
    }
    // Ends the page now, whatever it holds, and starts the next one.
    void breakPage() { nextPage(); }

    int pageNo() const { return pageNo_; }
    // The position the next body line takes on its page, from 1.
    int lineNo() const { return lines_ + 1; }

private:
    int length() const {
        return std::min(pageNo_ == 1 && firstPageLength_ > 0 ? firstPageLength_ : pageLength_, mostLines_);
    }
    void nextPage();

    TextPrint& out_;
    int pageLength_;
    int firstPageLength_ = 0;
    int mostLines_ = INT_MAX;
    PageBreakRule rule_;
    ReportPageHooks hooks_;
    PageRange range_;
    int pageNo_ = 1;
    int lines_ = 0;
};

} // namespace despatchly::printing
