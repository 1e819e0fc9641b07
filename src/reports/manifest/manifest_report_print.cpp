#include "reports/manifest/manifest_report_print.h"

#include <utility>

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "reports/frame/report_screen.h"

namespace despatchly::reports {

using namespace common;
using printing::TextPrint;

printing::TextPrintErrors ManifestPrintErrors(std::string notConnected, int trailingBlanks, ui::MsgIcon otherIcon) {
    printing::TextPrintErrors errors;
    errors.notConnectedText = std::move(notConnected);
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle = gCompanyName;
    errors.silentOn396 = true;
    errors.otherShown = printing::TextPrintErrors::Shown::NumberAndDescription;
    errors.separator = " : ";
    errors.trailingBlanks = trailingBlanks;
    errors.otherIcon = otherIcon;
    errors.otherTitle = gCompanyName;
    errors.databaseTitle = gCompanyName;
    return errors;
}

std::string ManifestRule() { return printing::Rule(80); }

RuledLinesReport::~RuledLinesReport() = default;

void RuledLinesReport::printRuledLines(ui::CommandButton& print, ui::CommandButton& show,
                                       const std::function<Lines()>& read,
                                       const std::function<void()>& backToStart,
                                       const std::function<void(TextPrint& out, int pageNo)>& header,
                                       const RuledLine& line, const std::function<void(TextPrint& out)>& footer) {
    print.setEnabled(false);
    show.setEnabled(false);
    const auto body = [&](TextPrint& out) {
        const Lines lines = read();
        printing::ReportPages pages =
            RuledPages(out, kManifestPageLines, ManifestRule(), [&](int pageNo) { header(out, pageNo); });
        std::int64_t serial = 0;
        gMainConnection->queryRows(lines.sql, lines.params, [&](const db::Row& row) {
            if (serial == 0) pages.start();
            out.gap(40);
            line(out, row, ++serial);
            pages.afterLine();
        });
        if (serial == 0) {
            tellNoRows("RECORDS NOT FOUND");
            backToStart();
            return false;
        }
        out.print({ManifestRule()});
        if (footer) footer(out);
        PrintOutTimeLine(out, app());
        out.endDoc();
        return true;
    };
    if (runPrint("VKM3", ManifestPrintErrors("Printer Not Connected Contact ur Administrator", 6), {}, body))
        backToStart();
}

void ShowFilledGrid(ui::FlexGrid& grid, int lastColumn) {
    grid.setVisible(true);
    grid.setSelectionMode(ui::GridSelection::ByRow);
    grid.setRow(1);
    grid.setCol(0);
    grid.setColSel(lastColumn);
    grid.setFocus();
}

std::string FileNamePart(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (letter || (c >= '0' && c <= '9') || c == '_' || c == '-') kept += c;
    }
    return kept;
}

std::string WholeLeft(std::string_view text, int width) {
    return static_cast<int>(text.size()) >= width ? std::string(text) : printing::LeftField(text, width);
}

std::string WholeRight(std::string_view text, int width) {
    return printing::NumberField(text, width);
}

} // namespace despatchly::reports
