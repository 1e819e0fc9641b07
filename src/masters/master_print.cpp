#include "masters/master_print.h"

#include "common/shared_state.h"
#include "platform/gfx/print_error.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/text.h"
#include "printing/paper_form_operations.h"

#include <cctype>
#include <string>

namespace despatchly::masters {

using common::gCompanyCity;
using common::gCompanyName;
using common::gLeftMargin;

namespace {

constexpr std::string_view kPaperForm = "VKM3";
constexpr double kEntryGapTwips = 50;
constexpr double kCompanySize = 16;
constexpr double kNormalSize = 10;

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

class ListPrinter {
public:
    ListPrinter(gfx::Printer& printer, const MasterPrintLayout& layout) : printer_(printer), layout_(layout) {}

    void line(std::string_view text = {}) { printer_.print(gLeftMargin + std::string(text)); }

    void header(int pageNo) {
        const bool compact = layout_.compactHeader;
        line();
        if (!compact) line();
        font([](gfx::Font& f) { f.name = common::gFontNormal; });
        line(std::string(60, ' ') + "Page No  : " + PrintedNumber(pageNo));
        if (!compact) line();
        const bool larger = layout_.companyLarger;
        font([larger](gfx::Font& f) {
            f.name = common::gFontTitle;
            if (larger) f.sizePoints = kCompanySize;
        });
        line(std::string(6, ' ') + upper(gCompanyName));
        if (larger) font([](gfx::Font& f) { f.sizePoints = kNormalSize; });
        line();
        line(std::string(15, ' ') + upper(gCompanyCity));
        line();
        font([](gfx::Font& f) {
            f.name = common::gFontTitle;
            f.bold = true;
        });
        line(std::string(static_cast<std::size_t>(layout_.titleIndent), ' ') + layout_.title);
        font([](gfx::Font& f) {
            f.bold = false;
            f.name = common::gFontNormal;
        });
        const bool spaced = layout_.spacedRules;
        if (!compact && spaced) line();
        rules();
        line(layout_.headingLine);
        rules();
        if (spaced) line();
    }

    void entry(const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            line(lines[i]);
            if (i == 0) printer_.setCurrentY(printer_.currentY() + kEntryGapTwips);
        }
    }

private:
    void rules() {
        line(layout_.rule);
        if (!layout_.secondRule.empty()) line(layout_.secondRule);
    }

    template <class Change>
    void font(Change change) {
        gfx::Font f = printer_.font();
        change(f);
        printer_.setFont(f);
    }

    gfx::Printer& printer_;
    const MasterPrintLayout& layout_;
};

void report(ui::Application& app, const MasterPrintMessages& messages, const gfx::PrintError& error) {
    if (messages.numberEveryError) {
        if (error.kind() == gfx::PrintErrorKind::PrinterNotAvailable)
            app.msgBox(messages.notConnected, ui::MsgIcon::Information, gCompanyName);
        app.msgBox(std::to_string(error.number()) + "-->" + error.what() + std::string(4, ' '), ui::MsgIcon::Critical,
                   gCompanyName);
        return;
    }
    switch (error.kind()) {
    case gfx::PrintErrorKind::PrinterNotAvailable:
        app.msgBox(messages.notConnected, ui::MsgIcon::Information, gCompanyName);
        break;
    case gfx::PrintErrorKind::PagePropertyInsidePage:
        break;
    case gfx::PrintErrorKind::Other:
        if (messages.showOtherErrors)
            app.msgBox(std::to_string(error.number()) + " : " + error.what() + std::string(5, ' '),
                       messages.otherErrorIcon, gCompanyName);
        break;
    }
}

} // namespace

std::string LeftAligned(std::string_view text, std::size_t width) {
    std::string cut = ui::substrChars(text, 0, width);
    cut.append(width - ui::charCount(cut), ' ');
    return cut;
}

std::string RightAligned(std::string_view text, std::size_t width) {
    const std::size_t length = ui::charCount(text);
    if (length >= width) return ui::substrChars(text, 0, width);
    return std::string(width - length, ' ') + std::string(text);
}

std::string PrintedNumber(long long number) { return (number < 0 ? "" : " ") + std::to_string(number); }

namespace {

// Prints the entries `next` gives (false when there are no more),
// `layout.entriesPerPage` a page.
template <class Next>
bool printEntries(ui::Application& app, gfx::Printers& printers, const MasterPrintLayout& layout,
                  const MasterPrintMessages& messages, Next next) {
    gfx::Printer& printer = printers.current();
    try {
        printing::SelectPaperForm(printers, printer.deviceName(), kPaperForm);
        if (common::gReportPrinterType == "LASER") {
            gfx::Font f = printer.font();
            f.sizePoints = common::gLaserFontSize;
            printer.setFont(f);
        }
        ListPrinter list(printer, layout);
        int pageNo = 1;
        list.header(pageNo);
        long long counter = 0;
        bool pageFull = false;
        std::vector<std::string> lines;
        while (next(counter + 1, lines)) {
            if (pageFull) {
                list.line(layout.closingRule);
                printer.newPage();
                list.header(pageNo);
                pageFull = false;
            }
            ++counter;
            list.entry(lines);
            if (counter == static_cast<long long>(pageNo) * layout.entriesPerPage) {
                pageFull = true;
                ++pageNo;
            }
        }
        list.line(layout.closingRule);
        if (layout.totalLine) list.line("Total No.Docs : " + PrintedNumber(counter));
        printer.endDoc();
        return true;
    } catch (const gfx::PrintError& error) {
        printer.killDoc();
        report(app, messages, error);
        return false;
    }
}

} // namespace

bool PrintMasterList(ui::Application& app, gfx::Printers& printers, const MasterPrintLayout& layout,
                     const MasterPrintMessages& messages, db::Recordset& rows) {
    rows.moveFirst();
    bool first = true;
    return printEntries(app, printers, layout, messages,
                        [&](long long counter, std::vector<std::string>& lines) {
                            if (!first) rows.moveNext();
                            first = false;
                            if (rows.eof()) return false;
                            lines = layout.entryLines(counter, rows);
                            return true;
                        });
}

bool PrintMasterLines(ui::Application& app, gfx::Printers& printers, const MasterPrintLayout& layout,
                      const MasterPrintMessages& messages, const std::vector<std::vector<std::string>>& entries) {
    return printEntries(app, printers, layout, messages, [&](long long counter, std::vector<std::string>& lines) {
        if (counter > static_cast<long long>(entries.size())) return false;
        lines = entries[static_cast<std::size_t>(counter - 1)];
        return true;
    });
}

} // namespace despatchly::masters
