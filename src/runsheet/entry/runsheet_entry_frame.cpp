/*
 * Gives the run sheet entry screens their common controls, key handling, line grid and recovery
 * after database errors. The constructor builds the controls and WireFrame ties their events to
 * virtual methods that each screen fills in. New goes through StartRunsheet, which puts the screen
 * back on a database error; work that may store a line goes through TakeLine, which rereads the
 * lines if an earlier store's outcome is unknown. documentCount_ links the parts: it is the number
 * of lines shown, and the next line goes in the row after it.
 */
#include "runsheet/entry/runsheet_entry_frame.h"

#include "common/decimal_fields.h"
#include "common/line_start.h"
#include "common/shared_state.h"
#include "platform/db/error.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/scanner_save.h"

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Escape;
using ui::ascii::Return;

// Members are initialised in the order the class declares them, with settings_ last. That is why
// area_ can still read the settings parameter, while the body must use settings_, the parameter
// having been moved from.
RunsheetEntryFrame::RunsheetEntryFrame(ui::Application& app, std::filesystem::path programFolder, Settings settings)
    : Form(app, settings.formName),
      lblTitle(add<ui::Label>("lblTitle")),
      txtAreaCode(add<ui::TextBox>("txtAreaCode")),
      lblAreaNameValue(add<ui::Label>("lblAreaNameValue")),
      lstAreaCode(add<ui::ListBox>("lstAreaCode")),
      txtStaffCode(add<ui::TextBox>("txtStaffCode")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      lblNoOfDocumentsValue(add<ui::Label>("lblNoOfDocumentsValue")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      fraContact(add<ui::Frame>("fraContact")),
      txtContact(add<ui::TextBox>("txtContact")),
      txtMobile(add<ui::TextBox>("txtMobile")),
      area_(txtAreaCode, lblAreaNameValue, lstAreaCode, txtStaffCode, cmdNew, settings.areaOrder, settings.areaRules),
      contact_(fraContact, txtContact, txtMobile, [this] { TakeLine([this] { ContactAccepted(); }); }),
      programFolder_(std::move(programFolder)),
      settings_(std::move(settings)) {
    setCaption("The Tarvolan - Delivery Run Sheet Entry Form");
    lblTitle.setCaption(settings_.title);
    lstAreaCode.setFontName("Courier New");
    for (auto [box, width] : {std::pair{&txtAreaCode, 10}, {&txtStaffCode, 30}, {&txtConsignmentNo, 20},
                              {&txtMobile, 10}})
        box->setMaxLength(width);
    fraContact.setCaption("Contact");
    cmdNew.setCaption("&New R.Sheet");
    cmdReturn.setCaption("E&xit");
    WireFrame();
}

// The handlers capture this and call the virtual methods when the event comes, by which time the
// derived screen is complete. Calling those methods directly here would not reach the derived
// overrides.
void RunsheetEntryFrame::WireFrame() {
    onLoad = [this] { Opening(); };
    // Runs on each activation, but the flag lets it move the focus just once after OpenBlank;
    // coming back to the form later leaves the focus alone.
    onActivate = [this] {
        if (focusNewOnShow_) {
            focusNewOnShow_ = false;
            Focus(cmdNew);
        }
    };
    cmdNew.onClick = [this] { StartRunsheet([this] { NewRunsheet(); }); };
    cmdReturn.onClick = [this] { unload(); };

    WireDecimalBox(txtWeight, 3);
    WireConsignmentKeyDown();
    WirePickList(lstAreaCode, txtAreaCode, [this] { area_.Picked(); });
    txtContact.onKeyPress = [this](int& key) {
        if (key == Return) {
            // Setting the key to 0 uses it up, so the box doesn't handle Enter as typed input as
            // well. The other key handlers here do the same.
            key = 0;
            contact_.NameEntered();
            return;
        }
        settings_.contactNameFilter(key);
    };
    txtMobile.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            contact_.NumberEntered();
            return;
        }
        settings_.contactNumberFilter(key);
    };
}

void RunsheetEntryFrame::WireConsignmentKeyDown() {
    txtConsignmentNo.onKeyDown = [this](int& key, int) {
        TakeLineOnKey(key, [this, &key] { ConsignmentKeyDown(key); });
    };
}

// The split keeps ordinary typing free of the read-back TakeLine may do, while keys that act on
// the run sheet get it before their handler runs.
void RunsheetEntryFrame::TakeLineOnKey(int key, const std::function<void()>& handler) {
    if ((key >= ui::key::F1 && key <= ui::key::F12) || key == ui::key::PageUp || key == ui::key::PageDown)
        TakeLine(handler);
    else
        handler();
}

// Esc is used up even with OnEsc::Nothing, and neither Esc nor Enter reaches the filter. An empty
// filter lets the remaining keys through unchanged. The handler keeps a reference to the box, so
// the box must live as long as its handler.
void RunsheetEntryFrame::WireHeaderBox(ui::TextBox& box, std::function<void(int&)> filter,
                                       std::function<void()> enter, OnEsc esc, ui::Control* up) {
    box.onKeyPress = [this, &box, filter = std::move(filter), enter = std::move(enter), esc](int& key) {
        if (key == Escape) {
            key = 0;
            if (esc == OnEsc::EmptyAndLeave)
                box.setText("");
            if (esc != OnEsc::Nothing)
                LeaveEntry();
            return;
        }
        if (key == Return) {
            key = 0;
            enter();
            return;
        }
        if (filter)
            filter(key);
    };
    if (up)
        WireUp(box, *up);
}

// Sets the box's onKeyDown, so a box wired here can't also keep another key-down handler; extra
// work for Up belongs in `also`, which runs before the focus moves.
void RunsheetEntryFrame::WireUp(ui::TextBox& box, ui::Control& target, std::function<void()> also) {
    box.onKeyDown = [this, &target, also = std::move(also)](int& key, int) {
        if (key != ui::key::Up)
            return;
        if (also)
            also();
        Focus(target);
    };
}

// Enter on a value BoxHoldsNumber turns down does nothing and leaves the focus where it is. The
// box emptied on Esc is passed separately because it need not be the one being typed in.
void RunsheetEntryFrame::WireNumberBox(ui::TextBox& box, int decimals, std::function<void()> enter,
                                       ui::TextBox& emptiedOnEsc, ui::Control* up) {
    box.onKeyPress = [this, &box, decimals, enter = std::move(enter), &emptiedOnEsc](int& key) {
        if (key == Escape) {
            key = 0;
            emptiedOnEsc.setText("");
            LeaveEntry();
        } else if (key == Return) {
            key = 0;
            if (BoxHoldsNumber(box.text(), decimals))
                enter();
        } else {
            FilterDecimalKey(key, box, decimals);
        }
    };
    if (up)
        WireUp(box, *up);
}

// Hiding the list after a choice is left to `picked`; only Esc hides it here.
void RunsheetEntryFrame::WirePickList(ui::ListBox& list, ui::TextBox& back, std::function<void()> picked) {
    list.onKeyPress = [this, &list, &back, picked = std::move(picked)](int& key) {
        if (key == Return) {
            key = 0;
            picked();
        } else if (key == Escape) {
            key = 0;
            list.setVisible(false);
            Focus(back);
        }
    };
}

// Call this after the boxes are placed, since the lists and hints take their positions from the
// boxes' tops. It also adds the hint labels, so it is meant to run once per form. With the area
// code at top 1000 the hints sit at 1000, 1420 and 1840.
void RunsheetEntryFrame::PlaceTypedEntryControls(int labelLeft, int fieldLeft, int boxHeight, int bottom,
                                                 std::initializer_list<ListUnder> lists) {
    cmdNew.move(labelLeft, bottom + 180, 1500, 450);
    cmdReturn.move(labelLeft + 1680, bottom + 180, 1215, 450);
    for (const ListUnder& under : lists) {
        under.list->setFontName("Courier New");
        under.list->move(fieldLeft, under.box->top() + boxHeight, 4500, 2400);
    }
    constexpr int kHintLeft = 7200;
    const std::pair<const char*, const char*> hints[] = {
        {"lblCurrentRunsheet", "F2 - Current R.Sheet"}, {"lblSelection", "F3 - Selection"}, {"lblSave", "F6 - Save"}};
    int top = txtAreaCode.top();
    for (const auto& [name, caption] : hints) {
        ui::Label& hint = add<ui::Label>(name);
        hint.setCaption(caption);
        hint.move(kHintLeft, top, 2700, 300);
        top += 420;
    }
}

void RunsheetEntryFrame::OpenBlank(std::initializer_list<ui::Control*> alsoHidden) {
    LoadBackground(*this, programFolder_);
    lblAreaNameValue.setCaption("");
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&lstAreaCode, &msgGrid, &fraContact})
        hidden->setVisible(false);
    for (ui::Control* hidden : alsoHidden)
        hidden->setVisible(false);
    // The focus waits for onActivate, because the form is not yet on screen while it loads.
    focusNewOnShow_ = true;
}

// Goes through the form's controls by kind, so text boxes a derived screen adds are covered
// without being listed. Buttons and lists keep their state.
void RunsheetEntryFrame::EnableControls(bool on) {
    for (const auto& control : controls())
        if (control->kind() == ui::ControlKind::TextBox)
            control->setEnabled(on);
}

// The zero count also makes the next ShowStoredLine lay out the grid afresh and start at row 1.
void RunsheetEntryFrame::RunSheetControlsClear() {
    txtAreaCode.setText("");
    txtStaffCode.setText("");
    lblAreaNameValue.setCaption("");
    lblNoOfDocumentsValue.setCaption("");
    documentCount_ = 0;
}

// New is enabled before it is given the focus, as a disabled control can't take it.
void RunsheetEntryFrame::LeaveEntry() {
    EnableControls(false);
    cmdNew.setEnabled(true);
    Focus(cmdNew);
}

// Catches database errors alone; any other exception passes through with the screen as the work
// left it. The grid's visibility is noted before the work starts, since afterwards it could no
// longer be told.
void RunsheetEntryFrame::StartRunsheet(const std::function<void()>& work) {
    // New lays the grid out and shows it before it reads.
    const bool gridShown = msgGrid.visible();
    try {
        work();
    } catch (const db::DbError&) {
        msgGrid.setVisible(gridShown);
        NewRefused();
        throw;
    }
}

// A wrong origin is the one refusal explained to the operator. After any refusal the box is
// emptied and focused for the next scan.
std::optional<CheckedCode> RunsheetEntryFrame::SplitScan(const std::string& scanned) {
    const CheckedCode code = CheckConsignmentCode(scanned, settings_.codeRules);
    if (code.verdict == CodeVerdict::Accepted)
        return code;
    if (code.verdict == CodeVerdict::WrongOrigin)
        Say("Enter Correct Origin");
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
    return std::nullopt;
}

void RunsheetEntryFrame::Grid_Format() {
    msgGrid.clear();
    msgGrid.setVisible(true);
    msgGrid.setRows(settings_.gridRows);
    // One column more than the settings list, for the blank column 0 of width 0.
    msgGrid.setCols(static_cast<int>(settings_.columns.size()) + 1);
    msgGrid.setTextMatrix(0, 0, "");
    msgGrid.setColWidth(0, 0);
    int col = 1;
    for (const GridColumn& column : settings_.columns) {
        msgGrid.setTextMatrix(0, col, column.caption);
        msgGrid.setColWidth(col++, column.width);
    }
}

// Column 0 is the answer when the screen doesn't show that value. Text written there stays out of
// sight, so ShowStoredLine needs no check of its own.
int RunsheetEntryFrame::ColumnOf(LineColumn shows) const {
    for (std::size_t at = 0; at < settings_.columns.size(); ++at)
        if (settings_.columns[at].shows == shows)
            return static_cast<int>(at) + 1;
    return 0;
}

void RunsheetEntryFrame::ShowLine(int row, const PendingLine& line) {
    int col = 1;
    for (const GridColumn& column : settings_.columns) {
        std::string cell;
        switch (column.shows) {
        case LineColumn::Serial: cell = std::to_string(line.serial); break;
        case LineColumn::Origin: cell = line.origin; break;
        case LineColumn::ConsignmentNo: cell = std::to_string(line.consignmentNo); break;
        case LineColumn::Weight: cell = line.weight; break;
        case LineColumn::Mobile: cell = line.mobile; break;
        case LineColumn::Consignee: cell = line.consignee; break;
        case LineColumn::Cod: cell = line.cod; break;
        case LineColumn::Pieces: cell = line.pieces; break;
        case LineColumn::Reason: cell = line.reason; break;
        }
        msgGrid.setTextMatrix(row, col++, cell);
    }
}

// The row is the serial number, not the position in the list, so a gap in the numbers leaves an
// empty row. With 3 rows and a line of serial 7, the grid first grows to 8 rows so that row 7
// exists, then to 9.
void RunsheetEntryFrame::ShowPendingLines(const std::vector<PendingLine>& lines) {
    Grid_Format();
    for (const PendingLine& line : lines) {
        if (line.serial >= msgGrid.rows())
            msgGrid.setRows(line.serial + 1);
        ShowLine(line.serial, line);
        msgGrid.setRows(msgGrid.rows() + 1);
    }
}

// With four lines shown, the new one gets row and serial 5 and the count becomes 5. The serial
// passed in is overwritten, so the caller must have stored the line under that same number.
void RunsheetEntryFrame::ShowStoredLine(PendingLine line, const std::string& numberText, bool& gridRefilled) {
    if (gridRefilled) {
        msgGrid.setRows(msgGrid.rows() + 1);
        gridRefilled = false;
    }
    // The first line of a run sheet clears what the grid still held; this must come before the row
    // is added, because Grid_Format resets the number of rows.
    if (documentCount_ == 0)
        Grid_Format();
    msgGrid.setRows(msgGrid.rows() + 1);
    const int row = documentCount_ + 1;
    line.serial = row;
    ShowLine(row, line);
    // Replaces the number ShowLine wrote, since turning an integer into text loses leading zeros:
    // a scan of 00123 would show as 123.
    msgGrid.setTextMatrix(row, ColumnOf(LineColumn::ConsignmentNo), numberText);
    ++documentCount_;
    lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
    msgGrid.setTopRow(row);
}

void RunsheetEntryFrame::StartContact() { contact_.Start(TrimBlanks(txtStaffCode.text())); }

// After a commit without an answer the screen may show 4 lines while the server holds 5, and the
// next line would take serial 5 a second time. Rereading before the handler corrects the count. If
// that read fails, the handler doesn't run and nothing is stored on a doubtful count.
void RunsheetEntryFrame::TakeLine(const std::function<void()>& handler) {
    BackToLineStartOnFailure(LineStartBox(), [&] {
        try {
            if (linesInDoubt_) {
                ShowStoredLines();
                // Cleared only after the reread has succeeded, so a failure leaves the doubt for
                // the next call.
                linesInDoubt_ = false;
            }
            handler();
        } catch (const db::DbError& error) {
            // A save keeps its own doubt.
            if (error.code() == db::DbError::Code::OutcomeUnknown && !dynamic_cast<const SaveInDoubt*>(&error))
                linesInDoubt_ = true;
            throw;
        }
    });
}

// The lines are read before the screen is touched, so a failed read leaves grid and count as they
// were. The count is the number of lines, which matches the last serial as long as the serials run
// from 1 without gaps. A screen without columns gets the count alone.
void RunsheetEntryFrame::ShowPendingLinesOf(const PendingOwner& owner) {
    const std::vector<PendingLine> lines = ReadPendingLines(*gMainConnection, owner);
    documentCount_ = static_cast<int>(lines.size());
    lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
    if (!settings_.columns.empty())
        ShowPendingLines(lines);
}

void RunsheetEntryFrame::Say(const std::string& prompt, const std::string& title) {
    app().msgBox(prompt, ui::MsgIcon::Information, title);
}

void RunsheetEntryFrame::Focus(ui::Control& control) { FocusIfPossible(control); }

} // namespace despatchly::runsheet
