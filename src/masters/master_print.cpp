#include "masters/master_print.h"

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/text.h"
#include "printing/paper_form_operations.h"
#include "printing/text_print_job.h"

#include <cctype>
#include <string>

namespace despatchly::masters {

using common::gCompanyCity;
using common::gCompanyName;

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
    ListPrinter(printing::TextPrint& out, const MasterPrintLayout& layout) : out_(out), layout_(layout) {}

    void line(std::string_view text = {}) { out_.print({text}); }

    void header(int pageNo) {
        const bool compact = layout_.compactHeader;
        line();
        if (!compact) line();
        out_.useNormalFont();
        line(std::string(60, ' ') + "Page No  : " + PrintedNumber(pageNo));
        if (!compact) line();
        const bool larger = layout_.companyLarger;
        out_.useTitleFont();
        if (larger) size(kCompanySize);
        line(std::string(6, ' ') + upper(gCompanyName));
        if (larger) size(kNormalSize);
        line();
        line(std::string(15, ' ') + upper(gCompanyCity));
        line();
        out_.useTitleFont();
        out_.setBold(true);
        line(std::string(static_cast<std::size_t>(layout_.titleIndent), ' ') + layout_.title);
        out_.setBold(false);
        out_.useNormalFont();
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
            if (i == 0) out_.gap(kEntryGapTwips);
        }
    }

private:
    void rules() {
        line(layout_.rule);
        if (!layout_.secondRule.empty()) line(layout_.secondRule);
    }

    void size(double points) {
        gfx::Font f = out_.printer().font();
        f.sizePoints = points;
        out_.printer().setFont(f);
    }

    printing::TextPrint& out_;
    const MasterPrintLayout& layout_;
};

// The screen's messages as the print kit tells a failure: every one under
// gCompanyName.
printing::TextPrintErrors printErrors(const MasterPrintMessages& messages) {
    printing::TextPrintErrors errors;
    errors.notConnectedText = messages.notConnected;
    errors.notConnectedTitle = gCompanyName;
    errors.otherTitle = gCompanyName;
    errors.databaseTitle = gCompanyName;
    if (messages.numberEveryError) {
        errors.otherAfterNotConnected = true;
        errors.silentOn396 = false;
        errors.separator = "-->";
        errors.trailingBlanks = 4;
        return errors;
    }
    errors.otherShown = messages.showOtherErrors ? printing::TextPrintErrors::Shown::NumberAndDescription
                                                 : printing::TextPrintErrors::Shown::Nothing;
    errors.trailingBlanks = 5;
    errors.otherIcon = messages.otherErrorIcon;
    return errors;
}

} // namespace

std::string PrintedNumber(long long number) { return (number < 0 ? "" : " ") + std::to_string(number); }

namespace {

// Prints the entries `next` gives (false when there are no more),
// `layout.entriesPerPage` a page.
template <class Next>
bool printEntries(ui::Application& app, gfx::Printers& printers, const MasterPrintLayout& layout,
                  const MasterPrintMessages& messages, Next next) {
    gfx::Printer& printer = printers.current();
    printing::SelectPaperForm(printers, printer.deviceName(), kPaperForm);
    return printing::RunTextPrint(
        app, printer, printing::StationTextPrintStyle(), printErrors(messages), [&](printing::TextPrint& out) {
            out.useLaserSize();
            ListPrinter list(out, layout);
            int pageNo = 1;
            list.header(pageNo);
            long long counter = 0;
            bool pageFull = false;
            std::vector<std::string> lines;
            while (next(counter + 1, lines)) {
                if (pageFull) {
                    list.line(layout.closingRule);
                    out.newPage();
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
            out.endDoc();
            return true;
        });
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
