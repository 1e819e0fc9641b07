#pragma once

// A scratch station for the run sheet entry screens: one branch's areas,
// parties, the delivery and vehicle types, the COD master, a run sheet
// number range, and an operator of that branch logged in.

#include "common/shared_state.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include "support/scan_trips.h"

#include <functional>
#include <memory>
#include <string>

namespace despatchly::testing {

inline constexpr int kFirstRunsheetNo = 5001;
inline constexpr int kLastRunsheetNo = 5999;
// The firm the station runs under: the title of its message boxes.
inline constexpr const char* kCompanyName = "Tarvolan Couriers";

// The masters above, into the station's databases.
void SeedEntryMasters(db::Connection& month, db::Connection& admin);
// The shared state of operator RAVI of branch ZNP, with the station's
// connections open.
void LogInEntryOperator(const TestStation& station);

class EntryStationTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // The server's working day.
    db::DateTime Today() const;
    // The run sheet entry screen `form` opened by its menu item `item`;
    // `script` plays on it, then its Exit (`exitButton`) closes it if it is
    // still open. False when it was not shown.
    bool FromMenu(const std::string& item, const std::string& form, const std::function<void(ui::Form&)>& script,
                  const std::string& exitButton = "cmdReturn");
    // The areas replaced by ones with letter codes, for the screens whose
    // code boxes take no digits: MGR and FRT of the branch (types 1 and 3),
    // HUB of type 2, OLD inactive, BLA of BLR.
    void UseLetterCodeAreas();
    long long Count(const std::string& sql, const db::Params& params = {});
    // A line of today's incoming manifest 1 from and to the home station.
    void AddManifestLine(long long consignmentNo, double weight, int pieces);
    void Month(const std::string& sql, const db::Params& params = {});

    TestStation station;
    ui::Application app{"Despatchly"};
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

// A run sheet entry screen open on the station, with the steps an operator
// takes on every such screen.
template <class Screen>
class EntryScreenTest : public EntryStationTest {
public:
    void TearDown() override {
        Close();
        EntryStationTest::TearDown();
    }
    void Close() {
        if (screen_ && screen_->isLoaded())
            screen_->unload();
        screen_.reset();
    }
    void Scan(const std::string& code) {
        driver.type(code);
        driver.press(ui::key::Return);
    }
    // F6, the contact name as offered, the contact number, and the print
    // question answered.
    void Save(const std::string& mobile, ui::MsgResult print) {
        driver.press(ui::key::F6);
        driver.press(ui::key::Return);
        driver.type(mobile);
        driver.answer(print);
        driver.press(ui::key::Return);
    }

    Screen& screen() { return *screen_; }
    std::string Status() { return screen().lblMessage.caption(); }
    std::string Focused() { return driver.focusedName(); }

protected:
    // The screen opened as the menu opens it, for this PC.
    void Show(const std::string& machine) {
        Close();
        common::gMachineId = machine;
        screen_ = std::make_unique<Screen>(app);
        screen_->show();
    }

private:
    std::unique_ptr<Screen> screen_;
};

} // namespace despatchly::testing
