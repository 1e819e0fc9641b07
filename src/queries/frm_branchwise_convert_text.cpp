/*
 * Converts the run sheet lines of the marked branches for one date into a single upload file. The
 * shared conversion screen supplies the date, buttons, bar and timer; this class adds the list of
 * branches, filled at the end of loading. convert() gathers the lines of the marked branches in
 * one set of records and saves it once, after the loop. Each list entry is tied to its code by its
 * position in codes_.
 */
#include "queries/frm_branchwise_convert_text.h"

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "queries/upload_files.h"

namespace despatchly::queries {

using namespace common;

// pgbConvert and Timer1 are further names for the base class's bar and timer, which exist before
// these members are bound.
frmBranchwiseConvertText::frmBranchwiseConvertText(ui::Application& app, gfx::Printers& printers,
                                                   std::filesystem::path programFolder)
    : ConversionScreen(app, printers, std::move(programFolder), "frmBranchwiseConvertText", "pgbConvert",
                       BranchwiseUploadFolder),
      pgbConvert(busyBar()),
      Timer1(timer()),
      lstBranch(add<ui::ListBox>("lstBranch")) {
    build();
    wireConversion(lstBranch, [this] { guarded([this] { listBranches(); }); });
    reports::OnKeyDown(lstBranch, {{ui::key::Return, [this] { cmdConvert.setFocus(); }},
                                   {ui::key::Escape, [this] { dtpDate.setFocus(); }}});
}

void frmBranchwiseConvertText::build() {
    setCaption("Branchwise Conversion");
    fixSizeCentred(6000, 6000);
    lblDate.setCaption("Date");
    lblDate.move(480, 420, 900, 300);
    dtpDate.move(1500, 360, 2100, 360);
    reports::ShowDayMonthYear({&dtpDate});
    lstBranch.setMultiSelect(ui::MultiSelect::Simple);
    lstBranch.move(480, 900, 4920, 3000);
    cmdConvert.setCaption("&Convert");
    cmdConvert.move(1200, 4200, 1400, 420);
    cmdExit.setCaption("E&xit");
    cmdExit.move(2880, 4200, 1400, 420);
    pgbConvert.move(480, 4920, 4920, 300);
    ui::SetTabOrder({&dtpDate, &lstBranch, &cmdConvert, &cmdExit});
}

void frmBranchwiseConvertText::listBranches() {
    lstBranch.clear();
    // List and codes are emptied and filled together, so entry n of the list has its code at
    // codes_[n]; the list must keep the order of adding.
    codes_.clear();
    for (db::Recordset rows = gAdminConnection->query("SELECT BranchName, BranchCode FROM BranchMaster "
                                                      "ORDER BY BranchName");
         !rows.eof(); rows.moveNext()) {
        lstBranch.addItem(rows["BranchName"].asText());
        codes_.push_back(rows["BranchCode"].asText());
    }
}

// A line belongs to a branch when its BranchCode holds the branch's name (as
// the return of its proof of delivery writes it) or its code.
void frmBranchwiseConvertText::convert() {
    const db::DateTime day = dateOf(dtpDate);
    if (lstBranch.selCount() == 0) {
        app().msgBox("Select the Branches to Convert", ui::MsgIcon::Information, gAppTitle);
        lstBranch.setFocus();
        return;
    }
    UploadRecords records(gStationCode);
    for (int entry = 0; entry < lstBranch.listCount(); ++entry) {
        if (!lstBranch.selected(entry)) continue;
        pgbConvert.setVisible(true);
        // Name and code are both compared with BranchCode, in the order of the question marks;
        // each line goes into `records` as it is read.
        const long long read =
            gMainConnection
                ->queryRows(std::string("SELECT ") + kUploadColumns +
                                " FROM RunsheetDetails WHERE RunsheetDate = ? AND (BranchCode = ? OR BranchCode = ?) "
                                "ORDER BY LineId",
                            {day, lstBranch.list(entry), codes_[static_cast<std::size_t>(entry)]},
                            [&](const db::Row& line) {
                                records.add(line);
                                // After 100 the bar starts again at 1; it is not reset between
                                // branches.
                                pgbConvert.setValue(pgbConvert.value() >= 100 ? 1 : pgbConvert.value() + 1);
                            })
                .rows;
        pgbConvert.setVisible(false);
        // An empty branch is reported without ending the loop, so the others are still converted.
        if (read == 0) {
            app().msgBox("No Record Found " + lstBranch.list(entry), ui::MsgIcon::Information, gAppTitle);
            dtpDate.setFocus();
        }
    }
    if (records.empty()) {
        app().msgBox("No Record Found", ui::MsgIcon::Information, gAppTitle);
    } else if (SaveUploadFile(app(), BranchwiseUploadFolder() / UploadFileName(day), records)) {
        app().msgBox(ConvertedMessage(records), ui::MsgIcon::Information, gAppTitle);
    }
    // The marks are cleared even when the file was not saved; an exception leaves before this
    // point and keeps them.
    for (int entry = 0; entry < lstBranch.listCount(); ++entry) lstBranch.setSelected(entry, false);
    cmdExit.setFocus();
}

} // namespace despatchly::queries
