/*
 * Runs the scanner run sheet screen: it checks the header boxes, looks a scanned consignment up in
 * one trip to the database, builds and stores its pending line, and saves the pending lines as a
 * numbered run sheet. The settings in scanner_ choose the header checks, the same-day rule and the
 * print layout. Three fields tie the methods together: runsheetDate_ is part of the key of the
 * pending lines, documentCount_ gives the next serial, and saveInDoubt_ holds a save whose outcome
 * is not known. Scans, function keys, saving and New R.Sheet settle that doubt first, through
 * SaveSettled.
 */
#include "runsheet/entry/scanner_entry_frame.h"

#include "common/decimal_fields.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/party_lines.h"
#include "runsheet/entry/scanner_save.h"
#include "shell/server_values.h"

#include <utility>

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

constexpr const char* kResumeQuestion =
    "There is some Documents which are not have been Printed, Do you want to continue with it ?";
constexpr const char* kNotSaved =
    "The run sheet was not saved. Its lines are kept on this PC; saving again saves them.";

} // namespace

ScannerEntryFrame::ScannerEntryFrame(ui::Application& app, std::filesystem::path programFolder, Settings settings,
                                     ScannerSettings scanner)
    : RunsheetEntryFrame(app, std::move(programFolder), std::move(settings)),
      cboDeliveryType(add<ui::ComboBox>("cboDeliveryType")),
      dtpRunSheetDate(add<ui::DatePicker>("dtpRunSheetDate")),
      lblRunSheetDateValue(add<ui::Label>("lblRunSheetDateValue")),
      lblRunSheetNoValue(add<ui::Label>("lblRunSheetNoValue")),
      txtRSNo(add<ui::TextBox>("txtRSNo")),
      txtMobileNo(add<ui::TextBox>("txtMobileNo")),
      txtPieces(add<ui::TextBox>("txtPieces")),
      cboVehicleType(add<ui::ComboBox>("cboVehicleType")),
      txtCODAmount(add<ui::TextBox>("txtCODAmount")),
      lblKeyValueStatus(add<ui::Label>("lblKeyValueStatus")),
      lblMessage(add<ui::Label>("lblMessage")),
      scanner_(std::move(scanner)) {
    dtpRunSheetDate.setFormat(ui::DateFormat::Custom);
    dtpRunSheetDate.setCustomFormat("dd-MMM-yyyy");
    cboVehicleType.setStyle(ui::ComboStyle::DropDownList);
    cboDeliveryType.setStyle(ui::ComboStyle::DropDownList);
    txtRSNo.setMaxLength(20);
    txtMobileNo.setMaxLength(10);
    lblKeyValueStatus.setCaption("F3 - Change Delvy Type");
    // Comes last because the wiring reads scanner_ and hands out references to the boxes added
    // above.
    WireScannerBoxes();
}

void ScannerEntryFrame::WireScannerBoxes() {
    WireDecimalBox(txtPieces, 0);
    WireDecimalBox(txtCODAmount, 2);
    WireScanBox(txtConsignmentNo, lblKeyValueStatus, scanner_.scanKeyFilter,
                [this] { TakeLine([this] { ScanAfterSettling(); }); });
    // F3 in the scan box changes the delivery type.
    txtConsignmentNo.onKeyDown = [this](int& key, int) {
        // F3 skips SaveSettled, since it only opens the delivery type for change and touches no
        // stored line.
        if (key != ui::key::F3) {
            // A function key acts on the run sheet: a save in doubt is
            // looked for first.
            TakeLineOnKey(key, [this, &key] {
                // For F1 to F12 a false answer means the doubtful save was found stored and has
                // just been shown, so the key is swallowed rather than acting on a finished run
                // sheet. Other keys pass without a database read. The callback holds key by
                // reference, so it may run only while this handler has not returned.
                if (key < ui::key::F1 || key > ui::key::F12 || SaveSettled())
                    ConsignmentKeyDown(key);
                else
                    key = 0;
            });
            return;
        }
        key = 0;
        cboDeliveryType.setEnabled(true);
        Focus(cboDeliveryType);
    };
    // New R.Sheet shows a save in doubt as it is stored first.
    cmdNew.onClick = [this] {
        StartRunsheet([this] {
            // The answer is not needed: a new run sheet starts either way. The call shows the user
            // what became of the save and empties saveInDoubt_, so the doubt is not carried over
            // to the next run sheet.
            SaveSettled();
            NewRunsheet();
        });
    };
    cboDeliveryType.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            DeliveryTypeEntered();
        } else if (key == Escape) {
            key = 0;
            unload();
        }
    };
}

void ScannerEntryFrame::WireVehicleType(ui::Control& next) {
    // The handler keeps a reference to the next control, which must therefore live as long as the
    // handler is wired.
    cboVehicleType.onKeyPress = [this, &next](int& key) {
        if (key == Escape) {
            key = 0;
            LeaveEntry();
        } else if (key == Return) {
            key = 0;
            if (TrimBlanks(cboVehicleType.text()).empty())
                Say("Select Vehicle Type");
            else
                Focus(next);
        }
    };
}

void ScannerEntryFrame::OpenFrame(std::initializer_list<ui::Control*> alsoHidden) {
    OpenBlank(alsoHidden);
    // Sets runsheetDate_, which Owner() reads, so it has to come before pending lines are counted,
    // read or dropped for this screen.
    ShowRunsheetDate(shell::GetServerDate());
    lblRunSheetNoValue.setCaption("");
    lblKeyValueStatus.setVisible(false);
    LoadVehicleTypes(app(), cboVehicleType);
}

void ScannerEntryFrame::ShowRunsheetDate(const db::DateTime& date) {
    // The time of day is cut off because lines are stored and looked up by day. A server time of
    // 15-Jan-2025 14:30 gives that date at midnight, and the picker and label are filled from the
    // same value so the three agree.
    runsheetDate_ = date.dateOnly();
    dtpRunSheetDate.setValue(ToLocal(runsheetDate_));
    lblRunSheetDateValue.setCaption(ui::formatDateTime(ToLocal(runsheetDate_), "dd-MMM-yyyy"));
}

void ScannerEntryFrame::EnableControls(bool on) {
    RunsheetEntryFrame::EnableControls(on);
    cboVehicleType.setEnabled(on);
}

void ScannerEntryFrame::RunSheetControlsClear() {
    RunsheetEntryFrame::RunSheetControlsClear();
    lblRunSheetNoValue.setCaption("");
    if (scanner_.vehicleClearedWithHeader)
        cboVehicleType.setListIndex(-1);
}

void ScannerEntryFrame::DeliveryTypeEntered() {
    if (TrimBlanks(cboDeliveryType.text()).empty()) {
        Say("Select Delivery Type");
        return;
    }
    // The type stays locked for the scans that follow, until F3 or a failed delivery type check
    // enables the box again.
    cboDeliveryType.setEnabled(false);
    Focus(txtAreaCode);
}

// No value means a header check failed and has already told the user; an empty string means the
// header is fine but the scan box is blank. Callers have to tell the two apart.
std::optional<std::string> ScannerEntryFrame::ReadyScan() {
    lblMessage.setCaption("");
    if (!HeaderReady())
        return std::nullopt;
    return TrimBlanks(txtConsignmentNo.text());
}

bool ScannerEntryFrame::HeaderReady() {
    // Runs the checks in the order of the settings and stops at the first failure, so the user
    // gets one message and the focus stays on the box it names.
    for (HeaderCheck check : scanner_.headerChecks)
        if (!Passes(check))
            return false;
    return true;
}

bool ScannerEntryFrame::Passes(HeaderCheck check) {
    // Returns false in every case, so a check can be written as "condition || fails(...)": the
    // message and the change of focus happen only when the condition does not hold.
    auto fails = [this](const char* message, ui::Control& box, bool emptied = false) {
        Say(message);
        if (emptied)
            txtAreaCode.setText("");
        Focus(box);
        return false;
    };
    const std::string area = TrimBlanks(txtAreaCode.text());
    const bool named = !TrimBlanks(lblAreaNameValue.caption()).empty();
    switch (check) {
    case HeaderCheck::DeliveryType:
        if (!TrimBlanks(cboDeliveryType.text()).empty())
            return true;
        // DeliveryTypeEntered disables this box, so it is enabled before the focus is moved to it.
        cboDeliveryType.setEnabled(true);
        return fails("Select Delivery Type", cboDeliveryType);
    case HeaderCheck::Pieces: {
        const std::string pieces = TrimBlanks(txtPieces.text());
        if (!pieces.empty() && BoxNumber(pieces) <= kMaxLinePieces)
            return true;
        // Both failures put 1 back in the box: an empty box asks for a number, and 2001, one above
        // kMaxLinePieces, asks for a correct one. 2000 itself passes.
        Say(pieces.empty() ? "Enter No. Of Pieces" : "Enter Correct No. Of Pieces");
        txtPieces.setText("1");
        Focus(txtPieces);
        return false;
    }
    case HeaderCheck::Staff:
        return !TrimBlanks(txtStaffCode.text()).empty() || fails("Enter Staff Name", txtStaffCode);
    case HeaderCheck::AreaCode: return !area.empty() || fails("Enter Area Code", txtAreaCode);
    case HeaderCheck::AreaName: return named || fails("Enter Correct Area Code", txtAreaCode, true);
    // Passes only when the code and the name are both there; one message covers either lack, and
    // unlike the AreaName check the typed code is left in the box.
    case HeaderCheck::AreaCodeOrName: return (!area.empty() && named) || fails("Enter Area Code", txtAreaCode);
    case HeaderCheck::WeightLimit:
        // The limit is inclusive: 2000 passes and 2000.5 does not. The message spells the number
        // out, so it has to change together with kMaxLineWeight.
        return BoxNumber(txtWeight.text()) <= kMaxLineWeight ||
               fails("Weight is Greater than 2000 kg. Enter Correct Weight.", txtWeight);
    case HeaderCheck::AreaInBranch:
        return headerArea_.Found(area, gUserBranchCode) ||
               fails("Area Code Not Found. Select Correct Branch Code", txtAreaCode, true);
    case HeaderCheck::Weight:
        return (!TrimBlanks(txtWeight.text()).empty() && BoxNumber(txtWeight.text()) != 0) ||
               fails("Enter weight", txtWeight);
    case HeaderCheck::VehicleType:
        return !TrimBlanks(cboVehicleType.text()).empty() || fails("Select Vehicle Type", cboVehicleType);
    }
    return true;
}

bool ScannerEntryFrame::CodNumberComplete(const CheckedCode& code) {
    // Only the cash-on-delivery origin has a least length; numbers of other origins pass whatever
    // their size.
    if (code.origin != kCodOrigin || code.number.size() >= kCodNumberDigits)
        return true;
    Say("Enter Correct 10 Digit COD Consignment No.");
    Focus(txtConsignmentNo);
    return false;
}

bool ScannerEntryFrame::CodAmountFits() {
    if (FitsColumn(BoxNumber(txtCODAmount.text()), kCodAmountWholeDigits))
        return true;
    Say(TooLargeText("COD Amount", kCodAmountWholeDigits));
    Focus(txtCODAmount);
    return false;
}

bool ScannerEntryFrame::WeightFits() {
    // No value from BoxDecimal means the weight does not fit its column. Without this check
    // TakeManifestWeight would turn the same text into a weight of 0.
    if (BoxDecimal(txtWeight.text(), 3, kLineWeightWholeDigits))
        return true;
    Say(TooLargeText("Weight", kLineWeightWholeDigits));
    Focus(txtWeight);
    return false;
}

bool ScannerEntryFrame::CodAmountGiven(const CheckedCode& code) {
    // The size is tested for every origin, because an amount may be typed for any consignment;
    // only the cash-on-delivery origin must also have one other than 0.
    if (!CodAmountFits())
        return false;
    if (code.origin != kCodOrigin || BoxNumber(txtCODAmount.text()) != 0)
        return true;
    Say("Enter COD Amount");
    Focus(txtCODAmount);
    return false;
}

// Sends the reads together and finds each answer by its position, so the pushes and the indexes
// below must change together. With clock and booking the answers are clock 0, booking 1, manifest
// 2 and checks from 3; with neither, manifest 0 and checks from 1. A scan without a refusal here
// is not yet accepted: StoreLine tests it again under the locks.
ScannerEntryFrame::ScanLookup ScannerEntryFrame::LookUpScan(const CheckedCode& code, const std::string& scanned,
                                                              bool withClock, bool withBooking) {
    std::vector<db::Connection::Statement> reads;
    if (withClock)
        reads.push_back({shell::kServerNowQuery, {}});
    if (withBooking)
        reads.push_back(BookingLookup(code.consignmentNo));
    reads.push_back(ManifestLineLookup(scanned, code.consignmentNo));
    const std::size_t checksAt = reads.size();
    for (db::Connection::Statement& check : ConsignmentChecks(code, runsheetDate_, gLocalManifestCheck))
        reads.push_back(std::move(check));
    std::vector<db::Recordset> answers = gMainConnection->send(reads);
    ScanLookup lookup;
    if (withClock)
        lookup.now = shell::KeepServerDate(answers.front());
    if (withBooking)
        lookup.booking = BookingOf(answers[withClock ? 1 : 0]);
    lookup.manifest = ManifestLineOf(answers[checksAt - 1]);
    // The local manifest flag must be the one the statements were built with: it decides whether
    // three check answers follow or two, and RefusalOf reads them by position.
    lookup.refusal =
        RefusalOf(code, std::span(answers).subspan(checksAt), gLocalManifestCheck, scanner_.sameDayRule);
    return lookup;
}

// The scan box is emptied on both paths, so the next scan does not run on from the refused code.
void ScannerEntryFrame::Refuse(const std::string& text, bool inMessageBox) {
    if (inMessageBox)
        Say(text);
    else
        lblMessage.setCaption(text);
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
}

void ScannerEntryFrame::Refuse(const ScanRefusal& refusal) {
    Refuse(refusal.text, scanner_.localManifestRefusalInBox && refusal.kind == RefusalKind::NotOnLocalManifest);
}

std::optional<std::string> ScannerEntryFrame::LineMobile() {
    const std::string mobile = TrimBlanks(txtMobileNo.text());
    // A blank or all-zero number counts as no mobile and gives an empty string, which lets the
    // line go on. No value is returned only for a number that is too short, and that stops the
    // scan.
    if (mobile.empty() || BoxNumber(mobile) == 0)
        return std::string();
    if (mobile.size() >= kMobileDigits)
        return mobile;
    Say("Enter Correct 10 digit Mobile No");
    Focus(txtMobileNo);
    return std::nullopt;
}

// A manifest line wins over what was typed, and its weight and pieces are written into the boxes.
// ScanValues reads the pieces from the box, so this has to run before it for the manifest's count
// to reach the line.
db::Decimal ScannerEntryFrame::TakeManifestWeight(const std::optional<ManifestLine>& manifest) {
    if (!manifest)
        return BoxDecimal(txtWeight.text(), 3, kLineWeightWholeDigits).value_or(db::Decimal(0, 3));
    txtWeight.setText(manifest->weight.rescaled(3).toString());
    txtPieces.setText(manifest->pieces);
    return manifest->weight.rescaled(3);
}

ScannedValues ScannerEntryFrame::ScanValues(const CheckedCode& code, const db::DateTime& now) const {
    ScannedValues values;
    values.origin = code.origin;
    values.consignmentNo = code.consignmentNo;
    values.staff = TrimBlanks(txtStaffCode.text());
    values.pieces = BoxCount(txtPieces.text());
    values.deliveryType = PickedCode(cboDeliveryType.text());
    // The entry time and the stamp come from the one clock value passed in, so they cannot
    // disagree.
    values.entryTime = shell::TimeOfDayText(now);
    values.stamp = now;
    return values;
}

NewPendingLine ScannerEntryFrame::LineOf(const ScannedValues& values) const {
    NewPendingLine line;
    line.area = TrimBlanks(txtAreaCode.text());
    // Serials follow the count: with 4 pending lines the next is 5. documentCount_ must match the
    // stored lines, because a line whose commit lost its answer is looked for by this serial.
    line.serial = documentCount_ + 1;
    line.loadNo = gLoadNo;
    line.user = gUserName;
    line.version = gAppVersion;
    line.values = values;
    return line;
}

std::optional<ScanRefusal> ScannerEntryFrame::StoreLine(const CheckedCode& code, const NewPendingLine& line) {
    // Uses the same rule and manifest flag as LookUpScan, so a refusal that appears only here
    // comes from data that changed between the two.
    return StoreAcceptedLine(*gMainConnection, code, gLocalManifestCheck, Owner(), line, scanner_.sameDayRule);
}

bool ScannerEntryFrame::ResumeWanted() {
    if (app().msgBox(kResumeQuestion, ui::MsgIcon::None, gCompanyName, ui::MsgButtons::YesNo, 1) ==
        ui::MsgResult::Yes)
        return true;
    // Answering No removes the lines from the database, not just from the screen, and the count
    // goes back to 0 so that the next line gets serial 1.
    DropPendingLines(*gMainConnection, Owner());
    documentCount_ = 0;
    return false;
}

bool ScannerEntryFrame::OfferPendingLines(const std::function<void(const std::vector<PendingLine>&)>& resume) {
    const PendingOwner owner = Owner();
    // Stale lines go first, so that neither the count nor the lines offered below include them.
    DropStaleLines(*gMainConnection, owner, lblTitle.caption());
    documentCount_ = CountPendingLines(*gMainConnection, owner);
    if (documentCount_ > 0)
        lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
    const std::vector<PendingLine> lines = ReadPendingLines(*gMainConnection, owner);
    if (lines.empty())
        return false;
    if (ResumeWanted()) {
        resume(lines);
        return true;
    }
    lblNoOfDocumentsValue.setCaption("");
    Grid_Format();
    return false;
}

void ScannerEntryFrame::ResumeHeader(const PendingLine& first) {
    txtAreaCode.setText(first.area);
    // The name goes into the label because the header checks read it from there; an empty name
    // would fail them on the next scan.
    lblAreaNameValue.setCaption(TrimBlanks(first.areaName));
    txtStaffCode.setText(first.staff);
}

void ScannerEntryFrame::SaveRunsheet() {
    // A doubtful save found stored ends here, as saving again would be a second save of the same
    // run sheet. One found not made lets this call go on and save the lines at once. Either way
    // saveInDoubt_ is empty before it is handed to SaveEntryRunsheet.
    if (!SaveSettled())
        return;
    const std::optional<NumberedRunsheet> saved = SaveEntryRunsheet(
        app(), Owner(), contact_.contactName(), contact_.contactNo(), TrimBlanks(cboVehicleType.text()), saveInDoubt_);
    if (!saved) {
        Focus(txtConsignmentNo);
        return;
    }
    ShowSaved(*saved);
}

// Returns false in every case, so that SaveSettled can pass it on as "this run sheet is finished".
// The run sheet is already stored, and answering No to the question only skips the print.
bool ScannerEntryFrame::ShowSaved(const NumberedRunsheet& saved) {
    lblRunSheetNoValue.setCaption(std::to_string(saved.runsheetNo));
    if (app().msgBox("Are You Sure to Print", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 1) ==
        ui::MsgResult::Yes)
        PrintSaved(saved);
    if (scanner_.disabledAfterSave)
        EnableControls(false);
    cmdNew.setEnabled(true);
    Focus(cmdNew);
    return false;
}

// True means the run sheet on the screen can still be worked on: nothing was in doubt, or the save
// was not made. False means it was made and has now been shown.
bool ScannerEntryFrame::SaveSettled() {
    if (!saveInDoubt_)
        return true;
    PendingOwner owner = Owner();
    // The day the save was made for is used, not the screen's, which may have moved on since.
    owner.day = saveInDoubt_->day;
    const bool saved = RunsheetSavedUnder(*gMainConnection, owner, saveInDoubt_->runsheetNo);
    // The doubt is cleared only after the lookup, so if that throws, saveInDoubt_ stays set and
    // the next action looks again. It is cleared before a message opens.
    const NumberedRunsheet doubted = *std::exchange(saveInDoubt_, std::nullopt);
    if (saved)
        return ShowSaved(doubted);
    // A save can be in doubt only where it is one transaction: not made,
    // it left the lines the screen shows pending as they were.
    Say(kNotSaved);
    return true;
}

void ScannerEntryFrame::ScanAfterSettling() {
    // The scanned text and the doubtful save are copied first, because SaveSettled empties
    // saveInDoubt_ and the message below needs both.
    const std::string scanned = TrimBlanks(txtConsignmentNo.text());
    const std::optional<NumberedRunsheet> doubted = saveInDoubt_;
    if (SaveSettled()) {
        ConsignmentEntered();
        return;
    }
    // The save was made: the scan cannot join its run sheet.
    if (doubted && !scanned.empty())
        Say(scanned + " was not taken: run sheet " + std::to_string(doubted->runsheetNo) +
            " was saved before it. Start the next run sheet with New R.Sheet and scan it again.");
}

void ScannerEntryFrame::PrintSaved(const NumberedRunsheet& saved) {
    SavedRunsheetPrint print;
    print.layout = scanner_.printLayout;
    print.runsheetDate = saved.day;
    print.runsheetNo = saved.runsheetNo;
    // Area, staff and vehicle type are read from the screen and not from the saved run sheet, so
    // printing has to happen before the header is cleared.
    print.areaName = TrimBlanks(lblAreaNameValue.caption());
    print.staff = TrimBlanks(txtStaffCode.text());
    print.createdText = scanner_.printedCreation == PrintedCreation::SaveClock
                            ? CreationText(saved.created)
                            : ui::formatDateTime(ToLocal(saved.day), "MM/dd/yyyy");
    print.vehicleType = TrimBlanks(cboVehicleType.text());
    PrintSavedRunsheet(app(), print, gCompanyName);
}

void ScannerEntryFrame::ShowStoredLines() { ShowPendingLinesOf(Owner()); }

// Built afresh on each call, so it follows runsheetDate_: once the date changes, the pending lines
// of the former day are no longer found through it.
PendingOwner ScannerEntryFrame::Owner() const { return {gMachineId, gRunsheetMode, runsheetDate_, std::nullopt}; }

} // namespace despatchly::runsheet
