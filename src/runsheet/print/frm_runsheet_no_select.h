#pragma once

// The run sheet selection screen: the user picks a saved run sheet of a
// date, typed or from the list of the date's run sheets of the branch, and
// opens it in the window the run sheet mode leads to (the preview, or the
// maintenance windows for "Add" and "Edit").

#include "platform/db/recordset.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"

#include <filesystem>
#include <string>

namespace despatchly::runsheet {

class frmRunsheetNoSelect : public ui::Form {
public:
    frmRunsheetNoSelect(ui::Application& app, std::filesystem::path programFolder);
    ~frmRunsheetNoSelect() override = default;

    // The Enabled state of the date picker and the number box.
    void ControlEnable(bool on);
    // "&Enter" as given, "&Screen" the opposite, "E&xit" enabled.
    void DefaultControlStatus(bool on);
    // Fills the list with the date's run sheets and offers it.
    void LoadRunsheetNo(ui::ListBox& list);

    ui::Label& lblTitle;
    ui::Label& lblRunsheetDate;
    ui::DatePicker& dtpRunsheetDate;
    ui::Label& lblRunsheetNo;
    ui::TextBox& txtRunsheetNo;
    ui::Frame& fraRunsheetNo;
    ui::Label& lblListRunsheetNo;
    ui::Label& lblListAreaName;
    ui::ListBox& lstRunsheetClose;
    ui::CommandButton& cmdEnter;
    ui::CommandButton& cmdScreen;
    ui::CommandButton& cmdExit;

protected:
    // A selection screen of that form name that offers and opens run sheets
    // in its own way.
    frmRunsheetNoSelect(ui::Application& app, std::filesystem::path programFolder, std::string formName);

    // The list's rows (RunsheetNo, AreaName) of the picked date.
    virtual db::Recordset ListRows(const db::DateTime& date);
    // Whether a typed number names a run sheet the list would offer.
    virtual bool RunsheetFound(long long number, const db::DateTime& date);
    // "&Screen": the choice handed over (gSelectedRunsheetNo and
    // gSelectedRunsheetDate set, this window unloaded), the next one opened.
    virtual void OpenRunsheet();

private:
    void build();
    void formLoad();
    void small();
    void large();
    void pickerKey(int& keyCode);
    void numberKey(int& keyCode);
    void listKey(int& keyCode);
    void checkRunsheet(long long number);

    std::filesystem::path programFolder_;
};

} // namespace despatchly::runsheet
