/*
 * Records which undelivered documents a branch hands back for a run sheet date, and shows beside
 * them those still awaited. An entry runs from New through date, branch, receiver, remarks and
 * reason to the consignment box, where each Enter runs Scan; Esc in these fields leads back to
 * New. The chosen branch is kept in the caption of lblBranchCode, and the queries read it and the
 * date from the controls each time. Picking a listed branch either starts a new count of awaited
 * documents or reloads what was already received. edited_, awaitedDocs_ and lastSerialSaved_ carry
 * state between the handlers and are reset where a new branch or entry begins.
 */
#include "nondelivery/frm_non_del_received.h"

#include "common/entry_branch.h"
#include "common/entry_keys.h"
#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/key_actions.h"
#include "common/lookup_statement.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "nondelivery/non_del_received_store.h"
#include "platform/ui/application.h"
#include "runsheet/entry/box_values.h"
#include "shell/screen_registry.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

#include <array>

namespace despatchly::nondelivery {

using namespace common;
using printing::LeftField;
using runsheet::TrimBlanks;

namespace {

// List entries are built and cut apart by position, so these two widths are shared by the code
// that fills the lists and the code that reads them. A branch entry is 40 for the name, one blank
// and 10 for the code, 51 in all; a reason entry has the code first.
constexpr int kNameWidth = 40;
constexpr int kCodeWidth = 10;
// The newest rows are kept, since the query sorts by serial downwards: with serials 1 to 120 the
// grid shows 120 down to 71.
constexpr int kReceivedRowsShown = 50;
// The low byte is red and the high byte blue, so 0x00FFFF is red plus green.
constexpr ui::Color kLockFocused = 0x00FFFF;  // yellow
constexpr ui::Color kLockIdle = 0x0000FF;     // red

// The IN subquery keeps a branch to one entry however many run sheets it has on the date.
// LoadRunsheetBranches reads the fields by position: code, name, main branch flag.
constexpr const char* kRunsheetBranches =
    "SELECT BranchCode, BranchName, MainBranch FROM VERURORAZIRIRE..BranchMaster WHERE BranchCode IN "
    "(SELECT BranchCode FROM RunsheetMaster WHERE RunsheetDate = ?) ORDER BY BranchCode";
// Runs on gAdminConnection, unlike the other queries here, which go to gMainConnection.
constexpr const char* kBranchByName = "SELECT BranchCode, BranchName FROM BranchMaster WHERE BranchName = ?";
// The awaited documents: the branch's lines of the date with a reason, off
// the exception areas, not delivered ("DE") that day, not received that day
// by any branch and on no other branch's run sheet of the day.
constexpr const char* kAwaitedDocs =
    "SELECT d.Origin, d.ConsignmentNo, d.ReasonCode, d.Mobile_No FROM RunsheetDetails d "
    "JOIN RunsheetMaster m ON m.RunsheetNo = d.RunsheetNo AND m.RunsheetDate = d.RunsheetDate "
    "WHERE d.RunsheetDate = ? AND m.BranchCode = ? AND d.ReasonCode <> '' "
    "AND NOT EXISTS (SELECT 1 FROM RUN_LED_EXCEPTION_AREA e WHERE e.AreaCode = d.AreaCode) "
    "AND NOT EXISTS (SELECT 1 FROM RunsheetDetails x WHERE x.RunsheetDate = d.RunsheetDate "
    "AND x.ConsignmentNo = d.ConsignmentNo AND x.Origin = d.Origin AND x.ReasonCode = 'DE') "
    "AND NOT EXISTS (SELECT 1 FROM Run_NonDel_Received_Details r WHERE r.Received_Date = d.RunsheetDate "
    "AND r.ConsignmentNo = d.ConsignmentNo AND r.Origin = d.Origin) "
    "AND NOT EXISTS (SELECT 1 FROM RunsheetDetails o WHERE o.RunsheetDate = d.RunsheetDate "
    "AND o.ConsignmentNo = d.ConsignmentNo AND o.Origin = d.Origin AND NOT EXISTS (SELECT 1 FROM RunsheetMaster om "
    "WHERE om.RunsheetNo = o.RunsheetNo AND om.RunsheetDate = o.RunsheetDate AND om.BranchCode = m.BranchCode)) "
    "ORDER BY d.Origin, d.ConsignmentNo";
// Total and receiver are stored on the received rows themselves, so DISTINCT folds the repeated
// pair into one row.
constexpr const char* kReceivedTotals = "SELECT DISTINCT Total_Docs, ReceivedBy FROM Run_NonDel_Received_Details "
                                        "WHERE Received_Date = ? AND BranchCode = ?";
// The field order must match kReceivedColumns, because LoadReceivedDocs copies field n into column
// n.
constexpr const char* kReceivedRows =
    "SELECT SerialNo, Origin, ConsignmentNo, BranchCode, Remarks, Doc_Status, ReasonCode "
    "FROM Run_NonDel_Received_Details WHERE Received_Date = ? AND BranchCode = ? ORDER BY SerialNo DESC LIMIT ?";
// The '!' lets the pattern carry a typed % or _ as a plain character, so the escape character here
// must agree with the one PrefixPattern uses.
constexpr const char* kReasons =
    "SELECT ReasonCode, ReasonName FROM Run_ReasonMaster WHERE ReasonCode LIKE ? ESCAPE '!' ORDER BY ReasonCode";

struct Column {
    const char* heading;
    int width;
};
// The widths add up to 7950, which fits the 8400 of msgGrid without scrolling sideways.
constexpr std::array<Column, 7> kReceivedColumns = {{{"S.No", 500},
                                                     {"Origin", 850},
                                                     {"Con.No.", 1800},
                                                     {"Br Code", 1000},
                                                     {"Remarks", 1400},
                                                     {"Doc Status", 1500},
                                                     {"Reason", 900}}};
// One column more than kAwaitedDocs has fields: the first holds a running number that
// LoadPendingNonDeliveryDocs counts itself. The widths add up to 5850 of the 6360 in msgNonDelvy.
constexpr std::array<Column, 5> kAwaitedColumns = {
    {{"S.No", 500}, {"Origin", 950}, {"Con.No.", 1800}, {"Reason", 1000}, {"Mobile", 1600}}};

// Empties a grid and sets its headings; the column count comes from the array, so adding an entry
// there widens the grid.
template <std::size_t N>
void formatGrid(ui::FlexGrid& grid, const std::array<Column, N>& columns) {
    grid.clear();
    // One heading row and one blank row, which is what an empty result shows. The loaders write
    // their first record into that blank row and grow the grid from there.
    grid.setRows(2);
    grid.setCols(static_cast<int>(N));
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    for (int col = 0; col < static_cast<int>(N); ++col) {
        grid.setTextMatrix(0, col, columns[col].heading);
        grid.setColWidth(col, columns[col].width);
    }
    grid.setSelectionMode(ui::GridSelection::ByRow);
}

// Moves the ASCII letters a to z up, as 'a' (97) becomes 65, and passes every other key code
// through unchanged, so control keys survive it.
int upperKey(int key) { return key >= 'a' && key <= 'z' ? key - 32 : key; }

bool letterKey(int key) { return key >= 65 && key <= 122; }

} // namespace

frmBranchNonDelvyEntry::frmBranchNonDelvyEntry(ui::Application& app, gfx::Printers& printers,
                                               std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmBranchNonDelvyEntry"),
      lblTitle(add<ui::Label>("lblTitle")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdComplete(add<ui::CommandButton>("cmdComplete")),
      cmdCumulative(add<ui::CommandButton>("cmdCumulative")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")),
      dtpManifestDate(add<ui::DatePicker>("dtpManifestDate")),
      txtBranchName(add<ui::TextBox>("txtBranchName")),
      lstBranchName(add<ui::ListBox>("lstBranchName")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      txtReceivedBy(add<ui::TextBox>("txtReceivedBy")),
      txtRemarks(add<ui::TextBox>("txtRemarks")),
      txtReasonCode(add<ui::TextBox>("txtReasonCode")),
      txtReasonName(add<ui::TextBox>("txtReasonName")),
      lstReasonCode(add<ui::ListBox>("lstReasonCode")),
      chkReasonLock(add<ui::CheckBox>("chkReasonLock")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      txtMobileNo(add<ui::TextBox>("txtMobileNo")),
      lblSerialNoValue(add<ui::Label>("lblSerialNoValue")),
      lblDocs(add<ui::Label>("lblDocs")),
      lblStatus(add<ui::Label>("lblStatus")),
      lblNoOfDays(add<ui::Label>("lblNoOfDays")),
      lblSmsStatus(add<ui::Label>("lblSmsStatus")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      msgNonDelvy(add<ui::FlexGrid>("msgNonDelvy")),
      chkNonDel(add<ui::CheckBox>("chkNonDel")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblEscape(add<ui::Label>("lblEscape")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      Label7(add<ui::Label>("Label7")),
      fraCumulative(add<ui::Frame>("fraCumulative")),
      dtpPrintDate(add<ui::DatePicker>("dtpPrintDate")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      msgCum(add<ui::FlexGrid>("msgCum")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdCancel(add<ui::CommandButton>("cmdCancel")) {
    LayOut();
    Wire();
    // The screen opens empty and locked: the inputs stay disabled until StartReceiving enables
    // them, and the lists, key help and cumulative frame are hidden until needed.
    onLoad = [this] {
        setToday({&dtpPrintDate});
        loadBackground();
        ClearReceivingScreen();
        EnableReceivingInputs(false);
        for (ui::Control* hidden : std::initializer_list<ui::Control*>{&lstReasonCode, &lstBranchName, &fraIndicator,
                                                                        &fraCumulative})
            hidden->setVisible(false);
        chkReasonLock.setForeColor(kLockIdle);
    };
    // Complete is off on activation; TakeListedBranch turns it on once a branch has been picked.
    onActivate = [this] {
        cmdComplete.setEnabled(false);
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
    };
}

// The entry fields in one column with the branch and reason lists beside
// them, the counters to the right, the two grids side by side below, the
// buttons at the foot; the cumulative frame covers the grids when shown.
void frmBranchNonDelvyEntry::LayOut() {
    setCaption("Branch Non Delvy Docs Received Entry");
    fixSizeCentred(15360, 9240);
    lblTitle.setCaption("Branch Non Delvy Docs Received Entry");
    lblTitle.setFontBold(true);
    lblTitle.move(5400, 120, 4800, 375);
    dtpManifestDate.setFormat(ui::DateFormat::Custom);
    dtpManifestDate.setCustomFormat("dd-MMM-yyyy");
    txtConsignmentNo.setMaxLength(20);
    txtReasonCode.setMaxLength(10);
    txtBranchName.setMaxLength(50);
    txtReceivedBy.setMaxLength(50);
    txtRemarks.setMaxLength(100);
    chkReasonLock.setCaption("Reason Lock (F4 Key)");
    constexpr int kRowHeight = 400, kBoxHeight = 330;
    // Each row gives the label's name, its caption, the box and the box's width. The reason row
    // carries a second box for the name, and the lock's row has no label because the check box has
    // its own caption.
    const FieldRow fields[] = {
        {"lblDate", "Date", &dtpManifestDate, 1600},
        {"lblBranchName", "Branch Name", &txtBranchName, 3000},
        {"lblBranchCodeCaption", "Branch Code", &lblBranchCode, 1400},
        {"lblReceivedBy", "Received By", &txtReceivedBy, 3000},
        {"lblRemarks", "Remarks", &txtRemarks, 3000},
        {"lblReason", "Reason", &txtReasonCode, 900, &txtReasonName, 2040},
        {nullptr, nullptr, &chkReasonLock, 2600},
        {"lblConsignmentNo", "Con. No.", &txtConsignmentNo, 3000},
        {"lblMobileNo", "Mobile No", &txtMobileNo, 2000},
    };
    // The end of this column is kept, since the key help, the grids and the buttons are all placed
    // below it.
    const PlacedRows placed = PlaceFieldRows(*this, {240, 1560, kRowHeight, kBoxHeight}, 600, fields);
    // A font of equal character widths, so the padded name and code columns line up in the lists.
    for (ui::ListBox* list : {&lstBranchName, &lstReasonCode})
        list->setFontName("Courier New");
    lstBranchName.move(4800, 600, 5400, 1980);
    lstReasonCode.move(4800, 2600, 5400, 1500);
    const FieldRow counters[] = {
        {"lblSerialNo", "Serial No.", &lblSerialNoValue, 1000},
        {"lblTotDocs", "Tot. No. Docs", &lblDocs, 1000},
        {"lblNoDays", "No. Days", &lblNoOfDays, 1000},
    };
    PlaceFieldRows(*this, {10560, 12000, kRowHeight, kBoxHeight}, 600, counters);
    lblStatus.setFontBold(true);
    lblStatus.move(10560, 1920, 3600, 330);
    lblSmsStatus.move(10560, 2340, 3600, 330);
    chkNonDel.setCaption("&Display ND Details");
    chkNonDel.move(10560, 2760, 2400, 330);
    Label7.setCaption("Generate LM (RR docs)");
    Label7.setForeColor(0xC00000);
    Label7.move(10560, 3240, 2600, 330);
    int top = placed.bottom + 40;
    fraIndicator.move(240, top, 8400, 360);
    int left = 120;
    // The first entry spells out std::pair so that the plain braces after it can take the same
    // type.
    for (auto [label, caption] : {std::pair{&lblSelectGrid, "F3 - Select Grid"}, {&lblEdit, "F2 - Edit"},
                                  {&lblDelete, "F5 - Delete"}, {&lblEscape, "Esc - Cancel"}}) {
        // The labels belong to the frame, so hiding fraIndicator hides the whole key help at once.
        label->setContainer(&fraIndicator);
        label->setCaption(caption);
        label->move(left, 60, 2000, 255);
        left += 2200;
    }
    top += 420;
    msgGrid.move(240, top, 8400, 3300);
    // This label has no member of its own, so it is added by name here and fetched by the same
    // name to be placed.
    add<ui::Label>("lblNonDelvy").setCaption("Non Delivery Consignment Details");
    get<ui::Label>("lblNonDelvy").move(8760, top - 300, 4000, 285);
    msgNonDelvy.move(8760, top, 6360, 3300);
    LayOutCumulative();
    // Runs from 240 to 15120, the right edge of msgNonDelvy (8760 + 6360), so it covers both grids
    // exactly.
    fraCumulative.move(240, top, 14880, 3300);
    top += 3420;
    left = 2400;
    // Buttons of 1800 at a step of 2400 leave gaps of 600; they start at 2400, 4800, 7200 and
    // 9600.
    for (auto [button, caption] : {std::pair{&cmdNew, "&New"}, {&cmdComplete, "&Complete"},
                                   {&cmdCumulative, "C&umulative"}, {&cmdReturn, "E&xit"}}) {
        button->setCaption(caption);
        button->move(left, top, 1800, 450);
        left += 2400;
    }
}

// Connects the buttons and the fields down to the branch list; the later fields, the grid and the
// cumulative part have their own wiring methods, called at the end.
void frmBranchNonDelvyEntry::Wire() {
    cmdNew.onClick = [this] { StartReceiving(); };
    cmdReturn.onClick = [this] { unload(); };
    cmdComplete.onClick = [this] { Complete(); };
    Label7.onClick = [this] { OpenLocalManifestEntry(); };
    dtpManifestDate.onGotFocus = [this] { DefaultPickerDate(dtpManifestDate); };
    // Enter on the date goes to TakeDate, and a cancel to CancelReceivingEntry.
    WireEntryDateKeys(dtpManifestDate, [this] { TakeDate(); },
                      [this] { CancelReceivingEntry(); });
    for (ui::TextBox* box : {&txtBranchName, &txtRemarks, &txtReasonCode, &txtConsignmentNo}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    // Setting the key to 0 drops the character. Back, Return and Escape have to be let through
    // here, or correcting and leaving the box would stop working.
    txtBranchName.onKeyPress = [](int& key) {
        key = upperKey(key);
        if (!(letterKey(key) || key == ' ' || key == ui::ascii::Back || key == ui::ascii::Return ||
              key == ui::ascii::Escape))
            key = 0;
    };
    // Enter has two meanings: on an empty or blank box it opens the list like F3, otherwise it
    // looks up the typed name. The test for the empty box therefore has to come before the plain
    // Enter.
    txtBranchName.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Escape) {
            key = 0;
            txtBranchName.setText("");
            EnableReceivingInputs(false);
            cmdNew.setEnabled(true);
            cmdNew.setFocus();
        } else if (key == ui::key::F3 || (key == ui::key::Return && TrimBlanks(txtBranchName.text()).empty())) {
            key = 0;
            BranchListFromNameBox();
        } else if (key == ui::key::Return) {
            key = 0;
            TakeBranchByName();
        }
    };
    // Choosing an entry runs TakeListedBranch; leaving the list puts the focus back in the name
    // box.
    WireBranchListKeys(lstBranchName, [this] { TakeListedBranch(); },
                       [this] { txtBranchName.setFocus(); });
    WireEntryKeys();
    WireGridKeys();
    WireCumulative();
}

// Keys of the fields after the branch. Enter moves on and Up moves back one field. Handled keys
// are set to 0 so that they are not processed again after the focus has moved.
void frmBranchNonDelvyEntry::WireEntryKeys() {
    ui::Application& application = app();
    txtReceivedBy.onKeyPress = [](int& key) { key = upperKey(key); };
    txtReceivedBy.onKeyDown = [this, &application](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            // The receiver is required, and blanks alone do not count as one.
            if (TrimBlanks(txtReceivedBy.text()).empty()) {
                application.msgBox("Enter the Received By data", ui::MsgIcon::Information);
                txtReceivedBy.setFocus();
            } else {
                txtRemarks.setFocus();
            }
        } else if (key == ui::key::Up) {
            key = 0;
            txtBranchName.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            CancelReceivingEntry();
        }
    };
    txtRemarks.onKeyPress = [](int& key) { key = upperKey(key); };
    txtRemarks.onKeyDown = [this](int& key, int) {
        // Remarks may stay empty. Moving on shows the key help, which Up in the reason box hides
        // again.
        if (key == ui::key::Return) {
            key = 0;
            fraIndicator.setVisible(true);
            txtReasonCode.setFocus();
        } else if (key == ui::key::Up) {
            key = 0;
            txtReceivedBy.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            CancelReceivingEntry();
        }
    };
    // Unlike branch names, reason codes and names may contain digits.
    for (ui::TextBox* box : {&txtReasonCode, &txtReasonName}) {
        box->onKeyPress = [](int& key) {
            key = upperKey(key);
            const bool passes = key == ui::ascii::Escape || letterKey(key) || (key >= '0' && key <= '9') ||
                                key == ' ' || key == ui::ascii::Back || key == ui::ascii::Return;
            if (!passes)
                key = 0;
        };
    }
    // The list is narrowed on key release because the typed character is in the box by then; on
    // key down it would still be searching the old text. F4 is left out, as it belongs to the
    // reason lock.
    txtReasonCode.onKeyUp = [this](int& key, int) {
        if (key != ui::key::F4)
            LoadReasonList();
    };
    txtReasonCode.onKeyDown = [this](int& key, int) {
        switch (key) {
        // Enter takes the highlighted list entry, not the typed text; see TakeReason.
        case ui::key::Return:
            key = 0;
            TakeReason();
            break;
        case ui::key::Up:
            key = 0;
            lstReasonCode.setVisible(false);
            fraIndicator.setVisible(false);
            txtRemarks.setFocus();
            break;
        // From the reason box F4 moves to the lock check box, while in the consignment box it
        // flips the lock and leaves the focus where it is.
        case ui::key::F4:
            key = 0;
            chkReasonLock.setFocus();
            break;
        case ui::key::Escape:
            key = 0;
            CancelReceivingEntry();
            break;
        default:
            break;
        }
    };
    // The colour is the lock's focus mark: yellow while it has the focus, red otherwise.
    chkReasonLock.onGotFocus = [this] { chkReasonLock.setForeColor(kLockFocused); };
    chkReasonLock.onLostFocus = [this] { chkReasonLock.setForeColor(kLockIdle); };
    // Enter in this box runs Scan; the keys below are the ones that do something else.
    WireScanBoxEnter(txtConsignmentNo, [this] { Scan(); });
    txtConsignmentNo.onKeyDown = KeyActions({
        {ui::key::Up, [this] { txtReasonCode.setFocus(); }},
        {ui::key::F1,
         [this] {
             fraIndicator.setVisible(false);
             StartReceiving();
         }},
        {ui::key::F3,
         [this] {
             // The grid can be entered only once a serial is recorded in lastSerialSaved_;
             // LoadReceivedDocs sets it to 0 when the branch has no received rows.
             if (lastSerialSaved_ >= 1)
                 SelectGrid();
         }},
        {ui::key::F4, [this] { chkReasonLock.setChecked(!chkReasonLock.checked()); }},
        {ui::key::Escape, [this] { CancelReceivingEntry(); }},
    });
    chkNonDel.onKeyDown = [this](int& key, int) {
        // Enter fetches the awaited documents anew while the box is ticked, and is left alone
        // while it is not.
        if (key == ui::key::Return && chkNonDel.checked()) {
            key = 0;
            LoadPendingNonDeliveryDocs();
        }
    };
}

// Hands the grid's edit and delete actions to the shared key wiring, along with the consignment
// box. Hiding the keys brings the "F3 - Select Grid" hint back.
void frmBranchNonDelvyEntry::WireGridKeys() {
    WireEntryGridKeys(msgGrid, txtConsignmentNo,
                      {.edit = [this] { EditGridRow(); },
                       .remove = [this] { DeleteGridRow(); },
                       .hideKeys = [this] { ShowKeyHelp(false); }});
}

db::DateTime frmBranchNonDelvyEntry::ReceivingDate() const { return dateOf(dtpManifestDate); }

// The caption is the one place the chosen branch is kept, so clearing the label also clears the
// branch; until one is taken this is empty.
std::string frmBranchNonDelvyEntry::BranchCode() const { return TrimBlanks(lblBranchCode.caption()); }

// The date goes back to today and both grids to their headings. The reason lock is not touched, so
// it keeps its state from one entry to the next.
void frmBranchNonDelvyEntry::ClearReceivingScreen() {
    for (ui::TextBox* box :
         {&txtBranchName, &txtReceivedBy, &txtRemarks, &txtReasonCode, &txtReasonName, &txtConsignmentNo, &txtMobileNo})
        box->setText("");
    for (ui::Label* label : {&lblDocs, &lblStatus, &lblSerialNoValue, &lblBranchCode})
        label->setCaption("");
    setToday({&dtpManifestDate});
    FormatReceivedGrid();
    FormatNdDetailsGrid();
}

// The grid is switched together with the fields, so its rows cannot be edited or deleted outside
// an entry. The buttons are left to the callers.
void frmBranchNonDelvyEntry::EnableReceivingInputs(bool enabled) {
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &txtBranchName, &txtReceivedBy, &txtRemarks, &txtReasonCode, &txtReasonName, &txtConsignmentNo,
             &txtMobileNo, &dtpManifestDate, &msgGrid})
        control->setEnabled(enabled);
}

void frmBranchNonDelvyEntry::FormatReceivedGrid() {
    formatGrid(msgGrid, kReceivedColumns);
    // A freshly formatted grid has no row to act on, so the hints for editing, deleting and
    // leaving it are hidden.
    for (ui::Label* label : {&lblEscape, &lblEdit, &lblDelete})
        label->setVisible(false);
}

void frmBranchNonDelvyEntry::FormatNdDetailsGrid() { formatGrid(msgNonDelvy, kAwaitedColumns); }

// Ends the entry but keeps the texts on the screen; StartReceiving is what empties them. The
// edited row is let go first, so that it does not carry over into the next entry.
void frmBranchNonDelvyEntry::CancelReceivingEntry() {
    edited_.reset();
    EnableReceivingInputs(false);
    fraIndicator.setVisible(false);
    lstBranchName.setVisible(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

// "&New" and F1: an empty screen, the inputs open, the date to pick.
void frmBranchNonDelvyEntry::StartReceiving() {
    // The inputs are enabled before the focus goes to the date, which is one of them. New stays
    // off until the entry is cancelled or the window is activated again.
    edited_.reset();
    ClearReceivingScreen();
    EnableReceivingInputs(true);
    cmdNew.setEnabled(false);
    dtpManifestDate.setFocus();
}

void frmBranchNonDelvyEntry::TakeDate() {
    // At the main office a date outside the working month moves into it;
    // the next Enter takes it.
    if (MoveIntoWorkingMonth(dtpManifestDate))
        return;
    // The shared helper gets LoadRunsheetBranches as a callback whose result says whether the date
    // has any branches, and the cancel action next to it.
    ListBranchesOfDate(app(), {dtpManifestDate, txtBranchName, cmdReturn, [this] { return LoadRunsheetBranches(); },
                               [this] { CancelReceivingEntry(); }});
}

// Fills the branch list for the date and returns false, after a message, when no branch has a run
// sheet that day. The old list is then left as it was, since it is cleared only once rows are
// found.
bool frmBranchNonDelvyEntry::LoadRunsheetBranches() {
    db::Recordset rows = gMainConnection->query(kRunsheetBranches, {ReceivingDate()});
    if (rows.eof()) {
        app().msgBox("No Record Found", ui::MsgIcon::Information);
        // This can run while the name box is not able to take the focus, hence the test.
        if (txtBranchName.canFocusNow())
            txtBranchName.setFocus();
        return false;
    }
    lstBranchName.clear();
    for (; !rows.eof(); rows.moveNext()) {
        // Name first, padded to 40, then a blank and the code in 10; TakeListedBranch cuts the
        // entry at the same positions.
        const std::string item =
            LeftField(rows.field(1).asText(), kNameWidth) + " " + LeftField(rows.field(0).asText(), kCodeWidth);
        // A missing flag counts as not main. A main branch goes in at position 0, and as position
        // 0 is selected below, Enter alone picks it.
        const bool main = !rows.field(2).isNull() && rows.field(2).asInteger() != 0;
        lstBranchName.addItem(item, main ? 0 : -1);
    }
    lstBranchName.setVisible(true);
    lstBranchName.setListIndex(0);
    return true;
}

// Enter on an empty name box, or F3: the date's branches to pick from; none
// closes the window.
void frmBranchNonDelvyEntry::BranchListFromNameBox() {
    // The list is made visible and enabled before the load, since it takes the focus straight
    // afterwards.
    lstBranchName.setVisible(true);
    lstBranchName.setEnabled(true);
    if (LoadRunsheetBranches())
        lstBranchName.setFocus();
    else
        unload();
}

// Takes the highlighted branch and decides how the entry goes on: with nothing received yet the
// awaited documents are counted, otherwise the operator is asked whether to continue and the
// stored rows are loaded.
void frmBranchNonDelvyEntry::TakeListedBranch() {
    const int index = lstBranchName.listIndex();
    if (index < 0)
        return;
    cmdComplete.setEnabled(true);
    edited_.reset();
    // Brought to the full 51 characters before cutting, so that the first 40 are the name and the
    // last 10 the code. The utf8 helpers keep a character of several bytes in one piece.
    const std::string item = LeftField(lstBranchName.list(index), kNameWidth + 1 + kCodeWidth);
    lblBranchCode.setCaption(TrimBlanks(sys::utf8Last(item, kCodeWidth)));
    txtBranchName.setText(TrimBlanks(sys::utf8Substr(item, 0, kNameWidth)));
    lstBranchName.setVisible(false);
    FormatReceivedGrid();
    lblSerialNoValue.setCaption("");
    // Needed because LoadPendingNonDeliveryDocs leaves the count alone when it finds nothing;
    // without this the previous branch's number would be shown.
    awaitedDocs_ = 0;
    // A highest serial of 0 means that nothing has been received from this branch on the date.
    const int highest = HighestReceivedSerial(*gMainConnection, ReceivingDate(), BranchCode());
    if (highest == 0) {
        LoadPendingNonDeliveryDocs();
        lblDocs.setCaption(std::to_string(awaitedDocs_));
        txtReceivedBy.setFocus();
        return;
    }
    // If the operator declines, the method stops here: the branch stays filled in, but no rows are
    // loaded.
    if (!ContinueWithEntered(app(), lstBranchName, " " + std::to_string(highest)))
        return;
    lblSerialNoValue.setCaption(std::to_string(highest));
    // The total is read from the stored rows rather than counted again, because kAwaitedDocs
    // leaves out received documents: of 12 awaited with 5 received it would find 7.
    LoadReceivedDocs();
    if (chkNonDel.checked())
        LoadPendingNonDeliveryDocs();
    txtReceivedBy.setFocus();
}

// The typed name, without outer blanks, must equal a whole BranchName. On a match the box takes
// the stored spelling; on none, name and code are both emptied, so that no earlier branch code
// stays in force.
void frmBranchNonDelvyEntry::TakeBranchByName() {
    edited_.reset();
    db::Recordset rows = gAdminConnection->query(kBranchByName, {TrimBlanks(txtBranchName.text())});
    if (rows.eof()) {
        app().msgBox("Branch Name does not exist .....", ui::MsgIcon::Information, gCompanyName);
        txtBranchName.setText("");
        lblBranchCode.setCaption("");
        txtBranchName.setFocus();
        return;
    }
    txtBranchName.setText(rows.field(1).asText());
    lblBranchCode.setCaption(rows.field(0).asText());
    txtRemarks.setFocus();
}

bool frmBranchNonDelvyEntry::getBranchName(const std::string& branchCode) {
    return ShowBranchName(txtBranchName, branchCode);
}

// Fills the right-hand grid with what is still awaited for the date and branch, and notes how many
// there are.
void frmBranchNonDelvyEntry::LoadPendingNonDeliveryDocs() {
    FormatNdDetailsGrid();
    int row = 1;
    for (db::Recordset rows = gMainConnection->query(kAwaitedDocs, {ReceivingDate(), BranchCode()}); !rows.eof();
         rows.moveNext(), ++row) {
        // Row 0 is the heading, so record n goes into row n and the grid needs n + 1 rows.
        msgNonDelvy.setRows(row + 1);
        msgNonDelvy.setTextMatrix(row, 0, std::to_string(row));
        // Shifted by one column because column 0 holds the running number.
        for (int col = 0; col < 4; ++col)
            msgNonDelvy.setTextMatrix(row, col + 1, rows.field(col).asText());
    }
    // After the loop row is one past the last record, so three records leave it at 4 and the count
    // is 3. With no records the old count stays.
    if (row > 1)
        awaitedDocs_ = row - 1;
}

// Shows the stored total and receiver, then the newest received rows. With nothing stored, the two
// fields keep their contents and the grid shows its headings over a blank row.
void frmBranchNonDelvyEntry::LoadReceivedDocs() {
    const db::DateTime date = ReceivingDate();
    db::Recordset totals = gMainConnection->query(kReceivedTotals, {date, BranchCode()});
    if (!totals.eof()) {
        lblDocs.setCaption(totals.field(0).asText());
        txtReceivedBy.setText(totals.field(1).asText());
    }
    FormatReceivedGrid();
    int row = 1;
    for (db::Recordset rows = gMainConnection->query(kReceivedRows, {date, BranchCode(), kReceivedRowsShown});
         !rows.eof(); rows.moveNext(), ++row) {
        msgGrid.setRows(row + 1);
        for (int col = 0; col < 7; ++col)
            msgGrid.setTextMatrix(row, col, rows.field(col).asText());
    }
    // No record was read, so the serial is set to 0, which keeps F3 in the consignment box from
    // entering an empty grid.
    if (row == 1) {
        lastSerialSaved_ = 0;
        return;
    }
    // Row 1 holds the highest serial, so the latest document is the current row.
    msgGrid.setRow(1);
}

// Shows the number after the highest stored one: 8 after 7, and 1 when the branch has nothing yet.
// It only reads and displays, so the number is not reserved.
void frmBranchNonDelvyEntry::LoadNextSerialNo() {
    lblSerialNoValue.setCaption(
        std::to_string(HighestReceivedSerial(*gMainConnection, ReceivingDate(), BranchCode()) + 1));
}

// Lists the reasons whose code begins with the text in the box. Here the code comes first and the
// name second, the reverse of the branch list.
void frmBranchNonDelvyEntry::LoadReasonList() {
    lstReasonCode.clear();
    for (db::Recordset rows = gMainConnection->query(kReasons, {common::PrefixPattern(TrimBlanks(txtReasonCode.text()))}); !rows.eof();
         rows.moveNext())
        lstReasonCode.addItem(LeftField(rows.field(0).asText(), kCodeWidth) + " " +
                              LeftField(rows.field(1).asText(), kNameWidth));
    lstReasonCode.setVisible(true);
    // Selecting the first match lets Enter take it without a visit to the list.
    if (lstReasonCode.listCount() > 0)
        lstReasonCode.setListIndex(0);
}

// Takes over the highlighted reason: after typing "A", Enter picks the first code starting with A.
// When nothing matches, the box is emptied and keeps the focus, so scanning cannot go on with an
// unknown code.
void frmBranchNonDelvyEntry::TakeReason() {
    const int index = lstReasonCode.listIndex();
    if (lstReasonCode.listCount() == 0 || index < 0) {
        txtReasonCode.setText("");
        txtReasonCode.setFocus();
        return;
    }
    // Cut the other way round from a branch entry: the first 10 are the code, the last 40 the
    // name.
    const std::string item = LeftField(lstReasonCode.list(index), kCodeWidth + 1 + kNameWidth);
    txtReasonCode.setText(TrimBlanks(sys::utf8Substr(item, 0, kCodeWidth)));
    txtReasonName.setText(TrimBlanks(sys::utf8Last(item, kNameWidth)));
    // Enabled first, as the next line gives this box the focus.
    txtConsignmentNo.setEnabled(true);
    txtConsignmentNo.setFocus();
    lstReasonCode.setVisible(false);
}

// Switches between two sets of hints: the grid's own keys while it is in use, or the one key that
// leads into it.
void frmBranchNonDelvyEntry::ShowKeyHelp(bool gridState) {
    lblSelectGrid.setVisible(!gridState);
    for (ui::Label* label : {&lblEscape, &lblEdit, &lblDelete})
        label->setVisible(gridState);
}

// The label closes this window and opens the local manifest entry of the
// RR documents.
void frmBranchNonDelvyEntry::OpenLocalManifestEntry() {
    // Fetched before unload() so that nothing after the closing goes through this window any more.
    ui::Application& application = app();
    unload();
    shell::Screens::Of(application).open("frmLMEntry", ui::ShowMode::Modal);
}

} // namespace despatchly::nondelivery
