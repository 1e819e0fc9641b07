#pragma once

// A station for the pre-printed stationery: the text-print station (laser
// style, a recording printer with "VKM3"), this PC "PC-1" of branch ZNP,
// its day 14 January 2025, the branch's series of sheets, this PC's current
// number, and the screens opened through their menu items.

#include "../print/text_station.h"
#include "shell/screen_registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::testing {

// What a run sheet line holds after a print.
struct LineStamp {
    std::optional<std::int64_t> page;
    std::optional<std::int64_t> number;
    friend bool operator==(const LineStamp&, const LineStamp&) = default;
};
void PrintTo(const LineStamp& stamp, std::ostream* out);
// The stamps of consecutive pages as one run.
std::vector<LineStamp> Pages(std::initializer_list<std::vector<LineStamp>> parts);

class PreprintTest : public ::testing::Test, public TextStation {
protected:
    static constexpr const char* kMachine = "PC-1";

    PreprintTest();
    ~PreprintTest() override;

    void AddSeries(std::int64_t start, std::int64_t end, bool retired = false, const std::string& branch = "ZNP");
    // This PC's BAR_DRSNO_MASTER row: none, or that number.
    void SetCurrent(std::optional<std::int64_t> number, const std::string& machine = kMachine);
    std::optional<std::int64_t> Current(const std::string& machine = kMachine);
    // A saved run sheet of `lines` lines (each its own consignee) made on this
    // PC today, with a contact.
    void SaveRunsheet(std::int64_t runsheetNo, int lines, const std::string& mode = "Scanner");
    void SaveRunsheet(std::int64_t runsheetNo, const std::vector<TextLine>& lines, const std::string& mode);
    // The run sheet's lines' pages and numbers in serial order.
    std::vector<LineStamp> Stamps(std::int64_t runsheetNo, const db::DateTime& day = TextRunDate());
    // `count` lines carrying that page and number.
    static std::vector<LineStamp> Repeat(int count, std::int64_t page, std::int64_t number);
    long long Count(const std::string& sql, const db::Params& params = {});

    // Chooses the menu item and runs `body` while its modal screen is
    // shown, then presses "E&xit".
    void ThroughMenu(const char* item, const char* form, const std::function<void(ui::Form&)>& body);
    // "Runsheet Print - Preprint" from its menu item: New, the first run
    // sheet of the look-up and "&Print" answered Yes.
    void FirstPrintThroughMenu();

    shell::Screens screens{app, printers, station.folders().root() / "program"};
};

} // namespace despatchly::testing
