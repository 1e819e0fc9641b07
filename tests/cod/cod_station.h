#pragma once

// A scratch station for the COD run sheet screen: the entry station's
// masters with two branches, COD areas of each, the COD master, and the
// screen opened through its menu items, as an operator uses it.

#include "../runsheet/entry/entry_station.h"
#include "cod/frm_cod_rs.h"
#include "platform/gfx/printers.h"

#include <functional>
#include <memory>
#include <string>

namespace despatchly::testing {

class CodRunsheetTest : public EntryStationTest {
public:
    static constexpr const char* kFirstLoad = "mnu_Cod_runsheet";
    static constexpr const char* kRedelivery = "mnu_Cod_runsheet_02";
    // The COD master's consignment of the scenario, and its number.
    static constexpr const char* kCode = "COD1234567890";
    static constexpr long long kNumber = 1234567890;

    void SetUp() override;
    void TearDown() override;

    // The screen opened by its menu item on PC `machine`; `steps` play on
    // it, then Exit closes it if it is still open.
    void OnScreen(const std::function<void()>& steps, const char* item = kFirstLoad,
                  const std::string& machine = "PC-1");
    // Any screen `form` opened by its menu item; `steps` play on it, then
    // `exitButton` closes it if it is still open.
    void FromMenu(const char* item, const char* form, const std::function<void(ui::Form&)>& steps,
                  const char* exitButton = "cmdExit");
    cod::frmCOD_RS& screen() { return *screen_; }

    // New R.Sheet without lines to offer, then the first branch and the
    // first COD area taken from their lists and the vehicle type with Enter;
    // the focus ends in the consignment box.
    void StartSheet();
    // A consignment as the operator enters it: the code, then Enter through
    // the mobile number, consignee, both address lines, the weight and the
    // COD amount; `print` answers the print question of its save.
    void EnterConsignment(const std::string& code, ui::MsgResult print = ui::MsgResult::No);
    void Scan(const std::string& code);

    std::string Status() { return screen().lblMessage.caption(); }
    std::string Focused() { return driver.focusedName(); }
    std::string LastPrompt();

    // A run sheet line of any PC.
    void AddLine(const std::string& machine, long long number, const db::DateTime& date, long long runsheetNo = 0,
                 const std::string& status = "D", int load = 1, const std::string& reason = "",
                 const std::string& mode = "COD", int serial = 1);

    std::unique_ptr<gfx::Printers> printers;

private:
    cod::frmCOD_RS* screen_ = nullptr;
};

} // namespace despatchly::testing
