#pragma once

// A scratch main-office station for the return and misroute screen: two
// branches, two cities, two reasons, a reference range, the label printer
// beside the office printer, and the screen opened through its menu command.

#include "nondelivery/frm_non_del.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/headless/driver.h"
#include "shell/screen_registry.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

namespace despatchly::testing {

inline constexpr const char* kOfficePrinter = "Office Laser";

class NonDelStation : public ::testing::Test {
public:
    // `labelPrinterName`: the device name the station's label printer has.
    explicit NonDelStation(const std::string& labelPrinterName = "Bar Code Printer TT033-50");
    ~NonDelStation() override;

    // Opens the screen with the menu command, runs `script` on it while it
    // is shown and closes it.
    void Open(const char* menuItem, const std::function<void(nondelivery::frmNonDel&)>& script,
              const char* formName = "frmNonDel");
    // The same for the screen of another form class.
    template <class Screen>
    void OpenScreen(const char* menuItem, const char* formName, const std::function<void(Screen&)>& script) {
        OpenForm(menuItem, formName, [&](ui::Form& form) { script(static_cast<Screen&>(form)); });
    }
    void OpenForm(const char* menuItem, const char* formName, const std::function<void(ui::Form&)>& script);
    // New, the ND date and its Enter.
    void StartEntry(std::chrono::year_month_day day);
    // Types the code into the consignment field and presses Enter.
    void Scan(const std::string& code);
    // Types a text into the focused field and presses Enter.
    void Enter(const std::string& text = {});

    void Month(const std::string& sql, const db::Params& params = {});
    long long Count(const std::string& sql, const db::Params& params = {});
    std::string Focused();

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    gfx::Printers printers;
    gfx::RecordingPrinter& office;
    gfx::RecordingPrinter& label;
    shell::Screens screens;
};

// A table a view of the same rows stands in for, so that writing to it fails
// on either engine while reading still works.
void MakeUnwritable(NonDelStation& s, const std::string& table);

// The entry of S1 from the consignment on: the addresses, the reason taken
// with Enter and the remarks, up to Save.
void AddressesReasonRemarks(NonDelStation& s);

inline constexpr std::chrono::year_month_day kWednesday{std::chrono::year{2025}, std::chrono::March,
                                                        std::chrono::day{12}};

} // namespace despatchly::testing
