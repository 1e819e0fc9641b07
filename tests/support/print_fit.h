#pragma once

// The table every print command of the program joins: the command as a
// station gives it (its menu command or print button, at the station's own
// printer style, on the paper it chooses, on the recording printer), once
// with a full page and once with a line more, in the laser and the
// dot-matrix style, each right after a print on "VKM1" and after one on
// "VKM2" on the same printer (which keeps its form from one job to the
// next, as a real one does). Each page stands on one sheet inside its
// printable area, under its heading, with something below the heading, in
// characters no smaller than a 6-point face.

#include "platform/gfx/recording_printer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::testing {

using TextPages = std::vector<std::vector<std::string>>;

// Rows that take a printed serial, counter or page number past 999, and
// the number as it must print, whole. The rows go one past the number and
// hold it in nothing else, so that no total or name is taken for it.
template <class Station> struct PastThreeDigits {
    std::function<void(Station&)> fill;
    std::string number;
};

template <class Station> struct PrintCommand {
    const char* name;     // the table row's test name
    int pageLines;        // the body lines of a full page
    const char* heading;  // a text of the last line of every page's header
    // Puts in the body lines numbered `first` to `last`.
    std::function<void(Station&, int first, int last)> fill;
    // Opens the screen as the station does and prints.
    std::function<void(Station&)> print;
    // Where the printout numbers its lines or pages: printed once more after
    // these are put in as well.
    std::optional<PastThreeDigits<Station>> pastThreeDigits = std::nullopt;
};

template <class Station> void PrintTo(const PrintCommand<Station>& command, std::ostream* out) {
    *out << command.name;
}

// A table row's test name.
struct RowName {
    template <class Station> std::string operator()(const ::testing::TestParamInfo<PrintCommand<Station>>& row) const {
        return row.param.name;
    }
};

// A page's lines (printed_page.h) for each sheet of `job`.
TextPages PagesOf(const gfx::PrintJob& job);

// Each page under its heading with something below it.
void ExpectHeadedPages(const TextPages& pages, const std::string& heading);

// The jobs `printer` was handed from `firstJob` on, each page on its own
// sheet (no more sheets than pages) inside its printable area and headed,
// no character below a readable face (printable_area.h).
void ExpectJobsOnTheirSheets(const gfx::RecordingPrinter& printer, std::size_t firstJob, const std::string& heading);

// A print on the system's form `form` (the print before the one under test):
// a job of one line on `printer`, which knows the form as the login leaves
// it.
void PrintOnForm(gfx::RecordingPrinter& printer, std::string_view form);

// The paper of each sheet of the jobs `printer` was handed from `firstJob`
// on, as "job J sheet S: FORM W x H" (twips).
std::vector<std::string> PapersOf(const gfx::RecordingPrinter& printer, std::size_t firstJob);

// The forms the prints before a command's print leave on the printer.
inline constexpr std::string_view kFormsLeftBefore[] = {"VKM1", "VKM2"};

// Whether `number` stands whole in the jobs `printer` was handed from
// `firstJob` on, between blanks or the line's ends.
bool PrintsWhole(const gfx::RecordingPrinter& printer, std::size_t firstJob, const std::string& number);

// The command printed with a full page and with a line more (and, where it
// numbers past 999, with those rows too), each in both styles
// (`useStyle(true)` sets the laser one), each after a print on each form of
// kFormsLeftBefore, on one station.
template <class Station>
void ExpectEveryPageOnItsSheet(Station& station, const PrintCommand<Station>& command,
                               gfx::RecordingPrinter& printer, const std::function<void(bool laser)>& useStyle) {
    const auto printAfterEachForm = [&](const std::string& what, const std::string& wholeNumber) {
        for (const bool laser : {true, false}) {
            std::vector<std::vector<std::string>> papers;
            for (const std::string_view form : kFormsLeftBefore) {
                SCOPED_TRACE(std::string(command.name) + (laser ? ", laser, " : ", dot-matrix, ") + what +
                             ", after a print on " + std::string(form));
                useStyle(laser);
                ASSERT_NO_FATAL_FAILURE(PrintOnForm(printer, form));
                const std::size_t before = printer.jobs().size();
                command.print(station);
                ASSERT_GT(printer.jobs().size(), before) << "nothing printed";
                ExpectJobsOnTheirSheets(printer, before, command.heading);
                if (!wholeNumber.empty()) {
                    EXPECT_TRUE(PrintsWhole(printer, before, wholeNumber)) << wholeNumber << " not printed whole";
                }
                papers.push_back(PapersOf(printer, before));
            }
            EXPECT_EQ(papers.front(), papers.back())
                << command.name << (laser ? ", laser, " : ", dot-matrix, ") << what
                << ": the paper followed the print before";
        }
    };
    int filled = 0;
    for (const int lines : {command.pageLines, command.pageLines + 1}) {
        command.fill(station, filled + 1, lines);
        filled = lines;
        printAfterEachForm(std::to_string(lines) + " lines", "");
    }
    if (const auto& past = command.pastThreeDigits) {
        past->fill(station);
        printAfterEachForm("numbered past 999", past->number);
    }
}

// The pages of a PDF file as `pdftotext -layout` reads them, lines holding
// only blanks left out.
TextPages PdfTextPages(const std::filesystem::path& pdf);

// A page of a PDF file as `pdftotext -bbox` measures it: its size in points,
// how many words it holds and those standing out past its edges.
struct MeasuredPdfPage {
    double width = 0, height = 0;
    std::size_t words = 0;
    std::vector<std::string> wordsOutside;
};
std::vector<MeasuredPdfPage> MeasurePdfPages(const std::filesystem::path& pdf);

// The words of a line with one blank between them (pdftotext gives a run
// of blanks as one or more).
std::string Words(const std::string& line);

// The PDF file `pdf` read whole: each of its `pages` pages under its
// heading with something below it, and `texts` (their words one blank
// apart) read in this order over its pages.
void ExpectPdfReadsWhole(const std::filesystem::path& pdf, std::size_t pages, const std::string& heading,
                         const std::vector<std::string>& texts);

} // namespace despatchly::testing
