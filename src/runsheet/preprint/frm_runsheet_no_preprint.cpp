#include "runsheet/preprint/frm_runsheet_no_preprint.h"

#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "platform/ui/application.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/print/preview_keys.h"
#include "shell/screen_registry.h"

#include <cmath>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kList =
    "SELECT RunsheetMaster.RunsheetNo, Run_AreaMaster.AreaName FROM RunsheetMaster "
    "INNER JOIN Run_AreaMaster ON RunsheetMaster.AreaCode = Run_AreaMaster.AreaCode "
    "WHERE RunsheetMaster.RunsheetDate = ? AND RunsheetMaster.RunsheetMode = ? ORDER BY RunsheetMaster.RunsheetNo";
constexpr const char* kFound =
    "SELECT RunsheetNo FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ? AND RunsheetMode = ?";

} // namespace

frmRunsheetNoPreprint::frmRunsheetNoPreprint(ui::Application& app, std::filesystem::path programFolder)
    : frmRunsheetNoSelect(app, std::move(programFolder), "frmRunsheetNoPreprint") {}

db::Recordset frmRunsheetNoPreprint::ListRows(const db::DateTime& date) {
    return gMainConnection->query(kList, {date, gRunsheetMode});
}

bool frmRunsheetNoPreprint::RunsheetFound(long long number, const db::DateTime& date) {
    return !gMainConnection->query(kFound, {number, date, gRunsheetMode}).eof();
}

void frmRunsheetNoPreprint::OpenRunsheet() {
    gSelectedRunsheetDate = FromLocal(dtpRunsheetDate.value()).dateOnly();
    DefaultControlStatus(true);
    gSelectedRunsheetNo = TypedKey(txtRunsheetNo.text());
    ui::Application& application = app();
    unload();
    shell::Screens::Of(application).open("frmRunsheetReportPreprint", ui::ShowMode::Modal);
}

} // namespace despatchly::runsheet
