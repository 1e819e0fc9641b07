/*
 * Gives the shared LocalEntryForm its settings and overrides for misrouted documents: their own
 * table, statuses and summary, and a choice between outgoing and incoming. The base class wires
 * the keys and runs the scans; it calls LookUpWeight before a line is stored, LineType when it
 * builds the line and TakeUpExtras when a grid line is taken up. LayOut places the controls and
 * calls SetUpFrame, without which the buttons would have no handlers. StartEntry then opens the
 * fields for the user's own branch.
 */
#include "local/frm_local_misroute_entry.h"

#include "common/field_rows.h"
#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"

namespace despatchly::local {

using namespace common;

namespace {

const LocalEntryKind kMisrouteKind{kMisrouteLines,
                                   "cmdReturn",
                                   {"Normal", "Open Condition", "Not Received", "Damaged", "WithOut Entry"},
                                   "Local Misroute",
                                   kLocalMisrouteSummary};

} // namespace

// The base class creates the exit button under the name given in kMisrouteKind, so cmdReturn is
// bound to that button and not added a second time.
frmLocalMisrouteEntry::frmLocalMisrouteEntry(ui::Application& app, gfx::Printers& printers)
    : LocalEntryForm(app, "frmLocalMisrouteEntry", kMisrouteKind, printers),
      fraType(add<ui::Frame>("fraType")),
      optOutgoing(add<ui::OptionButton>("optOutgoing")),
      optIncoming(add<ui::OptionButton>("optIncoming")),
      cmdReturn(ExitButton()) {
    LayOut();
    lblDisplay.setCaption("*");
    optIncoming.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            txtRemarks.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            cmdReturn.setFocus();
        }
    };
}

// The entry fields in one column, the serial and the type frame beside
// them, the branch list below the frame, the grid and the buttons under all.
void frmLocalMisrouteEntry::LayOut() {
    setCaption("Local Misroute Entry");
    move(0, 0, 11600, 9000);
    lblTitle.setCaption("Local Misroute Docs Entry");
    lblTitle.move(240, 120, 4200, 375);
    constexpr int kRowHeight = 400, kBoxHeight = 330;
    const FieldRow fields[] = {
        {"lblDate", "Date", &dtpManifestDate, 1600},
        {"lblBranchName", "Branch Name", &txtBranchName, 2400},
        {"lblBrCode", "Branch Code", &lblBranchCode, 1600},
        {"lblRemarks", "Remarks", &txtRemarks, 2400},
        {"lblStatus", "Status", &cboStatus, 2400},
        {"lblConsignmentNo", "Con. No.", &txtConsignmentNo, 2400},
        {"lblWeight", "Weight", &txtWeight, 1200},
    };
    const PlacedRows placed = PlaceFieldRows(*this, {240, 1560, kRowHeight, kBoxHeight}, 600, fields);
    const FieldRow serial[] = {{"lblSerialNo", "Serial No.", &lblSerialNoValue, 1000}};
    PlaceFieldRows(*this, {6300, 7500, kRowHeight, kBoxHeight}, 600, serial);
    fraType.setCaption("Local Misroute Type");
    fraType.move(6300, 1080, 4800, 900);
    int top = 240;
    for (auto [option, caption] : {std::pair{&optOutgoing, "Outgoing (Fwd to Other Branch)"},
                                   {&optIncoming, "Incoming (Recd From Other Branch)"}}) {
        option->setContainer(&fraType);
        option->setCaption(caption);
        option->move(120, top, 4500, 285);
        top += 300;
    }
    lstBranchName.move(6300, 2100, 4800, 1560);
    // SetUpFrame stacks the message line, legend, grid and check box from here down and returns
    // the first free position, 4320 further on: given 3460, it returns 7780. The buttons go there.
    top = SetUpFrame(placed.bottom + 60);
    int left = 240;
    for (auto [button, caption] : {std::pair{&cmdNew, "&New"}, {&cmdReturn, "E&xit"}}) {
        button->setCaption(caption);
        button->move(left, top, 1800, 450);
        left += 2040;
    }
}

// The user's own branch; the date stays open.
void frmLocalMisrouteEntry::StartEntry() {
    // The order matters: clearing empties the branch code and name, and enabling the fields opens
    // txtBranchName, so the user's branch is filled in and its box locked afterwards.
    ClearEntryScreen();
    EnableEntryFields(true);
    cmdNew.setEnabled(false);
    lblBranchCode.setCaption(gUserBranchCode);
    txtBranchName.setText(gUserBranchName);
    txtBranchName.setEnabled(false);
    optIncoming.setFocus();
}

db::Recordset frmLocalMisrouteEntry::BranchRows() {
    return gAdminConnection->query("SELECT BranchCode, BranchName, MainBranch FROM BranchMaster ORDER BY BranchCode");
}

void frmLocalMisrouteEntry::LookUpWeight(const runsheet::CheckedCode& code) {
    db::Recordset weight = gMainConnection->query(
        "SELECT Weight FROM Run_LocalManifest WHERE Origin = ? AND ConsignmentNo = ? LIMIT 1",
        {code.origin, code.consignmentNo});
    // A weight found on the local manifest, whatever its date, replaces the one typed: 1.5 becomes
    // "1.500". With no row or a null weight the box keeps its text, which Scan then checks.
    if (!weight.eof() && !weight.field(0).isNull())
        txtWeight.setText(runsheet::Fixed(weight.field(0).asDouble(), 3));
}

void frmLocalMisrouteEntry::RemarksUp() { optIncoming.setFocus(); }

std::string frmLocalMisrouteEntry::LineType() const {
    if (optIncoming.value())
        return std::string(kIncoming);
    if (optOutgoing.value())
        return std::string(kOutgoing);
    // With neither option chosen the line carries an empty type.
    return {};
}

// The line's type; the status box keeps its choice.
void frmLocalMisrouteEntry::TakeUpExtras(int row) {
    // Column 8 is the misroute type. A text that is neither of the two leaves the options as they
    // stand.
    const std::string type = msgGrid.textMatrix(row, 8);
    if (type == kIncoming)
        optIncoming.setValue(true);
    else if (type == kOutgoing)
        optOutgoing.setValue(true);
}

} // namespace despatchly::local
