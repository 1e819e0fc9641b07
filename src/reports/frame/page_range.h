#pragma once

// The start and end page boxes of a page-range reprint: digits only, each
// box checked on Enter against the printout's page limit, the print button
// enabled once the end page is accepted, and the range checked once more
// when it is printed.

#include <optional>
#include <string>

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_box.h"
#include "printing/report_pages.h"

namespace despatchly::reports {

// What a box tells when its check fails: the text, the icon, and whether
// the box is emptied.
struct PageBoxMessage {
    std::string text;
    ui::MsgIcon icon = ui::MsgIcon::Information;
    bool empties = true;
};

// The words of the checks, under one title (the application title when
// empty); by default the reprints' common ones.
struct PageRangeWording {
    std::string title = "Kimbrelo";
    // Enter in a blank box: nothing happens without a message.
    std::optional<PageBoxMessage> startBlank;
    PageBoxMessage startBelowOne{"Starting Page Cannot be Zero or Lessthan Zero."};
    PageBoxMessage startPastLimit{"Starting Page Exceeds the Total No. Of Pages."};
    std::optional<PageBoxMessage> endBlank;
    PageBoxMessage endBelowOne{"End Page Cannot be Zero or Lessthan Zero."};
    PageBoxMessage endBeforeStart{"Ending Page No. Can't be Lessthan the Starting Page No."};
    PageBoxMessage endPastLimit{"End Page No Can't Exceeds the Total No. Of Pages."};
};

class PageRangeBoxes {
public:
    PageRangeBoxes(ui::Application& app, ui::TextBox& start, ui::TextBox& end, ui::CommandButton& print);
    PageRangeBoxes(ui::Application& app, ui::TextBox& start, ui::TextBox& end, ui::CommandButton& print,
                   PageRangeWording wording);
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
    const PageBoxMessage* startFault() const;
    const PageBoxMessage* endFault() const;
    void refuse(ui::TextBox& box, const PageBoxMessage& message);

    ui::Application& app_;
    ui::TextBox& start_;
    ui::TextBox& end_;
    ui::CommandButton& print_;
    PageRangeWording wording_;
    int limit_ = 0;
};

} // namespace despatchly::reports
