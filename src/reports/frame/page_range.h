#pragma once

// The start and end page boxes of a page-range reprint: digits only, each
// box checked on Enter against the printout's page limit, the print button
// enabled once the end page is accepted, and the range checked once more
// when it is printed.

#include <optional>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_box.h"
#include "printing/report_pages.h"

namespace despatchly::reports {

class PageRangeBoxes {
public:
    PageRangeBoxes(ui::Application& app, ui::TextBox& start, ui::TextBox& end, ui::CommandButton& print);
    PageRangeBoxes(const PageRangeBoxes&) = delete;
    PageRangeBoxes& operator=(const PageRangeBoxes&) = delete;

    // A new range up to page `limit`: both boxes empty, the print button
    // off, the focus in the start box.
    void open(int limit);
    int limit() const { return limit_; }
    // The range as the boxes stand, if it lies within 1 to the limit; the
    // first check that fails is told as its box tells it.
    std::optional<printing::PageRange> range();

private:
    void keyPress(ui::TextBox& box, int& keyAscii);
    void startEntered();
    void endEntered();
    // The message of the first check a box fails; none when it passes.
    const char* startFault() const;
    const char* endFault() const;
    void refuse(ui::TextBox& box, const char* message);

    ui::Application& app_;
    ui::TextBox& start_;
    ui::TextBox& end_;
    ui::CommandButton& print_;
    int limit_ = 0;
};

} // namespace despatchly::reports
