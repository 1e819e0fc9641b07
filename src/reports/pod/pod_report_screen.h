#pragma once

// What the proof-of-delivery, delivery and audit report screens share on top
// of the report frame: the printer errors they tell, the footer, the paged
// print and the progress bar of a long Show.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "reports/frame/page_frame.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

// A run sheet number typed in a filter list; none when the text is not a
// whole number.
std::optional<std::int64_t> WholeNumber(std::string_view text);
// A stored number's plain text, as a print shows it unformatted: no
// trailing zeros after the point ("0.25", "2"); a missing value gives empty
// text.
std::string PlainNumberText(const db::Value& value);

class PodReportScreen : public ReportScreen {
protected:
    using ReportScreen::ReportScreen;

    // The buttons in one row from `left`, `step` twips apart, each with its
    // caption: "&Show", "&Print", "&Excel" or "E&xit" by its name, unless the
    // screen captioned it first.
    static void PlaceButtons(int left, int top, int step, std::initializer_list<ui::CommandButton*> buttons);

    // The grid's keys: Enter enables Print and moves the focus to it, Esc
    // moves it back to the first date picker.
    static void WireGridKeys(ui::FlexGrid& grid, ui::CommandButton& print, ui::DatePicker& firstPicker);

    // Prints one page of these screens' reports each time a page starts.
    using PageHeader = std::function<void(printing::TextPrint& out, std::int16_t pageNo)>;
    // Prints the report's body, calling `pages.afterLine()` after each line,
    // then its footer; answers whether the job was ended.
    using PrintBody = std::function<bool(printing::TextPrint& out, printing::ReportPages& pages)>;

    // For a report whose pages follow each other without an eject, where
    // the sheet's length decides where a sheet ends: a new sheet starts when
    // the next `lines` lines of the current font would run past this one's
    // foot.
    static void KeepOnSheet(printing::TextPrint& out, int lines);
    // The footer after the last line: rule, "No.of Docs : " with the count,
    // rule, then the print-out time.
    void PrintFooter(printing::TextPrint& out, const std::string& rule, std::int32_t docs);

    // The report on `paperForm`, `pageLines` lines a page: a full page is
    // closed by `rule` and the next one headed by `header`. An unreachable
    // printer is told under "Printer Error" and closes the screen; any other
    // failure is told under gCompanyName and the screen stays. No job is
    // left behind either way. False when nothing was printed.
    bool PrintReport(std::string_view paperForm, int pageLines, const std::string& rule, const PageHeader& header,
                     const PrintBody& body);
    // The same for a report whose body prints its lines as its statement
    // gives them: the body starts the pages (`pages.start()`) with its first
    // line, and the paper form is chosen only then, so a body without lines
    // prints nothing and leaves the printer's paper as it was.
    bool PrintReportAsRead(std::string_view paperForm, int pageLines, const std::string& rule,
                           const PageHeader& header, const PrintBody& body);
    // The same with the screen's own printer messages and what follows a
    // failed print; the screen stays open.
    bool PrintReport(std::string_view paperForm, int pageLines, const std::string& rule, const PageHeader& header,
                     const PrintBody& body, const printing::TextPrintErrors& errors,
                     const AfterPrintFailure& after);
    // What an unreachable printer does to the screen after its message.
    enum class WhenNotConnected { Stay, Close };
    // The same, with an unreachable printer closing the screen when
    // `notConnected` says so; other failures follow `after`.
    bool PrintReport(std::string_view paperForm, int pageLines, const std::string& rule, const PageHeader& header,
                     const PrintBody& body, const printing::TextPrintErrors& errors, const AfterPrintFailure& after,
                     WhenNotConnected notConnected);

    // The controls of a report of one date with a progress bar.
    struct OneDateControls {
        ui::DatePicker& date;
        ui::CommandButton& show;
        ui::CommandButton& exit;
        ui::ProgressBar& bar;
    };
    // At load the picker takes today's date, the window its background
    // picture and the progress bar is hidden; the picker has the focus when
    // the window opens. Enter in it (in the working month, else today's day
    // of it) moves to Show, Esc to Exit; Show runs `show` (a database failure
    // told), Exit closes the screen.
    void WireOneDateReport(const OneDateControls& controls, std::function<void()> show);

    // The controls of a report of one date and a branch picked from the
    // branches of that date, with a progress bar.
    struct DateBranchControls {
        ui::DatePicker& date;
        ui::ComboBox& branch;
        ui::FlexGrid& grid;
        ui::CommandButton& show;
        ui::CommandButton& print;
        ui::CommandButton& exit;
        ui::ProgressBar& bar;
    };
    // Whether Enter in the branch list moves to Show with the list blank.
    enum class BlankBranch { MovesOn, Stays };
    // At load as a one-date report. Enter in the picker (in the working
    // month, else today's day of it) fills the branch list from
    // `branchQuery` (the date its one parameter), or with no branch tells
    // "Record Not Found" and keeps the list and the focus; Enter in the list
    // moves to Show as `blank` says; Esc in either goes to Exit. The grid's
    // keys as WireGridKeys; Show runs `show` (a database failure told), Exit
    // closes the screen.
    void WireDateBranchReport(const DateBranchControls& controls, const char* branchQuery, BlankBranch blank,
                              std::function<void()> show);
    // The controls of a report of a run sheet period narrowed by branch,
    // area and run sheet number, each list filled from the ones before it.
    struct RunsheetListControls {
        ui::DatePicker& from;
        ui::DatePicker& to;
        ui::ComboBox& branch;
        ui::ComboBox& area;
        ui::ComboBox& runsheet;
        ui::CommandButton& exit;
    };
    // Enter in the from date (in the working month, else today's day of it)
    // moves to the to date; Enter in that (likewise) runs `branches`, Enter
    // in the branch list `areas`, in the area list `runsheets` (each a
    // database failure told) and in the run sheet list `next`. Page Up goes
    // back a box, Esc to Exit from all but the area list.
    void WireRunsheetLists(const RunsheetListControls& controls, std::function<void()> branches,
                           std::function<void()> areas, std::function<void()> runsheets, std::function<void()> next);

    // At load the progress bar is hidden, its range 0 to 1000.
    static void LoadProgress(ui::ProgressBar& bar);
    // The progress bar starts again from 0; each step makes it visible and
    // advances it by one up to its maximum, the window repainted.
    static void ResetProgress(ui::ProgressBar& bar) { bar.setValue(0); }
    void AdvanceProgress(ui::ProgressBar& bar);
    // The printer messages PrintReport tells.
    static printing::TextPrintErrors PrinterErrors();

private:
    // When the pages start: before the body, or with its first line.
    enum class PagesStart { AtOnce, WithFirstLine };
    // Prints the paged report; `notConnected` tells whether it failed on an
    // unreachable printer.
    bool printPaged(std::string_view paperForm, int pageLines, const std::string& rule, const PageHeader& header,
                    const PrintBody& body, const printing::TextPrintErrors& errors, const AfterPrintFailure& after,
                    bool& notConnected, PagesStart start = PagesStart::AtOnce);
};

} // namespace despatchly::reports
