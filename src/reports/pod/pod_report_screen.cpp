#include "reports/pod/pod_report_screen.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <utility>

#include "common/shared_state.h"
#include "platform/gfx/print_error.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"

namespace despatchly::reports {

using namespace common;
using printing::TextItem;
using printing::TextPrint;

namespace {

constexpr int kProgressMax = 1000;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 450;

// The captions of the buttons every screen of these reports has.
constexpr std::pair<std::string_view, const char*> kButtonCaptions[] = {
    {"cmdShow", "&Show"}, {"cmdPrint", "&Print"}, {"cmdExcel", "&Excel"}, {"cmdExit", "E&xit"}};

printing::TextPrintErrors printErrors(int otherErrorBlanks) {
    printing::TextPrintErrors errors;
    errors.trailingBlanks = otherErrorBlanks;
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

std::string DateText(const db::DateTime& date, const char* format) {
    using namespace std::chrono;
    const local_days day{year{date.year} / month{static_cast<unsigned>(date.month)} /
                         std::chrono::day{static_cast<unsigned>(date.day)}};
    return ui::formatDateTime(local_seconds{day}, format);
}

std::string DateText(const db::Value& value, const char* format) {
    return value.isNull() ? std::string{} : DateText(value.asDateTime(), format);
}

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string LeftNumber(std::string_view digits, int width) {
    return printing::LeftField(digits, std::max(width, static_cast<int>(digits.size())));
}

std::string RightNumber(std::string_view digits, int width) {
    return printing::RightField(digits, std::max(width, static_cast<int>(digits.size())));
}

void PodReportScreen::PlaceButtons(int left, int top, int step, std::initializer_list<ui::CommandButton*> buttons) {
    for (ui::CommandButton* button : buttons) {
        for (const auto& [name, caption] : kButtonCaptions)
            if (button->name() == name) button->setCaption(caption);
        button->move(left, top, kButtonWidth, kButtonHeight);
        left += step;
    }
}

void PodReportScreen::WireGridKeys(ui::FlexGrid& grid, ui::CommandButton& print, ui::DatePicker& firstPicker) {
    OnKeyDown(grid, {{ui::key::Return,
                      [&print] {
                          print.setEnabled(true);
                          print.setFocus();
                      }},
                     {ui::key::Escape, [&firstPicker] { firstPicker.setFocus(); }}});
}

void PodReportScreen::PrintPageTop(TextPrint& out, std::int16_t pageNo, HeaderSpacing spacing, double phoneGap,
                                   int centreWidth) {
    const bool spaced = spacing != HeaderSpacing::Close;
    const int width = centreWidth > 0 ? centreWidth : gPageWidth;
    out.useNormalFont();
    out.setBold(false);
    if (spacing == HeaderSpacing::Spaced) out.print();
    out.print({gSpaces60, "Page No: ", printing::RightField(std::to_string(pageNo), 3)});
    if (spaced) out.print();
    out.useTitleFont();
    out.printCentred(ui::asciiUpper(gCompanyName), width, printing::Centring::TabToColumn);
    if (spaced) out.print();
    out.printCentred(ui::asciiUpper(gCompanyCity), width, printing::Centring::TabToColumn);
    out.gap(phoneGap);
    out.useNormalFont();
    out.print({gSpaces60, "Phone No :", gMainBranchPhone});
}

void PodReportScreen::PrintFooter(TextPrint& out, const std::string& rule, std::int32_t docs) {
    out.print({rule});
    out.print({"No.of Docs : ", TextItem::Number(docs)});
    out.print({rule});
    PrintTimeLine(out);
}

void PodReportScreen::PrintTimeLine(TextPrint& out) {
    out.print({"Print Out Time : ", gSpaces1, PrintOutTime(app())});
}

bool PodReportScreen::PrintReport(std::string_view paperForm, int pageLines, const std::string& rule,
                                  const PageHeader& header, const PrintBody& body, int otherErrorBlanks) {
    bool notConnected = false;
    const bool printed =
        printPaged(paperForm, pageLines, rule, header, body, printErrors(otherErrorBlanks), {}, notConnected);
    if (notConnected) unload();
    return printed;
}

bool PodReportScreen::PrintRows(std::string_view paperForm, int pageLines, int ruleLength, double lineGap,
                                const PageHeader& header, const std::function<db::Recordset()>& read,
                                const PrintLine& line, int otherErrorBlanks) {
    std::optional<db::Recordset> rows;
    if (!guarded([&] { rows = read(); })) return false;
    if (rows->eof()) {
        tellNoRows("There is no record", std::string{});
        return false;
    }
    const std::string rule = printing::Rule(ruleLength);
    return PrintReport(
        paperForm, pageLines, rule, header,
        [&](TextPrint& out, printing::ReportPages& pages) {
            std::int32_t docs = 0;
            for (; !rows->eof(); rows->moveNext()) {
                line(out, *rows, ++docs);
                out.gap(lineGap);
                pages.afterLine();
            }
            PrintFooter(out, rule, docs);
            out.endDoc();
            return true;
        },
        otherErrorBlanks);
}

bool PodReportScreen::PrintReport(std::string_view paperForm, int pageLines, const std::string& rule,
                                  const PageHeader& header, const PrintBody& body,
                                  const printing::TextPrintErrors& errors, const AfterPrintFailure& after) {
    bool notConnected = false;
    return printPaged(paperForm, pageLines, rule, header, body, errors, after, notConnected);
}

bool PodReportScreen::printPaged(std::string_view paperForm, int pageLines, const std::string& rule,
                                 const PageHeader& header, const PrintBody& body,
                                 const printing::TextPrintErrors& errors, const AfterPrintFailure& after,
                                 bool& notConnected) {
    return runPrint(paperForm, errors, after, [&](TextPrint& out) {
        try {
            printing::ReportPages pages(out, pageLines, printing::PageBreakRule::WhenFull,
                                        {[&](int pageNo) { header(out, static_cast<std::int16_t>(pageNo)); },
                                         [&] { out.print({rule}); },
                                         {}});
            pages.start();
            return body(out, pages);
        } catch (const gfx::PrintError& error) {
            notConnected = error.kind() == gfx::PrintErrorKind::PrinterNotAvailable;
            throw;
        }
    });
}

void PodReportScreen::ShowRows(ui::FlexGrid& grid, ui::ProgressBar& bar, db::Recordset rows, ui::Control& noRows,
                               const std::function<void(GridRows& grid, const db::Recordset& row)>& fill,
                               const std::function<void(GridRows& grid, std::int64_t count)>& total) {
    if (rows.eof()) {
        tellNoRows("Records Not Found ", std::string{});
        noRows.setFocus();
        return;
    }
    bar.setMax(static_cast<int>(rows.recordCount()));
    ResetProgress(bar);
    GridRows written(grid);
    std::int64_t count = 0;
    for (; !rows.eof(); rows.moveNext(), ++count) {
        fill(written, rows);
        AdvanceProgress(bar);
    }
    total(written, count);
    grid.setFocus();
    bar.setVisible(false);
}

void PodReportScreen::LoadProgress(ui::ProgressBar& bar) {
    bar.setVisible(false);
    bar.setMin(0);
    bar.setMax(kProgressMax);
}

void PodReportScreen::AdvanceProgress(ui::ProgressBar& bar) {
    bar.setVisible(true);
    if (bar.value() < bar.max()) bar.setValue(bar.value() + 1);
    app().repaintNow();
}

} // namespace despatchly::reports
