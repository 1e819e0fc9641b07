/*
 * Runs the login window from typed name to open main window. The constructor lays out the controls
 * and wires the keys, so that Return leads from the name to the password and on to the OK button,
 * whose click runs login. That checks the user, stores the login state in shared variables, reads
 * rights and branch, sets up the printers and, unless the branch is locked, replaces this window
 * with the main one. The order of these steps matters, as later ones read shared variables that
 * earlier ones set.
 */
#include "shell/login.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/error.h"
#include "platform/ui/keys.h"
#include "printing/station_printers.h"
#include "printing/system_paper_forms.h"
#include "server/password_hash.h"
#include "shell/main_window.h"
#include "shell/program_end.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace despatchly::shell {

using namespace common;

namespace {

constexpr const char* kBackgroundPicture = "BackScreen.jpg";

// The user is read by name alone; the typed password is checked against the
// stored hash here, so it never travels in a statement.
constexpr std::string_view kSelectUser =
    "SELECT UserName, Password, Category, BranchCode FROM LoginMaster WHERE UserName = ? AND ActiveStatus = 1";

// The rights in the order the statement reads them, after Category.
constexpr std::string_view kSelectRights =
    "SELECT Category, RunMaster, RunsheetEntry, RunsheetQuery, RunsheetEdit, RunAreaChange, PenDocEntry, "
    "RetPodCheck, RetPodEntry, IncomingMF, IncMFHotc, IncMFWeightEdit, IncMFNoChange, IncMFRpt, MismatchReport, "
    "IncMFCumRpt, RunsheetReports, NonDelivery FROM LoginMaster WHERE UserName = ?";

// Entry i takes column i + 1 of kSelectRights, column 0 being Category: gRightRunMaster is entry 0
// and comes from column 1. A right added, removed or moved in one list must be changed in the
// other too, or the rights after it shift to the wrong flags.
bool* const kRightFlags[] = {&gRightRunMaster,      &gRightRunsheetEntry,   &gRightRunsheetQuery,
                             &gRightRunsheetEdit,   &gRightRunAreaChange,   &gRightPenDocEntry,
                             &gRightRetPodCheck,    &gRightRetPodEntry,     &gRightIncomingMF,
                             &gRightIncMFHotc,      &gRightIncMFWeightEdit, &gRightIncMFNoChange,
                             &gRightIncMFRpt,       &gRightMismatchReport,  &gRightIncMFCumRpt,
                             &gRightRunsheetReports, &gRightNonDelivery};

constexpr std::string_view kSelectBranch =
    "SELECT TD_LOCK, IMP_LOCK, MobileNo1, BranchName FROM BranchMaster WHERE BranchCode = ?";

constexpr const char* kInvalidLogin = "Invalid UserName/Password. Please Enter Valid UserName and Password.";
constexpr const char* kTdLock = "Some DRS is Not Properly Closed. Please Contact Main Office Administrator";
constexpr const char* kImpLock =
    "Some Delivered Consignments are Received in Non Delivery (MO). Please Contact Main Office Administrator";
constexpr const char* kNoRunsheetEntry = "Runsheet Entry is Not Possible!.";

// Both boxes take letters in upper case and no blanks.
void upperWithoutBlanks(int& keyAscii) {
    // Lower and upper case lie 32 apart, both in ASCII and in the accented range: "a" goes from 97
    // to 65, and 224 becomes 192. Code 247 is left out because it is the division sign, not a
    // letter.
    if (keyAscii == ui::ascii::Space) keyAscii = 0;
    else if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 32;
    else if (keyAscii >= 224 && keyAscii <= 254 && keyAscii != 247) keyAscii -= 32;  // accented letters
}

} // namespace

// The printers are kept by reference and must outlive the form. The main window comes as a
// function, so that it need not exist until a login succeeds.
frmLogin::frmLogin(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                   std::function<mdiRunSheet&()> mainWindow)
    : ui::Form(app, "frmLogin"),
      txtUserName(add<ui::TextBox>("txtUserName")),
      txtPassword(add<ui::TextBox>("txtPassword")),
      cmdOk(add<ui::CommandButton>("cmdOk")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      lblVersion(add<ui::Label>("lblVersion")),
      Label1(add<ui::Label>("Label1")),
      lblUname(add<ui::Label>("lblUname")),
      lblPass(add<ui::Label>("lblPass")),
      printers_(printers),
      programFolder_(std::move(programFolder)),
      mainWindow_(std::move(mainWindow)) {
    setCaption("Login Information");
    move(0, 0, 6900, 4500);
    Label1.setCaption("Login Form");
    Label1.move(1800, 300, 3300, 450);
    Label1.setFontSize(14);
    Label1.setFontBold(true);
    lblUname.setCaption("User Name");
    lblUname.move(900, 1260, 1500, 300);
    txtUserName.move(2640, 1200, 3000, 375);
    txtUserName.setMaxLength(25);
    lblPass.setCaption("Password");
    lblPass.move(900, 1860, 1500, 300);
    txtPassword.move(2640, 1800, 3000, 375);
    txtPassword.setMaxLength(20);
    txtPassword.setPasswordChar("*");
    cmdOk.setCaption("&OK");
    cmdOk.move(2640, 2640, 1335, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(4305, 2640, 1335, 450);
    lblVersion.move(900, 3480, 3000, 300);
    txtUserName.setTabIndex(0);
    txtPassword.setTabIndex(1);
    cmdOk.setTabIndex(2);
    cmdExit.setTabIndex(3);

    onLoad = [this] { loadWindow(); };
    // The handlers copy the pointer, not the loop variable's reference, so they stay valid after
    // the loop.
    for (ui::TextBox* box : {&txtUserName, &txtPassword}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    txtUserName.onKeyPress = [this](int& key) {
        upperWithoutBlanks(key);
        if (key == ui::ascii::Return && !Trim(txtUserName.text()).empty()) txtPassword.setFocus();
    };
    txtPassword.onKeyPress = [this](int& key) {
        upperWithoutBlanks(key);
        if (key == ui::ascii::Return && !Trim(txtPassword.text()).empty()) {
            // The button is disabled on load, and Return in a password box that is not blank
            // enables it here.
            cmdOk.setEnabled(true);
            cmdOk.setFocus();
        }
    };
    txtPassword.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up) txtUserName.setFocus();
    };
    cmdOk.onClick = [this] {
        // Failures such as a database error, thrown from any step of the login, end up here
        // instead of leaving the click handler.
        try {
            login();
        } catch (const std::exception& error) {
            StopOnUnexpectedError(this->app(), error);
        }
    };
    cmdExit.onClick = [this] { EndProgram(this->app()); };
    EndProgramOnClose(*this);
}

void frmLogin::loadWindow() {
    // Each load starts with an empty password and a disabled OK button, whatever an earlier use
    // left behind.
    cmdOk.setEnabled(false);
    txtPassword.setText({});
    lblVersion.setCaption(gAppVersion);
    const std::filesystem::path picture = programFolder_ / kBackgroundPicture;
    // A missing picture is passed over without a message. The one below appears only when the file
    // is there but loading still reports it as not found; other picture errors go on to the
    // caller.
    if (!std::filesystem::exists(picture)) return;
    try {
        loadPicture(picture.string());
    } catch (const ui::UiError& error) {
        if (error.number() != ui::error::FileNotFound) throw;
        app().msgBox("Background Image (BackScreen.jpg) Not Found", ui::MsgIcon::Information, "Image File Not Found");
    }
}

// Name and password are trimmed before the check. The shared user name is set only after the check
// has succeeded, so a failed attempt leaves it unchanged.
void frmLogin::login() {
    const std::string userName = Trim(txtUserName.text());
    const std::string password = Trim(txtPassword.text());
    if (!checkUser(userName, password)) {
        app().msgBox(kInvalidLogin, ui::MsgIcon::Information, "Login");
        txtUserName.setText({});
        txtPassword.setText({});
        txtUserName.setFocus();
        return;
    }
    std::string machine = app().computerName();
    // Strips NUL characters, which a std::string would otherwise carry along as part of the name.
    std::erase(machine, '\0');
    gMachineId = std::move(machine);
    // Must precede readRights, which selects by gUserName.
    gUserName = userName;
    readRights();
    // Takes the printer name and PDF folder that LoadConfiguration stored. The printer is chosen
    // first because the paper forms are registered on the current one.
    printing::UseStationPrinters(app(), printers_, gRunsheetPrinterName, gPdfPrintPath);
    printing::RegisterLoginPaperForms(printers_);
    // Needs the branch code that checkUser stored, and sets the flags that the lock test in the
    // next step reads.
    readBranch();
    if (stopAtBranchLock()) return;
    unload();
    openMainWindow();
}

bool frmLogin::checkUser(const std::string& userName, const std::string& password) {
    const db::Recordset user = gAdminConnection->query(kSelectUser, {db::Value(userName)});
    // The end test comes first, as without a row there is no hash to read. An unknown or inactive
    // user and a wrong password give the same result, hence the same message.
    if (user.eof() || !server::verifyPassword(password, user["Password"].asText())) return false;
    // Stored only once the password has matched.
    gUserCategory = user["Category"].asText();
    gUserBranchCode = user["BranchCode"].asText();
    return true;
}

void frmLogin::readRights() {
    const db::Recordset rights = gAdminConnection->query(kSelectRights, {db::Value(gUserName)});
    // Without a row the flags stay as they are, and the category stored by checkUser stands.
    if (rights.eof()) return;
    gUserCategory = rights["Category"].asText();
    for (std::size_t i = 0; i < std::size(kRightFlags); ++i) *kRightFlags[i] = rights.field(i + 1).asBool();
}

void frmLogin::readBranch() {
    // Cleared first, so a branch code without a row counts as not locked; the branch mobile and
    // name then keep their earlier values.
    gBranchTdLock = false;
    gBranchImpLock = false;
    const db::Recordset branch = gAdminConnection->query(kSelectBranch, {db::Value(gUserBranchCode)});
    if (branch.eof()) return;
    gBranchTdLock = branch["TD_LOCK"].asBool();
    gBranchImpLock = branch["IMP_LOCK"].asBool();
    gUserBranchMobile = branch["MobileNo1"].asText();
    gUserBranchName = branch["BranchName"].asText();
}

bool frmLogin::stopAtBranchLock() {
    // With both locks set, only the TD_LOCK message is shown, followed by the general one.
    const char* lock = gBranchTdLock ? kTdLock : gBranchImpLock ? kImpLock : nullptr;
    if (!lock) return false;
    app().msgBox(lock, ui::MsgIcon::Information);
    app().msgBox(kNoRunsheetEntry, ui::MsgIcon::Exclamation);
    EndProgram(app());
    return true;
}

void frmLogin::openMainWindow() {
    using namespace std::chrono;
    // The date comes from the application's clock rather than straight from the system's; the
    // caption uses only its year and month.
    const year_month_day today{floor<days>(app().clock().now())};
    mdiRunSheet& main = mainWindow_();
    // Loading applies the menu gates from the rights and category, so the main window must not be
    // loaded before readRights has run.
    main.load();
    main.setCaption(MainWindowCaption(gUserBranchCode, today.year() / today.month(), gAppVersion));
    main.show();
}

} // namespace despatchly::shell
