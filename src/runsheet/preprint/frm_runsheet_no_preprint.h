#pragma once

// The run sheet selection for reprints on pre-printed stationery: a saved
// run sheet of gRunsheetMode ("Scanner" or "ScannerParty") of a date, typed
// or from the date's list of every branch, handed to the pre-printed
// preview.

#include "runsheet/print/frm_runsheet_no_select.h"

namespace despatchly::runsheet {

class frmRunsheetNoPreprint : public frmRunsheetNoSelect {
public:
    frmRunsheetNoPreprint(ui::Application& app, std::filesystem::path programFolder);

protected:
    db::Recordset ListRows(const db::DateTime& date) override;
    bool RunsheetFound(long long number, const db::DateTime& date) override;
    void OpenRunsheet() override;
};

} // namespace despatchly::runsheet
