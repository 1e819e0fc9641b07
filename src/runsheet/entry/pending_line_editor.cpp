/*
 * Shows a PC's pending run sheet lines in an editable grid over a screen, tests and stores each
 * changed cell, and deletes single lines through a small frame. Open sets the context and the row
 * source, and later queries, stores and deletions work with these. A cell edit passes through
 * BeforeColUpdate, which notes the old values, then AfterColUpdate, which has TestEdit judge the
 * change and StoreLine write the row. rows_ is shared with the grid, so replacing it must go
 * together with setRowSource.
 */
#include "runsheet/entry/pending_line_editor.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/db/lost_commit.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/party_lines.h"

#include <array>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNoEntriesAnywhere = "There is no Entries Available";
constexpr const char* kNoEntriesHere = "No Entries Available";
constexpr const char* kAlreadyExists = "Already Exists";
constexpr const char* kPartyTitle = "Kimbrelo";
constexpr const char* kNotFound = "Consignment Does Not Exists";
constexpr const char* kDeleteQuestion = "Are u Sure to Delete this Record";

struct GridHeading {
    const char* caption;
    const char* field;
};
// Indexed by grid column, so the order must agree with the column constants used in TestEdit and
// GridKeyPress.
constexpr std::array<GridHeading, kEditColumns> kHeadings = {{{"Origin", "Origin"},
                                                              {"Consign.No", "ConsignmentNo"},
                                                              {"Consignee Name", "ConsigneeName"},
                                                              {"Address1", "ConsigneeAddress1"},
                                                              {"Address2", "ConsigneeAddress2"},
                                                              {"Weight", "Weight"},
                                                              {"Mobile No", "Mobile_No"}}};

// Changes only a to z: 'b', 98, becomes 'B', 66, while digits, blanks and control keys pass
// unchanged.
int upper(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

// The number typed into the delete frame, read as the scan boxes read
// theirs; 0 for a text that holds none a line could carry.
std::int64_t BoxConsignmentNo(const std::string& text) {
    // The bound of 1e18 keeps the cast inside a 64-bit integer, whose largest value is about
    // 9.2e18. A fraction is cut off, so 123.7 gives 123, and a negative number gives 0.
    const double number = BoxNumber(text);
    return number >= 0 && number < 1e18 ? static_cast<std::int64_t>(number) : 0;
}

} // namespace

// Both frames start hidden: Open shows the grid's and F5 in the grid shows the delete frame.
// `closed` and `deleted` may be empty, as they are tested before they are called.
PendingLineEditor::PendingLineEditor(ui::Form& screen, ui::TextBox& scanBox, std::function<void()> closed,
                                     PendingLineEditorSettings settings, std::function<void()> deleted)
    : fraRunsheet(screen.add<ui::Frame>("fraRunsheet")),
      DGDRUNSHEET(screen.add<ui::DataGrid>("DGDRUNSHEET")),
      lblRunsheetEdit(screen.add<ui::Label>("lblRunsheetEdit")),
      lblPressF5(screen.add<ui::Label>("lblPressF5")),
      lblEscCancel(screen.add<ui::Label>("lblEscCancel")),
      lblfraRunsheetDateValue(screen.add<ui::Label>("lblfraRunsheetDateValue")),
      lblfraAreaCodeValue(screen.add<ui::Label>("lblfraAreaCodeValue")),
      lblStaffCodevalue(screen.add<ui::Label>("lblStaffCodevalue")),
      fraDelete(screen.add<ui::Frame>("fraDelete")),
      lblDeleteTitle(screen.add<ui::Label>("lblDeleteTitle")),
      txtFrameConsignmentNo(screen.add<ui::TextBox>("txtFrameConsignmentNo")),
      cboFrameOrigin(screen.add<ui::ComboBox>("cboFrameOrigin")),
      cmdDelete(screen.add<ui::CommandButton>("cmdDelete")),
      cmdCancel(screen.add<ui::CommandButton>("cmdCancel")),
      screen_(screen),
      scanBox_(scanBox),
      closed_(std::move(closed)),
      settings_(std::move(settings)),
      deleted_(std::move(deleted)) {
    AddLabels();
    WireGrid();
    WireDeleteFrame();
    fraRunsheet.setVisible(false);
    fraDelete.setVisible(false);
}

void PendingLineEditor::AddLabels() {
    fraRunsheet.move(240, 480, 15600, 6600);
    struct Placed {
        ui::Control* control;
        ui::Control* container;
        int left, top, width, height;
    };
    auto& dateCaption = screen_.add<ui::Label>("lblfraRunsheetDate");
    auto& areaCaption = screen_.add<ui::Label>("lblfraAreaCode");
    auto& staffCaption = screen_.add<ui::Label>("lblfraStaffCode");
    auto& numberCaption = screen_.add<ui::Label>("lblFrameConsignmentNo");
    auto& originCaption = screen_.add<ui::Label>("lblFrameOrigin");
    const Placed placed[] = {
        {&lblRunsheetEdit, &fraRunsheet, 120, 120, 2400, 300},
        {&dateCaption, &fraRunsheet, 120, 480, 1560, 300},
        {&lblfraRunsheetDateValue, &fraRunsheet, 1680, 480, 1500, 300},
        {&areaCaption, &fraRunsheet, 3300, 480, 600, 300},
        {&lblfraAreaCodeValue, &fraRunsheet, 3900, 480, 2700, 300},
        {&staffCaption, &fraRunsheet, 6720, 480, 720, 300},
        {&lblStaffCodevalue, &fraRunsheet, 7440, 480, 3000, 300},
        {&DGDRUNSHEET, &fraRunsheet, 120, 840, 15360, 5280},
        {&lblPressF5, &fraRunsheet, 120, 6200, 2400, 300},
        {&lblEscCancel, &fraRunsheet, 2760, 6200, 2400, 300},
        {&lblDeleteTitle, &fraDelete, 120, 120, 3600, 300},
        {&numberCaption, &fraDelete, 120, 540, 1200, 300},
        {&txtFrameConsignmentNo, &fraDelete, 1440, 480, 2160, 360},
        {&originCaption, &fraDelete, 120, 1020, 1200, 300},
        {&cboFrameOrigin, &fraDelete, 1440, 960, 2160, 360},
        {&cmdDelete, &fraDelete, 480, 1500, 1215, 375},
        {&cmdCancel, &fraDelete, 2040, 1500, 1215, 375},
    };
    // The container is set before the move because the table gives positions within it: cmdDelete
    // at 480, 1500 lies inside fraDelete, which is 3840 by 2100.
    for (const Placed& p : placed) {
        p.control->setContainer(p.container);
        p.control->move(p.left, p.top, p.width, p.height);
    }
    fraDelete.move(6000, 2400, 3840, 2100);

    lblRunsheetEdit.setCaption("Runsheet Edit");
    lblPressF5.setCaption("Press F5 - Delete");
    lblEscCancel.setCaption("ESc - Cancel");
    dateCaption.setCaption(settings_.dateCaption);
    staffCaption.setCaption("Staff :");
    areaCaption.setCaption("Area :");
    lblDeleteTitle.setCaption("DELETE");
    numberCaption.setCaption("Consign. No");
    originCaption.setCaption("Origin");
    cboFrameOrigin.setStyle(ui::ComboStyle::DropDownList);
    cmdDelete.setCaption("&Delete");
    cmdCancel.setCaption("&Cancel");
}

void PendingLineEditor::WireGrid() {
    DGDRUNSHEET.onKeyDown = [this](int& key, int) { GridKeyDown(key); };
    DGDRUNSHEET.onKeyPress = [this](int& key) { GridKeyPress(key); };
    // The flag is left as it comes, so the edit is not stopped here; AfterColUpdate tests it and
    // puts the old value back where needed.
    DGDRUNSHEET.onBeforeColUpdate = [this](int col, const std::string& oldValue, bool&) {
        BeforeColUpdate(col, oldValue);
    };
    DGDRUNSHEET.onAfterColUpdate = [this](int col) { AfterColUpdate(col); };
}

void PendingLineEditor::WireDeleteFrame() {
    txtFrameConsignmentNo.onGotFocus = [this] { HighlightText(txtFrameConsignmentNo); };
    txtFrameConsignmentNo.onLostFocus = [this] { UnhighlightText(txtFrameConsignmentNo); };
    txtFrameConsignmentNo.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            LookUpOrigins();
        } else if (key == ui::key::Escape) {
            key = 0;
            CloseDeleteFrame();
        }
    };
    // Without digitsOnlyDeleteBox every key passes. With it, Back, Return and Escape still have to
    // pass, or the text could not be corrected by keyboard as usual.
    txtFrameConsignmentNo.onKeyPress = [this](int& key) {
        if (!settings_.digitsOnlyDeleteBox || key == ui::ascii::Back || key == ui::ascii::Return ||
            key == ui::ascii::Escape)
            return;
        if (key < '0' || key > '9')
            key = 0;
    };
    cboFrameOrigin.onKeyDown = [this](int& key, int) {
        if (key != ui::key::Return)
            return;
        key = 0;
        // DeleteChosenLine turns this button off each time it runs, so it has to be enabled again
        // before it can take the focus.
        cmdDelete.setEnabled(true);
        cmdDelete.setFocus();
    };
    cmdDelete.onClick = [this] { DeleteChosenLine(); };
    cmdCancel.onClick = [this] { CloseDeleteFrame(); };
}

void PendingLineEditor::Say(const std::string& prompt, const std::string& title) {
    screen_.app().msgBox(prompt, ui::MsgIcon::Information, title);
}

// Takes the context over first, because refusals, later requeries and deletions read it from
// context_. When there is nothing to edit, the operator is told, the focus returns to the scan box
// and the grid is not shown.
void PendingLineEditor::Open(const PendingLineEditorContext& context) {
    context_ = context;
    const PendingOwner& owner = context_.owner;
    auto refuse = [this](const char* prompt) {
        Say(prompt, gCompanyName);
        if (settings_.emptiesScanBox)
            scanBox_.setText("");
        scanBox_.setFocus();
    };
    // Only with namesOtherPcs is the whole day looked at first. That lets the message tell a day
    // without lines on any PC from one where just this PC has none.
    if (settings_.namesOtherPcs && !AnyUnprintedLineOfDay(*gMainConnection, owner.mode, owner.day))
        return refuse(kNoEntriesAnywhere);
    // Built into a local first, so that a refusal leaves rows_ and the grid's row source as they
    // were.
    auto rows = std::make_shared<PendingLineRows>(*gMainConnection, owner);
    if (rows->rowCount() == 0)
        return refuse(settings_.namesOtherPcs ? kNoEntriesHere : kNoEntriesAnywhere);
    rows_ = std::move(rows);
    DGDRUNSHEET.setRowSource(rows_);
    GridFormat();
    DGDRUNSHEET.setFocus();
}

// Runs after each change of row source, not only on opening, and also makes the frame visible. The
// number of widths in the settings decides how many columns appear: five widths show Origin to
// Address2.
void PendingLineEditor::GridFormat() {
    fraRunsheet.setVisible(true);
    lblfraAreaCodeValue.setCaption(context_.areaName);
    lblfraRunsheetDateValue.setCaption(context_.dateText);
    lblStaffCodevalue.setCaption(context_.staff);
    const int columns = static_cast<int>(settings_.columnWidths.size());
    DGDRUNSHEET.setColumnCount(columns);
    for (int col = 0; col < columns; ++col) {
        // at() throws when the settings hold more widths than there are headings, instead of
        // reading past the table.
        const GridHeading& heading = kHeadings.at(static_cast<std::size_t>(col));
        ui::DataGridColumn column;
        column.caption = heading.caption;
        column.dataField = heading.field;
        column.width = settings_.columnWidths[static_cast<std::size_t>(col)];
        DGDRUNSHEET.setColumn(col, std::move(column));
    }
}

// The lines as stored, in the grid's order, with the grid laid out afresh.
void PendingLineEditor::Requery() {
    // Unlike Open, this does not test for an empty result, so the grid stays on screen without
    // rows after its last line has been deleted.
    rows_ = std::make_shared<PendingLineRows>(*gMainConnection, context_.owner);
    DGDRUNSHEET.setRowSource(rows_);
    GridFormat();
}

void PendingLineEditor::GridKeyDown(int& keyCode) {
    if (keyCode == ui::key::F5) {
        keyCode = 0;
        OpenDeleteFrame();
    } else if (keyCode == ui::key::Escape) {
        keyCode = 0;
        CloseGrid();
    }
}

// Filters typed characters by column before they reach the cell; setting the key to 0 drops it.
// Weight and mobile number fall to the default and are not filtered.
void PendingLineEditor::GridKeyPress(int& key) {
    if (key == ui::ascii::Back || key == ui::ascii::Return)
        return;
    if (key == ui::ascii::Escape) {
        key = 0;  // the key going down has closed the grid
        return;
    }
    switch (DGDRUNSHEET.col()) {
    case kOriginCol:
        key = upper(key);
        if (key < 'A' || key > 'z')
            key = 0;
        break;
    case kNumberCol:
        // A blank is let through besides the digits; TestEdit trims the cell before it reads the
        // number.
        if (!((key >= '0' && key <= '9') || key == ' '))
            key = 0;
        break;
    case kConsigneeCol:
    case kAddress1Col:
    case kAddress2Col:
        key = upper(key);
        break;
    default:
        break;
    }
}

void PendingLineEditor::CloseGrid() {
    // The unfinished cell edit is dropped while the grid is still shown, before the focus moves
    // away.
    DGDRUNSHEET.cancelEdit();
    fraRunsheet.setVisible(false);
    // Runs before the scan box is emptied and focused, so the focus ends in the scan box whatever
    // the callback does with it.
    if (closed_)
        closed_();
    if (settings_.emptiesScanBox)
        scanBox_.setText("");
    scanBox_.setFocus();
}

void PendingLineEditor::BeforeColUpdate(int col, const std::string& oldValue) {
    previousText_ = oldValue;
    // An old value that holds no number is kept as 0, so any readable number other than 0 then
    // counts as a change.
    if (col == kNumberCol)
        previousNumber_ = CellConsignmentNo(oldValue).value_or(0);
    // The consignee name is noted now because TestEdit uses it to decide whether the address or
    // mobile number belongs to a master party.
    if (col == kAddress1Col || col == kAddress2Col || col == kMobileCol)
        editedConsignee_ = DGDRUNSHEET.cellText(DGDRUNSHEET.row(), kConsigneeCol);
}

void PendingLineEditor::AfterColUpdate(int col) {
    const int row = DGDRUNSHEET.row();
    // False means that the row must not be stored. The refresh then shows the value that TestEdit
    // has already put back.
    if (!TestEdit(row, col)) {
        DGDRUNSHEET.refresh();
        return;
    }
    StoreLine(row);
}

void PendingLineEditor::Restore(int row, int col) { rows_->restore(row, col); }

// Judges the changed cell and puts the old value back where the change is not allowed. The answer
// only says whether the row goes on to StoreLine: it is true even after a restore, except when the
// local manifest test fails.
bool PendingLineEditor::TestEdit(int row, int col) {
    auto cell = [this, row](int c) { return TrimBlanks(rows_->value(row, c).value_or("")); };
    const std::string text = cell(col);
    // A blank cell would be stored empty: the line keeps its value instead.
    if (text.empty() && col != kWeightCol) {
        // Weight is the exception: a blank one is left in the cell and goes on to the store.
        Restore(row, col);
        return true;
    }
    db::Connection& month = *gMainConnection;
    // An address or mobile number is fixed while the consignee's name is that of a party in the
    // master, so the change is undone. Under any other name it stands.
    auto refuseForParty = [&](const std::string& consignee, const char* prompt) {
        if (!FindNamedParty(month, consignee))
            return;
        Say(prompt, kPartyTitle);
        Restore(row, col);
    };
    switch (col) {
    case kOriginCol:
        // An unchanged origin skips the test, since the line's own stored row would otherwise be
        // found as a duplicate on the day.
        if (text == previousText_)
            return true;
        return TestConsignment(row, col, text, CellConsignmentNo(cell(kNumberCol)).value_or(0));
    case kNumberCol: {
        // A number that is no number fails at the store.
        const auto number = CellConsignmentNo(text);
        // Compared as numbers, not as text, so retyping the same number does not make the line
        // collide with itself.
        if (!number || *number == previousNumber_)
            return true;
        return TestConsignment(row, col, cell(kOriginCol), *number);
    }
    case kConsigneeCol:
        // The old name decides first: a line whose consignee was a master party cannot be renamed.
        // Otherwise a new name that matches a party brings both its address lines into the row,
        // and StoreLine saves them together; the mobile number is left as it is.
        if (FindNamedParty(month, previousText_)) {
            Say("Cannot Modify ConsigneeName", kPartyTitle);
            Restore(row, col);
        } else if (const auto party = FindNamedParty(month, text)) {
            rows_->setValue(row, kAddress1Col, party->address1);
            rows_->setValue(row, kAddress2Col, party->address2);
        }
        return true;
    case kAddress1Col:
    case kAddress2Col:
        refuseForParty(editedConsignee_, "Cannot Modify");
        return true;
    case kMobileCol:
        refuseForParty(editedConsignee_, "Cannot Modify Mobile No");
        return true;
    default:
        return true;
    }
}

bool PendingLineEditor::TestConsignment(int row, int col, const std::string& origin, std::int64_t number) {
    db::Connection& month = *gMainConnection;
    const db::DateTime& day = context_.owner.day;
    // The manifest test comes first and is the only one that keeps the row from being stored. A
    // duplicate on the day restores the cell and still answers true, so the row is stored with its
    // old value there.
    if (LocalManifestChecked() && !InLocalManifest(month, origin, number, day)) {
        SayNotOnLocalManifest(number);
        Restore(row, col);
        return false;
    }
    if (ConsignmentOnDay(month, origin, number, day)) {
        Say(kAlreadyExists, gCompanyName);
        Restore(row, col);
    }
    return true;
}

// Both the screen's setting and the shared switch must be on; StoreLine hands the same answer to
// the store.
bool PendingLineEditor::LocalManifestChecked() const { return settings_.localManifestTest && gLocalManifestCheck; }

void PendingLineEditor::SayNotOnLocalManifest(std::int64_t number) {
    screen_.app().msgBox("This Consignment Number : " + std::to_string(number) + " Not Scanned in Local Manifest");
}

// A line that cannot be stored (gone from the PC's pending lines, a value
// the database refuses, or a consignment another PC has put on a line of the
// day since it was tested) is shown again as stored; a refusal by the
// database is told with its reason.
void PendingLineEditor::StoreLine(int row) {
    // Starting from NotStored makes a database error, which is caught and only reported below, end
    // in Requery like the other refusals.
    GridStore stored = GridStore::NotStored;
    try {
        stored = StoreGridLine(*gMainConnection, *rows_, row, LocalManifestChecked());
    } catch (const db::DbError& error) {
        screen_.app().msgBox(db::FailedSaveText("The line was not saved: ", error), ui::MsgIcon::Critical);
    }
    if (stored == GridStore::AlreadyOnDay)
        Say(kAlreadyExists, gCompanyName);
    // The number has to be read from rows_ here, before Requery replaces the rows and the refused
    // value is gone.
    if (stored == GridStore::NotOnLocalManifest)
        SayNotOnLocalManifest(CellConsignmentNo(rows_->value(row, kNumberCol).value_or("")).value_or(0));
    // After a good store the grid keeps its rows and is only redrawn. Any other result reads the
    // lines again, which discards the typed values.
    if (stored == GridStore::Stored)
        DGDRUNSHEET.refresh();
    else
        Requery();
}

// Starts with an empty number and no origins, so nothing from an earlier deletion can be confirmed
// by mistake.
void PendingLineEditor::OpenDeleteFrame() {
    fraDelete.setVisible(true);
    cboFrameOrigin.clear();
    txtFrameConsignmentNo.setText("");
    txtFrameConsignmentNo.setFocus();
}

// Offers the origins under which the number is pending for this owner, as the same number can
// stand under several. The first is selected, and Enter there leads on to the delete button.
void PendingLineEditor::LookUpOrigins() {
    const std::int64_t number = BoxConsignmentNo(txtFrameConsignmentNo.text());
    const std::vector<std::string> origins = PendingOriginsOf(*gMainConnection, context_.owner, number);
    if (origins.empty()) {
        Say(kNotFound, gCompanyName);
        txtFrameConsignmentNo.setText("");
        txtFrameConsignmentNo.setFocus();
        return;
    }
    // Emptied again before filling, because Enter can be pressed in the number box more than once
    // while the frame is open.
    cboFrameOrigin.clear();
    for (const std::string& origin : origins)
        cboFrameOrigin.addItem(origin);
    cboFrameOrigin.setListIndex(0);
    cboFrameOrigin.setFocus();
}

void PendingLineEditor::DeleteChosenLine() {
    // Turned off before the question is asked; choosing an origin with Enter turns it on again for
    // the next deletion.
    cmdDelete.setEnabled(false);
    const ui::MsgResult answer =
        screen_.app().msgBox(kDeleteQuestion, ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 2);
    if (answer == ui::MsgResult::Yes) {
        const PendingOwner& owner = context_.owner;
        const std::string origin = TrimBlanks(cboFrameOrigin.text());
        const std::int64_t number = BoxConsignmentNo(txtFrameConsignmentNo.text());
        // Put together before the deletion, while the line they are looked up for is still stored.
        const std::string remarks = settings_.remarksWithRunsheetNo
                                        ? DeletionRemarks(*gMainConnection, owner.day, origin, number)
                                        : std::string();
        // False means no such pending line was found, for instance because it has gone since its
        // origins were listed. `deleted` is called only after a real deletion.
        if (!DeletePendingLine(*gMainConnection, owner, origin, number, owner.day, context_.entryType, remarks))
            Say(kNotFound, gCompanyName);
        else if (deleted_)
            deleted_();
    }
    // The steps from here on run after a No as well: the frame closes and the grid shows the lines
    // as stored.
    fraDelete.setVisible(false);
    Requery();
    cboFrameOrigin.clear();
    txtFrameConsignmentNo.setText("");
    DGDRUNSHEET.setFocus();
}

// Leaves the typed number and the origins in place; OpenDeleteFrame empties both.
void PendingLineEditor::CloseDeleteFrame() {
    fraDelete.setVisible(false);
    DGDRUNSHEET.setFocus();
}

} // namespace despatchly::runsheet
