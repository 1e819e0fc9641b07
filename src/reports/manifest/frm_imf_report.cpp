/*
 * Turns the filter boxes of one screen into a single statement over Run_Manifest and sends its
 * rows to a grid or to ruled paper; the workbook is made from the grid. Return leads from the
 * dates through origin, status, consignment number and remarks to the order, and the step before
 * each database list loads it. lines() reads the controls afresh for both show() and print(), so
 * the two agree as long as the filters are left alone. show() keeps the dates and origin it used
 * in shown_, and the export labels the workbook with them.
 */
#include "reports/manifest/frm_imf_report.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/manifest/manifest_report_print.h"

namespace despatchly::reports {

using namespace common;
using printing::TextItem;
using printing::TextPrint;

namespace {

constexpr double kLineGap = 40;
// Fourteen digits stay far below the limit of std::int64_t, about 9.2 times 10 to the 18th, so
// consignmentNo() can add up a full box without overflow.
constexpr int kMaxConsignmentDigits = 14;
// Counted from 0 in kColumns, where 5 is "Con. No."; a column put in before it shifts this number.
constexpr int kConsignmentColumn = 5;
// Place 9 in kColumns is "Remarks"; show() hands it to ShowFilledGrid().
constexpr int kSelectionEndColumn = 9;
constexpr const char* kNotFound = "RECORDS NOT FOUND";
// The columns the grid and the printout read.
constexpr const char* kLineColumns =
    "SELECT ManifestDate, Destination, SerialNo, ManifestNo, ConsignmentNo, Origin, Weight, Status, Remarks, "
    "MachineId, CreateUser, EntryTime FROM Run_Manifest";
// The lines' columns by their place in the statement.
enum LineField : std::size_t {
    // The values count from 0 in the order of kLineColumns, so kManifestDate is 0 and kEntryTime
    // is 11. A column added to or moved in the statement must be added or moved here too, or
    // show() and print() read the wrong field.
    kManifestDate, kDestination, kSerialNo, kManifestNo, kConsignmentNo, kOrigin, kWeight, kStatus, kRemarks,
    kMachineId, kCreateUser, kEntryTime
};
constexpr PageTop kPageTop{.blankLines = 2, .gapBeforePhone = 40};
// The header's lines after the page top and its gaps.
constexpr int kHeadingLines = 4;
// print() adds this to the page top's own gap, 40 + 40 = 80, as the height of the header beyond
// its text lines.
constexpr double kHeadingGap = kLineGap;
// The detail line's field widths 4, 8, 6, 4, 10, 14, 6, 10 and 10 add up to 72, and the eight gaps
// between them bring it to 80 at one blank each. A width changed in print() changes this sum.
constexpr int kLineWidth = 80;
// The title line's pieces.
constexpr const char* kTitle = "Incoming Manifest Report ";
constexpr const char* kFrom = "From :";
constexpr const char* kTo = "To :";
constexpr const char* kOriginLabel = "Origin : ";
constexpr const char* kStatusLabel = "Status : ";
constexpr const char* kPeriodDate = "dd-MM-yy";
// The length of a date written with kPeriodDate, such as 05-03-24. With a longer pattern and the
// same number here, titleColumns() would measure the title too short.
constexpr int kPeriodDateLength = 8;
constexpr const char* kSelectOrder = "Select Any One Order";

// The order list's entries and the statement piece each stands for; no
// other text ever orders the lines.
struct Order {
    const char* entry;
    const char* orderBy;
};
// The place in this array is also the place in cboOrder: onLoad adds the entries in this order,
// and lines() uses the picked index to fetch orderBy. Index 1, for instance, sorts by MachineId
// and then SerialNo. A list that sorted its entries would break the pairing.
constexpr std::array<Order, 6> kOrders = {{
    {"MachineId,EntryTime", " ORDER BY MachineId, EntryTime"},
    {"MachineId,SerialNo", " ORDER BY MachineId, SerialNo"},
    {"ManifestDate,Origin,ConsignmentNo", " ORDER BY ManifestDate, Origin, ConsignmentNo"},
    {"ManifestDate,Destination,ConsignmentNo", " ORDER BY ManifestDate, Destination, ConsignmentNo"},
    {"ManifestDate,Destination,Weight Asc", " ORDER BY ManifestDate, Destination, Weight ASC"},
    {"ManifestDate,Destination,Weight Desc", " ORDER BY ManifestDate, Destination, Weight DESC"},
}};

// One entry for each cell that show() adds to a row, in the same order: the running number first,
// then the twelve fields of kLineColumns.
constexpr std::array<GridColumn, 13> kColumns = {{{"S No", 700},
                                                  {"Date", 1000},
                                                  {"Destn", 800},
                                                  {"Sl No", 900},
                                                  {"M.F No.", 1500},
                                                  {"Con. No.", 1800},
                                                  {"Origin", 900},
                                                  {"Weight", 1000},
                                                  {"Status", 1100},
                                                  {"Remarks", 2300},  // a remark of the master list shows whole
                                                  {"MachineId", 1600},
                                                  {"Create User", 1700},
                                                  {"Entry Time", 1700}}};

// The entry time as stored ("hh:mi:ss:mmm") to the second.
std::string entryTime(const db::Value& value) { return std::string(value.textView().substr(0, 8)); }

} // namespace

// The controls are made in the initialiser list because the members are references and must be
// bound before the body runs; build() and wireKeys() can then count on them.
frmIMFReport::frmIMFReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : RuledLinesReport(app, printers, std::move(programFolder), "frmIMFReport"),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      lblStatus(add<ui::Label>("lblStatus")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      lblConsignmentNo(add<ui::Label>("lblConsignmentNo")),
      txtConsignNo(add<ui::TextBox>("txtConsignNo")),
      lblRemarks(add<ui::Label>("lblRemarks")),
      cboRemarks(add<ui::ComboBox>("cboRemarks")),
      Label1(add<ui::Label>("Label1")),
      cboOrder(add<ui::ComboBox>("cboOrder")),
      chkNormal(add<ui::CheckBox>("chkNormal")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgManifest(add<ui::FlexGrid>("msgManifest")) {
    build();
    rowCommands({&cmdExcel});
    onLoad = [this] {
        loadBackground();
        setToday({&dtpFromDate, &dtpToDate});
        // Cleared first, so that loading the form again does not list the orders twice.
        cboOrder.clear();
        for (const Order& order : kOrders) cboOrder.addItem(order.entry);
        msgManifest.setVisible(false);
        // The mode is read at load: cmdPrint is visible for "PrintMode" and hidden for any other
        // value.
        cmdPrint.setVisible(gMFQueryMode == "PrintMode");
        // Show stays off until an order is confirmed with Return in cboOrder.
        cmdShow.setEnabled(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    wireKeys();
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExcel.onClick = [this] { ExportReportToExcel(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmIMFReport::build() {
    setCaption("Incoming Manifest Details Report");
    fixSizeCentred(14445, 9540);
    // Puts the caption at height 60 and its control at 405 with the same left edge and width, so
    // both move together when a filter is shifted.
    const auto place = [](ui::Label& label, const char* caption, ui::Control& control, int left, int width,
                          int height) {
        label.setCaption(caption);
        label.move(left, 60, width, 300);
        control.move(left, 405, width, height);
    };
    place(lblFromDate, "IMF From Date", dtpFromDate, 45, 1725, 360);
    place(lblToDate, "IMF To Date", dtpToDate, 1875, 1725, 360);
    place(lblOrigin, "M.F Origin", cboOrigin, 3705, 1815, 360);
    // The free text lies inside the origin list's outline, its arrow left clear.
    txtOrigin.move(3720, 435, 1455, 300);
    place(lblStatus, "Status", cboStatus, 5610, 2220, 360);
    place(lblConsignmentNo, "Consign.No", txtConsignNo, 7950, 2535, 375);
    place(lblRemarks, "Remarks", cboRemarks, 10605, 2580, 360);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    // A DropDownList is picked from and not typed into, so the three database lists can only yield
    // values that the table itself holds.
    for (ui::ComboBox* list : {&cboOrigin, &cboStatus, &cboRemarks, &cboOrder})
        list->setStyle(ui::ComboStyle::DropDownList);
    txtConsignNo.setMaxLength(kMaxConsignmentDigits);
    Label1.setCaption("Order By");
    Label1.move(45, 960, 1020, 300);
    cboOrder.move(1140, 915, 4395, 315);
    chkNormal.setCaption("Except &Normal");
    chkNormal.move(7335, 915, 1860, 195);
    const std::array<std::pair<ui::CommandButton*, const char*>, 4> buttons = {
        {{&cmdPrint, "&Print"}, {&cmdShow, "&Show"}, {&cmdExcel, "&Excel"}, {&cmdExit, "E&xit"}}};
    // Each button is 915 wide and starts 1025 after the one before, which leaves 110 between them.
    // The fourth starts at 12285 and ends at 13200, inside the form's 14445.
    int left = 9210;
    for (const auto& [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 915, 915, 405);
        left += 1025;
    }
    msgManifest.move(15, 1425, 14385, 8070);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboOrigin, &txtOrigin, &cboStatus, &txtConsignNo, &cboRemarks,
                     &cboOrder, &chkNormal, &cmdPrint, &cmdShow, &cmdExcel, &cmdExit, &msgManifest});
    FlexFormat();
}

// Sets up the keyboard route through the form. Return moves forward and, where the next list
// depends on what was entered so far, loads that list first; PageUp or Up moves back. Most
// controls take a table of key steps, while the two text boxes also filter each typed character
// and so have handlers of their own.
void frmIMFReport::wireKeys() {
    defaultOnFocus(dtpFromDate);
    defaultOnFocus(dtpToDate);
    for (ui::TextBox* box : {&txtConsignNo, &txtOrigin}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this] {
                                 if (!inWorkingMonth(dtpFromDate, WorkingDay::Picked)) return;
                                 dtpToDate.setEnabled(true);
                                 dtpToDate.setFocus();
                             }},
                            toExit});
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { toDateEntered(); }},
                          {ui::key::PageUp,
                           [this] {
                               dtpFromDate.setEnabled(true);
                               dtpFromDate.setFocus();
                           }},
                          {ui::key::Escape,
                           [this] {
                               ControlClear();
                               dtpFromDate.setFocus();
                           }}});
    OnKeyPress(cboOrigin, {{ui::key::Return, [this] {
                                // With no origin picked the status list takes every line of the month.
                                const std::string origin = Trim(cboOrigin.text());
                                // The status list is drawn from the dates and the picked origin.
                                // An empty Selection drops the date conditions as well, so the
                                // query then runs without any WHERE and nothing may be appended to
                                // it.
                                Selection where = dateRange();
                                if (origin.empty())
                                    where = {};
                                else {
                                    where.where += " AND Destination = ?";
                                    where.params.push_back(origin);
                                }
                                guarded([&] { LoadDistinctList("Status", cboStatus, where); });
                                // Stands outside the guarded call, so the move to the next box
                                // does not depend on the list having found any values.
                                cboStatus.setFocus();
                            }}});
    OnKeyDown(cboStatus, {{ui::key::Return, [this] { txtConsignNo.setFocus(); }},
                          {ui::key::PageUp,
                           [this] {
                               txtOrigin.setEnabled(true);
                               txtOrigin.setFocus();
                           }},
                          toExit});
    txtOrigin.onKeyPress = [this](int& keyAscii) {
        // Small letters become capitals before the test, so 'b' (98) turns into 'B' (66). A
        // character set to 0 is dropped: digits do not get in by typing, while Backspace (8),
        // Return and Escape pass.
        if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
        const bool kept = (keyAscii >= 65 && keyAscii <= 122) || keyAscii == ' ' || keyAscii == 8 ||
                          keyAscii == ui::key::Return || keyAscii == ui::key::Escape;
        if (!kept) keyAscii = 0;
        if (keyAscii == ui::key::Return) {
            keyAscii = 0;
            cboStatus.setFocus();
        }
    };
    OnKeyDown(txtOrigin, {{ui::key::Up, [this] { dtpToDate.setFocus(); }}});
    txtConsignNo.onKeyPress = [this](int& keyAscii) {
        const bool digit = keyAscii >= '0' && keyAscii <= '9';
        if (!digit && keyAscii != 8 && keyAscii != ui::key::Return && keyAscii != ui::key::Escape) keyAscii = 0;
        if (keyAscii == ui::key::Return) {
            keyAscii = 0;
            // The remarks list is narrowed by the dates, and by status and origin where one is
            // picked. Each turn of the loop adds a condition together with its value, which keeps
            // the placeholders and the parameters in the same order.
            Selection where = dateRange();
            for (const auto& [column, list] : {std::pair{" AND Status = ?", &cboStatus},
                                               std::pair{" AND Destination = ?", &cboOrigin}}) {
                const std::string value = Trim(list->text());
                if (value.empty()) continue;
                where.where += column;
                where.params.push_back(value);
            }
            guarded([&] { LoadDistinctList("Remarks", cboRemarks, where); });
            cboRemarks.setFocus();
        } else if (keyAscii == ui::key::Escape) {
            keyAscii = 0;
            cmdExit.setFocus();
        }
    };
    OnKeyDown(txtConsignNo, {{ui::key::Up, [this] { cboStatus.setFocus(); }}});
    OnKeyPress(cboRemarks, {{ui::key::Return, [this] { cboOrder.setFocus(); }}, toExit});
    // Confirming an order opens both Show and Print and puts the focus on Show; kSelectOrder is
    // the text for the case that none is picked.
    OnKeyPress(cboOrder, {choiceNeeded(ui::key::Return, cboOrder, kSelectOrder,
                                       [this] {
                                           cmdPrint.setEnabled(true);
                                           cmdShow.setEnabled(true);
                                           cmdShow.setFocus();
                                       },
                                       ui::MsgIcon::None),
                          toExit});
    OnKeyPress(msgManifest, {{ui::key::Return,
                              [this] {
                                  cmdPrint.setEnabled(true);
                                  cmdPrint.setFocus();
                              }},
                             {ui::key::Escape, [this] { backToStart(); }}});
}

void frmIMFReport::ControlClear() {
    txtOrigin.setText("");
    setToday({&dtpFromDate, &dtpToDate});
    // txtConsignNo, cboOrder and chkNormal are left as they stand, so a number still in its box
    // goes into the next statement too.
    for (ui::ComboBox* list : {&cboStatus, &cboRemarks, &cboOrigin}) list->clear();
}

void frmIMFReport::FlexFormat() {
    LayoutGrid(msgManifest, kColumns);
    msgManifest.setFixedCols(0);
    msgManifest.setFontBold(true);
    // The loop has to run first: it sets every column to General, and the call after it then
    // overrides the consignment column alone.
    for (int c = 0; c < static_cast<int>(kColumns.size()); ++c) msgManifest.setColAlignment(c, ui::CellAlign::General);
    msgManifest.setColAlignment(kConsignmentColumn, ui::CellAlign::LeftCenter);
}

// Both ends are included, so the same date in both pickers selects that one day. Callers append
// further conditions as " AND ...", which works only because this text begins with WHERE, and push
// their values after these two.
frmIMFReport::Selection frmIMFReport::dateRange() const {
    return {" WHERE ManifestDate >= ? AND ManifestDate <= ?", {dateOf(dtpFromDate), dateOf(dtpToDate)}};
}

// The origin list depends on both dates, so it is loaded only once the to date has passed the
// month check and the comparison with the from date. A refused date ends the step before the list
// is touched.
void frmIMFReport::toDateEntered() {
    if (!inWorkingMonth(dtpToDate, WorkingDay::Picked)) return;
    if (!periodInOrder(dtpFromDate, dtpToDate, "To date should not be less than From Date", &dtpToDate, gCompanyName))
        return;
    guarded([this] { LoadOriginList(); });
    cboOrigin.setEnabled(true);
    cboOrigin.setFocus();
}

// The list holds values of the Destination column, and lines() compares the pick with that same
// column; the two must stay in step. NULL is read as an empty text, and picking the blank entry
// sets no condition.
void frmIMFReport::LoadOriginList() {
    cboOrigin.clear();
    const Selection where = dateRange();
    fillChoices(cboOrigin, gMainConnection->query("SELECT DISTINCT COALESCE(Destination, '') AS Destination "
                                                  "FROM Run_Manifest" + where.where + " ORDER BY 1",
                                                  where.params));
}

// `column` becomes part of the SQL text, because a placeholder can stand for a value but not for a
// column name. It must therefore be a name fixed in the code, as "Status" and "Remarks" are in
// wireKeys(); the values of `where` are bound as parameters.
void frmIMFReport::LoadDistinctList(const char* column, ui::ComboBox& list, const Selection& where) {
    const std::string name(column);
    db::Recordset rows = gMainConnection->query(
        "SELECT DISTINCT COALESCE(" + name + ", '') AS " + name + " FROM Run_Manifest" + where.where + " ORDER BY 1",
        where.params);
    if (rows.eof()) {
        app().msgBox("There is no information", ui::MsgIcon::Critical);
        return;
    }
    fillChoices(list, std::move(rows));
}

// Reads the leading digits of the box and stops at the first other character: "00123" gives 123
// and "12A4" gives 12. An empty box, a text that starts with a letter and a plain zero all leave
// 0, which counts as no number, and lines() then sets no condition for it.
std::optional<std::int64_t> frmIMFReport::consignmentNo() const {
    std::int64_t value = 0;
    for (const char c : Trim(txtConsignNo.text())) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    if (value > 0) return value;
    return std::nullopt;
}

// The report's lines under the filters as they stand; a consignment number
// leaves them in the database's order.
frmIMFReport::Lines frmIMFReport::lines() {
    // Every condition is appended in step with its value, so the nth placeholder meets the nth
    // parameter. With the number 123, the origin "ABC" and chkNormal ticked, the conditions are
    // the two dates, ConsignmentNo, Destination and Status, with five values in that order.
    Selection s = dateRange();
    const std::optional<std::int64_t> number = consignmentNo();
    if (number) {
        s.where += " AND ConsignmentNo = ?";
        s.params.emplace_back(*number);
    }
    for (const auto& [condition, list] : {std::pair{" AND Destination = ?", &cboOrigin},
                                          std::pair{" AND Status = ?", &cboStatus},
                                          std::pair{" AND Remarks = ?", &cboRemarks}}) {
        const std::string value = Trim(list->text());
        if (value.empty()) continue;
        s.where += condition;
        s.params.push_back(value);
    }
    // In SQL a comparison with NULL is not true, so lines whose status is NULL are left out here
    // along with the NORMAL ones.
    if (chkNormal.checked()) {
        s.where += " AND Status <> ?";
        s.params.push_back(std::string("NORMAL"));
    }
    // The index is negative while nothing is picked. The test keeps it from reaching the array,
    // which matters because print() does not check the order itself as show() does.
    const int order = cboOrder.listIndex();
    const std::string orderBy = !number && order >= 0 ? kOrders[static_cast<std::size_t>(order)].orderBy : "";
    return {std::string(kLineColumns) + s.where + orderBy, std::move(s.params)};
}

// Shared by Escape in the grid, by a show that finds no lines and by print(), which hands it on to
// printRuledLines().
void frmIMFReport::backToStart() {
    msgManifest.setVisible(false);
    ControlClear();
    dtpFromDate.setFocus();
}

// Both buttons go off before anything else happens; Return in cboOrder turns them on again, and
// Return in the grid turns on Print alone.
void frmIMFReport::show() {
    cmdShow.setEnabled(false);
    cmdPrint.setEnabled(false);
    if (cboOrder.listIndex() < 0) {
        app().msgBox(kSelectOrder);
        cboOrder.setFocus();
        return;
    }
    // Laid out anew before the query, so that rows of an earlier show do not mix with the new
    // ones.
    FlexFormat();
    guarded([this] {
        // Each line goes into the grid as it is read.
        const Lines statement = lines();
        GridRows grid(msgManifest);
        // Counts the rows shown, from 1; the line's own SerialNo has a separate column.
        std::int64_t serial = 1;
        const long long read = readShow(msgManifest, statement.sql, statement.params, [&](const db::Row& row) {
            grid.add({std::to_string(serial++), DateText(row.field(kManifestDate), "dd-MM-yy"),
                      row.field(kDestination).asText(), row.field(kSerialNo).asText(),
                      row.field(kManifestNo).asText(), row.field(kConsignmentNo).asText(),
                      row.field(kOrigin).asText(), WeightText(row.field(kWeight)), row.field(kStatus).asText(),
                      row.field(kRemarks).asText(), row.field(kMachineId).asText(),
                      row.field(kCreateUser).asText(), entryTime(row.field(kEntryTime))});
        });
        if (read == 0) {
            tellNoRows(kNotFound);
            backToStart();
            return;
        }
        // Recorded only once rows were found, so the workbook carries the filters that filled the
        // grid even if the pickers are changed afterwards.
        shown_ = Shown{dateOf(dtpFromDate), dateOf(dtpToDate), Trim(cboOrigin.text())};
        ShowFilledGrid(msgManifest, kSelectionEndColumn);
    });
}

void frmIMFReport::print() {
    // The width is the largest of the page top, the 80-column detail line and the title, so a long
    // origin or status can raise it above 80. It is worked out before printRuledLines() gets its
    // callables for the statement, the way back, the heading and one detail line.
    const int columns = std::max({PageTopColumns(kPageTop), kLineWidth, titleColumns()});
    printRuledLines(
        cmdPrint, cmdShow, [this] { return lines(); }, [this] { backToStart(); },
        [this](TextPrint& out, int pageNo) { PrintHeader(out, pageNo); },
        // The numbers and dates of a line are written into room kept from
        // line to line, and every field is padded where the line is made.
        [days = DayTexts("dd-MM-yy"), made = std::array<std::string, 3>{}](
            TextPrint& out, const db::Row& rows, std::int64_t serial) mutable {
            using printing::FieldAlign, printing::FieldOverflow;
            const auto whole = [](std::string_view text, int width, FieldAlign align) {
                return TextItem::Field(text, width, align, FieldOverflow::Whole);
            };
            // The serial, manifest and consignment numbers each get a buffer of their own, since
            // all three views are still in use when the line is printed; with one shared buffer a
            // later number would overwrite an earlier one.
            out.print({TextItem::Field(serial, 4), gSpaces1, TextItem::Field(days.of(rows.field(kManifestDate)), 8),
                       gSpaces1, TextItem::Field(rows.field(kDestination).textView(), 6), gSpaces1,
                       whole(rows.field(kSerialNo).textView(made[0]), 4, FieldAlign::Right), gSpaces1,
                       whole(rows.field(kManifestNo).textView(made[1]), 10, FieldAlign::Left), gSpaces1,
                       whole(rows.field(kConsignmentNo).textView(made[2]), 14, FieldAlign::Left), gSpaces1,
                       TextItem::Field(rows.field(kOrigin).textView(), 6), gSpaces1,
                       TextItem::Field(rows.field(kStatus).textView(), 10), gSpaces1,
                       TextItem::Field(rows.field(kRemarks).textView(), 10)});
        },
        {},
        PageShape{.headerLines = PageTopLines(kPageTop) + kHeadingLines + (statusText().empty() ? 0 : 1),
                  .headerTwips = kPageTop.gapBeforePhone + kHeadingGap,
                  .columns = columns});
}

std::string frmIMFReport::originText() const { return Trim(txtOrigin.text()); }

std::string frmIMFReport::statusText() const { return Trim(cboStatus.text()); }

// Has to count exactly what PrintHeader() puts on the title line. The fixed texts have 25, 6 and 4
// characters, the two dates 8 each, and gSpaces2 at two blanks brings the sum to 53. An origin
// "ABC" adds 2 + 9 + 3 = 14 and one more margin.
int frmIMFReport::titleColumns() const {
    const auto chars = [](std::string_view text) { return static_cast<int>(ui::charCount(text)); };
    const int margin = chars(printing::StationTextPrintStyle().leftMargin);
    int columns = chars(kTitle) + chars(kFrom) + chars(kTo) + chars(gSpaces2) + 2 * kPeriodDateLength;
    // Each further piece begins with the margin again.
    if (const std::string origin = originText(); !origin.empty())
        columns += margin + chars(gSpaces2) + chars(kOriginLabel) + chars(origin);
    if (const std::string status = statusText(); !status.empty())
        columns += margin + chars(gSpaces5) + chars(kStatusLabel) + chars(status);
    return columns;
}

void frmIMFReport::PrintHeader(TextPrint& out, std::int64_t pageNo) {
    PrintPageTop(out, pageNo, kPageTop);
    out.gap(kHeadingGap);
    out.print({kTitle, kFrom, ui::formatDateTime(dtpFromDate.value(), kPeriodDate), gSpaces2, kTo,
               ui::formatDateTime(dtpToDate.value(), kPeriodDate)},
              gfx::LineEnd::No);
    // Each further piece begins with the margin again, on the same line.
    if (const std::string origin = originText(); !origin.empty())
        out.print({gSpaces2, kOriginLabel, origin}, gfx::LineEnd::No);
    // The title line is still open here. Without a status the empty print() only ends it; with
    // one, the status piece ends it and the empty print() adds a blank line. That is the extra
    // line print() counts into headerLines.
    const std::string status = statusText();
    if (!status.empty()) out.print({gSpaces5, kStatusLabel, status});
    out.print();
    const std::string rule = ManifestRule();
    out.print({rule});
    // Names the nine fields of the detail line in their order. Weight, machine, user and entry
    // time are in the grid but not on paper.
    out.print({"SNo", gSpaces1, "MF.Date", gSpaces2, "Destn", gSpaces1, "M SNo", gSpaces3, "MF. No.", gSpaces1,
               "Con. No.", gSpaces7, "Origin", gSpaces3, "Status", gSpaces5, "Remarks"});
    out.print({rule});
}

void frmIMFReport::ExportReportToExcel() {
    // Before the first successful show there is nothing recorded, and the controls as they stand
    // are used instead.
    const Shown labels = shown_ ? *shown_ : Shown{dateOf(dtpFromDate), dateOf(dtpToDate), Trim(cboOrigin.text())};
    const std::string origin = FileNamePart(labels.origin);
    // Origin "ABC" from 5 to 7 March 2024 gives "IMF_ABC_05Mar24_07Mar24"; an empty origin drops
    // its underscore as well, giving "IMF_05Mar24_07Mar24". The heading inside the workbook uses
    // the origin as picked, not the form made for the file name.
    const std::string stem = "IMF_" + (origin.empty() ? std::string() : origin + "_") +
                             DateText(labels.from, "ddMMMyy") + "_" + DateText(labels.to, "ddMMMyy");
    exportGrid(stem, msgManifest, "Incoming Manifest Report",
               "Origin-" + labels.origin + "- From " + DateText(labels.from, "dd-MMM-yyyy") + " To " +
                   DateText(labels.to, "dd-MMM-yyyy"),
               HeadingBlock::TitlesOnly);
}

} // namespace despatchly::reports
