/*
 * Each confirmed print takes the next number from a database routine, records it, draws one blank
 * sheet carrying it and then marks the record printed. The paper box comes first: Return on a
 * chosen paper enables cmdPrint, whose click runs printSheet, which calls nextNumber, recordNumber
 * and printPage in that order, so a number is on record before any paper bears it. resetWindow,
 * run on load and by cmdNew, reads the server's date into serverDate_, which the picker, the
 * record and the sheet's stamp share.
 */
#include "runsheet/print/frm_manual_rs_print.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/command.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "printing/page_preview.h"
#include "printing/print_preview_module.h"
#include "runsheet/print/manual_runsheet_page.h"
#include "shell/server_values.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kSeriesRoutine = "VERURORAZIRIRE..sp_Auto_LASER_INVOICENO";
constexpr const char* kSeriesBranch = "MO";
constexpr const char* kSeriesName = "MANUAL RUNSHEET";

// The row starts with PRINT_STATUS 0 and is turned to 1 by kMarkPrinted once the sheet has gone
// out. The five placeholders are filled in this column order by recordNumber: date, number, paper,
// branch and user.
constexpr const char* kRecordNumber =
    "INSERT INTO VERURORAZIRIRE..RUN_MANUAL_RUNSHEET_PRINT_DET (TRAN_DATE, RUNSHEET_NO, PAPER_SIZE, BRANCH_CODE, "
    "PRINT_STATUS, USED_STATUS, CANCEL_STATUS, REMARKS, CREATE_USER, CREATE_DATE, CREATE_MACHINE) "
    "VALUES (?, ?, ?, ?, 0, 0, 0, NULL, ?, SERVER_NOW(), CLIENT_HOST())";
constexpr const char* kMarkPrinted =
    "UPDATE VERURORAZIRIRE..RUN_MANUAL_RUNSHEET_PRINT_DET SET PRINT_STATUS = 1 WHERE RUNSHEET_NO = ?";

constexpr const char* kSelectPaper = "Select Paper Size";
constexpr const char* kAskPrint = "Do You Want to Print Manual Runsheet Sheet?";
constexpr const char* kNoSeries =
    "There is No Starting and Ending Number Settings for this Branch. Kindly Contact Administrator";

// The picker takes a local time, so the result is midnight at the start of the day; any time of
// day in the argument is dropped.
std::chrono::local_seconds shownDate(const db::DateTime& date) {
    using namespace std::chrono;
    return local_seconds{local_days{year{date.year} / date.month / date.day}};
}

std::string dateStamp(const db::DateTime& date) {
    // A four-digit year gives eight characters and the terminator, well inside the buffer: 7 March
    // 2024 becomes 20240307.
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

} // namespace

frmManualRSPrint::frmManualRSPrint(ui::Application& app, gfx::Printers& printers)
    : ui::Form(app, "frmManualRSPrint"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblTranDate(add<ui::Label>("lblTranDate")),
      dtpTranDate(add<ui::DatePicker>("dtpTranDate")),
      lblBranch(add<ui::Label>("lblBranch")),
      txtBranch(add<ui::TextBox>("txtBranch")),
      lblPaper(add<ui::Label>("lblPaper")),
      cboPaper(add<ui::ComboBox>("cboPaper")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      printers_(printers) {
    build();
    onLoad = [this] {
        resetWindow();
        // The order matters, because printPage passes the list index to ManualSheetOfPaper along
        // with the text. The entries are added on load and not in resetWindow, which cmdNew also
        // runs and which would add them again.
        for (const char* paper : {"POD Sheet", "Half Sheet", "A4 Sheet"}) cboPaper.addItem(paper);
    };
    cboPaper.onKeyPress = [this](int& keyAscii) { paperKeyPress(keyAscii); };
    cmdPrint.onClick = [this] { printSheet(); };
    cmdNew.onClick = [this] {
        resetWindow();
        // Both the index and the text are cleared, since printPage reads both and a typed text can
        // stand without a chosen entry.
        cboPaper.setListIndex(-1);
        cboPaper.setText("");
        cboPaper.setFocus();
    };
    cmdExit.onClick = [this] { unload(); };
}

void frmManualRSPrint::build() {
    setCaption("Manual Runsheet Plain sheet Print.");
    move(0, 0, 5400, 3600);
    lblTitle.setCaption("Manual Runsheet Print");
    lblTitle.setFontBold(true);
    lblTitle.move(1200, 120, 3000, 375);
    struct Row {
        ui::Label& label;
        const char* caption;
        ui::Control& field;
    };
    const Row rows[] = {{lblTranDate, "Tran Date", dtpTranDate}, {lblBranch, "Branch", txtBranch},
                        {lblPaper, "Paper Size", cboPaper}};
    // The three rows fall at 720, 1200 and 1680, above the buttons at 2520; a further row moves
    // down by the same 480.
    int top = 720;
    for (const Row& row : rows) {
        row.label.setCaption(row.caption);
        row.label.move(480, top, 1320, 300);
        row.field.move(1920, top, 2400, 315);
        top += 480;
    }
    dtpTranDate.setFormat(ui::DateFormat::Custom);
    dtpTranDate.setCustomFormat("dd-MMM-yyyy");
    cmdPrint.setCaption("&Print");
    cmdPrint.move(720, 2520, 1215, 450);
    cmdNew.setCaption("&New");
    cmdNew.move(2040, 2520, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(3360, 2520, 1215, 450);
    ui::SetTabOrder({&dtpTranDate, &txtBranch, &cboPaper, &cmdPrint, &cmdNew, &cmdExit});
}

void frmManualRSPrint::resetWindow() {
    // The date comes from the server, not the workstation's clock, and its picker is disabled
    // below so that the user cannot change it.
    serverDate_ = shell::GetServerDate().dateOnly();
    dtpTranDate.setValue(shownDate(serverDate_));
    txtBranch.setText(gUserBranchCode);
    dtpTranDate.setEnabled(false);
    txtBranch.setEnabled(false);
    // Printing stays closed until paperKeyPress accepts a paper.
    cmdPrint.setEnabled(false);
}

void frmManualRSPrint::paperKeyPress(int& keyAscii) {
    if (keyAscii == ui::key::Return) {
        // Setting the key to 0 through the reference swallows it, so the box does not act on it as
        // well.
        keyAscii = 0;
        if (Trim(cboPaper.text()).empty()) {
            app().msgBox(kSelectPaper, ui::MsgIcon::Information);
            cboPaper.setFocus();
            return;
        }
        cmdPrint.setEnabled(true);
        cmdPrint.setFocus();
    } else if (keyAscii == ui::key::Escape) {
        keyAscii = 0;
        cmdExit.setFocus();
    }
}

void frmManualRSPrint::printSheet() {
    // Checked again here because the paper can be cleared after Return has enabled the button.
    const std::string paper = Trim(cboPaper.text());
    if (paper.empty()) {
        app().msgBox(kSelectPaper, ui::MsgIcon::Information);
        cboPaper.setFocus();
        return;
    }
    // The answer No skips to the end, where the button is disabled and the focus moves to cmdNew
    // just as after a printed sheet; no number is drawn.
    if (app().msgBox(kAskPrint, ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo) == ui::MsgResult::Yes) {
        std::int64_t number = 0;
        try {
            number = nextNumber();
            // Drawing and recording share one try block: when the insert fails, nothing is printed
            // under the number. A 0 is not recorded, as it stands for a series that is not set up.
            if (number != 0) recordNumber(number);
        } catch (const std::exception& error) {
            app().msgBox("No manual run sheet number could be issued: " + std::string(error.what()),
                         ui::MsgIcon::Critical);
            return;
        }
        if (number == 0) {
            app().msgBox(kNoSeries, ui::MsgIcon::Information);
            cmdExit.setFocus();
            return;
        }
        // After a failed print the button stays enabled, and another click draws a new number
        // instead of reusing this one.
        if (!printPage(number)) return;
    }
    cmdPrint.setEnabled(false);
    cmdNew.setFocus();
}

std::int64_t frmManualRSPrint::nextNumber() {
    // The series is always asked for under the fixed branch kSeriesBranch, whatever branch the
    // form shows; the shown branch goes only into the record.
    db::Command series(*gMainConnection, kSeriesRoutine);
    series.addInput("Branch", db::Value::Kind::Text, kSeriesBranch)
        .addInput("Series", db::Value::Kind::Text, kSeriesName);
    const db::Recordset result = series.execute();
    // No row and a null first field both come back as 0, which printSheet answers with the
    // kNoSeries message.
    return result.eof() || result.field(0).isNull() ? 0 : result.field(0).asInteger();
}

void frmManualRSPrint::recordNumber(std::int64_t number) {
    gMainConnection->execute(kRecordNumber,
                             {serverDate_, number, Trim(cboPaper.text()), Trim(txtBranch.text()), gUserName});
}

bool frmManualRSPrint::printPage(std::int64_t number) {
    ManualRunsheetSheet sheet = ManualSheetOfPaper(cboPaper.listIndex(), Trim(cboPaper.text()));
    sheet.number = number;
    sheet.dateStamp = dateStamp(serverDate_);
    // A printer set-up cancelled earlier does not hold back a sheet whose
    // number is already issued: a fresh engine prints straight.
    printing::clsPagePreview& page = printing::NewPrintPreview();
    try {
        page.Orientation(1);
        page.pStartDoc();
        DrawManualRunsheetPage(page, sheet);
        DrawManualRunsheetFoot(page);
        page.pEndDoc(1, nullptr);
    } catch (const std::exception& error) {
        // The unfinished job is dropped and the shared preview engine reset before the message
        // box, so neither is left half done while the user reads it.
        printers_.current().killDoc();
        printing::gPrintPreview().reset();
        app().msgBox("Manual Runsheet No. " + std::to_string(number) + " was not printed: " + error.what(),
                     ui::MsgIcon::Exclamation);
        return false;
    }
    // Marking has its own try block because the sheet is already out: a failure here is reported
    // but the result is still true, and the record keeps PRINT_STATUS 0.
    try {
        gMainConnection->execute(kMarkPrinted, {number});
    } catch (const std::exception& error) {
        app().msgBox("Manual Runsheet No. " + std::to_string(number) +
                         " was printed but could not be marked printed: " + error.what(),
                     ui::MsgIcon::Exclamation);
    }
    return true;
}

} // namespace despatchly::runsheet
