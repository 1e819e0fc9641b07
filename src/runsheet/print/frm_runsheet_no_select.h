#pragma once

// The run sheet selection screen: the user picks a saved run sheet of a
// date, typed or from the list of the date's run sheets of the branch, and
// opens it in the window the run sheet mode leads to (the preview, or the
// maintenance windows for "Add" and "Edit").

#include "platform/db/recordset.h"
#include "runsheet/print/runsheet_no_frame.h"

#include <filesystem>
#include <string>
#include <vector>

namespace despatchly::runsheet {

class frmRunsheetNoSelect : public RunsheetNoFrame {
public:
    frmRunsheetNoSelect(ui::Application& app, std::filesystem::path programFolder);
    ~frmRunsheetNoSelect() override = default;

    ui::CommandButton& cmdScreen;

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
    void formLoad();
    std::vector<ListedRunsheet> ListedRunsheets() override;
    // The main office works in the month of its monthly database.
    bool HoldDate() override;
    void NumberEntered(double typed) override;
    void RunsheetPicked() override;
    void checkRunsheet(long long number);
};

} // namespace despatchly::runsheet
