/*
 * Leads the user through the filters by keyboard and shows the matching rows of the non-delivery
 * register in a grid. Enter moves forward: the dates fill the status list, the status narrows the
 * destinations and the destination narrows the branches, each list being read when the step before
 * it is confirmed. The Find button, and a key released in an address box, gather the filters, have
 * SearchStatement turn them into SQL with parameters and pass the rows on to fill. The grid is
 * hidden on load, appears with the first result and is hidden again by Enter or Esc in it.
 */
#include "queries/frm_nd_search.h"

#include <array>

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "queries/query_texts.h"

namespace despatchly::queries {

using namespace common;
using reports::GridColumn;
using reports::KeyStep;
using reports::OnKeyDown;
using reports::WorkingDay;

namespace {

constexpr const char* kForm = "frmNDSearch";
constexpr const char* kNoDataTitle = "Kimbrelo";
// Set on all four text boxes, so an address search takes 16 characters at most, just as a number
// does.
constexpr int kMaxLength = 16;
// Positions counted from 0 in kColumns. The further address lines are written into these two
// columns, which are also left out of the cell merging, so both numbers must follow when a column
// is added or moved before them.
constexpr int kConsignorColumn = 7;
constexpr int kConsigneeColumn = 8;

struct ResultColumn {
    GridColumn column;
    ui::CellAlign align;
};
// The texts built in fill are paired with these columns by position alone, so both lists must keep
// the same order. The size of the array is also the number of grid columns.
const std::array<ResultColumn, 13> kColumns = {{{{"S.No", 600}, ui::CellAlign::CenterCenter},
                                                    {{"Ref.No", 1000}, ui::CellAlign::LeftCenter},
                                                    {{"NDel Date", 1300}, ui::CellAlign::LeftCenter},
                                                    {{"Con.No", 1500}, ui::CellAlign::LeftCenter},
                                                    {{"Destination", 2800}, ui::CellAlign::LeftCenter},
                                                    {{"Branch", 1000}, ui::CellAlign::LeftCenter},
                                                    {{"Booking Date", 1400}, ui::CellAlign::LeftCenter},
                                                    {{"Consignor", 3300}, ui::CellAlign::LeftCenter},
                                                    {{"Consignee", 3300}, ui::CellAlign::LeftCenter},
                                                    {{"Reason Code", 2000}, ui::CellAlign::LeftCenter},
                                                    {{"Status", 1700}, ui::CellAlign::LeftCenter},
                                                    {{"R.No", 800}, ui::CellAlign::CenterCenter},
                                                    {{"F.Destination", 2800}, ui::CellAlign::LeftCenter}}};

// Only a null turns into a dash; a stored empty text stays empty.
std::string OrDash(const db::Value& value) { return value.isNull() ? "-" : value.asText(); }

// Spaces alone do not count, so a box holding only blanks is treated like an empty one.
bool Filled(const std::string& text) { return !Trim(text).empty(); }

// A number box's Enter: on to Find when it holds a number above 0.
bool HoldsNumber(const ui::TextBox& box) { return Filled(box.text()) && DigitsValue(box.text()) > 0; }

} // namespace

// The members are references, bound in the order the header declares them. Placing the controls
// and wiring the keys happen in the body, when each control exists.
frmNDSearch::frmNDSearch(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), kForm),
      lblTitle(add<ui::Label>("lblTitle")),
      fraFind(add<ui::Frame>("fraFind")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblConsignNo(add<ui::Label>("lblConsignNo")),
      txtConsignNo(add<ui::TextBox>("txtConsignNo")),
      lblReferenceNo(add<ui::Label>("lblReferenceNo")),
      txtReferenceNo(add<ui::TextBox>("txtReferenceNo")),
      lblStatus(add<ui::Label>("lblStatus")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      lblDestination(add<ui::Label>("lblDestination")),
      cboDestination(add<ui::ComboBox>("cboDestination")),
      lblBranchCode(add<ui::Label>("lblBranchCode")),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")),
      lblName(add<ui::Label>("lblName")),
      txtName(add<ui::TextBox>("txtName")),
      lblToAddress(add<ui::Label>("lblToAddress")),
      txtToAddress(add<ui::TextBox>("txtToAddress")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgScreen(add<ui::FlexGrid>("msgScreen")) {
    build();
    wireKeys();
    onLoad = [this] {
        loadBackground();
        ResetFindFields();
        msgScreen.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
}

// Captions, places, lengths and tab order are set once here; nothing is read from the database,
// and the three lists stay empty until the look-ups fill them.
void frmNDSearch::build() {
    setCaption("Non Delivery Query");
    fixSizeCentred(15360, 9000);
    lblTitle.setCaption("Non Delivery Query");
    lblTitle.setFontSize(14.25);
    lblTitle.setFontBold(true);
    lblTitle.move(240, 120, 14880, 420);
    fraFind.move(240, 600, 14880, 1680);
    struct Place {
        ui::Label& label;
        const char* caption;
        ui::Control& control;
        int left;
        int width;
        int row;
    };
    const std::array<Place, 9> places = {{{lblFromDate, "From Date", dtpFromDate, 120, 1800, 0},
                                          {lblToDate, "To Date", dtpToDate, 2040, 1800, 0},
                                          {lblConsignNo, "Consign No", txtConsignNo, 3960, 2000, 0},
                                          {lblReferenceNo, "Ref. No.", txtReferenceNo, 6080, 2000, 0},
                                          {lblStatus, "Non Delivery Type", cboStatus, 8200, 2200, 0},
                                          {lblDestination, "Destination", cboDestination, 120, 2800, 1},
                                          {lblBranchCode, "Branch Code", cboBranchCode, 3040, 1500, 1},
                                          {lblName, "From Address", txtName, 4660, 2600, 1},
                                          {lblToAddress, "To Address", txtToAddress, 7380, 2600, 1}}};
    for (const Place& p : places) {
        // Each row takes 780: a label of 300, a control of 360 and a gap of 120. Row 1 thus has
        // its labels at 900 and its controls from 1200 to 1560, which still fits in the frame's
        // height of 1680.
        const int top = 120 + p.row * 780;
        p.label.setContainer(&fraFind);
        p.label.setCaption(p.caption);
        p.label.move(p.left, top, p.width, 300);
        p.control.setContainer(&fraFind);
        p.control.move(p.left, top + 300, p.width, 360);
    }
    for (ui::DatePicker* picker : {&dtpFromDate, &dtpToDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    for (ui::TextBox* box : {&txtConsignNo, &txtReferenceNo, &txtName, &txtToAddress}) box->setMaxLength(kMaxLength);
    // With this style the user can only pick a listed value, so a status, destination or branch
    // used as a filter came from the register itself.
    for (ui::ComboBox* list : {&cboStatus, &cboDestination, &cboBranchCode})
        list->setStyle(ui::ComboStyle::DropDownList);
    cmdFind.setCaption("&Find");
    cmdExit.setCaption("E&xit");
    for (ui::CommandButton* button : {&cmdFind, &cmdExit}) button->setContainer(&fraFind);
    cmdFind.move(10200, 1020, 1200, 420);
    cmdExit.move(11520, 1020, 1200, 420);
    msgScreen.move(240, 2400, 14880, 6240);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &txtConsignNo, &txtReferenceNo, &cboStatus, &cboDestination,
                     &cboBranchCode, &txtName, &txtToAddress, &cmdFind, &cmdExit, &msgScreen});
}

// Enter goes forward, Page Up or Up goes back, and Esc leaves. The look-ups hang on the Enter
// steps, so a list is refreshed by passing through the field before it with Enter; reaching it by
// Tab or mouse shows what the last look-up left there.
void frmNDSearch::wireKeys() {
    // In the filter fields Esc first goes to the Exit button; only From Date closes the screen at
    // once.
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this] {
                                 if (inWorkingMonth(dtpFromDate, WorkingDay::Picked)) dtpToDate.setFocus();
                             }},
                            {ui::key::Escape, [this] { unload(); }}});
    // Page Up in the To Date has no field to go back to.
    OnKeyDown(dtpToDate, {{ui::key::Return,
                           [this] {
                               // The statuses are read here because both dates are settled only
                               // now. A date that fails the working month check keeps the user
                               // from going on.
                               if (inWorkingMonth(dtpToDate, WorkingDay::Picked)) statusLookUp();
                           }},
                          {ui::key::PageUp, [] {}},
                          toExit});
    for (ui::TextBox* box : {&txtConsignNo, &txtReferenceNo}) {
        // The handlers capture the pointer by value. A reference to the loop variable would be
        // dangling by the time the event comes.
        box->onGotFocus = [box] { HighlightTextGreen(*box); };
        box->onLostFocus = [box] { UnhighlightTextWhite(*box); };
        box->onKeyPress = [](int& keyAscii) {
            if (!FilterDigitKey(keyAscii)) keyAscii = 0;
        };
    }
    OnKeyDown(txtConsignNo, {{ui::key::Return,
                              [this] {
                                  // A number above 0 is enough to search by, so the other filters
                                  // are passed over. An empty box, or one holding "0", goes on to
                                  // the reference number instead.
                                  if (HoldsNumber(txtConsignNo)) cmdFind.setFocus();
                                  else txtReferenceNo.setFocus();
                              }},
                             {ui::key::Up, [this] { dtpFromDate.setFocus(); }},
                             toExit});
    OnKeyDown(txtReferenceNo, {{ui::key::Return,
                                [this] {
                                    if (HoldsNumber(txtReferenceNo)) cmdFind.setFocus();
                                    else cboStatus.setFocus();
                                }},
                               {ui::key::Up, [this] { txtConsignNo.setFocus(); }},
                               toExit});
    OnKeyDown(cboStatus, {{ui::key::Return, [this] { destinationLookUp(); }},
                          {ui::key::PageUp, [this] { txtReferenceNo.setFocus(); }},
                          toExit});
    OnKeyDown(cboDestination, {{ui::key::Return, [this] { branchLookUp(); }},
                               {ui::key::PageUp, [this] { cboStatus.setFocus(); }},
                               toExit});
    OnKeyDown(cboBranchCode, {{ui::key::Return, [this] { txtName.setFocus(); }},
                              {ui::key::PageUp, [this] { cboDestination.setFocus(); }},
                              toExit});
    OnKeyDown(txtName, {{ui::key::Return,
                         [this] {
                             if (Filled(txtName.text())) cmdFind.setFocus();
                             else txtToAddress.setFocus();
                         }},
                        toExit});
    OnKeyDown(txtToAddress, {{ui::key::Return,
                              [this] {
                                  // This is the last filter, so Enter in an empty box does nothing
                                  // and the focus stays.
                                  if (Filled(txtToAddress.text())) cmdFind.setFocus();
                              }},
                             toExit});
    for (ui::TextBox* box : {&txtName, &txtToAddress}) {
        box->onKeyPress = [](int& keyAscii) {
            // Small letters are raised before the filter sees them: 'b' is 98, less 32 gives 66,
            // 'B'. A key the filter refuses is set to 0, which drops it.
            if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
            if (!FilterAlphaNumericKey(keyAscii)) keyAscii = 0;
        };
        // Search as you type: every key released runs Find and leaves the
        // focus in the box being typed.
        box->onKeyUp = [this, box](int&, int) {
            Find();
            // A search that finds rows ends with the focus in the grid, so it has to be brought
            // back for the next letter, provided the box can take it at that moment.
            if (box->canFocusNow()) box->setFocus();
        };
    }
    const auto backToStart = [this] {
        msgScreen.setVisible(false);
        dtpFromDate.setFocus();
    };
    OnKeyDown(msgScreen, {{ui::key::Return, backToStart}, {ui::key::Escape, backToStart}});
    cmdFind.onClick = [this] { Find(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmNDSearch::ResetFindFields() {
    setToday({&dtpFromDate, &dtpToDate});
    txtConsignNo.setText("");
    // The lists depend on the dates just reset, so their old values go too; statusLookUp and the
    // steps after it fill them again.
    for (ui::ComboBox* list : {&cboStatus, &cboDestination, &cboBranchCode}) list->clear();
}

// The values are matched by position, so this order must follow the fields of NDSearchFilters. The
// texts go as typed, neither trimmed nor checked here.
NDSearchFilters frmNDSearch::filters() const {
    return {dateOf(dtpFromDate),    dateOf(dtpToDate),     txtConsignNo.text(),
            txtReferenceNo.text(), cboStatus.text(),      cboDestination.text(),
            cboBranchCode.text(),   txtName.text(),        txtToAddress.text()};
}

// `column` and `condition` become part of the SQL text and must be fixed strings from the code;
// only the dates and `value` go as parameters. `condition` brings its own leading " AND " and
// exactly one question mark, filled by `value`. Null column values are left out of the choices.
bool frmNDSearch::lookUp(ui::ComboBox& list, const char* column, const char* condition, const std::string& value) {
    const std::string name(column);
    std::string sql = "SELECT DISTINCT " + name + " FROM tab_NonDelivery WHERE NDDate >= ? AND NDDate <= ? AND " +
                      name + " IS NOT NULL";
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate)};
    // A null condition or a blank value gives the choices of the whole date range. Otherwise the
    // value is appended third, after the two dates, in the order of the question marks.
    if (condition && Filled(value)) {
        sql += condition;
        params.emplace_back(Trim(value));
    }
    db::Recordset rows = gMainConnection->query(sql + " ORDER BY " + name, params);
    if (rows.eof()) return false;
    fillChoices(list, std::move(rows));
    return true;
}

// When guarded reports a failure the step ends there, with the focus where it was. A range without
// any status sends the user back to the dates, since no later filter could find more.
void frmNDSearch::statusLookUp() {
    bool found = false;
    if (!guarded([&] { found = lookUp(cboStatus, "Status", nullptr, {}); })) return;
    if (!found) {
        tellNoRows("There is No Data in this Dates", kNoDataTitle);
        dtpFromDate.setFocus();
        return;
    }
    // The list is filled ahead of its turn: the focus goes to the two number boxes first, and the
    // status comes after them.
    txtConsignNo.setFocus();
}

// Narrowed by the chosen status, if there is one. Without a match the focus is not moved, so
// another status can be picked at once.
void frmNDSearch::destinationLookUp() {
    bool found = false;
    if (!guarded([&] { found = lookUp(cboDestination, "Destination", " AND Status = ?", cboStatus.text()); })) return;
    if (!found) {
        tellNoRows("There is No Data.", kNoDataTitle);
        return;
    }
    cboDestination.setFocus();
}

// Narrowed by the destination alone; the status plays no part. Unlike the step before, it goes on
// to the branch list even when nothing was found.
void frmNDSearch::branchLookUp() {
    bool found = false;
    if (!guarded([&] { found = lookUp(cboBranchCode, "BranchCode", " AND Destination = ?", cboDestination.text()); }))
        return;
    if (!found) tellNoRows("There is No Data.", kNoDataTitle);
    cboBranchCode.setFocus();
}

// Leaves the caption row and one empty row, which is where fill begins to write.
void frmNDSearch::FormatNdSearchGrid() {
    msgScreen.clear();
    msgScreen.setRows(2);
    msgScreen.setCols(static_cast<int>(kColumns.size()));
    msgScreen.setFixedRows(1);
    msgScreen.setFontBold(true);
    for (int c = 0; c < static_cast<int>(kColumns.size()); ++c) {
        msgScreen.setColWidth(c, kColumns[c].column.width);
        msgScreen.setTextMatrix(0, c, kColumns[c].column.caption);
        msgScreen.setColAlignment(c, kColumns[c].align);
    }
}

void frmNDSearch::Find() {
    try {
        const NDSearchStatement statement = SearchStatement(filters());
        db::Recordset rows = gMainConnection->query(statement.sql, statement.params);
        if (rows.eof()) {
            tellNoRows("There is No Data.", kNoDataTitle);
            return;
        }
        // Filling stays inside the try, because stepping through the rows can raise a DbError as
        // well as the query; either way it ends in the message below.
        fill(rows);
    } catch (const db::DbError& error) {
        app().msgBox("Error " + std::to_string(static_cast<int>(error.code())) + " " + error.what(),
                     ui::MsgIcon::Exclamation, app().title());
    }
}

// Writes each action as a block: one row with the first address lines, then one for each further
// pair of address lines that holds text, then an empty row. The other texts are repeated on each
// row of the block, so that merging shows them as a single tall cell.
void frmNDSearch::fill(db::Recordset& rows) {
    FormatNdSearchGrid();
    const std::array<const char*, 3> fromLines = {"FromAddr2", "FromAddr3", "FromAddr4"};
    const std::array<const char*, 3> toLines = {"ToAddr2", "ToAddr3", "ToAddr4"};
    int row = 1;
    long long serial = 1;
    for (; !rows.eof(); rows.moveNext()) {
        const auto at = [&rows](const char* column) -> const db::Value& { return rows[column]; };
        // One text for each entry of kColumns, in its order. The serial counts actions, not grid
        // rows, so it is the same throughout a block.
        std::array<std::string, kColumns.size()> texts = {std::to_string(serial),
                                                         at("ReferenceNo").asText(),
                                                         DateText(at("NDDate"), "dd-MMM-yy"),
                                                         at("ConsignNo").asText(),
                                                         at("Destination").asText(),
                                                         at("BranchCode").asText(),
                                                         DateText(at("BookingDate"), "dd-MMM-yy"),
                                                         at("FromAddr1").asText(),
                                                         at("ToAddr1").asText(),
                                                         at("ReasonCode").asText(),
                                                         at("Status").asText(),
                                                         OrDash(at("RemainderNo")),
                                                         OrDash(at("FDestination"))};
        std::array<std::string, kColumns.size()> line = texts;
        msgScreen.setRowTexts(row, line);
        for (std::size_t i = 0; i < fromLines.size(); ++i) {
            const std::string from = at(fromLines[i]).asText();
            const std::string to = at(toLines[i]).asText();
            if (!Filled(from) && !Filled(to)) continue;
            // `row` is an index from 0 and setRows takes a count, hence the + 1.
            msgScreen.setRows(++row + 1);
            // Starting again from `texts` puts the repeated values back; only the two address
            // cells differ.
            line = texts;
            line[kConsignorColumn] = from;
            line[kConsigneeColumn] = to;
            msgScreen.setRowTexts(row, line);
        }
        // Leaves one row empty and moves to the start of the next block. A first action with two
        // further address rows fills rows 1 to 3; `row` goes from 3 to 5, the grid grows to 6 rows
        // and row 4 stays empty. That gap keeps equal values of neighbouring actions, such as the
        // same branch, from merging into one cell.
        row += 2;
        msgScreen.setRows(row + 1);
        ++serial;
    }
    // The address columns stay unmerged, so that two equal address lines in a row are still shown
    // separately.
    for (int c = 0; c < static_cast<int>(kColumns.size()); ++c)
        msgScreen.setMergeCol(c, c != kConsignorColumn && c != kConsigneeColumn);
    msgScreen.setMergeCells(ui::GridMerge::Free);
    // Shown only after it is filled, and before it is given the focus, as it may still be hidden
    // from the load or an earlier Esc.
    msgScreen.setVisible(true);
    msgScreen.setFocus();
    if (msgScreen.row() > 0) msgScreen.setRow(1);
}

} // namespace despatchly::queries
