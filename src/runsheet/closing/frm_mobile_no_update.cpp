/*
 * Finds the undelivered run sheet line of one consignment, takes a mobile number for it, and
 * stores that number on the line and in a log table. Return in the consignment box runs the
 * look-up, which fills the boxes and sets found_; Return in the mobile box only checks the number
 * and moves on to the Update button. Update does the writing and takes the line, run sheet and
 * date from found_, not from the boxes, so a successful look-up must come first. Each new look-up
 * and each finished update drops found_ together with the boxes that show it.
 */
#include "runsheet/closing/frm_mobile_no_update.h"

#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/closing/correction_code.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNoUndeliveredLine = "Enter Non Delivery Consignmentno";
constexpr const char* kEnterMobile = "Enter Mobile No";
constexpr const char* kShortMobile = "Enter Correct 10 digit Mobile No";
constexpr const char* kEnterConsignment = "Enter Consignment No";
constexpr const char* kWrongMobile = "Enter Correct Mobile No";
constexpr const char* kSelectRunsheet = "Select Runsheet No";

// One delivered line on any run sheet is enough to refuse the consignment. The ordering makes the
// message name the earliest one.
constexpr std::string_view kDelivered =
    "SELECT RunsheetNo, RunsheetDate FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? "
    "AND ReasonCode = 'DE' ORDER BY RunsheetDate, RunsheetNo LIMIT 1";
// The earliest date's undelivered line, the highest run sheet of that date.
constexpr std::string_view kUndelivered =
    "SELECT LineId, RunsheetDate, RunsheetNo, AreaCode, StaffCode, ReasonCode, Mobile_No FROM RunsheetDetails "
    "WHERE ConsignmentNo = ? AND Origin = ? AND ReasonCode <> 'DE' ORDER BY RunsheetDate ASC, RunsheetNo DESC "
    "LIMIT 1";
constexpr std::string_view kBranch =
    "SELECT BranchCode FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?";
// The placeholders take the run sheet number, the consignment code as typed, the mobile number and
// the user, in that order. The dates and the machine name come from the SQL functions.
constexpr std::string_view kLogMobile =
    "INSERT INTO TBL_ND_MOBILE_UPDATE (TRAN_DATE, DRS_NO, CONSIGNMENTNO, MOBILE_NO, CREATE_USER, CREATE_DATE, "
    "CREATE_MACHINE) VALUES (SERVER_DATE(), ?, ?, ?, ?, SERVER_NOW(), CLIENT_HOST())";
// LineId limits the change to the one line the look-up showed. Besides the number, it overwrites
// the line's BranchCode and sets SMS_STATUS to 1 whatever it was before.
constexpr std::string_view kWriteMobile =
    "UPDATE RunsheetDetails SET Mobile_No = ?, BranchCode = ?, SMS_STATUS = 1 WHERE LineId = ?";

// A text that BoxNumber reads as 0 counts as no number. A length test alone would let ten zeros
// through.
bool NoMobile(const std::string& mobile) { return mobile.empty() || BoxNumber(mobile) == 0; }

} // namespace

// The control members are references, so each must be bound to its added control in this list
// before LayOut and Wire use them.
frmMobileNoUpdate::frmMobileNoUpdate(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmMobileNoUpdate"),
      Label1(add<ui::Label>("Label1")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      txtArea(add<ui::TextBox>("txtArea")),
      txtStaff(add<ui::TextBox>("txtStaff")),
      txtReason(add<ui::TextBox>("txtReason")),
      txtMobileNo(add<ui::TextBox>("txtMobileNo")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    // The picker starts on the server's date. A successful look-up replaces it with the date of
    // the line found.
    dtpDate.setValue(ToLocal(shell::GetServerDate().dateOnly()));
    onActivate = [this] { FocusIfPossible(txtConsignmentNo); };
}

void frmMobileNoUpdate::LayOut() {
    setCaption("Non Delivery Consignment Mobile No Update");
    move(0, 0, 7200, 5040);
    Label1.setCaption("Non Delivery Consignment Mobile No Update");
    Label1.setFontBold(true);
    Label1.move(240, 120, 6600, 375);
    dtpDate.setFormat(ui::DateFormat::Custom);
    dtpDate.setCustomFormat("dd-MMM-yyyy");
    // Each row gives the label's name, its caption, the field and the field's width. The order
    // here is the order down the form.
    const FieldRow fields[] = {
        {"lblConsignmentNo", "Consign No.", &txtConsignmentNo, 2400},
        {"lblDate", "RS Date", &dtpDate, 1800},
        {"lblRunsheetNo", "RS No.", &txtRunsheetNo, 1800},
        {"lblArea", "Area Code", &txtArea, 1800},
        {"lblStaff", "Staff Name", &txtStaff, 1800},
        {"lblReason", "Reason", &txtReason, 1200},
        {"lblMobileNo", "Mobile No.", &txtMobileNo, 2400},
    };
    // The buttons hang off the bottom of the last row, so a new row pushes them down. The form's
    // own height is fixed above and has to be raised by hand.
    const int bottom = PlaceFieldRows(*this, {240, 2040, 480, 330}, 720, fields).bottom;
    // These boxes only display the line found. The date picker stays open to change, but Update
    // works with the date kept in found_.
    for (ui::TextBox* box : {&txtRunsheetNo, &txtArea, &txtStaff, &txtReason})
        box->setLocked(true);
    cmdUpdate.setCaption("&Update");
    cmdUpdate.move(3480, bottom + 240, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(4920, bottom + 240, 1215, 450);
    ui::SetTabOrder({&txtConsignmentNo, &dtpDate, &txtRunsheetNo, &txtArea, &txtStaff, &txtReason, &txtMobileNo,
                     &cmdUpdate, &cmdExit});
}

void frmMobileNoUpdate::Wire() {
    WireCorrectionCodeBox(txtConsignmentNo, cmdExit, [this] { ConsignmentEntered(); });
    dtpDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            // Setting key to 0 uses the key up here, so that it is not processed further once the
            // focus has moved.
            key = 0;
            txtRunsheetNo.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            cmdExit.setFocus();
        }
    };
    WireHighlight({&txtMobileNo});
    txtMobileNo.onKeyPress = [this](int& key) {
        // Back, Return and Escape arrive as key presses too, so they must be in the list. Without
        // Back, the user could not delete a digit.
        const bool passes = (key >= '0' && key <= '9') || key == ' ' || key == ui::ascii::Back ||
                            key == ui::ascii::Return || key == ui::ascii::Escape;
        if (!passes) {
            key = 0;
        } else if (key == ui::ascii::Escape) {
            key = 0;
            cmdExit.setFocus();
        } else if (key == ui::ascii::Return) {
            key = 0;
            MobileEntered();
        }
    };
    cmdUpdate.onClick = [this] { Update(); };
    cmdExit.onClick = [this] { unload(); };
}

// Empties the result and the boxes that show it in one go, so that Update cannot write to a line
// no longer on display. The consignment box is left alone because ConsignmentEntered reads it
// straight after this call.
void frmMobileNoUpdate::ClearFound() {
    found_.reset();
    for (ui::TextBox* box : {&txtRunsheetNo, &txtArea, &txtStaff, &txtReason, &txtMobileNo})
        box->setText("");
}

// Runs the look-up in stages: check the code, refuse a delivered consignment, then find the
// undelivered line. A refusal at any stage empties the consignment box and leaves found_ unset, so
// Update refuses as well.
void frmMobileNoUpdate::ConsignmentEntered() {
    ClearFound();
    const CheckedCode code = CheckCorrectionCode(txtConsignmentNo.text());
    if (code.verdict == CodeVerdict::WrongOrigin)
        app().msgBox(kEnterCorrectOrigin, ui::MsgIcon::Information);
    if (code.verdict != CodeVerdict::Accepted) {
        txtConsignmentNo.setText("");
        return;
    }
    // This must come before the undelivered search. A consignment that failed on one run sheet and
    // was delivered on a later one has lines of both kinds, and the second query would still find
    // the old failed line.
    const db::Recordset delivered = gMainConnection->query(kDelivered, {code.consignmentNo, code.origin});
    if (!delivered.eof()) {
        app().msgBox("Consignment Number : " + code.number + " Already Delivered in R.S No." +
                         delivered.field("RunsheetNo").asText() + " " +
                         ui::formatDateTime(ToLocal(delivered.field("RunsheetDate").asDateTime()), "dd-MMM-yy"),
                     ui::MsgIcon::None);
        txtConsignmentNo.setText("");
        return;
    }
    const db::Recordset line = gMainConnection->query(kUndelivered, {code.consignmentNo, code.origin});
    if (line.eof()) {
        app().msgBox(kNoUndeliveredLine, ui::MsgIcon::Information);
        txtConsignmentNo.setText("");
        return;
    }
    const db::DateTime date = line.field("RunsheetDate").asDateTime();
    dtpDate.setValue(ToLocal(date));
    txtRunsheetNo.setText(line.field("RunsheetNo").asText());
    txtArea.setText(line.field("AreaCode").asText());
    txtStaff.setText(line.field("StaffCode").asText());
    txtReason.setText(line.field("ReasonCode").asText());
    txtMobileNo.setText(line.field("Mobile_No").asText());
    // Keeps the database's own date and the code as typed at this moment. Later edits to the
    // picker or the consignment box therefore do not change what is logged or which line is
    // written.
    found_ = FoundLine{line.field("LineId").asInteger(), line.field("RunsheetNo").asInteger(), date,
                       TrimBlanks(txtConsignmentNo.text())};
    txtMobileNo.setFocus();
}

// Checks the number and moves the focus, but writes nothing. On a refusal the focus stays in the
// box with the text intact.
void frmMobileNoUpdate::MobileEntered() {
    const std::string mobile = TrimBlanks(txtMobileNo.text());
    if (NoMobile(mobile)) {
        app().msgBox(kEnterMobile, ui::MsgIcon::Information);
        return;
    }
    // Ten characters is a minimum, not an exact length: 9 are refused, 10 or 12 pass.
    if (mobile.size() < 10) {
        app().msgBox(kShortMobile, ui::MsgIcon::Information);
        return;
    }
    cmdUpdate.setFocus();
}

// Repeats the checks of MobileEntered, because the button can be clicked without Return ever being
// pressed in the mobile box.
void frmMobileNoUpdate::Update() {
    const std::string mobile = TrimBlanks(txtMobileNo.text());
    // Shows the message and moves the focus to the box at fault. It returns nothing, which lets
    // the checks below leave with a single return statement.
    const auto refuse = [this](const char* message, ui::Control& focus) {
        app().msgBox(message, ui::MsgIcon::Information);
        FocusIfPossible(focus);
    };
    if (TrimBlanks(txtConsignmentNo.text()).empty())
        return refuse(kEnterConsignment, txtConsignmentNo);
    if (NoMobile(mobile) || mobile.size() < 10)
        return refuse(kWrongMobile, txtMobileNo);
    // found_ is what the writes below depend on; past this check it can be dereferenced.
    if (TrimBlanks(txtRunsheetNo.text()).empty() || !found_)
        return refuse(kSelectRunsheet, txtRunsheetNo);
    const db::Recordset branch = gMainConnection->query(kBranch, {found_->runsheetNo, found_->date});
    // A run sheet without a master row gives an empty branch code, and the update goes ahead with
    // it.
    const std::string branchCode = branch.eof() ? std::string{} : branch.field(0).asText();
    {
        // The log row stands only with the line's new number.
        db::Transaction update(*gMainConnection);
        // The log row goes in first, and the row count of the line's update then decides whether
        // both stay.
        gMainConnection->execute(kLogMobile, {found_->runsheetNo, found_->typed, mobile, gUserName});
        if (gMainConnection->execute(kWriteMobile, {mobile, branchCode, found_->lineId}) == 0) {
            // No row changed means the line has gone since the look-up, so the log row is taken
            // back. The rollback comes before the message box, so the transaction does not stay
            // open while the user reads.
            update.rollback();
            app().msgBox(kNoUndeliveredLine, ui::MsgIcon::Information);
            txtConsignmentNo.setText("");
            ClearFound();
            FocusIfPossible(txtConsignmentNo);
            return;
        }
        update.commit();
    }
    // Leaves the form ready for the next consignment, which needs a look-up of its own.
    txtConsignmentNo.setText("");
    ClearFound();
    txtConsignmentNo.setFocus();
}

} // namespace despatchly::runsheet
