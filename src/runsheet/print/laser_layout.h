#pragma once

// What the scanner and scanner-party laser layouts share: the run sheet's
// lines read pass by pass, each pass opened under the page header, the body
// font, the line's row text and the totals that close the home station's
// pass.

#include "runsheet/print/laser_job.h"
#include "runsheet/print/laser_page_header.h"

#include <string>
#include <string_view>
#include <vector>

namespace despatchly::runsheet {

// The text in a field of `width` characters of the page's current font
// from `left` (inches), set smaller or cut to stay within it; the line
// ends.
void PrintField(printing::clsPagePreview& page, std::string_view text, int width, double left);

// Serial, consignment, weight and pieces: the bold start of a line's row,
// in its fields (kSerialWidth …) from kRowLeft.
std::string LaserRowText(const LaserLine& line, int serial);

class LaserLayout {
public:
    LaserLayout(printing::clsPagePreview& page, const LaserRunsheet& runsheet, std::string printedAt,
                std::vector<LaserLineStamp>& stamps);
    virtual ~LaserLayout() = default;

    // The other stations' lines, then the home station's.
    void draw();

protected:
    virtual void drawPass(LaserPass pass, const std::vector<LaserLine>& lines) = 0;

    // The pass's first page: the document started, or a new page after the
    // pass before, with the next page number under its header.
    void startPass();
    // The document started on page 1, before any header.
    void startDocument();
    void header();
    // The body font in that size.
    void font(int size);
    // The body font in `size`, or smaller down to kSmallestFacePoints where
    // `text` from `left` would come closer than two points to the rule at
    // `rule` (inches).
    void fontClearOfRule(int size, std::string_view text, double left, double rule);
    void printField(std::string_view text, int width, double left) { PrintField(page_, text, width, left); }
    void moveDown();
    // A little lower, bold body font size 9: where a pass's totals start.
    void totalsFont();
    // Who entered the run sheet and this print's label, then the signatures.
    void footLines(std::string_view printLabel);
    // The totals of the home station's pass with its foot lines; the layouts
    // differ only in the gap after "Total POD:-".
    void homePassTotals(int documents, int gapAfterPod, std::string_view printLabel);

    // The PC's time of this print, as the "Entered By :" lines show it.
    const std::string& printedAt() const { return printedAt_; }

    printing::clsPagePreview& page_;
    const LaserRunsheet& runsheet_;
    std::vector<LaserLineStamp>& stamps_;
    LaserPageState state_;
    int pageNo_ = 0;
    int serial_ = 1;
    std::string lastUser_;

private:
    std::string printedAt_;
    bool started_ = false;
};

} // namespace despatchly::runsheet
