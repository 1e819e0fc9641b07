#include "cargo/frm_others_destn.h"

#include "cargo/cargo_grids.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "reports/frame/report_screen.h"

namespace despatchly::cargo {

using common::gMainConnection;
using common::Trim;

namespace {

constexpr const char* kList = "SELECT Origin, CargoType FROM CargoOtherDestination ORDER BY Origin";
constexpr const char* kNotListed = "SELECT CityCode FROM CityMaster WHERE CityCode NOT IN "
                                   "(SELECT Origin FROM CargoOtherDestination) ORDER BY CityCode";
// An origin already listed (saved again before New refilled the list) is
// left as it is.
constexpr const char* kInsert =
    "INSERT INTO CargoOtherDestination (Origin, CargoType) VALUES (?, ?) ON CONFLICT (Origin) DO NOTHING";
constexpr const char* kDelete = "DELETE FROM CargoOtherDestination WHERE Origin = ?";

const GridColumn kColumns[] = {{"S.No", 600, ui::CellAlign::RightCenter},
                               {"Origin", 1800, ui::CellAlign::LeftCenter},
                               {"Cargo Type", 2500, ui::CellAlign::LeftCenter}};

} // namespace

frmOthersDestn::frmOthersDestn(ui::Application& app)
    : Form(app, "frmOthersDestn"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblDestn(add<ui::Label>("lblDestn")),
      cboDestn(add<ui::ComboBox>("cboDestn")),
      lblCargoType(add<ui::Label>("lblCargoType")),
      cboCargoType(add<ui::ComboBox>("cboCargoType")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdDelete(add<ui::CommandButton>("cmdDelete")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    wireEvents();
}

void frmOthersDestn::build() {
    setCaption("Cargo Others Destination Entry.");
    move(0, 0, 6600, 6600);
    lblHeading.setCaption("Cargo Outer Destination Entry");
    lblHeading.setFontBold(true);
    lblHeading.move(1500, 120, 3600, 375);
    lblDestn.setCaption("Destination");
    lblDestn.move(480, 720, 1500, 300);
    cboDestn.setStyle(ui::ComboStyle::DropDownList);
    cboDestn.move(2040, 660, 1800, 315);
    lblCargoType.setCaption("Cargo Type");
    lblCargoType.move(480, 1200, 1500, 300);
    cboCargoType.setStyle(ui::ComboStyle::DropDownList);
    cboCargoType.move(2040, 1140, 1800, 315);
    msgGrid.move(480, 1680, 5400, 3600);
    PlaceButtonRow({{&cmdNew, "&New"}, {&cmdSave, "&Save"}, {&cmdDelete, "&Delete"}, {&cmdExit, "E&xit"}}, 480, 5520,
                   1380);
    ui::SetTabOrder({&cmdNew, &cboDestn, &cboCargoType, &cmdSave, &msgGrid, &cmdDelete, &cmdExit});
}

void frmOthersDestn::wireEvents() {
    onLoad = [this] {
        LoadOtherDestinationGrid();
        for (ui::Control* control : std::initializer_list<ui::Control*>{&cboDestn, &cboCargoType, &cmdSave})
            control->setEnabled(false);
        deleting_ = false;
    };
    cmdNew.onClick = [this] { startEntry(); };
    cmdSave.onClick = [this] { save(); };
    cmdDelete.onClick = [this] {
        deleting_ = true;
        LoadOtherDestinationGrid();
        msgGrid.setFocus();
    };
    cmdExit.onClick = [this] { unload(); };
    const auto choice = [this](ui::ComboBox& list, const char* missing, std::function<void()> next) {
        list.onKeyPress = [this, &list, missing, next = std::move(next)](int& keyAscii) {
            if (keyAscii == ui::ascii::Escape) {
                keyAscii = 0;
                cmdExit.setFocus();
            } else if (keyAscii == ui::ascii::Return) {
                keyAscii = 0;
                if (Trim(list.text()).empty()) app().msgBox(missing, ui::MsgIcon::Information);
                else next();
            }
        };
    };
    choice(cboDestn, "Select Destination", [this] { cboCargoType.setFocus(); });
    choice(cboCargoType, "Select Cargo Type", [this] {
        cmdSave.setEnabled(true);
        cmdSave.setFocus();
    });
    msgGrid.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Escape) {
            keyCode = 0;
            cmdExit.setFocus();
        } else if (keyCode == ui::key::Return) {
            keyCode = 0;
            deletePicked();
        }
    };
}

void frmOthersDestn::startEntry() {
    deleting_ = false;
    cmdNew.setEnabled(false);
    cmdDelete.setEnabled(false);
    cboDestn.setEnabled(true);
    cboCargoType.setEnabled(true);
    if (cboCargoType.listCount() == 0) cboCargoType.addItem("Others");
    cboDestn.clear();
    for (db::Recordset rows = gMainConnection->query(kNotListed); !rows.eof(); rows.moveNext())
        cboDestn.addItem(Trim(rows.field(0).asText()));
    if (cboDestn.listCount() > 0) cboDestn.setFocus();
}

void frmOthersDestn::save() {
    gMainConnection->execute(kInsert, {Trim(cboDestn.text()), Trim(cboCargoType.text())});
    app().msgBox("Successfully Saved", ui::MsgIcon::Information);
    LoadOtherDestinationGrid();
    deleting_ = false;
    cmdSave.setEnabled(false);
    cmdNew.setEnabled(true);
    cmdDelete.setEnabled(true);
    cmdNew.setFocus();
}

void frmOthersDestn::deletePicked() {
    if (!deleting_ || msgGrid.row() < 1) return;
    const std::string origin = Trim(msgGrid.textMatrix(msgGrid.row(), 1));
    if (origin.empty()) return;
    if (app().msgBox("Are You Sure To Delete", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 1) !=
        ui::MsgResult::Yes)
        return;
    gMainConnection->execute(kDelete, {origin});
    LoadOtherDestinationGrid();
}

void frmOthersDestn::FormatOtherDestinationGrid() { FormatListGrid(msgGrid, kColumns); }

void frmOthersDestn::LoadOtherDestinationGrid() {
    FormatOtherDestinationGrid();
    int n = 0;
    for (db::Recordset rows = gMainConnection->query(kList); !rows.eof(); rows.moveNext()) {
        ++n;
        msgGrid.setTextMatrix(n, 0, std::to_string(n));
        msgGrid.setTextMatrix(n, 1, Trim(rows.field(0).asText()));
        msgGrid.setTextMatrix(n, 2, rows.field(1).isNull() ? std::string{} : Trim(rows.field(1).asText()));
        msgGrid.setRows(msgGrid.rows() + 1);
    }
}

} // namespace despatchly::cargo
