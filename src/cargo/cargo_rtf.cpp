/*
 * Prepares and runs template prints through two shared path strings. NameRtfFiles writes them,
 * SetRtfReportProperties hands them to a report, and RunRtfPrint runs the caller's printing steps.
 * Naming has to come before the settings, because the settings use whichever paths were stored
 * last.
 */
#include "cargo/cargo_rtf.h"

#include "common/shared_state.h"
#include "platform/gfx/print_error.h"
#include "platform/ui/application.h"
#include "printing/report_template.h"

#include <cstdio>
#include <filesystem>

namespace despatchly::cargo {

void NameRtfFiles(std::string_view name) {
    const std::string file(name);
    // The print-file folder is made when missing; a failure shows when the
    // print file cannot be written.
    std::error_code ignored;
    std::filesystem::create_directories(common::gPrintFilePath, ignored);
    common::gRtfTemplateFile = (std::filesystem::path(common::gReportPath) / (file + ".rtf")).string();
    common::gRtfPrintFile = (std::filesystem::path(common::gPrintFilePath) / (file + ".prt")).string();
}

void SetRtfReportProperties(printing::ReportTemplate& rtf, std::int16_t pageLength) {
    rtf.TemplateFile(common::gRtfTemplateFile);
    rtf.PrintFile(common::gRtfPrintFile);
    rtf.FirstPage(0);
    rtf.CutLongLines(true);
    rtf.TopMargin(0);
    rtf.ReplacePrintFile(true);
    rtf.PageLength(pageLength);
    rtf.PageWidth(80);
    rtf.LeftMargin(0);
    rtf.Copies(1);
    rtf.Orientation(1);
}

// Only the two error types below are turned into a message. Any other exception from body goes on
// to the caller and skips CancelReport.
bool RunRtfPrint(ui::Application& app, printing::ReportTemplate& rtf, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const printing::ReportTemplateError& error) {
        app.msgBox(error.what(), ui::MsgIcon::Critical);
    } catch (const gfx::PrintError& error) {
        app.msgBox(std::to_string(error.number()) + " : " + error.what(), ui::MsgIcon::Critical);
    }
    rtf.CancelReport();
    return false;
}

std::string SlashDate(std::chrono::local_days day) {
    const std::chrono::year_month_day date{day};
    char text[16];
    // Day and month are padded to two digits and the year to four, so 5 March 2024 gives
    // 05/03/2024.
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

} // namespace despatchly::cargo
