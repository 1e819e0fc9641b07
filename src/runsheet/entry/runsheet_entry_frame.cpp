#include "runsheet/entry/runsheet_entry_frame.h"

#include "common/decimal_fields.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/scanner_save.h"
#include "runsheet/entry/screen_guard.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

constexpr const char* kResumeQuestion =
    "There is some Documents which are not have been Printed, Do you want to continue with it ?";

} // namespace

RunsheetEntryFrame::RunsheetEntryFrame(ui::Application& app, std::filesystem::path programFolder, Settings settings)
    : Form(app, settings.formName),
      lblTitle(add<ui::Label>("lblTitle")),
      cboDeliveryType(add<ui::ComboBox>("cboDeliveryType")),
      dtpRunSheetDate(add<ui::DatePicker>("dtpRunSheetDate")),
      lblRunSheetDateValue(add<ui::Label>("lblRunSheetDateValue")),
      lblRunSheetNoValue(add<ui::Label>("lblRunSheetNoValue")),
      txtRSNo(add<ui::TextBox>("txtRSNo")),
      txtAreaCode(add<ui::TextBox>("txtAreaCode")),
      lblAreaNameValue(add<ui::Label>("lblAreaNameValue")),
      lstAreaCode(add<ui::ListBox>("lstAreaCode")),
      txtStaffCode(add<ui::TextBox>("txtStaffCode")),
      txtMobileNo(add<ui::TextBox>("txtMobileNo")),
      txtPieces(add<ui::TextBox>("txtPieces")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      cboVehicleType(add<ui::ComboBox>("cboVehicleType")),
      txtCODAmount(add<ui::TextBox>("txtCODAmount")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      lblKeyValueStatus(add<ui::Label>("lblKeyValueStatus")),
      lblNoOfDocumentsValue(add<ui::Label>("lblNoOfDocumentsValue")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")),
      lblMessage(add<ui::Label>("lblMessage")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      fraContact(add<ui::Frame>("fraContact")),
      txtContact(add<ui::TextBox>("txtContact")),
      txtMobile(add<ui::TextBox>("txtMobile")),
      area_(txtAreaCode, lblAreaNameValue, lstAreaCode, txtStaffCode, cmdNew, settings.areaOrder),
      contact_(fraContact, txtContact, txtMobile, [this] { SaveRunsheet(); }),
      programFolder_(std::move(programFolder)),
      settings_(std::move(settings)) {
    setCaption("The Tarvolan - Delivery Run Sheet Entry Form");
    lblTitle.setCaption(settings_.title);
    dtpRunSheetDate.setFormat(ui::DateFormat::Custom);
    dtpRunSheetDate.setCustomFormat("dd-MMM-yyyy");
    lstAreaCode.setFontName("Courier New");
    cboVehicleType.setStyle(ui::ComboStyle::DropDownList);
    cboDeliveryType.setStyle(ui::ComboStyle::DropDownList);
    for (auto [box, width] : {std::pair{&txtRSNo, 20}, {&txtAreaCode, 10}, {&txtStaffCode, 30}, {&txtMobileNo, 10},
                              {&txtConsignmentNo, 20}, {&txtMobile, 10}})
        box->setMaxLength(width);
    fraContact.setCaption("Contact");
    cmdNew.setCaption("&New R.Sheet");
    cmdReturn.setCaption("E&xit");
    lblKeyValueStatus.setCaption("F3 - Change Delvy Type");
    WireFrame();
}

void RunsheetEntryFrame::SetTabOrder(std::initializer_list<ui::Control*> order) {
    int index = 0;
    for (ui::Control* control : order)
        control->setTabIndex(index++);
}

void RunsheetEntryFrame::WireFrame() {
    onLoad = Guarded(app(), [this] { Opening(); });
    onActivate = [this] {
        if (focusNewOnShow_) {
            focusNewOnShow_ = false;
            Focus(cmdNew);
        }
    };
    cmdNew.onClick = Guarded(app(), [this] { NewRunsheet(); });
    cmdReturn.onClick = [this] { unload(); };

    WireDecimalBox(txtPieces, 0);
    WireDecimalBox(txtWeight, 3);
    WireDecimalBox(txtCODAmount, 2);
    WireScanBox(txtConsignmentNo, lblKeyValueStatus, settings_.scanKeyFilter, [this] { ConsignmentEntered(); });
    // F3 in the scan box changes the delivery type.
    txtConsignmentNo.onKeyDown = [this](int& key, int) {
        if (key != ui::key::F3) {
            RunGuarded(app(), [this, &key] { ConsignmentKeyDown(key); });
            return;
        }
        key = 0;
        cboDeliveryType.setEnabled(true);
        Focus(cboDeliveryType);
    };

    WirePickList(lstAreaCode, txtAreaCode, [this] { area_.Picked(); });
    cboDeliveryType.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            DeliveryTypeEntered();
        } else if (key == Escape) {
            key = 0;
            unload();
        }
    };
    txtContact.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            contact_.NameEntered();
            return;
        }
        settings_.contactNameFilter(key);
    };
    txtMobile.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            RunGuarded(app(), [this] { contact_.NumberEntered(); });
            return;
        }
        settings_.contactNumberFilter(key);
    };
}

void RunsheetEntryFrame::WireHeaderBox(ui::TextBox& box, std::function<void(int&)> filter,
                                       std::function<void()> enter, OnEsc esc, ui::Control* up) {
    box.onKeyPress = [this, &box, filter = std::move(filter), enter = std::move(enter), esc](int& key) {
        if (key == Escape) {
            key = 0;
            if (esc == OnEsc::EmptyAndLeave)
                box.setText("");
            if (esc != OnEsc::Nothing)
                LeaveEntry();
            return;
        }
        if (key == Return) {
            key = 0;
            RunGuarded(app(), enter);
            return;
        }
        if (filter)
            filter(key);
    };
    if (up)
        WireUp(box, *up);
}

void RunsheetEntryFrame::WireUp(ui::TextBox& box, ui::Control& target, std::function<void()> also) {
    box.onKeyDown = [this, &target, also = std::move(also)](int& key, int) {
        if (key != ui::key::Up)
            return;
        if (also)
            also();
        Focus(target);
    };
}

void RunsheetEntryFrame::WireNumberBox(ui::TextBox& box, int decimals, std::function<void()> enter,
                                       ui::TextBox& emptiedOnEsc, ui::Control* up) {
    box.onKeyPress = [this, &box, decimals, enter = std::move(enter), &emptiedOnEsc](int& key) {
        if (key == Escape) {
            key = 0;
            emptiedOnEsc.setText("");
            LeaveEntry();
        } else if (key == Return) {
            key = 0;
            if (BoxNumber(box.text()) != 0)
                RunGuarded(app(), enter);
        } else {
            FilterDecimalKey(key, box, decimals);
        }
    };
    if (up)
        WireUp(box, *up);
}

void RunsheetEntryFrame::WirePickList(ui::ListBox& list, ui::TextBox& back, std::function<void()> picked) {
    list.onKeyPress = [this, &list, &back, picked = std::move(picked)](int& key) {
        if (key == Return) {
            key = 0;
            RunGuarded(app(), picked);
        } else if (key == Escape) {
            key = 0;
            list.setVisible(false);
            Focus(back);
        }
    };
}

void RunsheetEntryFrame::WireVehicleType(ui::Control& next) {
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

void RunsheetEntryFrame::OpenFrame(std::initializer_list<ui::Control*> alsoHidden) {
    LoadBackground(*this, programFolder_);
    ShowRunsheetDate(shell::GetServerDate());
    lblAreaNameValue.setCaption("");
    lblRunSheetNoValue.setCaption("");
    for (ui::Control* hidden : std::initializer_list<ui::Control*>{&lstAreaCode, &msgGrid, &fraContact, &lblKeyValueStatus})
        hidden->setVisible(false);
    for (ui::Control* hidden : alsoHidden)
        hidden->setVisible(false);
    LoadVehicleTypes(app(), cboVehicleType);
    focusNewOnShow_ = true;
}

void RunsheetEntryFrame::ShowRunsheetDate(const db::DateTime& date) {
    runsheetDate_ = date.dateOnly();
    dtpRunSheetDate.setValue(ToLocal(runsheetDate_));
    lblRunSheetDateValue.setCaption(ui::formatDateTime(ToLocal(runsheetDate_), "dd-MMM-yyyy"));
}

void RunsheetEntryFrame::EnableControls(bool on) {
    for (const auto& control : controls())
        if (control->kind() == ui::ControlKind::TextBox)
            control->setEnabled(on);
    cboVehicleType.setEnabled(on);
}

void RunsheetEntryFrame::RunSheetControlsClear() {
    txtAreaCode.setText("");
    txtStaffCode.setText("");
    lblAreaNameValue.setCaption("");
    lblRunSheetNoValue.setCaption("");
    lblNoOfDocumentsValue.setCaption("");
    documentCount_ = 0;
    if (settings_.vehicleClearedWithHeader)
        cboVehicleType.setListIndex(-1);
}

void RunsheetEntryFrame::LeaveEntry() {
    EnableControls(false);
    cmdNew.setEnabled(true);
    Focus(cmdNew);
}

void RunsheetEntryFrame::DeliveryTypeEntered() {
    if (TrimBlanks(cboDeliveryType.text()).empty()) {
        Say("Select Delivery Type");
        return;
    }
    cboDeliveryType.setEnabled(false);
    Focus(txtAreaCode);
}

std::optional<std::string> RunsheetEntryFrame::ReadyScan() {
    lblMessage.setCaption("");
    if (!HeaderReady())
        return std::nullopt;
    return TrimBlanks(txtConsignmentNo.text());
}

bool RunsheetEntryFrame::HeaderReady() {
    for (HeaderCheck check : settings_.headerChecks)
        if (!Passes(check))
            return false;
    return true;
}

bool RunsheetEntryFrame::Passes(HeaderCheck check) {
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
        cboDeliveryType.setEnabled(true);
        return fails("Select Delivery Type", cboDeliveryType);
    case HeaderCheck::Pieces: {
        const std::string pieces = TrimBlanks(txtPieces.text());
        if (!pieces.empty() && BoxNumber(pieces) <= kMaxLinePieces)
            return true;
        Say(pieces.empty() ? "Enter No. Of Pieces" : "Enter Correct No. Of Pieces");
        txtPieces.setText("1");
        Focus(txtPieces);
        return false;
    }
    case HeaderCheck::Staff:
        return !TrimBlanks(txtStaffCode.text()).empty() || fails("Enter Staff Name", txtStaffCode);
    case HeaderCheck::AreaCode: return !area.empty() || fails("Enter Area Code", txtAreaCode);
    case HeaderCheck::AreaName: return named || fails("Enter Correct Area Code", txtAreaCode, true);
    case HeaderCheck::AreaCodeOrName: return (!area.empty() && named) || fails("Enter Area Code", txtAreaCode);
    case HeaderCheck::WeightLimit:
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

std::optional<CheckedCode> RunsheetEntryFrame::SplitScan(const std::string& scanned) {
    const CheckedCode code = CheckConsignmentCode(scanned, settings_.codeRules);
    if (code.verdict == CodeVerdict::Accepted)
        return code;
    if (code.verdict == CodeVerdict::WrongOrigin)
        Say("Enter Correct Origin");
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
    return std::nullopt;
}

bool RunsheetEntryFrame::CodNumberComplete(const CheckedCode& code) {
    if (code.origin != kCodOrigin || code.number.size() >= kCodNumberDigits)
        return true;
    Say("Enter Correct 10 Digit COD Consignment No.");
    Focus(txtConsignmentNo);
    return false;
}

bool RunsheetEntryFrame::CodAmountGiven(const CheckedCode& code) {
    if (code.origin != kCodOrigin || BoxNumber(txtCODAmount.text()) != 0)
        return true;
    Say("Enter COD Amount");
    Focus(txtCODAmount);
    return false;
}

RunsheetEntryFrame::ScanLookup RunsheetEntryFrame::LookUpScan(const CheckedCode& code, const std::string& scanned,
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
    lookup.refusal =
        RefusalOf(code, std::span(answers).subspan(checksAt), gLocalManifestCheck, settings_.sameDayRule);
    return lookup;
}

void RunsheetEntryFrame::Refuse(const std::string& text, bool inMessageBox) {
    if (inMessageBox)
        Say(text);
    else
        lblMessage.setCaption(text);
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
}

void RunsheetEntryFrame::Refuse(const ScanRefusal& refusal) {
    Refuse(refusal.text, settings_.localManifestRefusalInBox && refusal.kind == RefusalKind::NotOnLocalManifest);
}

std::optional<std::string> RunsheetEntryFrame::LineMobile() {
    const std::string mobile = TrimBlanks(txtMobileNo.text());
    if (mobile.empty() || BoxNumber(mobile) == 0)
        return std::string();
    if (mobile.size() >= kMobileDigits)
        return mobile;
    Say("Enter Correct 10 digit Mobile No");
    Focus(txtMobileNo);
    return std::nullopt;
}

db::Decimal RunsheetEntryFrame::TakeManifestWeight(const std::optional<ManifestLine>& manifest) {
    if (!manifest)
        return BoxDecimal(txtWeight.text(), 3);
    txtWeight.setText(manifest->weight.rescaled(3).toString());
    txtPieces.setText(manifest->pieces);
    return manifest->weight.rescaled(3);
}

ScannedValues RunsheetEntryFrame::ScanValues(const CheckedCode& code, const db::DateTime& now) const {
    ScannedValues values;
    values.origin = code.origin;
    values.consignmentNo = code.consignmentNo;
    values.staff = TrimBlanks(txtStaffCode.text());
    values.pieces = static_cast<int>(BoxNumber(txtPieces.text()));
    values.deliveryType = PickedCode(cboDeliveryType.text());
    values.entryTime = shell::TimeOfDayText(now);
    values.stamp = now;
    return values;
}

NewPendingLine RunsheetEntryFrame::LineOf(const ScannedValues& values) const {
    NewPendingLine line;
    line.area = TrimBlanks(txtAreaCode.text());
    line.serial = documentCount_ + 1;
    line.loadNo = gLoadNo;
    line.user = gUserName;
    line.version = gAppVersion;
    line.values = values;
    return line;
}

std::optional<ScanRefusal> RunsheetEntryFrame::StoreLine(const CheckedCode& code, const NewPendingLine& line) {
    return StoreAcceptedLine(*gMainConnection, code, gLocalManifestCheck, Owner(), line, settings_.sameDayRule);
}

void RunsheetEntryFrame::Grid_Format() {
    msgGrid.clear();
    msgGrid.setVisible(true);
    msgGrid.setRows(3);
    msgGrid.setCols(static_cast<int>(settings_.columns.size()) + 1);
    msgGrid.setTextMatrix(0, 0, "");
    msgGrid.setColWidth(0, 0);
    int col = 1;
    for (const GridColumn& column : settings_.columns) {
        msgGrid.setTextMatrix(0, col, column.caption);
        msgGrid.setColWidth(col++, column.width);
    }
}

int RunsheetEntryFrame::ColumnOf(LineColumn shows) const {
    for (std::size_t at = 0; at < settings_.columns.size(); ++at)
        if (settings_.columns[at].shows == shows)
            return static_cast<int>(at) + 1;
    return 0;
}

void RunsheetEntryFrame::ShowLine(int row, const PendingLine& line) {
    int col = 1;
    for (const GridColumn& column : settings_.columns) {
        std::string cell;
        switch (column.shows) {
        case LineColumn::Serial: cell = std::to_string(line.serial); break;
        case LineColumn::Origin: cell = line.origin; break;
        case LineColumn::ConsignmentNo: cell = std::to_string(line.consignmentNo); break;
        case LineColumn::Weight: cell = line.weight; break;
        case LineColumn::Mobile: cell = line.mobile; break;
        case LineColumn::Consignee: cell = line.consignee; break;
        case LineColumn::Cod: cell = line.cod; break;
        case LineColumn::Pieces: cell = line.pieces; break;
        }
        msgGrid.setTextMatrix(row, col++, cell);
    }
}

bool RunsheetEntryFrame::ResumeWanted() {
    if (app().msgBox(kResumeQuestion, ui::MsgIcon::None, gCompanyName, ui::MsgButtons::YesNo, 1) ==
        ui::MsgResult::Yes)
        return true;
    DropPendingLines(*gMainConnection, Owner());
    documentCount_ = 0;
    return false;
}

void RunsheetEntryFrame::ResumeHeader(const PendingLine& first) {
    txtAreaCode.setText(first.area);
    lblAreaNameValue.setCaption(TrimBlanks(first.areaName));
    txtStaffCode.setText(first.staff);
}

void RunsheetEntryFrame::StartContact() { contact_.Start(TrimBlanks(txtStaffCode.text())); }

void RunsheetEntryFrame::SaveRunsheet() {
    const std::optional<SavedRunsheet> saved =
        SaveEntryRunsheet(app(), Owner(), documentCount_, contact_.contactName(), contact_.contactNo(),
                          TrimBlanks(cboVehicleType.text()));
    if (!saved) {
        Focus(txtConsignmentNo);
        return;
    }
    lblRunSheetNoValue.setCaption(std::to_string(saved->runsheetNo));
    if (app().msgBox("Are You Sure to Print", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 1) ==
        ui::MsgResult::Yes)
        PrintSaved(saved->runsheetNo, *saved);
    if (settings_.disabledAfterSave)
        EnableControls(false);
    cmdNew.setEnabled(true);
    Focus(cmdNew);
}

void RunsheetEntryFrame::PrintSaved(std::int64_t number, const SavedRunsheet& saved) {
    SavedRunsheetPrint print;
    print.layout = settings_.printLayout;
    print.runsheetDate = runsheetDate_;
    print.runsheetNo = number;
    print.areaName = TrimBlanks(lblAreaNameValue.caption());
    print.staff = TrimBlanks(txtStaffCode.text());
    print.createdText = settings_.printedCreation == PrintedCreation::SaveClock
                            ? CreationText(saved.created)
                            : ui::formatDateTime(ToLocal(runsheetDate_), "MM/dd/yyyy");
    print.vehicleType = TrimBlanks(cboVehicleType.text());
    PrintSavedRunsheet(app(), print, gCompanyName);
}

PendingOwner RunsheetEntryFrame::Owner() const { return {gMachineId, gRunsheetMode, runsheetDate_}; }

void RunsheetEntryFrame::Say(const std::string& prompt, const std::string& title) {
    app().msgBox(prompt, ui::MsgIcon::Information, title);
}

void RunsheetEntryFrame::Focus(ui::Control& control) { FocusIfPossible(control); }

} // namespace despatchly::runsheet
