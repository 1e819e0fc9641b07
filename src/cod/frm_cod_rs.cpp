// The COD run sheet screen: its controls and their places, the keys of its
// boxes, and its opening.

#include "cod/frm_cod_rs.h"

#include "common/decimal_fields.h"
#include "common/field_rows.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"

namespace despatchly::cod {

using namespace runsheet;
using common::FieldRow;
using common::gDefaultWeight;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

constexpr const char* kTitle = "COD Delivery RunSheet Entry";

} // namespace

// The shared behaviour comes from ScannerEntryFrame, which is set up by two groups of settings:
// the look and rules of the frame, then the checks and print layout of a scanner entry. The base
// is complete before the members here are built, so editor_ can be given the base's consignment
// box.
frmCOD_RS::frmCOD_RS(ui::Application& app, std::filesystem::path programFolder)
    : ScannerEntryFrame(app, std::move(programFolder),
                        {.formName = "frmCOD_RS",
                         .title = kTitle,
                         .areaOrder = AreaOrder::ByName,
                         .areaRules = {},
                         .codeRules = kScannerPartyCodeRules,
                         .columns = {{LineColumn::Serial, "S.No", 900},
                                     {LineColumn::Origin, "Origin", 1300},
                                     {LineColumn::ConsignmentNo, "Consign.No", 1800},
                                     {LineColumn::Weight, "Weight", 1300},
                                     {LineColumn::Mobile, "Mobile No", 1600},
                                     {LineColumn::Consignee, "Consignee Name", 2600}},
                         .contactNameFilter = Capitalise,
                         .contactNumberFilter = Capitalise},
                        {.scanKeyFilter = Capitalise,
                         .headerChecks = {HeaderCheck::Staff, HeaderCheck::AreaCodeOrName, HeaderCheck::WeightLimit,
                                          HeaderCheck::VehicleType},
                         .localManifestRefusalInBox = true,
                         .printLayout = LaserLayout::Cod}),
      txtBranch(add<ui::TextBox>("txtBranch")),
      lstBranch(add<ui::ListBox>("lstBranch")),
      lblF1(add<ui::Label>("lblF1")),
      txtConsigneeName(add<ui::TextBox>("txtConsigneeName")),
      txtAddress2(add<ui::TextBox>("txtAddress2")),
      txtAddress3(add<ui::TextBox>("txtAddress3")),
      cmdSelect(add<ui::CommandButton>("cmdSelect")),
      fraConNo(add<ui::Frame>("fraConNo")),
      lstConNo(add<ui::ListBox>("lstConNo")),
      chkSelect(add<ui::CheckBox>("chkSelect")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdfraCancel(add<ui::CommandButton>("cmdfraCancel")),
      editor_(*this, txtConsignmentNo, [this] { EditorClosed(); }) {
    setCaption("COD Delivery Runsheet Entry.");
    // The order mixes the base's controls with those added by this class, so it can be set only
    // here, when both sets exist.
    ui::SetTabOrder({&lblTitle, &txtBranch, &lstBranch, &txtAreaCode, &lstAreaCode, &lblAreaNameValue, &txtStaffCode,
                     &cboVehicleType, &dtpRunSheetDate, &lblRunSheetNoValue, &lblNoOfDocumentsValue, &txtConsignmentNo,
                     &cmdSelect, &lblF1, &txtMobileNo, &txtConsigneeName, &txtAddress2, &txtAddress3, &txtWeight,
                     &txtCODAmount, &cmdNew, &cmdReturn, &lblMessage, &msgGrid, &cboDeliveryType, &lblRunSheetDateValue,
                     &txtRSNo, &txtPieces, &lblKeyValueStatus, &fraContact, &txtContact, &txtMobile, &chkSelect,
                     &lstConNo, &cmdPrint, &cmdfraCancel});
    // The places are set before the keys are wired. LayOut itself must run top to bottom, since
    // later controls take their position from rows already placed.
    LayOut();
    LayOutPickFrame();
    WireHeaderKeys();
    WireLineKeys();
    WirePickFrame();
}

// The header and the consignment's boxes stand in one column on the left,
// each with its label, in the order Enter walks them; the line list fills
// the right side.
void frmCOD_RS::LayOut() {
    move(0, 0, 17880, 9360);
    lblTitle.move(240, 120, 5700, 375);
    constexpr int kLabelLeft = 240, kFieldLeft = 2040, kFieldWidth = 3900, kRowHeight = 390, kBoxHeight = 330;
    // The array order is the order on the screen, from the top down. The row without name and
    // label is the second address line, which stands under the label of the first.
    const FieldRow rows[] = {
        {"Label2", "Branch Code  :", &txtBranch, 1500},
        {"lblAreaCode", "Area Code  :", &txtAreaCode, 1500},
        {"lblAreaName", "Area Name  :", &lblAreaNameValue, kFieldWidth},
        {"lblStaffCode", "Staff Name  :", &txtStaffCode, kFieldWidth},
        {"Label8", "Vehicle Type", &cboVehicleType, 2400},
        {"lblRunSheetDate", "RunSheet Date:", &dtpRunSheetDate, 1800},
        {"lblRunSheetNo", "Run Sheet No:", &lblRunSheetNoValue, 1500},
        {"lblNoOfDocuments", "No. Of Documents", &lblNoOfDocumentsValue, 1000},
        {"lblConsignmentNo", "Consignment No :", &txtConsignmentNo, 2400, &cmdSelect, 450},
        {"lblMobileNo", "Cust Mobile No.", &txtMobileNo, 1500},
        {"lblConsigneeName", "Consignee Name :", &txtConsigneeName, kFieldWidth},
        {"lblAddress", "Address :", &txtAddress2, kFieldWidth},
        {nullptr, nullptr, &txtAddress3, kFieldWidth},
        {"Label1", "Weight", &txtWeight, 1000},
        {"Label5", "COD Amount", &txtCODAmount, 1500},
    };
    // top is the lower edge of the last row. The buttons, the message line and the height of the
    // grid are reckoned from it, so a row added above moves them along.
    const int top = PlaceFieldRows(*this, {kLabelLeft, kFieldLeft, kRowHeight, kBoxHeight}, 600, rows).bottom;
    cmdSelect.setCaption("...");
    lblF1.setCaption("F1 - Change Branch");
    // Set level with the consignment box, so it has to follow the placing of the rows. The offset
    // of 3000 clears the box, 2400 wide, and its button of 450.
    lblF1.move(kFieldLeft + 3000, txtConsignmentNo.top() + 30, 1800, kBoxHeight - 30);
    cmdNew.move(kLabelLeft, top + 120, 1500, 450);
    cmdReturn.move(kLabelLeft + 1680, top + 120, 1215, 450);
    lblMessage.move(kLabelLeft, top + 690, 17400, 450);
    lblMessage.setFontName("Arial");
    lblMessage.setFontSize(18);
    lblMessage.setFontBold(true);
    lblMessage.setForeColor(gfx::rgb(0, 128, 0));

    constexpr int kGridLeft = 7200;
    ui::Label& editHint = add<ui::Label>("lblCurrentRunSheet");
    editHint.setCaption("F2 - Edit");
    editHint.move(kGridLeft, 630, 1500, 300);
    ui::Label& saveHint = add<ui::Label>("lblSave");
    // A doubled ampersand shows as a single one; one alone would mark an access key.
    saveHint.setCaption("F6 - Save && Print");
    saveHint.move(kGridLeft + 1680, 630, 2400, 300);
    // The height is top less the grid's own start at 990, so the grid ends level with the last row
    // of the left column.
    msgGrid.move(kGridLeft, 990, 10440, top - 990);
    // Both lists are first put under the branch box. The area list is then moved under its own box
    // below, so only its top needs setting again.
    for (ui::ListBox* list : {&lstBranch, &lstAreaCode}) {
        list->setFontName("Courier New");
        list->move(kFieldLeft, txtBranch.top() + kBoxHeight, 4500, 2700);
    }
    lstAreaCode.setTop(txtAreaCode.top() + kBoxHeight);
    txtBranch.setMaxLength(10);
    for (ui::TextBox* box : {&txtConsigneeName, &txtAddress2, &txtAddress3})
        box->setMaxLength(30);
    for (ui::TextBox* box : {&txtWeight, &txtCODAmount})
        box->setMaxLength(20);
}

// Enter moves on through the header; Esc leaves the entry (emptying the box
// first in the header's boxes); F3 opens the branch and area lists.
void frmCOD_RS::WireHeaderKeys() {
    // txtAddress3 is missing from this list because it gets focus handlers of its own in
    // WireLineKeys, which fill the box before highlighting it.
    WireHighlight({&txtBranch, &txtAreaCode, &txtStaffCode, &txtMobileNo, &txtConsigneeName, &txtAddress2});
    WireHeaderBox(txtBranch, FilterCodeBoxKey, [this] { BranchEntered(); }, OnEsc::EmptyAndLeave);
    txtBranch.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            ShowBranchList();
    };
    // The list is tied to the box it serves, and a pick goes on through BranchPicked, apart from
    // the BranchEntered that follows a typed code.
    WirePickList(lstBranch, txtBranch, [this] { BranchPicked(); });
    WireHeaderBox(txtAreaCode, FilterCodeBoxKey, [this] { AreaEntered(); }, OnEsc::EmptyAndLeave);
    txtAreaCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            ShowAreaList();
    };
    WirePickList(lstAreaCode, txtAreaCode, [this] { AreaPicked(); });
    WireHeaderBox(txtStaffCode, Capitalise, [this] { StaffEntered(); }, OnEsc::EmptyAndLeave);
    // The consignment box is handed over here because it comes after the vehicle type, the last
    // header field to be entered.
    WireVehicleType(txtConsignmentNo);
}

// The consignment box and the boxes that complete the consignment.
void frmCOD_RS::WireLineKeys() {
    // The hint beside the scan box is F1's; F3 means nothing there.
    WireScanBox(txtConsignmentNo, lblF1, Capitalise, [this] { TakeLine([this] { ConsignmentEntered(); }); });
    WireConsignmentKeyDown();
    // Esc leaves the entry from this box without emptying it. In the name and address boxes that
    // follow, Esc is set to do nothing.
    WireHeaderBox(txtMobileNo, FilterConsigneeMobileKey, [this] { MobileEntered(); }, OnEsc::Leave);
    WireHeaderBox(txtConsigneeName, [this](int& key) { FilterConsigneeKey(key, txtConsigneeName); },
                  [this] { ConsigneeEntered(); }, OnEsc::Nothing, &txtMobileNo);
    WireHeaderBox(txtAddress2, Capitalise, [this] { Focus(txtAddress3); }, OnEsc::Nothing, &txtConsigneeName);
    // The second address line is the home city's when nothing else is known.
    txtAddress3.onGotFocus = [this] {
        // Only an empty or blank box is filled, so a line already typed is kept when the operator
        // comes back to it.
        if (TrimBlanks(txtAddress3.text()).empty())
            txtAddress3.setText("OVT");
        // Comes after the filling, so that the highlight applies to the text just put in.
        common::HighlightText(txtAddress3);
    };
    txtAddress3.onLostFocus = [this] { common::UnhighlightText(txtAddress3); };
    WireHeaderBox(txtAddress3, Capitalise,
                  [this] {
                      // The default weight is written on every Enter from this box, with three
                      // decimals: a default of 0.5 shows as 0.500. A weight typed before going
                      // back to the address is replaced when Enter is pressed here again.
                      txtWeight.setText(Fixed(gDefaultWeight, 3));
                      Focus(txtWeight);
                  },
                  OnEsc::Nothing, &txtAddress2);
    WireNumberBox(txtWeight, 3, [this] { Focus(txtCODAmount); }, txtWeight, &txtAddress2);
    // This box has a handler of its own because its Enter ends the consignment instead of moving
    // to a next box.
    txtCODAmount.onKeyPress = [this](int& key) {
        if (key == Escape) {
            key = 0;
            // The amount is emptied before the entry is left, as with the header's boxes.
            txtCODAmount.setText("");
            LeaveEntry();
        } else if (key == Return) {
            key = 0;
            // Goes through TakeLine like Enter in the scan box, so both ways of completing a line
            // take the same path.
            TakeLine([this] { CodAmountEntered(); });
        } else {
            // Other keys pass a filter that looks at the text already in the box and allows two
            // decimals.
            common::FilterDecimalKey(key, txtCODAmount, 2);
        }
    };
    WireUp(txtCODAmount, txtWeight);
}

// Brings the screen to its resting state: the frame is opened first, then the controls are locked
// and the marks of an earlier entry are reset.
void frmCOD_RS::Opening() {
    OpenFrame({&lstBranch, &lblF1, &cboDeliveryType, &lblRunSheetDateValue, &txtRSNo, &txtPieces,
               &txtContact, &txtMobile, &editor_.fraRunsheet, &editor_.fraDelete, &fraConNo});
    // The date is shown, not chosen.
    dtpRunSheetDate.setEnabled(false);
    cmdSelect.setEnabled(false);
    blnGridRefilled = false;
    // Forgets any earlier scanned code, so the first consignment of this opening does not meet it.
    scannedCode_.reset();
    // The header and consignment boxes start out disabled together, so nothing can be typed until
    // other code enables them. A box added to the entry belongs in this list too.
    for (ui::TextBox* box : {&txtBranch, &txtAreaCode, &txtStaffCode, &txtConsignmentNo, &txtMobileNo,
                             &txtConsigneeName, &txtAddress2, &txtAddress3, &txtWeight, &txtCODAmount})
        box->setEnabled(false);
    cboVehicleType.setEnabled(false);
}

// Readies the boxes for the next consignment. Emptying txtAddress3 matters beyond tidiness: its
// focus handler supplies the default city only when the box is blank. The weight is left alone
// here, since Enter in txtAddress3 writes it anew.
void frmCOD_RS::EachDocumentControlClear() {
    for (ui::TextBox* box : {&txtAddress2, &txtAddress3, &txtConsignmentNo, &txtConsigneeName})
        box->setText("");
}

void frmCOD_RS::RunSheetControlsClear() {
    // The base clears its own controls; the branch box belongs to this class, so it has to be
    // cleared here in addition.
    ScannerEntryFrame::RunSheetControlsClear();
    txtBranch.setText("");
}

PendingOwner frmCOD_RS::OwnerOn(const db::DateTime& day) const {
    // The time is cut from the day, so two calls at different hours of one day name the same
    // owner. Machine and mode keep apart entries made on that day elsewhere or in another mode.
    return {common::gMachineId, common::gRunsheetMode, day.dateOnly()};
}

} // namespace despatchly::cod
