#pragma once

// The frame of a printed report's pages, laid out by the values a report
// gives: the page top (the page number's line, the firm's name and city, the
// phone line), the pages closed by a rule, and the print-out time line that
// closes a report.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "printing/report_pages.h"
#include "printing/text_print.h"

namespace despatchly::ui {
class Application;
}

namespace despatchly::reports {

// How a page top stands, report by report.
struct PageTop {
    // How the page number is written before it is aligned: "7", " 7" (a
    // blank in place of a plus sign), or " 7 " as a print statement prints
    // a number.
    enum class Number { Plain, Signed, Printed };
    // Which of the firm's lines are bold.
    enum class Bold { None, Both, Name };
    // Whose phone number the phone line shows.
    enum class Phone { MainBranch, Branch };

    // Empty lines before the page number's line.
    int blankLines = 1;
    // The page number's line: `pageIndent` blanks, the label and the number
    // right-aligned in `pageWidth` characters (a longer one keeps all its
    // digits); no page number's line without the indent.
    std::optional<int> pageIndent = 60;
    std::string pageLabel = "Page No: ";
    Number number = Number::Plain;
    int pageWidth = 3;
    int blanksAfterPage = 1;
    // The firm's name and city in the title font, centred in `centreWidth`
    // (the page width when 0) the way `centring` says, in capitals unless
    // said, an empty line between them when `blankBetween`.
    int centreWidth = 0;
    printing::Centring centring = printing::Centring::TabToColumn;
    bool capitals = true;
    Bold bold = Bold::None;
    bool blankBetween = true;
    // An empty line after the city, still in the title font.
    bool blankAfterCity = false;
    // The phone line in the body font, `gapBeforePhone` and `gapAfterPhone`
    // twips around it: `phoneIndent` blanks, the label and the number (in a
    // field of `phoneWidth` characters when that is not 0); no phone line
    // without the indent.
    std::optional<int> phoneIndent = 60;
    std::string phoneLabel = "Phone No :";
    Phone phone = Phone::MainBranch;
    int phoneWidth = 0;
    double gapBeforePhone = 60;
    double gapAfterPhone = 0;
};

// The page top the way `top` says, in the body font and not bold but for the
// firm's lines; the body font stays, not bold.
void PrintPageTop(printing::TextPrint& out, std::int64_t pageNo, const PageTop& top);
// The same page top for every page of a printout: its texts made once, the
// page number's line alone made on each page. `top` outlives it.
class PageTopPrint {
public:
    explicit PageTopPrint(const PageTop& top);
    void print(printing::TextPrint& out, std::int64_t pageNo) const;

private:
    const PageTop& top_;
    // The firm's lines and the phone number as they print.
    std::string name_, city_, phone_;
};
// The lines such a page top prints, empty ones included.
int PageTopLines(const PageTop& top);
// The characters after the margin of the widest line of such a page top,
// its page number up to three digits.
int PageTopColumns(const PageTop& top);

// The pages of a report of `pageLines` body lines each: a full page is
// closed at once by `rule` (the last one too, though no line follows) and
// the next one opened by `header`; the pages outside `range` are laid out
// unprinted.
printing::ReportPages RuledPages(printing::TextPrint& out, int pageLines, std::string rule,
                                 std::function<void(int pageNo)> header, printing::PageRange range = {});

// "Print Out Time : ", a blank and the PC's date and time.
void PrintOutTimeLine(printing::TextPrint& out, const ui::Application& app);

} // namespace despatchly::reports
