/*
 * Enters incoming parcel manifests one consignment at a time on top of ManifestScanFrame. The
 * header keys lead from branch to origin, where OriginEntered finds or draws the manifest number,
 * and on to the status, after which each consignment is scanned, weighed and stored by Enter in
 * the weight box. Save cuts and tests the code again, writes the line and lets AfterSave ready the
 * boxes for the next one. Between these steps edited_ holds a line under edit, weightOf_ the
 * consignment the weight belongs to, and manifestFromSeries_ whether the number was newly drawn.
 * With a scale in use, two timers request a reading and collect it later.
 */
#include "manifests/frm_inc_hotc_manifest.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/form_inputs.h"
#include "common/line_start.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "manifests/parcel_lines.h"
#include "manifests/scan_code.h"
#include "platform/serial/serial_error.h"
#include "platform/ui/text.h"
#include "shell/server_values.h"

namespace despatchly::manifests {

using namespace common;
using ui::key::Escape;
using ui::key::Return;
using ui::key::Up;

namespace {

constexpr const char* kEntryType = "Incoming HOTC Manifest - Scanner";
// Every list of this screen reports an empty table with the same words.
constexpr const char* kNoListRows = "There is No Delivery Area information";
constexpr std::string_view kVehicles = "SELECT VehicleName FROM OTCMaster ORDER BY VehicleName";
constexpr std::string_view kAreas =
    "SELECT AreaName FROM Run_AreaMaster WHERE BranchCode = ? AND ActiveStatus = 1 ORDER BY AreaCode";
// The Destination column is matched with the sending station in txtOrigin, while Origin is the
// consignment's own. The column order is relied on elsewhere: ShowOwnColumns reads positions 6 and
// 7, and Save hands ListNewLine its values in this same order.
constexpr std::string_view kLastLines =
    "SELECT SerialNo, Origin, ConsignmentNo, Weight, Status, Remarks, NOOFPCS, BranchCode FROM Run_HOTCManifest "
    "WHERE BranchCode = ? AND ManifestNo = ? AND Destination = ? AND ManifestDate = ? ORDER BY SerialNo DESC LIMIT 20";
// Must stay equal to the LIMIT in kLastLines, so that a grid grown line by line holds as many
// lines as one loaded from the table.
constexpr int kGridLines = 20;

constexpr const char* kCodeTooLong = "Consignment No. Length is High. Enter Correct Consignment No.";
constexpr double kMaxWeight = 500;
// Applies to scale readings only; a typed weight merely has to be above 0.
constexpr double kLeastScaleWeight = 0.1;
constexpr int kMaxPieces = 2000;
constexpr std::size_t kLeastOriginLength = 3;
constexpr int kSecond = 1000;

// Grid columns after the shared ones.
enum Col { Pieces = 7, BCode = 8 };

// The sending station: upper-case letters, codes 65 to 122 other than the
// square brackets, "/", blank and Backspace.
void FilterOriginKey(int& key) {
    // Lower case goes 32 codes down before the range test, so 'm' (109) becomes 'M' (77). Digits
    // lie below 65 and are refused.
    if (key >= 'a' && key <= 'z')
        key -= 32;
    const bool passes = (key >= 65 && key <= 122 && key != '[' && key != ']') || key == '/' || key == ' ' ||
                        key == ui::ascii::Back;
    if (!passes)
        key = 0;
}

} // namespace

// Headings and widths pair up by position, nine of each, and the last two must stay at the
// positions that Col gives Pieces and BCode. The port map is kept in ports_ because the scale is
// opened only later, in Opening.
frmIncHOTCManifest::frmIncHOTCManifest(ui::Application& app, std::filesystem::path programFolder,
                                       serial::PortMap ports)
    : ManifestScanFrame(app, std::move(programFolder),
                        {"frmIncHOTCManifest",
                         "Incoming HOTC Manifest Entry - Scanner.",
                         "Incoming HOTC Manifest - Scanner",
                         ManifestKind::Parcel,
                         kEntryType,
                         "HOTC",
                         {"", "S.No", "Origin", "Con.No.", "Weight", "Status", "Remarks", "Pieces", "BCode"},
                         {0, 650, 850, 1900, 1100, 1300, 1800, 1300, 1215},
                         true}),
      cboPickCenter(add<ui::ComboBox>("cboPickCenter")),
      cboOTC(add<ui::ComboBox>("cboOTC")),
      lblStatusHint(add<ui::Label>("lblStatusHint")),
      Timer1(add<ui::Timer>("Timer1")),
      tmrScaleWait(add<ui::Timer>("tmrScaleWait")),
      ports_(std::move(ports)) {
    ui::SetTabOrder({&dtpManifestDate, &cboBranch, &cboPickCenter, &cboOTC, &txtOrigin, &txtManifestNo, &txtManifestBy,
                     &cboRemarks, &chkLock, &cboStatus, &txtConsignmentNo, &txtNoOfPcs, &txtWeight, &chkLoadLate,
                     &chkGrid, &msgGrid, &cmdNew, &cmdReturn});
    AlsoInEntry({}, {&cboOTC, &cboPickCenter});
    AddCaptions();
    LayOut({{"lblDate", "Inc.MF.Date", &dtpManifestDate, 1800},
            {"lblBranch", "Branch", &cboBranch, 1500},
            {"lblPickCenter", "Delvy Area ", &cboPickCenter, 3000},
            {"lblOTC", "OTC Destn", &cboOTC, 2400},
            {"lblOrigin", "M.F. Origin", &txtOrigin, 1500},
            {"lblManifestNo", "Manifest No.", &txtManifestNo, 1500},
            {"lblManifestBy", "Manifest By", &txtManifestBy, 2400},
            {"lblRemarks", "Remarks", &cboRemarks, 3000, &chkLock, kCheckWidth},
            {"lblStatus", "Status", &cboStatus, 3000},
            {"lblConsignmentNo", "Con. No.", &txtConsignmentNo, 2400},
            {"lblNoOfPcs", "No. of Pcs", &txtNoOfPcs, 900},
            {"lblWeight", "Weight", &txtWeight, 1200},
            {"lblSerialNo", "Serial No.", &lblSerialNoValue, 900, &chkLoadLate, kCheckWidth}},
           {{&lblNew, 1380}, {&lblStatusHint, 3600}}, {&chkGrid});
    // The timers are never drawn; they stand clear of the rest in the top
    // right corner.
    Timer1.move(width() - 1080, 60, 420, 420);
    tmrScaleWait.move(width() - 600, 60, 420, 420);
    WireEvents();
    WireHeaderKeys();
}

void frmIncHOTCManifest::AddCaptions() {
    // As drop-down lists these two take no typed text, so what they hold is one of their items or
    // nothing.
    for (ui::ComboBox* list : {&cboPickCenter, &cboOTC})
        list->setStyle(ui::ComboStyle::DropDownList);
    lblStatusHint.setCaption("F6 - Status  F4 - Remarks Lock/Release");
    Timer1.setInterval(kSecond);
    tmrScaleWait.setInterval(kSecond);
    // Timer1 is left to tick, and scaleReadingOn_ decides whether a tick does anything. This timer
    // stays off until StartReading needs one wait.
    tmrScaleWait.setEnabled(false);
}

void frmIncHOTCManifest::WireEvents() {
    ui::Application& application = app();
    onActivate = [this] { EnableInputs(*this, true); };
    onDeactivate = [this] { scale_.close(); };
    // The wait timer is stopped before the port is closed, so FinishReading is not called for a
    // reply from a closed port.
    onUnload = [this](bool&) {
        tmrScaleWait.setEnabled(false);
        scale_.close();
    };
    Timer1.onTimer = [this] {
        // A tick that comes while a reading waits for its reply is skipped.
        if (scaleReadingOn_ && reading_ == Reading::None)
            StartReading(Reading::OnTick);
    };
    tmrScaleWait.onTimer = [this] { FinishReading(); };

    HighlightWhileFocused({&txtConsignmentNo});
    txtWeight.onGotFocus = [this] { WeightGotFocus(); };
    txtWeight.onLostFocus = [this] { WeightLostFocus(); };
    // With a scale in use only Enter and Esc get through, so the weight can come from the scale
    // but not from the keyboard.
    txtWeight.onKeyPress = [this](int& key) {
        if (gScaleEnabled)
            key = key == ui::ascii::Return || key == ui::ascii::Escape ? key : 0;
        else
            FilterDecimalKey(key, txtWeight, 3);
    };
    OnGuardedKeyDown(application, txtWeight, [this](int& keyCode) { WeightKeyDown(keyCode); });
}

void frmIncHOTCManifest::WireHeaderKeys() {
    ui::Application& application = app();
    WireFieldKeys(cboBranch, {EscGoes::ToExit, nullptr, [this] {
                                  if (cboBranch.listIndex() < 0) {
                                      Say("Select Branch Code");
                                      return;
                                  }
                                  // The areas depend on the branch, so the list is filled again at
                                  // each accepted branch rather than once in Opening.
                                  FillListFromTable(cboPickCenter, kAreas, kNoListRows, true, {Trim(cboBranch.text())});
                                  FocusOn(cboOTC);
                              }});
    WireFieldKeys(cboOTC, {EscGoes::Cancel, nullptr, [this] {
                               if (!Trim(cboOTC.text()).empty())
                                   FocusOn(txtOrigin);
                           }});
    txtOrigin.onKeyPress = FilterOriginKey;
    WireFieldKeys(txtOrigin, {EscGoes::Cancel, &cboOTC, [this] { OriginEntered(); }});
    // Up and Enter both disable this box as they leave it, and Enter does so only once a name is
    // filled in.
    OnGuardedKeyDown(application, txtManifestBy, [this](int& keyCode) {
        if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Up) {
            txtManifestBy.setEnabled(false);
            FocusOn(txtManifestNo);
        } else if (keyCode == Return) {
            if (Trim(txtManifestBy.text()).empty()) {
                Say("Manifest By Should not be blank");
                return;
            }
            FocusOn(cboRemarks);
            txtManifestBy.setEnabled(false);
        }
    });
    // Esc goes to New from here, unlike the neighbouring boxes, where it cancels the entry.
    WireFieldKeys(txtManifestNo, {EscGoes::ToNew, &txtOrigin, [this] { ManifestNoEntered(); }});
    WireFieldKeys(cboRemarks, {EscGoes::Cancel, &txtManifestNo, [this] {
                                   lblStatusHint.setVisible(true);
                                   FocusOn(cboStatus);
                               }});
    WireFieldKeys(chkLock, {EscGoes::Cancel, nullptr, [this] { FocusOn(cboRemarks); }});
    OnGuardedKeyDown(application, cboStatus, [this](int& keyCode) {
        if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Return) {
            StatusEntered();
        } else if (keyCode == ui::key::F4 || (keyCode == Up && OnFirstItem(cboStatus))) {
            // Zeroed so that the list does not act on F4 or Up as well.
            keyCode = 0;
            FocusOn(cboRemarks);
        }
    });
    OnGuardedKeyDown(application, cboPickCenter, [this](int& keyCode) {
        if (cboPickCenter.listCount() > 0 && OnFirstItem(cboPickCenter) && keyCode != Up && keyCode != Escape) {
            Say("Pick Up Center Should not be blank");
            cboPickCenter.setListIndex(0);
            keyCode = 0;
        } else if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Up && OnFirstItem(cboPickCenter)) {
            FocusOn(cboStatus);
        } else if (keyCode == Return) {
            FocusOn(txtWeight);
        }
    });
}

// Lists are filled and hints hidden before the scale is tried, and cmdNew is enabled last, so
// entry cannot begin until all of this has succeeded.
void frmIncHOTCManifest::Opening() {
    OpenBlank();
    FillListFromTable(cboOTC, kVehicles, kNoListRows, true);
    FillStatusAndRemarks(kNoListRows, true);
    FillBranchList(cboBranch);
    for (ui::Control* hint : std::initializer_list<ui::Control*>{&lblNew, &lblStatusHint, &fraIndicator})
        hint->setVisible(false);
    chkGrid.setChecked(true);
    // A port that does not open ends the screen: the operator sees the port number, the form
    // unloads, and the return keeps cmdNew from being enabled.
    if (gScaleEnabled) {
        try {
            scale_.open(gScaleComPort, gScaleSettings, ports_);
        } catch (const serial::SerialError&) {
            app().msgBox(" Use Comport - " + std::to_string(gScaleComPort), ui::MsgIcon::Exclamation,
                         " Com-Port Error ");
            unload();
            return;
        }
    }
    cmdNew.setEnabled(true);
}

// The frame clears its own part first; the two values reset here describe the manifest and the
// weight just dropped and must not carry over to the next entry.
void frmIncHOTCManifest::ClearManifestEntry() {
    ManifestScanFrame::ClearManifestEntry();
    manifestFromSeries_ = false;
    weightOf_.reset();
}

// The manifest of the header: its date, number and sending station.
db::Recordset frmIncHOTCManifest::GridLines() {
    return gMainConnection->query(kLastLines, {Trim(cboBranch.text()), ManifestNo(), Trim(txtOrigin.text()),
                                               PickerDay(dtpManifestDate)});
}

void frmIncHOTCManifest::ShowOwnColumns(int row, const std::vector<db::Value>& line) {
    // A line stored without a piece count is shown as one piece.
    msgGrid.setTextMatrix(row, Pieces, line[6].isNull() ? "1" : line[6].asText());
    msgGrid.setTextMatrix(row, BCode, line[7].asText());
}

// Names the manifest the grid lists by the same four values that GridLines queries with, so a
// change to one has to be made in both. The line breaks keep the parts apart: without them branch
// A1 with number 2 and branch A with number 12 would both begin A12.
std::string frmIncHOTCManifest::GridSelection() const {
    return Trim(cboBranch.text()) + "\n" + std::to_string(ManifestNo()) + "\n" + Trim(txtOrigin.text()) + "\n" +
           DayText(PickerDay(dtpManifestDate));
}

void frmIncHOTCManifest::StartWithNew() {
    if (BeginNewEntry())
        FocusOn(cboBranch);
}

// Checks run from cheap to costly: blank, then length, then the city code, and only an unknown
// code empties the box. An accepted origin then gets the number already used for that day and
// origin, or the next one of the series.
void frmIncHOTCManifest::OriginEntered() {
    const std::string origin = Trim(txtOrigin.text());
    if (origin.empty()) {
        Say("Manifest Origin Should not be blank");
        return;
    }
    if (ui::charCount(origin) < kLeastOriginLength) {
        Say("Enter Correct Manifest Origin");
        return;
    }
    if (!IsCityCode(origin)) {
        Say("Enter Correct Origin Code");
        txtOrigin.setText("");
        return;
    }
    txtOrigin.setEnabled(false);
    std::int64_t number = 0;
    // Reusing the found number keeps one day's lines from one origin on one manifest. The flag
    // records which way the number came, and Save passes it on to InsertParcelLine.
    if (auto found = FindManifestNo(*gMainConnection, ManifestKind::Parcel, PickerDay(dtpManifestDate), origin)) {
        number = *found;
        manifestFromSeries_ = false;
    } else {
        number = TakeManifestNumber(*gMainConnection, ManifestKind::Parcel);
        // A result of 0 means that no number could be drawn, so the operator is told and nothing
        // is put in the number box.
        if (number == 0) {
            SaySeriesNotSetUp();
            return;
        }
        manifestFromSeries_ = true;
    }
    txtManifestNo.setText(std::to_string(number));
    FocusOn(txtManifestBy);
}

// A blank number becomes 0, meaning none is known yet; Save later shows the number that the insert
// returns. A number typed here is never from the series, so the flag is cleared before an existing
// manifest is looked for.
void frmIncHOTCManifest::ManifestNoEntered() {
    if (Trim(txtManifestNo.text()).empty()) {
        txtManifestNo.setText("0");
        FocusOn(txtManifestBy);
        return;
    }
    if (!ManifestNoFits(txtManifestNo))
        return;
    const std::int64_t number = ManifestNo();
    manifestFromSeries_ = false;
    // When a manifest with this number is taken up again, the steps for a new one below are
    // skipped.
    if (ContinueExistingManifest(number, txtManifestBy))
        return;
    txtManifestNo.setEnabled(false);
    txtWeight.setText("0.250");
    FocusOn(txtManifestBy);
}

void frmIncHOTCManifest::StatusEntered() {
    lblStatusHint.setVisible(false);
    fraIndicator.setVisible(true);
    lblNew.setVisible(true);
    txtWeight.setText("0.250");
    txtNoOfPcs.setText("1");
    FocusOn(txtConsignmentNo);
    // Tested last, after the boxes are prepared and focus has moved, so for a blank status the way
    // back has the final word.
    if (Trim(cboStatus.text()).empty())
        BackToStatus("Status Should not be blank");
}

// F4 only leads to the remarks here, whereas in the weight box it also flips the remarks lock.
void frmIncHOTCManifest::ConsignmentKeyDown(int& keyCode) {
    switch (keyCode) {
    case Up: FocusOn(txtNoOfPcs); break;
    case ui::key::F1: StartWithF1(); break;
    case ui::key::F3: SelectGridAtStatus(); break;
    case ui::key::F4:
        lblStatusHint.setVisible(false);
        FocusOn(cboRemarks);
        break;
    case ui::key::F6:
        lblStatusHint.setVisible(false);
        FocusOn(cboStatus);
        break;
    case Return: Scan(); break;
    default: break;
    }
}

// The box's code cut into origin and number. Refused: "Enter Correct Origin"
// for a short origin or one of other than a station's letters, an empty
// text for a code that is no consignment at all; none when it is one.
std::optional<std::string> frmIncHOTCManifest::CutBoxCode() {
    // The cut leaves its two parts in scanOrigin_ and scanNumber_, so each call of this method
    // replaces them with what the box holds at that moment.
    CutScan(WithoutBlanks(txtConsignmentNo.text()));
    // Its signs taken out, the origin is a station's letters or no origin.
    if (ui::charCount(scanOrigin_) < kLeastOriginLength || !IsStationLetters(scanOrigin_))
        return "Enter Correct Origin";
    // A number such as 000 consists of digits but reads as 0, so it needs the last test to be
    // refused.
    if (IsAllDigits(scanOrigin_) || !IsAllDigits(scanNumber_) || LeadingNumber(scanNumber_) == 0)
        return "";
    return std::nullopt;
}

// Enter in the consignment box only accepts the code and moves on to the weight; nothing is stored
// here. A refusal empties the box and both parts and ends any edit, so the next scan counts as a
// new line.
void frmIncHOTCManifest::Scan() {
    auto reject = [this](const std::string& message) {
        if (!message.empty())
            Say(message);
        scanOrigin_.clear();
        scanNumber_.clear();
        ClearEditState();
        txtConsignmentNo.setText("");
        FocusOn(txtConsignmentNo);
    };
    if (Trim(txtConsignmentNo.text()).empty())
        return reject("Enter Consignment No");
    if (auto refusal = CutBoxCode())
        return reject(*refusal);
    // Another consignment than the one whose save failed starts as after a
    // saved line: its weight is to be weighed or typed.
    if (weightOf_ && *weightOf_ != std::pair(scanOrigin_, scanNumber_)) {
        // If saving ABC 101 failed, scanning ABC 101 again keeps its weight, while ABC 102 starts
        // from zero.
        txtWeight.setText(FormatWeight(0));
        weightOf_.reset();
    }
    // The COD test comes first and stops the second one when it fails, so the operator gets one
    // message at a time.
    if (CodManifestNoGiven() && BranchChosen())
        FocusOn(txtWeight);
}

// A COD consignment goes only on a manifest whose number is known; otherwise
// the operator is told and sent to the number.
bool frmIncHOTCManifest::CodManifestNoGiven() {
    // Number 0 stands for a manifest that has no number yet, which other consignments may have
    // because the insert supplies one.
    if (scanOrigin_ != "COD" || ManifestNo() != 0)
        return true;
    Say("Enter Manifest No. for COD Consignments");
    FocusOn(txtManifestNo);
    return false;
}

void frmIncHOTCManifest::WeightKeyDown(int& keyCode) {
    switch (keyCode) {
    // The consignment box is given as the line's start for a failed save. weightOf_ is reset only
    // in AfterSave, so it is still held then, and Scan can tell whether the same consignment comes
    // back.
    case Return: common::BackToLineStartOnFailure(txtConsignmentNo, [this] { Save(); }); break;
    case Escape: CancelManifestEntry(); break;
    case Up:
        lblStatusHint.setVisible(true);
        fraIndicator.setVisible(false);
        lblNew.setVisible(false);
        FocusOn(txtConsignmentNo);
        break;
    case ui::key::F1: StartWithF1(); break;
    case ui::key::F3: SelectGridAtStatus(); break;
    case ui::key::F4:
        lblStatusHint.setVisible(false);
        FocusOn(cboRemarks);
        // AfterSave reads this lock to decide whether the remark stays for the next line.
        chkLock.setChecked(!chkLock.checked());
        break;
    case ui::key::F6:
        lblStatusHint.setVisible(false);
        FocusOn(cboStatus);
        break;
    default: break;
    }
}

// The first test that fails shows its message, moves focus to the box concerned and stops the
// save. It also changes state on the way: the code is cut afresh into its two parts, and a blank
// piece count becomes 1.
bool frmIncHOTCManifest::SaveTestsPass(const db::DateTime& server) {
    if (!ManifestDateIsServerDay(server))
        return false;
    const std::string code = Trim(txtConsignmentNo.text());
    if (code.empty()) {
        Say("Enter Consignment No");
        FocusOn(txtConsignmentNo);
        return false;
    }
    // Counts characters rather than bytes, so a letter stored in several bytes still counts once.
    if (ui::charCount(code) > std::size_t(gMaxConsignmentLength)) {
        Say(kCodeTooLong);
        FocusOn(txtConsignmentNo);
        return false;
    }
    // The line saved is the code the box holds now, cut afresh: one changed
    // after its Enter is tested and stored as it stands.
    if (auto refusal = CutBoxCode()) {
        Say(refusal->empty() ? "Enter Consignment No" : *refusal);
        FocusOn(txtConsignmentNo);
        return false;
    }
    // A number made of digits only can still be too large to store; it is reported with the same
    // text as a code that is too long.
    if (!StoredNumber(scanNumber_)) {
        Say(kCodeTooLong);
        FocusOn(txtConsignmentNo);
        return false;
    }
    if (!ManifestNoFits(txtManifestNo) || !CodManifestNoGiven())
        return false;
    if (!BranchChosen())
        return false;
    if (Trim(txtNoOfPcs.text()).empty())
        txtNoOfPcs.setText("1");
    if (!TypedWhole(txtNoOfPcs.text(), kMaxPieces)) {
        Say("Enter Correct No. Of Pieces");
        txtNoOfPcs.setText("1");
        FocusOn(txtNoOfPcs);
        return false;
    }
    const double weight = LeadingNumber(txtWeight.text());
    // A scale reading of 0.05 is refused as too low, and one of 0 or less gets the negative-value
    // text. The same 0.05 typed by hand passes the next test.
    if (gScaleEnabled && (weight <= 0 || weight < kLeastScaleWeight)) {
        Say(weight <= 0 ? "Weight is Negative Values. Check Your Weight Scale"
                        : "Weight is Below 0.100gm. Please Check Consignment Weight Or Consignment Type "
                          "(Document/Parcel)");
        txtWeight.setText("");
        FocusOn(txtWeight);
        return false;
    }
    if (!gScaleEnabled && weight <= 0) {
        Say("Weight is Negative Values. Enter Correct Weight");
        FocusOn(txtWeight);
        return false;
    }
    // Exactly 500 still passes.
    if (weight > kMaxWeight) {
        Say("Kindly Check Consignment Weight");
        txtWeight.setText("0.250");
        FocusOn(txtWeight);
        return false;
    }
    return true;
}

// Reads, tests, writes and then refreshes the screen, in that order. An edited line goes through
// UpdateParcelLine and any other through InsertParcelLine, and the result decides whether the
// boxes are cleared for the next line or the same one is kept open.
void frmIncHOTCManifest::Save() {
    // The server's clock and, for a new line whose code cuts, the look-up of
    // its consignment on the day's parcel manifests go in one trip; the
    // tests then take them in their order.
    std::vector<db::Connection::Statement> reads{{shell::kServerNowQuery, {}}};
    // Taken now because the edit state is cleared after the write, while the grid handling further
    // down still needs to know which kind of save it was.
    const bool newLine = !edited_;
    const bool cuts = !CutBoxCode();
    // Until the line is stored, the weight belongs to the box's consignment.
    weightOf_.emplace(scanOrigin_, scanNumber_);
    // An edit needs no look-up here. A new line that passes the tests has always sent one, because
    // the tests demand the same two things: a code that cuts and a number that can be stored.
    if (newLine && cuts)
        if (const std::optional<std::int64_t> number = StoredNumber(scanNumber_))
            reads.push_back(ParcelDuplicateLookup(PickerDay(dtpManifestDate), scanOrigin_, *number));
    std::vector<db::Recordset> answers = gMainConnection->send(reads);
    // The server's answer is at index 0 whatever else was asked, so the look-up, if sent, is at
    // index 1.
    if (!SaveTestsPass(shell::KeepServerDate(answers[0])))
        return;
    ParcelLine line = LineFromEntry<ParcelLine>();
    line.otcVehicle = Trim(cboOTC.text());
    line.machineId = gMachineId;
    // True when an edit kept the line's origin and number. It is worked out before ClearEditState,
    // and decides below whether the shown number is touched and whether the remark is dropped.
    const bool ownConsignment =
        edited_ && edited_->origin == line.origin && edited_->consignmentNo == line.consignmentNo;
    ParcelSave save;
    if (edited_) {
        save = UpdateParcelLine(*gMainConnection, *edited_, line);
    } else {
        line.createDate = serverNow_;
        ParcelManifest manifest{PickerDay(dtpManifestDate), ManifestNo(), Trim(txtOrigin.text()),
                                manifestFromSeries_};
        // The first answer is the clock, so the insert is handed only what follows it.
        save = InsertParcelLine(*gMainConnection, manifest, line, std::span(answers).subspan(1));
    }
    // Cleared for every result, so a duplicate or a line changed meanwhile does not leave the
    // screen in edit mode.
    ClearEditState();
    switch (save.result) {
    // Returns without AfterSave, so weight and pieces stay in their boxes. weightOf_ still names
    // the refused consignment, and Scan therefore zeroes the weight when another one is scanned.
    case ParcelSave::Result::Duplicate:
        lblMessage.setCaption("Consignment Number is Already Exists in Branch " + Trim(save.existing.branch));
        scanNumber_.clear();
        txtConsignmentNo.setText("");
        FocusOn(txtConsignmentNo);
        return;
    case ParcelSave::Result::LineChanged:
        SayLineChanged();
        break;
    case ParcelSave::Result::Saved:
        // The insert may have settled on another number than the one shown, for instance when the
        // box held 0, and the following lines must go on that manifest.
        if (!ownConsignment && txtManifestNo.text() != std::to_string(save.manifestNo))
            txtManifestNo.setText(std::to_string(save.manifestNo));
        // Once a line is stored the manifest exists, so later lines no longer count as the first
        // use of a drawn number.
        manifestFromSeries_ = false;
        lblSerialNoValue.setCaption(std::to_string(save.serialNo));
        // A new line on the grid's manifest goes on top, its serial the
        // highest; anything else lists the manifest again.
        const bool nextTurn = listedTurn_ != 0 && save.lockTurn == listedTurn_ + 1;
        // After an edit this becomes 0, which the test above takes as no known turn.
        listedTurn_ = newLine ? save.lockTurn : 0;
        if (newLine && nextTurn && chkGrid.checked() && GridListsSelection()) {
            // The values stand in the column order of kLastLines, as if the row had come from the
            // query.
            ListNewLine(1,
                        {save.serialNo, line.origin, line.consignmentNo, line.weight, line.status, line.remarks,
                         line.pieces, line.branch},
                        kGridLines);
            AfterSave(ownConsignment, true);
            return;
        }
        break;
    }
    AfterSave(ownConsignment);
}

// Called after a saved line and after one found changed. With the grid switched off, the record of
// what it lists is dropped, so rows left in it are not taken for the current manifest later;
// otherwise the manifest is loaded again unless the caller has already added the line.
void frmIncHOTCManifest::AfterSave(bool editWithOwnConsignment, bool listed) {
    scanNumber_.clear();
    weightOf_.reset();
    if (!chkGrid.checked())
        listedSelection_.reset();
    else if (!listed)
        LoadManifestEntryGrid();
    if (chkGrid.checked()) {
        if (listedLineCount_ > 0)
            msgGrid.setTopRow(listedLineCount_);
    }
    txtConsignmentNo.setText("");
    txtWeight.setText("0");
    txtNoOfPcs.setText("1");
    // A remark carries over only while the lock is ticked, and never from an edit that kept its
    // consignment.
    if (editWithOwnConsignment || !chkLock.checked())
        cboRemarks.setListIndex(-1);
    FocusOn(txtConsignmentNo);
}

// The request and its reply are a timer interval apart, so the screen stays responsive instead of
// waiting on the port.
void frmIncHOTCManifest::StartReading(Reading kind) {
    scale_.request();
    reading_ = kind;
    tmrScaleWait.setEnabled(true);
}

// Stops the timer first, which makes it fire once per request. The kind is copied and reset before
// the reply is read, so a new reading can be started by a later tick.
void frmIncHOTCManifest::FinishReading() {
    tmrScaleWait.setEnabled(false);
    const Reading kind = reading_;
    reading_ = Reading::None;
    // Nothing is read when the reading was dropped in the meantime, as happens when the weight box
    // loses focus.
    if (kind == Reading::None)
        return;
    const std::string text = scale_.reply(int(LeadingNumber(gScaleType)));
    // The first reading after focus always puts a formatted number in the box. On later ticks, a
    // reply that is not a number is shown as it came, so the operator sees what the scale sent.
    if (kind == Reading::OnFocus || ReadsAsNumber(text))
        txtWeight.setText(FormatWeight(LeadingNumber(text)));
    else
        txtWeight.setText(text);
    txtWeight.setSelStart(0);
    txtWeight.setSelLength(int(ui::charCount(txtWeight.text())));
}

// Without a scale the box is prepared for typing with three decimals and no timer work is started.
// With one, the first reading is requested at once instead of at the next tick.
void frmIncHOTCManifest::WeightGotFocus() {
    HighlightText(txtWeight);
    lblStatusHint.setVisible(true);
    fraIndicator.setVisible(true);
    if (!gScaleEnabled) {
        FocusDecimalField(txtWeight, 3);
        return;
    }
    StartReading(Reading::OnFocus);
    scaleReadingOn_ = true;
}

// Ends the readings, so the weight cannot change once the operator has left the box.
void frmIncHOTCManifest::WeightLostFocus() {
    UnhighlightText(txtWeight);
    // A reading still waiting for its reply is dropped with the focus.
    scaleReadingOn_ = false;
    reading_ = Reading::None;
    tmrScaleWait.setEnabled(false);
    FormatDecimalField(txtWeight, 3);
    lblStatusHint.setVisible(false);
}

void frmIncHOTCManifest::SelectGridAtStatus() {
    if (SelectGrid())
        msgGrid.setColSel(Status);
}

// The row number is not needed, because the grid lists lines of the header's manifest only. As in
// kLastLines, the sending station goes into the destination part of the key.
LineKey frmIncHOTCManifest::RowManifest(int) const {
    LineKey key;
    key.date = PickerDay(dtpManifestDate);
    key.manifestNo = ManifestNo();
    key.destination = Trim(txtOrigin.text());
    return key;
}

void frmIncHOTCManifest::TakeOwnColumns(int row) {
    // A row without a branch leaves the branch chosen.
    if (!Trim(msgGrid.textMatrix(row, BCode)).empty())
        SelectEqualItem(cboBranch, msgGrid.textMatrix(row, BCode));
    // Copied back as shown, so a line stored without a count comes into the edit as one piece.
    txtNoOfPcs.setText(msgGrid.textMatrix(row, Pieces));
}

} // namespace despatchly::manifests
