/*
 * Maintains the cargo rates of the branches: a rate type and six amounts for each, three local and
 * three other. New, Edit and Delete set a mode and Save carries it out; Edit and Delete first show
 * the rate list over the entry fields, and Enter on a row copies it into them. Branch codes and
 * names come through the admin connection, the rates go through the main one. The printed list is
 * built from the same grid, so its column order ties together the rate query, the picked row and
 * the print line. Each write runs in its own transaction, with a query that can confirm the commit
 * afterwards.
 */
#include "cargo/frm_cargo_mas.h"

#include "cargo/cargo_grids.h"
#include "cargo/cargo_sheet.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "masters/master_print.h"
#include "platform/db/connection.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/text.h"
#include "printing/text_print.h"
#include "reports/frame/report_screen.h"

#include <utility>

namespace despatchly::cargo {

using common::gAdminConnection;
using common::gMainConnection;
using common::Trim;
using printing::LeftField;

namespace {

constexpr const char* kBranchCodes = "SELECT DISTINCT BranchCode FROM BranchMaster ORDER BY BranchCode";
constexpr const char* kBranchName = "SELECT BranchName FROM BranchMaster WHERE BranchCode = ?";
// The nine fields stand in the order of grid columns 1 to 9, so LoadCargoRateGrid reads field col
// - 1 for column col. A field moved here shows up under the wrong heading.
constexpr const char* kRateList = "SELECT BranchCode, BranchName, Type, LocalDelivery, LocalService, LocalTransport, "
                                  "OtherDelivery, OtherService, OtherTransport FROM CargoMaster";
constexpr const char* kExists = "SELECT BranchCode FROM CargoMaster WHERE BranchCode = ?";
// The nine values are the code, the name, the type and then the six rates in the order in which
// ratesOf returns them.
constexpr const char* kInsert =
    "INSERT INTO CargoMaster (BranchCode, BranchName, Type, LocalDelivery, LocalService, LocalTransport, "
    "OtherDelivery, OtherService, OtherTransport) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
// The branch code comes last, unlike in the insert, because it belongs to the WHERE. The branch
// name stays as first stored.
constexpr const char* kUpdate =
    "UPDATE CargoMaster SET Type = ?, LocalDelivery = ?, LocalService = ?, LocalTransport = ?, OtherDelivery = ?, "
    "OtherService = ?, OtherTransport = ? WHERE BranchCode = ?";
constexpr const char* kDelete = "DELETE FROM CargoMaster WHERE BranchCode = ?";
// The branch's rates as saved, and the branch gone: how a commit whose answer
// was lost is told made.
constexpr const char* kStored = "SELECT 1 FROM CargoMaster WHERE BranchCode = ? AND Type = ?";
// Gives a row when the branch is absent, so a row means success here just as it does for kStored.
constexpr const char* kGone = "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM CargoMaster WHERE BranchCode = ?)";

// Shown in place of a branch name until a branch has been chosen.
const std::string kNoBranch(30, '-');
constexpr int kGridCols = 10;

// Column 0 is the running number, 1 to 3 are texts and 4 to 9 the rates. The loops that fill, pick
// and print rows split at column 4.
const GridColumn kGridColumns[kGridCols] = {
    {"S.No", 800, ui::CellAlign::RightCenter},           {"Branch Code", 1300, ui::CellAlign::LeftCenter},
    {"Branch Name", 2500, ui::CellAlign::LeftCenter},    {"Type", 1200, ui::CellAlign::LeftCenter},
    {"Local Delivery", 1200, ui::CellAlign::General},    {"Local Service", 1200, ui::CellAlign::General},
    {"Local Transport", 1200, ui::CellAlign::General},   {"Other Delivery", 1200, ui::CellAlign::General},
    {"Other Service", 1200, ui::CellAlign::General},     {"Other Transport", 1200, ui::CellAlign::General}};

std::string textOf(const db::Value& value) { return value.isNull() ? std::string{} : Trim(value.asText()); }
// A missing rate is shown as the decimal zero, where textOf leaves a blank.
std::string rateOf(const db::Value& value) { return NumberText(value.isNull() ? db::Decimal() : value.asDecimal()); }

// The rate list's data line and headings: characters 1-3, 5-14, 16-45,
// 47-56 and six right-aligned rates of five.
std::string listLine(const std::string cells[kGridCols], bool heading) {
    // Headings and data differ in the field function but share the widths, which keeps the columns
    // in line.
    std::string line = (heading ? LeftField(cells[0], 3) : printing::NumberField(cells[0], 3)) + " " +
                       LeftField(cells[1], 10) + " " + LeftField(cells[2], 30) + " " + LeftField(cells[3], 10);
    // The texts end at character 56, so the first rate takes 58-62 and the sixth 88-92.
    for (int col = 4; col < kGridCols; ++col)
        line += " " + (heading ? printing::RightField(cells[col], 5) : printing::NumberField(cells[col], 5));
    return line;
}

} // namespace

frmCargoMas::frmCargoMas(ui::Application& app, gfx::Printers& printers)
    : Form(app, "frmCargoMas"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      lblBranchName(add<ui::Label>("lblBranchName")),
      lblBName(add<ui::Label>("lblBName")),
      lblRateType(add<ui::Label>("lblRateType")),
      Option1(add<ui::OptionButton>("Option1")),
      Option2(add<ui::OptionButton>("Option2")),
      Option3(add<ui::OptionButton>("Option3")),
      lblLocal(add<ui::Label>("lblLocal")),
      lblOther(add<ui::Label>("lblOther")),
      lblDelivery(add<ui::Label>("lblDelivery")),
      lblService(add<ui::Label>("lblService")),
      lblTransport(add<ui::Label>("lblTransport")),
      txtLocalDelivery(add<ui::TextBox>("txtLocalDelivery")),
      txtLocalService(add<ui::TextBox>("txtLocalService")),
      txtLocalTransport(add<ui::TextBox>("txtLocalTransport")),
      txtOtherDelivery(add<ui::TextBox>("txtOtherDelivery")),
      txtOtherService(add<ui::TextBox>("txtOtherService")),
      txtOtherTransport(add<ui::TextBox>("txtOtherTransport")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdDelete(add<ui::CommandButton>("cmdDelete")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")),
      fraCargo(add<ui::Frame>("fraCargo")),
      msgCargo(add<ui::FlexGrid>("msgCargo")),
      printers_(printers) {
    build();
    wireEvents();
    wireKeys();
}

void frmCargoMas::build() {
    setCaption("Cargo Master");
    move(0, 0, 9600, 6600);
    lblHeading.setCaption("Cargo Master");
    lblHeading.setFontBold(true);
    lblHeading.move(3600, 120, 2400, 375);
    lblBranchCode.setCaption(" Branch Code :");
    lblBranchCode.move(600, 720, 1800, 300);
    // A plain drop-down list takes no typed text, so the code comes from the entries loaded out of
    // BranchMaster.
    cboBCode.setStyle(ui::ComboStyle::DropDownList);
    cboBCode.move(2520, 660, 1800, 315);
    lblBranchName.setCaption("Branch Name :");
    lblBranchName.move(600, 1200, 1800, 300);
    lblBName.setCaption(kNoBranch);
    lblBName.move(2520, 1200, 4200, 300);
    lblRateType.setCaption("Cargo Rate Type :");
    lblRateType.move(600, 1680, 1800, 300);
    int left = 2520;
    // The captions are more than labels: Save stores the chosen one as the Type, pickRow compares
    // it with the stored Type, and the mapping form tests for "Both". Changing a caption would
    // separate the form from the saved rows.
    for (auto [option, caption] : {std::pair{&Option1, "Local"}, {&Option2, "Others"}, {&Option3, "Both"}}) {
        option->setCaption(caption);
        option->move(left, 1680, 1200, 300);
        left += 1440;
    }
    lblLocal.setCaption("Local");
    lblLocal.move(2520, 2220, 1500, 300);
    lblOther.setCaption("Other");
    lblOther.move(4440, 2220, 1500, 300);
    const std::pair<ui::Label*, const char*> rows[] = {
        {&lblDelivery, "Delivery Amount :"}, {&lblService, "Service Amount :"}, {&lblTransport, "Transport Amount :"}};
    // Labels and fields start from the same top and step by 480, giving rows at 2640, 3120 and
    // 3600; the labels sit 60 lower to line up with the text.
    int top = 2640;
    for (auto [label, caption] : rows) {
        label->setCaption(caption);
        label->move(600, top + 60, 1800, 300);
        top += 480;
    }
    top = 2640;
    for (auto [local, other] : {std::pair{&txtLocalDelivery, &txtOtherDelivery},
                                {&txtLocalService, &txtOtherService},
                                {&txtLocalTransport, &txtOtherTransport}}) {
        local->move(2520, top, 1500, 345);
        other->move(4440, top, 1500, 345);
        top += 480;
    }
    PlaceButtonRow({{&cmdNew, "&New"}, {&cmdEdit, "&Edit"}, {&cmdSave, "&Save"}, {&cmdPrint, "&Print"},
                    {&cmdDelete, "&Delete"}, {&cmdReturn, "E&xit"}}, 720, 5520, 1380);
    // The frame reaches from 600 to 5280 and so covers the entry fields, while the buttons at 5520
    // stay in reach.
    fraCargo.move(120, 600, 9240, 4680);
    // Inside the frame the grid is shown and hidden together with it.
    msgCargo.setContainer(&fraCargo);
    msgCargo.move(120, 240, 9000, 4320);
    ui::SetTabOrder({&cmdNew, &cmdEdit, &cmdSave, &cmdPrint, &cmdDelete, &cmdReturn, &cboBCode, &Option1, &Option2,
                     &Option3, &txtLocalDelivery, &txtLocalService, &txtLocalTransport, &txtOtherDelivery,
                     &txtOtherService, &txtOtherTransport});
}

void frmCargoMas::wireEvents() {
    onLoad = [this] {
        fraCargo.setVisible(false);
        cmdSave.setEnabled(false);
        Load_BranchCode();
    };
    cmdNew.onClick = [this] {
        ClearRateFields();
        ResetCargoRateEntry();
        mode_ = Mode::New;
        cmdSave.setEnabled(true);
        cboBCode.setFocus();
    };
    // Shared by Edit and Delete. Both handlers hold a copy of this lambda, so it outlives the call
    // to wireEvents.
    const auto listMode = [this](Mode mode) {
        // Set before the grid is loaded, because LoadCargoRateGrid reads the mode to decide
        // whether the grid takes the focus.
        mode_ = mode;
        cmdSave.setEnabled(true);
        ClearRateFields();
        ResetCargoRateEntry();
        // The frame has to be visible before the load moves the focus into the grid inside it.
        fraCargo.setVisible(true);
        LoadCargoRateGrid();
    };
    cmdEdit.onClick = [listMode] { listMode(Mode::Edit); };
    cmdDelete.onClick = [listMode] { listMode(Mode::Delete); };
    cmdSave.onClick = [this] { Save(); };
    cmdPrint.onClick = [this] { printRateList(); };
    cmdReturn.onClick = [this] { unload(); };
    // Leaving the list with a code chosen looks up its name; leaving it blank brings the focus
    // back.
    cboBCode.onLostFocus = [this] {
        if (Trim(cboBCode.text()).empty()) {
            app().msgBox("Select Branch Code");
            cboBCode.setFocus();
            return;
        }
        load_BranchName();
    };
    for (ui::OptionButton* option : {&Option1, &Option2, &Option3})
        option->onLostFocus = [this, option] { optionLeft(*option); };
    for (ui::TextBox* field : {&txtLocalDelivery, &txtLocalService, &txtLocalTransport, &txtOtherDelivery,
                               &txtOtherService, &txtOtherTransport}) {
        field->onGotFocus = [field] { common::HighlightText(*field); };
        field->onLostFocus = [field] { common::UnhighlightText(*field); };
    }
}

void frmCargoMas::wireKeys() {
    // One line of the table gives a control with its Enter and Escape actions, so the path through
    // the form can be read in one place.
    struct Step {
        ui::Control* control;
        std::function<void()> enter, escape;
    };
    // The returned lambda refers to the control itself, which belongs to the form, and not to the
    // parameter of the outer call.
    const auto to = [](ui::Control& control) { return [&control] { control.setFocus(); }; };
    const Step steps[] = {
        {&cboBCode, to(Option1), to(cmdNew)},
        {&Option1,
         [this] {
             // Enter on an option that is not chosen goes on to the next one; on a chosen option
             // it opens the matching rates and goes to the first of them.
             if (!Option1.value()) return Option2.setFocus();
             LockOtherRateFields();
             UnlockLocalRateFields();
             txtLocalDelivery.setFocus();
         },
         to(cboBCode)},
        {&Option2,
         [this] {
             if (!Option2.value()) return Option3.setFocus();
             LockLocalRateFields();
             UnlockOtherRateFields();
             txtOtherDelivery.setFocus();
         },
         to(Option1)},
        {&Option3, to(txtLocalDelivery), to(Option2)},
        {&txtLocalDelivery, to(txtLocalService), to(Option3)},
        {&txtLocalService, to(txtLocalTransport), to(txtLocalDelivery)},
        {&txtLocalTransport,
         [this] {
             // Only the type "Both" goes on to the other rates; otherwise the entry is complete
             // after the local ones.
             if (Option3.value()) txtOtherDelivery.setFocus();
             else cmdSave.setFocus();
         },
         to(txtLocalService)},
        {&txtOtherDelivery, to(txtOtherService),
         [this] {
             // The way back mirrors the way forward: for "Both" the local rates come before this
             // field, otherwise the option does.
             if (Option3.value()) txtLocalTransport.setFocus();
             else Option2.setFocus();
         }},
        {&txtOtherService, to(txtOtherTransport), to(txtOtherDelivery)},
        {&txtOtherTransport,
         [this] {
             // Save has to be enabled before it can take the focus.
             cmdSave.setEnabled(true);
             cmdSave.setFocus();
         },
         to(txtOtherService)},
        {&msgCargo, [this] { pickRow(); },
         [this] {
             fraCargo.setVisible(false);
             cmdNew.setFocus();
         }},
    };
    for (const Step& step : steps)
        step.control->onKeyDown = [enter = step.enter, escape = step.escape](int& keyCode, int) {
            if (keyCode != ui::key::Return && keyCode != ui::key::Escape) return;
            // The key is kept aside, as the next line clears it before it is tested.
            const int pressed = keyCode;
            keyCode = 0;  // taken here: the button the focus moves to is not pressed by it
            if (pressed == ui::key::Return) enter();
            else escape();
        };
}

// Locks or unlocks one group of three rates. The text in the fields stays, and ratesOf reads all
// six whether locked or not.
void frmCargoMas::lockRates(bool local, bool locked) {
    ui::TextBox* const locals[] = {&txtLocalDelivery, &txtLocalService, &txtLocalTransport};
    ui::TextBox* const others[] = {&txtOtherDelivery, &txtOtherService, &txtOtherTransport};
    // The choice between the two arrays works because both have the same type and length; they
    // stay arrays, so the loop knows their size.
    for (ui::TextBox* field : local ? locals : others) field->setLocked(locked);
}

// Sets the locks by the option just left, whether or not it is the chosen one. Tabbing through all
// three therefore ends with the state for the last one left.
void frmCargoMas::optionLeft(ui::OptionButton& option) {
    // For a new branch, rates typed under another type are dropped, so they do not remain in a
    // group that is about to be locked. In Edit the picked rates are kept, and a locked group is
    // saved back with them.
    if (mode_ == Mode::New) ClearRateFields();
    if (&option == &Option1) {
        LockOtherRateFields();
        UnlockLocalRateFields();
    } else if (&option == &Option2) {
        LockLocalRateFields();
        UnlockOtherRateFields();
    } else {
        UnlockLocalRateFields();
        UnlockOtherRateFields();
    }
}

void frmCargoMas::Load_BranchCode() {
    db::Recordset rows = gAdminConnection->query(kBranchCodes);
    // An empty result leaves the present list as it is.
    if (rows.eof()) return;
    // Clearing also drops the selected code, which ResetCargoRateEntry relies on to blank the
    // branch.
    cboBCode.clear();
    for (; !rows.eof(); rows.moveNext()) cboBCode.addItem(Trim(rows.field(0).asText()));
}

// A code without a BranchMaster row leaves the caption unchanged; with several rows the last one
// stays.
void frmCargoMas::load_BranchName() {
    for (db::Recordset rows = gAdminConnection->query(kBranchName, {Trim(cboBCode.text())}); !rows.eof();
         rows.moveNext())
        lblBName.setCaption(textOf(rows.field(0)));
}

void frmCargoMas::FormatCargoRateGrid() { FormatListGrid(msgCargo, kGridColumns); }

void frmCargoMas::LoadCargoRateGrid() {
    db::Recordset rows = gMainConnection->query(kRateList);
    if (rows.eof()) return;
    FormatCargoRateGrid();
    int n = 0;
    for (; !rows.eof(); rows.moveNext()) {
        // Counted up before the first write, because row 0 holds the headings.
        ++n;
        msgCargo.setTextMatrix(n, 0, std::to_string(n));
        for (int col = 1; col <= 3; ++col) msgCargo.setTextMatrix(n, col, textOf(rows.field(col - 1)));
        for (int col = 4; col < kGridCols; ++col) msgCargo.setTextMatrix(n, col, rateOf(rows.field(col - 1)));
        // Adds a row after each one written, so the grid ends with an empty row: three branches
        // fill rows 1 to 3 and row 4 stays blank. printRateList counts on this.
        msgCargo.setRows(msgCargo.rows() + 1);
    }
    // For printing, the grid is just the source of the lines, so the focus stays where it is.
    if (mode_ != Mode::Print) msgCargo.setFocus();
}

void frmCargoMas::ClearRateFields() {
    for (ui::TextBox* field : {&txtLocalDelivery, &txtLocalService, &txtLocalTransport, &txtOtherDelivery,
                               &txtOtherService, &txtOtherTransport})
        field->setText({});
}

void frmCargoMas::ResetCargoRateEntry() {
    Load_BranchCode();
    lblBName.setCaption(kNoBranch);
    for (ui::OptionButton* option : {&Option1, &Option2, &Option3}) option->setValue(false);
}

// Copies the current grid row into the entry fields. It acts in Edit and Delete alone, so Enter on
// the grid does nothing in the other modes.
void frmCargoMas::pickRow() {
    if (mode_ != Mode::Edit && mode_ != Mode::Delete) return;
    const int row = msgCargo.row();
    // Turns away the heading rows and a grid that has not been given its ten columns yet.
    if (row < msgCargo.fixedRows() || msgCargo.cols() < kGridCols) return;
    const std::string code = Trim(msgCargo.textMatrix(row, 1));
    // Selects the code by its place in the list. If it is not there, the selection stays blank
    // from the reset in listMode, and saveEdit then answers "Select Branch".
    for (int i = 0; i < cboBCode.listCount(); ++i)
        if (Trim(cboBCode.list(i)) == code) {
            cboBCode.setListIndex(i);
            break;
        }
    lblBName.setCaption(msgCargo.textMatrix(row, 2));
    const std::string type = Trim(msgCargo.textMatrix(row, 3));
    // A type that matches no caption leaves all three options off, since listMode cleared them
    // beforehand.
    for (ui::OptionButton* option : {&Option1, &Option2, &Option3})
        if (option->caption() == type) option->setValue(true);
    ui::TextBox* const fields[] = {&txtLocalDelivery, &txtLocalService, &txtLocalTransport,
                                   &txtOtherDelivery, &txtOtherService, &txtOtherTransport};
    // The fields stand in the order of columns 4 to 9: i = 0 takes Local Delivery from column 4
    // and i = 5 Other Transport from column 9.
    for (int i = 0; i < 6; ++i) fields[i]->setText(msgCargo.textMatrix(row, 4 + i));
    // The frame goes first, because it lies over the field that gets the focus next.
    fraCargo.setVisible(false);
    if (mode_ == Mode::Edit) cboBCode.setFocus();
    else cmdSave.setFocus();
}

// Gives a null pointer when no option is on; Save then uses an empty type.
ui::OptionButton* frmCargoMas::chosenOption() {
    for (ui::OptionButton* option : {&Option1, &Option2, &Option3})
        if (option->value()) return option;
    return nullptr;
}

namespace {

// The six rates as stored: the number each field's text begins with.
db::Params ratesOf(const ui::TextBox* const (&fields)[6]) {
    // The parameter is a reference to an array of exactly six, so a call with a field too few does
    // not compile. The order given by the caller is the order of the values in the statement.
    db::Params rates;
    for (const ui::TextBox* field : fields) rates.emplace_back(ui::leadingNumber(Trim(field->text())));
    return rates;
}

} // namespace

void frmCargoMas::Save() {
    const ui::OptionButton* option = chosenOption();
    // Type and code are read before the fields are cleared below.
    const std::string type = option ? option->caption() : std::string{};
    const std::string code = Trim(cboBCode.text());
    switch (mode_) {
    case Mode::New: saveNew(code, type); break;
    case Mode::Edit: saveEdit(code, type); break;
    case Mode::Delete: saveDelete(code); break;
    case Mode::Print: break;
    }
    // Runs after each mode, also when the save was refused or the deletion declined, so the entry
    // has to be made again.
    ClearRateFields();
    ResetCargoRateEntry();
    // The mode is kept after saving, so it still tells here which button gets the focus.
    if (mode_ == Mode::New) cmdNew.setFocus();
    else if (mode_ == Mode::Edit) cmdEdit.setFocus();
}

void frmCargoMas::saveNew(const std::string& code, const std::string& type) {
    const ui::TextBox* const fields[6] = {&txtLocalDelivery, &txtLocalService, &txtLocalTransport,
                                          &txtOtherDelivery, &txtOtherService, &txtOtherTransport};
    if (code.empty()) return;  // the code list refused the blank already
    // Opened before the look-up, so the check for an existing branch and the insert belong to one
    // transaction.
    db::Transaction transaction(*gMainConnection);
    if (!gMainConnection->query(kExists, {code}).eof()) {
        // Nothing was written; the commit just ends the transaction before the message waits for
        // the user.
        transaction.commit();
        app().msgBox({"Already This Branch Found . Goto Alter", ui::MsgIcon::Information, ui::MsgButtons::Ok, 1, {},
                      true});
        return;
    }
    // The name is taken from the label that load_BranchName filled when the code list lost the
    // focus.
    db::Params values{code, Trim(lblBName.caption()), type};
    for (db::Value& rate : ratesOf(fields)) values.push_back(std::move(rate));
    gMainConnection->execute(kInsert, values);
    // The query is the means to find out whether the row was stored when the answer to the commit
    // is lost.
    db::CommitOrReadBack(*gMainConnection, {kStored, {code, type}}, [&] { transaction.commit(); });
    app().msgBox({"Branch Cargo Details Stored Successfully.", ui::MsgIcon::Information, ui::MsgButtons::Ok, 1, {},
                  true});
}

void frmCargoMas::saveEdit(const std::string& code, const std::string& type) {
    const ui::TextBox* const fields[6] = {&txtLocalDelivery, &txtLocalService, &txtLocalTransport,
                                          &txtOtherDelivery, &txtOtherService, &txtOtherTransport};
    db::Transaction transaction(*gMainConnection);
    db::Params values{type};
    for (db::Value& rate : ratesOf(fields)) values.push_back(std::move(rate));
    // Added after the type and the six rates, as the eighth value, to match the placeholder in the
    // WHERE.
    values.emplace_back(code);
    // An empty code skips the update altogether. A count of 0 means the branch has no rate row
    // yet, and both cases end with the same message.
    if (code.empty() || gMainConnection->execute(kUpdate, values) == 0) {
        transaction.commit();
        app().msgBox("Select Branch", ui::MsgIcon::Information);
        return;
    }
    db::CommitOrReadBack(*gMainConnection, {kStored, {code, type}}, [&] { transaction.commit(); });
    app().msgBox({"Branch Cargo Details Edited Successfully.", ui::MsgIcon::Information, ui::MsgButtons::Ok, 1, {},
                  true});
}

void frmCargoMas::saveDelete(const std::string& code) {
    // Asked before the transaction begins, so none is open while the user decides.
    if (app().msgBox("Are you Sure You want to Delete " + code + " ?", ui::MsgIcon::Information, "Confirmation",
                     ui::MsgButtons::YesNo, 2) != ui::MsgResult::Yes)
        return;
    db::Transaction transaction(*gMainConnection);
    gMainConnection->execute(kDelete, {code});
    db::CommitOrReadBack(*gMainConnection, {kGone, {code}}, [&] { transaction.commit(); });
    app().msgBox("Record Deleted Successfully", ui::MsgIcon::Information, common::gCompanyName);
}

void frmCargoMas::printRateList() {
    // Set first so that loading the grid leaves the focus alone. From then on pickRow ignores the
    // grid and Save writes nothing until another mode is chosen.
    mode_ = Mode::Print;
    LoadCargoRateGrid();
    cmdPrint.setEnabled(false);
    masters::MasterPrintLayout layout;
    layout.title = "Cargo Report";
    layout.titleIndent = 10;
    layout.rule = std::string(57, '-');
    layout.secondRule = std::string(80, '-');
    layout.closingRule = layout.secondRule;
    layout.entriesPerPage = 45;
    const std::string headings[kGridCols] = {"Sno",   "B.Code", "Branch", "Type",  "L.Del",
                                             "L.Ser", "L.Tran", "O.Del",  "O.Ser", "O.Tran"};
    layout.headingLine = listLine(headings, true);
    std::vector<std::vector<std::string>> entries;
    // Starts at 1 to pass over the grid's heading row; the report prints the shorter headings set
    // above.
    for (int row = 1; row < msgCargo.rows(); ++row) {
        std::string cells[kGridCols];
        // With fewer columns in the grid than expected, the remaining cells stay empty and the
        // line keeps its layout.
        for (int col = 0; col < kGridCols && col < msgCargo.cols(); ++col) cells[col] = msgCargo.textMatrix(row, col);
        entries.push_back({listLine(cells, false)});
    }
    // The grid's empty last row closes the list on the last branch's page:
    // it never begins a page of its own.
    const bool emptyLast = msgCargo.rows() > 1 && msgCargo.textMatrix(msgCargo.rows() - 1, 1).empty();
    // 45 branches give 46 entries, and 46 % 45 is 1, so the empty one is dropped. With 44 branches
    // it is the 45th entry and stays on the first page.
    if (emptyLast && entries.size() % static_cast<std::size_t>(layout.entriesPerPage) == 1) entries.pop_back();
    masters::MasterPrintMessages messages;
    messages.notConnected = "Printer Not Connected contact ur Administrator";
    messages.numberEveryError = true;
    masters::PrintMasterLines(app(), printers_, layout, messages, entries);
}

} // namespace despatchly::cargo
