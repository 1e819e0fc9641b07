#pragma once

// A station for the text-mode run sheet prints: the shared state a
// logged-in operator leaves, the laser or dot-matrix printer style, a
// recording printer as the current one with the paper form "VKM3" selected
// as the prints' callers select it, and saved run sheets put straight into
// the monthly database.

#include "common/shared_state.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "runsheet/print/text_runsheet.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::testing {

// One saved line of a text-mode test run sheet.
struct TextLine {
    std::string origin = "BLR";
    std::int64_t consignmentNo = 0;
    std::optional<std::string> consignee;
    std::optional<std::string> address1;
    std::optional<std::string> address2;
    int groupNo = 1;
};

class TextStation {
public:
    static constexpr const char* kPrinter = "Counter Printer";
    static constexpr const char* kMargin = "  ";

    TextStation();
    ~TextStation();

    // The printer style of RS_OTHER_RPT_PRINT "LASER" or of a dot-matrix value.
    static void UseLaserStyle();
    static void UseDotMatrixStyle();

    // A run sheet header (created by OPER7 at 17:30:05 on its date) and its
    // lines, serial numbers in the order given. `documents` is the count the
    // header keeps, by default the number of lines.
    void saveRunsheet(std::int64_t runsheetNo, const db::DateTime& date, const std::string& mode,
                      const std::vector<TextLine>& lines, std::optional<int> documents = std::nullopt);
    // n lines numbered from `firstNo`, each its own consignee and group.
    static std::vector<TextLine> Singles(int n, std::int64_t firstNo, int firstGroup = 1);
    // n lines of one consignee, numbered from `firstNo`.
    static std::vector<TextLine> OneConsignee(int n, std::int64_t firstNo, const std::string& name, int groupNo);

    runsheet::TextPrintPlace place() { return {app, printers}; }

    // The pages of the last job as text lines: blanks before a line's first
    // piece stand for its position, trailing blanks dropped.
    std::vector<std::vector<std::string>> pages() const;
    // The same pages joined; "<page>" marks where each page after the first begins.
    std::vector<std::string> joined() const;
    // The pages the print started, each with its page header: a sheet the
    // printer went on to because the text ran past the bottom is part of
    // the page before.
    std::vector<std::vector<std::string>> printedPages() const;
    std::vector<std::string> takePrompts();

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    gfx::Printers printers{gfx::Printers::Options{station.folders().root() / "prints",
                                                  station.folders().root() / "settings", false}};
    gfx::RecordingPrinter* printer = nullptr;
};

// A page's lines as TextStation::pages() gives them.
std::vector<std::string> PageLines(const gfx::DrawnPage& page);

// The run sheet date of the tests.
inline db::DateTime TextRunDate() { return db::DateTime::date(2025, 1, 14); }

} // namespace despatchly::testing
