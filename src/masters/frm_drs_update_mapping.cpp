#include "masters/frm_drs_update_mapping.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "masters/master_frame.h"
#include "masters/master_print.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "printing/text_print.h"

#include <vector>

namespace despatchly::masters {

using common::gMainConnection;
using common::Trim;

namespace {

// Branches with at least one active area of the delivery types.
constexpr const char* kSelectBranches =
    "SELECT DISTINCT BranchCode FROM Run_AreaMaster WHERE ActiveStatus = 1 AND Area_TypeID IN (1, 3) "
    "ORDER BY BranchCode";
// The branch's areas of the delivery types, active or not, each with the
// delivery branch it is mapped to (matched by area code), if any.
constexpr const char* kSelectAreas =
    "SELECT a.AreaCode, a.AreaName, "
    "(SELECT MAX(m.DRSBranch) FROM Run_AutoDelivery_DRS_Mapping m WHERE m.AreaCode = a.AreaCode "
    "AND trim(COALESCE(m.DRSBranch, '')) <> '') AS DRSBranch "
    "FROM Run_AreaMaster a WHERE a.BranchCode = ? AND a.Area_TypeID IN (1, 3) ORDER BY a.AreaCode";
constexpr const char* kMapArea =
    "INSERT INTO Run_AutoDelivery_DRS_Mapping (BranchCode, AreaCode, DRSBranch) VALUES (?, ?, ?) "
    "ON CONFLICT (BranchCode, AreaCode) DO UPDATE SET DRSBranch = excluded.DRSBranch";

constexpr std::size_t kCodeWidth = 10, kNameWidth = 30;

} // namespace

frmDRSUpdateMapping::frmDRSUpdateMapping(ui::Application& app)
    : ui::Form(app, "frmDRSUpdateMapping"),
      Label1(add<ui::Label>("Label1")),
      Label2(add<ui::Label>("Label2")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      lstArea(add<ui::ListBox>("lstArea")),
      Label3(add<ui::Label>("Label3")),
      cboDrsBranch(add<ui::ComboBox>("cboDrsBranch")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    setCaption("Auto Delivery DRS Update Mapping");
    move(0, 0, 7800, 6600);
    Label1.setCaption("Auto Delivery DRS Update Mapping");
    Label1.move(1800, 120, 4200, 375);
    Label1.setFontBold(true);
    Label2.setCaption("Branch");
    Label2.move(480, 720, 1500, 300);
    cboBranch.setStyle(ui::ComboStyle::DropDownList);
    cboBranch.move(2040, 660, 1800, 315);
    lstArea.setFontName("Courier New");
    lstArea.setStyle(ui::ListStyle::CheckBox);
    lstArea.move(480, 1200, 6600, 3600);
    Label3.setCaption("Delivery Branch");
    Label3.move(480, 5000, 1500, 300);
    cboDrsBranch.setStyle(ui::ComboStyle::DropDownList);
    cboDrsBranch.move(2040, 4940, 1800, 315);
    const std::pair<ui::CommandButton*, const char*> buttons[] = {
        {&cmdNew, "&New"}, {&cmdSave, "&Save"}, {&cmdExit, "E&xit"}};
    int left = 1440;
    for (auto [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 5640, 1215, 450);
        left += 1560;
    }
    cboBranch.setTabIndex(0);
    lstArea.setTabIndex(1);
    cboDrsBranch.setTabIndex(2);
    cmdSave.setTabIndex(3);
    cmdNew.setTabIndex(4);
    cmdExit.setTabIndex(5);
    cmdSave.setEnabled(false);

    cmdNew.onClick = [this] { fillBranches(); };
    cmdSave.onClick = [this] { save(); };
    cmdExit.onClick = [this] { unload(); };
    cboBranch.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return) {
            keyCode = 0;
            if (branchChosen(cboBranch, "Select Branch Code")) LoadDrsMappingAreas();
        } else if (keyCode == ui::key::Escape) cmdExit.setFocus();
    };
    lstArea.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return) {
            keyCode = 0;
            cboDrsBranch.setFocus();
        } else if (keyCode == ui::key::Escape) cmdExit.setFocus();
    };
    cboDrsBranch.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return) {
            keyCode = 0;  // the key is used up: it must not click "&Save"
            if (!branchChosen(cboDrsBranch, "Select Delivery Branch Code")) return;
            cmdSave.setEnabled(true);
            cmdSave.setFocus();
        } else if (keyCode == ui::key::Escape) {
            cmdExit.setFocus();
        }
    };
}

void frmDRSUpdateMapping::inform(const std::string& prompt) {
    app().msgBox(prompt, ui::MsgIcon::Information, common::gAppTitle);
}

bool frmDRSUpdateMapping::branchChosen(ui::ComboBox& box, const char* prompt) {
    if (!Trim(box.text()).empty()) return true;
    inform(prompt);
    box.setFocus();
    return false;
}

void frmDRSUpdateMapping::fillBranches() {
    cboBranch.clear();
    cboDrsBranch.clear();
    for (db::Recordset rows = gMainConnection->query(kSelectBranches); !rows.eof(); rows.moveNext()) {
        cboBranch.addItem(rows["BranchCode"].asText());
        cboDrsBranch.addItem(rows["BranchCode"].asText());
    }
    if (cboBranch.listCount() > 0) cboBranch.setFocus();
}

void frmDRSUpdateMapping::LoadDrsMappingAreas() {
    lstArea.clear();
    db::Recordset areas = gMainConnection->query(kSelectAreas, {Trim(cboBranch.text())});
    if (areas.recordCount() == 0) {
        inform("There is No Area Details");
        cboBranch.setFocus();
        return;
    }
    for (int line = 0; !areas.eof(); areas.moveNext(), ++line) {
        lstArea.addItem(printing::LeftField(areas["AreaCode"].asText(), kCodeWidth) + "-" +
                        printing::LeftField(areas["AreaName"].asText(), kNameWidth));
        if (!Trim(areas["DRSBranch"].asText()).empty()) lstArea.setSelected(line, true);
    }
}

void frmDRSUpdateMapping::save() {
    if (!branchChosen(cboBranch, "Select Branch Code")) return;
    if (!branchChosen(cboDrsBranch, "Select Delivery Branch Code")) return;
    const std::string branch = Trim(cboBranch.text());
    const std::string drsBranch = Trim(cboDrsBranch.text());
    // All marked areas are mapped together or, when the database refuses
    // one, none of them. A commit whose answer was lost is read back: every
    // marked area mapped to the delivery branch.
    std::vector<db::Params> mapped;
    try {
        db::Transaction transaction(*gMainConnection);
        for (int line = 0; line < lstArea.listCount(); ++line) {
            lstArea.setListIndex(line);
            if (!lstArea.selected(line)) continue;
            const std::string area = Trim(ui::substrChars(lstArea.list(line), 0, kCodeWidth));
            gMainConnection->execute(kMapArea, {branch, area, drsBranch});
            mapped.push_back({area});
        }
        const db::StoredQuery stored =
            db::RowsHeld("Run_AutoDelivery_DRS_Mapping", "BranchCode = ? AND DRSBranch = ?", {branch, drsBranch},
                         "AreaCode = ?", mapped);
        db::CommitOrReadBack(*gMainConnection, stored.statement(), [&] { transaction.commit(); });
    } catch (const db::DbError& error) {
        TellSaveFailure(app(), error, "Problem in Insert and Update", common::gAppTitle);
        return;
    }
    inform("Successfully Saved");
    cmdSave.setEnabled(false);
    cmdNew.setFocus();
}

} // namespace despatchly::masters
