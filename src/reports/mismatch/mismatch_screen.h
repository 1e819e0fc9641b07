#pragma once

// What the mismatch screens that compare a manifest date's lines with the
// run sheets share: their 39-a-page printouts on paper form "VKM3", the
// page header and the printer messages.

#include <cstdint>
#include <string>

#include "reports/pod/pod_report_screen.h"

namespace despatchly::reports {

class MismatchScreen : public PodReportScreen {
protected:
    using PodReportScreen::PodReportScreen;

    static constexpr const char* kDayMismatchForm = "VKM3";
    static constexpr int kDayMismatchLines = 39;
    static constexpr int kDayMismatchRule = 65;
    // Twips down after each printed line.
    static constexpr double kDayMismatchGap = 60;

    // An unreachable printer in these screens' words (information icon),
    // error 396 silent, any other as number, " : ", description and eight
    // blanks (critical icon), all under gCompanyName.
    static printing::TextPrintErrors DayMismatchPrintErrors();

    // The page header: the top lines with the signed page number after two
    // empty lines, 60 twips down, the bold title, "Date : " with the day in
    // "dd-MMM-yyyy", then the 65-dash rule, the captions and the rule again.
    static void PrintDayMismatchHeader(printing::TextPrint& out, std::int64_t pageNo, const std::string& title,
                                       const db::DateTime& day, const std::string& captions);
};

} // namespace despatchly::reports
