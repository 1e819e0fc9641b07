/*
 * Keeps the post card entries: New takes a fresh one from the fields, while Edit, Delete and Print
 * first ask for a period, and Return in the resulting list acts according to the mode. save()
 * leaves the writing to saveRow(), for which the methods around insertRow() supply statements,
 * values and messages. listed_ holds one record per grid row in the same order, so grid and vector
 * must be emptied and filled together. pickedId_ ties an edit to the stored row it came from, with
 * 0 for none.
 */
#include "pending/frm_post_card_entry.h"

#include "common/focus_colors.h"
#include "common/list_lookups.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "masters/master_print.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"
#include "reports/frame/report_screen.h"

#include <chrono>
#include <utility>

namespace despatchly::pending {

using common::gMainConnection;
using common::Trim;
using printing::LeftField;
using namespace std::chrono;

namespace {

// Both ends of the period are included, and the id gives entries of one day a fixed order. The
// grid and the print share this query, so they list alike.
constexpr const char* kSelectPeriod =
    "SELECT PostCardId, EntryDate, Orgin, ConsignmentNo, BranchCode, PostCardReason, NonDeliveryReason "
    "FROM PostCardEntry WHERE EntryDate BETWEEN ? AND ? ORDER BY EntryDate, PostCardId";
constexpr const char* kInsert =
    "INSERT INTO PostCardEntry (EntryDate, ConsignmentNo, Orgin, BranchCode, PostCardReason, NonDeliveryReason, "
    "CreateUser, CreateDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
// The row picked in the list, while the consignment and date still name it.
constexpr const char* kUpdate =
    "UPDATE PostCardEntry SET BranchCode = ?, PostCardReason = ?, NonDeliveryReason = ?, ModiUser = ?, ModiDate = ? "
    "WHERE PostCardId = ? AND ConsignmentNo = ? AND Orgin = ? AND EntryDate = ?";
// The id alone names the row, unlike kUpdate, which also wants consignment and date to match.
constexpr const char* kDelete = "DELETE FROM PostCardEntry WHERE PostCardId = ?";
// The entry as New and Edit leave it.
constexpr const char* kStored =
    "SELECT 1 FROM PostCardEntry WHERE EntryDate = ? AND ConsignmentNo = ? AND Orgin = ? AND BranchCode = ? "
    "AND PostCardReason = ? AND NonDeliveryReason = ?";

const std::string kRule(80, '-');

// Used for the frame's settings and again by printList(), so both paths report printer trouble in
// the same words.
masters::MasterPrintMessages printMessages() {
    masters::MasterPrintMessages messages;
    messages.notConnected = "Printer not connected contact ur Administrator";
    messages.showOtherErrors = true;
    return messages;
}

masters::MasterFrame::Settings entrySettings() {
    masters::MasterFrame::Settings settings;
    settings.formName = "frmPostCardEntry";
    settings.title = "Post Card Entry";
    settings.companyInCaption = false;
    settings.printMessages = printMessages();
    return settings;
}

db::DateTime dateValue(local_days day) {
    const year_month_day date{day};
    // A chrono month or day converts to unsigned but not straight to int, hence the two casts.
    return db::DateTime::date(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                              static_cast<int>(static_cast<unsigned>(date.day())));
}

// Only year, month and day are taken; a time of day in the stored value is dropped.
local_days dayOf(const db::DateTime& date) {
    return local_days{year{date.year} / date.month / date.day};
}

// A date as the list shows it: the PC's short date form.
std::string shownDate(const db::Value& value) {
    // A null date becomes an empty cell; asking it for a date value is avoided.
    if (value.isNull()) return {};
    return ui::formatDateTime(local_seconds{dayOf(value.asDateTime())}, "dd/MM/yyyy");
}

// Null turns into an empty text, so origin and number can be joined without a test for each.
std::string text(const db::Value& value) { return value.isNull() ? std::string{} : value.asText(); }


} // namespace

frmPostCardEntry::frmPostCardEntry(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : MasterFrame(app, printers, std::move(programFolder), entrySettings()),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblConsignmentNo(add<ui::Label>("lblConsignmentNo")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      lblBCode(add<ui::Label>("lblBCode")),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      lblPostReason(add<ui::Label>("lblPostReason")),
      cboPostReason(add<ui::ComboBox>("cboPostReason")),
      lblNonDelReason(add<ui::Label>("lblNonDelReason")),
      cboNonDelReason(add<ui::ComboBox>("cboNonDelReason")),
      fraList(add<ui::Frame>("fraList")),
      lblFrom(add<ui::Label>("lblFrom")),
      DTPFrom(add<ui::DatePicker>("DTPFrom")),
      lblTo(add<ui::Label>("lblTo")),
      DTPTo(add<ui::DatePicker>("DTPTo")),
      msgArea(add<ui::FlexGrid>("msgArea")),
      lblCancel(add<ui::Label>("lblCancel")) {
    build();
    wireEvents();
}

void frmPostCardEntry::build() {
    move(0, 0, 12000, 7200);
    lblTitle.setCaption("Post Card Entry");
    lblTitle.move(4200, 120, 3600, 375);
    // The labels step down by 540 in the loop, while the boxes have their tops written out: 840,
    // 1380, 1920, 2460 and 3000. A label's top is 60 lower than its box's, so a moved row needs
    // both changed.
    const int labelLeft = 1200, boxLeft = 4200;
    const std::pair<ui::Label*, const char*> labels[] = {
        {&lblDate, "Date"},
        {&lblConsignmentNo, "Consignment No"},
        {&lblBCode, " Branch Code"},
        {&lblPostReason, "Post Card Reason Code"},
        {&lblNonDelReason, "Non Delivery Reason"},
    };
    int top = 840;
    for (auto [label, caption] : labels) {
        label->setCaption(caption);
        label->move(labelLeft, top + 60, 2800, 300);
        top += 540;
    }
    dtpDate.move(boxLeft, 840, 1800, 345);
    txtConsignmentNo.move(boxLeft, 1380, 2400, 345);
    cboBCode.move(boxLeft, 1920, 1800, 345);
    cboPostReason.move(boxLeft, 2460, 4200, 345);
    cboNonDelReason.move(boxLeft, 3000, 4200, 345);
    ui::SetTabOrder({&dtpDate, &txtConsignmentNo, &cboBCode, &cboPostReason, &cboNonDelReason});

    // The list frame spans 600 to 5520 and so lies over the entry fields, which run from 840 to
    // 3345. That is why it is shown only while a period is being chosen or its list used.
    fraList.move(120, 600, 11760, 4920);
    // The children belong to the frame from here on, so hiding the frame takes them along. The
    // grid still has a visibility of its own, because it appears later than the date boxes.
    for (ui::Control* child : std::initializer_list<ui::Control*>{&lblFrom, &DTPFrom, &lblTo, &DTPTo, &msgArea, &lblCancel})
        child->setContainer(&fraList);
    lblFrom.setCaption("From");
    lblFrom.move(240, 240, 600, 300);
    DTPFrom.move(900, 180, 1800, 345);
    lblTo.setCaption("To");
    lblTo.move(3000, 240, 400, 300);
    DTPTo.move(3480, 180, 1800, 345);
    lblCancel.setCaption("Esc - Cancel");
    lblCancel.move(9600, 240, 1500, 300);
    msgArea.move(120, 720, 11520, 4080);
    fraList.setVisible(false);
    msgArea.setVisible(false);
}

void frmPostCardEntry::wireEvents() {
    // The choice lists are read once, on load; reasons or branches added afterwards do not show
    // until the form is loaded again.
    onLoad = [this] {
        cmdPrint.setEnabled(true);
        loadFrame();
        fillBranchCodes(cboBCode);
        common::FillDistinctList(cboPostReason, "PostCardReasonMaster", "ReasonName", *gMainConnection, "ReasonName");
        common::FillDistinctList(cboNonDelReason, "Run_ReasonMaster", "ReasonName", *gMainConnection, "ReasonName");
        txtConsignmentNo.setEnabled(false);
        cboPostReason.setEnabled(false);
        cboNonDelReason.setEnabled(false);
    };
    // Runs on every activation, so coming back to the window drops a typed consignment number,
    // closes an open list and sets all three dates to today.
    onActivate = [this] {
        txtConsignmentNo.setText({});
        EnablePostCardFields(false);
        cmdSave.setEnabled(false);
        cmdNew.setFocus();
        msgArea.setVisible(false);
        fraList.setVisible(false);
        const local_seconds today{floor<days>(app().clock().now())};
        for (ui::DatePicker* picker : {&dtpDate, &DTPFrom, &DTPTo}) picker->setValue(today);
    };

    cmdNew.onClick = [this] {
        setMode(masters::kModeNew);
        SetPostCardButtons(false);
        cmdSave.setEnabled(false);
        EnablePostCardFields(true);
        clearFields();
        // A new entry has no stored row behind it, so the id of an earlier pick is forgotten.
        pickedId_ = 0;
        dtpDate.setFocus();
    };
    // Edit, Delete and Print differ only in the mode they set; gridEnter() reads it when a row is
    // chosen.
    cmdEdit.onClick = [this] { showList(masters::kModeEdit); };
    cmdDelete.onClick = [this] { showList(masters::kModeDelete); };
    cmdPrint.onClick = [this] { showList(masters::kModePrint); };
    cmdSave.onClick = [this] { save(); };
    cmdSave.onKeyDown = [this](int& keyCode, int) {
        // Up returns to the consignment box only while editing() holds, as the fields are disabled
        // when idle.
        if (keyCode == ui::key::Escape) toIdle();
        else if (keyCode == ui::key::Up && editing()) txtConsignmentNo.setFocus();
    };

    using reports::OnKeyDown;
    using ui::key::Escape;
    using ui::key::Return;
    OnKeyDown(dtpDate, {{Return, [this] { txtConsignmentNo.setFocus(); }}, {Escape, [this] { toIdle(); }}});
    txtConsignmentNo.onKeyPress = [this](int& keyAscii) {
        masters::ToUpperKey(keyAscii);
        // Save was disabled by New or by showList(), and a key pressed in this box enables it
        // again.
        cmdSave.setEnabled(true);
        if (keyAscii == ui::ascii::Return) {
            keyAscii = 0;
            cboBCode.setFocus();
        } else if (keyAscii == ui::ascii::Escape) {
            keyAscii = 0;
            SetPostCardButtons(true);
            EnablePostCardFields(false);
            cmdNew.setFocus();
        }
    };
    txtConsignmentNo.onGotFocus = [this] { common::HighlightText(txtConsignmentNo); };
    txtConsignmentNo.onLostFocus = [this] { common::UnhighlightText(txtConsignmentNo); };
    // Each reason box moves on once a branch is given, chosen or not itself.
    const auto branchGiven = [this] { return !Trim(cboBCode.text()).empty(); };
    OnKeyDown(cboBCode, {{Return, [this, branchGiven] { if (branchGiven()) cboPostReason.setFocus(); }},
                         {Escape, [this] { SetPostCardButtons(true); }}});
    OnKeyDown(cboPostReason, {{Return, [this, branchGiven] { if (branchGiven()) cboNonDelReason.setFocus(); }},
                              {Escape, [this] { cboBCode.setFocus(); }}});
    OnKeyDown(cboNonDelReason, {{Return,
                                 [this, branchGiven] {
                                     // Without a branch Return does nothing here, so the keyboard
                                     // path does not reach Save.
                                     if (!branchGiven()) return;
                                     SetPostCardButtons(false);
                                     cmdSave.setFocus();
                                 }},
                                {Escape,
                                 [this] {
                                     SetPostCardButtons(true);
                                     cboPostReason.setFocus();
                                 }}});

    OnKeyDown(DTPFrom, {{Return, [this] { DTPTo.setFocus(); }},
                        {Escape,
                         [this] {
                             hideList();
                             clearFields();
                             cmdEdit.setEnabled(true);
                             cmdPrint.setEnabled(true);
                             cmdEdit.setFocus();
                         }}});
    OnKeyDown(DTPTo, {{Return,
                       [this] {
                           // The layout comes first: it shows the grid, which the focus below
                           // needs, and empties listed_, which the loading then fills from the
                           // start.
                           FormatPostCardGrid();
                           LoadPostCardGrid();
                           msgArea.setFocus();
                       }},
                      {Escape, [this] { DTPFrom.setFocus(); }}});
    OnKeyDown(msgArea, {{Return, [this] { gridEnter(); }},
                        {Escape,
                         [this] {
                             hideList();
                             SetPostCardButtons(true);
                             clearFields();
                             EnablePostCardFields(false);
                             cmdNew.setFocus();
                         }}});
}

// The date picker is left out, so it stays usable whatever is passed here.
void frmPostCardEntry::EnablePostCardFields(bool enabled) {
    for (ui::Control* field : std::initializer_list<ui::Control*>{&txtConsignmentNo, &cboBCode, &cboPostReason,
                                                                   &cboNonDelReason})
        field->setEnabled(enabled);
}

void frmPostCardEntry::clearFields() {
    dtpDate.setValue(local_seconds{floor<days>(app().clock().now())});
    txtConsignmentNo.setText({});
    for (ui::ComboBox* box : {&cboBCode, &cboPostReason, &cboNonDelReason}) {
        // The selection goes first and then the text, which clears a value typed in as well as one
        // chosen from the list.
        box->setListIndex(-1);
        box->setText({});
    }
}

// Only the buttons and the focus change. The fields keep their contents until clearFields() runs,
// as it does on New.
void frmPostCardEntry::toIdle() {
    SetPostCardButtons(true);
    cmdNew.setFocus();
}

// Splits at the first digit: "AB1234" gives origin "AB" and number "1234", and "1234" an empty
// origin. Without any digit the whole text becomes the origin and the number stays empty. Letters
// after the first digit remain in the number.
void frmPostCardEntry::SeparateFunction() {
    const std::string code = Trim(txtConsignmentNo.text());
    const std::size_t digit = code.find_first_of("0123456789");
    origin_ = code.substr(0, digit);
    number_ = digit == std::string::npos ? std::string{} : code.substr(digit);
}

std::vector<masters::MasterFrame::Required> frmPostCardEntry::requiredFields() {
    return {{txtConsignmentNo, txtConsignmentNo.text(), "Consignment No is empty "}};
}

bool frmPostCardEntry::readyForSave() {
    // insertRow(), updateRow() and storedRow() take origin_ and number_ as they stand, so the
    // split has to be made before any of them runs.
    SeparateFunction();
    return true;
}

void frmPostCardEntry::insertRow(db::Connection& connection) {
    // The values follow the column order of kInsert, with the number ahead of the origin. The
    // entry date goes in without a time, the creation stamp as text down to the second.
    connection.execute(kInsert, {dateValue(dtpDate.date()), number_, origin_, Trim(cboBCode.text()),
                                 Trim(cboPostReason.text()), Trim(cboNonDelReason.text()), common::gUserName,
                                 ui::formatDateTime(floor<seconds>(app().clock().now()), "yyyy-MM-dd hh:mm:ss tt")});
}

void frmPostCardEntry::updateRow(db::Connection& connection) {
    // With no row picked the statement is not run at all. Otherwise consignment, origin and date
    // must still be those of the stored row; altering one of them in the fields matches nothing
    // and leaves updateFound_ false.
    updateFound_ = pickedId_ != 0 &&
                   connection.execute(kUpdate, {Trim(cboBCode.text()), Trim(cboPostReason.text()),
                                                Trim(cboNonDelReason.text()), common::gUserName,
                                                ui::formatDateTime(floor<seconds>(app().clock().now()),
                                                                   "yyyy-MM-dd hh:mm:ss tt"),
                                                pickedId_, number_, origin_, dateValue(dtpDate.date())}) > 0;
}

db::StoredQuery frmPostCardEntry::storedRow() const {
    // These must be the same trimmed values that insertRow() and updateRow() write, or the lookup
    // would miss an entry that is there. User and time stamps are left out.
    return {kStored, {dateValue(dtpDate.date()), number_, origin_, Trim(cboBCode.text()), Trim(cboPostReason.text()),
                      Trim(cboNonDelReason.text())}};
}

std::string frmPostCardEntry::updatedMessage() const {
    // Rests on the latest updateRow(), so it has meaning only after that has run.
    return updateFound_ ? "Successfully Updated" : "Records Not Found";
}

void frmPostCardEntry::save() {
    const SaveOutcome outcome = saveRow();
    // After a failure the fields and the picked row stay, so the entry can be saved again.
    if (outcome == SaveOutcome::Failed) return;
    // With nothing to save and no consignment number the screen stays as it is, ready for the
    // number. If a number is there, the entry is closed like a saved one.
    if (outcome == SaveOutcome::NothingToSave && Trim(txtConsignmentNo.text()).empty()) return;
    // The edit is over; a further one has to pick its row from the list again.
    if (inMode(masters::kModeEdit)) pickedId_ = 0;
    SetPostCardButtons(true);
    clearFields();
    cmdNew.setFocus();
}

void frmPostCardEntry::showList(std::string_view mode) {
    // The mode has to be set before the list is used, since gridEnter() decides by it.
    setMode(mode);
    txtConsignmentNo.setText({});
    cmdSave.setEnabled(false);
    fraList.setVisible(true);
    const local_seconds today{floor<days>(app().clock().now())};
    // The period starts as today to today, a single day. The grid itself waits until Return is
    // pressed in the second date box.
    DTPFrom.setValue(today);
    DTPTo.setValue(today);
    DTPFrom.setFocus();
}

void frmPostCardEntry::hideList() {
    msgArea.setVisible(false);
    fraList.setVisible(false);
}

// Read from the date boxes at each call, so a print follows the dates as they stand then, even if
// the grid was loaded for others.
db::Params frmPostCardEntry::period() const { return {dateValue(DTPFrom.date()), dateValue(DTPTo.date())}; }

void frmPostCardEntry::FormatPostCardGrid() {
    msgArea.setVisible(true);
    const reports::GridColumn columns[] = {{"S.No", 600},          {"Date", 1300},
                                           {"ConsignmentNo", 2500}, {"Branch", 1000},
                                           {"Post card Reason", 3000}, {"Non Delivery Reason", 3000}};
    reports::LayoutGrid(msgArea, columns);
    msgArea.setFixedCols(0);
    msgArea.setColAlignment(0, ui::CellAlign::RightCenter);
    // Columns 1 to 5 hold text and dates; column 0, the running number, was set to the right
    // above.
    for (int col = 1; col < 6; ++col) msgArea.setColAlignment(col, ui::CellAlign::LeftCenter);
    // Without this the next load would number its rows on from the old ones, and a grid row would
    // point at the wrong record.
    listed_.clear();
}

void frmPostCardEntry::LoadPostCardGrid() {
    reports::GridRows grid(msgArea);
    for (db::Recordset rows = gMainConnection->query(kSelectPeriod, period()); !rows.eof(); rows.moveNext()) {
        Listed row{rows["PostCardId"].asInteger(), dayOf(rows["EntryDate"].asDateTime()),
                   text(rows["Orgin"]) + text(rows["ConsignmentNo"]), text(rows["BranchCode"]),
                   text(rows["PostCardReason"]), text(rows["NonDeliveryReason"])};
        // The number is taken before the record is added, so the first row gets 1 and belongs to
        // listed_[0]. The push has to stay last, because it moves the texts out of row.
        grid.add({std::to_string(listed_.size() + 1), shownDate(rows["EntryDate"]), row.consignment, row.branch,
                  row.postCardReason, row.nonDeliveryReason});
        listed_.push_back(std::move(row));
    }
}

void frmPostCardEntry::gridEnter() {
    const int row = msgArea.row();
    if (inMode(masters::kModeEdit)) {
        const Listed* picked = loadPicked(row);
        if (!picked) return;
        // Only the id is kept. The pointer leads into listed_ and would not survive the next
        // layout of the grid.
        pickedId_ = picked->id;
        EnablePostCardFields(true);
        hideList();
        txtConsignmentNo.setFocus();
    } else if (inMode(masters::kModeDelete)) {
        deletePicked(row);
    } else if (inMode(masters::kModePrint)) {
        printList();
    }
}

const frmPostCardEntry::Listed* frmPostCardEntry::loadPicked(int row) {
    // Grid row 0 is the heading, so valid rows run from 1 to the size of the list: with three
    // entries, row 3 is listed_[2] and row 4 is refused. An empty list refuses every row.
    if (row < 1 || row > static_cast<int>(listed_.size())) {
        inform("Records Not Found");
        return nullptr;
    }
    const Listed& picked = listed_[row - 1];
    dtpDate.setValue(local_seconds{picked.day});
    txtConsignmentNo.setText(picked.consignment);
    masters::SelectEntry(cboBCode, picked.branch);
    masters::SelectEntry(cboPostReason, picked.postCardReason);
    masters::SelectEntry(cboNonDelReason, picked.nonDeliveryReason);
    return &picked;
}

void frmPostCardEntry::deletePicked(int row) {
    const ui::MsgResult answer =
        app().msgBox(" Do u Wish to Delete", ui::MsgIcon::Question, common::gAppTitle, ui::MsgButtons::YesNo, 2);
    // The fields are filled only after a yes; a no goes straight to the reload below.
    const Listed* picked = answer == ui::MsgResult::Yes ? loadPicked(row) : nullptr;
    if (picked) {
        SeparateFunction();
        try {
            db::Transaction transaction(*gMainConnection);
            const long long deleted = gMainConnection->execute(kDelete, {picked->id});
            transaction.commit();
            // No row deleted means that the entry had gone since the list was read; the reload
            // then takes it off the screen.
            if (deleted == 0) inform("Records Not Found");
        } catch (const db::DbError&) {
            app().msgBox("Problem in Delete", ui::MsgIcon::Critical, common::gCompanyName);
        }
        clearFields();
    }
    // The list is rebuilt after a no or an error too. This empties listed_, so picked must not be
    // used from here on.
    FormatPostCardGrid();
    LoadPostCardGrid();
    msgArea.setFocus();
}

void frmPostCardEntry::printList() {
    // The period is queried again, so the print shows what is stored now and does not depend on
    // the grid's rows.
    db::Recordset rows = gMainConnection->query(kSelectPeriod, period());
    // An empty period ends with a message and the idle state; nothing is sent to the printer.
    if (rows.recordCount() == 0) {
        inform("Records Not Found");
        toIdle();
        return;
    }
    masters::MasterPrintLayout layout;
    layout.title = "Post Card Report";
    layout.titleIndent = 10;
    layout.rule = kRule;
    layout.closingRule = kRule;
    layout.headingLine = std::string("S.No") + " " + "Date" + std::string(8, ' ') + "Consign.No" +
                         std::string(5, ' ') + "Branch" + " " + "P.Card Reason " + std::string(8, ' ') +
                         "Non Del Reason ";
    layout.totalLine = true;
    layout.entryLines = [](long long serial, const db::Recordset& row) {
        // Fields of 3, 12, 14, 6, 20 and 20 characters make 75, and the five blanks between them
        // bring the line to 80, the length of kRule. A wider field needs a longer rule.
        return std::vector<std::string>{printing::NumberField(serial, 3) + " " +
                                        LeftField(shownDate(row["EntryDate"]), 12) + " " +
                                        LeftField(text(row["Orgin"]) + text(row["ConsignmentNo"]), 14) + " " +
                                        LeftField(text(row["BranchCode"]), 6) + " " +
                                        LeftField(text(row["PostCardReason"]), 20) + " " +
                                        LeftField(text(row["NonDeliveryReason"]), 20)};
    };
    // The form goes idle only when the print reports success; otherwise mode and focus stay, and
    // Return in the list can print again.
    if (masters::PrintMasterList(app(), printers_, layout, printMessages(), rows)) toIdle();
}

} // namespace despatchly::pending
