/*
 * A saved run sheet is looked up for a date, shown in locked boxes and printed with the layout
 * that its mode calls for. findRunsheet receives the user's choice through the shared gLookupValue
 * strings, and readRunsheetMaster adds the mode, vehicle type, creation date and branch and sets
 * foundDate_, without which neither printRunsheet nor printTemplate prints. The laser path packs
 * the boxes into a LaserRunsheet and hands it to a layout function through print, together with
 * blnPreview. The template path packs a TemplateRunsheet and prints through RTF instead.
 */
#include "runsheet/print/frm_runsheet_new_print.h"

#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "runsheet/print/alt_layout.h"
#include "runsheet/print/cod_layout.h"
#include "runsheet/print/laser_fields.h"
#include "runsheet/print/party_layout.h"
#include "runsheet/print/scanner_layout.h"
#include "shell/program_folder.h"

#include <charconv>
#include <chrono>
#include <exception>

namespace despatchly::runsheet {

using namespace common;

namespace {

// The inner join leaves out run sheets whose area code has no row in Run_AreaMaster. The column
// names are repeated as text in the GridExecute call, so a renamed column has to change there too.
constexpr const char* kBranchRunsheets =
    "SELECT RunsheetMaster.RunsheetNo, Run_AreaMaster.AreaName AS AreaName, RunsheetMaster.Contact_Name "
    "FROM RunsheetMaster INNER JOIN Run_AreaMaster ON RunsheetMaster.AreaCode = Run_AreaMaster.AreaCode "
    "WHERE RunsheetMaster.RunsheetDate = ? AND RunsheetMaster.BranchCode = ? "
    "ORDER BY RunsheetMaster.RunsheetNo, AreaName, RunsheetMaster.Contact_Name";
// The same columns in the same order without the branch condition, so it takes one parameter where
// kBranchRunsheets takes two.
constexpr const char* kAllBranchRunsheets =
    "SELECT RunsheetMaster.RunsheetNo, Run_AreaMaster.AreaName AS AreaName, RunsheetMaster.Contact_Name "
    "FROM RunsheetMaster INNER JOIN Run_AreaMaster ON RunsheetMaster.AreaCode = Run_AreaMaster.AreaCode "
    "WHERE RunsheetMaster.RunsheetDate = ? "
    "ORDER BY RunsheetMaster.RunsheetNo, AreaName, RunsheetMaster.Contact_Name";
constexpr const char* kRunsheetMaster =
    "SELECT RunsheetMode, CreateDate, BranchCode, Vehicle_Type FROM RunsheetMaster "
    "WHERE RunsheetNo = ? AND RunsheetDate = ?";

// Flooring to days drops the time, so 23:59 still belongs to its own day. The chrono month and day
// convert to unsigned but not straight to int, hence the double casts.
db::DateTime dateOf(std::chrono::local_seconds value) {
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(value)};
    return db::DateTime::date(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                              static_cast<int>(static_cast<unsigned>(day.day())));
}

} // namespace

// Members are initialised in the order the class declares them: settings_ has to stay declared
// before setUp_, which is built from it.
frmRunsheetNewPrint::frmRunsheetNewPrint(ui::Application& app, gfx::Printers& printers)
    : ui::Form(app, "frmRunsheetNewPrint"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      chkAllBranch(add<ui::CheckBox>("chkAllBranch")),
      lblRunsheetNo(add<ui::Label>("lblRunsheetNo")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      lblArea(add<ui::Label>("lblArea")),
      txtArea(add<ui::TextBox>("txtArea")),
      lblStaff(add<ui::Label>("lblStaff")),
      txtStaff(add<ui::TextBox>("txtStaff")),
      lblDRSType(add<ui::Label>("lblDRSType")),
      txtDRSType(add<ui::TextBox>("txtDRSType")),
      lblVehicleType(add<ui::Label>("lblVehicleType")),
      txtVehicleType(add<ui::TextBox>("txtVehicleType")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      RTF(printers),
      printers_(printers),
      settings_(app.title()),
      setUp_(app, printers, settings_) {
    build();
    onLoad = [this] { formLoad(); };
    dtpDate.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return) cmdFind.setFocus();
        else if (keyCode == ui::key::Escape) cmdExit.setFocus();
    };
    cmdFind.onClick = [this] {
        // Errors of the look-up stop here and become a message; printRunsheet catches its own, so
        // its buttons need no such block.
        try {
            findRunsheet();
        } catch (const std::exception& error) {
            // Inside the constructor the plain name app is the parameter, which the lambda does
            // not capture, so the form's method is reached through this.
            this->app().msgBox("The run sheets could not be read: " + std::string(error.what()), ui::MsgIcon::Critical,
                               gCompanyName);
        }
    };
    // The two buttons differ only in the flag, which becomes blnPreview and decides whether the
    // printer set-up comes first.
    cmdShow.onClick = [this] { printRunsheet(true); };
    cmdPrint.onClick = [this] { printRunsheet(false); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRunsheetNewPrint::build() {
    setCaption("Runsheet Print - Laser");
    move(0, 0, 6600, 4800);
    lblTitle.setCaption("Runsheet Print");
    lblTitle.setFontBold(true);
    lblTitle.move(2100, 120, 2400, 375);
    struct Row {
        ui::Label& label;
        const char* caption;
        ui::Control& field;
    };
    const Row rows[] = {{lblDate, "RS Date", dtpDate},        {lblRunsheetNo, "RS No.", txtRunsheetNo},
                        {lblArea, "Area Name", txtArea},      {lblStaff, "Staff Name", txtStaff},
                        {lblDRSType, "DRS Type", txtDRSType}, {lblVehicleType, "Vehicle Type", txtVehicleType}};
    // Six rows at steps of 480 run from 720 to 3120, which leaves the buttons at 3840 clear.
    int top = 720;
    for (const Row& row : rows) {
        row.label.setCaption(row.caption);
        row.label.move(360, top, 1440, 300);
        row.field.move(1920, top, 2400, 315);
        top += 480;
    }
    dtpDate.setFormat(ui::DateFormat::Custom);
    dtpDate.setCustomFormat("dd-MMM-yyyy");
    cmdFind.setCaption("...");
    cmdFind.move(4440, 720, 375, 315);
    chkAllBranch.setCaption("&All Branch");
    chkAllBranch.move(4920, 720, 1440, 315);
    // These boxes are filled by the look-up, and printRunsheet reads them back as its data, so
    // they are locked against typing.
    for (ui::TextBox* box : {&txtRunsheetNo, &txtArea, &txtStaff, &txtDRSType, &txtVehicleType}) box->setLocked(true);
    cmdShow.setCaption("&Show");
    cmdShow.move(1200, 3840, 1215, 450);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(2640, 3840, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(4080, 3840, 1215, 450);
    ui::SetTabOrder({&dtpDate, &cmdFind, &chkAllBranch, &txtRunsheetNo, &txtArea, &txtStaff, &txtDRSType,
                     &txtVehicleType, &cmdShow, &cmdPrint, &cmdExit});
}

void frmRunsheetNewPrint::formLoad() {
    // The picker holds whole seconds, so the clock's finer time is cut down to them.
    dtpDate.setValue(std::chrono::floor<std::chrono::seconds>(app().clock().now()));
    const bool administrator = gUserCategory == "Super Administrator" || gUserCategory == "Administrator";
    // Both conditions are needed: an administrator outside the main office does not get the
    // choice. A hidden box is also unticked, so no earlier tick stays in force unseen.
    chkAllBranch.setVisible(administrator && gMainOffice);
    if (!chkAllBranch.visible()) chkAllBranch.setChecked(false);
}

void frmRunsheetNewPrint::findRunsheet() {
    // Cleared first because the help window answers through these globals: without this, closing
    // it with no choice could leave an earlier answer in place and pass the test below.
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    const db::DateTime date = dateOf(dtpDate.value());
    const bool allBranches = chkAllBranch.visible() && chkAllBranch.checked();
    frmHelp3 help(app());
    // The query and its parameters are chosen by the same flag and must stay paired: one
    // placeholder for all branches, two for the user's own.
    help.GridExecute(allBranches ? kAllBranchRunsheets : kBranchRunsheets,
                     allBranches ? db::Params{date} : db::Params{date, gUserBranchCode}, "RunsheetNo", "AreaName",
                     "Contact_Name", "Runsheet Print", "Runsheet No", "Area Name", "Contact_Name", "RunsheetMaster");
    // With nothing chosen, the boxes and foundDate_ keep the run sheet found before, which can
    // still be printed.
    if (Trim(gLookupValue1).empty()) return;
    txtRunsheetNo.setText(gLookupValue1);
    txtArea.setText(gLookupValue2);
    txtStaff.setText(gLookupValue3);
    readRunsheetMaster(date);
    cmdPrint.setFocus();
}

// A run sheet is known by its number and date together.
void frmRunsheetNewPrint::readRunsheetMaster(const db::DateTime& date) {
    // Kept apart from the picker, which the user can move to another day after the look-up.
    foundDate_ = date;
    db::Recordset rows = gMainConnection->query(kRunsheetMaster, {std::stoll(Trim(txtRunsheetNo.text())), date});
    if (rows.eof()) return;
    txtDRSType.setText(rows["RunsheetMode"].asText());
    strCreateDate = rows["CreateDate"].asText();
    strBranchCode = rows["BranchCode"].asText();
    txtVehicleType.setText(rows["Vehicle_Type"].asText());
}

void frmRunsheetNewPrint::printRunsheet(bool preview) {
    const std::string mode = Trim(txtDRSType.text());
    // Returns without a message before any look-up and for any mode but these three. The
    // comparison is exact, so capitals count.
    if (!foundDate_ || (mode != "ScannerParty" && mode != "COD" && mode != "Scanner")) return;
    blnPreview = preview;
    // The run sheet printed is the one the boxes show, found under its own
    // date: another run sheet with the same number on the picker's new date
    // is not this one.
    const LaserRunsheet runsheet{*foundDate_,         std::stoll(Trim(txtRunsheetNo.text())), Trim(txtArea.text()),
                                 Trim(txtStaff.text()), strCreateDate,                         Trim(txtVehicleType.text())};
    // The RunReport methods let errors through to their callers; for the two buttons this is the
    // place where they end in a message.
    try {
        if (mode == "ScannerParty") RunReport_Party_Print_Laser(runsheet);
        else if (mode == "COD") RunReport_COD_Print_Laser(runsheet);
        else RunReport_Print_Scanner_LASER(runsheet);
    } catch (const std::exception& error) {
        app().msgBox("Runsheet No. " + std::to_string(runsheet.lngRSNo) +
                         " could not be printed; its lines are as they were: " + error.what(),
                     ui::MsgIcon::Critical, gCompanyName);
    }
}

// This method and the three after it differ only in the layout function they pass to print.
LaserJobOutcome frmRunsheetNewPrint::RunReport_Print_Scanner_LASER(const LaserRunsheet& runsheet) {
    return print(PrintScannerRunsheetLaser, runsheet);
}

LaserJobOutcome frmRunsheetNewPrint::RunReport_Party_Print_Laser(const LaserRunsheet& runsheet) {
    return print(PrintPartyRunsheetLaser, runsheet);
}

LaserJobOutcome frmRunsheetNewPrint::RunReport_COD_Print_Laser(const LaserRunsheet& runsheet) {
    return print(PrintCodRunsheetLaser, runsheet);
}

LaserJobOutcome frmRunsheetNewPrint::PrintRunsheetLaserAlt(const LaserRunsheet& runsheet) {
    return print(PrintAltRunsheetLaser, runsheet);
}

void frmRunsheetNewPrint::SetRtfReportProperties() {
    // The fallback is built only when gRtfTemplateFile is empty; otherwise that path is used
    // exactly as set.
    RTF.TemplateFile(gRtfTemplateFile.empty() ? (shell::ProgramFolder() / "Reports" / "Runsheet.tpl").string()
                                              : gRtfTemplateFile);
    RTF.PrintFile(gRtfPrintFile);
    RTF.FirstPage(1);
    RTF.CutLongLines(true);
    RTF.TopMargin(0);
    RTF.ReplacePrintFile(true);
    RTF.PageLength(81);
    RTF.PageWidth(100);
    RTF.LeftMargin(0);
    RTF.Copies(1);
    RTF.Orientation(1);
}

// The five template prints share printTemplate and differ only in the kind they pass.
LaserJobOutcome frmRunsheetNewPrint::PrintRunsheetRtf() { return printTemplate(TemplatePrint::Listed); }

LaserJobOutcome frmRunsheetNewPrint::PrintRunsheetRtfByOrigin() { return printTemplate(TemplatePrint::ByOrigin); }

LaserJobOutcome frmRunsheetNewPrint::PrintRunsheetRtfGrouped() { return printTemplate(TemplatePrint::Grouped); }

LaserJobOutcome frmRunsheetNewPrint::PrintRunsheetRtfAddress() { return printTemplate(TemplatePrint::Address); }

LaserJobOutcome frmRunsheetNewPrint::PrintRunsheetRtfBarcode() { return printTemplate(TemplatePrint::Barcode); }

// The run sheet number is what the box's text starts with; 0, which the
// unsaved pending lines carry, names no run sheet.
LaserJobOutcome frmRunsheetNewPrint::printTemplate(TemplatePrint print) {
    const std::string numberText = Trim(txtRunsheetNo.text());
    std::int64_t number = 0;
    // Reads the leading digits and does not throw: "123A" gives 123, while a text without leading
    // digits or a number too large for 64 bits leaves the 0 set above, which the next test
    // refuses.
    std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
    if (!foundDate_ || number <= 0) return LaserJobOutcome::Refused;
    // The size passed is that of the box's text as it stands, surrounding blanks included,
    // although the number was read from the trimmed text.
    const TemplateRunsheet runsheet{number,         txtRunsheetNo.text().size(), *foundDate_,  Trim(txtArea.text()),
                                    Trim(txtStaff.text()), strBranchCode,               strCreateDate};
    try {
        // Only the page limit is turned into a message and a refusal here; database, template and
        // printer errors go on to the caller.
        PrintRunsheetTemplate(RTF, print, runsheet, LaserPrintedAt(app()));
    } catch (const TooManyLaserPages& refused) {
        app().msgBox(refused.what(), ui::MsgIcon::Exclamation, gCompanyName);
        return LaserJobOutcome::Refused;
    }
    return LaserJobOutcome::Done;
}

// The place is put together anew for each job, so the layout sees blnPreview as last set by
// Preview_Status or printRunsheet.
LaserJobOutcome frmRunsheetNewPrint::print(LaserJobOutcome (*layout)(const LaserJobPlace&, const LaserRunsheet&),
                                           const LaserRunsheet& runsheet) {
    return layout({app(), printers_, setUp_, blnPreview}, runsheet);
}

} // namespace despatchly::runsheet
