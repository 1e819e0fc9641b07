// The scanner party run sheet screen: its controls, its opening, the header
// and party fields with their look-ups and lists, the contact frame and
// leaving the entry.

#include "runsheet/entry/frm_scanner_party.h"

#include "common/decimal_fields.h"
#include "common/field_rows.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/barcode_drs_number.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/entry_lists.h"
#include "runsheet/entry/party_lines.h"
#include "shell/server_values.h"

namespace despatchly::runsheet {

using namespace common;
using ui::ascii::Back;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

constexpr const char* kTitle = "Delivery RunSheet Entry";
constexpr int kTwipsPerPoint = 20;

// The contact's number: no letters, blank, ".", "/" or "'".
void FilterContactNumberKey(int& key) {
    if ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || key == ' ' || key == '.' || key == '/' ||
        key == '\'')
        key = 0;
}

// Esc does nothing in the contact boxes.
void IgnoringEscape(int& key, void (*filter)(int&)) {
    if (key == Escape)
        key = 0;
    else
        filter(key);
}

} // namespace

frmScannerParty::frmScannerParty(ui::Application& app, std::filesystem::path programFolder)
    : ScannerEntryFrame(app, std::move(programFolder),
                        {.formName = "frmScannerParty",
                         .title = kTitle,
                         .areaOrder = AreaOrder::ByName,
                         .codeRules = kScannerPartyCodeRules,
                         .columns = {{LineColumn::Serial, "S.No", 45 * kTwipsPerPoint},
                                     {LineColumn::Origin, "Origin", 65 * kTwipsPerPoint},
                                     {LineColumn::ConsignmentNo, "Consign.No", 90 * kTwipsPerPoint},
                                     {LineColumn::Weight, "Weight", 65 * kTwipsPerPoint},
                                     {LineColumn::Mobile, "Mobile No", 80 * kTwipsPerPoint},
                                     {LineColumn::Consignee, "Consignee Name", 130 * kTwipsPerPoint},
                                     {LineColumn::Pieces, "Pieces", 65 * kTwipsPerPoint}},
                         .contactNameFilter = [](int& key) { IgnoringEscape(key, Capitalise); },
                         .contactNumberFilter = [](int& key) { IgnoringEscape(key, FilterContactNumberKey); }},
                        {.sameDayRule = SameDayRule::Party,
                         .scanKeyFilter = Capitalise,
                         .headerChecks = {HeaderCheck::DeliveryType, HeaderCheck::Staff, HeaderCheck::AreaCodeOrName,
                                          HeaderCheck::Pieces, HeaderCheck::WeightLimit, HeaderCheck::VehicleType,
                                          HeaderCheck::AreaInBranch},
                         .localManifestRefusalInBox = true,
                         .printLayout = LaserLayout::Party,
                         .printedCreation = PrintedCreation::RunsheetDay}),
      txtPartyCode(add<ui::TextBox>("txtPartyCode")),
      lstPartyCode(add<ui::ListBox>("lstPartyCode")),
      txtConsigneeName(add<ui::TextBox>("txtConsigneeName")),
      txtAddress2(add<ui::TextBox>("txtAddress2")),
      txtAddress3(add<ui::TextBox>("txtAddress3")),
      lblF1(add<ui::Label>("lblF1")),
      lstStaffCode(add<ui::ListBox>("lstStaffCode")),
      editor_(*this, txtConsignmentNo, [this] { ShowStoredLines(); }),
      party_(txtPartyCode, lstPartyCode, txtConsigneeName, txtAddress2, txtAddress3, txtMobileNo,
             {.ofUserBranch = true, .mobile = &txtMobileNo, .noParties = [this] {
                  txtPartyCode.setText("");
                  Focus(txtPartyCode);
              }}) {
    ui::SetTabOrder({&lblTitle, &cboDeliveryType, &dtpRunSheetDate, &lblRunSheetDateValue, &lblRunSheetNoValue,
                     &txtRSNo, &txtAreaCode, &lblAreaNameValue, &lstAreaCode, &txtStaffCode, &txtPartyCode,
                     &lstPartyCode, &txtMobileNo, &txtConsigneeName, &txtAddress2, &txtAddress3, &txtPieces, &txtWeight,
                     &cboVehicleType, &txtCODAmount, &txtConsignmentNo, &lblKeyValueStatus, &lblF1,
                     &lblNoOfDocumentsValue, &cmdNew, &cmdReturn, &lblMessage, &msgGrid, &fraContact, &txtContact,
                     &txtMobile, &lstStaffCode});
    LayOut();
    WireEvents();
    WireHeaderKeys();
    WireLineKeys();
}

// The header and party fields stand in one column on the left, each with
// its label, in the order the operator fills them; the line list fills the
// right side.
void frmScannerParty::LayOut() {
    move(0, 0, 17880, 9360);
    lblTitle.move(240, 120, 5700, 375);
    constexpr int kLabelLeft = 240, kFieldLeft = 2040, kFieldWidth = 3900, kRowHeight = 390, kBoxHeight = 330;
    const FieldRow rows[] = {
        {"lblDeliveryType", "Delivery Type", &cboDeliveryType, kFieldWidth},
        {"lblRunSheetDate", "RunSheet Date:", &lblRunSheetDateValue, 1500},
        {"lblRunSheetNo", "Run Sheet No:", &lblRunSheetNoValue, 1500},
        {"lblRSNo", "Barcode DRS No", &txtRSNo, 2400},
        {"lblAreaCode", "Area Code  :", &txtAreaCode, 1500},
        {"lblAreaName", "Area Name  :", &lblAreaNameValue, kFieldWidth},
        {"lblStaffCode", "Staff Name  :", &txtStaffCode, kFieldWidth},
        {"lblPartyCode", "PartyCode :", &txtPartyCode, 1500},
        {"lblMobileNo", "Cust Mobile No.", &txtMobileNo, 1500},
        {"lblConsigneeName", "Consignee Name :", &txtConsigneeName, kFieldWidth},
        {"lblAddress", "Address :", &txtAddress2, kFieldWidth},
        {nullptr, nullptr, &txtAddress3, kFieldWidth},
        {"lblPieces", "Pieces", &txtPieces, 1000},
        {"lblWeight", "Weight", &txtWeight, 1000},
        {"lblVehicleType", "Vehicle Type", &cboVehicleType, 2400},
        {"lblCODAmount", "COD Amount", &txtCODAmount, 1500},
        {"lblConsignmentNo", "Consignment No :", &txtConsignmentNo, 2400},
        {"lblNoOfDocuments", "No. Of Documents", &lblNoOfDocumentsValue, 1000},
    };
    const int top = PlaceFieldRows(*this, {kLabelLeft, kFieldLeft, kRowHeight, kBoxHeight}, 600, rows).bottom;
    // The run sheet's date is shown, not chosen: it is the day New R.Sheet
    // starts the run sheet on.
    dtpRunSheetDate.setVisible(false);
    ui::Label& rsNoHint = add<ui::Label>("lblRSNoHint");
    rsNoHint.setCaption("F3 - Selection");
    rsNoHint.move(kFieldLeft + 2520, txtRSNo.top() + 30, 1380, kBoxHeight - 30);
    lblKeyValueStatus.move(kFieldLeft + 2520, txtConsignmentNo.top() - kRowHeight + 30, 1800, kBoxHeight - 30);
    lblF1.setCaption("F1 - Change Party");
    lblF1.move(kFieldLeft + 2520, txtConsignmentNo.top() + 30, 1500, kBoxHeight - 30);
    cmdNew.move(kLabelLeft, top + 120, 1500, 450);
    cmdReturn.move(kLabelLeft + 1680, top + 120, 1215, 450);
    lblMessage.move(kLabelLeft, top + 690, 17400, 330);

    constexpr int kGridLeft = 6600;
    ui::Label& editHint = add<ui::Label>("lblEdit");
    editHint.setCaption("F2 - Edit");
    editHint.move(kGridLeft, 630, 1500, 300);
    ui::Label& saveHint = add<ui::Label>("lblSave");
    saveHint.setCaption("F6 - Save && Print");
    saveHint.move(kGridLeft + 1680, 630, 2400, 300);
    msgGrid.move(kGridLeft, 990, 11040, top - 990);
    for (ui::ListBox* list : {&lstAreaCode, &lstPartyCode, &lstStaffCode}) {
        list->setFontName("Courier New");
        list->move(kFieldLeft, txtAreaCode.top() + kBoxHeight, 4200, 2700);
    }
    lstPartyCode.setTop(txtPartyCode.top() + kBoxHeight);

    fraContact.move(8400, 3000, 5100, 1500);
    const FieldRow contactRows[] = {{"lblContact", "Contact Name", &txtContact, 3240},
                                    {"lblMobile", "Mobile No.", &txtMobile, 3240}};
    PlaceFieldRows(*this, {120, 1680, 480, kBoxHeight, &fraContact}, 360, contactRows);
    txtPartyCode.setMaxLength(10);
    for (ui::TextBox* box : {&txtConsigneeName, &txtAddress2, &txtAddress3})
        box->setMaxLength(30);
}

void frmScannerParty::WireEvents() {
    WireHighlight({&txtRSNo, &txtAreaCode, &txtStaffCode, &txtPartyCode, &txtMobileNo, &txtConsigneeName, &txtAddress2,
                   &txtAddress3, &txtContact, &txtMobile});
}

// Enter moves on through the header and the party; Up goes back; Esc
// leaves the entry where it says so (emptying the box first in some boxes).
void frmScannerParty::WireHeaderKeys() {
    txtRSNo.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            BarcodeDrsEntered();
        } else if (key == Escape) {
            key = 0;
            cmdReturn.setEnabled(true);
            Focus(cmdReturn);
        } else {
            Capitalise(key);
        }
    };
    WireHeaderBox(txtAreaCode, FilterCodeBoxKey, [this] { area_.Entered(); }, OnEsc::EmptyAndLeave);
    txtAreaCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            area_.ShowList();
    };
    WireHeaderBox(txtStaffCode, Capitalise, [this] { StaffEntered(); }, OnEsc::EmptyAndLeave);
    WireHeaderBox(txtPartyCode, FilterCodeBoxKey, [this] { party_.Entered(); }, OnEsc::Nothing);
    party_.WireCodeKeys(txtConsignmentNo);
    WireHeaderBox(txtMobileNo, FilterConsigneeMobileKey, [this] { MobileEntered(); }, OnEsc::Leave);
    WireHeaderBox(txtConsigneeName, [this](int& key) { FilterConsigneeKey(key, txtConsigneeName); },
                  [this] { ConsigneeEntered(); }, OnEsc::Nothing);
    WireUp(txtConsigneeName, txtMobileNo, [this] { party_.ForgetCreate(); });
    WireHeaderBox(txtAddress2, Capitalise, [this] { Focus(txtAddress3); }, OnEsc::Nothing, &txtConsigneeName);
    WireHeaderBox(txtAddress3, Capitalise,
                  [this] {
                      txtWeight.setText(Fixed(gDefaultWeight, 3));
                      txtConsignmentNo.setText("");
                      Focus(txtConsignmentNo);
                  },
                  OnEsc::Nothing, &txtAddress2);
    WirePickList(lstPartyCode, txtPartyCode, [this] { party_.Picked(); });
    WireVehicleType(txtConsignmentNo);
}

// The weight, COD amount and pieces boxes between the scans.
void frmScannerParty::WireLineKeys() {
    WireNumberBox(txtWeight, 3, [this] { Focus(cboVehicleType); }, txtWeight, &txtAddress2);
    WireNumberBox(txtCODAmount, 2, [this] { Focus(txtConsignmentNo); }, txtCODAmount, &txtWeight);
    WireNumberBox(txtPieces, 0,
                  [this] {
                      txtWeight.setText(Fixed(gDefaultWeight, 3));
                      Focus(txtWeight);
                  },
                  txtWeight);
}

void frmScannerParty::Opening() {
    OpenFrame({&editor_.fraRunsheet, &editor_.fraDelete, &lstPartyCode, &lstStaffCode});
    strResumedConsignee.clear();
    strLastConsignee.clear();
    blnGridRebuilt = false;
    // The entry boxes wait for New R.Sheet; the boxes of the hidden frames
    // stay enabled.
    for (const auto& control : controls())
        if (control->kind() == ui::ControlKind::TextBox && control->container() == nullptr)
            control->setEnabled(false);
    cboVehicleType.setEnabled(false);
}

void frmScannerParty::EachDocumentControlClear() {
    for (ui::TextBox* box : {&txtAddress2, &txtAddress3, &txtConsignmentNo, &txtConsigneeName, &txtMobile})
        box->setText("");
}

// The barcode DRS number box takes input only when New R.Sheet runs in a
// mode other than the party run sheet's own; an accepted number is only
// shown.
void frmScannerParty::BarcodeDrsEntered() {
    if (TrimBlanks(txtRSNo.text()).empty())
        return;
    const std::optional<std::int64_t> number = BarcodeDrsNumber(txtRSNo.text());
    // The box takes more digits than the lines' DRS number keeps.
    if (number && *number > kWholeColumnMax) {
        Say(WholeTooLargeText("Barcode DRS No"));
        txtRSNo.setText("");
        return;
    }
    const BarcodeDrsVerdict verdict = number ? CheckBarcodeDrsNo(*gMainConnection, *number, gBranchCode, gMachineId)
                                             : BarcodeDrsVerdict::NotInSeries;
    if (verdict == BarcodeDrsVerdict::Accepted) {
        txtRSNo.setText(std::to_string(*number));
        Focus(txtAreaCode);
        return;
    }
    if (verdict == BarcodeDrsVerdict::NoCurrentSeries)
        return;
    Say(DrsVerdictMessage(verdict));
    txtRSNo.setText("");
}

void frmScannerParty::StaffEntered() {
    if (TrimBlanks(txtStaffCode.text()).empty()) {
        Say("Enter Staff Name");
        return;
    }
    // An ordinary party run sheet asks for the party; a COD one takes the
    // consignee from the COD master at each scan.
    if (gPartyType == "Normal")
        Focus(txtPartyCode);
    else if (gPartyType == "COD")
        Focus(txtConsignmentNo);
}

void frmScannerParty::MobileEntered() {
    const std::string mobile = TrimBlanks(txtMobileNo.text());
    if (BoxNumber(mobile) != 0 && !mobile.empty() && txtMobileNo.text().size() < kMobileDigits) {
        Say("Enter Correct 10 digit Mobile No");
        return;
    }
    Focus(txtConsigneeName);
}

void frmScannerParty::ConsigneeEntered() {
    const std::string name = TrimBlanks(txtConsigneeName.text());
    if (name.empty()) {
        Say("Consignee Name should not be blank", gCompanyName);
        txtConsigneeName.setText("");
        return;
    }
    if (documentCount_ == 0)
        strLastConsignee = name;
    txtAddress2.setEnabled(true);
    Focus(txtAddress2);
}

} // namespace despatchly::runsheet
