/*
 * Sets the reason code on run sheet lines through one screen class that two forms share, each
 * passing a Variant with its texts, the delivery status it searches for and the way it saves. New
 * opens the fields; a consignment number then fills the load list, a chosen load finds the line,
 * and a chosen reason enables Save. consignment_ carries the checked number from the first look-up
 * to the second, and found_ carries the line on to Save. Each look-up resets what it is about to
 * set, so a failed step cannot leave an older result for the next one.
 */
#include "runsheet/closing/frm_run_close.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "runsheet/closing/correction_code.h"
#include "runsheet/closing/pc_date.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "shell/screen_guard.h"

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNoReasons = "There is No Reason Code Available , Add Reason Code in Reason Master";
constexpr const char* kUpdated = "Non-Delivery Reason Successfully Updated";

// Searches for lines with delivery status N. The false at the end makes Save use
// kSetReasonAndStatus, which rewrites the status too.
constexpr ReasonUpdationScreen::Variant kRunClose{"frmRunClose", " Updation For Non-Delivery Reason ",
                                                  " Non-Delivery Reason Updation ", "N", "", false};
// Searches for lines with status D and saves through kSetReason, which leaves the status as it is.
// The text about the date is added to the message when a consignment has no such line.
constexpr ReasonUpdationScreen::Variant kCompRunClose{"frmCompRunClose", " Non-Delivery Entry Computerized Branch",
                                                      " Non-Delivery Entry Computerized Branch", "D",
                                                      ". Check Runsheet Date", true};

// Only names are loaded into the list. Save turns the chosen name back into its code with
// kReasonCode.
constexpr std::string_view kReasonNames = "SELECT ReasonName FROM Run_ReasonMaster ORDER BY ReasonName";
// Returns a row for each matching line, so a consignment on two run sheets of the day with equal
// loads lists that load twice.
constexpr std::string_view kLoads =
    "SELECT LoadDetails FROM RunsheetDetails WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetDate = ? "
    "AND DeliveryStatus = ?";
// The left joins keep the line even when its area or reason has no master row; the name is then
// NULL. If several lines match, the lowest run sheet number and then the lowest serial number win.
constexpr std::string_view kLine =
    "SELECT d.RunsheetNo, d.SerialNo, d.StaffCode, a.AreaName, r.ReasonName FROM RunsheetDetails d "
    "LEFT JOIN Run_AreaMaster a ON a.AreaCode = d.AreaCode LEFT JOIN Run_ReasonMaster r ON r.ReasonCode = d.ReasonCode "
    "WHERE d.ConsignmentNo = ? AND d.Origin = ? AND d.RunsheetDate = ? AND d.LoadDetails = ? AND d.DeliveryStatus = ? "
    "ORDER BY d.RunsheetNo, d.SerialNo LIMIT 1";
constexpr std::string_view kReasonCode = "SELECT ReasonCode FROM Run_ReasonMaster WHERE ReasonName = ? LIMIT 1";
// The run sheet number is not part of the condition, so all lines of the consignment with that
// date and load change together. ND_Transfer_Status goes back to 0 with each new reason.
constexpr std::string_view kSetReasonAndStatus =
    "UPDATE RunsheetDetails SET DeliveryStatus = ?, ReasonCode = ?, ND_Transfer_Status = 0 "
    "WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ? AND LoadDetails = ?";
// Adding the run sheet and serial number narrows the change to the line that LoadEntered
// displayed.
constexpr std::string_view kSetReason =
    "UPDATE RunsheetDetails SET ReasonCode = ?, ND_Transfer_Status = 0 WHERE RunsheetDate = ? AND Origin = ? "
    "AND ConsignmentNo = ? AND LoadDetails = ? AND RunsheetNo = ? AND SerialNo = ?";

} // namespace

// variant_ has to be set before the body runs, because LayOut reads the caption and heading from
// it. The entry fields and Save start disabled, which leaves New and Exit as the usable controls.
ReasonUpdationScreen::ReasonUpdationScreen(ui::Application& app, const Variant& variant,
                                           const std::filesystem::path& programFolder)
    : Form(app, variant.formName),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      txtConNo(add<ui::TextBox>("txtConNo")),
      cboLoad(add<ui::ComboBox>("cboLoad")),
      cboReason(add<ui::ComboBox>("cboReason")),
      lblArea(add<ui::Label>("lblArea")),
      lblStaff(add<ui::Label>("lblStaff")),
      lblRNo(add<ui::Label>("lblRNo")),
      lblSlNo(add<ui::Label>("lblSlNo")),
      lblReasonCo(add<ui::Label>("lblReasonCo")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      variant_(variant) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    dtpDate.setValue(PcToday(app));
    SetEntryEnabled(false);
    // The reason names are read when the form loads. The flag starts false, so a load that does
    // not complete closes the form just as an empty reason table does.
    onLoad = [this] {
        bool reasons = false;
        // this-> is required here: plain app would name the constructor's parameter, which the
        // lambda does not capture and which is out of reach once the constructor has returned.
        shell::RunGuarded(this->app(), [&] { reasons = LoadReasonNames(); });
        if (!reasons) {
            this->app().msgBox(kNoReasons, ui::MsgIcon::Information, "Reason");
            unload();
        }
    };
    // Save stays off until Return confirms a reason in cboReason.
    cmdSave.setEnabled(false);
    onActivate = [this] { FocusIfPossible(cmdNew); };
}

// Adds nothing but the variant; all behaviour is in the shared base class.
frmRunClose::frmRunClose(ui::Application& app, std::filesystem::path programFolder)
    : ReasonUpdationScreen(app, kRunClose, programFolder) {}

frmCompRunClose::frmCompRunClose(ui::Application& app, std::filesystem::path programFolder)
    : ReasonUpdationScreen(app, kCompRunClose, programFolder) {}

// The entry fields in a column on the left, the found line's details in a
// column on the right, the buttons at the foot.
void ReasonUpdationScreen::LayOut() {
    setCaption(variant_.caption);
    move(0, 0, 9120, 4320);
    lblTitle.setCaption(variant_.heading);
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    lblTitle.move(240, 120, 6000, 420);
    dtpDate.setFormat(ui::DateFormat::Custom);
    dtpDate.setCustomFormat("dd-MMM-yyyy");
    cboLoad.setStyle(ui::ComboStyle::DropDownList);
    cboReason.setStyle(ui::ComboStyle::DropDownList);
    struct Row {
        const char* name;
        const char* caption;
        ui::Control* field;
        int width;
    };
    const Row rows[] = {{"lblRunDate", "R.S. Date", &dtpDate, 1700},
                        {"lblConNo", "Con. No.", &txtConNo, 2000},
                        {"lblLoad", " Load Details ", &cboLoad, 1000},
                        {"lblReason", "Reason", &cboReason, 2600}};
    int top = 720;
    // Rows are 480 apart, so the fields stand at 720, 1200, 1680 and 2160. Each label sits 30
    // lower to line up with the text in its field.
    for (const Row& row : rows) {
        ui::Label& label = add<ui::Label>(row.name);
        label.setCaption(row.caption);
        label.move(240, top + 30, 1200, 300);
        row.field->move(1560, top, row.width, 330);
        top += 480;
    }
    const std::pair<ui::Label*, const char*> details[] = {{&lblArea, "Area :"},
                                                          {&lblStaff, "Staff :"},
                                                          {&lblRNo, "Runsheet No."},
                                                          {&lblSlNo, "Sl No."},
                                                          {&lblReasonCo, "Reason"}};
    top = 720;
    // These captions show only until ClearEntry first blanks them. LoadEntered then writes the
    // whole text, prefix included, so changing the wording here does not change it there.
    for (const auto& [label, caption] : details) {
        label->setCaption(caption);
        label->move(4560, top + 30, 4320, 300);
        top += 420;
    }
    cmdNew.setCaption("&New");
    cmdNew.move(3720, 3360, 1215, 450);
    cmdSave.setCaption("&Save");
    cmdSave.move(5040, 3360, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(6360, 3360, 1215, 450);
    // The buttons come first because the fields are disabled when the form opens.
    ui::SetTabOrder({&cmdNew, &cmdSave, &cmdExit, &dtpDate, &txtConNo, &cboReason, &cboLoad});
}

void ReasonUpdationScreen::Wire() {
    cmdNew.onClick = [this] {
        // The fields must be enabled before the focus moves, since a disabled control cannot take
        // it.
        ClearEntry();
        SetEntryEnabled(true);
        dtpDate.setFocus();
    };
    cmdSave.onClick = [this] { Save(); };
    cmdExit.onClick = [this] { unload(); };
    dtpDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            txtConNo.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            cmdExit.setFocus();
        }
    };
    WireHighlight({&txtConNo});
    txtConNo.onKeyPress = [this](int& key) {
        // CorrectionCodeKey gets the key first, and the Return test below works on whatever value
        // key has after that call.
        CorrectionCodeKey(key);
        if (key == ui::ascii::Return) {
            key = 0;
            ConsignmentEntered();
        }
    };
    txtConNo.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Up) {
            key = 0;
            dtpDate.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            // Escape abandons the whole entry and returns the form to its opening state, with New
            // as the way back in.
            ClearEntry();
            SetEntryEnabled(false);
            cmdNew.setFocus();
        }
    };
    // Return looks the line up only when a load is chosen. Escape clears the entry but leaves the
    // fields enabled, so another number can be typed without pressing New.
    cboLoad.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            if (!TrimBlanks(cboLoad.text()).empty())
                LoadEntered();
        } else if (key == ui::key::Escape) {
            key = 0;
            ClearEntry();
        }
    };
    cboReason.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            if (TrimBlanks(cboReason.text()).empty())
                return;
            // This is the one place that enables Save. Enabling must come before the focus move.
            cmdSave.setEnabled(true);
            cmdSave.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            SetEntryEnabled(false);
            cmdExit.setFocus();
        } else if (key == ui::key::Up && cboReason.listIndex() == 0) {
            // On the first reason there is nothing above to move to, so Up goes back to the
            // consignment box. On other items the key is left to the list.
            key = 0;
            txtConNo.setFocus();
        }
    };
}

// Refills the list from scratch and reports whether it holds anything; onLoad closes the form on
// false. The first name is selected until ClearEntry removes the selection.
bool ReasonUpdationScreen::LoadReasonNames() {
    cboReason.clear();
    for (db::Recordset rows = gMainConnection->query(kReasonNames); !rows.eof(); rows.moveNext())
        cboReason.addItem(rows.field(0).asText());
    if (cboReason.listCount() == 0)
        return false;
    cboReason.setListIndex(0);
    return true;
}

// Switches the four entry fields together. The buttons are not touched, so callers set cmdSave
// themselves.
void ReasonUpdationScreen::SetEntryEnabled(bool on) {
    for (ui::Control* control : std::initializer_list<ui::Control*>{&dtpDate, &txtConNo, &cboReason, &cboLoad})
        control->setEnabled(on);
}

// Index -1 means nothing is selected; the items in both lists stay. The date is kept too, which
// suits several entries for one day. Dropping found_ makes Save refuse until a line is looked up
// again.
void ReasonUpdationScreen::ClearEntry() {
    txtConNo.setText("");
    cboReason.setListIndex(-1);
    cboLoad.setListIndex(-1);
    for (ui::Label* label : {&lblArea, &lblStaff, &lblRNo, &lblSlNo, &lblReasonCo})
        label->setCaption("");
    found_.reset();
}

// Builds the message for both look-ups and for Save. For number 123 on the computerized form,
// atConsignment true gives "Consignment Number : 123 Not Found. Check Runsheet Date"; with false
// the text ends at "Not Found".
std::string ReasonUpdationScreen::NotFound(const std::string& number, bool atConsignment) const {
    return "Consignment Number : " + number + " Not Found" + (atConsignment ? variant_.notFoundSuffix : "");
}

// First look-up: checks the number and lists the loads it has on the chosen day in the variant's
// delivery status. No line is fixed yet, because one consignment can have lines with different
// loads.
void ReasonUpdationScreen::ConsignmentEntered() {
    found_.reset();
    consignment_.reset();
    const CheckedCode code = CheckConsignmentCode(txtConNo.text(), kManualCodeRules);
    // A number that fails the check is cleared without a message from this method, and the focus
    // does not move.
    if (code.verdict != CodeVerdict::Accepted) {
        txtConNo.setText("");
        return;
    }
    const db::DateTime day = FromLocal(dtpDate.value()).dateOnly();
    // Emptied first, so that loads of the previous consignment do not mix with the new ones and
    // the count below tells whether this one was found.
    cboLoad.clear();
    for (db::Recordset rows =
             gMainConnection->query(kLoads, {code.consignmentNo, code.origin, day, variant_.deliveryStatus});
         !rows.eof(); rows.moveNext())
        cboLoad.addItem(rows.field(0).asText());
    if (cboLoad.listCount() == 0) {
        app().msgBox(NotFound(code.number, true), ui::MsgIcon::Information);
        txtConNo.setText("");
        return;
    }
    // The date is not stored with the number. LoadEntered reads the picker again, so a date
    // changed in between decides the second search.
    consignment_ = Consignment{code.origin, code.number, code.consignmentNo};
    cboLoad.setFocus();
}

// Second look-up: finds the line for the load, shows its details and stores its keys in found_. It
// does nothing unless ConsignmentEntered has accepted a number.
void ReasonUpdationScreen::LoadEntered() {
    found_.reset();
    if (!consignment_)
        return;
    // The list holds text; the queries get the load as a number.
    const int load = BoxCount(cboLoad.text());
    const db::DateTime day = FromLocal(dtpDate.value()).dateOnly();
    const db::Recordset line =
        gMainConnection->query(kLine, {consignment_->consignmentNo, consignment_->origin, day, load,
                                       variant_.deliveryStatus});
    if (line.eof()) {
        app().msgBox(NotFound(consignment_->number, false), ui::MsgIcon::Information);
        txtConNo.setText("");
        txtConNo.setFocus();
        return;
    }
    lblArea.setCaption("Area Name : - " + line.field("AreaName").asText());
    lblStaff.setCaption("Staff Name : - " + line.field("StaffCode").asText());
    lblRNo.setCaption("Runsheet No. : - " + line.field("RunsheetNo").asText());
    lblSlNo.setCaption("Sl No. : - " + line.field("SerialNo").asText());
    if (!line.field("ReasonName").isNull())
        lblReasonCo.setCaption("Reason, : - " + line.field("ReasonName").asText());
    // Holds the keys used by this search, so Save writes to what was displayed even if the date or
    // load is changed afterwards.
    found_ = FoundLine{day,
                       consignment_->origin,
                       consignment_->number,
                       consignment_->consignmentNo,
                       load,
                       line.field("RunsheetNo").asInteger(),
                       line.field("SerialNo").isNull() ? 0 : line.field("SerialNo").asInteger()};
    cboReason.setFocus();
}

// Looks up the chosen reason's code, writes it by the variant's own rule, and puts the form back
// to its opening state. Nothing is written if the line or the reason is missing.
void ReasonUpdationScreen::Save() {
    // The enabled button is no proof of a line: ClearEntry drops found_ without disabling Save.
    // The message names the last checked number or, failing that, the text in the box.
    if (!found_) {
        app().msgBox(NotFound(consignment_ ? consignment_->number : TrimBlanks(txtConNo.text()), false),
                     ui::MsgIcon::Information);
        FocusIfPossible(txtConNo);
        return;
    }
    // With no reason selected the text is blank, so the search is expected to find nothing and the
    // user is sent back to the list.
    const db::Recordset reason = gMainConnection->query(kReasonCode, {TrimBlanks(cboReason.text())});
    if (reason.eof()) {
        app().msgBox(kNoReasons, ui::MsgIcon::Information, "Reason");
        FocusIfPossible(cboReason);
        return;
    }
    const std::string code = reason.field(0).asText();
    // A reference into found_, valid only until ClearEntry resets it, so the writes have to come
    // first.
    const db::DateTime& day = found_->date;
    {
        db::Transaction update(*gMainConnection);
        // The computerized form changes one line's reason only. The other form also sets the
        // status: code DE gives D, any other code gives N. Lines saved with DE therefore no longer
        // match that form's search for N.
        if (variant_.computerized)
            gMainConnection->execute(kSetReason, {code, day, found_->origin, found_->consignmentNo, found_->load,
                                                  found_->runsheetNo, found_->serialNo});
        else
            gMainConnection->execute(kSetReasonAndStatus, {code == "DE" ? "D" : "N", code, day, found_->origin,
                                                           found_->consignmentNo, found_->load});
        update.commit();
    }
    app().msgBox(kUpdated, ui::MsgIcon::Information);
    // Save goes off again, so the next entry has to confirm its own reason. The focus ends on New
    // because the entry fields are disabled by then.
    cmdSave.setEnabled(false);
    ClearEntry();
    SetEntryEnabled(false);
    cmdNew.setFocus();
}

} // namespace despatchly::runsheet
