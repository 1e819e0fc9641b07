/*
 * Records which numbered sheet each printed page of a run sheet went out on, and corrects a single
 * page's number later. Find builds one row of boxes per page; a number is typed or scanned, then
 * the page's first consignment proves that the sheet in hand is that page, after which the
 * following rows can be filled by counting on. Save writes all pages together. The edit frame asks
 * the same proof for one page and replaces its number. Both halves use ProvesPage; shown_,
 * pageCount_ and running_ belong to the upper half alone.
 */
#include "runsheet/preprint/screen_dates.h"
#include "common/typed_numbers.h"
#include "runsheet/preprint/frm_runsheet_bar_code.h"

#include "common/focus_colors.h"
#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "runsheet/entry/barcode_drs_number.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "shell/screen_registry.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace despatchly::runsheet {

using namespace common;

namespace {

// Run sheets of the date with printed lines that have no number yet.
constexpr const char* kRunsheetsToNumber =
    "SELECT DISTINCT m.RunsheetNo, m.AreaCode, a.AreaName FROM RunsheetMaster m "
    "INNER JOIN Run_AreaMaster a ON a.AreaCode = m.AreaCode WHERE m.RunsheetDate = ? AND EXISTS (SELECT 1 "
    "FROM RunsheetDetails d WHERE d.RunsheetNo = m.RunsheetNo AND d.RunsheetDate = m.RunsheetDate "
    "AND d.AreaCode = m.AreaCode AND d.PageNo IS NOT NULL AND d.PageNo <> 0 "
    "AND (d.Bar_RSNo IS NULL OR d.Bar_RSNo = 0)) ORDER BY m.RunsheetNo, m.AreaCode, a.AreaName";
constexpr const char* kNumberedBranches =
    "SELECT DISTINCT BranchCode FROM RunsheetDetails WHERE RunsheetDate = ? AND PageNo IS NOT NULL "
    "AND Bar_RSNo IS NOT NULL ORDER BY BranchCode";
// DISTINCT brings the lines of a page down to one row: a page of twenty lines under one number is
// listed once.
constexpr const char* kNumberedPages =
    "SELECT DISTINCT RunsheetNo, PageNo, Bar_RSNo FROM RunsheetDetails WHERE RunsheetDate = ? "
    "AND PageNo IS NOT NULL AND Bar_RSNo IS NOT NULL ORDER BY RunsheetNo, PageNo, Bar_RSNo";
constexpr const char* kNumberedPagesOfBranch =
    "SELECT DISTINCT RunsheetNo, PageNo, Bar_RSNo FROM RunsheetDetails WHERE RunsheetDate = ? "
    "AND PageNo IS NOT NULL AND Bar_RSNo IS NOT NULL AND BranchCode = ? ORDER BY RunsheetNo, PageNo, Bar_RSNo";

constexpr const char* kAlreadyExists = "This DRS No is Already Exists";
constexpr const char* kEnterNumber = "Enter Barcode DRS No.";
constexpr const char* kSaved = "Successfully Saved";
constexpr int kCtrlX = 24;

constexpr int kRowTop = 1935;
constexpr int kRowPitch = 350;
constexpr int kRowHeight = 285;

// Only a to z change; digits and control characters, among them Return and Ctrl+X, go through, so
// the callers can test them afterwards.
void upperCase(int& key) {
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
}

} // namespace

// Row 0 is made here and stays for the life of the form, as UnloadRows stops at row 1; Find and
// Save empty its boxes without asking whether a row exists. LayOut comes first, then the row, then
// its placing.
frmRunsheetBarCode::frmRunsheetBarCode(ui::Application& app, const std::filesystem::path& programFolder)
    : ui::Form(app, "frmRunsheetBarCode"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpRSDate(add<ui::DatePicker>("dtpRSDate")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      txtRSNo(add<ui::TextBox>("txtRSNo")),
      txtAreaName(add<ui::TextBox>("txtAreaName")),
      fraPages(add<ui::Frame>("fraPages")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      Command1(add<ui::CommandButton>("Command1")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      fraEdit(add<ui::Frame>("fraEdit")),
      dtpEditDate(add<ui::DatePicker>("dtpEditDate")),
      cmdBranchFind(add<ui::CommandButton>("cmdBranchFind")),
      txtBranch(add<ui::TextBox>("txtBranch")),
      cmdEditFind(add<ui::CommandButton>("cmdEditFind")),
      txtEditRSNo(add<ui::TextBox>("txtEditRSNo")),
      txtEditPNo(add<ui::TextBox>("txtEditPNo")),
      txtEditBarRSNo(add<ui::TextBox>("txtEditBarRSNo")),
      txtNewBarRSNo(add<ui::TextBox>("txtNewBarRSNo")),
      txtEditConNo(add<ui::TextBox>("txtEditConNo")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      cmdCancel(add<ui::CommandButton>("cmdCancel")) {
    LayOut();
    AddRow(0);
    PlaceRows();
    Wire();
    LoadBackground(*this, programFolder);
    onLoad = [this] {
        dtpRSDate.setValue(PcToday(this->app()));
        cmdSave.setEnabled(false);
        fraEdit.setEnabled(false);
        fraEdit.setVisible(false);
    };
}

void frmRunsheetBarCode::LayOut() {
    setCaption("Runsheet barcode scanning");
    move(0, 0, 9225, 10410);
    lblTitle.setCaption("Runsheet Barcode Scanning");
    lblTitle.setFontBold(true);
    lblTitle.move(240, 120, 6000, 375);
    struct Placed {
        const char* label;
        const char* caption;
        int left, top, width;
        ui::Control* field;
        int fieldLeft, fieldWidth;
        ui::Frame* frame;
    };
    const Placed placed[] = {
        {"lblRSDate", "Runsheet Date", 240, 600, 1440, &dtpRSDate, 1800, 1800, nullptr},
        {"lblRSNo", "Runsheet No.", 4560, 600, 1200, &txtRSNo, 5880, 1200, nullptr},
        {"lblAreaName", "Area Name", 4560, 1020, 1200, &txtAreaName, 5880, 3000, nullptr},
        {"lblEditDate", "Runsheet Date", 240, 360, 1440, &dtpEditDate, 1800, 1800, &fraEdit},
        {"lblBranch", "Branch", 3960, 360, 720, &txtBranch, 5280, 1200, &fraEdit},
        {"lblEditRSNo", "Runsheet No.", 240, 840, 1440, &txtEditRSNo, 2280, 1320, &fraEdit},
        {"lblEditPNo", "Page No.", 3960, 840, 840, &txtEditPNo, 4800, 900, &fraEdit},
        {"lblEditBarRSNo", "Barcode RS No.", 240, 1320, 1440, &txtEditBarRSNo, 2280, 1800, &fraEdit},
        {"lblNewBarRSNo", "Enter New Barcode RS No.", 240, 1800, 2400, &txtNewBarRSNo, 2760, 2400, &fraEdit},
        {"lblEditConNo", "Enter First Consignment No.", 240, 2280, 2400, &txtEditConNo, 2760, 2600, &fraEdit},
    };
    fraEdit.move(120, 6180, 8880, 3600);
    fraEdit.setCaption("Edit Barcode RS No.");
    for (const Placed& p : placed) {
        ui::Label& label = add<ui::Label>(p.label);
        label.setCaption(p.caption);
        label.move(p.left, p.top, p.width, 300);
        p.field->move(p.fieldLeft, p.top, p.fieldWidth, 330);
        // A null frame leaves the field on the form itself. For the others left and top count from
        // the frame's corner, so 360 in fraEdit is not 360 on the form.
        if (p.frame) {
            label.setContainer(p.frame);
            p.field->setContainer(p.frame);
        }
    }
    for (ui::DatePicker* picker : {&dtpRSDate, &dtpEditDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    for (ui::TextBox* box : {&txtRSNo, &txtAreaName, &txtBranch, &txtEditRSNo, &txtEditPNo, &txtEditBarRSNo})
        box->setLocked(true);
    cmdFind.setCaption("...");
    cmdFind.move(3720, 600, 420, 330);
    cmdBranchFind.setCaption("...");
    cmdBranchFind.setContainer(&fraEdit);
    cmdBranchFind.move(4800, 360, 420, 330);
    cmdEditFind.setCaption("...");
    cmdEditFind.setContainer(&fraEdit);
    cmdEditFind.move(1800, 840, 420, 330);
    cmdUpdate.setCaption("&Update");
    cmdUpdate.setContainer(&fraEdit);
    cmdUpdate.move(2760, 2880, 1215, 450);
    cmdCancel.setCaption("&Cancel");
    cmdCancel.setContainer(&fraEdit);
    cmdCancel.move(4200, 2880, 1215, 450);

    const struct {
        const char* name;
        const char* caption;
        int left, width;
    } headings[] = {{"lblPageNo", "Page No.", 210, 1140},
                    {"lblBarRSNo", "Barcode RS No.", 1515, 2325},
                    {"lblConsignNo", "Enter First Consignment No.", 4215, 2600}};
    for (const auto& h : headings) {
        ui::Label& label = add<ui::Label>(h.name);
        label.setCaption(h.caption);
        label.move(h.left, kRowTop - 375, h.width, 300);
    }
    // The frame is exactly kRowsShown pitches high. The headings above and the buttons below are
    // placed from the same constants and move with them; fraEdit has a fixed top of 6180 and does
    // not.
    fraPages.move(0, kRowTop, 6960, kRowPitch * kRowsShown);

    const struct {
        ui::CommandButton& button;
        const char* caption;
        int left, width;
    } buttons[] = {{cmdNew, "&New", 240, 1215},
                   {cmdSave, "&Save", 1560, 1215},
                   {cmdEdit, "&Edit", 2880, 1215},
                   {Command1, "Page Mapping for Added Consign Nos.", 4200, 3000},
                   {cmdExit, "E&xit", 7320, 1215}};
    for (const auto& b : buttons) {
        b.button.setCaption(b.caption);
        b.button.move(b.left, kRowTop + kRowPitch * kRowsShown + 150, b.width, 450);
    }
}

// Rows must be added in ascending order with no gap: `row` is the control index and also the
// position in rows_, and WireRow looks it up there, so the push comes first.
void frmRunsheetBarCode::AddRow(int row) {
    PageRow made{&add<ui::TextBox>("txtPageNo", row), &add<ui::TextBox>("txtBarRSNo", row),
                 &add<ui::TextBox>("txtConsignNo", row)};
    made.page->setLocked(true);
    for (ui::TextBox* box : {made.page, made.number, made.consignment}) box->setContainer(&fraPages);
    rows_.push_back(made);
    WireRow(row);
}

// The handlers keep the box pointer or the row number, not a reference into rows_: the vector may
// move its elements when later rows are added, which would leave such a reference dangling.
void frmRunsheetBarCode::WireRow(int row) {
    const PageRow& r = rows_[static_cast<std::size_t>(row)];
    for (ui::TextBox* box : {r.number, r.consignment}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    r.number->onKeyDown = [this](int& key, int) {
        if (key != ui::key::Escape) return;
        key = 0;
        cmdExit.setFocus();
    };
    r.number->onKeyPress = [this, row](int& key) {
        upperCase(key);
        if (key != ui::ascii::Return) return;
        key = 0;
        NumberEntered(row);
    };
    r.consignment->onKeyPress = [this, row](int& key) {
        upperCase(key);
        if (key == kCtrlX) {
            key = 0;
            cmdExit.setFocus();
            return;
        }
        if (key != ui::ascii::Return) return;
        key = 0;
        ConsignmentEntered(row);
    };
}

void frmRunsheetBarCode::UnloadRows() {
    // Goes from the last row down so that each pop_back drops the entry of the row just unloaded.
    // Row 0 keeps its boxes and their text; callers that want it blank empty it themselves.
    for (int row = pageRows() - 1; row >= 1; --row) {
        for (const char* name : {"txtPageNo", "txtBarRSNo", "txtConsignNo"}) unloadMember(name, row);
        rows_.pop_back();
    }
    firstShown_ = 0;
    PlaceRows();
}

// The rows from the first shown one on stand in the pages frame at their
// pitch; the others are hidden until they are scrolled into view.
void frmRunsheetBarCode::PlaceRows() {
    for (int row = 0; row < pageRows(); ++row) {
        // A row's place counted from the first shown one: with firstShown_ at 3, row 5 gets slot 2
        // and top 700. A negative slot lies above the view; hidden rows are all parked at top 0.
        const int slot = row - firstShown_;
        const bool shown = slot >= 0 && slot < kRowsShown;
        const PageRow& r = rows_[static_cast<std::size_t>(row)];
        const int top = (shown ? slot : 0) * kRowPitch;
        r.page->move(210, top, 1140, kRowHeight);
        r.number->move(1515, top, 2325, kRowHeight);
        r.consignment->move(4215, top, 2600, kRowHeight);
        for (ui::TextBox* box : {r.page, r.number, r.consignment}) box->setVisible(shown);
    }
}

// Scrolls just as far as needed before the focus moves, since PlaceRows hides rows out of view. A
// row above the view becomes the first shown, one below becomes the last: were ten rows shown,
// going to row 12 would make row 3 the first (12 - 10 + 1).
void frmRunsheetBarCode::FocusRow(ui::TextBox& box, int row) {
    if (row < firstShown_ || row >= firstShown_ + kRowsShown) {
        firstShown_ = row < firstShown_ ? row : row - kRowsShown + 1;
        PlaceRows();
    }
    box.setFocus();
}

void frmRunsheetBarCode::Wire() {
    dtpRSDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) cmdFind.setFocus();
        else if (key == ui::key::Escape) cmdExit.setFocus();
        else return;
        key = 0;
    };
    dtpEditDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) cmdBranchFind.setFocus();
        else if (key == ui::key::Escape) cmdCancel.setFocus();
        else return;
        key = 0;
    };
    for (ui::TextBox* box : {&txtNewBarRSNo, &txtEditConNo}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    txtNewBarRSNo.onKeyDown = [this](int& key, int) {
        if (key != ui::key::Escape) return;
        key = 0;
        cmdCancel.setFocus();
    };
    txtNewBarRSNo.onKeyPress = [this](int& key) {
        upperCase(key);
        if (key != ui::ascii::Return) return;
        key = 0;
        NewNumberEntered();
    };
    txtEditConNo.onKeyPress = [this](int& key) {
        upperCase(key);
        if (key == kCtrlX) {
            key = 0;
            cmdCancel.setFocus();
            return;
        }
        if (key != ui::ascii::Return) return;
        key = 0;
        EditConsignmentEntered();
    };
    cmdFind.onClick = [this] { Find(); };
    cmdSave.onClick = [this] { Save(); };
    cmdNew.onClick = [this] { New(); };
    cmdEdit.onClick = [this] { Edit(); };
    Command1.onClick = [this] { AddedConsignments(); };
    cmdExit.onClick = [this] { unload(); };
    cmdBranchFind.onClick = [this] { FindBranch(); };
    cmdEditFind.onClick = [this] { FindPage(); };
    cmdUpdate.onClick = [this] { Update(); };
    cmdCancel.onClick = [this] { Cancel(); };
}

void frmRunsheetBarCode::Tell(const std::string& message) { app().msgBox(message, ui::MsgIcon::Information); }

PrintedRunsheet frmRunsheetBarCode::Edited() const {
    return {TypedKey(txtEditRSNo.text()), PickedDay(dtpEditDate)};
}

void frmRunsheetBarCode::Find() {
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    // Ends any counting from the run sheet shown before; otherwise its numbers could be carried
    // into this one.
    running_ = 0;
    for (ui::TextBox* box : {&txtPageNo(0), &txtBarRSNo(0), &txtConsignNo(0)}) box->setText("");
    const db::DateTime date = PickedDay(dtpRSDate);
    frmHelp3 help(app());
    help.GridExecute(kRunsheetsToNumber, {date}, "RunsheetNo", "AreaCode", "AreaName", "Runsheet Master",
                     "Runsheet No", "Area Code", "Area Name", "RunsheetMaster");
    if (Trim(gLookupValue1).empty()) {
        txtRSNo.setText("");
        txtAreaName.setText("");
        shown_ = {};
        Tell("There is No Runsheet Details to Display");
        cmdFind.setFocus();
        return;
    }
    txtRSNo.setText(gLookupValue1);
    txtAreaName.setText(gLookupValue3);
    shown_ = {TypedKey(gLookupValue1), date};
    db::Connection& month = *gMainConnection;
    pageCount_ = PageCountOf(month, shown_);
    // The old rows go first, then one is added for each page after the first: three pages give
    // rows 0 to 2, with row 0 reused.
    UnloadRows();
    for (int row = 1; row < pageCount_; ++row) AddRow(row);
    PlaceRows();
    const std::map<int, PageFirstLine> firsts = FirstLinesOfPages(month, shown_);
    for (int row = 0; row < pageCount_; ++row) {
        txtPageNo(row).setText(std::to_string(row + 1));
        // The map goes by page number from 1, rows from 0. A page without an entry shows its page
        // number only.
        const auto first = firsts.find(row + 1);
        if (first == firsts.end()) continue;
        // The first page's consignment is left blank, as it has to be scanned to prove the sheet;
        // a number stored before is shown for any page that has one, the first included.
        if (row > 0) txtConsignNo(row).setText(first->second.code());
        if (first->second.barRsNo) txtBarRSNo(row).setText(std::to_string(*first->second.barRsNo));
    }
    FocusRow(txtBarRSNo(0), 0);
}

// Sorts a typed number by its holder. One on another run sheet is refused, a free one becomes the
// start for FillFrom, and one already on this run sheet is accepted without counting on. Empty
// input is ignored.
void frmRunsheetBarCode::NumberEntered(int row) {
    ui::TextBox& box = txtBarRSNo(row);
    if (Trim(box.text()).empty()) return;
    const std::optional<std::int64_t> number = BarcodeDrsNumber(box.text());
    if (!number) {
        Tell(kEnterNumber);
        box.setText("");
        return;
    }
    switch (HolderOfDrsNo(*gMainConnection, *number, shown_)) {
    case DrsNoHolder::Another:
        Tell(kAlreadyExists);
        box.setText("");
        return;
    case DrsNoHolder::Nobody: {
        const std::string text = Trim(box.text());
        box.setText(text.substr(static_cast<std::size_t>(FindFirstDigit(1, text) - 1)));
        running_ = *number;
        break;
    }
    case DrsNoHolder::ThisRunsheet:
        // The sheet the page went out on before: proving it goes on to the
        // next page, with no filling from an old number.
        running_ = 0;
        break;
    }
    FocusRow(txtConsignNo(row), row);
}

// The page is proved when origin and number of the scanned consignment both equal those of its
// first line in the database. `refusal` stays null only in that case. Text that was refused is
// cleared for the next scan; an empty box only gets the request.
bool frmRunsheetBarCode::ProvesPage(ui::TextBox& box, const PrintedRunsheet& runsheet, int page) {
    if (Trim(box.text()).empty()) {
        Tell("Enter the First Consignment No. Of This Delivery Runsheet");
        return false;
    }
    const std::optional<ScannedConsignment> scanned = ReadScannedConsignment(box.text());
    const char* refusal = nullptr;
    if (!scanned) {
        refusal = "Enter Correct ConsignmentNo";
    } else if (const auto first = FirstLineOfPage(*gMainConnection, runsheet, page); !first) {
        refusal = "Enter the First ConsignmentNo";
    } else if (first->origin != scanned->origin || first->consignmentNo != scanned->number) {
        refusal = "Enter the Correct First Consignment No.";
    }
    if (!refusal) return true;
    Tell(refusal);
    box.setText("");
    return false;
}

// Pages count from 1, hence row + 1. After the last page only saving is left; with no running
// number the next page is typed by hand, otherwise FillFrom goes on with the remaining pages.
void frmRunsheetBarCode::ConsignmentEntered(int row) {
    if (!ProvesPage(txtConsignNo(row), shown_, row + 1)) return;
    if (row == pageCount_ - 1) {
        cmdSave.setEnabled(true);
        cmdSave.setFocus();
    } else if (running_ == 0) {
        FocusRow(txtBarRSNo(row + 1), row + 1);
    } else {
        FillFrom(row);
    }
}

// The pages from `row` on take the running number and the numbers after it,
// until a number some line carries already.
void frmRunsheetBarCode::FillFrom(int row) {
    db::Connection& month = *gMainConnection;
    // Starts at `row` itself, which gets its own number again: from 500 on row 0 with three pages
    // the boxes show 500, 501 and 502.
    for (int k = row; k < pageCount_; ++k) {
        ui::TextBox& number = txtBarRSNo(k);
        number.setText(std::to_string(running_));
        // A range of one number. When it is in use the counting ends at this page: the box is
        // emptied for a number typed by hand, the rows above keep theirs, and Save is not enabled
        // here.
        if (FirstUsedDrsNo(month, running_, running_)) {
            running_ = 0;
            number.setText("");
            FocusRow(number, k);
            return;
        }
        // Not counted past the last page, so running_ ends as the last number tried.
        if (k < pageCount_ - 1) ++running_;
        if (const auto first = FirstLineOfPage(month, shown_, k + 1)) {
            txtConsignNo(k).setText(first->code());
            // A number stored for the page takes the place of the counted one; the count itself is
            // not affected and goes on from where it was.
            if (first->barRsNo) number.setText(std::to_string(*first->barRsNo));
        }
    }
    cmdSave.setEnabled(true);
    cmdSave.setFocus();
}

// All boxes are read again and must hold a number before anything is written. numbers[k] is the
// number of page k + 1, so the index SavePageNumbers gives back leads straight to the row it
// refused.
void frmRunsheetBarCode::Save() {
    std::vector<std::int64_t> numbers;
    for (int row = 0; row < pageCount_; ++row) {
        ui::TextBox& box = txtBarRSNo(row);
        const std::optional<std::int64_t> number = BarcodeDrsNumber(box.text());
        if (!number) {
            Tell(kEnterNumber);
            box.setText("");
            FocusRow(box, row);
            return;
        }
        // Catches the same number in two rows, which stands only on the screen so far: with 700 in
        // rows 0 and 2 the stop comes at row 2, and row 0 keeps it.
        if (std::ranges::find(numbers, *number) != numbers.end()) {
            Tell(kAlreadyExists);
            box.setText("");
            FocusRow(box, row);
            return;
        }
        numbers.push_back(*number);
    }
    // An empty result means saved. Otherwise it is the index of the number already taken, and the
    // early return keeps the rows for a correction.
    if (const std::optional<std::size_t> taken = SavePageNumbers(*gMainConnection, shown_, numbers)) {
        const int row = static_cast<int>(*taken);
        Tell(kAlreadyExists);
        txtBarRSNo(row).setText("");
        FocusRow(txtBarRSNo(row), row);
        return;
    }
    // Comes before New, which sets pageCount_ back to 1 and so expects row 0 alone to be left.
    UnloadRows();
    Tell(kSaved);
    cmdSave.setEnabled(false);
    New();
    txtAreaName.setText("");
    for (ui::TextBox* box : {&txtPageNo(0), &txtBarRSNo(0), &txtConsignNo(0)}) box->setText("");
    cmdNew.setFocus();
}

void frmRunsheetBarCode::New() {
    dtpRSDate.setValue(PcToday(app()));
    txtRSNo.setText("");
    txtAreaName.setText("");
    shown_ = {};
    pageCount_ = 1;
    running_ = 0;
    dtpRSDate.setFocus();
}

// Each opening starts blank, since Cancel only hides the frame. Update stays disabled until the
// page has been proved by its first consignment.
void frmRunsheetBarCode::Edit() {
    fraEdit.setEnabled(true);
    fraEdit.setVisible(true);
    for (ui::TextBox* box : {&txtEditRSNo, &txtBranch, &txtEditPNo, &txtEditBarRSNo, &txtNewBarRSNo, &txtEditConNo})
        box->setText("");
    cmdUpdate.setEnabled(false);
    dtpEditDate.setValue(PcToday(app()));
    dtpEditDate.setFocus();
}

void frmRunsheetBarCode::FindBranch() {
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    // A page chosen earlier may not belong to the new branch, so the page boxes are emptied with
    // it, even when no branch is then chosen.
    for (ui::TextBox* box : {&txtEditRSNo, &txtBranch, &txtEditPNo, &txtEditBarRSNo, &txtNewBarRSNo, &txtEditConNo})
        box->setText("");
    frmHelp3 help(app());
    help.GridExecute(kNumberedBranches, {PickedDay(dtpEditDate)}, "BranchCode", "", "", "Runsheet Master",
                     "Branch Name", "", "", "RunsheetDetails");
    if (Trim(gLookupValue1).empty()) return;
    txtBranch.setText(gLookupValue1);
    cmdEditFind.setFocus();
}

void frmRunsheetBarCode::FindPage() {
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    for (ui::TextBox* box : {&txtEditRSNo, &txtEditPNo, &txtEditBarRSNo, &txtNewBarRSNo, &txtEditConNo})
        box->setText("");
    const std::string branch = Trim(txtBranch.text());
    const db::DateTime date = PickedDay(dtpEditDate);
    frmHelp3 help(app());
    // Statement and parameters are picked by the same test, because the number of values has to
    // match the question marks: one without a branch, two with it.
    help.GridExecute(branch.empty() ? kNumberedPages : kNumberedPagesOfBranch,
                     branch.empty() ? db::Params{date} : db::Params{date, branch}, "RunsheetNo", "PageNo", "Bar_RSNo",
                     "Runsheet Master", "Runsheet No", "Page No", "Barcode RS No.", "RunsheetDetails");
    if (Trim(gLookupValue1).empty()) return;
    txtEditRSNo.setText(gLookupValue1);
    txtEditPNo.setText(gLookupValue2);
    txtEditBarRSNo.setText(gLookupValue3);
    txtNewBarRSNo.setFocus();
}

void frmRunsheetBarCode::NewNumberEntered() {
    if (Trim(txtNewBarRSNo.text()).empty()) return;
    const std::optional<std::int64_t> number = BarcodeDrsNumber(txtNewBarRSNo.text());
    if (!number) {
        Tell(kEnterNumber);
        txtNewBarRSNo.setText("");
        return;
    }
    // Any holder refuses the number here, the page's own run sheet included, unlike in
    // NumberEntered. The message names the run sheet.
    if (const std::optional<std::int64_t> holder = RunsheetCarrying(*gMainConnection, *number)) {
        Tell("This DRS No is Already Exists in " + std::to_string(*holder));
        txtNewBarRSNo.setText("");
        return;
    }
    txtEditConNo.setFocus();
}

void frmRunsheetBarCode::EditConsignmentEntered() {
    if (!ProvesPage(txtEditConNo, Edited(), BoxCount(txtEditPNo.text()))) return;
    cmdUpdate.setEnabled(true);
    cmdUpdate.setFocus();
}

// The number is read again because the box can be changed after the proof. ReplacePageNumber gets
// the old number besides run sheet and page; false is reported as a number in use.
void frmRunsheetBarCode::Update() {
    const std::optional<std::int64_t> number = BarcodeDrsNumber(txtNewBarRSNo.text());
    if (!number) {
        Tell(kEnterNumber);
        txtNewBarRSNo.setText("");
        txtNewBarRSNo.setFocus();
        return;
    }
    if (!ReplacePageNumber(*gMainConnection, Edited(), BoxCount(txtEditPNo.text()),
                           TypedKey(txtEditBarRSNo.text()), *number)) {
        Tell(kAlreadyExists);
        txtNewBarRSNo.setText("");
        txtNewBarRSNo.setFocus();
        return;
    }
    Tell(kSaved);
    cmdSave.setEnabled(false);
    for (ui::TextBox* box : {&txtEditPNo, &txtNewBarRSNo, &txtEditConNo, &txtEditBarRSNo}) box->setText("");
    cmdUpdate.setEnabled(false);
    txtEditPNo.setFocus();
}

void frmRunsheetBarCode::Cancel() {
    fraEdit.setEnabled(false);
    fraEdit.setVisible(false);
    cmdExit.setFocus();
}

void frmRunsheetBarCode::AddedConsignments() {
    // Opened by name through the screen registry, and modeless, so this screen can still be used
    // beside it.
    shell::Screens::Of(app()).open("frmBarCode_Scan", ui::ShowMode::Modeless);
}

} // namespace despatchly::runsheet
