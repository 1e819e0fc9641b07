/*
 * Builds the main window and its menu, and decides which items the user can use. The constructor
 * creates the menu tree from its design and gives the command items a handler that passes their
 * name to onMenuCommand, which by default opens the matching screen. On load the window is fitted
 * to the screen, gets its picture and has its menu gated by the shared rights, category and
 * main-office flag. Those must be set before loading, because the gates are not reapplied when
 * they change later.
 */
#include "shell/main_window.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/error.h"
#include "shell/main_menu.h"
#include "shell/menu_commands.h"
#include "shell/program_end.h"
#include "shell/screen_registry.h"

#include <stdexcept>

namespace despatchly::shell {

using namespace common;

namespace {

constexpr const char* kBackgroundPicture = "MainScreen.jpg";

// Each command item (an item with no items of its own) of the tree.
void forEachCommand(ui::MenuItem& item, const std::function<void(ui::MenuItem&)>& action) {
    for (const auto& child : item.items()) {
        if (child->items().empty()) {
            // A separator has no items either, so it would pass for a command without this test.
            if (!child->isSeparator()) action(*child);
        } else {
            forEachCommand(*child, action);
        }
    }
}

} // namespace

std::string MainWindowCaption(std::string_view branchCode, std::chrono::year_month month, std::string_view version) {
    // The formatter needs a full date, so the first of the month stands in: March 2024 becomes 1
    // March 2024, midnight, of which only month and year are shown.
    const std::chrono::local_seconds first{std::chrono::local_days{month / 1}};
    std::string caption = "DESPATCHLY" + std::string(51, ' ') + " For " + Trim(branchCode) + " - " +
                          ui::formatDateTime(first, "MMM-yyyy");
    if (!version.empty()) caption += "   Ver No.: " + std::string(version);
    return caption;
}

mdiRunSheet::mdiRunSheet(ui::Application& app, std::filesystem::path programFolder)
    : ui::Form(app, "mdiRunSheet", ui::FormKind::MdiParent),
      picMainScreen(add<ui::PictureBox>("picMainScreen")),
      Image1(add<ui::Image>("Image1")),
      programFolder_(std::move(programFolder)) {
    setCaption("The Tarvolan - Despatchly");
    Image1.setContainer(&picMainScreen);
    Image1.setStretch(true);
    // Comes before the handlers are attached, as these are set on the items that exist at that
    // moment.
    BuildMenu(menu(), MainMenuDesign());
    // The submenus' own Click does nothing; the commands go to the installer,
    // which opens their screens unless told otherwise.
    onMenuCommand = [this](const std::string& item) { RunMenuCommand(Screens::Of(this->app()), item); };
    forEachCommand(menu(), [this](ui::MenuItem& item) {
        // The name is copied into the handler, and onMenuCommand is looked up at the click, not
        // now. Replacing it later therefore redirects the items at once, and emptying it makes
        // them do nothing.
        item.onClick = [this, name = item.name()] {
            if (onMenuCommand) onMenuCommand(name);
        };
    });
    // Replaces the general handler set by the loop, so it must follow it; quitting does not pass
    // through onMenuCommand.
    menuItem("mnuQuit").onClick = [this] { exitProgram(); };
    EndProgramOnClose(*this);
    onLoad = [this] { loadWindow(); };
}

ui::MenuItem& mdiRunSheet::menuItem(std::string_view name) {
    ui::MenuItem* item = findMenu(name);
    // A name that is not in the menu design is a programming error, reported by name instead of
    // through a null pointer.
    if (!item) throw std::logic_error("no such menu item on mdiRunSheet: " + std::string(name));
    return *item;
}

void mdiRunSheet::loadWindow() {
    const int screenWidth = app().screenWidth();
    const int screenHeight = app().screenHeight();
    move(0, 0, screenWidth, screenHeight);
    Image1.move(Image1.left(), Image1.top(), screenWidth, screenHeight);
    picMainScreen.move(picMainScreen.left(), picMainScreen.top(), screenWidth, screenHeight);
    const std::filesystem::path picture = programFolder_ / kBackgroundPicture;
    if (std::filesystem::exists(picture)) {
        // An unreadable picture leaves the window without one: the menu
        // matters, the picture does not.
        try {
            picMainScreen.loadPicture(picture.string());
            Image1.loadPicture(picture.string());
        } catch (const ui::UiError&) {
            // Both are cleared because the first may have loaded before the second failed.
            picMainScreen.setPicture(std::nullopt);
            Image1.setPicture(std::nullopt);
        }
    }
    applyMenuGates();
}

void mdiRunSheet::applyMenuGates() {
    // Pairs menu items with the flags that readRights filled. The edit right governs two items,
    // editing and cancelling a runsheet. A name missing from the menu makes menuItem throw and so
    // stops the window from loading.
    const std::pair<const char*, bool> rights[] = {
        {"mnuMaster", gRightRunMaster},
        {"mnuRunSheetMaster", gRightRunsheetEntry},
        {"mnuQuery", gRightRunsheetQuery},
        {"mnuRunsheetEdit", gRightRunsheetEdit},
        {"mnu_Runsheet_Cancel", gRightRunsheetEdit},
        {"mnu_CompRunsheet_AreaChange", gRightRunAreaChange},
        {"mnu_PendingDocuments_Entry", gRightPenDocEntry},
        {"mnuReturnPODCheckEntry", gRightRetPodEntry},
        {"mnuIncomingManifest", gRightIncomingMF},
        {"mnu_IncomingHOTC_Manifest", gRightIncMFHotc},
        {"mnu_IncMF_WeightEdit", gRightIncMFWeightEdit},
        {"mnu_InMFNo_Change", gRightIncMFNoChange},
        {"mnuManifestReport", gRightIncMFRpt},
        {"mnuMisMatchReports", gRightMismatchReport},
        {"mnuCumRpt", gRightIncMFCumRpt},
        {"mnuRunCumRpt", gRightRunsheetReports},
        {"mnu_NonDelivery", gRightNonDelivery},
    };
    for (const auto& [item, granted] : rights) menuItem(item).setEnabled(granted);

    // Exactly "Administrator": "Super Administrator" is not this category.
    const bool administrator = gUserCategory == "Administrator";
    // This report is hidden from other users, while the two items below stay visible but disabled.
    menuItem("mnuDelDetailsRpt").setVisible(administrator);
    menuItem("mnu_RunsheetDoc_Delete").setEnabled(administrator);
    menuItem("mnuConsignNoWiseEdit").setEnabled(administrator);

    // The Non Delivery menu needs a main-office installation as well as the
    // user's right.
    menuItem("mnu_NonDelvy_RecEntry").setVisible(gMainOffice);
    // Overrides what the loop above set for this item, so it must come after it: with the right
    // granted but gMainOffice false, the item ends up disabled.
    menuItem("mnu_NonDelivery").setEnabled(gMainOffice && gRightNonDelivery);
}

void mdiRunSheet::exitProgram() {
    // Drops the main and administration connections before the program ends; code run from
    // EndProgram on must not use them.
    gMainConnection.reset();
    gAdminConnection.reset();
    EndProgram(app());
}

} // namespace despatchly::shell
