#include "masters/frm_emp_master.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "masters/master_frame.h"
#include "platform/db/connection.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::masters {

using common::gMainConnection;
using common::Trim;
using common::TrimName;

namespace {

constexpr const char* kLookup =
    "SELECT EMP_ID, EMP_NAME, BAR_CODE FROM RUN_EMPLOYEE_MASTER ORDER BY ACTIVE_STATUS DESC, EMP_ID";
constexpr const char* kById = "SELECT EMP_ID FROM RUN_EMPLOYEE_MASTER WHERE EMP_ID = ?";
constexpr const char* kByBarcode = "SELECT EMP_ID FROM RUN_EMPLOYEE_MASTER WHERE BAR_CODE = ?";
constexpr const char* kInsert =
    "INSERT INTO RUN_EMPLOYEE_MASTER (EMP_ID, EMP_NAME, BAR_CODE, ACTIVE_STATUS, CREATE_DATE, CREATE_USER, "
    "CREATE_MACHINE) VALUES (?, ?, ?, ?, SERVER_NOW(), ?, ?)";
constexpr const char* kUpdate =
    "UPDATE RUN_EMPLOYEE_MASTER SET EMP_ID = ?, EMP_NAME = ?, BAR_CODE = ?, ACTIVE_STATUS = ?, "
    "MODI_DATE = SERVER_NOW(), MODI_USER = ?, MODI_MACHINE = ? WHERE EMP_ID = ?";
constexpr const char* kStored =
    "SELECT 1 FROM RUN_EMPLOYEE_MASTER WHERE EMP_ID = ? AND EMP_NAME = ? AND BAR_CODE = ? AND ACTIVE_STATUS = ?";

constexpr std::string_view kIdLabel = "Emp Id";

// The identifier's digits with blanks ignored; 0 when there are none or
// anything else is typed, none when they pass what the column keeps.
std::optional<long long> idValue(const std::string& text) {
    if (text.find_first_not_of("0123456789 ") != std::string::npos) return 0;
    return common::TypedWhole(text, common::kWholeColumnMax);
}

} // namespace

frmEmpMaster::frmEmpMaster(ui::Application& app)
    : ui::Form(app, "frmEmpMaster"),
      Label1(add<ui::Label>("Label1")),
      Label2(add<ui::Label>("Label2")),
      Label3(add<ui::Label>("Label3")),
      Label4(add<ui::Label>("Label4")),
      txtEmpId(add<ui::TextBox>("txtEmpId")),
      txtEmpName(add<ui::TextBox>("txtEmpName")),
      txtBarcode(add<ui::TextBox>("txtBarcode")),
      chkActive(add<ui::CheckBox>("chkActive")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    setCaption("Employee Master");
    move(0, 0, 7200, 4800);
    Label1.setCaption("Employee Master");
    Label1.setFontBold(true);
    Label1.move(2400, 120, 3000, 375);
    const std::pair<ui::Label*, ui::TextBox*> rows[] = {{&Label2, &txtEmpId}, {&Label3, &txtEmpName}, {&Label4, &txtBarcode}};
    const char* captions[] = {"Emp Id.", "Emp. Name", "Barcode"};
    int top = 780;
    for (int i = 0; i < 3; ++i) {
        rows[i].first->setCaption(captions[i]);
        rows[i].first->move(600, top + 60, 1500, 300);
        rows[i].second->move(2160, top, 3600, 345);
        rows[i].second->setTabIndex(i);
        top += 480;
    }
    chkActive.setCaption("Active Status");
    chkActive.move(2160, top, 2400, 300);
    chkActive.setTabIndex(3);
    cmdFind.setCaption("...");
    cmdFind.move(5880, 780, 450, 345);
    int left = 600;
    for (auto [button, caption] : {std::pair{&cmdNew, "&New"}, std::pair{&cmdEdit, "&Edit"},
                                   std::pair{&cmdSave, "&Save"}, std::pair{&cmdExit, "E&xit"}}) {
        button->setCaption(caption);
        button->move(left, 3840, 1215, 450);
        left += 1500;
    }
    wireEvents();
}

void frmEmpMaster::wireEvents() {
    // Save and the look-up stay off while the fields are off, so neither can
    // send the focus to a disabled field.
    onLoad = [this] {
        EnableEmployeeFields(false);
        cmdSave.setEnabled(false);
        cmdFind.setEnabled(false);
    };
    cmdNew.onClick = [this] {
        mode_ = std::string(kModeNew);
        cmdSave.setEnabled(false);
        cmdFind.setEnabled(false);
        ClearEmployeeFields();
        EnableEmployeeFields(true);
        txtEmpId.setFocus();
    };
    cmdEdit.onClick = [this] {
        mode_ = std::string(kModeEdit);
        oldId_ = 0;
        oldBarcode_.clear();
        cmdSave.setEnabled(false);
        cmdFind.setEnabled(true);
        ClearEmployeeFields();
        EnableEmployeeFields(true);
        cmdFind.setFocus();
    };
    cmdFind.onClick = [this] { find(); };
    cmdSave.onClick = [this] { save(); };
    cmdExit.onClick = [this] { unload(); };

    for (ui::TextBox* box : {&txtEmpId, &txtEmpName, &txtBarcode}) {
        box->onGotFocus = [box] { common::HighlightText(*box); };
        box->onLostFocus = [box] { common::UnhighlightText(*box); };
    }
    txtEmpId.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Escape) {
            cmdExit.setFocus();
        } else if (keyAscii == ui::ascii::Return) {
            keyAscii = 0;
            if (!idFits()) return;
            if (idValue(txtEmpId.text()) == 0) say("Enter Employee Id");
            else txtEmpName.setFocus();
        } else if ((keyAscii >= 33 && keyAscii <= 47) || (keyAscii >= 58 && keyAscii <= 126)) {
            keyAscii = 0;
        }
    };
    const auto required = [this](ui::TextBox& box, const char* message, auto next) {
        return [this, &box, message, next](int& keyAscii) {
            if (keyAscii == ui::ascii::Escape) {
                cmdExit.setFocus();
            } else if (keyAscii == ui::ascii::Return) {
                keyAscii = 0;
                if (Trim(box.text()).empty()) say(message);
                else next();
            } else {
                ToUpperKey(keyAscii);
            }
        };
    };
    txtEmpName.onKeyPress = required(txtEmpName, "Enter Employee Name", [this] { txtBarcode.setFocus(); });
    txtBarcode.onKeyPress = required(txtBarcode, "Enter Employee Bar code", [this] {
        if (mode_ == kModeNew) chkActive.setChecked(true);
        chkActive.setFocus();
    });
    chkActive.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Escape) {
            cmdExit.setFocus();
        } else if (keyAscii == ui::ascii::Return) {
            if (mode_ == kModeEdit && oldId_ == 0) return;  // no employee chosen to change
            cmdSave.setEnabled(true);
            cmdSave.setFocus();
        }
    };
}

void frmEmpMaster::ClearEmployeeFields() {
    txtEmpId.setText({});
    txtEmpName.setText({});
    txtBarcode.setText({});
    chkActive.setChecked(false);
}

void frmEmpMaster::EnableEmployeeFields(bool enabled) {
    txtEmpId.setEnabled(enabled);
    txtEmpName.setEnabled(enabled);
    txtBarcode.setEnabled(enabled);
    chkActive.setEnabled(enabled);
}

void frmEmpMaster::say(const std::string& prompt) {
    app().msgBox(prompt, ui::MsgIcon::Information, common::gAppTitle);
}

void frmEmpMaster::find() {
    common::gLookupValue1.clear();
    common::gLookupValue2.clear();
    common::gLookupValue3.clear();
    common::frmHelp3 help(app());
    help.GridExecute(kLookup, {}, "Emp_Id", "Emp_Name", "Bar_Code", "Employee Master", "Emp Id", "Emp Name",
                     "Bar_Code", "RUN_EMPLOYEE_MASTER");
    if (Trim(common::gLookupValue1).empty()) return;
    txtEmpId.setText(common::gLookupValue1);
    txtEmpName.setText(common::gLookupValue2);
    txtBarcode.setText(common::gLookupValue3);
    oldId_ = idValue(Trim(common::gLookupValue1)).value_or(0);
    oldBarcode_ = Trim(common::gLookupValue3);
    txtEmpId.setFocus();
}

// An identifier beyond the column is refused at its box.
bool frmEmpMaster::idFits() {
    if (idValue(txtEmpId.text())) return true;
    say(common::WholeTooLargeText(kIdLabel));
    txtEmpId.setText({});
    txtEmpId.setFocus();
    return false;
}

bool frmEmpMaster::fieldMissing() {
    ui::TextBox* missing = nullptr;
    const char* message = nullptr;
    if (!common::IsVisibleCode(txtBarcode.text())) missing = &txtBarcode, message = "Enter Employee Bar code";
    else if (idValue(txtEmpId.text()) == 0) missing = &txtEmpId, message = "Enter Employee Id";
    else if (Trim(txtEmpName.text()).empty()) missing = &txtEmpName, message = "Enter Employee Name";
    if (!missing) return false;
    say(message);
    missing->setFocus();
    return true;
}

void frmEmpMaster::save() {
    const bool adding = mode_ == kModeNew;
    if (!adding && (mode_ != kModeEdit || oldId_ == 0)) return;
    if (fieldMissing() || !idFits()) return;
    const long long id = *idValue(txtEmpId.text());
    const std::string barcode = common::CodeText(txtBarcode.text());
    if (adding || id != oldId_) {
        if (gMainConnection->query(kById, {id}).recordCount() > 0) {
            say("This Employee Id is Already Exist. Enter Correct Employee Id");
            txtEmpId.setText({});
            txtEmpId.setFocus();
            return;
        }
    }
    if (adding || barcode != oldBarcode_) {
        db::Recordset taken = gMainConnection->query(kByBarcode, {barcode});
        if (!taken.eof()) {
            say("This Barcode is Already Exist for Employee Id: " + taken.field(0).asText() + ". Enter Correct Barcode");
            txtBarcode.setText({});
            txtBarcode.setFocus();
            return;
        }
    }
    const int active = chkActive.checked() ? 1 : 0;
    const std::string machine = common::gMachineId;
    const std::string name = TrimName(txtEmpName.text());
    db::Transaction transaction(*gMainConnection);
    if (adding)
        gMainConnection->execute(kInsert, {id, name, barcode, active, common::gUserName, machine});
    else
        gMainConnection->execute(kUpdate, {id, name, barcode, active, common::gUserName, machine, oldId_});
    db::CommitOrReadBack(*gMainConnection, {kStored, {id, name, barcode, active}}, [&] { transaction.commit(); });
    say(adding ? "Successfully Saved" : "Successfully Updated");
    EnableEmployeeFields(false);
    cmdSave.setEnabled(false);
    cmdFind.setEnabled(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

} // namespace despatchly::masters
