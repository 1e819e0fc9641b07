#pragma once

// A station for the report screens: the shared state a logged-in operator
// leaves, the laser or dot-matrix printer style, a recording printer as the
// current one, the PC clock at 14 January 2025, the screens opened by the
// main window's menu commands, and lines put straight into the monthly
// database.

#include "common/shared_state.h"
#include "platform/gfx/print_error.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/headless/driver.h"
#include "shell/screen_registry.h"
#include "support/printed_page.h"
#include "support/server_proxy.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::testing {

class FailingPrinter;

class ReportStation {
public:
    static constexpr const char* kPrinter = "Counter Printer";

    ReportStation();
    ~ReportStation();

    static void UseLaserStyle();
    static void UseDotMatrixStyle();
    // The laser style, or the dot-matrix one.
    static void UseStyle(bool laser) { laser ? UseLaserStyle() : UseDotMatrixStyle(); }

    // `count` run sheet lines of a day in an area.
    void addRunsheetLines(std::chrono::local_days day, const std::string& area, int count);
    // `count` incoming document manifest lines of a day with a status.
    void addManifestLines(std::chrono::local_days day, const std::string& status, int count);

    // Runs the menu item; `script` acts on the modal screen it opens.
    void openFromMenu(const std::string& item, const std::string& formName,
                      const std::function<void(ui::Form&)>& script);

    // The pages of the last job as text lines: blanks before a line's first
    // piece stand for its position, trailing blanks dropped.
    std::vector<std::vector<std::string>> pages() const;
    std::vector<std::string> takePrompts();
    // A printer that fails as told, made the current one.
    FailingPrinter& useFailingPrinter();
    // gMainConnection opened again through a relay to the server
    // (PostgreSQL), which the test cuts in the middle of a result; the
    // connections the program opens from now on go through it too.
    ServerProxy& relayMainConnection();
    // What a Show cut short by the relay leaves: the lost server told once
    // under the program's title, the grid with its heading and one empty
    // row, and no workbook written.
    void expectShowCutShort(const ServerProxy& relay, const ui::FlexGrid& grid);
    // Show clicked with the relay stopping the answer to the text holding
    // `marker` after its first 64 KB, and what that leaves checked as above.
    void showCutShort(ServerProxy& relay, const std::string& marker, const ui::FlexGrid& grid);

    static std::chrono::local_days Today() { return std::chrono::local_days{std::chrono::year{2025} / 1 / 14}; }
    // A day of January 2025.
    static std::chrono::local_days Jan(unsigned d) {
        return std::chrono::local_days{std::chrono::year{2025} / 1 / std::chrono::day{d}};
    }
    static std::chrono::local_seconds At(std::chrono::local_days day) { return std::chrono::local_seconds{day}; }

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    gfx::Printers printers{gfx::Printers::Options{station.folders().root() / "prints",
                                                  station.folders().root() / "settings", false}};
    gfx::RecordingPrinter* printer = nullptr;
    shell::Screens screens{app, printers, station.folders().root() / "program"};

private:
    int nextSerial_ = 1;
    std::unique_ptr<ServerProxy> relay_;
};

// A printer whose jobs fail, when set to, as they are handed over.
class FailingPrinter : public gfx::RecordingPrinter {
public:
    using gfx::RecordingPrinter::RecordingPrinter;
    std::optional<gfx::PrintError> failure;
    int attempts = 0;

protected:
    void submit(gfx::PrintJob job) override {
        ++attempts;
        if (failure) throw *failure;
        gfx::RecordingPrinter::submit(std::move(job));
    }
};

// Every cell of a grid, row by row.
std::vector<std::vector<std::string>> GridCells(const ui::FlexGrid& grid);

// The database date of a calendar day.
db::DateTime DateOf(std::chrono::local_days day);

// `n` blanks.
inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// The rule of a laser page: the margin and 80 dashes.
inline const std::string kRule = "  " + std::string(80, '-');

} // namespace despatchly::testing
