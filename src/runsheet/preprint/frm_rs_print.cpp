/*
 * Prints one saved run sheet on numbered pre-printed stationery. New opens the fields and may
 * propose this PC's next number, FindRunsheet fills the locked boxes from an unnumbered run sheet
 * of the picked date, and Print checks number, boxes and free range in that order before it asks
 * and prints. The chosen run sheet lives in the locked boxes together with foundDate_: both are
 * set and cleared together, and the later steps rely on it. EndPrint then closes the fields until
 * New is pressed again.
 */
#include "runsheet/preprint/screen_dates.h"
#include "common/typed_numbers.h"
#include "runsheet/preprint/frm_rs_print.h"

#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/gfx/printers.h"
#include "runsheet/entry/barcode_drs_number.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/preprint/preprint_print.h"

#include <cctype>
#include <chrono>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kRunsheetsOfDay = "SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetDate = ? AND MachineId = ?";
// Saved run sheets of the date none of whose lines has a number yet.
constexpr const char* kUnnumberedRunsheets =
    "SELECT DISTINCT d.RunsheetNo, AM.AreaName AS AREANAME, d.StaffCode AS STAFFCODE "
    "FROM RunsheetDetails d INNER JOIN Run_AreaMaster AM ON AM.AreaCode = d.AreaCode "
    "WHERE d.RunsheetDate = ? AND d.RunsheetNo <> 0 AND NOT EXISTS (SELECT 1 FROM RunsheetDetails n "
    "WHERE n.RunsheetNo = d.RunsheetNo AND n.RunsheetDate = d.RunsheetDate AND COALESCE(n.Bar_RSNo, 0) <> 0) "
    "ORDER BY d.RunsheetNo";
constexpr const char* kRunsheetMaster =
    "SELECT RunsheetMode, Contact_Name, Contact_No FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetDate = ?";
// Counts by mode too, so gRunsheetMode has to match the chosen run sheet's type before this runs;
// Print sets it just before.
constexpr const char* kLineCount =
    "SELECT COUNT(*) FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? AND RunsheetMode = ?";

constexpr const char* kNearEnd = "Please Enter New BarCode From & To DRS No";
constexpr const char* kEnterNumber = "Enter Barcode DRS No.";
constexpr const char* kAlreadyExists = "This DRS No is Already Exists";
constexpr const char* kNotANumber = "Enter the Correct Barcode DRS No. Series";

} // namespace

frmRSPrint::frmRSPrint(ui::Application& app, gfx::Printers& printers, const std::filesystem::path& programFolder)
    : ui::Form(app, "frmRSPrint"),
      lblHeading(add<ui::Label>("lblHeading")),
      dtpRSDate(add<ui::DatePicker>("dtpRSDate")),
      txtRSNo(add<ui::TextBox>("txtRSNo")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      txtAreaName(add<ui::TextBox>("txtAreaName")),
      txtContactName(add<ui::TextBox>("txtContactName")),
      txtMobileNo(add<ui::TextBox>("txtMobileNo")),
      txtRSType(add<ui::TextBox>("txtRSType")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      printers_(printers) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    onLoad = [this] { FormLoad(); };
}

void frmRSPrint::LayOut() {
    setCaption("Runsheet Print - Preprint form");
    move(0, 0, 6720, 5160);
    lblHeading.setCaption("Runsheet Print - Preprint Sheet");
    lblHeading.setFontBold(true);
    lblHeading.move(360, 150, 5400, 375);
    dtpRSDate.setFormat(ui::DateFormat::Custom);
    dtpRSDate.setCustomFormat("dd-MMM-yyyy");
    cmdFind.setCaption("...");
    const FieldRow rows[] = {
        {"lblRSDate", "RS Date", &dtpRSDate, 1800},
        {"lblRSNo", "Barcode DRS No.", &txtRSNo, 2400, &cmdFind, 420},
        {"lblRunsheetNo", "Runsheet No.", &txtRunsheetNo, 1800},
        {"lblAreaName", "Area Name", &txtAreaName, 3000},
        {"lblContactName", "Contact Name", &txtContactName, 3000},
        {"lblMobileNo", "Mobile No.", &txtMobileNo, 1800},
        {"lblRSType", "Runsheet Type", &txtRSType, 1800},
    };
    const int bottom = PlaceFieldRows(*this, {360, 2280, 450, 330}, 720, rows).bottom;
    txtRSNo.setMaxLength(20);
    // These are filled by FindRunsheet alone, so an empty one is put right by choosing a run
    // sheet, not by typing.
    for (ui::TextBox* box : {&txtRunsheetNo, &txtAreaName, &txtContactName, &txtMobileNo, &txtRSType})
        box->setLocked(true);
    cmdNew.setCaption("&New");
    cmdNew.move(1320, bottom + 240, 1215, 450);
    cmdPrint.setCaption("&Print");
    cmdPrint.move(2760, bottom + 240, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(4200, bottom + 240, 1215, 450);
    ui::SetTabOrder({&dtpRSDate, &txtRSNo, &cmdFind, &txtRunsheetNo, &txtAreaName, &txtContactName, &txtMobileNo,
                     &txtRSType, &cmdNew, &cmdPrint, &cmdExit});
}

void frmRSPrint::Wire() {
    txtRSNo.onGotFocus = [this] { HighlightText(txtRSNo); };
    txtRSNo.onLostFocus = [this] { UnhighlightText(txtRSNo); };
    txtRSNo.onKeyDown = [this](int& key, int) {
        if (key != ui::key::Escape) return;
        key = 0;
        cmdExit.setEnabled(true);
        cmdExit.setFocus();
    };
    txtRSNo.onKeyPress = [this](int& key) {
        // The range test also keeps std::toupper to values it is defined for; other key codes pass
        // unchanged.
        if (key >= 'a' && key <= 'z') key = std::toupper(key);
        if (key != ui::ascii::Return) return;
        key = 0;
        NumberEntered();
    };
    cmdNew.onClick = [this] { New(); };
    cmdFind.onClick = [this] { FindRunsheet(); };
    cmdPrint.onClick = [this] { Print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRSPrint::FormLoad() {
    dtpRSDate.setValue(PcToday(app()));
    // The list type is spelled out because pointers to different control classes give no common
    // type to deduce.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&dtpRSDate, &txtRSNo, &cmdFind, &cmdPrint})
        control->setEnabled(false);
}

void frmRSPrint::Tell(const char* message) { app().msgBox(message, ui::MsgIcon::Information); }

void frmRSPrint::ClearDisplay() {
    for (ui::TextBox* box : {&txtRunsheetNo, &txtAreaName, &txtContactName, &txtMobileNo, &txtRSType})
        box->setText("");
    foundDate_.reset();
}

void frmRSPrint::New() {
    for (ui::Control* control : std::initializer_list<ui::Control*>{&cmdPrint, &dtpRSDate, &txtRSNo, &cmdFind})
        control->setEnabled(true);
    txtRSNo.setText("");
    ClearDisplay();
    db::Connection& month = *gMainConnection;
    // Counts for the date in the picker, which may have been changed since the form was loaded.
    // Without a run sheet of this PC on that date ProposeDrsNo is not asked.
    const bool savedToday =
        month.query(kRunsheetsOfDay, {PickedDay(dtpRSDate), gMachineId}).field(0).asInteger() > 0;
    const DrsProposal proposal = savedToday ? ProposeDrsNo(month, gBranchCode, gMachineId) : DrsProposal{};
    // Leaves the box empty and the focus where it is. Near the end, by contrast, the warning is
    // followed by the number all the same, but the focus does not go on to cmdFind.
    if (proposal.atSeriesEnd) return;
    if (!proposal.number) {
        txtRSNo.setFocus();
        return;
    }
    if (proposal.nearEnd) {
        Tell(kNearEnd);
        txtRSNo.setText(std::to_string(*proposal.number));
        return;
    }
    txtRSNo.setText(std::to_string(*proposal.number));
    cmdFind.setFocus();
}

// Used both by Return in the box and by Print. An accepted number is left in the box as text from
// its first digit on; an empty result tells the caller to stop.
std::optional<std::int64_t> frmRSPrint::CheckedNumber() {
    const std::optional<std::int64_t> number = BarcodeDrsNumber(txtRSNo.text());
    if (!number) {
        Tell(kNotANumber);
        txtRSNo.setText("");
        txtRSNo.setFocus();
        return std::nullopt;
    }
    const BarcodeDrsVerdict verdict = CheckBarcodeDrsNo(*gMainConnection, *number, gBranchCode, gMachineId);
    if (verdict == BarcodeDrsVerdict::Accepted) {
        const std::string text = Trim(txtRSNo.text());
        // Drops whatever stands before the first digit. FindFirstDigit counts from 1 and substr
        // from 0, hence the - 1: for AB1234 it gives 3, and substr(2) leaves 1234.
        txtRSNo.setText(text.substr(static_cast<std::size_t>(FindFirstDigit(1, text) - 1)));
        return number;
    }
    // This PC's number lies in no series of the branch: the box is left as
    // it is.
    if (verdict != BarcodeDrsVerdict::NoCurrentSeries) {
        Tell(DrsVerdictMessage(verdict));
        txtRSNo.setText("");
    }
    txtRSNo.setFocus();
    return std::nullopt;
}

void frmRSPrint::NumberEntered() {
    // An empty box is passed over silently here; Print is where it is reported.
    if (Trim(txtRSNo.text()).empty()) return;
    if (CheckedNumber()) cmdFind.setFocus();
}

void frmRSPrint::FindRunsheet() {
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    // Done before the choice, so closing the help window without one leaves no run sheet, and
    // Print, if pressed, stops in DisplayBoxesFilled.
    ClearDisplay();
    const db::DateTime date = PickedDay(dtpRSDate);
    frmHelp3 help(app());
    help.GridExecute(kUnnumberedRunsheets, {date}, "RunsheetNo", "AM.AREANAME", "STAFFCODE", "Runsheet Details",
                     "Runsheet No", "Area Name", "Staff Name", "RunsheetDetails");
    if (Trim(gLookupValue1).empty()) return;
    txtRunsheetNo.setText(gLookupValue1);
    txtAreaName.setText(gLookupValue2);
    foundDate_ = date;
    db::Recordset master =
        gMainConnection->query(kRunsheetMaster, {TypedKey(gLookupValue1), date});
    // Without a master row the type and contact boxes stay empty, and DisplayBoxesFilled then
    // refuses the print.
    if (!master.eof()) {
        txtRSType.setText(master["RunsheetMode"].asText());
        txtContactName.setText(master["Contact_Name"].asText());
        txtMobileNo.setText(master["Contact_No"].asText());
    }
    cmdPrint.setEnabled(true);
    cmdPrint.setFocus();
}

// Stops at the first empty box and names it. Passing also means that foundDate_ is set, as
// FindRunsheet fills txtRunsheetNo and the date together; NumbersFree and the print dereference it
// without a test of their own.
bool frmRSPrint::DisplayBoxesFilled() {
    const std::pair<ui::TextBox*, const char*> required[] = {{&txtRunsheetNo, "Select Runsheet No."},
                                                             {&txtAreaName, "Select Area Name"},
                                                             {&txtContactName, "Select Contact Name"},
                                                             {&txtMobileNo, "Select Mobile No"},
                                                             {&txtRSType, "Select Runsheet Type"}};
    for (const auto& [box, message] : required) {
        if (!Trim(box->text()).empty()) continue;
        Tell(message);
        cmdFind.setFocus();
        return false;
    }
    return true;
}

// Every sheet the run sheet's pages will take must still be free.
bool frmRSPrint::NumbersFree(std::int64_t first) {
    const std::int64_t runsheetNo = TypedKey(txtRunsheetNo.text());
    const int lines = static_cast<int>(
        gMainConnection->query(kLineCount, {runsheetNo, *foundDate_, gRunsheetMode}).field(0).asInteger());
    const int pages = PreprintPageCount(lines);
    // The range includes both ends: from 1200, three pages take 1200 to 1202, so the last is first
    // + pages - 1. With no pages it would run backwards, so that case passes without a query.
    if (pages == 0 || !FirstUsedDrsNo(*gMainConnection, first, first + pages - 1)) return true;
    Tell(kAlreadyExists);
    txtRSNo.setText("");
    txtRSNo.setFocus();
    return false;
}

void frmRSPrint::Print() {
    const std::optional<std::int64_t> typed = BarcodeDrsNumber(txtRSNo.text());
    // Empty and zero get the request to enter a number; text that holds no valid number goes on to
    // CheckedNumber and its own message.
    if (Trim(txtRSNo.text()).empty() || (typed && *typed == 0)) {
        Tell(kEnterNumber);
        txtRSNo.setText("");
        txtRSNo.setFocus();
        return;
    }
    // Checked again although Return may have done it: the box can be changed, or filled by New,
    // without Return.
    const std::optional<std::int64_t> number = CheckedNumber();
    if (!number) return;
    if (!DisplayBoxesFilled()) return;
    const std::string type = Trim(txtRSType.text());
    // Has to come before NumbersFree, whose line count filters on gRunsheetMode. Any other type
    // leaves the mode as it was, skips that check and prints nothing.
    if (type == "ScannerParty" || type == "Scanner") gRunsheetMode = type;
    const bool printable = type == "ScannerParty" || type == "Scanner";
    if (printable && !NumbersFree(*number)) return;
    if (app().msgBox("Do You Want to Print", ui::MsgIcon::Information, {}, ui::MsgButtons::YesNo) ==
            ui::MsgResult::Yes &&
        printable) {
        // The form chosen for the run sheet is given back once it is printed,
        // or when nothing of it is.
        const gfx::PaperKept paper(printers_.current());
        // Runs after `paper` is made, so that the form kept is the one from before this change;
        // `paper` ends with the block, after the print.
        PreparePreprintPrinter(printers_);
        const TextPrintPlace place{app(), printers_};
        const std::int64_t runsheetNo = TypedKey(txtRunsheetNo.text());
        int firstPage = 0;
        int lastPage = 0;
        if (type == "ScannerParty")
            PrintRunsheetPreprintDitto(place, runsheetNo, "Print", *foundDate_, firstPage, lastPage, *number);
        else
            PrintRunsheetPreprint(place, runsheetNo, "Print", *foundDate_, firstPage, lastPage, *number);
    }
    // Reached after a print and after No alike; the refusals above return early and leave the
    // fields open for a correction.
    EndPrint();
}

void frmRSPrint::EndPrint() {
    for (ui::Control* control : std::initializer_list<ui::Control*>{&cmdPrint, &dtpRSDate, &txtRSNo, &cmdFind})
        control->setEnabled(false);
    cmdNew.setFocus();
}

} // namespace despatchly::runsheet
