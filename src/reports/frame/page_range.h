#pragma once

// The start and end page boxes of a page-range reprint: digits only, each
// box checked on Enter against the printout's page limit, the print button
// enabled once the end page is accepted, and the range checked once more
// when it is printed. Each screen says its checks in its own words.

#include <optional>
#include <string>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_box.h"
#include "printing/report_pages.h"

namespace despatchly::reports {

// One refusal: its words and icon; the box refused is emptied and takes the
// focus, or the start box does when the end page is refused for the start
// page's sake.
struct PageRangeMessage {
    std::string text;
    ui::MsgIcon icon = ui::MsgIcon::Information;
    bool backToStart = false;
};

// What the boxes say, under `title` (the application title when empty). A
// blank box is refused only where its message has words; without them
// Enter in it does nothing.
struct PageRangeTexts {
    std::string title = "Kimbrelo";
    PageRangeMessage startBlank;
    PageRangeMessage startBelowOne{"Starting Page Cannot be Zero or Lessthan Zero."};
    PageRangeMessage startPastLimit{"Starting Page Exceeds the Total No. Of Pages."};
    PageRangeMessage endBlank;
    PageRangeMessage endBelowOne{"End Page Cannot be Zero or Lessthan Zero."};
    PageRangeMessage endBeforeStart{"Ending Page No. Can't be Lessthan the Starting Page No."};
    PageRangeMessage endPastLimit{"End Page No Can't Exceeds the Total No. Of Pages."};
};

class PageRangeBoxes {
public:
    PageRangeBoxes(ui::Application& app, ui::TextBox& start, ui::TextBox& end, ui::CommandButton& print,
                   PageRangeTexts texts = {});
    PageRangeBoxes(const PageRangeBoxes&) = delete;
    PageRangeBoxes& operator=(const PageRangeBoxes&) = delete;

    // Whether a new range starts from empty boxes or from the pages asked
    // last.
    enum class Boxes { Emptied, AsTheyStand };
    // A new range up to page `limit`: the print button off, the focus in
    // the start box.
    void open(int limit, Boxes boxes = Boxes::Emptied);
    int limit() const { return limit_; }
    // The range as the boxes stand, if it lies within 1 to the limit; the
    // first check that fails is told as its box tells it.
    std::optional<printing::PageRange> range();

private:
    void keyPress(ui::TextBox& box, int& keyAscii);
    void startEntered();
    void endEntered();
    // The first check a box fails; none when it passes.
    const PageRangeMessage* startFault() const;
    const PageRangeMessage* endFault() const;
    void refuse(ui::TextBox& box, const PageRangeMessage& message);

    ui::Application& app_;
    ui::TextBox& start_;
    ui::TextBox& end_;
    ui::CommandButton& print_;
    PageRangeTexts texts_;
    int limit_ = 0;
};

} // namespace despatchly::reports
