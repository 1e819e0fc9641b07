/*
 * Reads the run sheet lines of the chosen day and writes them to the upload file named after that
 * day. convert passes each row to an UploadRecords collector as the query delivers it, then hands
 * the collector to SaveUploadFile. The base class supplies the progress bar and the timer, and
 * wireConversion ties the Convert button to the screen.
 */
#include "queries/frm_conversion.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "queries/upload_files.h"

namespace despatchly::queries {

using namespace common;

frmConversion::frmConversion(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ConversionScreen(app, printers, std::move(programFolder), "frmConversion", "prgbarConvert", UploadFolder),
      prgbarConvert(busyBar()),
      Timer1(timer()) {
    build();
    wireConversion(cmdConvert);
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
    ui::SetTabOrder({&dtpDate, &cmdConvert, &cmdExit});
}

void frmConversion::convert() {
    const db::DateTime day = dateOf(dtpDate);
    UploadRecords records(gStationCode);
    prgbarConvert.setVisible(true);
    // The callback adds rows while the query runs, and the returned count tells whether there were
    // any. The <> test also drops lines with a null origin, as SQL does not count such a
    // comparison as true.
    const long long read = gMainConnection
                               ->queryRows(std::string("SELECT ") + kUploadColumns +
                                               " FROM RunsheetDetails WHERE RunsheetDate = ? AND Origin <> ? "
                                               "ORDER BY LineId",
                                           {day, gStationCode}, [&](const db::Row& line) { records.add(line); })
                               .rows;
    // An empty day ends here, before SaveUploadFile, so it writes no file.
    if (read == 0) {
        prgbarConvert.setVisible(false);
        app().msgBox("No Record Found", ui::MsgIcon::Information, gAppTitle);
        dtpDate.setFocus();
        return;
    }
    const bool written = SaveUploadFile(app(), UploadFolder() / UploadFileName(day), records);
    prgbarConvert.setVisible(false);
    // The message appears only if the save reports success.
    if (written) app().msgBox(ConvertedMessage(records), ui::MsgIcon::Information, gAppTitle);
}

} // namespace despatchly::queries
