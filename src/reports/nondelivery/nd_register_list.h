#pragma once

// A register list of the non-delivery actions of one day, as its screens
// show and print it: the actions on a grid, one row for each address line
// that is not blank, the cells an action repeats merged and an empty row
// after each action; the same actions printed twelve blocks of five lines to
// a page under the wide page header, with the list's own closing; and any
// range of the printout's pages printed again with the page and serial
// numbers of the full printout. A screen gives its columns, header, first
// print line, closing rule and closing as values.

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "printing/report_pages.h"
#include "reports/frame/report_screen.h"
#include "reports/nondelivery/nd_action_texts.h"

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::reports {

struct RegisterColumn {
    GridColumn column;
    ui::CellAlign align;
    // Equal neighbours of the column drawn as one cell.
    bool merged;
    ActionText text;
};

// A field of an action's first print line: the blanks before it, its width
// and its side; a longer text keeps its first characters.
struct RegisterField {
    int blanks;
    int width;
    bool right;
    ActionText text;
};

// How a printout ends after its last action.
enum class RegisterClosing {
    // An empty line, the closing rule and an empty line, unless the last
    // action filled its page; then "Total No. Of Documents : " with the
    // count. A range ends as the full printout does.
    TotalLine,
    // An empty line, the closing rule and an empty line, unless the last
    // action filled its page; a last page of 10 to 12 actions is followed
    // by a page of the header alone (the closing page); then the day's
    // register summary. A range that reaches the last page of actions
    // leaves out the empty line after the rule and puts an empty line
    // before the summary.
    Summary,
    // As Summary, with the print-out time in place of the summary in the
    // full printout.
    PrintOutTime,
    // As Summary, with nothing after the closing page's header, in the full
    // printout and in a range.
    HeaderOnly,
};

// The header's lines between the page number and the date.
enum class RegisterHeading {
    // Company, city and the bold title centred.
    Centred,
    // Company and city centred, the main branch's phone, the bold title at
    // the margin.
    PhoneAndTitleAtMargin,
};

struct RegisterLayout {
    std::span<const RegisterColumn> columns;
    // The header's bold title and its caption line.
    std::string_view title;
    std::string_view captions;
    std::span<const RegisterField> firstLine;
    // Address lines 2 to 4: the blanks before them and the width of each
    // side.
    int addressBlanks;
    int addressWidth;
    // Twips before the block's empty line.
    double blankLineGap;
    // Hyphens of the rule under a full page and at the end.
    int closingRule;
    RegisterClosing closing;
    RegisterHeading heading = RegisterHeading::Centred;
    // The width the header's titles are centred in.
    int centredIn = 68;
};

// The first print line of an action on the wide register printouts of
// every status (serial, reference, consignment, destination, booking date,
// first address lines, reason, reminder number, status, branch) and the
// captions over it.
std::span<const RegisterField> WideActionLine();
inline constexpr std::string_view kWideCaptions =
    "S.No Ref.No  Con.No       Destination     B.Date      Consignor                  "
    "Consignee                  Reason Re.No Status    BCode";

// Reads a list's actions in their order, handing each to the reader as it
// is read, so no record set holds them: how many it read, or none when they
// cannot be read.
using ActionSource = std::function<std::optional<long long>(const db::Connection::RowReader& reader)>;
// The actions of a result already read.
ActionSource ActionsOf(const db::Recordset& actions);

class NDRegisterList {
public:
    // The list of the day in `day`.
    NDRegisterList(const ui::Application& app, gfx::Printers& printers, const ui::DatePicker& day);

    // The grid laid out for the list's columns.
    void layOut(ui::FlexGrid& grid, const RegisterLayout& layout) const;
    // The actions on a laid-out grid from row 1, as they are read; false
    // when they cannot be read.
    bool fill(ui::FlexGrid& grid, const RegisterLayout& layout, const ActionSource& actions) const;

    // The actions on pages `range` of the printout on paper `paperForm`; a
    // range closes as the layout's closing says; each action printed as it
    // is read. False without actions or when they cannot be read.
    bool print(printing::TextPrint& out, const RegisterLayout& layout, const ActionSource& actions,
               std::string_view paperForm, printing::PageRange range, bool reprint) const;
    // The day's counts of the whole register, each after an empty line.
    void printSummary(printing::TextPrint& out) const;

    // The pages of the printout of `count` actions, its closing page
    // included; kept for the ranges that follow.
    int countPages(long long count, const RegisterLayout& layout);
    // A range asked for as it prints: one that reaches the last page of
    // actions takes the closing page with it.
    printing::PageRange rangeOf(printing::PageRange asked) const;

private:
    // What the first page of a full printout of a list with a closing page
    // holds when it holds `actions` actions: a full page, or the last page
    // and its closing.
    printing::PageExtent firstPageExtent(const RegisterLayout& layout, int actions) const;
    void printSummaryLines(printing::TextPrint& out) const;

    const ui::Application& app_;
    gfx::Printers& printers_;
    const ui::DatePicker& day_;
    int rowPages_ = 0;
    bool closingPage_ = false;
};

} // namespace despatchly::reports
