/*
 * Wires the keys and buttons of the report screens and runs their paged print jobs. The Wire
 * methods store handlers that check a date, load the next list through `guarded` and move the
 * focus on. The PrintReport variants all go through printPaged, which builds the pages, runs the
 * caller's body and reports through a flag whether the printer was unreachable; each variant then
 * decides whether that closes the screen. The progress methods share the bar's own value and
 * range, so a screen sets the range and resets the bar before stepping it.
 */
#include "reports/pod/pod_report_screen.h"

#include <charconv>
#include <chrono>
#include <utility>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/gfx/print_error.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "printing/paper_form_operations.h"

namespace despatchly::reports {

using namespace common;
using printing::Blanks;
using printing::TextItem;
using printing::TextPrint;

namespace {

// The range a bar has after loading; ShowRows in PodListScreen replaces it with the number of
// rows.
constexpr int kProgressMax = 1000;
// In the same unit as the `left` and `step` of PlaceButtons, so a step of 1300 leaves 85 between
// two buttons.
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 450;

// The captions of the buttons every screen of these reports has.
constexpr std::pair<std::string_view, const char*> kButtonCaptions[] = {
    {"cmdShow", "&Show"}, {"cmdPrint", "&Print"}, {"cmdExcel", "&Excel"}, {"cmdExit", "E&xit"}};

// Builds a new value at each call, so a caller such as PodListScreen::PrintList can change a field
// without touching the messages of other reports.
printing::TextPrintErrors printErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected. Please Contact Your Administrator.";
    errors.notConnectedIcon = ui::MsgIcon::Critical;
    errors.notConnectedTitle = "Printer Error";
    errors.otherShown = printing::TextPrintErrors::Shown::NumberAndDescription;
    errors.separator = " : ";
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = gCompanyName;
    errors.databaseTitle = gCompanyName;
    return errors;
}

} // namespace

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "120" gives 120, while "12a" stops at the "a" and gives
    // none. Empty text, a leading blank or plus sign and a number too large for 64 bits give none
    // as well; a minus sign is accepted.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string PlainNumberText(const db::Value& value) {
    if (value.isNull()) return {};
    std::string text = value.asDecimal().toString();
    // Text without a point has to leave here, or the stripping below would turn "100" into "1".
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    // Stripping "2.00" leaves "2.", so the bare point goes too; "2.50" is already right as "2.5".
    if (text.back() == '.') text.pop_back();
    return text;
}

void PodReportScreen::PlaceButtons(int left, int top, int step, std::initializer_list<ui::CommandButton*> buttons) {
    for (ui::CommandButton* button : buttons) {
        // A button the screen has captioned keeps its caption.
        for (const auto& [name, caption] : kButtonCaptions)
            if (button->name() == name && button->caption().empty()) button->setCaption(caption);
        button->move(left, top, kButtonWidth, kButtonHeight);
        left += step;
    }
}

void PodReportScreen::WireGridKeys(ui::FlexGrid& grid, ui::CommandButton& print, ui::DatePicker& firstPicker) {
    OnKeyDown(grid, {{ui::key::Return,
                      [&print] {
                          // Print may still be disabled when the key comes, so it is enabled
                          // before it is given the focus.
                          print.setEnabled(true);
                          print.setFocus();
                      }},
                     {ui::key::Escape, [&firstPicker] { firstPicker.setFocus(); }}});
}

void PodReportScreen::WireOneDateReport(const OneDateControls& controls, std::function<void()> show) {
    // The struct holds references, so the copy captured by each handler still refers to the
    // screen's own controls. The handlers outlive this call and the `controls` argument, but the
    // controls themselves must live as long as the handlers.
    const OneDateControls c = controls;
    onLoad = [this, c] {
        setToday({&c.date});
        loadBackground();
        LoadProgress(c.bar);
    };
    onActivate = [this, c] { focusFirst({&c.date}); };
    OnKeyDown(c.date, {{ui::key::Return,
                        [this, c] {
                            if (inWorkingMonth(c.date, WorkingDay::Today)) c.show.setFocus();
                        }},
                       {ui::key::Escape, [c] { c.exit.setFocus(); }}});
    c.show.onClick = [this, show = std::move(show)] { guarded(show); };
    c.exit.onClick = [this] { unload(); };
}

void PodReportScreen::WireDateBranchReport(const DateBranchControls& controls, const char* branchQuery,
                                           BlankBranch blank, std::function<void()> show) {
    const DateBranchControls c = controls;
    onLoad = [this, c] {
        setToday({&c.date});
        LoadProgress(c.bar);
        loadBackground();
    };
    onActivate = [this, c] { focusFirst({&c.date}); };
    const KeyStep toExit{ui::key::Escape, [c] { c.exit.setFocus(); }};
    // Only the pointer `branchQuery` is captured, and it is read at a later key press, so its text
    // must stay valid as long as the handlers; a string literal does.
    const auto listBranches = [this, c, branchQuery] {
        db::Recordset branches = gMainConnection->query(branchQuery, {dateOf(c.date)});
        // Checked before fillChoices, so a date without branches leaves the earlier choices in the
        // list.
        if (branches.eof()) {
            tellNoRows("Record Not Found", std::string{});
            c.date.setFocus();
            return;
        }
        fillChoices(c.branch, std::move(branches));
        c.branch.setFocus();
    };
    OnKeyDown(c.date, {{ui::key::Return,
                        [this, c, listBranches] {
                            if (inWorkingMonth(c.date, WorkingDay::Today)) guarded(listBranches);
                        }},
                       toExit});
    OnKeyDown(c.branch, {{ui::key::Return,
                          [c, blank] {
                              // Trimmed first, so a branch of blanks alone counts as blank and,
                              // under Stays, keeps the focus in the list.
                              if (blank == BlankBranch::MovesOn || !Trim(c.branch.text()).empty()) c.show.setFocus();
                          }},
                         toExit});
    WireGridKeys(c.grid, c.print, c.date);
    c.show.onClick = [this, show = std::move(show)] { guarded(show); };
    c.exit.onClick = [this] { unload(); };
}

void PodReportScreen::WireRunsheetLists(const RunsheetListControls& controls, std::function<void()> branches,
                                        std::function<void()> areas, std::function<void()> runsheets,
                                        std::function<void()> next) {
    const RunsheetListControls c = controls;
    const KeyStep toExit{ui::key::Escape, [c] { c.exit.setFocus(); }};
    OnKeyDown(c.from, {{ui::key::Return,
                        [this, c] {
                            if (inWorkingMonth(c.from, WorkingDay::Today)) c.to.setFocus();
                        }},
                       toExit});
    OnKeyDown(c.to, {{ui::key::Return,
                      [this, c, branches = std::move(branches)] {
                          if (inWorkingMonth(c.to, WorkingDay::Today)) guarded(branches);
                      }},
                     toExit,
                     {ui::key::PageUp, [c] { c.from.setFocus(); }}});
    OnKeyDown(c.branch, {{ui::key::Return, [this, areas = std::move(areas)] { guarded(areas); }},
                         toExit,
                         {ui::key::PageUp, [c] { c.to.setFocus(); }}});
    OnKeyDown(c.area, {{ui::key::Return, [this, runsheets = std::move(runsheets)] { guarded(runsheets); }},
                       {ui::key::PageUp, [c] { c.branch.setFocus(); }}});
    // `next` is the key's action as it stands, whereas the three steps before it run inside
    // `guarded`.
    OnKeyDown(c.runsheet, {{ui::key::Return, std::move(next)}, toExit, {ui::key::PageUp, [c] { c.area.setFocus(); }}});
}

void PodReportScreen::KeepOnSheet(TextPrint& out, int lines) {
    const double height = out.printer().textHeight("X") * lines;
    // The block moves to a new sheet as a whole: at y 15000 with 3 lines of 240 it would end at
    // 15720, past a height of 15600. At y 0 no sheet is ejected, so a block taller than the sheet
    // doesn't leave an empty one before it.
    if (out.y() > 0 && out.y() + height > out.printer().scaleHeight()) out.newPage();
}

void PodReportScreen::PrintFooter(TextPrint& out, const std::string& rule, std::int32_t docs) {
    out.print({rule});
    out.print({"No.of Docs : ", TextItem::Number(docs)});
    out.print({rule});
    PrintOutTimeLine(out, app());
}

bool PodReportScreen::PrintReport(std::string_view paperForm, int pageLines, const std::string& rule,
                                  const PageHeader& header, const PrintBody& body) {
    bool notConnected = false;
    const bool printed = printPaged(paperForm, pageLines, rule, header, body, printErrors(), {}, notConnected);
    // The screen is closed only here, after printPaged has returned, so neither the print nor its
    // error handling runs on a screen already unloaded.
    if (notConnected) unload();
    return printed;
}

bool PodReportScreen::PrintReportAsRead(std::string_view paperForm, int pageLines, const std::string& rule,
                                        const PageHeader& header, const PrintBody& body) {
    bool notConnected = false;
    const bool printed = printPaged(paperForm, pageLines, rule, header, body, printErrors(), {}, notConnected,
                                    PagesStart::WithFirstLine);
    if (notConnected) unload();
    return printed;
}

bool PodReportScreen::PrintReport(std::string_view paperForm, int pageLines, const std::string& rule,
                                  const PageHeader& header, const PrintBody& body,
                                  const printing::TextPrintErrors& errors, const AfterPrintFailure& after) {
    bool notConnected = false;
    // The flag is dropped, which is what keeps the screen open in this variant whatever the
    // failure was.
    return printPaged(paperForm, pageLines, rule, header, body, errors, after, notConnected);
}

bool PodReportScreen::PrintReport(std::string_view paperForm, int pageLines, const std::string& rule,
                                  const PageHeader& header, const PrintBody& body,
                                  const printing::TextPrintErrors& errors, const AfterPrintFailure& after,
                                  WhenNotConnected notConnected) {
    bool unreachable = false;
    const bool printed = printPaged(paperForm, pageLines, rule, header, body, errors, after, unreachable);
    if (unreachable && notConnected == WhenNotConnected::Close) unload();
    return printed;
}

bool PodReportScreen::printPaged(std::string_view paperForm, int pageLines, const std::string& rule,
                                 const PageHeader& header, const PrintBody& body,
                                 const printing::TextPrintErrors& errors, const AfterPrintFailure& after,
                                 bool& notConnected, PagesStart start) {
    const bool atOnce = start == PagesStart::AtOnce;
    // The form is passed on only when the pages start at once; otherwise the header callback below
    // chooses it.
    return runPrint(atOnce ? paperForm : std::string_view{}, errors, after, [&](TextPrint& out) {
        try {
            printing::ReportPages pages = RuledPages(out, pageLines, rule, [&](int pageNo) {
                // Page 1 is the first sign that the body has a line to print. The form is chosen
                // then, before the header prints, and not again on later pages.
                if (!atOnce && pageNo == 1)
                    printing::SelectPaperForm(printers(), printers().current().deviceName(), paperForm);
                header(out, static_cast<std::int16_t>(pageNo));
            });
            if (atOnce) pages.start();
            return body(out, pages);
        } catch (const gfx::PrintError& error) {
            // The result of the print is only true or false, so the kind of failure is noted here
            // on its way out. Rethrowing leaves the message and the clean-up to runPrint. The flag
            // isn't written when no PrintError occurs, so callers set it to false first.
            notConnected = error.kind() == gfx::PrintErrorKind::PrinterNotAvailable;
            throw;
        }
    });
}

void PodReportScreen::LoadProgress(ui::ProgressBar& bar) {
    bar.setVisible(false);
    bar.setMin(0);
    bar.setMax(kProgressMax);
}

void PodReportScreen::AdvanceProgress(ui::ProgressBar& bar) {
    bar.setVisible(true);
    // Steps beyond the maximum leave the bar full: with a maximum of 1000, the 1001st step only
    // repaints.
    if (bar.value() < bar.max()) bar.setValue(bar.value() + 1);
    app().repaintNow();
}

printing::TextPrintErrors PodReportScreen::PrinterErrors() { return printErrors(); }

} // namespace despatchly::reports
