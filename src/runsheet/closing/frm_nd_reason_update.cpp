/*
 * Logs a changed non-delivery reason for a consignment on a chosen run sheet, storing the old and
 * new codes side by side. The user picks a run sheet, enters a consignment that must be on it,
 * picks a new reason and presses Update. Both pickers use the same help window, which hands its
 * choice back through the shared gLookupValue strings. runsheet_ and foundCode_ carry the
 * confirmed steps forward, and Update inserts nothing unless both are set and still agree with the
 * consignment box.
 */
#include "runsheet/closing/frm_nd_reason_update.h"

#include "common/field_rows.h"
#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "runsheet/closing/correction_code.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNoDetails = "There is No Details";
constexpr const char* kNoReasons = "There is No Reason Details";
constexpr const char* kEnterConsignment = "Enter Consignment No";
constexpr const char* kEnterReason = "Enter Correct Reason";
constexpr const char* kSelectRunsheet = "Select Runsheet No";
constexpr const char* kSameReason = "Existing Reason is Same!. Update Not Possible.";

// The branch's run sheets of the day that have a line with a reason.
constexpr const char* kRunsheets =
    "SELECT m.RunsheetNo AS RunsheetNo, a.AreaName AS AreaName, m.Contact_Name AS Contact_Name "
    "FROM RunsheetMaster m JOIN Run_AreaMaster a ON a.AreaCode = m.AreaCode "
    "WHERE m.RunsheetDate = ? AND m.BranchCode = ? AND m.RunsheetNo IN "
    "(SELECT RunsheetNo FROM RunsheetDetails WHERE RunsheetDate = ? AND ReasonCode <> '') "
    "ORDER BY m.RunsheetNo, a.AreaName, m.Contact_Name";
// The column names must match the ones FindReason passes to GridExecute.
constexpr const char* kReasons = "SELECT ReasonCode, ReasonName, SMS_DESC FROM Run_ReasonMaster";
// The run sheet number and date tie the consignment to the picked sheet. The same consignment on
// another sheet does not count.
constexpr std::string_view kLine =
    "SELECT ReasonCode FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetNo = ? "
    "AND RunsheetDate = ?";
constexpr std::string_view kBranch =
    "SELECT BranchCode FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?";
// The six placeholders are branch, run sheet, consignment, old reason, new reason and user. The
// MODI columns start as NULL because the row is new.
constexpr std::string_view kLogChange =
    "INSERT INTO tbl_ND_Reason_Update (TRAN_DATE, BRANCHCODE, DRS_NO, CONSIGNMENTNO, OLD_REASONCODE, "
    "NEW_REASONCODE, CREATE_USER, CREATE_DATE, CREATE_MACHINE, MODI_USER, MODI_DATE, MODI_MACHINE) "
    "VALUES (SERVER_DATE(), ?, ?, ?, ?, ?, ?, SERVER_NOW(), CLIENT_HOST(), NULL, NULL, NULL)";

} // namespace

// The control references are bound here, before LayOut and Wire use them. The run sheet date
// starts on the server's date.
frmND_Reason_Update::frmND_Reason_Update(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmND_Reason_Update"),
      Label1(add<ui::Label>("Label1")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      cmdFindRS(add<ui::CommandButton>("cmdFindRS")),
      txtArea(add<ui::TextBox>("txtArea")),
      txtStaff(add<ui::TextBox>("txtStaff")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      txtReason(add<ui::TextBox>("txtReason")),
      txtNewReason(add<ui::TextBox>("txtNewReason")),
      cmdFindReason(add<ui::CommandButton>("cmdFindReason")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    dtpDate.setValue(ToLocal(shell::GetServerDate().dateOnly()));
}

void frmND_Reason_Update::LayOut() {
    setCaption("Consignment Reason Update");
    move(0, 0, 7200, 5160);
    Label1.setCaption("Non Delivery Consignment Reason Update");
    Label1.setFontBold(true);
    Label1.move(240, 120, 6600, 375);
    dtpDate.setFormat(ui::DateFormat::Custom);
    dtpDate.setCustomFormat("dd-MMM-yyyy");
    cmdFindRS.setCaption("...");
    cmdFindReason.setCaption("...");
    // The run sheet and new reason rows carry two extra values, the picker button beside the field
    // and its width.
    const FieldRow fields[] = {
        {"lblDate", "RS Date", &dtpDate, 1800},
        {"lblRunsheetNo", "RS No.", &txtRunsheetNo, 1800, &cmdFindRS, 450},
        {"lblArea", "Area Name", &txtArea, 3600},
        {"lblStaff", "Staff Name", &txtStaff, 3600},
        {"lblConsignmentNo", "Consign No.", &txtConsignmentNo, 2400},
        {"lblReason", "Existing Reason", &txtReason, 1200},
        {"lblNewReason", "Reason", &txtNewReason, 1200, &cmdFindReason, 450},
    };
    const int bottom = PlaceFieldRows(*this, {240, 2040, 480, 330}, 720, fields).bottom;
    // Locking leaves the pickers and the consignment look-up as the way to fill these boxes. A
    // reason code therefore comes from the reason list and is not typed freely.
    for (ui::TextBox* box : {&txtRunsheetNo, &txtArea, &txtStaff, &txtReason, &txtNewReason})
        box->setLocked(true);
    cmdUpdate.setCaption("&Update");
    cmdUpdate.move(3480, bottom + 240, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(4920, bottom + 240, 1215, 450);
    // The reason picker's button comes last, after Exit, although it stands beside the new reason
    // box.
    ui::SetTabOrder({&dtpDate, &txtRunsheetNo, &cmdFindRS, &txtArea, &txtStaff, &txtConsignmentNo, &txtReason,
                     &txtNewReason, &cmdUpdate, &cmdExit, &cmdFindReason});
}

void frmND_Reason_Update::Wire() {
    dtpDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            // The run sheet box is locked, so Return in the date goes straight to the button that
            // fills it.
            cmdFindRS.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            cmdExit.setFocus();
        }
    };
    WireCorrectionCodeBox(txtConsignmentNo, cmdExit, [this] { ConsignmentEntered(); });
    cmdFindRS.onClick = [this] { FindRunsheet(); };
    cmdFindReason.onClick = [this] { FindReason(); };
    cmdUpdate.onClick = [this] { Update(); };
    cmdExit.onClick = [this] { unload(); };
}

// Starts a new pick by dropping the old sheet, its consignment and the confirmation in foundCode_.
// The new reason is kept, so it can serve again for a consignment on another sheet.
void frmND_Reason_Update::FindRunsheet() {
    for (ui::TextBox* box : {&txtRunsheetNo, &txtArea, &txtStaff, &txtConsignmentNo, &txtReason})
        box->setText("");
    runsheet_.reset();
    foundCode_.reset();
    // These strings are shared and may still hold an earlier pick. Unless they are emptied,
    // closing the help window without a choice would look like choosing that old value again.
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    // Read once, then used for the list and kept in runsheet_. Moving the date picker afterwards
    // does not separate the sheet from its date.
    const db::DateTime day = FromLocal(dtpDate.value()).dateOnly();
    frmHelp3 help(app());
    // The day is bound twice, once for the master rows and once for the subquery on the lines,
    // with the branch between them as in the SQL.
    help.GridExecute(kRunsheets, {day, gUserBranchCode, day}, "RunsheetNo", "AreaName", "Contact_Name",
                     "Runsheet Print", "Runsheet No", "Area Name", "Contact_Name", "RunsheetMaster");
    // An empty list and a window closed without a pick both end here with the same message.
    if (TrimBlanks(gLookupValue1).empty()) {
        app().msgBox(kNoDetails, ui::MsgIcon::Information);
        cmdExit.setFocus();
        return;
    }
    txtRunsheetNo.setText(gLookupValue1);
    txtArea.setText(gLookupValue2);
    txtStaff.setText(gLookupValue3);
    // The number is kept in numeric form for the later queries, which use it and not the text in
    // the box.
    runsheet_ = PickedRunsheet{TypedKey(gLookupValue1), day};
    txtConsignmentNo.setFocus();
}

// Confirms that the consignment is on the picked sheet and shows its present reason. foundCode_ is
// set only when every step succeeds.
void frmND_Reason_Update::ConsignmentEntered() {
    // Reset before any check, so that a failed second entry cannot leave the first one confirmed.
    foundCode_.reset();
    const CheckedCode code = CheckCorrectionCode(txtConsignmentNo.text());
    if (code.verdict == CodeVerdict::WrongOrigin)
        app().msgBox(kEnterCorrectOrigin, ui::MsgIcon::Information);
    if (code.verdict != CodeVerdict::Accepted) {
        txtConsignmentNo.setText("");
        return;
    }
    // With no sheet picked there is nothing to search, so the code stays in the box unconfirmed
    // and Update refuses it.
    if (!runsheet_)
        return;
    const db::Recordset line =
        gMainConnection->query(kLine, {code.consignmentNo, code.origin, runsheet_->runsheetNo, runsheet_->date});
    if (line.eof())
        return;
    txtReason.setText(TrimBlanks(line.field(0).asText()));
    // Trimmed in the same way as in Update, where the two texts are compared. Editing the box
    // after this point breaks the match until Return confirms the new code.
    foundCode_ = TrimBlanks(txtConsignmentNo.text());
    txtNewReason.setFocus();
}

// Empties the new reason before the window opens, so leaving without a pick also leaves no reason
// to log.
void frmND_Reason_Update::FindReason() {
    txtNewReason.setText("");
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    frmHelp3 help(app());
    help.GridExecute(kReasons, {}, "ReasonCode", "ReasonName", "SMS_DESC", "Reason Master", "R Code", "R Name",
                     "Description", "Run_ReasonMaster");
    if (TrimBlanks(gLookupValue1).empty()) {
        app().msgBox(kNoReasons, ui::MsgIcon::Information);
        cmdExit.setFocus();
        return;
    }
    txtNewReason.setText(TrimBlanks(gLookupValue1));
    cmdUpdate.setFocus();
}

// Checks in order the consignment, the new reason, the run sheet, the confirmed code and that the
// reason really differs, then inserts one log row. The first failed check shows its message and
// ends the call.
void frmND_Reason_Update::Update() {
    const std::string consignment = TrimBlanks(txtConsignmentNo.text());
    const auto refuse = [this](const char* message, ui::Control& focus) {
        app().msgBox(message, ui::MsgIcon::Information);
        FocusIfPossible(focus);
    };
    if (consignment.empty())
        return refuse(kEnterConsignment, txtConsignmentNo);
    if (TrimBlanks(txtNewReason.text()).empty())
        return refuse(kEnterReason, txtNewReason);
    if (TrimBlanks(txtRunsheetNo.text()).empty() || !runsheet_)
        return refuse(kSelectRunsheet, txtRunsheetNo);
    // Only a line found on the picked run sheet is logged.
    if (foundCode_ != consignment)
        return refuse(kEnterConsignment, txtConsignmentNo);
    // Both codes are trimmed first, so blanks around a stored code do not pass for a change. The
    // reason picker reopens at once, but the user must press Update again after choosing.
    if (TrimBlanks(txtNewReason.text()) == TrimBlanks(txtReason.text())) {
        app().msgBox(kSameReason, ui::MsgIcon::Information);
        FindReason();
        return;
    }
    // The branch is read from the run sheet's master row by number and date. If there is none, an
    // empty branch is logged.
    const db::Recordset branch = gMainConnection->query(kBranch, {runsheet_->runsheetNo, runsheet_->date});
    // This insert is the only write, so it needs no transaction around it.
    gMainConnection->execute(kLogChange, {branch.eof() ? std::string{} : branch.field(0).asText(),
                                          runsheet_->runsheetNo, consignment, TrimBlanks(txtReason.text()),
                                          TrimBlanks(txtNewReason.text()), gUserName});
    for (ui::TextBox* box : {&txtRunsheetNo, &txtConsignmentNo, &txtReason, &txtNewReason})
        box->setText("");
    // Both confirmations go with the boxes, so the next entry needs its run sheet picked again
    // before it can be logged.
    runsheet_.reset();
    foundCode_.reset();
    txtConsignmentNo.setFocus();
}

} // namespace despatchly::runsheet
