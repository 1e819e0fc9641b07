#pragma once

// A register list of the non-delivery actions of one day: the actions on a
// grid, one row for each address line that is not blank, the cells an action
// repeats merged and an empty row after each action; the same actions
// printed on the wide paper form "VKM4", twelve blocks of five lines to a
// page under the wide page header, with the list's own closing; and any
// range of the printout's pages printed again with the page and serial
// numbers of the full printout. A screen gives its actions, grid columns,
// first print line, closing rule and closing as values.

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/text_box.h"
#include "reports/frame/page_range.h"
#include "reports/frame/report_screen.h"
#include "reports/nondelivery/nd_action_texts.h"
#include "reports/nondelivery/nd_print_conventions.h"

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
    // by a page of the header alone; then the day's register summary. A
    // range that reaches the last page of actions leaves out the empty line
    // after the rule and puts an empty line before the summary.
    Summary,
    // As Summary, with the print-out time in place of the summary in the
    // full printout.
    PrintOutTime,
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
};

class NDRegisterScreen : public ReportScreen {
public:
    // Prepares the window and the grid for a list.
    void Grid_Load();
    // The header of page `pageNo`, with the column captions or without.
    void PrintRegisterHeader(printing::TextPrint& out, int pageNo, bool captions);
    // The day's counts of the whole register, each after an empty line.
    void PrintRegisterSummary(printing::TextPrint& out);

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::FlexGrid& msgScreen;
    ui::CommandButton& cmdScreen;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReprint;
    ui::CommandButton& cmdExit;
    ui::Frame& fraReprint;
    ui::Label& lblReprintTitle;
    ui::Label& lblStartPgNo;
    ui::TextBox& txtStartPageNo;
    ui::Label& lblEndPgNo;
    ui::TextBox& txtEndPageNo;
    ui::CommandButton& cmdFraReprint;
    ui::CommandButton& cmdCancel;

protected:
    // The button a list's keys and clicks start from.
    enum class Click { Screen, Print, Reprint };

    NDRegisterScreen(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                     std::string formName);

    // The values of the list as it stands (a screen with several kinds
    // answers for the kind of the moment).
    virtual const RegisterLayout& layout() const = 0;
    // The actions of the list in their order; none when they cannot be read.
    virtual std::optional<db::Recordset> actions() = 0;
    // Whether the list has actions for the click; when not, the user is told
    // as the screen tells it and false is answered.
    virtual bool hasActions(Click click) = 0;
    // The paper form and error answer of the full printout or of a range.
    virtual const NDPrintout& printout(bool range) const = 0;
    // Where the focus goes after a printed range.
    virtual ui::Control& afterRange() { return dtpDate; }
    // Enter in the date once it lies in the working month.
    virtual void dateConfirmed();
    // The window while the list is shown; after the list, the window stays
    // as it is, or takes the small size.
    virtual bool smallAfterList() const { return true; }

    // The controls and the buttons in a row, left to right.
    void build(const char* caption, std::initializer_list<ui::CommandButton*> buttons);
    void smallWindow();
    void centreTitle();
    void showList();
    void print();
    // The day of the last Show that filled the grid.
    const std::optional<std::chrono::local_days>& shownDay() const { return shownDay_; }

private:
    void gridClosed();
    void fillAction(int row, long long serial, const db::Recordset& action, int addressLine);
    void reprint();
    void printRange();
    // The list's actions on pages `range` of its printout; a range closes as
    // the closing says.
    bool printList(printing::TextPrint& out, printing::PageRange range, bool reprint);
    void printAction(printing::TextPrint& out, long long serial, const db::Recordset& action);
    void printSummaryLines(printing::TextPrint& out);
    bool closingPage() const { return layout().closing != RegisterClosing::TotalLine; }

    PageRangeBoxes pageBoxes_;
    std::optional<std::chrono::local_days> shownDay_;
    // Taken by Reprint: the pages the actions fill and whether a page of the
    // header alone follows them.
    int rowPages_ = 0;
    bool headerPage_ = false;
};

} // namespace despatchly::reports
