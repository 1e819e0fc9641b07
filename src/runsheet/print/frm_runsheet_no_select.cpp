/*
 * The user picks or types a run sheet number of a date, and the screen that fits it is opened. The
 * base RunsheetNoFrame holds the boxes and the list; this class supplies the rows through
 * ListedRunsheets and answers a typed number in NumberEntered and a picked row in RunsheetPicked.
 * Both ways end with cmdScreen focused, and its click runs OpenRunsheet, which leaves the choice
 * in gSelectedRunsheetDate and gSelectedRunsheetNo for the next screen. gRunsheetMode steers the
 * list, the check and the screen opened.
 */
#include "runsheet/print/frm_runsheet_no_select.h"

#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/print/preview_keys.h"
#include "shell/screen_registry.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace despatchly::runsheet {

using namespace common;

namespace {

// The date's run sheets of the user's branch, of the mode unless it is
// "Add" or "Edit".
constexpr const char* kListOfMode =
    "SELECT RunsheetMaster.RunsheetNo, Run_AreaMaster.AreaName FROM RunsheetMaster "
    "INNER JOIN Run_AreaMaster ON RunsheetMaster.AreaCode = Run_AreaMaster.AreaCode "
    "WHERE RunsheetMaster.RunsheetDate = ? AND RunsheetMaster.BranchCode = ? AND RunsheetMaster.RunsheetMode = ? "
    "ORDER BY RunsheetMaster.RunsheetNo";
constexpr const char* kListOfEveryMode =
    "SELECT RunsheetMaster.RunsheetNo, Run_AreaMaster.AreaName FROM RunsheetMaster "
    "INNER JOIN Run_AreaMaster ON RunsheetMaster.AreaCode = Run_AreaMaster.AreaCode "
    "WHERE RunsheetMaster.RunsheetDate = ? AND RunsheetMaster.BranchCode = ? "
    "ORDER BY RunsheetMaster.RunsheetNo";
// A typed number: a run sheet of the user's branch, as the list offers.
constexpr const char* kCheckOfMode =
    "SELECT RunsheetNo FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? AND BranchCode = ? "
    "AND RunsheetMode = ?";
// Used for "Add" and "Edit". In SQL a null mode does not satisfy <>, so a run sheet without a mode
// is not found either.
constexpr const char* kCheckNotManual =
    "SELECT RunsheetNo FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? AND BranchCode = ? "
    "AND RunsheetMode <> 'Manual'";
// Lines, and lines without a barcode DRS number.
constexpr const char* kBarcodeNumbers =
    "SELECT COUNT(*) AS Lines, SUM(CASE WHEN Bar_RSNo IS NULL THEN 1 ELSE 0 END) AS Missing "
    "FROM RunsheetDetails WHERE RunsheetDate = ? AND RunsheetNo = ?";

constexpr const char* kAllocatedMessage =
    "Consignment No ADD/EDIT Operation is Not Possible. Delivery Runsheet No is Allocated(Display Only)";

// ListRows and RunsheetFound both choose their query by this test, and the parameters they bind
// depend on it.
bool MaintenanceMode() { return gRunsheetMode == "Add" || gRunsheetMode == "Edit"; }

// The time of day is dropped because the queries compare RunsheetDate for equality.
db::DateTime PickerDate(const ui::DatePicker& picker) { return FromLocal(picker.value()).dateOnly(); }

// Whether the picked date lies in the working month of gMonthDatabase.
bool InWorkingMonth(const ui::DatePicker& picker) {
    // gMonthDatabase carries the month in capitals at positions 3 to 5 and the two-digit year at 6
    // and 7, so a date in March 2024 needs "MAR" followed by "24" there. A name shorter than eight
    // characters matches no date, and the size test also keeps substr from throwing.
    std::string month = ui::formatDateTime(picker.value(), "MMM");
    // The unsigned char parameter matters: toupper is undefined for negative values other than
    // EOF.
    std::transform(month.begin(), month.end(), month.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string year = ui::formatDateTime(picker.value(), "yy");
    return gMonthDatabase.size() >= 8 && gMonthDatabase.substr(3, 3) == month && gMonthDatabase.substr(6, 2) == year;
}

} // namespace

frmRunsheetNoSelect::frmRunsheetNoSelect(ui::Application& app, std::filesystem::path programFolder)
    : frmRunsheetNoSelect(app, std::move(programFolder), "frmRunsheetNoSelect") {}

// Takes the form's name so that it can be built under another one; the public name cmdScreen is
// bound to the action button the base has already made.
frmRunsheetNoSelect::frmRunsheetNoSelect(ui::Application& app, std::filesystem::path programFolder,
                                         std::string formName)
    : RunsheetNoFrame(app, std::move(formName), std::move(programFolder),
                      {.form = "The Tarvolan  -  Runsheet Printing           ",
                       .title = "Delivery RunSheet Printing",
                       .actionName = "cmdScreen",
                       .action = "&Screen"}),
      cmdScreen(action_) {
    SetTabOrder({&cmdScreen});
    compactOnListEscape_ = true;
    onLoad = [this] { formLoad(); };
    cmdEnter.onClick = [this] {
        txtRunsheetNo.setLocked(false);
        StartChoice();
    };
    cmdScreen.onClick = [this] { OpenRunsheet(); };
}

void frmRunsheetNoSelect::formLoad() {
    ShowBlank();
    if (gRunsheetMode == "Edit") cmdScreen.setCaption("&Edit");
}

std::vector<RunsheetNoFrame::ListedRunsheet> frmRunsheetNoSelect::ListedRunsheets() {
    std::vector<ListedRunsheet> listed;
    // The query runs anew on each call, so the list follows the picker's date and mode of the
    // moment, in number order.
    for (db::Recordset rows = ListRows(PickerDate(dtpRunsheetDate)); !rows.eof(); rows.moveNext())
        listed.push_back({rows["RunsheetNo"].asText(), rows["AreaName"].asText()});
    return listed;
}

bool frmRunsheetNoSelect::HoldDate() {
    // Only the main office is held to the working month. True means that the picker was put back
    // to its default date, false that it was left alone.
    if (!gMainOffice || InWorkingMonth(dtpRunsheetDate)) return false;
    DefaultPickerDate(dtpRunsheetDate);
    return true;
}

void frmRunsheetNoSelect::NumberEntered(double typed) {
    // 0 stands for no number and brings up the list; any other entry is rounded to a whole number,
    // so 12.6 is checked as 13.
    if (typed != 0)
        checkRunsheet(std::llround(typed));
    else
        OfferList();
}

void frmRunsheetNoSelect::RunsheetPicked() {
    // No query is needed for a row that came from the list; the controls end as they do after a
    // typed number is found.
    DefaultControlStatus(false);
    cmdEnter.setEnabled(true);
    cmdScreen.setFocus();
}

db::Recordset frmRunsheetNoSelect::ListRows(const db::DateTime& date) {
    // The first query has two placeholders and the second a third for the mode, so each parameter
    // list belongs to its own query.
    return MaintenanceMode() ? gMainConnection->query(kListOfEveryMode, {date, gUserBranchCode})
                             : gMainConnection->query(kListOfMode, {date, gUserBranchCode, gRunsheetMode});
}

bool frmRunsheetNoSelect::RunsheetFound(long long number, const db::DateTime& date) {
    // Any row at all means the number exists; its contents are not read.
    return !(MaintenanceMode()
                 ? gMainConnection->query(kCheckNotManual, {number, date, gUserBranchCode})
                 : gMainConnection->query(kCheckOfMode, {number, date, gUserBranchCode, gRunsheetMode}))
                .eof();
}

void frmRunsheetNoSelect::checkRunsheet(long long number) {
    const bool found = RunsheetFound(number, PickerDate(dtpRunsheetDate));
    Compact();
    if (found) {
        DefaultControlStatus(false);
        cmdEnter.setEnabled(true);
        cmdScreen.setFocus();
        return;
    }
    // A number not found is cleared and the focus goes to cmdEnter, from which the choice starts
    // again.
    app().msgBox("There is no Such Runsheet No Available on this Date", ui::MsgIcon::Information, gCompanyName);
    txtRunsheetNo.setText("");
    DefaultControlStatus(true);
    cmdEnter.setFocus();
}

void frmRunsheetNoSelect::OpenRunsheet() {
    // The choice goes into globals because this form is unloaded before the next screen opens.
    gSelectedRunsheetDate = PickerDate(dtpRunsheetDate);
    DefaultControlStatus(true);
    gSelectedRunsheetNo = TypedKey(txtRunsheetNo.text());
    // Allocated when every line carries a barcode DRS number; a run sheet
    // without lines has none allocated.
    db::Recordset lines = gMainConnection->query(
        kBarcodeNumbers, {gSelectedRunsheetDate, static_cast<std::int64_t>(gSelectedRunsheetNo)});
    // COUNT gives 0 for a run sheet without lines, but SUM gives null, so nulls are read as 0.
    // With 12 lines of which 3 lack a number, count is 12 and missing is 3, which is not
    // allocated; 12 and 0 is.
    const long long count = lines["Lines"].isNull() ? 0 : lines["Lines"].asInteger();
    const long long missing = lines["Missing"].isNull() ? 0 : lines["Missing"].asInteger();
    const bool allocated = count > 0 && missing == 0;
    const bool mainOffice = gBranchCode == "MO";
    const char* preview = gNDReprintKind == "LASER" ? "frmRunsheetReportPreprint" : "frmRunsheetReport";
    const char* next = preview;
    // An allocated run sheet outside the main office opens in the preview even in "Edit" or "Add".
    // The main office gets the edit or add screen regardless, and every other mode keeps the
    // preview.
    if (!allocated || mainOffice) {
        if (gRunsheetMode == "Edit") next = "frmRunsheetEdit";
        else if (gRunsheetMode == "Add") next = "frmRunsheetAdd";
    }
    // The application is taken before unload, so that nothing after it has to go through the
    // closed form; the remaining steps use only locals, constants and globals.
    ui::Application& application = app();
    unload();
    if (allocated && !mainOffice) application.msgBox(kAllocatedMessage, ui::MsgIcon::Information, application.title());
    shell::Screens::Of(application).open(next, ui::ShowMode::Modal);
}

} // namespace despatchly::runsheet
