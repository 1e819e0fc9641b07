#pragma once

// A scratch main-office station for the receiving of the branches'
// non-delivered documents: operator OPER1 on PC-1 in the working month
// March 2024 (ZNPMAR24), the PC's clock at 07-Mar-2024 10:00, branches B01,
// B02 and the main office MO, the reasons NA, MR, PR, DE, DEL and FD, and a
// recording office printer.

#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/headless/driver.h"
#include "shell/menu_commands.h"
#include "shell/screen_registry.h"
#include "support/office_station.h"
#include "support/printed_page.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace despatchly::nondelivery {
class frmBranchNonDelvyEntry;
}

namespace despatchly::testing {

inline const db::DateTime kReceivingDay = db::DateTime::date(2024, 3, 7);

// A received row as a test reads it back.
struct ReceivedRow {
    int serial;
    std::string origin;
    long long number;
    std::string branch;
    std::string status;
    std::string reason;
    bool operator==(const ReceivedRow&) const = default;
};
inline void PrintTo(const ReceivedRow& r, std::ostream* os) {
    *os << "{" << r.serial << ", " << r.origin << r.number << ", " << r.branch << ", " << r.status << ", " << r.reason
        << "}";
}

class ReceivingStationTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // A run sheet header of the day for the branch.
    void AddRunsheet(int runsheetNo, const std::string& branch, const db::DateTime& day = kReceivingDay);
    // A line of that run sheet; an empty reason stores a Null.
    void AddLine(int runsheetNo, const std::string& origin, long long number, const std::string& reason,
                 const db::DateTime& day = kReceivingDay, const std::string& mobile = "-",
                 const std::string& area = "A1");
    // A received row as another PC left it.
    void AddReceived(const std::string& branch, int serial, const std::string& origin, long long number,
                     const std::string& status = "To Branch", const db::DateTime& day = kReceivingDay);
    long long Count(const std::string& sql, const db::Params& params = {});
    // The received rows of the day by branch and serial.
    std::vector<ReceivedRow> Received();

    // "Branch NonDelvy Doc Entry (To MO)" from the Non Delivery menu; `body`
    // runs while the window is shown, then "E&xit" is pressed if it is
    // still open.
    void ThroughMenu(const std::function<void(nondelivery::frmBranchNonDelvyEntry&)>& body);
    // "&New", Enter on the date, Enter on the listed branch `index`.
    void TakeBranch(int index = 0);
    // Received By, Enter, Remarks, Enter, the reason typed and Enter.
    void FillReceiving(const std::string& receivedBy, const std::string& remarks, const std::string& reason);
    void Scan(const std::string& code);
    // The lines of a printed page, each from column 1 (the margin's blanks
    // included), trailing blanks cut.
    std::vector<std::string> PrintedPage(std::size_t job, std::size_t page) const;

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    std::unique_ptr<gfx::Printers> printers;
    gfx::RecordingPrinter* office = nullptr;
    std::unique_ptr<shell::Screens> screens;
};

// The texts of a grid row, column by column.
std::vector<std::string> GridRow(const ui::FlexGrid& grid, int row);

} // namespace despatchly::testing
