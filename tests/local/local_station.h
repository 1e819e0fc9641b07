#pragma once

// A scratch branch station for the local manifest screen: operator OPER1 of
// branch B01 on PC-1, the server's clock at 07-Mar-2024 10:00, the station
// codes ABC, COD and PRO, and a recording office printer.

#include "../runsheet/entry/server_clock.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "support/office_station.h"
#include "support/printed_page.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace despatchly::local {
class frmLocalManifest;
}

namespace despatchly::testing {

inline const db::DateTime kManifestDay = db::DateTime::date(2024, 3, 7);
inline constexpr const char* kOfficePrinter = "Office Laser";

// A stored line, as a test reads it back.
struct StoredLine {
    int serial;
    std::string origin;
    long long number;
    std::string branch;
    std::string machine;
    bool operator==(const StoredLine&) const = default;
};

class LocalStationTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // A line stored as another screen or PC left it.
    void AddLine(int serial, const std::string& origin, long long number, const std::string& branch = "B01",
                 const std::string& machine = "PC-1", const std::string& remarks = "",
                 const db::DateTime& day = kManifestDay);
    long long Count(const std::string& sql, const db::Params& params = {});
    // The lines of the manifest day by branch and serial.
    std::vector<StoredLine> Lines();
    // The same of the lines kept in `table`, one of the manifest's tables.
    std::vector<StoredLine> LinesOf(const char* table);

    // "Local Manifest Entry" from the Run Sheet menu; `body` runs while the
    // screen is shown, then "E&xit" is pressed.
    void ThroughMenu(const std::function<void(local::frmLocalManifest&)>& body);
    // "&New", then Enter on the first listed branch, then the remark typed
    // and Enter.
    void StartBranch(const std::string& remark = "");
    void Scan(const std::string& code);
    // The lines of a printed page as the paper shows them, each from column
    // 1 (the margin's blanks included), trailing blanks cut.
    std::vector<std::string> PrintedPage(std::size_t job, std::size_t page) const;

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    std::unique_ptr<ServerClock> clock;
    std::unique_ptr<gfx::Printers> printers;
    gfx::RecordingPrinter* office = nullptr;
    std::unique_ptr<shell::Screens> screens;
};

} // namespace despatchly::testing
