#include "runsheet/entry/scanner_runsheet_screens.h"

#include "common/shared_state.h"
#include "runsheet/entry/frm_scanner_runsheet.h"
#include "shell/screen_registry.h"

#include <algorithm>
#include <array>

namespace despatchly::runsheet {

namespace {

constexpr std::array<ScannerRunsheetMenuItem, 4> kMenuItems{{
    {"mnuScannerRunsheetEntry", 1, false},
    {"mnu_RunsheetPickupCenter", 1, true},
    {"mnuScannerRunEnt", 2, false},
    {"mnuLoadEntPickCenter", 2, true},
}};

constexpr const char* kScreen = "frmScannerRunSheet";

} // namespace

std::span<const ScannerRunsheetMenuItem> ScannerRunsheetMenuItems() { return kMenuItems; }

void RegisterRunsheetEntryScreens() {
    shell::ScreenRegistry::Register(kScreen, [](shell::ScreenContext& context) {
        return std::make_unique<frmScannerRunSheet>(context.app, context.programFolder);
    });
}

bool OpenScannerRunsheetFromMenu(ui::Application& app, std::string_view menuItem) {
    const auto item = std::find_if(kMenuItems.begin(), kMenuItems.end(),
                                   [&](const ScannerRunsheetMenuItem& i) { return i.name == menuItem; });
    if (item == kMenuItems.end())
        return false;
    common::gLoadNo = item->loadNo;
    common::gRunsheetMode = "Scanner";
    common::gPickupCenter = item->pickupCenter;
    shell::Screens::Of(app).open(kScreen, ui::ShowMode::Modal);
    return true;
}

} // namespace despatchly::runsheet
