#pragma once

// The report-template prints of the cargo screens: the template and print
// file named in the report and print-file folders, the report's settings,
// and a print run whose template or printer failure is told, not fatal.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace despatchly::ui {
class Application;
}
namespace despatchly::printing {
class ReportTemplate;
}

namespace despatchly::cargo {

// gRtfTemplateFile becomes <gReportPath>/<name>.rtf and gRtfPrintFile
// <gPrintFilePath>/<name>.prt; the print-file folder is made when missing.
void NameRtfFiles(std::string_view name);

// Hands gRtfTemplateFile and gRtfPrintFile to the report, then its nine
// settings: first page 0, long lines cut, no top margin, the print file
// replaced, `pageLength` lines of 80 characters, no left margin, one copy,
// portrait.
void SetRtfReportProperties(printing::ReportTemplate& rtf, std::int16_t pageLength);

// Runs `body`, which sends the sections and ends the report. A template
// that cannot be read or lacks a section, a print file that cannot be
// written or a failing printer is told (critical icon) and the report's
// pages are dropped. False then.
bool RunRtfPrint(ui::Application& app, printing::ReportTemplate& rtf, const std::function<void()>& body);

// "dd/MM/yyyy" of a day.
std::string SlashDate(std::chrono::local_days day);

} // namespace despatchly::cargo
