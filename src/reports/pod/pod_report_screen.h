#pragma once

// What the proof-of-delivery, delivery and audit report screens share on top
// of the report frame: the printer errors they tell, the page header's top
// lines, the footer, the paged print and the progress bar of a long Show.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

// A date in `format`; a missing value gives empty text.
std::string DateText(const db::Value& value, const char* format);
std::string DateText(const db::DateTime& date, const char* format);
// A run sheet number typed in a filter list; none when the text is not a
// whole number.
std::optional<std::int64_t> WholeNumber(std::string_view text);
// A number's text padded with blanks on the right, or on the left, to
// `width`; a longer one keeps all its digits.
std::string LeftNumber(std::string_view digits, int width);
std::string RightNumber(std::string_view digits, int width);

class PodReportScreen : public ReportScreen {
protected:
    using ReportScreen::ReportScreen;

    // The buttons in one row from `left`, `step` twips apart, each with its
    // caption: "&Show", "&Print", "&Excel" or "E&xit" by its name.
    static void PlaceButtons(int left, int top, int step, std::initializer_list<ui::CommandButton*> buttons);

    // The grid's keys: Enter enables Print and moves the focus to it, Esc
    // moves it back to the first date picker.
    static void WireGridKeys(ui::FlexGrid& grid, ui::CommandButton& print, ui::DatePicker& firstPicker);

    // Whether the page header's top lines stand apart by empty lines, also
    // one above the page number, or not.
    enum class HeaderSpacing { Spaced, SpacedBelowPageNo, Close };

    // Prints one page of these screens' reports each time a page starts.
    using PageHeader = std::function<void(printing::TextPrint& out, std::int16_t pageNo)>;
    // Prints the report's body, calling `pages.afterLine()` after each line,
    // then its footer; answers whether the job was ended.
    using PrintBody = std::function<bool(printing::TextPrint& out, printing::ReportPages& pages)>;

    // The page header down to the phone line: bold off, the page number
    // right-aligned in three characters, the firm's name and city in upper
    // case centred in `centreWidth` (the page width when 0), `phoneGap`
    // twips down, the phone number.
    static void PrintPageTop(printing::TextPrint& out, std::int16_t pageNo, HeaderSpacing spacing,
                             double phoneGap = 60, int centreWidth = 0);
    // The footer after the last line: rule, "No.of Docs : " with the count,
    // rule, then the print-out time.
    void PrintFooter(printing::TextPrint& out, const std::string& rule, std::int32_t docs);
    // "Print Out Time : " with the PC's date and time.
    void PrintTimeLine(printing::TextPrint& out);

    // The report on `paperForm`, `pageLines` lines a page: a full page is
    // closed by `rule` and the next one headed by `header`. An unreachable
    // printer is told under "Printer Error" and closes the screen; any other
    // failure is told under gCompanyName and the screen stays. No job is
    // left behind either way; any other error's message ends in
    // `otherErrorBlanks` blanks. False when nothing was printed.
    bool PrintReport(std::string_view paperForm, int pageLines, const std::string& rule, const PageHeader& header,
                     const PrintBody& body, int otherErrorBlanks = 0);
    // One printed line of a report's row; `serial` counts from 1 over the
    // whole printout.
    using PrintLine =
        std::function<void(printing::TextPrint& out, const db::Recordset& row, std::int32_t serial)>;
    // The rows `read` gives on `paperForm`, each line `lineGap` twips above
    // the next, then the footer with their count, the rules `ruleLength`
    // long; no row is told "There is no record" and nothing is printed.
    // Printer errors as PrintReport tells them. False when nothing was
    // printed.
    bool PrintRows(std::string_view paperForm, int pageLines, int ruleLength, double lineGap,
                   const PageHeader& header, const std::function<db::Recordset()>& read, const PrintLine& line,
                   int otherErrorBlanks = 0);
    // The same with the screen's own printer messages and what follows a
    // failed print; the screen stays open.
    bool PrintReport(std::string_view paperForm, int pageLines, const std::string& rule, const PageHeader& header,
                     const PrintBody& body, const printing::TextPrintErrors& errors,
                     const AfterPrintFailure& after);

    // Fills the laid-out grid with `rows`, each written by `fill`, the
    // progress bar running up to their number, then the row below them by
    // `total` with their count; the focus goes to the grid and the bar is
    // hidden. No row is told "Records Not Found " and the focus goes to
    // `noRows`.
    void ShowRows(ui::FlexGrid& grid, ui::ProgressBar& bar, db::Recordset rows, ui::Control& noRows,
                  const std::function<void(GridRows& grid, const db::Recordset& row)>& fill,
                  const std::function<void(GridRows& grid, std::int64_t count)>& total);

    // At load the progress bar is hidden, its range 0 to 1000.
    static void LoadProgress(ui::ProgressBar& bar);
    // The progress bar starts again from 0; each step makes it visible and
    // advances it by one up to its maximum, the window repainted.
    static void ResetProgress(ui::ProgressBar& bar) { bar.setValue(0); }
    void AdvanceProgress(ui::ProgressBar& bar);

private:
    // Prints the paged report; `notConnected` tells whether it failed on an
    // unreachable printer.
    bool printPaged(std::string_view paperForm, int pageLines, const std::string& rule, const PageHeader& header,
                    const PrintBody& body, const printing::TextPrintErrors& errors, const AfterPrintFailure& after,
                    bool& notConnected);
};

} // namespace despatchly::reports
