// The destination-wise letter prints: the date and its statuses or misroute
// destinations, the destinations left out, and the print runs.

#include "nondelivery/letters/frm_destination_wise.h"

#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/back_screen.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/letters/nd_letter.h"
#include "platform/ui/date_format.h"
#include "shell/screen_registry.h"

#include <chrono>
#include <vector>

namespace despatchly::nondelivery {

using namespace common;
using ui::key::Escape;
using ui::key::Return;

namespace {

constexpr const char* kTable = "tab_NonDelivery";
constexpr const char* kBranchesOfDestination =
    "SELECT DISTINCT BranchCode FROM tab_NonDelivery WHERE NDDate = ? AND Status = ? AND Destination = ? "
    "ORDER BY BranchCode";
constexpr const char* kMisroutesOfDestination =
    "SELECT ConsignNo FROM tab_NonDelivery WHERE NDDate = ? AND Status = 'Misroute' AND Destination = ? "
    "ORDER BY ConsignNo";

db::DateTime DayOf(const ui::DatePicker& picker) {
    const std::chrono::year_month_day date{picker.date()};
    return db::DateTime::date(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
}

// The values of a selection's first column, trimmed; none when it failed.
std::vector<std::string> FirstColumn(std::optional<db::Recordset> rows) {
    std::vector<std::string> values;
    if (!rows) return values;
    for (; !rows->eof(); rows->moveNext()) values.push_back(Trim(rows->field(0).asText()));
    return values;
}

void DateField(ui::DatePicker& picker) {
    picker.setFormat(ui::DateFormat::Custom);
    picker.setCustomFormat("dd-MMM-yyyy");
}

std::chrono::local_seconds Today(ui::Application& app) {
    return std::chrono::local_seconds{std::chrono::floor<std::chrono::days>(app.clock().now())};
}

} // namespace

frmNonDeliveryDestnWise::frmNonDeliveryDestnWise(ui::Application& app, gfx::Printers& printers,
                                                 std::filesystem::path programFolder)
    : Form(app, "frmNonDeliveryDestnWise"),
      Frame1(add<ui::Frame>("Frame1")),
      lblDate(add<ui::Label>("lblDate")),
      DtpDate(add<ui::DatePicker>("DtpDate")),
      lblStatus(add<ui::Label>("lblStatus")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      lblDestination(add<ui::Label>("lblDestination")),
      lblHeading(add<ui::Label>("lblHeading")),
      lstDestination(add<ui::ListBox>("lstDestination")),
      CmdNew(add<ui::CommandButton>("CmdNew")),
      CmdPrint(add<ui::CommandButton>("CmdPrint")),
      CmdExit(add<ui::CommandButton>("CmdExit")),
      printers_(printers),
      programFolder_(std::move(programFolder)) {
    setCaption("Non Delivery Entry Destination Wise Print.");
    LayOut();
    onLoad = [this] {
        LoadBackScreen(*this, programFolder_);
        DtpDate.setValue(Today(this->app()));
        DtpDate.setEnabled(false);
    };
    // New, once pressed, stays disabled for this opening: the list or Exit
    // then takes the focus.
    onActivate = [this] {
        if (CmdNew.enabled())
            CmdNew.setFocus();
        else if (lstDestination.listCount() > 0)
            lstDestination.setFocus();
        else
            CmdExit.setFocus();
    };
    CmdNew.onClick = [this] {
        DtpDate.setEnabled(true);
        DtpDate.setFocus();
        CmdNew.setEnabled(false);
    };
    DtpDate.onGotFocus = [this] { DefaultPickerDate(DtpDate); };
    DtpDate.onKeyDown = [this](int& keyCode, int) { DateKeyDown(keyCode); };
    cboStatus.onKeyDown = [this](int& keyCode, int) { StatusKeyDown(keyCode); };
    lstDestination.onClick = [this] { DtpDate.setEnabled(false); };
    lstDestination.onKeyPress = [this](int& keyAscii) {
        if (keyAscii != Return) return;
        keyAscii = 0;
        CmdPrint.setEnabled(true);
        CmdPrint.setFocus();
    };
    CmdPrint.onClick = [this] { PrintClicked(); };
    CmdExit.onClick = [this] { unload(); };
}

void frmNonDeliveryDestnWise::LayOut() {
    move(0, 0, 6600, 6300);
    Frame1.move(240, 120, 6000, 5520);
    for (ui::Control* inside : std::initializer_list<ui::Control*>{&lblDate, &DtpDate, &lblStatus, &cboStatus,
                                                                   &lblDestination, &lblHeading, &lstDestination,
                                                                   &CmdNew, &CmdPrint, &CmdExit})
        inside->setContainer(&Frame1);
    lblDate.setCaption("Entry Date");
    lblDate.move(240, 360, 1800, 315);
    DtpDate.move(2160, 330, 1800, 345);
    DateField(DtpDate);
    lblStatus.setCaption("Non Delvy Type");
    lblStatus.move(240, 840, 1800, 315);
    cboStatus.move(2160, 810, 2400, 345);
    cboStatus.setStyle(ui::ComboStyle::DropDownList);
    lblHeading.setCaption("Destination Wise Print (Excluding)");
    lblHeading.setFontBold(true);
    lblHeading.move(2160, 1320, 3600, 315);
    lblDestination.setCaption("Destination");
    lblDestination.move(240, 1700, 1800, 315);
    lstDestination.move(2160, 1680, 3000, 2700);
    lstDestination.setStyle(ui::ListStyle::CheckBox);
    CmdNew.setCaption("&New");
    CmdNew.move(720, 4740, 1215, 450);
    CmdPrint.setCaption("&Print");
    CmdPrint.move(2400, 4740, 1215, 450);
    CmdExit.setCaption("E&xit");
    CmdExit.move(4080, 4740, 1215, 450);
}

void frmNonDeliveryDestnWise::DateKeyDown(int& keyCode) {
    if (keyCode != Return) return;
    keyCode = 0;
    const std::vector<std::string> statuses =
        FirstColumn(gNonDelivery().GetDestination(kTable, "NDDate", DayOf(DtpDate), "Status"));
    if (statuses.empty()) return;
    cboStatus.clear();
    for (const std::string& status : statuses) cboStatus.addItem(status);
    cboStatus.setFocus();
}

void frmNonDeliveryDestnWise::StatusKeyDown(int& keyCode) {
    if (keyCode == Escape) {
        CmdExit.setFocus();
        return;
    }
    if (keyCode != Return) return;
    keyCode = 0;
    if (MoveIntoWorkingMonth(DtpDate)) return;
    const std::vector<std::string> destinations = FirstColumn(gNonDelivery().GetNonDeliveryType(
        kTable, "NDDate", DayOf(DtpDate), "Status", Trim(cboStatus.text()), "Destination", "Destination"));
    if (destinations.empty()) return;
    lstDestination.clear();
    for (const std::string& destination : destinations) lstDestination.addItem(destination);
    lstDestination.setListIndex(0);
    lstDestination.setFocus();
}

void frmNonDeliveryDestnWise::PrintClicked() {
    const ui::MessageBox question{"Do You Want to Print", ui::MsgIcon::Question, ui::MsgButtons::YesNo, 2,
                                  gAppTitle};
    if (app().msgBox(question) == ui::MsgResult::Yes) PrintUnmarkedDestinations();
    CmdPrint.setEnabled(false);
    CmdExit.setFocus();
}

void frmNonDeliveryDestnWise::PrintUnmarkedDestinations() {
    const int count = lstDestination.listCount();
    const std::string status = Trim(cboStatus.text());
    for (int line = 0; line < count; ++line) {
        lstDestination.setListIndex(line);
        if (lstDestination.selected(line)) continue;
        const std::string destination = Trim(lstDestination.text());
        const db::Recordset branches =
            gMainConnection->query(kBranchesOfDestination, {DayOf(DtpDate), status, destination});
        for (const auto& branch : branches.rows()) {
            const NdLetterPaper paper(printers_);
            PrintNdLettersByDestination(app(), printers_, DayOf(DtpDate), branch.at(0).asText(), destination, status);
        }
    }
}

frmNonDelDestnWise::frmNonDelDestnWise(ui::Application& app, gfx::Printers& printers,
                                       std::filesystem::path programFolder)
    : Form(app, "frmNonDelDestnWise"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblDestn(add<ui::Label>("lblDestn")),
      cboDestn(add<ui::ComboBox>("cboDestn")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      printers_(printers),
      programFolder_(std::move(programFolder)) {
    setCaption("NonDelivery-DestinationWise");
    LayOut();
    onLoad = [this] {
        LoadBackScreen(*this, programFolder_);
        dtpDate.setValue(Today(this->app()));
        cmdPrint.setEnabled(false);
    };
    onActivate = [this] { cmdNew.setFocus(); };
    cmdNew.onClick = [this] { dtpDate.setFocus(); };
    dtpDate.onKeyDown = [this](int& keyCode, int) { DateKeyDown(keyCode); };
    cboDestn.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) {
            keyCode = 0;
            cmdPrint.setEnabled(true);
            cmdPrint.setFocus();
        } else if (keyCode == Escape) {
            cmdExit.setFocus();
        }
    };
    cmdPrint.onClick = [this] { PrintLetters(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmNonDelDestnWise::LayOut() {
    move(0, 0, 6000, 3900);
    lblTitle.setCaption("Non Delivery Origin Wise - Reprint");
    lblTitle.setFontBold(true);
    lblTitle.move(960, 240, 4200, 360);
    lblDate.setCaption("NDDate");
    lblDate.move(600, 960, 1500, 315);
    dtpDate.move(2160, 930, 1800, 345);
    DateField(dtpDate);
    lblDestn.setCaption("Destination");
    lblDestn.move(600, 1560, 1500, 315);
    cboDestn.move(2160, 1530, 3000, 345);
    cboDestn.setStyle(ui::ComboStyle::DropDownList);
    cmdNew.setCaption("&New");
    cmdNew.move(600, 2520, 1215, 450);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(2280, 2520, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(3960, 2520, 1215, 450);
}

void frmNonDelDestnWise::CancelReprint() {
    cmdPrint.setEnabled(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

void frmNonDelDestnWise::DateKeyDown(int& keyCode) {
    if (keyCode == Escape) {
        CancelReprint();
        return;
    }
    if (keyCode != Return) return;
    keyCode = 0;
    if (MoveIntoWorkingMonth(dtpDate)) return;
    if (!gNonDelivery().IsDataExists(kTable, "NDDate", DayOf(dtpDate))) {
        app().msgBox("There is No Records in " + ui::formatDateTime(dtpDate.value(), "dd-MMM-yyyy"),
                     ui::MsgIcon::None, "Despatchly");
        dtpDate.setFocus();
        return;
    }
    const std::vector<std::string> destinations = FirstColumn(gNonDelivery().GetNonDeliveryType(
        kTable, "NDDate", DayOf(dtpDate), "Status", "Misroute", "Destination", "Destination"));
    if (destinations.empty()) return;
    cboDestn.clear();
    for (const std::string& destination : destinations) cboDestn.addItem(destination);
    cboDestn.setListIndex(0);
    cboDestn.setFocus();
}

void frmNonDelDestnWise::PrintLetters() {
    const std::string destination = Trim(cboDestn.text());
    const db::Recordset rows = gMainConnection->query(kMisroutesOfDestination, {DayOf(dtpDate), destination});
    cmdPrint.setEnabled(false);
    if (rows.recordCount() == 0) {
        app().msgBox("There is No Data to Take Print", ui::MsgIcon::Information, "Kimbrelo");
        cmdNew.setEnabled(true);
        cmdExit.setFocus();
        return;
    }
    // The first failure is told once and ends the run.
    RunNdLetterPrint(app(), printers_, false, [&] {
        for (const auto& row : rows.rows()) {
            const NdLetterPaper paper(printers_);
            PrintNdLetter(printers_, DayOf(dtpDate), row.at(0).asText(), destination, "Misroute", 0);
        }
    });
    dtpDate.setFocus();
}

void RegisterDestinationWiseScreens() {
    shell::ScreenRegistry::Register("frmNonDeliveryDestnWise", [](shell::ScreenContext& context) {
        return std::make_unique<frmNonDeliveryDestnWise>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmNonDelDestnWise", [](shell::ScreenContext& context) {
        return std::make_unique<frmNonDelDestnWise>(context.app, context.printers, context.programFolder);
    });
}

} // namespace despatchly::nondelivery
