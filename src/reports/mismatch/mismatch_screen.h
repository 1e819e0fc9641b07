#pragma once

// What the mismatch screens that compare a manifest date's lines with the
// run sheets share: the page header of their 39-a-page printouts.

#include <cstdint>
#include <string>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class MismatchScreen : public PodReportScreen {
protected:
    using PodReportScreen::PodReportScreen;

    // The page header: the top lines with the signed page number after two
    // empty lines, 60 twips down, the bold title, "Date : " with the day in
    // "dd-MMM-yyyy", then the 65-dash rule, the captions and the rule again.
    static void PrintDayMismatchHeader(printing::TextPrint& out, std::int64_t pageNo, const std::string& title,
                                       const db::DateTime& day, const std::string& captions);
};

} // namespace despatchly::reports
