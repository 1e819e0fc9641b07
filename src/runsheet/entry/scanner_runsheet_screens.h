#pragma once

// How the main window opens the scanner run sheet screen: four menu items,
// the first delivery trip and re-delivery each in an ordinary and a
// pickup-centre variant, all in the run sheet mode "Scanner".

#include <span>
#include <string_view>

namespace despatchly::ui {
class Application;
}

namespace despatchly::runsheet {

struct ScannerRunsheetMenuItem {
    std::string_view name;
    int loadNo;
    bool pickupCenter;
};
std::span<const ScannerRunsheetMenuItem> ScannerRunsheetMenuItems();

// Registers frmScannerRunSheet with the screen registry.
void RegisterRunsheetEntryScreens();

// For one of the four items: sets gLoadNo, gRunsheetMode and gPickupCenter
// and shows frmScannerRunSheet modal; false for any other item name.
bool OpenScannerRunsheetFromMenu(ui::Application& app, std::string_view menuItem);

} // namespace despatchly::runsheet
