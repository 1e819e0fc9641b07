/*
 * Corrects stored parcel manifest lines in a grid, cell by cell. Return leads from the date to the
 * branch, the sending station and the origin; the first two steps each fill the next list from
 * Run_HOTCManifest. The Edit button then turns the four fields into the filter behind rows_. A
 * cell edit passes through three handlers in turn: FilterGridKey sifts the keys, onBeforeColUpdate
 * keeps the old value, and CellAccepted checks the new one and hands the row to Write. The kept
 * values matter just between the before and after events of one edit.
 */
#include "manifests/frm_inc_mf_weight_edit.h"

#include "common/lookup_statement.h"
#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "manifests/entry_helpers.h"
#include "manifests/manifest_choice.h"
#include "manifests/scan_code.h"

#include <chrono>

namespace despatchly::manifests {

using namespace common;
using ui::key::Escape;
using ui::key::Return;
using ui::key::Up;

namespace {

// Shown when the date has no branches, and again when the date and branch together have no
// stations.
constexpr const char* kNoEntries = "There is No Incoming HOTC Entries In This Date";

struct Column {
    const char* caption;
    const char* field;
    int width;
    bool changeable;
};
// The order must agree with kOriginCol, kNumberCol, kWeightCol and kBranchCol, because GridFormat,
// the key filter and CellAccepted all pick a column by its index. A column made changeable here
// also needs a case in onBeforeColUpdate, or its edit is cancelled there.
constexpr Column kColumns[kParcelEditColumns] = {
    {"Sl No", "SerialNo", 900, false},     {"Origin", "Origin", 1200, true},   {"Con. No.", "ConsignmentNo", 1800, true},
    {"Weight", "Weight", 1600, true},      {"Status", "Status", 2300, false},  {"Remarks", "Remarks", 2300, false},
    {"Branch", "BranchCode", 1600, true}};

// Backspace and Return have to pass each character filter, or the operator could neither correct a
// cell nor finish it.
bool IsControlKey(int key) { return key == ui::ascii::Back || key == ui::ascii::Return; }

} // namespace

frmIncMFWeightEdit::frmIncMFWeightEdit(ui::Application& app, std::filesystem::path programFolder)
    : Form(app, "frmIncMFWeightEdit"),
      dtpEntryDate(add<ui::DatePicker>("dtpEntryDate")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      cboMFOrigin(add<ui::ComboBox>("cboMFOrigin")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      dgdIncMF(add<ui::DataGrid>("dgdIncMF")),
      programFolder_(std::move(programFolder)) {
    setCaption("Incoming Manifest HOTC Weight Entry.");
    dtpEntryDate.setFormat(ui::DateFormat::Custom);
    dtpEntryDate.setCustomFormat("dd-MMM-yyyy");
    cboBranch.setStyle(ui::ComboStyle::DropDownCombo);
    cboMFOrigin.setStyle(ui::ComboStyle::DropDownCombo);
    cmdEdit.setCaption("&Edit");
    cmdExit.setCaption("E&xit");
    ui::SetTabOrder({&dtpEntryDate, &cboBranch, &cboMFOrigin, &txtOrigin, &cmdEdit, &cmdExit, &dgdIncMF});
    LayOut();
    WireEvents();
}

// The grid sets the width of the form. The columns add up to 11700, the scroll bar room makes
// 12060, and a margin on both sides makes a form 12540 wide, so a changed column width carries
// through by itself.
void frmIncMFWeightEdit::LayOut() {
    constexpr int kMargin = 240, kGap = 120, kFieldLeft = 1800, kRowHeight = 420, kBoxHeight = 330;
    constexpr int kButtonWidth = 1215, kButtonHeight = 450, kScrollBarRoom = 360, kGridHeight = 5400;
    const FieldRow rows[] = {{"lblDate", "IMF Date", &dtpEntryDate, 1800},
                             {"lblBranch", "Branch Code", &cboBranch, 1800},
                             {"lblMFOrigin", "MF Origin", &cboMFOrigin, 1800},
                             {"lblOrigin", "Origin", &txtOrigin, 1800}};
    const int top = PlaceFieldRows(*this, {kMargin, kFieldLeft, kRowHeight, kBoxHeight}, 360, rows).bottom + kGap;
    // The beginning of an origin it lists the lines by.
    txtOrigin.setMaxLength(TextColumnWidth("Run_HOTCManifest", "Origin"));
    cmdEdit.move(kMargin, top, kButtonWidth, kButtonHeight);
    cmdExit.move(kMargin + kButtonWidth + kGap, top, kButtonWidth, kButtonHeight);
    int gridWidth = kScrollBarRoom;
    for (const Column& column : kColumns)
        gridWidth += column.width;
    const int gridTop = top + kButtonHeight + 2 * kGap;
    dgdIncMF.move(kMargin, gridTop, gridWidth, kGridHeight);
    move(0, 0, gridWidth + 2 * kMargin, gridTop + kGridHeight + kMargin);
}

void frmIncMFWeightEdit::WireEvents() {
    ui::Application& application = app();
    onLoad = [this] {
        // The picture is optional: without a program folder or without the file the form opens
        // plain.
        const auto background = programFolder_ / "BackScreen.jpg";
        if (!programFolder_.empty() && std::filesystem::is_regular_file(background))
            loadPicture(background.string());
        // Rounding down to whole days drops the time, so the picker starts at midnight of the
        // current day.
        const auto today = std::chrono::floor<std::chrono::days>(app().clock().now());
        dtpEntryDate.setValue(std::chrono::local_seconds{today});
    };
    OnGuardedKeyDown(application, dtpEntryDate, [this](int& keyCode) {
        if (keyCode == Escape) {
            FocusOn(cmdExit);
        } else if (keyCode == Return) {
            // An empty result leaves the focus on the date, so another day can be tried at once.
            if (ReplaceList(cboBranch, gMainConnection->query("SELECT DISTINCT BranchCode FROM Run_HOTCManifest WHERE "
                                                           "ManifestDate = ? ORDER BY BranchCode",
                                                           {PickerDay(dtpEntryDate)})))
                FocusOn(cboBranch);
            else
                app().msgBox(kNoEntries, ui::MsgIcon::Information);
        }
    });
    cboBranch.onKeyPress = [this](int& key) {
        if (key == ui::ascii::Escape) {
            key = 0;
            FocusOn(cmdExit);
        } else if (key == ui::ascii::Return) {
            // The key is cleared before the focus moves so that the Return is used up here.
            key = 0;
            const std::string branch = Trim(cboBranch.text());
            db::Params params{PickerDay(dtpEntryDate)};
            std::string sql = "SELECT DISTINCT Destination FROM Run_HOTCManifest WHERE ManifestDate = ?";
            // A blank branch leaves its condition out and lists the stations of the whole date.
            // The placeholder and its parameter are added together, which keeps their number and
            // order equal.
            if (!branch.empty()) {
                sql += " AND BranchCode = ?";
                params.push_back(branch);
            }
            if (ReplaceList(cboMFOrigin, gMainConnection->query(sql + " ORDER BY Destination", params))) {
                // The first station is preselected, so a second Return accepts it without a choice
                // from the list.
                cboMFOrigin.setListIndex(0);
                FocusOn(cboMFOrigin);
            } else {
                app().msgBox(kNoEntries, ui::MsgIcon::Information);
                FocusOn(dtpEntryDate);
            }
        }
    };
    cboMFOrigin.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Escape) {
            FocusOn(cmdExit);
        } else if (keyCode == Up && OnFirstItem(cboMFOrigin)) {
            keyCode = 0;
            FocusOn(dtpEntryDate);
        } else if (keyCode == Return) {
            keyCode = 0;
            // The station may not be left blank by Return: the focus stays here until there is a
            // text.
            if (!Trim(cboMFOrigin.text()).empty())
                FocusOn(txtOrigin);
        }
    };
    txtOrigin.onGotFocus = [this] { HighlightText(txtOrigin); };
    txtOrigin.onLostFocus = [this] { UnhighlightText(txtOrigin); };
    txtOrigin.onKeyPress = [](int& key) {
        // Small letters are raised before the test below, so 'a' (97) arrives in the box as 'A'
        // (65).
        if (key >= 'a' && key <= 'z')
            key -= 'a' - 'A';
        if (!((key >= 65 && key <= 122) || key == ' ' || key == ui::ascii::Back || key == ui::ascii::Return ||
              key == ui::ascii::Escape))
            key = 0;
    };
    txtOrigin.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Escape) {
            FocusOn(cmdExit);
        } else if (keyCode == Return) {
            keyCode = 0;
            FocusOn(cmdEdit);
        }
    };
    cmdEdit.onClick = [this] { LoadGrid(); };
    cmdExit.onClick = [this] { unload(); };
    dgdIncMF.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Escape)
            FocusOn(cmdExit);
    };
    dgdIncMF.onKeyPress = [this](int& key) { FilterGridKey(key); };
    // Runs before the new value is taken, the last moment at which the old one can be kept for
    // PutBack. Columns without a kept value are cancelled, a second bar behind the locking done in
    // GridFormat.
    dgdIncMF.onBeforeColUpdate = [this](int col, const std::string& oldValue, bool& cancel) {
        switch (col) {
        case kOriginCol: previousOrigin_ = oldValue; break;
        case kNumberCol: previousNumber_ = oldValue; break;
        case kWeightCol: previousWeight_ = oldValue; break;
        case kBranchCol: previousBranch_ = oldValue; break;
        default: cancel = true; break;
        }
    };
    dgdIncMF.onAfterColUpdate = [this](int col) { CellAccepted(col); };
}

void frmIncMFWeightEdit::GridFormat() {
    dgdIncMF.setColumnCount(kParcelEditColumns);
    for (int col = 0; col < kParcelEditColumns; ++col) {
        const Column& column = kColumns[col];
        // The last argument is the lock, hence the negated flag. The weight alone gets a format,
        // three decimals, the same precision CellAccepted compares weights at.
        dgdIncMF.setColumn(col, {column.caption, column.field, column.width, col == kWeightCol ? "0.000" : "",
                                 !column.changeable});
    }
}

void frmIncMFWeightEdit::LoadGrid() {
    // The filter is read from the screen once, here. Later changes to the fields do not touch the
    // listed rows until Edit is pressed again.
    rows_ = std::make_shared<ParcelLineRows>(
        *gMainConnection, ParcelLineFilter{PickerDay(dtpEntryDate), Trim(cboBranch.text()),
                                           Trim(cboMFOrigin.text()), Trim(txtOrigin.text())});
    dgdIncMF.setRowSource(rows_);
    GridFormat();
    // Starts on the last line; an empty list has no row to go to and is left as it is.
    if (dgdIncMF.rowCount() > 0)
        dgdIncMF.setRow(dgdIncMF.rowCount() - 1);
    FocusOn(dgdIncMF);
}

void frmIncMFWeightEdit::FilterGridKey(int& key) {
    // Escape is let through untouched, since leaving the grid is handled in onKeyDown.
    if (key == ui::ascii::Escape)
        return;
    switch (dgdIncMF.col()) {
    case kOriginCol:
        if (key >= 'a' && key <= 'z')
            key -= 'a' - 'A';
        if (!((key >= 'A' && key <= 'Z') || key == '/' || key == ' ' || IsControlKey(key)))
            key = 0;
        break;
    case kNumberCol:
        if (!((key >= '0' && key <= '9') || IsControlKey(key)))
            key = 0;
        break;
    case kWeightCol:
        if (!((key >= '0' && key <= '9') || key == '.' || IsControlKey(key)))
            key = 0;
        break;
    // Branch codes are not sifted by key, as CellAccepted looks the finished code up in
    // BranchMaster.
    case kBranchCol: break;
    default: key = 0; break;
    }
}

// Restores the value in rows_, not in the grid, which shows it after the next refresh. An empty
// previous text goes back as null, so a column that held nothing does not end up with an empty
// string.
void frmIncMFWeightEdit::PutBack(int row, int col, const std::string& previous) {
    rows_->setValue(row, col, previous.empty() ? std::nullopt : std::optional<std::string>(previous));
}

void frmIncMFWeightEdit::MoveRight() {
    // Wraps from the last column to the first: from column 6, (6 + 1) % 7 gives 0. The row stays
    // the same.
    dgdIncMF.setCol((dgdIncMF.col() + 1) % kParcelEditColumns);
    FocusOn(dgdIncMF);
}

// By now rows_ already holds the new value, so refusing it means putting the old one back. Most
// refusals still go on to Write with the restored value; a consignment number that already exists
// returns early and writes nothing.
void frmIncMFWeightEdit::CellAccepted(int col) {
    const int row = dgdIncMF.row();
    if (!rows_ || row < 0)
        return;
    try {
        const std::string value = Trim(rows_->value(row, col).value_or(""));
        switch (col) {
        case kOriginCol:
            if (value.empty())
                PutBack(row, col, previousOrigin_);
            MoveRight();
            break;
        case kNumberCol: {
            const auto number = StoredNumber(value);
            // A number that cannot be read, or zero, is replaced by the old one, and the cursor
            // stays in this column for another try.
            if (!number || *number == 0) {
                PutBack(row, col, previousNumber_);
                break;
            }
            // The number is looked up together with the origin now in the row, so an origin
            // corrected beforehand counts.
            const std::string origin = Trim(rows_->value(row, kOriginCol).value_or(""));
            if (ParcelConsignmentExists(*gMainConnection, origin, *number)) {
                app().msgBox("Consign No.: " + value + " Already Exist", ui::MsgIcon::Information);
                PutBack(row, col, previousNumber_);
                dgdIncMF.refresh();
                return;
            }
            MoveRight();
            break;
        }
        case kWeightCol: {
            const auto weight = db::Decimal::tryParse(value);
            const auto previous = db::Decimal::tryParse(Trim(previousWeight_));
            // A weight is refused when it is unreadable, zero or not storable. One equal to the
            // old weight at three decimals, such as 1.25 typed over 1.250, is also replaced by the
            // old text, so a mere difference in writing is no change.
            if (!weight || weight->units() == 0 || !StorableWeight(*weight) || (previous && weight->rescaled(3) == previous->rescaled(3)))
                PutBack(row, col, previousWeight_);
            MoveRight();
            break;
        }
        case kBranchCol:
            // A blank or unchanged code takes the old value back without a query; other codes must
            // exist in BranchMaster on the admin connection.
            if (value.empty() || value == Trim(previousBranch_)) {
                PutBack(row, col, previousBranch_);
            } else if (gAdminConnection->query("SELECT BranchCode FROM BranchMaster WHERE BranchCode = ?", {value})
                           .eof()) {
                app().msgBox("Enter Correct Branch Code", ui::MsgIcon::Information);
                PutBack(row, col, previousBranch_);
            }
            MoveRight();
            break;
        default: break;
        }
        // Reached by accepted and by restored values alike, after the switch has settled what the
        // row holds.
        Write(row);
    } catch (const std::exception& error) {
        // A failure in a lookup or in the store ends this edit only; the form stays open with the
        // focus on Exit.
        app().msgBox(std::string("Error: ") + error.what() + "\rOperation Terminated.Please Try Again.",
                     ui::MsgIcon::Information, "Error");
        dgdIncMF.refresh();
        FocusOn(cmdExit);
    }
}

void frmIncMFWeightEdit::Write(int row) {
    // A false result means the line was not stored, and the operator is told. The refresh follows
    // either way, so the grid shows what rows_ holds.
    if (!StoreParcelLine(*gMainConnection, *rows_, row, gUserName))
        app().msgBox(kLineChangedMessage, ui::MsgIcon::Information);
    dgdIncMF.refresh();
}

} // namespace despatchly::manifests
