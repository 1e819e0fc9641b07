/*
 * Lists, prints and exports the incoming manifest entries of RUN_IMF_SCAN_DET for a range of
 * dates. The constructor places the controls and ties the buttons to lookUp, show, print and
 * ExportReportToExcel. The look-ups fill four boxes from values in the table, and show joins them,
 * the origin prefix and the chosen order into one query whose result is pasted into the grid.
 * Printing runs its own query from the dates alone, so it needs no earlier Show, while the export
 * takes the grid as it stands. The shared gLookupValue strings carry a choice back from the help
 * window, and the period kept by show gives the export its heading.
 */
#include "reports/manifest/frm_imf_entry_rpt.h"

#include <array>

#include "common/help_windows.h"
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
using printing::LeftField;
using printing::TextPrint;

namespace {

constexpr const char* kPaperForm = "VKM3";
constexpr double kLineGap = 40;
constexpr int kLinesPerPage = 60;
// The 0-based index of the last entry of kColumns, up to which show selects before pasting; it has
// to follow when a column is added or removed.
constexpr int kLastColumn = 9;
constexpr const char* kTable = "RUN_IMF_SCAN_DET";
constexpr const char* kCaption = "Incoming Manifest";
// The hand-over records keep no record number of their own; the time each
// was first written, then its manifest, stands for the order they were made.
constexpr const char* kRecordOrder = "TRAN_DATE, CREATE_DATE, MANIFESTNO";

// The order list's entries and the statement order each stands for; no
// other text ever orders the records.
struct Order {
    const char* entry;
    // Joined into the statement as it stands, not bound as a parameter, so it may hold nothing but
    // column names of the table.
    const char* orderBy;
};
// The position is what links the list to the statement: onLoad adds the entries in this sequence
// and show uses the list index as the index here. The first entry is also the default when nothing
// is chosen.
constexpr std::array<Order, 7> kOrders = {{
    {"Tran_Id", "CREATE_DATE, TRAN_DATE, MANIFESTNO"},
    {"TRAN_DATE , MANIFESTNO", "TRAN_DATE, MANIFESTNO"},
    {"TRAN_DATE , EMP_ID", "TRAN_DATE, EMP_ID"},
    {"TRAN_DATE , ISSUED_EMP_ID", "TRAN_DATE, ISSUED_EMP_ID"},
    {"TRAN_DATE , EMP_ID, MANIFESTNO", "TRAN_DATE, EMP_ID, MANIFESTNO"},
    {"TRAN_DATE , ISSUED_EMP_ID, MANIFESTNO", "TRAN_DATE, ISSUED_EMP_ID, MANIFESTNO"},
    {"TRAN_DATE , CREATE_DATE", "TRAN_DATE, CREATE_DATE"},
}};

// The sequence has to match the cells array in show, since the values are pasted by position.
constexpr std::array<GridColumn, 10> kColumns = {{{"SNo", 800},
                                                  {"T Date", 1300},
                                                  {"Manifest No", 1700},
                                                  {"Issued Emp Id", 1500},
                                                  {"Issued Emp Name", 3000},
                                                  {"Recd Emp Id", 1500},
                                                  {"Recd Emp Name", 3000},
                                                  {"Received Time", 2400},
                                                  {"System Name", 2300},
                                                  {"Remarks", 2300}}};

// One look-up: its columns, headings, the box it fills from which of the
// chosen values, and where the focus goes next.
struct LookUp {
    // The select list of the DISTINCT query. It must include fields[0], because the outer query
    // sorts by that column.
    const char* columns;
    // Unused places are empty strings, as in the look-ups with a single column.
    std::array<const char*, 3> fields;
    std::array<const char*, 3> headings;
    // lookUp tells just two cases apart: 0 takes gLookupValue1, anything else gLookupValue2.
    int valueTaken;  // 0-based column of the chosen row
};
constexpr std::array<LookUp, 4> kLookUps = {{
    {"ISSUED_EMP_ID, ISSUED_EMP_NAME, ISSUED_EMP_BARCODE",
     {"ISSUED_EMP_ID", "ISSUED_EMP_NAME", "ISSUED_EMP_BARCODE"},
     {"ISSUED EMP ID", "ISSUED_EMP_NAME", "ISSED_EMP_BARCODE"},
     1},
    {"EMP_ID, EMP_NAME, EMP_BARCODE", {"EMP_ID", "EMP_NAME", "EMP_BARCODE"}, {"EMP ID", "EMP_NAME", "EMP_BARCODE"}, 1},
    {"CREATE_MACHINE", {"CREATE_MACHINE", "", ""}, {"CREATE_MACHINE", "", ""}, 0},
    {"Remarks", {"Remarks", "", ""}, {"Remarks", "", ""}, 0},
}};
// The column each look-up box narrows the later ones by.
constexpr std::array<const char*, 4> kBoxColumns = {"ISSUED_EMP_NAME", "EMP_NAME", "CREATE_MACHINE", "Remarks"};

std::string dayText(const db::DateTime& day) { return DateText(day, "dd-MMM-yyyy"); }

} // namespace

frmIMFEntryRpt::frmIMFEntryRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmIMFEntryRpt"),
      Label1(add<ui::Label>("Label1")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblIssuedBy(add<ui::Label>("lblIssuedBy")),
      txtIssuedBy(add<ui::TextBox>("txtIssuedBy")),
      cmdFind1(add<ui::CommandButton>("cmdFind1")),
      lblReceivedBy(add<ui::Label>("lblReceivedBy")),
      txtReceivedBy(add<ui::TextBox>("txtReceivedBy")),
      cmdFind2(add<ui::CommandButton>("cmdFind2")),
      lblMachine(add<ui::Label>("lblMachine")),
      txtMachine(add<ui::TextBox>("txtMachine")),
      cmdFind3(add<ui::CommandButton>("cmdFind3")),
      lblRemarks(add<ui::Label>("lblRemarks")),
      txtRemarks(add<ui::TextBox>("txtRemarks")),
      cmdFind4(add<ui::CommandButton>("cmdFind4")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      lblOrderBy(add<ui::Label>("lblOrderBy")),
      cboOrderBy(add<ui::ComboBox>("cboOrderBy")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    // Runs before the handlers are attached, so laying out the controls cannot set off one of this
    // form's own.
    build();
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        cboOrderBy.clear();
        for (const Order& order : kOrders) cboOrderBy.addItem(order.entry);
        // Leaves the order unchosen until the user picks one or show falls back to the first
        // entry.
        cboOrderBy.setListIndex(-1);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    wireKeys();
    cmdFind1.onClick = [this] { lookUp(0); };
    cmdFind2.onClick = [this] { lookUp(1); };
    cmdFind3.onClick = [this] { lookUp(2); };
    cmdFind4.onClick = [this] { lookUp(3); };
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExcel.onClick = [this] { ExportReportToExcel(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmIMFEntryRpt::build() {
    setCaption("Incoming Manifest No. Entry Report.");
    fixSizeCentred(15300, 9000);
    Label1.setCaption("Incoming Manifest No. Entry Report");
    Label1.move(60, 60, 15120, 360);
    // Puts the label above its control, 270 lower for the control. A top of 480 therefore gives a
    // box at 750, and 1170 gives 1440, which are the tops used for the find buttons beside them;
    // moving a row means changing both.
    const auto place = [](ui::Label& label, const char* caption, ui::Control& control, int left, int top,
                          int width) {
        label.setCaption(caption);
        label.move(left, top, width, 255);
        control.move(left, top + 270, width, 345);
    };
    place(lblFromDate, "From Date", dtpFromDate, 60, 480, 1600);
    place(lblToDate, "To Date", dtpToDate, 1740, 480, 1600);
    place(lblIssuedBy, "Issued By", txtIssuedBy, 3420, 480, 3000);
    cmdFind1.move(6450, 750, 375, 345);
    place(lblReceivedBy, "Received By", txtReceivedBy, 6900, 480, 3000);
    cmdFind2.move(9930, 750, 375, 345);
    place(lblMachine, "Machine", txtMachine, 10380, 480, 2400);
    cmdFind3.move(12810, 750, 375, 345);
    place(lblRemarks, "Remarks", txtRemarks, 60, 1170, 3000);
    cmdFind4.move(3090, 1440, 375, 345);
    place(lblOrigin, "Origin", txtOrigin, 3540, 1170, 1500);
    place(lblOrderBy, "Order By", cboOrderBy, 5120, 1170, 3900);
    for (ui::CommandButton* find : {&cmdFind1, &cmdFind2, &cmdFind3, &cmdFind4}) find->setCaption("...");
    // Locked against typing, so the text comes from lookUp and narrowed can compare it for
    // equality with the column.
    for (ui::TextBox* box : {&txtIssuedBy, &txtReceivedBy, &txtMachine, &txtRemarks}) box->setLocked(true);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    cboOrderBy.setStyle(ui::ComboStyle::DropDownList);
    const std::array<std::pair<ui::CommandButton*, const char*>, 4> buttons = {
        {{&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdExcel, "E&xcel"}, {&cmdExit, "&Exit"}}};
    // Buttons 1100 wide at steps of 1200 stand 100 apart: 9200, 10400, 11600 and 12800.
    int left = 9200;
    for (const auto& [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 1380, 1100, 405);
        left += 1200;
    }
    msgGrid.move(60, 1920, 15120, 6960);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &txtIssuedBy, &cmdFind1, &txtReceivedBy, &cmdFind2, &txtMachine,
                     &cmdFind3, &txtRemarks, &cmdFind4, &txtOrigin, &cboOrderBy, &cmdShow, &cmdPrint, &cmdExcel,
                     &cmdExit, &msgGrid});
    // Gives the grid its headings before the first Show.
    FormatImfEntryGrid();
}

// Return leads from one field to the next and Escape to the Exit button. The To date lets the
// focus go on to the first look-up once periodInOrder accepts the two dates.
void frmIMFEntryRpt::wireKeys() {
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}, toExit});
    OnKeyDown(dtpToDate, {{ui::key::Return,
                           [this] {
                               if (periodInOrder(dtpFromDate, dtpToDate, "Select Correct From Date", &dtpFromDate))
                                   cmdFind1.setFocus();
                           }},
                          toExit});
    txtOrigin.onKeyPress = [this](int& keyAscii) {
        // Changes the key through the reference before it reaches the box, so 'b' (98) goes in as
        // 'B' (66). Letters outside a to z are left as typed.
        if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
        if (keyAscii == ui::key::Return) {
            // Zero swallows the key, so that Return does its work here and is not handled by the
            // box as well.
            keyAscii = 0;
            cboOrderBy.setFocus();
        } else if (keyAscii == ui::key::Escape) {
            keyAscii = 0;
            cmdExit.setFocus();
        }
    };
}

// Resets the grid to one heading row and one empty row. show calls it before its query, so a
// search without records leaves no rows of an earlier one behind.
void frmIMFEntryRpt::FormatImfEntryGrid() {
    msgGrid.clear();
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setRows(2);
    msgGrid.setFixedRows(1);
    msgGrid.setFixedCols(0);
    for (int c = 1; c <= 6; ++c) msgGrid.setColAlignment(c, ui::CellAlign::LeftCenter);
    // Has to follow the loop, which also sets column 5; placed before it, this alignment would be
    // overwritten.
    msgGrid.setColAlignment(5, ui::CellAlign::RightCenter);
}

// The condition every query of this form starts from, with both end dates included. Its two
// parameters come first, so whatever is appended must add its markers and values in the same
// sequence.
frmIMFEntryRpt::Selection frmIMFEntryRpt::dateRange() const {
    return {" WHERE TRAN_DATE >= ? AND TRAN_DATE <= ?", {dateOf(dtpFromDate), dateOf(dtpToDate)}};
}

// Adds to the date range an equality for each of the first `boxes` look-up boxes that is not
// blank. With boxes = 2 and just Received By filled, the text gains " AND EMP_NAME = ?" and there
// are three parameters. The column names come from kBoxColumns and the box texts are bound, never
// joined into the statement.
frmIMFEntryRpt::Selection frmIMFEntryRpt::narrowed(int boxes) const {
    Selection s = dateRange();
    const std::array<const ui::TextBox*, 4> filled = {&txtIssuedBy, &txtReceivedBy, &txtMachine, &txtRemarks};
    for (int i = 0; i < boxes; ++i) {
        const std::string value = Trim(filled[static_cast<std::size_t>(i)]->text());
        if (value.empty()) continue;
        s.where += std::string(" AND ") + kBoxColumns[static_cast<std::size_t>(i)] + " = ?";
        s.params.push_back(value);
    }
    return s;
}

// Offers the distinct values found in the period, narrowed by the boxes before this one: step 0
// uses the dates alone, step 3 the first three boxes as well. A box does not narrow its own
// look-up, so a value already chosen can be replaced by another.
void frmIMFEntryRpt::lookUp(int step) {
    const LookUp& l = kLookUps[static_cast<std::size_t>(step)];
    const std::array<ui::TextBox*, 4> boxes = {&txtIssuedBy, &txtReceivedBy, &txtMachine, &txtRemarks};
    // The last look-up has no successor, so its own button keeps the focus.
    const std::array<ui::CommandButton*, 4> next = {&cmdFind2, &cmdFind3, &cmdFind4, &cmdFind4};
    // These strings are shared with other code. Without clearing them, a window closed with no
    // choice would leave an earlier value to be taken for a new one.
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    const Selection s = narrowed(step);
    // Empty values first, on every engine.
    const std::string firstColumn = l.fields[0];
    guarded([&] {
        frmHelp3 help(app());
        // The DISTINCT sits in a derived table because a sort expression such as this CASE may not
        // be used directly beside DISTINCT on some engines when it is missing from the select
        // list.
        help.GridExecute(std::string("SELECT * FROM (SELECT DISTINCT ") + l.columns + " FROM " + kTable + s.where +
                             ") d ORDER BY CASE WHEN " + firstColumn + " IS NULL THEN 0 ELSE 1 END, " + firstColumn,
                         s.params, l.fields[0], l.fields[1], l.fields[2], kCaption, l.headings[0], l.headings[1],
                         l.headings[2], kTable);
    });
    // The test is on the first value even where the second is taken. When it is blank the box
    // keeps its former text.
    if (!Trim(gLookupValue1).empty())
        boxes[static_cast<std::size_t>(step)]->setText(l.valueTaken == 0 ? gLookupValue1 : gLookupValue2);
    next[static_cast<std::size_t>(step)]->setFocus();
}

// Reads the records that match the dates, the four boxes and the origin prefix, and fills the grid
// in one paste. The period is kept for the export after the paste, so a search that finds nothing
// does not replace the one kept before.
void frmIMFEntryRpt::show() {
    FormatImfEntryGrid();
    if (Trim(cboOrderBy.text()).empty()) cboOrderBy.setListIndex(0);
    // Guards the index into kOrders: a negative list index would otherwise become a huge unsigned
    // one.
    const int order = cboOrderBy.listIndex() < 0 ? 0 : cboOrderBy.listIndex();
    guarded([&] {
        Selection s = narrowed(4);
        // The prefix's characters compared as the column compares: "%" and
        // "_" are characters of it.
        if (const std::string prefix = Trim(txtOrigin.text()); !prefix.empty()) {
            // For the prefix "AB1" this compares the first 3 characters of MANIFESTNO with "AB1".
            // The length marker stands before the prefix marker, so the two values must be pushed
            // in that sequence.
            s.where += " AND " + gMainConnection->dialect().asTextColumn("SUBSTR(MANIFESTNO, 1, ?)") + " = ?";
            // Counted in characters and not in bytes, to agree with SUBSTR when the prefix holds a
            // letter stored in several bytes.
            s.params.emplace_back(static_cast<std::int64_t>(ui::charCount(prefix)));
            s.params.push_back(prefix);
        }
        // The serial number follows kRecordOrder among the records that match, while the rows
        // follow the chosen order. Sorted by EMP_ID, the first column may therefore read 3, 1, 2.
        db::Recordset rows = gMainConnection->query(
            std::string("SELECT ROW_NUMBER() OVER (ORDER BY ") + kRecordOrder +
                ") AS SlNo, TRAN_DATE, MANIFESTNO, ISSUED_EMP_ID, ISSUED_EMP_NAME, EMP_ID, EMP_NAME, CREATE_DATE, "
                "CREATE_MACHINE, Remarks FROM " + kTable + s.where + " ORDER BY " +
                kOrders[static_cast<std::size_t>(order)].orderBy,
            s.params);
        if (rows.eof()) {
            app().msgBox("There is No Records", ui::MsgIcon::Information);
            cmdExit.setFocus();
            return;
        }
        // The whole result as one block of text, pasted into the grid sized for it.
        std::string text;
        int count = 0;
        for (; !rows.eof(); rows.moveNext(), ++count) {
            // A carriage return parts the rows and a tab the cells. Both go between items and not
            // after the last, so the block has exactly count rows of ten cells.
            if (count > 0) text += '\r';
            const std::array<std::string, 10> cells = {
                rows["SlNo"].asText(),         DateText(rows["TRAN_DATE"], "dd-MM-yyyy"),
                rows["MANIFESTNO"].asText(),   rows["ISSUED_EMP_ID"].asText(),
                rows["ISSUED_EMP_NAME"].asText(), rows["EMP_ID"].asText(),
                rows["EMP_NAME"].asText(),     GeneralDateText(rows["CREATE_DATE"]),
                rows["CREATE_MACHINE"].asText(), rows["Remarks"].asText()};
            for (std::size_t c = 0; c < cells.size(); ++c) {
                if (c > 0) text += '\t';
                text += cells[c];
            }
        }
        // One row more than the records, for the headings. With 3 records the grid has 4 rows, and
        // the selection below covers rows 1 to 3 and columns 0 to 9.
        msgGrid.setRows(count + 1);
        msgGrid.setRow(1);
        msgGrid.setCol(0);
        // The selection must span the whole block before setClip, which fills the selected cells.
        msgGrid.setRowSel(count);
        msgGrid.setColSel(kLastColumn);
        msgGrid.setClip(text);
        // Shrinks the selection to the first cell, so the pasted block does not stay marked.
        msgGrid.setRowSel(1);
        msgGrid.setColSel(0);
        // A finished or empty print hides the grid, so it has to be brought back here.
        msgGrid.setVisible(true);
        keepShown({dateOf(dtpFromDate), dateOf(dtpToDate)});
    });
}

// runPrint is handed printRecords as the step that writes the pages. Once it answers true, the
// grid is hidden and the focus returns to the first date.
void frmIMFEntryRpt::print() {
    if (runPrint(kPaperForm, ManifestPrintErrors("Printer Not Connected Contact ur Administrator", 4), {},
                 [this](TextPrint& out) { return printRecords(out); })) {
        msgGrid.setVisible(false);
        dtpFromDate.setFocus();
    }
}

// Prints the records of the date range, numbered from 1 in kRecordOrder. Returns false when there
// are none, after telling the user and hiding the grid itself, since print does that just for a
// true answer.
bool frmIMFEntryRpt::printRecords(TextPrint& out) {
    const Selection s = dateRange();
    db::Recordset rows = gMainConnection->query(std::string("SELECT MANIFESTNO, EMP_ID, EMP_NAME, CREATE_DATE FROM ") +
                                                    kTable + s.where + " ORDER BY " + kRecordOrder,
                                                s.params);
    if (rows.eof()) {
        tellNoRows("RECORDS NOT FOUND");
        msgGrid.setVisible(false);
        dtpFromDate.setFocus();
        return false;
    }
    // The header callback refers to the local `out` and runs from within the page object, so that
    // object must not outlive this call.
    printing::ReportPages pages =
        RuledPages(out, kLinesPerPage, ManifestRule(), [&](int pageNo) { PrintHeader(out, pageNo); });
    pages.start();
    for (std::int64_t serial = 1; !rows.eof(); rows.moveNext(), ++serial) {
        out.gap(kLineGap);
        // The widths set the columns that PrintHeader names. With one-space gaps, Emp Id starts
        // after 4 + 1 + 15 + 1 = 21 characters, the name after 28 and the time after 59.
        out.print({WholeRight(std::to_string(serial), 4), gSpaces1, WholeLeft(rows["MANIFESTNO"].asText(), 15),
                   gSpaces1, WholeLeft(rows["EMP_ID"].asText(), 6), gSpaces1, LeftField(rows["EMP_NAME"].asText(), 30),
                   gSpaces1, LeftField(GeneralDateText(rows["CREATE_DATE"]), 23)});
        // Called after every record so that the page object can keep its count and break the page
        // between records.
        pages.afterLine();
    }
    out.print({ManifestRule()});
    PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

void frmIMFEntryRpt::PrintHeader(TextPrint& out, std::int64_t pageNo) {
    PrintPageTop(out, pageNo,
                 {.blankLines = 0, .phoneIndent = 56, .gapBeforePhone = kLineGap, .gapAfterPhone = kLineGap});
    // The print holds every record of the range, whatever the look-ups.
    out.print({"Incoming Manifest Entry Report As on ", dayText(dateOf(dtpFromDate)), " - ",
               dayText(dateOf(dtpToDate)), ", All Records"});
    out.gap(kLineGap);
    const std::string rule = ManifestRule();
    out.print({rule});
    // Must stay in line with the widths in printRecords: "Staff Name" is 10 characters and the 21
    // blanks bring it to 31, the 30 of the name field and its gap.
    out.print({"S No", gSpaces1, "Manifest No", gSpaces5, "Emp Id", gSpaces1, "Staff Name", std::string(21, ' '),
               "Received Time"});
    out.print({rule});
}

// Exports the grid's present content without a new query. The indexes 0 and 1 given to shownDate
// follow the sequence in which show hands the From and To dates to keepShown.
void frmIMFEntryRpt::ExportReportToExcel() {
    exportGrid("IMF_ENTRY_Rpt", msgGrid, "Incoming Manifest No. Entry Details Report",
               "From Date :" + dayText(shownDate(0, dtpFromDate)) + " To Date: " + dayText(shownDate(1, dtpToDate)));
}

} // namespace despatchly::reports
