/*
 * Runs the window in which a branch and a month are chosen, and switches the shell's shared state
 * to them. Loading fills the branch list through the administration connection and leaves the
 * Change button disabled until Enter is pressed in the window. A change first opens the month's
 * database, then replaces the global connection, database name and branch, and last adjusts menus
 * and caption and closes the window. If the database cannot be opened, a message is shown and the
 * window stays for another choice.
 */
#include "shell/change_month.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/error.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/error.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "server/database_names.h"
#include "shell/configuration.h"
#include "shell/main_window.h"
#include "shell/program_end.h"
#include "shell/server_values.h"
#include "printing/text_print.h"

#include <chrono>
#include <utility>

namespace despatchly::shell {

using namespace common;
using namespace std::chrono;

namespace {

constexpr const char* kBackgroundPicture = "BackScreen.jpg";
// Used both to build and to split a list entry, so the two stay in step: counted from 0, the code
// starts at 40 and the phone at 50.
constexpr std::size_t kNameWidth = 40, kCodeWidth = 10, kPhoneWidth = 30;

constexpr std::string_view kSelectBranches = "SELECT BranchName, BranchCode, PhoneNo FROM BranchMaster ORDER BY BranchName";

// Drops day and time, so that dates compare by month: 15 March 2024 10:30 and 1 March 2024 both
// give 2024/March.
year_month monthOf(local_seconds time) {
    const year_month_day date{floor<days>(time)};
    return date.year() / date.month();
}

} // namespace

std::string BranchEntry(std::string_view name, std::string_view code, std::string_view phone) {
    return printing::LeftField(name, kNameWidth) + printing::LeftField(code, kCodeWidth) + printing::LeftField(phone, kPhoneWidth);
}

// change() takes the branch from the list text and not from the database, so a name longer than 40
// characters reaches gBranchName cut.
BranchFields SplitBranchEntry(std::string_view entry) {
    return {Trim(ui::substrChars(entry, 0, kNameWidth)), Trim(ui::substrChars(entry, kNameWidth, kCodeWidth)),
            Trim(ui::substrChars(entry, kNameWidth + kCodeWidth, kPhoneWidth))};
}

frmChangeMonth::frmChangeMonth(ui::Application& app, mdiRunSheet& mainWindow, std::filesystem::path programFolder)
    : ui::Form(app, "frmChangeMonth"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranchName(add<ui::ComboBox>("cboBranchName")),
      lblDB(add<ui::Label>("lblDB")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      cmdChange(add<ui::CommandButton>("cmdChange")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      mainWindow_(mainWindow),
      programFolder_(std::move(programFolder)) {
    setCaption("Change Database Month & Year ");
    move(0, 0, 10800, 3600);
    setKeyPreview(true);
    lblTitle.setCaption("Change Branch");
    lblTitle.move(4200, 240, 2400, 375);
    lblTitle.setFontBold(true);
    lblBranch.setCaption("Branch");
    lblBranch.move(360, 960, 1200, 300);
    cboBranchName.setStyle(ui::ComboStyle::DropDownList);
    cboBranchName.move(1680, 900, 8640, 315);
    // A fixed-width font, so that the blank-padded name, code and phone line up as columns.
    cboBranchName.setFontName("Courier New");
    lblDB.setCaption("Month && Year");
    lblDB.move(360, 1560, 1200, 300);
    dtpDate.setFormat(ui::DateFormat::Custom);
    // The day is not shown but stays in the picker's value; monthOf drops it when the month is
    // read.
    dtpDate.setCustomFormat("MMMM yyyy");
    dtpDate.move(1680, 1500, 2400, 315);
    cmdChange.setCaption("&Change");
    cmdChange.move(1680, 2400, 1335, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(3360, 2400, 1335, 450);
    cboBranchName.setTabIndex(0);
    dtpDate.setTabIndex(1);
    cmdChange.setTabIndex(2);
    cmdExit.setTabIndex(3);

    onLoad = [this] { loadWindow(); };
    cboBranchName.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return && !Trim(cboBranchName.text()).empty()) dtpDate.setFocus();
        else if (keyCode == ui::key::Escape) cmdExit.setFocus();
    };
    // The picker and the window itself: Enter readies the change, Esc leaves.
    // The branch list and the buttons keep their own keys.
    onKeyDown = [this](int& keyCode, int shift) {
        ui::Control* focused = activeControl();
        // Without this test and the next, Esc in the branch list would close the window instead of
        // moving to Exit, and Enter on Exit would move the focus to Change.
        if (shift != ui::shift::None || focused == &cboBranchName) return;
        if (focused && focused->kind() == ui::ControlKind::CommandButton) return;
        if (keyCode == ui::key::Return) {
            // Enabled before it gets the focus, since a disabled button cannot take it.
            cmdChange.setEnabled(true);
            cmdChange.setFocus();
            // Clearing the key code marks the key as used, so it is not handled a second time.
            keyCode = 0;
        } else if (keyCode == ui::key::Escape) {
            keyCode = 0;
            unload();
        }
    };
    cmdChange.onClick = [this] {
        try {
            // A refused month is dealt with inside change(); what arrives here is any other
            // failure, including one while the shared state is being replaced.
            change();
        } catch (const std::exception& error) {
            StopOnUnexpectedError(this->app(), error);
        }
    };
    cmdExit.onClick = [this] { unload(); };
}

void frmChangeMonth::loadWindow() {
    const std::filesystem::path picture = programFolder_ / kBackgroundPicture;
    if (std::filesystem::exists(picture)) {
        try {
            loadPicture(picture.string());
        } catch (const ui::UiError&) {
            // The window works as well without its picture.
        }
    }
    // Each opening of the window starts with the button off, so a month has to be confirmed with
    // Enter before it can be changed.
    cmdChange.setEnabled(false);
    dtpDate.setValue(floor<seconds>(app().clock().now()));
    LoadBranchNames();
}

void frmChangeMonth::LoadBranchNames() {
    // Emptied first, so that loading again does not list branches twice.
    cboBranchName.clear();
    for (db::Recordset rows = gAdminConnection->query(kSelectBranches); !rows.eof(); rows.moveNext())
        cboBranchName.addItem(BranchEntry(rows["BranchName"].asText(), rows["BranchCode"].asText(),
                                          rows["PhoneNo"].asText()));
    // Entries come sorted by name, so this selects the first in that order. With no branches
    // nothing is selected, and change() has to cope with that.
    if (cboBranchName.listCount() > 0) cboBranchName.setListIndex(0);
}

void frmChangeMonth::change() {
    const year_month chosen = monthOf(dtpDate.value());
    const std::string shownMonth = ui::formatDateTime(dtpDate.value(), "MMM-yyyy");
    // A chrono month converts only to unsigned, hence the double cast: March 2024 is passed as
    // {2024, 3}.
    const std::string database = server::monthDatabaseName(
        gStationCode, {static_cast<int>(chosen.year()), static_cast<int>(static_cast<unsigned>(chosen.month()))});
    // The new month's connection is opened before the old one is let go, so
    // a refused month leaves the previous connection as it was.
    std::unique_ptr<db::Connection> connection;
    try {
        // Any database error while opening counts as a refusal, whatever its cause, and nothing
        // below has run by then.
        connection = OpenMonthDatabase(database);
    } catch (const db::DbError&) {
        refuse(shownMonth);
        return;
    }
    gMonthDatabase = database;
    LoadGstStatus();
    gMainConnection = std::move(connection);

    // With no entry selected the index is negative and all three branch fields become empty
    // strings.
    const BranchFields branch =
        cboBranchName.listIndex() >= 0 ? SplitBranchEntry(cboBranchName.list(cboBranchName.listIndex())) : BranchFields{};
    gBranchName = branch.name;
    gBranchCode = branch.code;
    gBranchPhone = branch.phone;
    cmdChange.setEnabled(false);
    // Both sides are cut to year and month, so any day of the running month counts as current,
    // while past and future months do not.
    setMenusForMonth(chosen == monthOf(floor<seconds>(app().clock().now())));
    // Must follow the assignment of gBranchCode, which the caption shows.
    mainWindow_.setCaption(MainWindowCaption(gBranchCode, chosen));
    unload();
}

// Leaves the window open with the focus on the picker, so that another month can be chosen
// straight away.
void frmChangeMonth::refuse(const std::string& shownMonth) {
    app().msgBox("Your Selected Month and Year : " + shownMonth +
                     " Database Not Available. Please Choose Correct Month and Year",
                 ui::MsgIcon::Information, "Database Change");
    dtpDate.setFocus();
}

// Run sheet entry needs the current month and the user's right to it. Manifests stay open to both
// administrator categories in other months too, whereas mnupod is tied to the current month for
// everyone. The category must match one of the two texts exactly, including case.
void frmChangeMonth::setMenusForMonth(bool currentMonth) {
    const bool administrator = gUserCategory == "Super Administrator" || gUserCategory == "Administrator";
    mainWindow_.menuItem("mnuRunSheetMaster").setEnabled(currentMonth && gRightRunsheetEntry);
    mainWindow_.menuItem("mnuManifest").setEnabled(currentMonth || administrator);
    mainWindow_.menuItem("mnupod").setEnabled(currentMonth);
}

} // namespace despatchly::shell
