/*
 * Runs the entry screen that the local entry forms share: a date and a branch are chosen, codes
 * are scanned, and the lines stored from this PC are listed in a grid. Scan is the centre: it
 * checks code, branch, city and weight, then adds a line or, when edited_ holds one taken up from
 * the grid, saves the change through SaveEdit. kind_ names the table, statuses and summary, and
 * derived forms fill in the rest through overrides. SetUpFrame must run before keys and buttons
 * respond. Each store or delete reloads the grid, which also sets listedLines_.
 */
#include "local/local_entry_form.h"

#include "common/entry_branch.h"
#include "common/entry_grid_rows.h"
#include "common/entry_keys.h"
#include "common/focus_colors.h"
#include "common/key_actions.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "local/branch_list.h"
#include "local/branch_name_box.h"
#include "local/entry_key_legend.h"
#include "local/local_code.h"
#include "local/local_manifest_corrections.h"
#include "runsheet/entry/box_values.h"
#include "shell/server_values.h"

namespace despatchly::local {

using namespace common;
using runsheet::BoxNumber;
using runsheet::Fixed;
using runsheet::TrimBlanks;

namespace {

constexpr const char* kDefaultWeight = "0.250";
// The lines keep three decimals and seven digits before the point.
constexpr int kWeightWholeDigits = 7;
// How many lines LoadEntryGrid asks for while "Display All" is off; when it is ticked, 0 is passed
// instead.
constexpr int kLatestLines = 20;
constexpr int kGridRowsInView = 36;
bool MayDelete() { return gMainOffice && (gUserCategory == "Supervisior" || gUserCategory == "Administrator"); }

} // namespace

// Creates and formats the controls but wires none of them. The exit button takes its name from the
// kind, so that each form can have its own.
LocalEntryForm::LocalEntryForm(ui::Application& app, const char* name, const LocalEntryKind& kind,
                               gfx::Printers& printers)
    : Form(app, name),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpManifestDate(add<ui::DatePicker>("dtpManifestDate")),
      txtBranchName(add<ui::TextBox>("txtBranchName")),
      lstBranchName(add<ui::ListBox>("lstBranchName")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      txtRemarks(add<ui::TextBox>("txtRemarks")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      lblSerialNoValue(add<ui::Label>("lblSerialNoValue")),
      lblDisplay(add<ui::Label>("lblDisplay")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      chkDisplayAll(add<ui::CheckBox>("chkDisplayAll")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblEscape(add<ui::Label>("lblEscape")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      kind_(kind),
      exit_(add<ui::CommandButton>(kind.exitButton)),
      printers_(printers) {
    lblTitle.setFontBold(true);
    dtpManifestDate.setFormat(ui::DateFormat::Custom);
    dtpManifestDate.setCustomFormat("dd-MMM-yyyy");
    txtBranchName.setMaxLength(15);
    txtRemarks.setMaxLength(15);
    txtWeight.setMaxLength(15);
    cboStatus.setStyle(ui::ComboStyle::DropDownList);
    lstBranchName.setFontName("Courier New");
    for (const char* status : kind.statuses)
        cboStatus.addItem(status);
}

// Each block moves top on by its height and a gap. Started at 3460, the message stands at 3460,
// the legend at 3820, the grid at 4300 and the check box at 7360; the 7780 returned is free for
// the form's buttons.
int LocalEntryForm::SetUpFrame(int top) {
    lblDisplay.setForeColor(0x0000C0);
    lblDisplay.move(240, top, 10800, 300);
    top += 360;
    fraIndicator.move(240, top, 10800, 420);
    PlaceKeyLegend({fraIndicator, lblSelectGrid, lblEdit, lblDelete, lblEscape});
    top += 480;
    msgGrid.move(240, top, 10800, 3000);
    top += 3060;
    chkDisplayAll.setCaption("Display All");
    chkDisplayAll.move(240, top, 1800, 300);
    top += 420;

    onActivate = [this] {
        // Focusing New activates the window again while a closing look-up
        // window still heads the modal stack; that second activation has
        // nothing left to do.
        if (activating_)
            return;
        activating_ = true;
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
        activating_ = false;
    };
    cmdNew.onClick = [this] { StartEntry(); };
    exit_.onClick = [this] { unload(); };
    WireHeaderKeys();
    WireEntryKeys();
    WireScanBox();
    WireGrid();
    // Leaves the form at rest: fields empty and disabled, list and legend hidden, and New as the
    // way in. It comes after the wiring and placing above.
    ClearEntryScreen();
    EnableEntryFields(false);
    lstBranchName.setVisible(false);
    fraIndicator.setVisible(false);
    return top;
}

void LocalEntryForm::WireHeaderKeys() {
    WireEntryDateKeys(dtpManifestDate, [this] { FixManifestDate(); },
                      [this] { CancelEntry(); });
    WireBranchListKeys(lstBranchName, [this] { ChooseListedBranch(); }, [this] {
        txtBranchName.setEnabled(true);
        txtBranchName.setFocus();
    });
    for (ui::TextBox* box : {&txtBranchName, &txtRemarks, &txtConsignmentNo}) {
        // The lambdas copy the pointer, because the loop variable is gone by the time the box gets
        // the focus.
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    WireBranchNameBox(*this, {txtBranchName, lstBranchName, lblBranchCode, txtRemarks},
                      {.leave =
                           [this] {
                               EnableEntryFields(false);
                               cmdNew.setEnabled(true);
                               cmdNew.setFocus();
                           },
                       .listBranches = [this] { return LoadBranchList(); }});
}

void LocalEntryForm::WireEntryKeys() {
    ui::Application& application = app();
    txtRemarks.onKeyPress = [](int& key) { key = UpperKey(key); };
    txtRemarks.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            ShowLegend(false);
            // Return in the remarks box puts the status back to the first entry, so another status
            // has to be chosen after the remarks, by going Up from the scan box.
            cboStatus.setListIndex(0);
            txtConsignmentNo.setFocus();
        } else if (key == ui::key::Up) {
            key = 0;
            RemarksUp();
        } else if (key == ui::key::Escape) {
            key = 0;
            CancelEntry();
        }
    };
    cboStatus.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            txtConsignmentNo.setFocus();
        } else if (key == ui::key::Up) {
            key = 0;
            txtRemarks.setFocus();
        }
    };
    txtWeight.onKeyDown = [this, &application](int& key, int) {
        if (key != ui::key::Return)
            return;
        key = 0;
        // Blank and zero are both refused, and the default weight is put in, so that a second
        // Return passes.
        if (TrimBlanks(txtWeight.text()).empty() || BoxNumber(txtWeight.text()) == 0) {
            application.msgBox("Enter Weight", ui::MsgIcon::None, {}, ui::MsgButtons::AbortRetryIgnore);
            txtWeight.setText(kDefaultWeight);
            txtWeight.setFocus();
            return;
        }
        txtRemarks.setFocus();
    };
}

void LocalEntryForm::WireScanBox() {
    WireScanBoxEnter(txtConsignmentNo, [this] { Scan(); });
    txtConsignmentNo.onKeyDown = KeyActions(
        {
            {ui::key::Up,
             [this] {
                 fraIndicator.setVisible(false);
                 cboStatus.setFocus();
             }},
            {ui::key::Escape, [this] { CancelEntry(); }},
            {ui::key::F1,
             [this] {
                 fraIndicator.setVisible(false);
                 // F1 starts over without StartEntry: the screen is cleared first, which also
                 // drops a line taken up for editing, and the focus goes to the date so that a
                 // branch can be chosen again.
                 ClearEntryScreen();
                 EnableEntryFields(true);
                 cmdNew.setEnabled(false);
                 FormatEntryGrid();
                 dtpManifestDate.setFocus();
             }},
            {ui::key::F3,
             [this] {
                 // With no lines SelectGrid would put the selection on row 0, the headings.
                 if (listedLines_ > 0)
                     SelectGrid();
             }},
            {ui::key::F6, [this] { PrintSummary(); }},
        },
        [this](int& key) { ScanBoxKey(key); });
}

db::DateTime LocalEntryForm::ManifestDate() const {
    // The time of day is cut off because the result serves as a key for finding and storing lines.
    return runsheet::FromLocal(dtpManifestDate.value()).dateOnly();
}

// The label is the one source of the branch code for queries and stored lines; txtBranchName holds
// the name alone.
std::string LocalEntryForm::BranchCode() const { return TrimBlanks(lblBranchCode.caption()); }

void LocalEntryForm::ClearEntryScreen() {
    txtBranchName.setText("");
    txtRemarks.setText("");
    txtConsignmentNo.setText("");
    txtWeight.setText("");
    for (ui::TextBox* box : OwnBoxes())
        box->setText("");
    lblSerialNoValue.setCaption("");
    lblBranchCode.setCaption("");
    // Without this the next scan would be saved over the line taken up earlier instead of being
    // added.
    edited_.reset();
    dtpManifestDate.setValue(runsheet::ToLocal(shell::GetServerDate().dateOnly()));
    FormatEntryGrid();
}

void LocalEntryForm::EnableEntryFields(bool on) {
    // cboStatus and the branch list are not switched here and keep their state. OwnBoxes brings in
    // the boxes a derived form adds.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&txtBranchName, &txtRemarks, &txtConsignmentNo,
                                                                    &txtWeight, &dtpManifestDate, &msgGrid})
        control->setEnabled(on);
    for (ui::TextBox* box : OwnBoxes())
        box->setEnabled(on);
}

void LocalEntryForm::CancelEntry() {
    // Drops the pending edit but leaves the texts and the grid on screen; ClearEntryScreen is what
    // empties them.
    edited_.reset();
    EnableEntryFields(false);
    fraIndicator.setVisible(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

// The date is always the server's, whatever was picked.
void LocalEntryForm::FixManifestDate() {
    dtpManifestDate.setValue(runsheet::ToLocal(shell::GetServerDate().dateOnly()));
    ListBranchesOfDate(app(), {dtpManifestDate, txtBranchName, exit_, [this] { return LoadBranchList(); },
                               [this] { CancelEntry(); }});
}

bool LocalEntryForm::LoadBranchList() { return FillBranchList(app(), lstBranchName, txtBranchName, BranchRows()); }

void LocalEntryForm::ChooseListedBranch() {
    if (!TakeSelectedBranch(lstBranchName, txtBranchName, lblBranchCode))
        return;
    // Weight, focus and an empty grid are set up before the look-up, so that both early returns
    // below leave the screen ready for a first line.
    txtWeight.setText(kDefaultWeight);
    txtRemarks.setFocus();
    FormatEntryGrid();
    lblSerialNoValue.setCaption("");
    // Looks for lines of this PC on the date and branch. With none, or when the user declines to
    // continue, the serial stays blank and the grid empty.
    const std::optional<int> newest =
        NewestSerialOfMachine(kind_.table, *gMainConnection, ManifestDate(), BranchCode(), gMachineId);
    if (!newest)
        return;
    if (!ContinueWithEntered(app(), lstBranchName, std::to_string(*newest)))
        return;
    lblSerialNoValue.setCaption(std::to_string(*newest));
    LoadEntryGrid();
    txtWeight.setText(kDefaultWeight);
    txtRemarks.setFocus();
}

void LocalEntryForm::RefuseScan() {
    txtConsignmentNo.setText("");
    txtConsignmentNo.setFocus();
}

// Both new and edited lines are built here, so a field added to the line reaches both. With no
// status selected an empty one is stored, and LineType lets a derived form add its type.
LocalManifestLine LocalEntryForm::LineOnScreen(const runsheet::CheckedCode& code) const {
    return {ManifestDate(),
            code.origin,
            code.consignmentNo,
            BranchCode(),
            BoxNumber(txtWeight.text()),
            txtRemarks.text(),
            TrimBlanks(cboStatus.listIndex() < 0 ? "" : cboStatus.text()),
            LineType()};
}

void LocalEntryForm::Scan() {
    const std::string typed = txtConsignmentNo.text();
    if (TrimBlanks(typed).empty())
        return RefuseScan();
    // A wrong origin is told to the user; any other refusal just clears the box. None of the
    // refusals in this method touches edited_, so a bad code during an edit can be scanned again.
    const runsheet::CheckedCode code = CheckLocalCode(typed);
    if (code.verdict == runsheet::CodeVerdict::WrongOrigin) {
        app().msgBox("Enter Correct Origin", ui::MsgIcon::Information);
        return RefuseScan();
    }
    if (code.verdict != runsheet::CodeVerdict::Accepted)
        return RefuseScan();
    // Unlike RefuseScan, this leaves the scanned code in its box, so it can be entered again once
    // a branch is chosen.
    if (TrimBlanks(txtBranchName.text()).empty() || BranchCode().empty()) {
        app().msgBox("Select Branch", ui::MsgIcon::Information);
        txtBranchName.setEnabled(true);
        txtBranchName.setFocus();
        return;
    }
    db::Connection& month = *gMainConnection;
    // The origin of the code must be a known city code.
    if (month.query("SELECT CityCode FROM CityMaster WHERE CityCode = ?", {code.origin}).eof()) {
        lblDisplay.setCaption(code.origin + " - City Code Not in CityMaster");
        return RefuseScan();
    }
    // Comes before the range test, so that a weight filled in by the derived form is tested like a
    // typed one.
    LookUpWeight(code);
    if (!BoxDecimalWithin(txtWeight, "Weight", 3, kWeightWholeDigits))
        return;
    // An edit leaves before the duplicate test below, because a line whose code has not changed
    // would find itself there. EditLocalLine reports duplicates for edits.
    if (edited_)
        return SaveEdit(code);
    const std::string exists = "Consignment No. " + code.origin + " " + code.number + " Already Exists!";
    if (AlreadyListed(kind_.table, month, ManifestDate(), BranchCode(), code.origin, code.consignmentNo)) {
        lblDisplay.setCaption(exists);
        return RefuseScan();
    }
    // A provisional number, replaced by the one AddLocalLine returns. If the highest is 41, the
    // label shows 42; should another PC take 42 in between, the stored serial differs and is shown
    // instead.
    ShowNextSerialNo();
    lblDisplay.setCaption("");
    const std::optional<int> serial =
        AddLocalLine(kind_.table, month, LineOnScreen(code), gMachineId, gUserName, shell::GetServerDate());
    if (!serial) {
        // Another PC stored it since the test above.
        lblDisplay.setCaption(exists);
        return RefuseScan();
    }
    lblSerialNoValue.setCaption(std::to_string(*serial));
    // Runs before the reload, so that what a derived form changes in the stored lines is in the
    // grid that AfterStoredLine loads.
    AfterNewLine();
    AfterStoredLine();
}

void LocalEntryForm::AfterStoredLine() {
    LoadEntryGrid();
    txtWeight.setText(kDefaultWeight);
    // The derived form decides whether the remarks carry over to the next scan; weight and status
    // go back to their defaults either way.
    if (!KeepRemarks())
        txtRemarks.setText("");
    txtConsignmentNo.setText("");
    cboStatus.setListIndex(0);
    txtConsignmentNo.setFocus();
}

void LocalEntryForm::ShowNextSerialNo() {
    lblSerialNoValue.setCaption(
        std::to_string(HighestSerialNo(kind_.table, *gMainConnection, ManifestDate(), BranchCode()) + 1));
}

void LocalEntryForm::FormatEntryGrid() {
    msgGrid.clear();
    for (ui::Label* label : {&lblDelete, &lblEdit, &lblEscape})
        label->setVisible(false);
    // The misroute type is the ninth column. The heading and width arrays below hold nine entries,
    // so plain kinds use the first eight.
    const int cols = kind_.table.misroute ? 9 : 8;
    msgGrid.setVisible(true);
    // Row 0 is for headings and row 1 stays blank until a line is loaded. TakeUpLine and
    // DeleteGridLine know an empty row by its blank serial.
    msgGrid.setRows(2);
    msgGrid.setCols(cols);
    msgGrid.setFixedRows(1);
    msgGrid.setFixedCols(1);
    const char* headings[] = {"", "S.No", "Origin", "Con.No.", "Brn.Code", "Weight", "Remarks", "Status",
                              "Misroute Type"};
    const int widths[] = {0, 500, 850, 1800, 1000, 1000, 1800, 1600, 1600};
    for (int col = 0; col < cols; ++col) {
        msgGrid.setTextMatrix(0, col, headings[col]);
        msgGrid.setColWidth(col, widths[col]);
    }
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    // The grid is empty now, so the count has to follow, or F3 would select a row that is gone.
    listedLines_ = 0;
}

void LocalEntryForm::LoadEntryGrid() {
    FormatEntryGrid();
    const std::vector<ListedLine> lines = MachineLines(kind_.table, *gMainConnection, ManifestDate(), BranchCode(),
                                                       gMachineId, chkDisplayAll.checked() ? 0 : kLatestLines);
    int row = 1;
    for (const ListedLine& line : lines) {
        msgGrid.setTextMatrix(row, 1, std::to_string(line.serialNo));
        msgGrid.setTextMatrix(row, 2, line.origin);
        msgGrid.setTextMatrix(row, 3, std::to_string(line.consignmentNo));
        msgGrid.setTextMatrix(row, 4, line.branch);
        msgGrid.setTextMatrix(row, 5, Fixed(line.weight, 3));
        msgGrid.setTextMatrix(row, 6, line.remarks);
        msgGrid.setTextMatrix(row, 7, line.status);
        if (kind_.table.misroute)
            msgGrid.setTextMatrix(row, 8, line.type);
        // Adds the row for the next line before it is written, so one blank row is left at the
        // end: after 3 lines there are 5 rows, the headings, the lines and the blank.
        msgGrid.setRows(++row + 1);
    }
    listedLines_ = static_cast<int>(lines.size());
    // A long list is scrolled to its last line; with 40 lines the top row becomes 40.
    if (listedLines_ > kGridRowsInView)
        msgGrid.setTopRow(listedLines_);
}

void LocalEntryForm::ShowLegend(bool gridMode) {
    ShowKeyLegend({fraIndicator, lblSelectGrid, lblEdit, lblDelete, lblEscape}, gridMode);
}

void LocalEntryForm::PrintSummary() {
    // Without a branch nothing is counted and the summary gets 0 documents.
    const long long documents =
        BranchCode().empty() ? 0 : CountLines(kind_.table, *gMainConnection, ManifestDate(), BranchCode());
    // A true answer starts a new entry, which clears the screen; on false the current one stays as
    // it is.
    if (PrintManifestSummary(app(), printers_, kind_.summary, ManifestDate(), txtBranchName.text(), documents))
        StartEntry();
}

void LocalEntryForm::WireGrid() {
    WireEntryGridKeys(msgGrid, txtConsignmentNo,
                      {.edit = [this] { TakeUpLine(); },
                       .remove = [this] { DeleteGridLine(); },
                       .hideKeys = [this] { ShowLegend(false); }});
}

void LocalEntryForm::SelectGrid() {
    msgGrid.setRow(listedLines_);
    msgGrid.setFocus();
    ShowLegend(true);
}

bool LocalEntryForm::getBranchName(const std::string& branchCode) { return ShowBranchName(txtBranchName, branchCode); }

void LocalEntryForm::TakeUpLine() {
    const int row = msgGrid.row();
    if (TrimBlanks(msgGrid.textMatrix(row, 1)).empty())
        return;
    const std::string branch = msgGrid.textMatrix(row, 4);
    // Fills in the branch name as well, which Scan needs: it refuses a line while either name or
    // code is blank. Done first, so that a failure leaves edited_ untouched.
    if (!getBranchName(branch)) {
        app().msgBox("Invalid Branch Code ......", ui::MsgIcon::Information);
        return;
    }
    edited_ = TakeUpGridRow(msgGrid, row, branch, txtConsignmentNo, lblBranchCode);
    txtWeight.setText(msgGrid.textMatrix(row, 5));
    txtRemarks.setText(msgGrid.textMatrix(row, 6));
    // Last of the fields, for what a derived form has besides these, such as the misroute type in
    // column 8.
    TakeUpExtras(row);
    ShowLegend(false);
    txtConsignmentNo.setFocus();
}

void LocalEntryForm::SaveEdit(const runsheet::CheckedCode& code) {
    const TakenUpRow line = *edited_;
    // The copy above is used from here on. With edited_ cleared before the update, a duplicate
    // ends the edit and the next scan adds a new line.
    edited_.reset();
    const bool changed = code.origin != line.origin || code.number != line.number;
    // The stored line is found by its old branch and serial; LineOnScreen gives the new values,
    // which may name another branch.
    const EditResult result =
        EditLocalLine(kind_.table, *gMainConnection, {ManifestDate(), line.branch, line.serialNo}, LineOnScreen(code),
                      changed, gUserName, shell::GetServerDate());
    if (result == EditResult::Duplicate) {
        lblDisplay.setCaption("Consignment No. " + code.origin + " " + code.number + " Already Exists!");
        return RefuseScan();
    }
    if (changed)
        return AfterStoredLine();
    // An edit that kept the code clears the remarks without asking KeepRemarks, and leaves the
    // weight box alone.
    LoadEntryGrid();
    txtRemarks.setText("");
    txtConsignmentNo.setText("");
    cboStatus.setListIndex(0);
    txtConsignmentNo.setFocus();
}

void LocalEntryForm::DeleteGridLine() {
    const int row = msgGrid.row();
    if (TrimBlanks(msgGrid.textMatrix(row, 1)).empty())
        return;
    if (!MayDelete())
        return ShowLegend(false);
    if (!ConfirmRecordDelete(app())) {
        app().msgBox("Delete Process is Not Possible. Kindly Contact Head Office", ui::MsgIcon::Information);
        return;
    }
    // Serial and branch come from the grid row, the date from the picker. The consignment number
    // needs std::stoll, as 14 digits do not fit an int.
    const LineAddress address{ManifestDate(), msgGrid.textMatrix(row, 4), std::stoi(msgGrid.textMatrix(row, 1))};
    DeleteLocalLine(kind_.table, *gMainConnection, address, msgGrid.textMatrix(row, 2),
                    std::stoll(msgGrid.textMatrix(row, 3)), kind_.deletionEntryType);
    // Serials have moved: a line taken up before names another line now.
    edited_.reset();
    // Reloaded before ShowRowsLeft, which is handed listedLines_ and needs the count without the
    // deleted line.
    LoadEntryGrid();
    ShowRowsLeft(msgGrid, lblSerialNoValue, txtConsignmentNo, listedLines_);
    ShowLegend(false);
}

} // namespace despatchly::local
