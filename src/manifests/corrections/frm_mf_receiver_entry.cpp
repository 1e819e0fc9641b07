/*
 * Leads the user through a fixed chain of boxes and stores the result as an insert or an update.
 * New empties and unlocks the boxes, Enter walks from the manifest number to the remarks, and
 * Enter there enables Save. Save checks the required boxes again, turns both barcodes into
 * employees through FindEmployee, and looks for a row with the same day and manifest number to
 * choose the statement. After either write it calls New, which leaves the form ready for the next
 * manifest.
 */
#include "manifests/corrections/frm_mf_receiver_entry.h"

#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "manifests/entry_helpers.h"
#include "shell/server_values.h"

#include <cstdint>
#include <optional>

namespace despatchly::manifests {

using namespace common;

namespace {

// FindEmployee reads the id as field 0 and the name as field 1, so the column order matters.
constexpr const char* kSelectEmployee = "SELECT EMP_ID, EMP_NAME FROM RUN_EMPLOYEE_MASTER WHERE BAR_CODE = ?";
// Only the existence of a row counts: Save tests eof() and reads no column.
constexpr const char* kFindHandOver = "SELECT 1 FROM RUN_IMF_SCAN_DET WHERE TRAN_DATE = ? AND MANIFESTNO = ?";
// Without a column list the values must follow the table's own column order, and a change to its
// columns means a change here. Eight values come before the NULLs, ending with the machine name;
// the four after them are the giver's three and the remark.
constexpr const char* kInsertHandOver =
    "INSERT INTO RUN_IMF_SCAN_DET VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, NULL, ?, ?, ?, ?)";
// The EMP_ columns take the receiver and the ISSUED_EMP_ columns the giver. The day and manifest
// number are bound last here, but first in the insert.
constexpr const char* kUpdateHandOver =
    "UPDATE RUN_IMF_SCAN_DET SET EMP_BARCODE = ?, EMP_ID = ?, EMP_NAME = ?, MODI_DATE = ?, MODI_USER = ?, "
    "MODI_MACHINE = ?, ISSUED_EMP_BARCODE = ?, ISSUED_EMP_ID = ?, ISSUED_EMP_NAME = ?, Remarks = ? "
    "WHERE TRAN_DATE = ? AND MANIFESTNO = ?";

// barcode holds the text after CodeText, the form the search used, so that same form is stored
// with the hand-over.
struct Employee {
    std::string barcode;
    std::int64_t id;
    std::string name;
};

// Returns nothing when no employee has the barcode. The message is left to Save, which knows
// whether the giver's or the receiver's box was wrong.
std::optional<Employee> FindEmployee(const std::string& barcode) {
    const std::string code = common::CodeText(barcode);
    db::Recordset rows = gMainConnection->query(kSelectEmployee, {code});
    if (rows.eof())
        return std::nullopt;
    return Employee{code, rows.field(0).asInteger(), rows.field(1).asText()};
}

} // namespace

frmMF_ReceiverEntry::frmMF_ReceiverEntry(ui::Application& app)
    : Form(app, "frmMF_ReceiverEntry"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpTranDate(add<ui::DatePicker>("dtpTranDate")),
      txtManifestNo(add<ui::TextBox>("txtManifestNo")),
      txtGivenBy(add<ui::TextBox>("txtGivenBy")),
      txtReceivedBy(add<ui::TextBox>("txtReceivedBy")),
      txtRemarks(add<ui::TextBox>("txtRemarks")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    setCaption("Incoming Manifest Receiver Entry.");
    lblTitle.setCaption("Manifest Receiver Entry");
    dtpTranDate.setFormat(ui::DateFormat::Custom);
    dtpTranDate.setCustomFormat("dd-MMM-yyyy");
    // These three show asterisks on the screen, while the manifest number stays readable; Save
    // still reads the typed characters through text().
    for (ui::TextBox* box : {&txtGivenBy, &txtReceivedBy, &txtRemarks})
        box->setPasswordChar("*");
    txtManifestNo.setMaxLength(30);
    txtRemarks.setMaxLength(50);
    cmdNew.setCaption("&New");
    cmdSave.setCaption("&Save");
    cmdExit.setCaption("E&xit");
    // New first: the screen opens with the focus on it.
    ui::SetTabOrder({&cmdNew, &dtpTranDate, &txtManifestNo, &txtGivenBy, &txtReceivedBy, &txtRemarks, &cmdSave,
                     &cmdExit});
    LayOut();
    WireEvents();
}

void frmMF_ReceiverEntry::LayOut() {
    constexpr int kMargin = 240, kGap = 120, kFieldLeft = 1800, kRowHeight = 420, kBoxHeight = 330;
    constexpr int kFieldWidth = 3000, kButtonWidth = 1215, kButtonHeight = 450;
    lblTitle.move(kMargin, 120, 4200, 375);
    const FieldRow rows[] = {{"lblTranDate", "Tran Date", &dtpTranDate, 1800},
                             {"lblManifestNo", "Manifest No.", &txtManifestNo, kFieldWidth},
                             {"lblGivenBy", "Given By", &txtGivenBy, kFieldWidth},
                             {"lblReceivedBy", "Received By", &txtReceivedBy, kFieldWidth},
                             {"lblRemarks", "Remarks", &txtRemarks, kFieldWidth}};
    const int top = PlaceFieldRows(*this, {kMargin, kFieldLeft, kRowHeight, kBoxHeight}, 600, rows).bottom + kGap;
    int left = kMargin;
    for (ui::CommandButton* button : {&cmdNew, &cmdSave, &cmdExit}) {
        button->move(left, top, kButtonWidth, kButtonHeight);
        left += kButtonWidth + kGap;
    }
    // The fields set the width here: they end at 1800 + 3000 + 120 = 4920 against 4245 for the
    // buttons, which gives 4920 + 240 = 5160.
    move(0, 0, std::max(left, kFieldLeft + kFieldWidth + kGap) + kMargin, top + kButtonHeight + 2 * kMargin);
}

void frmMF_ReceiverEntry::WireEvents() {
    onLoad = [this] {
        SetPickerDay(dtpTranDate, shell::GetServerDate().dateOnly());
        // Save and the boxes start disabled, so an entry has to begin with New.
        cmdSave.setEnabled(false);
        EnableBoxes(false);
    };
    // One link of the Enter chain: the box, the message that stops a blank text, and the control
    // that comes next.
    struct Step {
        ui::TextBox* box;
        const char* blank;  // none: a blank text goes on too
        ui::Control* next;
    };
    for (const Step& step : {Step{&txtManifestNo, "Enter Manifest No", &txtGivenBy},
                             Step{&txtGivenBy, "Enter Issued Staff Barcode", &txtReceivedBy},
                             Step{&txtReceivedBy, "Enter Received Staff Barcode", &txtRemarks},
                             Step{&txtRemarks, nullptr, &cmdSave}}) {
        ui::TextBox& box = *step.box;
        box.onGotFocus = [&box] { HighlightText(box); };
        box.onLostFocus = [&box] { UnhighlightText(box); };
        // The handler takes its own copy of step, since the list is gone once WireEvents returns;
        // the pointers in it still lead to the form's controls.
        box.onKeyPress = [this, step](int& key) {
            // Typed letters become capitals: 'a' is 97, less 32 gives 65, 'A'. Digits and other
            // characters outside a to z pass unchanged.
            if (key >= 'a' && key <= 'z') {
                key -= 'a' - 'A';
            } else if (key == ui::ascii::Escape) {
                key = 0;
                FocusOn(cmdExit);
            } else if (key == ui::ascii::Return) {
                key = 0;
                // Remarks has no message, so a blank one goes on; Save stores it as "-".
                if (step.blank && Trim(step.box->text()).empty()) {
                    app().msgBox(step.blank, ui::MsgIcon::Information);
                    return;
                }
                // Save is still disabled at this point and must be enabled before it can take the
                // focus.
                if (step.next == &cmdSave)
                    cmdSave.setEnabled(true);
                FocusOn(*step.next);
            }
        };
    }
    cmdNew.onClick = [this] { New(); };
    cmdSave.onClick = [this] { Save(); };
    cmdExit.onClick = [this] { unload(); };
}

// The date picker is not among these, so the day can be set even while the boxes are locked.
void frmMF_ReceiverEntry::EnableBoxes(bool on) {
    for (ui::TextBox* box : {&txtManifestNo, &txtGivenBy, &txtReceivedBy, &txtRemarks})
        box->setEnabled(on);
}

// Runs on the button and again after each completed save. The day goes back to the server's date,
// so a run of entries for an earlier day needs the date set again for each manifest.
void frmMF_ReceiverEntry::New() {
    for (ui::TextBox* box : {&txtManifestNo, &txtGivenBy, &txtReceivedBy, &txtRemarks})
        box->setText("");
    // Comes before the focus call below, because the manifest box may still be disabled from
    // loading.
    EnableBoxes(true);
    cmdSave.setEnabled(false);
    SetPickerDay(dtpTranDate, shell::GetServerDate().dateOnly());
    FocusOn(txtManifestNo);
}

void frmMF_ReceiverEntry::Save() {
    struct Required {
        ui::TextBox* box;
        const char* message;
    };
    // The boxes can be changed after Save was enabled, so the blanks are tested again. The first
    // blank one in this order gets the message and the focus.
    for (const Required& field : {Required{&txtManifestNo, "Enter Manifest No"},
                                  Required{&txtGivenBy, "Enter Issued Staff Barcode"},
                                  Required{&txtReceivedBy, "Enter Received Staff Barcode"}})
        if (Trim(field.box->text()).empty()) {
            app().msgBox(field.message, ui::MsgIcon::Information);
            FocusOn(*field.box);
            return;
        }
    const std::string manifestNo = Trim(txtManifestNo.text());
    const std::string typedRemark = Trim(txtRemarks.text());
    const std::string remark = typedRemark.empty() ? "-" : typedRemark;
    // The giver is looked up first, so with two wrong barcodes the giver's is reported and the
    // receiver's comes up on the next try.
    const std::optional<Employee> giver = FindEmployee(Trim(txtGivenBy.text()));
    if (!giver) {
        app().msgBox("Enter Correct Issued Staff Barcode", ui::MsgIcon::Information);
        FocusOn(txtGivenBy);
        return;
    }
    const std::optional<Employee> receiver = FindEmployee(Trim(txtReceivedBy.text()));
    if (!receiver) {
        app().msgBox("Enter Correct Received Staff Barcode", ui::MsgIcon::Information);
        FocusOn(txtReceivedBy);
        return;
    }
    // One date for the search and the insert: the picker's.
    const db::DateTime day = PickerDay(dtpTranDate);
    // The picker's day is the key and this is the time stamp: an entry for the 3rd made on the 5th
    // is stored under the 3rd and stamped with the 5th.
    const db::DateTime now = shell::GetServerDate();
    const std::string machine = app().computerName();
    db::Connection& connection = *gMainConnection;
    // Saving the same day and manifest number again replaces the receiver, giver and remark of the
    // stored row instead of adding a second one.
    if (connection.query(kFindHandOver, {day, manifestNo}).eof()) {
        connection.execute(kInsertHandOver, {day, manifestNo, receiver->barcode, receiver->id, receiver->name, now,
                                             gUserName, machine, giver->barcode, giver->id, giver->name, remark});
        app().msgBox("SUCCESSFULLY SAVED", ui::MsgIcon::Information);
    } else {
        // The same twelve values as the insert in another order: the day and manifest number move
        // to the end for the WHERE clause.
        connection.execute(kUpdateHandOver, {receiver->barcode, receiver->id, receiver->name, now, gUserName, machine,
                                             giver->barcode, giver->id, giver->name, remark, day, manifestNo});
        app().msgBox("SUCCESSFULLY UPDATED", ui::MsgIcon::Information);
    }
    // Reached only after a write; the checks above return earlier and leave the typed texts in
    // place.
    New();
}

} // namespace despatchly::manifests
