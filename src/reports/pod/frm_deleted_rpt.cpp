/*
 * Lists the entries of tab_Deleted for a range of entry dates, optionally narrowed to one entry
 * type, in a grid or on paper. Enter leads the user from the first date to the second, where the
 * range is checked and the type box is filled with the types found in it. Show and Print each call
 * deletions(), which reads the pickers and the type box at that moment. Print therefore does not
 * depend on the grid: it queries afresh, and its header reads the same controls.
 */
#include "reports/pod/frm_deleted_rpt.h"

#include <array>
#include <optional>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

// Both ends of the range are included. The same two conditions stand in kDeletions, so a type
// offered here has rows to show as long as the dates stay unchanged.
constexpr const char* kEntryTypes = "SELECT DISTINCT EntryType FROM tab_Deleted WHERE EntryDate >= ? "
                                    "AND EntryDate <= ? ORDER BY EntryType";
// Ends in the WHERE clause without an order, because deletions() may put kOfType between this and
// kDeletionOrder. The pieces are joined as they stand, so those two begin with a blank.
constexpr const char* kDeletions = "SELECT Transno, EntryDate, origin, ConsignmentNo, EntryType, Remarks, MachineId, "
                                   "CreateUser, CreateDate FROM tab_Deleted WHERE EntryDate >= ? AND EntryDate <= ?";
// Stored entry types may end in a blank; the filter is trimmed.
constexpr const char* kOfType = " AND RTRIM(EntryType) = ?";
constexpr const char* kDeletionOrder = " ORDER BY EntryDate, EntryType, Transno";
constexpr const char* kFromAfterTo = "Entry To Date Should not be less than Entry From Date";

constexpr const char* kPaperForm = "VKM4";
constexpr int kPageLines = 55;
// The full width of a printed row: the ten fields in print() take 125 characters and the nine
// single blanks between them make it 134. A wider field needs a longer rule.
constexpr int kRuleLength = 134;
constexpr double kLineGap = 40;
constexpr double kEntryTypeGap = 50;
constexpr int kCentreWidth = 60;

constexpr std::array<GridColumn, 10> kColumns = {{{"SNo", 600},
                                                  {"Tr.No", 1200},
                                                  {"EDate", 900},
                                                  {"Origin", 1000},
                                                  {"Con.No", 1400},
                                                  {"Entry Type", 3000},
                                                  {"Remarks", 2100},
                                                  {"MachineId", 1800},
                                                  {"CreateUser", 1100},
                                                  {"CreateDate", 1000}}};
// Serial, transaction number and consignment number, as indexes into kColumns; they have to be
// changed if a column is inserted before them.
constexpr std::array<int, 3> kRightAligned = {0, 1, 4};

} // namespace

frmDeletedRpt::frmDeletedRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : PodListScreen(app, printers, std::move(programFolder), "frmDeletedRpt"),
      lblArea(add<ui::Label>("lblArea")),
      lblRDateDate(add<ui::Label>("lblRDateDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      Label1(add<ui::Label>("Label1")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblRsNo(add<ui::Label>("lblRsNo")),
      cboEType(add<ui::ComboBox>("cboEType")),
      msgDel(add<ui::FlexGrid>("msgDel")),
      proBar(add<ui::ProgressBar>("proBar")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    // build() places and fills controls through the references bound above, so it can only run
    // once all of them are added.
    build();
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        loadBackground();
        LoadProgress(proBar);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    // Enter moves on only if the date passes the working month check; otherwise the second date is
    // not reached this way.
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this] {
                                 if (inWorkingMonth(dtpFromDate, WorkingDay::Today)) dtpToDate.setFocus();
                             }},
                            toExit});
    OnKeyDown(dtpToDate, {{ui::key::Return,
                           [this] {
                               // The order of the checks matters: the second date is tested by
                               // itself, then against the first, and only a range that passes both
                               // is used to query the entry types.
                               if (!inWorkingMonth(dtpToDate, WorkingDay::Today)) return;
                               if (!periodInOrder(dtpFromDate, dtpToDate, kFromAfterTo, &dtpFromDate)) return;
                               guarded([this] { entryTypes(); });
                           }},
                          toExit});
    OnKeyDown(cboEType, {{ui::key::Return, [this] { cmdShow.setFocus(); }}, toExit});
    // Escape in the grid goes back to the first date for another report, unlike in the fields
    // above, where it leads to Exit.
    OnKeyDown(msgDel, {{ui::key::Return, [this] { cmdPrint.setFocus(); }},
                       {ui::key::Escape, [this] { dtpFromDate.setFocus(); }}});
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmDeletedRpt::build() {
    setCaption("Deleted Details Report");
    fixSizeCentred(14400, 8280);
    lblArea.setCaption(" Deleted Details Report");
    lblArea.move(5400, 120, 3600, 360);
    lblRDateDate.setCaption("From Entrty Date");
    lblRDateDate.move(120, 660, 1440, 300);
    dtpFromDate.move(1560, 600, 1800, 360);
    Label1.setCaption("To Entrty Date");
    Label1.move(3600, 660, 1320, 300);
    dtpToDate.move(4920, 600, 1800, 360);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    lblRsNo.setCaption("Entry Type");
    lblRsNo.move(6960, 660, 1080, 300);
    cboEType.setStyle(ui::ComboStyle::DropDownList);
    cboEType.move(8040, 600, 3600, 360);
    msgDel.move(120, 1140, 14160, 5640);
    proBar.move(120, 6840, 14160, 240);
    PlaceButtons(4680, 7320, 1800, {&cmdShow, &cmdPrint, &cmdExit});
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboEType, &cmdShow, &msgDel, &cmdPrint, &cmdExit});
    layoutGrid();
}

void frmDeletedRpt::layoutGrid() {
    LayoutGrid(msgDel, kColumns);
    msgDel.setFixedCols(0);
    for (int c = 0; c < static_cast<int>(kColumns.size()); ++c) msgDel.setColAlignment(c, ui::CellAlign::LeftCenter);
    // Runs after the loop that sets each column to the left, which would otherwise undo these
    // three.
    for (int c : kRightAligned) msgDel.setColAlignment(c, ui::CellAlign::RightCenter);
}

void frmDeletedRpt::entryTypes() {
    // Called on Enter in the second date only, so changing a date and going straight to Show
    // leaves the type box as it was.
    db::Recordset types = gMainConnection->query(kEntryTypes, {dateOf(dtpFromDate), dateOf(dtpToDate)});
    if (types.eof()) {
        tellNoRows("Record Not Found", std::string{});
        dtpFromDate.setFocus();
        return;
    }
    // Not reached when the range has no deletions, so the box then keeps its earlier choices. The
    // recordset is moved away here and must not be read afterwards.
    fillChoices(cboEType, std::move(types));
    cboEType.setFocus();
}

db::Recordset frmDeletedRpt::deletions() {
    // Both ways below bind the dates in this order, from and then to, matching the question marks
    // in kDeletions.
    const db::Params range{dateOf(dtpFromDate), dateOf(dtpToDate)};
    const std::string type = Trim(cboEType.text());
    // An empty choice means all types: the type condition is left out altogether, and with it the
    // third parameter.
    if (type.empty()) return gMainConnection->query(std::string(kDeletions) + kDeletionOrder, range);
    // kOfType comes after the two date conditions, so the type has to be the third parameter. It
    // is trimmed above because the query trims the stored type as well.
    return gMainConnection->query(std::string(kDeletions) + kOfType + kDeletionOrder, {range[0], range[1], type});
}

void frmDeletedRpt::show() {
    layoutGrid();
    msgDel.setVisible(true);
    ShowRows(
        msgDel, proBar, deletions(), dtpFromDate,
        [](GridRows& grid, const db::Recordset& row) {
            // Ten cells in the order of kColumns. The serial is the grid's own row number, so it
            // needs no counter here. The second callback writes the closing line, with the number
            // of rows under the EDate column.
            grid.add({std::to_string(grid.row()), row["Transno"].asText(), DateText(row["EntryDate"], "dd-MM-yy"),
                      row["origin"].asText(), row["ConsignmentNo"].asText(), row["EntryType"].asText(),
                      row["Remarks"].asText(), row["MachineId"].asText(), row["CreateUser"].asText(),
                      DateText(row["CreateDate"], "dd-MM-yy")});
        },
        [](GridRows& grid, std::int64_t count) { grid.set({"", "No.of Docs", std::to_string(count)}); });
}

void frmDeletedRpt::print() {
    // The query is passed as a function and the header as another; both read the controls when
    // they are called.
    PrintRows(
        {kPaperForm, kPageLines, kRuleLength, kLineGap},
        [this](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo); }, [this] { return deletions(); },
        [this](TextPrint& out, const db::Recordset& row, std::int32_t serial) {
            // The progress bar can be sized only once a row is at hand, as the number of rows
            // comes from its recordset. With 250 deletions the maximum becomes 250, and each
            // printed row advances the bar once.
            if (serial == 1) {
                proBar.setMax(static_cast<int>(row.recordCount()));
                ResetProgress(proBar);
            }
            // These widths fix the heading positions in PrintHeader. Entry Type, for example, has
            // 30 characters and one blank, 31 in all, which is the 10 letters of its heading plus
            // the 21 blanks after it.
            out.print({NumberField(serial, 4), gSpaces1, NumberField(row["Transno"].asInteger(), 7), gSpaces1,
                       LeftField(DateText(row["EntryDate"], "dd-MM-yy"), 8), gSpaces1,
                       LeftField(row["origin"].asText(), 6), gSpaces1, LeftNumber(row["ConsignmentNo"].asText(), 14),
                       gSpaces1, LeftField(row["EntryType"].asText(), 30), gSpaces1,
                       LeftField(row["Remarks"].asText(), 25), gSpaces1, LeftField(row["MachineId"].asText(), 8),
                       gSpaces1, LeftField(row["CreateUser"].asText(), 15), gSpaces1,
                       LeftField(DateText(row["CreateDate"], "dd-MM-yy"), 8)});
            AdvanceProgress(proBar);
        });
    // Stands outside the row callback, so the bar is also hidden when no row was printed.
    proBar.setVisible(false);
}

void frmDeletedRpt::PrintHeader(TextPrint& out, std::int16_t intPageNo) {
    PageTop top;
    top.centreWidth = kCentreWidth;
    PrintPageTop(out, intPageNo, top);
    out.print();
    out.print({"Deleted Details Report From : ", ui::formatDateTime(dtpFromDate.value(), "dd-MMM-yy"), " To : ",
               ui::formatDateTime(dtpToDate.value(), "dd-MMM-yy")});
    // The line appears only for a chosen type, so a report of all types has a header one line
    // shorter. The test is the same trimmed text that deletions() filters by.
    if (const std::string type = Trim(cboEType.text()); !type.empty()) {
        out.gap(kEntryTypeGap);
        out.print({"Entry Type : ", type});
    }
    out.print();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    // Each heading and the blanks after it add up to the field width in print() plus one: Con.No
    // is 6 and 9, for a field of 14 and its separator.
    out.print({"S.No", gSpaces1, "Trs.No", gSpaces2, "EDate", gSpaces4, "Origin", gSpaces1, "Con.No", Blanks(9),
               "Entry Type", Blanks(21), "Remarks", Blanks(19), "Mach.Id", gSpaces2, "CUser", Blanks(11), "CDate"});
    out.print({rule});
}

} // namespace despatchly::reports
