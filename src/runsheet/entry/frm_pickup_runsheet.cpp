/*
 * Takes the details of one pickup at the keyboard and hands them to LogPickup as a single record.
 * Enter carries the operator from staff name to the branch and party lists, then through remarks,
 * covers and pickup time to Save, while Esc in the typed boxes and the time picker goes to Exit.
 * Branch and party come from help windows, which pass the chosen row back through the shared
 * gLookupValue strings. The form's mode decides whether Save stores anything: opening clears it
 * and New sets it.
 */
#include "runsheet/entry/frm_pickup_runsheet.h"

#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/help_windows.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/pickup_log.h"

#include <charconv>
#include <chrono>

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

// The number of covers: the box's leading digits (0 without any).
long long CoversOf(const std::string& text) {
    // Reading stops at the first character that is not a digit, so "12a3" gives 12, while "-5" and
    // "abc" give 0. The sum has no overflow check of its own; the nine characters the covers box
    // accepts keep typed values far inside a long long.
    long long covers = 0;
    for (const char c : TrimBlanks(text)) {
        if (c < '0' || c > '9')
            break;
        covers = covers * 10 + (c - '0');
    }
    return covers;
}

// Whether the whole text, trimmed, reads as a number.
bool ReadsAsNumber(const std::string& text) {
    const std::string trimmed = TrimBlanks(text);
    double value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // All three tests are needed: blank text fails, a value out of a double's range reports an
    // error, and "12x" parses but leaves the end pointer short of the text's end. A leading plus
    // sign is not accepted by from_chars, so "+5" fails too.
    return !trimmed.empty() && error == std::errc() && end == trimmed.data() + trimmed.size();
}

} // namespace

frmPickupRunsheet::frmPickupRunsheet(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmPickupRunsheet"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      txtPBranch(add<ui::TextBox>("txtPBranch")),
      txtStaff(add<ui::TextBox>("txtStaff")),
      txtBranch(add<ui::TextBox>("txtBranch")),
      cmdFindBranch(add<ui::CommandButton>("cmdFindBranch")),
      txtPCode(add<ui::TextBox>("txtPCode")),
      txtPName(add<ui::TextBox>("txtPName")),
      cmdPartyFind(add<ui::CommandButton>("cmdPartyFind")),
      txtRemarks(add<ui::TextBox>("txtRemarks")),
      txtCovers(add<ui::TextBox>("txtCovers")),
      dtpPTime(add<ui::DatePicker>("dtpPTime")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      programFolder_(std::move(programFolder)) {
    setCaption("Pickup runsheet entry.");
    lblTitle.setCaption("Pickup Runsheet Entry");
    LayOut();
    Wire();
}

void frmPickupRunsheet::LayOut() {
    move(0, 0, 9600, 7200);
    lblTitle.move(240, 120, 4200, 375);
    constexpr FieldColumn kColumn{240, 1920, 420, 330};
    const FieldRow rows[] = {
        {"lblDate", "Pickup Date", &dtpDate, 1800},
        {"lblPBranch", "Pickup Branch", &txtPBranch, 1200},
        {"lblStaff", "Staff Name", &txtStaff, 3600},
        {"lblBranch", "Branch", &txtBranch, 1200, &cmdFindBranch, 420},
        {"lblPCode", "Party Code", &txtPCode, 1200, &cmdPartyFind, 420},
        {"lblPName", "Party Name", &txtPName, 3600},
        {"lblRemarks", "Remarks", &txtRemarks, 3600},
        {"lblCovers", "Total Covers", &txtCovers, 1200},
        {"lblPTime", "Pickup Time", &dtpPTime, 1500},
    };
    // The buttons and the grid hang off the bottom of the last row, so adding a field row moves
    // them down without further changes; the form's fixed height has to leave room for them.
    const int bottom = PlaceFieldRows(*this, kColumn, 720, rows).bottom;
    dtpDate.setFormat(ui::DateFormat::Custom);
    dtpDate.setCustomFormat("dd-MMM-yyyy");
    dtpPTime.setFormat(ui::DateFormat::Time);
    int left = kColumn.labelLeft;
    for (auto [button, caption] : {std::pair{&cmdNew, "&New"}, {&cmdSave, "&Save"}, {&cmdEdit, "&Edit"},
                                   {&cmdExit, "E&xit"}}) {
        button->setCaption(caption);
        button->move(left, bottom + 180, 1215, 450);
        // The step is the button width of 1215 plus a gap of 120, which puts the four buttons at
        // 240, 1575, 2910 and 4245.
        left += 1335;
    }
    for (ui::CommandButton* find : {&cmdFindBranch, &cmdPartyFind})
        find->setCaption("...");
    msgGrid.move(kColumn.labelLeft, bottom + 780, 9000, 1200);
    // These boxes are filled from code alone: the pickup branch from the shared branch code, the
    // others from the lists. Locking them keeps a typed code that is on no list out of the record.
    for (ui::TextBox* box : {&txtPBranch, &txtBranch, &txtPCode, &txtPName})
        box->setLocked(true);
    txtStaff.setMaxLength(50);
    txtRemarks.setMaxLength(100);
    // Nine digits at most, which also bounds the number CoversOf builds.
    txtCovers.setMaxLength(9);
}

void frmPickupRunsheet::Wire() {
    onLoad = [this] { Opening(); };
    WireHighlight({&txtStaff, &txtRemarks, &txtCovers});
    txtStaff.onKeyPress = [this](int& key) {
        if (key == Escape) {
            key = 0;  // the key going down went to Exit
            return;
        }
        if (key == Return) {
            key = 0;
            if (TrimBlanks(txtStaff.text()).empty())
                Say("Enter Staff Name", txtStaff);
            else
                FocusIfPossible(cmdFindBranch);
            return;
        }
        Capitalise(key);
    };
    txtRemarks.onKeyPress = [this](int& key) {
        if (key == Escape) {
            key = 0;
            return;
        }
        if (key == Return) {
            key = 0;
            FocusIfPossible(txtCovers);
            return;
        }
        Capitalise(key);
    };
    // Other keys pass unfiltered, letters included; the text is judged on Enter and again on
    // saving.
    txtCovers.onKeyPress = [this](int& key) {
        if (key == Escape) {
            key = 0;
        } else if (key == Return) {
            key = 0;
            CoversEntered();
        }
    };
    dtpPTime.onKeyDown = [this](int& key, int) {
        if (key != ui::key::Return)
            return;
        key = 0;
        // New disables Save, and this step enables it again. It has to come before the focus
        // moves, since a disabled button cannot take the focus.
        cmdSave.setEnabled(true);
        FocusIfPossible(cmdSave);
    };
    // This must follow the handler assignments above: WireEscToExit wraps the key-down handler it
    // finds, and a later plain assignment to dtpPTime.onKeyDown would drop the Esc handling.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&txtStaff, &txtRemarks, &txtCovers, &dtpPTime})
        WireEscToExit(*control);
    cmdNew.onClick = [this] { NewPickup(); };
    cmdFindBranch.onClick = [this] { FindBranch(); };
    cmdPartyFind.onClick = [this] { FindParty(); };
    cmdSave.onClick = [this] { SavePickup(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmPickupRunsheet::WireEscToExit(ui::Control& control) {
    // The earlier handler is moved into the new one and still gets every key except Esc. It may be
    // empty, hence the test before the call.
    auto down = std::move(control.onKeyDown);
    control.onKeyDown = [this, down = std::move(down)](int& key, int shift) {
        if (key == ui::key::Escape) {
            key = 0;
            FocusIfPossible(cmdExit);
            return;
        }
        if (down)
            down(key, shift);
    };
}

void frmPickupRunsheet::Opening() {
    LoadBackground(*this, programFolder_);
    const auto now = std::chrono::floor<std::chrono::seconds>(app().clock().now());
    dtpDate.setValue(std::chrono::floor<std::chrono::days>(now));
    txtPBranch.setText(gBranchCode);
    dtpPTime.setValue(now);
    // With the mode empty, SavePickup still prompts for missing fields but stores nothing.
    mode_.clear();
}

void frmPickupRunsheet::NewPickup() {
    mode_ = "New";
    // Flooring to days drops the time of day, leaving midnight of the current date.
    dtpDate.setValue(std::chrono::floor<std::chrono::days>(std::chrono::floor<std::chrono::seconds>(app().clock().now())));
    txtPBranch.setText(gBranchCode);
    cmdSave.setEnabled(false);
    cmdEdit.setEnabled(false);
    FocusIfPossible(txtStaff);
}

void frmPickupRunsheet::CoversEntered() {
    // Text is refused only when it has no leading count and is not a number either. "12 boxes"
    // passes as 12 and "abc" is refused; "0" passes here as a number, but SavePickup asks for the
    // covers again.
    if (CoversOf(txtCovers.text()) == 0 && !ReadsAsNumber(txtCovers.text())) {
        Say("Enter Numeric Value", txtCovers);
        return;
    }
    FocusIfPossible(dtpPTime);
}

void frmPickupRunsheet::FindBranch() {
    // Cleared first so that a choice left over from an earlier lookup is not taken for this one; a
    // blank first value afterwards means nothing was chosen.
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    // Emptied before the list opens, so leaving it without a choice leaves no branch, and saving
    // then stops at "Select Branch".
    txtBranch.setText("");
    frmHelp3 help(app());
    help.GridExecute(kPickupBranches, {}, "BranchCode", "BranchName", "", "Branch Master", "Branch Code",
                     "Branch Name", "", "VERURORAZIRIRE..BRANCHMASTER");
    if (TrimBlanks(gLookupValue1).empty())
        return;
    txtBranch.setText(gLookupValue1);
    FocusIfPossible(cmdPartyFind);
}

// The parties of the branch chosen, or of every branch before one is; the
// party's own branch replaces the one chosen.
void frmPickupRunsheet::FindParty() {
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    txtPCode.setText("");
    const std::string branch = TrimBlanks(txtBranch.text());
    FrmhelpNew help(app());
    // Query and parameters are picked by the same test and must change together: the query for one
    // branch gets the branch code, the other gets no parameters.
    help.GridExecute(branch.empty() ? kPickupParties : kPickupPartiesOfBranch,
                     branch.empty() ? db::Params{} : db::Params{branch}, "PartyCode", "PartyName", "BranchCode",
                     "Party Master", "Party Code", "Party Name", "Branch", 1300, 2700, 1300, "PartyMaster");
    if (TrimBlanks(gLookupValue1).empty())
        return;
    txtPCode.setText(gLookupValue1);
    txtPName.setText(gLookupValue2);
    txtBranch.setText(gLookupValue3);
    FocusIfPossible(txtRemarks);
}

// The checks run in the order the boxes are filled; before "&New" nothing
// is stored.
void frmPickupRunsheet::SavePickup() {
    const std::pair<ui::TextBox*, const char*> required[] = {{&txtStaff, "Enter Staff Name"},
                                                             {&txtPBranch, "Enter Pickup Branch"},
                                                             {&txtBranch, "Select Branch"},
                                                             {&txtCovers, "Enter No Of covers"},
                                                             {&txtPCode, "Select Party Code"}};
    for (const auto& [box, prompt] : required) {
        // Covers count as missing when they come to 0, the same reading that is stored below, so
        // "0" and "abc" are both refused. Covers stand before the party code in the table, so with
        // both missing the covers prompt is the one shown.
        const bool missing = box == &txtCovers ? CoversOf(box->text()) == 0 : TrimBlanks(box->text()).empty();
        if (missing) {
            Say(prompt, *box);
            return;
        }
    }
    if (mode_ != "New")
        return;
    Pickup pickup;
    pickup.date = FromLocal(dtpDate.value()).dateOnly();
    pickup.pickupBranch = TrimBlanks(txtPBranch.text());
    pickup.staffName = TrimBlanks(txtStaff.text());
    pickup.branch = TrimBlanks(txtBranch.text());
    pickup.partyCode = TrimBlanks(txtPCode.text());
    pickup.covers = CoversOf(txtCovers.text());
    // The time goes into the record as 24-hour text, such as "14:05:00", apart from the date,
    // which is cut to the day.
    pickup.time = ui::formatDateTime(dtpPTime.value(), "HH:mm:ss");
    pickup.remarks = TrimBlanks(txtRemarks.text());
    pickup.machine = gMachineId;
    pickup.user = gUserName;
    LogPickup(*gMainConnection, pickup);
}

void frmPickupRunsheet::Say(const std::string& prompt, ui::Control& focus) {
    // The message comes first, so the focus lands on the box to correct once the operator has
    // closed it.
    app().msgBox(prompt, ui::MsgIcon::Information);
    FocusIfPossible(focus);
}

} // namespace despatchly::runsheet
