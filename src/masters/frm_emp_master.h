#pragma once

// The employee master: the station's employees with the barcode that
// identifies each (RUN_EMPLOYEE_MASTER). Employees are added and changed,
// never deleted.

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"

namespace despatchly::masters {

class frmEmpMaster : public ui::Form {
public:
    explicit frmEmpMaster(ui::Application& app);

    ui::Label& Label1;
    ui::Label& Label2;
    ui::Label& Label3;
    ui::Label& Label4;
    ui::TextBox& txtEmpId;
    ui::TextBox& txtEmpName;
    ui::TextBox& txtBarcode;
    ui::CheckBox& chkActive;
    ui::CommandButton& cmdFind;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdExit;

private:
    void wireEvents();
    void ClearEmployeeFields();
    void EnableEmployeeFields(bool enabled);
    void find();
    void save();
    // The first empty field, with its message shown and the focus on it.
    bool fieldMissing();
    bool idFits();
    void say(const std::string& prompt);

    std::string mode_;
    // The employee chosen through the look-up since the last "&Edit"; an
    // edit is saved only for such an employee.
    long long oldId_ = 0;
    std::string oldBarcode_;
};

} // namespace despatchly::masters
