/*
 * Keeps the list of origins marked for each cargo entry date. New or Edit sets mode_ and opens the
 * fields, Enter in the date loads the list with that mode's query, and save turns the marks into
 * inserts and deletes. The list text itself carries the data: loading pads the code to a fixed
 * width and saving cuts it out again. mode_ decides both what is listed and what is written, so
 * startMode empties the list whenever it sets the mode.
 */
#include "cargo/frm_cargo_destination.h"

#include "cargo/cargo_grids.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "masters/master_print.h"
#include "platform/db/connection.h"
#include "platform/db/lost_commit.h"
#include "reports/frame/report_screen.h"
#include "printing/text_print.h"

#include <chrono>

namespace despatchly::cargo {

using common::gMainConnection;
using common::Trim;

namespace {

// Offers the origins on the day's manifests that are not yet saved for that day, which is why the
// date is bound twice. DISTINCT reduces several manifest rows of one origin to one entry, and the
// left join keeps an origin that has no CityMaster row.
constexpr const char* kNewOrigins =
    "SELECT o.Origin, c.CityName FROM (SELECT DISTINCT Origin FROM Run_HOTCManifest WHERE ManifestDate = ? "
    "AND Origin NOT IN (SELECT Origin FROM Cargo_Destination WHERE EntryDate = ?)) o "
    "LEFT JOIN CityMaster c ON c.CityCode = o.Origin ORDER BY o.Origin";
// Only pairs already saved are listed, so Edit can take origins away but offers no new ones; those
// come through New.
constexpr const char* kSavedOrigins =
    "SELECT o.Origin, c.CityName FROM (SELECT DISTINCT Origin FROM Cargo_Destination WHERE EntryDate = ?) o "
    "LEFT JOIN CityMaster c ON c.CityCode = o.Origin ORDER BY o.Origin";
// A pair saved meanwhile from another PC is left as it is.
constexpr const char* kInsert =
    "INSERT INTO Cargo_Destination (EntryDate, Origin) VALUES (?, ?) ON CONFLICT (EntryDate, Origin) DO NOTHING";
constexpr const char* kDelete = "DELETE FROM Cargo_Destination WHERE EntryDate = ? AND Origin = ?";

constexpr const char* kSelectAll = "Select &All";
constexpr const char* kUnselect = "&UnSelect";
// LoadCargoDestinationList pads to this width and save cuts at it. Both have to use the same
// value, or the code read back would lose characters or take in part of the name.
constexpr std::size_t kCodeWidth = 10;

} // namespace

frmCargoDestination::frmCargoDestination(ui::Application& app)
    : Form(app, "frmCargoDestination"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblEntryDate(add<ui::Label>("lblEntryDate")),
      dtpEntryDate(add<ui::DatePicker>("dtpEntryDate")),
      lblDestination(add<ui::Label>("lblDestination")),
      lstDestination(add<ui::ListBox>("lstDestination")),
      cmdSelect(add<ui::CommandButton>("cmdSelect")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    wireEvents();
}

void frmCargoDestination::build() {
    setCaption("Cargo Destination Entry");
    move(0, 0, 6600, 7200);
    lblHeading.setCaption("Cargo Destination Entry");
    lblHeading.setFontBold(true);
    lblHeading.move(1500, 120, 3600, 375);
    lblEntryDate.setCaption("Cargo Entry Date");
    lblEntryDate.move(480, 720, 1800, 300);
    reports::ShowDayMonthYear({&dtpEntryDate});
    dtpEntryDate.move(2400, 660, 1800, 345);
    lblDestination.setCaption("Destination");
    lblDestination.move(480, 1200, 1800, 300);
    lstDestination.setMultiSelect(ui::MultiSelect::Simple);
    // A fixed-width font keeps the dashes after the padded codes in one column.
    lstDestination.setFontName("Courier New");
    lstDestination.move(480, 1560, 4200, 4200);
    cmdSelect.setCaption(kSelectAll);
    cmdSelect.move(4860, 1560, 1380, 450);
    PlaceButtonRow({{&cmdNew, "&New"}, {&cmdEdit, "&Edit"}, {&cmdSave, "&Save"}, {&cmdExit, "E&xit"}}, 480, 6060, 1440);
    ui::SetTabOrder({&cmdNew, &cmdEdit, &dtpEntryDate, &lstDestination, &cmdSelect, &cmdSave, &cmdExit});
}

void frmCargoDestination::wireEvents() {
    onLoad = [this] {
        // Rounding down to whole days drops the time, so the picker starts at today's date at
        // midnight.
        dtpEntryDate.setValue(std::chrono::floor<std::chrono::days>(app().clock().now()));
        // Nothing can be entered or saved until New or Edit has set a mode.
        for (ui::Control* control : std::initializer_list<ui::Control*>{&cmdSave, &dtpEntryDate, &lstDestination,
                                                                         &cmdSelect})
            control->setEnabled(false);
    };
    cmdNew.onClick = [this] { startMode(CargoMode::New); };
    cmdEdit.onClick = [this] { startMode(CargoMode::Edit); };
    cmdSelect.onClick = [this] {
        // The caption also serves as the state: while it reads Select &All, a press marks every
        // entry and changes it to &UnSelect, and the next press clears them. The comparison relies
        // on the shared constant, so the text should be changed only there.
        const bool mark = cmdSelect.caption() == kSelectAll;
        for (int i = 0; i < lstDestination.listCount(); ++i) lstDestination.setSelected(i, mark);
        cmdSelect.setCaption(mark ? kUnselect : kSelectAll);
    };
    cmdSave.onClick = [this] { save(); };
    cmdExit.onClick = [this] { unload(); };
    dtpEntryDate.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return) {
            // Setting the key code to 0 uses the key up, so it gets no further handling after
            // this.
            keyCode = 0;
            LoadCargoDestinationList();
        } else if (keyCode == ui::key::Escape) {
            keyCode = 0;
            leaveEntry();
        }
    };
    lstDestination.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return) {
            keyCode = 0;
            // leaveEntry turns Save off but leaves the list open, so Enter in the list is the way
            // back to saving without starting again.
            cmdSave.setEnabled(true);
        } else if (keyCode == ui::key::Escape) {
            keyCode = 0;
            leaveEntry();
        }
    };
}

void frmCargoDestination::startMode(CargoMode mode) {
    mode_ = mode;
    // New and Edit stay off until the entry is left or saved, so the mode cannot change while a
    // list is being worked on.
    cmdNew.setEnabled(false);
    cmdEdit.setEnabled(false);
    for (ui::Control* control : std::initializer_list<ui::Control*>{&cmdSave, &dtpEntryDate, &lstDestination,
                                                                     &cmdSelect})
        control->setEnabled(true);
    // Entries loaded under the earlier mode must not be saved under this one: an unmarked entry
    // means nothing in New but a delete in Edit.
    lstDestination.clear();
    dtpEntryDate.setFocus();
}

// mode_ and the listed entries stay as they are; only the buttons and the focus change.
void frmCargoDestination::leaveEntry() {
    cmdSave.setEnabled(false);
    cmdNew.setEnabled(true);
    cmdEdit.setEnabled(true);
    cmdExit.setFocus();
}


void frmCargoDestination::LoadCargoDestinationList() {
    // Clearing first keeps a second Enter in the date from adding the same origins again, and
    // leaves the list empty when the query finds nothing.
    lstDestination.clear();
    const db::DateTime day = PickedDay(dtpEntryDate);
    db::Recordset rows = mode_ == CargoMode::Edit ? gMainConnection->query(kSavedOrigins, {day})
                                                  : gMainConnection->query(kNewOrigins, {day, day});
    if (rows.eof()) {
        app().msgBox("There is No Destination", ui::MsgIcon::Information);
        dtpEntryDate.setFocus();
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        // An origin without a city name is still listed, as its padded code and a dash.
        const std::string name = rows.field(1).isNull() ? std::string{} : Trim(rows.field(1).asText());
        lstDestination.addItem(printing::LeftField(Trim(rows.field(0).asText()), kCodeWidth) + "-" + name);
        // These entries come from saved pairs, so they start marked. Taking a mark away is what
        // makes save delete the pair.
        if (mode_ == CargoMode::Edit) lstDestination.setSelected(lstDestination.listCount() - 1, true);
    }
    lstDestination.setFocus();
}

void frmCargoDestination::save() {
    const db::DateTime day = PickedDay(dtpEntryDate);
    // The day's marks are saved together or not at all.
    db::Transaction transaction(*gMainConnection);
    std::vector<db::Params> kept, dropped;
    for (int i = 0; i < lstDestination.listCount(); ++i) {
        // Code ABC is listed as ABC, seven blanks, a dash and the name. The first ten characters
        // are the code with its blanks, and trimming gives ABC back.
        const std::string origin = Trim(lstDestination.list(i).substr(0, kCodeWidth));
        const bool marked = lstDestination.selected(i);
        // In New, marked entries are inserted and unmarked ones are passed over. In Edit, a marked
        // entry is inserted again, which has no effect when the pair is still there, and an
        // unmarked one is deleted. Without a mode nothing is written.
        if (marked && mode_ != CargoMode::None) {
            gMainConnection->execute(kInsert, {day, origin});
            kept.push_back({origin});
        } else if (!marked && mode_ == CargoMode::Edit) {
            gMainConnection->execute(kDelete, {day, origin});
            dropped.push_back({origin});
        }
    }
    // The lists hold just the origin, because the date is shared by all pairs and stands in the
    // common condition.
    const db::StoredQuery stored =
        db::RowsHeld("Cargo_Destination", "EntryDate = ?", {day}, "Origin = ?", kept, dropped);
    db::CommitOrReadBack(*gMainConnection, stored.statement(), [&] { transaction.commit(); });
    // This is reached only when the commit step returns normally. An exception before it skips the
    // message and leaves the entry fields enabled with their marks.
    app().msgBox("Successfully Saved...", ui::MsgIcon::Information);
    // The saved list is closed, so another entry has to begin with New or Edit, which opens the
    // fields again and empties the list.
    cmdSave.setEnabled(false);
    dtpEntryDate.setEnabled(false);
    lstDestination.setEnabled(false);
    cmdNew.setEnabled(true);
    cmdEdit.setEnabled(true);
}

} // namespace despatchly::cargo
