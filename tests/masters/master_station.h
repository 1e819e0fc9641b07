#pragma once

// A scratch station for the master screens: both databases on the test's
// engine, the shared state of a logged-in user, a recording printer with the
// system's paper forms, and the headless driver acting as the user.

#include "platform/db/connection.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "shell/screen_registry.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::testing {

inline constexpr const char* kCompany = "ABC COURIERS";
inline constexpr const char* kCity = "CHENNAI";
inline constexpr const char* kUser = "SUPERVISOR";
inline constexpr const char* kMargin = "  ";

class MasterStation : public ::testing::Test {
protected:
    MasterStation();
    ~MasterStation() override;

    // Creates the screen and shows it as the active form.
    template <class Screen>
    Screen& open() {
        auto screen = std::make_unique<Screen>(app, printers, programFolder());
        Screen& ref = *screen;
        screens_.push_back(std::move(screen));
        ref.show();
        return ref;
    }
    template <class Screen>
    Screen& openPlain() {
        auto screen = std::make_unique<Screen>(app);
        Screen& ref = *screen;
        screens_.push_back(std::move(screen));
        ref.show();
        return ref;
    }

    // Chooses an item of the main menu: its command opens the screen through
    // the shell's registry, as the main window does.
    void chooseMenu(std::string_view item);
    // The screen the menu opened; a fatal failure when none is open.
    template <class Screen>
    Screen& menuScreen(std::string_view formName) {
        auto* screen = dynamic_cast<Screen*>(menuScreens.loaded(formName));
        if (!screen) throw std::logic_error("the menu opened no " + std::string(formName));
        return *screen;
    }

    db::Recordset month(const std::string& sql, const db::Params& params = {});
    void monthExec(const std::string& sql, const db::Params& params = {});
    // The prompts shown since the last call.
    std::vector<std::string> takePrompts();
    std::filesystem::path programFolder() const { return station.folders().root() / "program"; }
    // The lines of one page of the only print job.
    std::vector<std::string> page(std::size_t index) const;
    std::size_t pageCount() const;

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    gfx::Printers printers;
    gfx::RecordingPrinter* printer = nullptr;
    shell::Screens menuScreens{app, printers, programFolder()};

private:
    std::vector<std::unique_ptr<ui::Form>> screens_;
};

// The page header of the frame's printed lists, line by line; `spaced`
// puts an empty line after the title and after the last rule.
std::vector<std::string> ListHeader(int pageNo, const std::string& title, int titleIndent, const std::string& rule,
                                    const std::string& headings, bool compact = false, bool spaced = true);

} // namespace despatchly::testing
