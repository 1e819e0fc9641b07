#include "queries/frm_conversion.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "queries/upload_files.h"

namespace despatchly::queries {

using namespace common;

frmConversion::frmConversion(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmConversion"),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      cmdConvert(add<ui::CommandButton>("cmdConvert")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      prgbarConvert(add<ui::ProgressBar>("prgbarConvert")),
      Timer1(add<ui::Timer>("Timer1")) {
    build();
    onLoad = [this] {
        loadBackground();
        std::error_code ignored;
        std::filesystem::create_directories(UploadFolder(), ignored);
        setToday({&dtpDate});
        prgbarConvert.setVisible(false);
        prgbarConvert.setValue(0);
    };
    onActivate = [this] { focusFirst({&dtpDate}); };
    defaultOnFocus(dtpDate);
    reports::OnKeyDown(dtpDate, {{ui::key::Return,
                                  [this] {
                                      if (inWorkingMonth(dtpDate, reports::WorkingDay::Picked)) cmdConvert.setFocus();
                                  }},
                                 {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    cmdConvert.onClick = [this] { guarded([this] { convert(); }); };
    cmdExit.onClick = [this] { unload(); };
    Timer1.onTimer = [this] { AdvanceBusyBar(prgbarConvert); };
}

void frmConversion::build() {
    setCaption("File Conversion");
    fixSizeCentred(5400, 2700);
    lblDate.setCaption("Date");
    lblDate.move(480, 420, 900, 300);
    dtpDate.move(1500, 360, 2100, 360);
    reports::ShowDayMonthYear({&dtpDate});
    cmdConvert.setCaption("&Convert");
    cmdConvert.move(1020, 1080, 1400, 420);
    cmdExit.setCaption("E&xit");
    cmdExit.move(2700, 1080, 1400, 420);
    prgbarConvert.move(480, 1800, 4320, 300);
    prgbarConvert.setMin(0);
    prgbarConvert.setMax(100);
    Timer1.setInterval(30);
    ui::SetTabOrder({&dtpDate, &cmdConvert, &cmdExit});
}

void frmConversion::convert() {
    const db::DateTime day = dateOf(dtpDate);
    db::Recordset lines = gMainConnection->query(
        std::string("SELECT ") + kUploadColumns +
            " FROM RunsheetDetails WHERE RunsheetDate = ? AND Origin <> ? ORDER BY LineId",
        {day, gStationCode});
    if (lines.eof()) {
        app().msgBox("No Record Found", ui::MsgIcon::Information, gAppTitle);
        dtpDate.setFocus();
        return;
    }
    prgbarConvert.setVisible(true);
    UploadRecords records(gStationCode);
    for (; !lines.eof(); lines.moveNext()) records.add(lines);
    const bool written = SaveUploadFile(app(), UploadFolder() / UploadFileName(day), records);
    prgbarConvert.setVisible(false);
    if (written) app().msgBox("Successfully Converted...", ui::MsgIcon::Information, gAppTitle);
}

} // namespace despatchly::queries
