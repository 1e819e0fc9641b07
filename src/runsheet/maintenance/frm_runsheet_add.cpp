/*
 * Adds lines to one saved run sheet, by hand or by scanner, and changes the delivery reason of a
 * consignment that turns out to be delivered already. FormLoad reads the run sheet chosen in
 * gSelectedRunsheetNo and gSelectedRunsheetDate into header_ and printed_, which steer the rest:
 * without a header neither add frame opens, and on a printed run sheet a scan needs a page. A scan
 * goes through ScanEntered, WeighScan, SaveRunsheetMasterAndDetails and StoreScan, and Refused
 * turns the verdicts of both checks into messages. The hand-add and delete frames are objects of
 * their own that report back through callbacks.
 */
#include "runsheet/maintenance/frm_runsheet_add.h"

#include "common/database_failure.h"
#include "common/field_rows.h"
#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "platform/db/error.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/maintenance/field_keys.h"
#include "runsheet/maintenance/saved_line_checks.h"

#include <cmath>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNoHeader = "There is no Area Code/Staff Code details";
constexpr const char* kKimbrelo = "Kimbrelo";

// Reads a box as a whole number; the save below treats a result of 0 as nothing picked.
std::int64_t BoxWhole(const std::string& text) { return TypedKey(text); }

// A line without a page gives empty text, so the message it goes into ends after "Page No.".
std::string PageText(const std::optional<std::int64_t>& page) { return page ? std::to_string(*page) : ""; }

} // namespace

// hand_ and delete_ must be initialised before the references fraDetails and fraDelete, which are
// taken from them; C++ follows the order of declaration in the class, not the order of this list.
// Both get lambdas instead of values, so they see the header and key as they are when used, not as
// they were before loading.
frmRunsheetAdd::frmRunsheetAdd(ui::Application& app, std::filesystem::path programFolder)
    : SavedRunsheetScreen(app, "frmRunsheetAdd"),
      // Each added line a group of its own; the header stamped with the PC's date.
      hand_(*this, 120, 5880, [this]() -> const std::optional<SavedRunsheet>& { return header_; },
            {.groupFromCount = true, .pcDateOnHeader = true}),
      delete_(*this, 120, 5880, [this] { return Key(); },
              {.logEntryType = std::string("RUNSHEET EDIT"), .stampHeader = false}),
      fraDetails(hand_.fraDetails),
      fraDelete(delete_.fraDelete),
      fraConsignmentScanner(add<ui::Frame>("fraConsignmentScanner")),
      txtfraDrsNo(add<ui::TextBox>("txtfraDrsNo")),
      txtPageNo(add<ui::TextBox>("txtPageNo")),
      cmdFindRSNo(add<ui::CommandButton>("cmdFindRSNo")),
      txtBarRSNo(add<ui::TextBox>("txtBarRSNo")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      txtfraConsignmentNo(add<ui::TextBox>("txtfraConsignmentNo")),
      cmdfraCancelScanner(add<ui::CommandButton>("cmdfraCancelScanner")),
      lblfraNoofDocsValue(add<ui::Label>("lblfraNoofDocsValue")),
      Frame1(add<ui::Frame>("Frame1")),
      txtDBranch(add<ui::TextBox>("txtDBranch")),
      txtDelvyRunsheetNo(add<ui::TextBox>("txtDelvyRunsheetNo")),
      txtDAreaName(add<ui::TextBox>("txtDAreaName")),
      txtDStaffName(add<ui::TextBox>("txtDStaffName")),
      dtpDDate(add<ui::DatePicker>("dtpDDate")),
      cboReason(add<ui::ComboBox>("cboReason")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      cmdDCancel(add<ui::CommandButton>("cmdDCancel")) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    // Both frames start hidden and disabled; OpenScanner and OpenStatusUpdate undo the two
    // settings together.
    for (ui::Frame* frame : {&fraConsignmentScanner, &Frame1}) {
        frame->setVisible(false);
        frame->setEnabled(false);
    }
    // The run sheet is read at load time, not here, so the selected number and date must be set
    // before the form loads.
    onLoad = [this] { FormLoad(); };
}

// The run sheet frame with its placeholders; the scanner frame below it.
void frmRunsheetAdd::LayOut() {
    LayOutTitle();
    lblRunsheetNoVal.setCaption("1234567890");
    lblfraRunsheetDateValue.setCaption("12-Oct-2002");
    lblfraAreaCodeValue.setCaption("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD");
    for (ui::Label* label : {&lblStaffCodevalue, &lblRunsheetModeVal, &lblLoad})
        label->setCaption("---");
    sheet_.lblKeyDelete.setVisible(false);

    LayOutScanner();
    LayOutStatusUpdate();
}

void frmRunsheetAdd::LayOutScanner() {
    // Placed at 120, 5880, the same spot as the hand-add and delete frames, which is why opening
    // one of the three hides the other two.
    fraConsignmentScanner.move(120, 5880, 6240, 2520);
    fraConsignmentScanner.setCaption("ADD(Scanner)");
    for (ui::TextBox* box : {&txtfraDrsNo, &txtPageNo, &txtBarRSNo, &txtWeight, &txtfraConsignmentNo})
        box->setMaxLength(20);
    // These three show the page picked in FindPage and are not typed into.
    for (ui::TextBox* box : {&txtfraDrsNo, &txtPageNo, &txtBarRSNo})
        box->setLocked(true);
    txtfraDrsNo.setEnabled(false);
    cmdFindRSNo.setCaption("...");
    const FieldRow rows[] = {{"lblfraDrsNo", " DRS No.", &txtfraDrsNo, 1500, &txtPageNo, 900},
                             {"lblBarRSNo", "Barcode DRS No.", &txtBarRSNo, 2400, &cmdFindRSNo, 450},
                             {"lblWeight", "Weight", &txtWeight, 1500},
                             {"lblfraConsignmentNo", "Consignment No", &txtfraConsignmentNo, 2400},
                             {"lblfraNoofDocs", "No. Of Docs.", &lblfraNoofDocsValue, 1200}};
    PlaceFieldRows(*this, {240, 1800, 420, 330, &fraConsignmentScanner}, 300, rows);
    lblfraNoofDocsValue.setCaption("-");
    cmdfraCancelScanner.setCaption("&Cancel");
    cmdfraCancelScanner.setContainer(&fraConsignmentScanner);
    cmdfraCancelScanner.move(4800, 1920, 1215, 450);
}

void frmRunsheetAdd::LayOutStatusUpdate() {
    // Stands beside the scanner frame, whose right edge is 120 + 6240 = 6360, so both can be seen
    // during a status update.
    Frame1.move(6480, 5880, 6600, 2520);
    Frame1.setCaption("Delivery Status Update");
    for (ui::TextBox* box : {&txtDBranch, &txtDelvyRunsheetNo, &txtDAreaName, &txtDStaffName}) {
        box->setMaxLength(20);
        box->setLocked(true);
        box->setEnabled(false);
    }
    dtpDDate.setFormat(ui::DateFormat::Custom);
    dtpDDate.setCustomFormat("dd-MMM-yyyy");
    cboReason.setStyle(ui::ComboStyle::DropDownList);
    // In a fixed-width font the entries' columns line up; the reason takes the last 10 characters
    // of an entry.
    cboReason.setFontName("Courier New");
    const FieldRow left[] = {{"lblDBranch", "Branch", &txtDBranch, 1500},
                             {"lblDelvyRunsheetNo", "Runsheet No.", &txtDelvyRunsheetNo, 1500},
                             {"lblDAreaName", "Area Name", &txtDAreaName, 1800}};
    const FieldRow right[] = {{"lblDStaffName", "Staff Name", &txtDStaffName, 1980},
                              {"lblDDate", "DRS Date", &dtpDDate, 1560}};
    const FieldRow reason[] = {{"lblReason", "Reason", &cboReason, 5160}};
    PlaceFieldRows(*this, {120, 1320, 380, 330, &Frame1}, 300, left);
    PlaceFieldRows(*this, {3360, 4500, 380, 330, &Frame1}, 300, right);
    // The top of 1440 is 300 + 3 * 380, so the reason forms a fourth row under the three on the
    // left.
    PlaceFieldRows(*this, {120, 1320, 380, 330, &Frame1}, 1440, reason);
    cmdUpdate.setCaption("Update");
    cmdUpdate.setContainer(&Frame1);
    cmdUpdate.move(3960, 1920, 1215, 450);
    cmdDCancel.setCaption("&Cancel");
    cmdDCancel.setContainer(&Frame1);
    cmdDCancel.move(5280, 1920, 1215, 450);
}

void frmRunsheetAdd::Wire() {
    dgdRunsheet.onKeyDown = [this](int& key, int) {
        if (key != ui::key::F1 && key != ui::key::F2)
            return;
        // The choice is read before the key is cleared: F2 opens the scanner frame, F1 the
        // hand-add frame.
        const bool scanner = key == ui::key::F2;
        key = 0;
        scanner ? OpenScanner() : OpenHandAdd();
    };
    // The grid is read again after a line is added by hand; cancelling changes nothing stored, so
    // it just returns the focus.
    hand_.onAdded = [this] { ReloadGrid(); };
    hand_.onCancel = [this] { dgdRunsheet.setFocus(); };
    delete_.onDeleted = [this] { LineDeleted(); };
    delete_.onClose = [this] { dgdRunsheet.setFocus(); };
    // A renamed consignee's line takes the highest group; later lines keep theirs.
    sheet_.WireCells([this]() -> const std::optional<SavedRunsheet>& { return header_; },
                     RenameRule::RaiseToHighest, [this] { unload(); });
    WireScannerBoxes(txtWeight, txtfraConsignmentNo, cmdfraCancelScanner);
    WireConsignmentBox(txtfraConsignmentNo, [this] { ScanEntered(); });
    cmdFindRSNo.onGotFocus = [this] { cmdFindRSNo.setBackColor(gfx::rgb(0, 255, 0)); };
    cmdFindRSNo.onLostFocus = [this] { cmdFindRSNo.setBackColor(gfx::rgb(255, 255, 192)); };
    cmdFindRSNo.onClick = [this] { FindPage(); };
    cmdfraCancelScanner.onClick = [this] {
        fraConsignmentScanner.setEnabled(false);
        fraConsignmentScanner.setVisible(false);
        dgdRunsheet.setFocus();
    };
    WireStatusUpdate();
}

void frmRunsheetAdd::WireStatusUpdate() {
    // Return accepts a reason that is not blank and moves on to the update button. Escape hides
    // the frame but keeps its contents, while the cancel button goes through CloseStatusUpdate,
    // which also clears them.
    cboReason.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            if (TrimBlanks(cboReason.text()).empty()) {
                app().msgBox("Select Any One Reason", ui::MsgIcon::Information);
                return;
            }
            cmdUpdate.setEnabled(true);
            cmdUpdate.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            txtfraConsignmentNo.setFocus();
            Frame1.setVisible(false);
        }
    };
    cmdUpdate.onClick = [this] { UpdateStatus(); };
    cmdDCancel.onClick = [this] { CloseStatusUpdate(); };
}

void frmRunsheetAdd::FormLoad() {
    printed_ = false;
    // The header goes first, since ReloadGrid uses it to decide whether cells may be edited.
    LoadHeader(gSelectedRunsheetNo);
    ReloadGrid();
    // addItem appends, so the list is expected to be empty at this point.
    for (const std::string& entry : ReasonEntries(*gMainConnection))
        cboReason.addItem(entry);
}

void frmRunsheetAdd::LoadHeader(long runsheetNo) {
    ReadHeader(runsheetNo);
    // A missing header is reported but does not stop the load: the lines are still shown, and the
    // functions that add lines check header_ for themselves.
    if (!header_)
        app().msgBox(kNoHeader, ui::MsgIcon::Information);
    // The date is passed without its time of day, as the key is a day.
    printed_ = RunsheetPrinted(*gMainConnection, {runsheetNo, gSelectedRunsheetDate.dateOnly()});
}

// Display-only unless cell changes were allowed, and never without a header.
void frmRunsheetAdd::ReloadGrid() { sheet_.ReadLines(Key(), cellEdits_ && header_); }

void frmRunsheetAdd::GridFormat() { sheet_.FormatGrid(cellEdits_ && header_); }

// Formats the grid again at once for lines already shown; the flag stays set, so later reloads
// keep the cells editable too.
void frmRunsheetAdd::AllowCellEdits() {
    cellEdits_ = true;
    GridFormat();
}

void frmRunsheetAdd::OpenScanner() {
    // A line added without its run sheet's header would have no area or staff.
    if (!header_) {
        app().msgBox(kNoHeader, ui::MsgIcon::Information);
        return;
    }
    for (ui::TextBox* box : {&txtfraConsignmentNo, &txtBarRSNo, &txtPageNo})
        box->setText("");
    fraDetails.setVisible(false);
    fraDelete.setVisible(false);
    fraConsignmentScanner.setEnabled(true);
    fraConsignmentScanner.setVisible(true);
    txtfraConsignmentNo.setEnabled(true);
    txtWeight.setEnabled(true);
    // Each opening starts from the default weight, shown with three decimals.
    txtWeight.setText(Fixed(gDefaultWeight, 3));
    // The element type is spelled out because the list mixes text boxes and a button, whose
    // pointer types differ, and a plain braced list would not compile.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&txtBarRSNo, &txtPageNo, &cmdFindRSNo})
        control->setEnabled(printed_);
    // On a printed run sheet the page has to be picked first; otherwise scanning can start at
    // once.
    if (printed_)
        cmdFindRSNo.setFocus();
    else
        txtfraConsignmentNo.setFocus();
    ShowCount();
}

void frmRunsheetAdd::OpenHandAdd() {
    if (!header_) {
        app().msgBox(kNoHeader, ui::MsgIcon::Information);
        return;
    }
    fraConsignmentScanner.setVisible(false);
    Frame1.setVisible(false);
    fraDelete.setVisible(false);
    hand_.Open();
}

// Does not ask for a header, unlike the two ways of adding; the frame gets the run sheet's key
// through the lambda given to delete_.
void frmRunsheetAdd::OpenDelete() {
    for (ui::Frame* frame : {&fraDetails, &fraConsignmentScanner, &Frame1})
        frame->setVisible(false);
    delete_.Open();
}

void frmRunsheetAdd::ShowCount() {
    // Counted in the database, not in the grid, so the figure is right even when the grid has not
    // been read again.
    lblfraNoofDocsValue.setCaption(std::to_string(SavedLineCount(*gMainConnection, Key())));
}

void frmRunsheetAdd::FindPage() {
    // The pick comes back through these globals; emptied first, a blank value afterwards means the
    // window was closed without a choice. The boxes are emptied as well, so an earlier page does
    // not survive a cancelled pick.
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    for (ui::TextBox* box : {&txtBarRSNo, &txtPageNo, &txtfraDrsNo})
        box->setText("");
    const SavedRunsheetKey key = Key();
    frmHelp3 help(app());
    help.GridExecute(kRunsheetPages, {key.date, static_cast<long long>(key.number)}, "BAR_RSNO", "PAGENO",
                     "RunsheetNo", "Runsheet Details", "Barcode DRS No", "Page No", "RS No.", "RunsheetDetails");
    if (TrimBlanks(gLookupValue1).empty())
        return;
    txtBarRSNo.setText(gLookupValue1);
    txtPageNo.setText(gLookupValue2);
    txtfraDrsNo.setText(gLookupValue3);
    txtfraConsignmentNo.setFocus();
}

bool frmRunsheetAdd::SeparateFunction(const ui::TextBox& box) { return KeepScannedCode(box.text()); }

// Gathers the boxes, the kept code and the workstation's values into one record. Call it after a
// code has been accepted, since std::stoll throws on text that does not start with a number.
ScannedAddition frmRunsheetAdd::Scan() const {
    ScannedAddition scan;
    scan.origin = mstrOrigin;
    scan.number = std::stoll(mstrConsignmentNo);
    scan.drsNo = BoxWhole(txtfraDrsNo.text());
    scan.pageNo = BoxWhole(txtPageNo.text());
    scan.barRsNo = BoxWhole(txtBarRSNo.text());
    scan.printed = printed_;
    // ScanEntered held the weight to the line's limit.
    scan.weight = BoxDecimal(txtWeight.text(), 3, kLineWeightWholeDigits).value_or(db::Decimal(0, 3));
    // One clock reading serves both the entry time and the PC date, so the two cannot fall on
    // different sides of midnight.
    const auto now = std::chrono::floor<std::chrono::seconds>(app().clock().now());
    scan.entryTime = ui::formatDateTime(now, "HH:mm:ss");
    scan.pcDate = FromLocal(now).dateOnly();
    scan.user = gUserName;
    scan.machine = gMachineId;
    scan.version = gAppVersion;
    return scan;
}

void frmRunsheetAdd::ScanEntered() {
    auto refuse = [this] {
        txtfraConsignmentNo.setText("");
        txtfraConsignmentNo.setFocus();
    };
    // The header is tested first, and a blank box is refused before the code is split.
    // SeparateFunction must succeed here because Scan reads the parts it keeps.
    if (!header_ || TrimBlanks(txtfraConsignmentNo.text()).empty() || !SeparateFunction(txtfraConsignmentNo))
        return refuse();
    // A weight out of range ends the scan but leaves the consignment code in its box, so
    // correcting the weight is enough.
    if (!BoxDecimalWithin(txtWeight, "Weight", 3, kLineWeightWholeDigits))
        return;
    // This first check comes before the page check and the save, so a consignment that cannot be
    // added is reported without asking for a page.
    const ScanOutcome outcome = WeighScan(*gMainConnection, *header_, Scan(), gLocalManifestCheck);
    if (Refused(outcome)) {
        // A delivered consignment's code stays for the status update.
        if (outcome.verdict != ScanVerdict::Delivered)
            refuse();
        ShowCount();
        return;
    }
    SaveRunsheetMasterAndDetails();
    ShowCount();
}

// Says why the month's lines keep the consignment off; false when they let it on.
bool frmRunsheetAdd::Refused(const ScanOutcome& outcome) {
    const FoundLine& line = outcome.line;
    const std::string runsheet = std::to_string(line.runsheetNo);
    switch (outcome.verdict) {
    case ScanVerdict::Added:
        return false;
    case ScanVerdict::NotOnLocalManifest:
        app().msgBox(LocalManifestText(mstrConsignmentNo), ui::MsgIcon::Information);
        return true;
    case ScanVerdict::SameRunsheet:
        app().msgBox("This Consignment No. is Already Exist in Same Runsheet. Serial No.: " +
                     std::to_string(line.serialNo) + " Page No." + PageText(line.pageNo));
        return true;
    case ScanVerdict::NoReason:
        app().msgBox("This Consignment No. is Already Exist in Runsheet No.:" + runsheet +
                     " DRS Date: " + FormatDay(line.runsheetDate, "dd-MMM-yyyy"));
        return true;
    case ScanVerdict::Transit:
    case ScanVerdict::Delivered:
        app().msgBox("This Consignment No. is Already Exist in Runsheet No.:" + runsheet + " RS Date: " +
                     FormatDay(line.runsheetDate, "yyyy-MM-dd") + " - DRS Status: " + line.reason);
        // A consignment in transit just gets the default weight put back; for a delivered one the
        // user is asked whether to change its status, and a yes opens the update frame with the
        // line found.
        if (outcome.verdict == ScanVerdict::Transit)
            txtWeight.setText(Fixed(gDefaultWeight, 3));
        else if (app().msgBox("Do You Want To Change the Delivery Status", ui::MsgIcon::Question, {},
                              ui::MsgButtons::YesNo, 2) == ui::MsgResult::Yes)
            OpenStatusUpdate(line);
        return true;
    }
    return true;
}

// Stores the scan that ScanEntered has let through and gets the scanner frame ready for the next
// one.
void frmRunsheetAdd::SaveRunsheetMasterAndDetails() {
    if (printed_) {
        // The barcode number is tested before the page. With both at 0 the first message appears;
        // with barcode 81 and page 0 the second; with both filled missing stays null and the save
        // goes on.
        const char* missing = BoxWhole(txtBarRSNo.text()) == 0 ? "Select Barcode DRS No."
                              : BoxWhole(txtPageNo.text()) == 0 ? "Select Barcode DRS No. and Page No"
                                                                : nullptr;
        if (missing) {
            app().msgBox(missing, ui::MsgIcon::Information);
            // This way out does not reach ResetScanner: the code has to be scanned again, but the
            // weight typed for it stays.
            txtfraConsignmentNo.setText("");
            cmdFindRSNo.setFocus();
            return;
        }
    }
    try {
        // StoreScan gives a verdict of its own, which can still refuse the line, so it goes
        // through Refused again. The grid is read again just when the line was added.
        if (!Refused(StoreScan(*gMainConnection, *header_, Scan(), gLocalManifestCheck)))
            ReloadGrid();
    } catch (const db::DbError& error) {
        app().msgBox(error.what(), ui::MsgIcon::Information, kKimbrelo);
    }
    // Runs whether the line was stored, refused or failed in the database.
    ResetScanner();
}

// After a scan that reached the save: ready for the next, on a new page pick.
void frmRunsheetAdd::ResetScanner() {
    txtWeight.setText(Fixed(gDefaultWeight, 3));
    // The page is cleared too, so on a printed run sheet the next scan is stopped by the save
    // until a page has been picked again.
    for (ui::TextBox* box : {&txtfraConsignmentNo, &txtBarRSNo, &txtPageNo})
        box->setText("");
    txtfraConsignmentNo.setFocus();
}

void frmRunsheetAdd::OpenStatusUpdate(const FoundLine& line) {
    txtDBranch.setText(line.branch);
    txtDelvyRunsheetNo.setText(std::to_string(line.runsheetNo));
    txtDAreaName.setText(line.areaName);
    txtDStaffName.setText(line.staff);
    dtpDDate.setValue(ToLocal(line.runsheetDate));
    // The date is part of the key UpdateStatus writes with, so it is shown but cannot be changed.
    dtpDDate.setEnabled(false);
    // The entry of the line's reason; the last one when none matches.
    int index = cboReason.listCount() - 1;
    for (int i = 0; i < cboReason.listCount(); ++i) {
        const std::string entry = cboReason.list(i);
        // The reason is cut from the end of the entry: one of 34 characters is read from position
        // 24, one of 10 or fewer is taken whole. The blanks are trimmed before comparing.
        if (TrimBlanks(entry.size() > 10 ? entry.substr(entry.size() - 10) : entry) == line.reason)
            index = i;
    }
    // With an empty list the index is -1 and no entry is selected.
    if (index >= 0)
        cboReason.setListIndex(index);
    Frame1.setEnabled(true);
    Frame1.setVisible(true);
    cboReason.setFocus();
}

void frmRunsheetAdd::CloseStatusUpdate() {
    for (ui::TextBox* box : {&txtDBranch, &txtDelvyRunsheetNo, &txtDAreaName, &txtDStaffName})
        box->setText("");
    // Index -1 leaves no reason selected, so the next update does not start from an old choice.
    cboReason.setListIndex(-1);
    Frame1.setEnabled(false);
    Frame1.setVisible(false);
    txtfraConsignmentNo.setFocus();
}

// Writes the chosen reason to the line shown in the frame. Two checks and a question come first,
// and each way out before the end leaves the frame open with its values.
void frmRunsheetAdd::UpdateStatus() {
    if (TrimBlanks(txtDelvyRunsheetNo.text()).empty()) {
        app().msgBox("Runsheet No. is Empty. Select/Enter Correct consignment No.", ui::MsgIcon::Information);
        return;
    }
    const std::string entry = cboReason.text();
    if (TrimBlanks(entry).empty()) {
        app().msgBox("Select Any One Reason", ui::MsgIcon::Information);
        cboReason.setFocus();
        return;
    }
    if (app().msgBox("Are You Sure Update Delivery Status", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2) !=
        ui::MsgResult::Yes) {
        cmdDCancel.setFocus();
        return;
    }
    // Cut the same way as in OpenStatusUpdate; the two must agree, or a stored reason would no
    // longer be matched to its entry.
    const std::string reason = TrimBlanks(entry.size() > 10 ? entry.substr(entry.size() - 10) : entry);
    try {
        // The run sheet number and date come from the frame, but the origin and number are those
        // kept from the last accepted scan, so the code must not be replaced while the frame is
        // open.
        UpdateDeliveryReason(*gMainConnection, {BoxWhole(txtDelvyRunsheetNo.text()), PickerDay(dtpDDate)},
                             TrimBlanks(mstrOrigin), BoxWhole(mstrConsignmentNo), reason, gUserName);
    } catch (const db::DbError& error) {
        common::TellDatabaseFailure(app(), error);
        return;
    }
    // Reached just after a successful write; a database failure returns earlier, so the user can
    // try again.
    CloseStatusUpdate();
}

} // namespace despatchly::runsheet
