/*
 * Computes, lists and exports the time sheet of one date. Return in the date picker leads to Show
 * once the date passes its check; show() has the server routine run, reads this run's rows back
 * and puts them in the cells of sp1. exportSheet() runs no query: it copies the texts standing in
 * sp1 and takes its date from shownDay_, which show() sets along with the cells. kSheet serves
 * both, with the grid's headings and widths and the workbook's own headings for the same columns.
 */
#include "reports/runsheet/frm_time_sheet.h"

#include <array>
#include <iostream>

#include "common/grid_export.h"
#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/office/workbook_error.h"
#include "platform/office/workbook_writer.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "reports/runsheet/entry_times.h"

namespace despatchly::reports {

using namespace common;

namespace {

// This run's rows, as the routine left them for the date it was given.
constexpr const char* kRows =
    "SELECT Branch_Code, TimeSheetDate, LM_StartTime, LM_EndTime, Run_StartTime, Run_EndTime, Rtn_StartTime, "
    "Rtn_EndTime FROM Run_Timesheet_Temp WHERE RunKey = CLIENT_RUN() ORDER BY Branch_Code";

constexpr int kColumns = 8;
// A character of the sheet's column widths, in twips.
constexpr double kTwipsPerCharacter = 112;
// `header` heads the column in the grid and `exported` in the workbook; the two may differ, as
// "Branch Code" and "Branch" do.
struct Column {
    const char* header;
    double width;  // characters
    const char* exported;
};
// The order must be that of the fields in kRows, because show() matches them by position:
// LM_StartTime, field 2, lands under entry 2, "PTP_Start_Time". A new column needs a field there,
// an entry here and a larger kColumns.
constexpr std::array<Column, kColumns> kSheet = {{{"Branch Code", 10, "Branch"},
                                                  {"Time Sheet Date", 14.62, "TimesheetDate"},
                                                  {"PTP_Start_Time", 16.37, "PTP_Start_Time"},
                                                  {"PTP_End_Time", 15.75, "PTP_End_Time"},
                                                  {"PTPR_Start_Time", 15.87, "PTPR_Start_Time"},
                                                  {"PTPR_End_Time", 15.25, "PTPR_End_Time"},
                                                  {"DRS Start Time", 15.25, "DRS_Start_Time"},
                                                  {"DRS End Time", 16.25, "DRS_End_Time"}}};

constexpr const char* kSheetName = "Time_Sheet";
constexpr const char* kResult = "Result";

} // namespace

frmTimeSheet::frmTimeSheet(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmTimeSheet"),
      Label1(add<ui::Label>("Label1")),
      Label2(add<ui::Label>("Label2")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      sp1(add<ui::SpreadGrid>("sp1")) {
    build();
    onLoad = [this] { setToday({&dtpDate}); };
    OnKeyDown(dtpDate, {{ui::key::Return,
                         [this] {
                             if (inWorkingMonth(dtpDate, WorkingDay::Today, "Check the Time Sheet Date", nullptr,
                                                "Date Check"))
                                 cmdShow.setFocus();
                         }},
                        {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    cmdShow.onClick = [this] { show(); };
    cmdExcel.onClick = [this] { exportSheet(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmTimeSheet::build() {
    setCaption("Runsheet - Time sheet Report");
    move(0, 0, 15270, 10080);
    Label1.setCaption("TIME SHEET REPORT");
    Label1.move(4935, 150, 2070, 210);
    Label2.setCaption("TimeSheet Date");
    Label2.move(270, 615, 1575, 210);
    dtpDate.setFormat(ui::DateFormat::Custom);
    dtpDate.setCustomFormat("dd-MMM-yyyy");
    dtpDate.move(2025, 615, 1755, 360);
    cmdShow.setCaption("&Show");
    cmdShow.move(4575, 615, 1050, 450);
    cmdExcel.setCaption("&Excel");
    cmdExcel.move(5910, 615, 1050, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(7275, 615, 1050, 450);
    sp1.move(15, 1260, 15090, 8295);
    sp1.setMaxCols(kColumns);
    // With no data rows before the first Show, an export made then holds headings alone.
    sp1.setMaxRows(0);
    sp1.setSheetLocked(true);
    for (int col = 1; col <= kColumns; ++col) {
        sp1.setCellText(col, 0, kSheet[col - 1].header);
        // The cast drops the fraction: 14.62 characters make 1637.44, so 1637 twips.
        sp1.setColWidth(col, static_cast<int>(kSheet[col - 1].width * kTwipsPerCharacter));
    }
    ui::SetTabOrder({&dtpDate, &cmdShow, &cmdExcel, &cmdExit, &sp1});
}

// The routine and the read run in one transaction on this run's rows, so the
// sheet holds the date asked for whatever other PCs ask meanwhile.
void frmTimeSheet::show() {
    guarded([this] {
        db::Transaction transaction(*gMainConnection);
        db::Command routine(*gMainConnection, "Run_Time_sheet");
        // The date goes as year-month-day text whatever the picker displays: 05-Mar-2024 is sent
        // as 2024-03-05.
        routine.addInput("TimeSheetDate", db::Value::Kind::Text, ui::formatDateTime(dtpDate.value(), "yyyy-MM-dd"));
        routine.execute();
        db::Recordset rows = gMainConnection->query(kRows);
        transaction.commit();
        // An empty result leaves before anything is changed, so sp1 and shownDay_ still belong
        // together to the last Show that found rows.
        if (rows.eof()) {
            app().msgBox("There is No Records to Display", ui::MsgIcon::Information);
            cmdExit.setFocus();
            return;
        }
        // Kept apart from the picker, which the user may move on before exporting; the workbook
        // must carry the date of the cells.
        shownDay_ = dtpDate.value();
        sp1.clearCells();
        sp1.setMaxRows(static_cast<int>(rows.recordCount()));
        for (int row = 1; !rows.eof(); rows.moveNext(), ++row) {
            // setText below names no cell and writes to the active one, so row and column are set
            // before it.
            sp1.setActiveRow(row);
            for (int col = 1; col <= kColumns; ++col) {
                sp1.setActiveCol(col);
                const db::Value& value = rows.field(static_cast<std::size_t>(col - 1));
                // Column 2 is TimeSheetDate, shown as a day without a time; the others are shown
                // as the text of their value.
                sp1.setText(col == 2 ? StoredDateText(value, "dd-MMM-yyyy") : value.asText());
            }
        }
    });
}

// The workbook, named and headed after the date of the sheet's Show (the
// picker's before any Show), holds the program's heading rows, then the
// sheet's cells from row 5; it is written whole or not at all, and only
// then reported done.
void frmTimeSheet::exportSheet() {
    const std::chrono::local_seconds day = shownDay_.value_or(dtpDate.value());
    // The file name has a two-digit year and the heading inside a four-digit one: 5 March 2024
    // gives TimeSheet05-Mar-24.xlsx. Exports of the same date share one name.
    const std::filesystem::path file =
        ExcelExportFolder() / ("TimeSheet" + ui::formatDateTime(day, "dd-MMM-yy") + ".xlsx");
    // Declared outside the block so that the wait pointer's scope has ended when the message box
    // opens.
    bool done = false;
    {
        WaitPointer wait(app());
        try {
            office::WorkbookWriter workbook;
            office::WorksheetWriter& sheet = workbook.addSheet(kSheetName);
            // The writer counts rows and columns from 0, the grid its data from 1. Rows 0 to 2 are
            // the merged headings and row 3 the column names, so grid row 1, column 1 goes to row
            // 3 + 1 = 4, column 0.
            sheet.mergeCentred(0, 0, kColumns - 1, kExcelExportTitle);
            sheet.mergeCentred(1, 0, kColumns - 1,
                               std::string("Time Sheet") + " As on - " + ui::formatDateTime(day, "dd-MMM-yyyy"));
            sheet.mergeCentred(2, 0, kColumns - 1, "");
            for (int col = 0; col < kColumns; ++col) sheet.writeText(3, col, kSheet[col].exported);
            for (int row = 1; row <= sp1.maxRows(); ++row)
                for (int col = 1; col <= kColumns; ++col)
                    if (std::string text = sp1.cellText(col, row); !text.empty())
                        sheet.writeText(3 + row, col - 1, std::move(text));
            workbook.save(file);
            // Reached only when save() has not thrown; a WorkbookError from any step above leaves
            // `done` false.
            done = true;
        } catch (const office::WorkbookError& failure) {
            // The file and the cause go to the error stream; the user gets just the short message
            // below.
            std::cerr << "despatchly: time sheet export to " << file.string() << ": " << failure.what() << '\n';
        }
    }
    app().msgBox(done ? "Export complete." : "Export did not succeed.", ui::MsgIcon::Information, kResult);
}

} // namespace despatchly::reports
