// The computer run sheet's number and its save: the number typed on a manual
// run sheet, new or continued; F6 numbering this PC's lines through the
// server ("ScannerParty") or registering the typed number ("Manual").

#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/db/lost_commit.h"
#include "printing/paper_form_operations.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_save.h"
#include "runsheet/entry/frm_computer_runsheet.h"

#include <chrono>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNoRecords = "No Records Found";

// The paper the run sheet's print takes, and the laser font size.
void PreparePrinter(gfx::Printers& printers) {
    gfx::Printer& printer = printers.current();
    printing::SelectPaperForm(printers, printer.deviceName(), "VKM3");
    if (gReportPrinterType != "LASER")
        return;
    gfx::Font font = printer.font();
    font.sizePoints = gLaserFontSize;
    printer.setFont(font);
}

} // namespace

void frmComputerRunSheet::RunsheetNoEntered() {
    const double typed = BoxNumber(txtRunsheetNo.text());
    if (typed < 1 || typed > 2147483647) {
        Say("Enter Valid Runsheet Number", gCompanyName);
        return;
    }
    const auto number = static_cast<std::int64_t>(typed);
    const std::optional<TypedNumberLine> last = LastLineOfNumber(*gMainConnection, number);
    if (!last) {
        checkedNumber_ = number;
        txtRunsheetNo.setEnabled(false);
        txtAreaCode.setText("");
        Focus(txtAreaCode);
        return;
    }
    if (last->date != FromLocal(dtpRunsheetDate.value()).dateOnly() || last->printed) {
        Say("RunsheetNo Already Exists, Try Again", gCompanyName);
        txtRunsheetNo.setText("");
        return;
    }
    ContinueRunsheet(number, *last);
}

void frmComputerRunSheet::ContinueRunsheet(std::int64_t number, const TypedNumberLine& line) {
    const std::string question = "This RunsheetNo:  " + std::to_string(number) + " has  " +
                                 std::to_string(line.serial) + " Documents. Do you want to continue?";
    if (app().msgBox(question, ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 1) != ui::MsgResult::Yes) {
        txtRunsheetNo.setText("");
        return;
    }
    checkedNumber_ = number;
    // The staff's code stands for its name.
    ShowTakenUpHeader(line.date, line.area, line.areaName, line.staff, line.staff, line.serial);
    Focus(txtConsignmentNo);
}

void frmComputerRunSheet::SaveSheet() {
    if (gRunsheetMode == "ScannerParty")
        SaveNumberedRunsheet();
    else if (ManualMode())
        RegisterTypedRunsheet();
}

// Nothing is printed: the printer is only readied for the run sheet's print.
void frmComputerRunSheet::SaveNumberedRunsheet() {
    PreparePrinter(printers_);
    const PendingOwner owner = Owner();
    if (CountPendingLines(*gMainConnection, owner) == 0) {
        Say(kNoRecords, gCompanyName);
        Focus(txtConsignmentNo);
        return;
    }
    ScannerSaveRequest request;
    request.owner = owner;
    request.user = gUserName;
    request.created = FromLocal(std::chrono::floor<std::chrono::seconds>(app().clock().now()));
    request.branchWithoutArea = gBranchCode;
    request.loadNo = gLoadNo;
    request.tripDetails = false;
    if (const std::optional<NumberedRunsheet> saved = SaveEntryRunsheet(app(), request))
        lblRunSheetNoValue.setCaption(std::to_string(saved->runsheetNo));
    cmdNew.setEnabled(true);
    Focus(cmdNew);
}

void frmComputerRunSheet::RegisterTypedRunsheet() {
    ComputerManualSave save;
    save.owner = Owner();
    save.branch = gBranchCode;
    save.user = gUserName;
    save.now = FromLocal(std::chrono::floor<std::chrono::seconds>(app().clock().now()));
    bool registered = false;
    try {
        registered = checkedNumber_ && RegisterComputerRunsheet(*gMainConnection, save);
    } catch (const db::DbError& error) {
        app().msgBox(db::FailedSaveText("The run sheet could not be saved: ", error,
                                        "\nIts lines are kept under its number; saving again saves them."),
                     ui::MsgIcon::Critical);
        return;
    }
    if (!registered) {
        Say(kNoRecords, gCompanyName);
        Focus(txtConsignmentNo);
        return;
    }
    Say("Successfully Saved", gCompanyName);
    cmdNew.setEnabled(true);
    Focus(cmdNew);
}

} // namespace despatchly::runsheet
