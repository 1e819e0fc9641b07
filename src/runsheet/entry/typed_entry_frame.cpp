/*
 * Gives the run sheet screens with typed consignee details their shared column of boxes, its
 * wiring and the steps from one box to the next. Enter in a header or line box runs that box's
 * step, which checks or records the text and moves the focus on. While a macro runs, the party,
 * consignee and address steps also copy their text into macro_, which RepeatTyped consults before
 * a line is repeated. TakeLineBoxes finally turns the boxes into a line, with a group number that
 * depends on the consignee typed before. The origin box is optional, so origin_ may be null and is
 * tested before use.
 */
#include "runsheet/entry/typed_entry_frame.h"

#include "common/focus_colors.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/dummy_pod_offer.h"
#include "runsheet/entry/entry_boxes.h"

#include <vector>

namespace despatchly::runsheet {

using namespace common;

// The party and staff helpers are given references to boxes created earlier in this list, so those
// members must stay declared before the helpers. After a staff member is accepted the focus goes
// to the origin box where there is one, otherwise straight to the consignment box.
TypedEntryFrame::TypedEntryFrame(ui::Application& app, std::filesystem::path programFolder, Settings settings,
                                 TypedSettings typed)
    : RunsheetEntryFrame(app, std::move(programFolder), std::move(settings)),
      dtpRunsheetDate(add<ui::DatePicker>("dtpRunsheetDate")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      lstStaffCode(add<ui::ListBox>("lstStaffCode")),
      lblStaffNameValue(add<ui::Label>("lblStaffNameValue")),
      origin_(typed.originBox ? &add<ui::TextBox>("txtOrigin") : nullptr),
      txtPartyCode(add<ui::TextBox>("txtPartyCode")),
      lstPartyCode(add<ui::ListBox>("lstPartyCode")),
      txtConsigneeName(add<ui::TextBox>("txtConsigneeName")),
      txtAddress2(add<ui::TextBox>("txtAddress2")),
      txtAddress3(add<ui::TextBox>("txtAddress3")),
      party_(txtPartyCode, lstPartyCode, txtConsigneeName, txtAddress2, txtAddress3, txtConsigneeName,
             {.ofUserBranch = false, .mobile = nullptr, .noParties = std::move(typed.noParties)}),
      staff_(txtStaffCode, lblStaffNameValue, lstStaffCode, origin_ ? static_cast<ui::Control&>(*origin_) : txtConsignmentNo,
             std::move(typed.noStaff)) {}

void TypedEntryFrame::LayOutColumn(const FieldRow& date, const FieldRow& number,
                                   std::initializer_list<FieldRow> lineRows) {
    move(0, 0, 16200, 8400);
    lblTitle.move(240, 120, 5700, 375);
    std::vector<FieldRow> rows{date,
                               number,
                               {"lblAreaCode", "Area Code  :", &txtAreaCode, 1500},
                               {"lblAreaName", "Area Name  :", &lblAreaNameValue, 4200},
                               {"lblStaffCode", "Staff Code  :", &txtStaffCode, 1500},
                               {"lblStaffName", "Staff Name  :", &lblStaffNameValue, 4200}};
    // The screen's own rows go between the staff name and the party code; the rows around them are
    // the same for each caller.
    rows.insert(rows.end(), lineRows);
    rows.insert(rows.end(), {{"lblPartyCode", "PartyCode :", &txtPartyCode, 1500},
                             {"lblConsigneeName", "Consignee Name :", &txtConsigneeName, 4200},
                             {"lblAddress", "Address :", &txtAddress2, 4200},
                             {nullptr, nullptr, &txtAddress3, 4200},
                             {"lblNoOfDocuments", "No. Of Documents", &lblNoOfDocumentsValue, 1000}});
    // The bottom of the placed rows is where the remaining controls start, so additional rows push
    // those down without other changes.
    const int bottom = PlaceFieldRows(*this, kColumn, 720, rows).bottom;
    dtpRunsheetDate.setFormat(ui::DateFormat::Custom);
    dtpRunsheetDate.setCustomFormat("dd-MMM-yyyy");
    PlaceTypedEntryControls(kColumn.labelLeft, kColumn.fieldLeft, kColumn.boxHeight, bottom,
                            {{&lstAreaCode, &txtAreaCode}, {&lstStaffCode, &txtStaffCode}, {&lstPartyCode, &txtPartyCode}});
    txtPartyCode.setMaxLength(10);
    for (ui::TextBox* box : {&txtConsigneeName, &txtAddress2, &txtAddress3})
        box->setMaxLength(30);
}

void TypedEntryFrame::SetColumnTabOrder(PendingLineEditor& editor) {
    std::vector<ui::Control*> order{&dtpRunsheetDate, &txtRunsheetNo, &txtAreaCode, &lstAreaCode, &txtStaffCode,
                                    &lstStaffCode};
    // The origin box, when present, is pushed here to stand between the staff list and the
    // consignment box.
    if (origin_)
        order.push_back(origin_);
    order.insert(order.end(), {&txtConsignmentNo, &txtPartyCode, &lstPartyCode, &txtConsigneeName, &txtAddress2,
                               &txtAddress3, &cmdNew, &cmdReturn, &editor.DGDRUNSHEET, &editor.txtFrameConsignmentNo,
                               &editor.cboFrameOrigin, &editor.cmdDelete, &editor.cmdCancel, &txtWeight, &msgGrid,
                               &fraContact, &txtContact, &txtMobile});
    ui::SetTabOrder(order);
}

void TypedEntryFrame::WireTypedBoxes() {
    WireHighlight({&txtRunsheetNo, &txtAreaCode, &txtStaffCode, &txtConsignmentNo, &txtPartyCode, &txtConsigneeName,
                   &txtAddress2, &txtAddress3});
    if (origin_)
        WireHighlight({origin_});
    dtpRunsheetDate.onGotFocus = [this] { DefaultPickerDate(dtpRunsheetDate); };
    WirePickList(lstStaffCode, txtStaffCode, [this] { staff_.Picked(); });
    // A picked party goes through PartyPicked rather than directly to party_, because a running
    // macro must also record the code.
    WirePickList(lstPartyCode, txtPartyCode, [this] { PartyPicked(); });
}

void TypedEntryFrame::WireDateKeys() {
    dtpRunsheetDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            // The key is zeroed before the step runs, so that the picker does not handle it as
            // well.
            key = 0;
            DateEntered();
        } else if (key == ui::key::Escape) {
            key = 0;
            LeaveHeader();
        }
    };
}

void TypedEntryFrame::WireAreaAndStaff(OnEsc esc) {
    WireHeaderBox(txtAreaCode, FilterCodeBoxKey, [this] { area_.Entered(); }, esc);
    txtAreaCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            area_.ShowList();
    };
    WireHeaderBox(txtStaffCode, FilterStaffCodeKey, [this] { staff_.Entered(); }, esc);
    txtStaffCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F3)
            staff_.ShowList();
    };
}

void TypedEntryFrame::WirePartyAndConsignee() {
    WireHeaderBox(txtPartyCode, FilterCodeBoxKey, [this] { PartyEntered(); }, OnEsc::Nothing);
    party_.WireCodeKeys(txtConsignmentNo);
    WireHeaderBox(txtConsigneeName, [this](int& key) { FilterConsigneeKey(key, txtConsigneeName); },
                  [this] { ConsigneeEntered(); }, OnEsc::Nothing);
    WireUp(txtConsigneeName, txtPartyCode, [this] { party_.ForgetCreate(); });
    WireHeaderBox(txtAddress2, Capitalise, [this] { Address2Entered(); }, OnEsc::Nothing, &txtConsigneeName);
}

void TypedEntryFrame::RunSheetControlsClear() {
    RunsheetEntryFrame::RunSheetControlsClear();
    lblStaffNameValue.setCaption("");
}

void TypedEntryFrame::EachDocumentControlClear() {
    // The party code is left alone here; ClearSheet empties it separately.
    if (origin_)
        origin_->setText("");
    for (ui::TextBox* box : {&txtAddress2, &txtAddress3, &txtConsignmentNo, &txtConsigneeName})
        box->setText("");
}

void TypedEntryFrame::ClearSheet() {
    EachDocumentControlClear();
    RunSheetControlsClear();
    txtPartyCode.setText("");
    EnableControls(true);
    // Group numbers start again at 1 with a cleared sheet.
    intGroupNo = 1;
}

void TypedEntryFrame::ShowTakenUpHeader(const db::DateTime& date, const std::string& area,
                                        const std::string& areaName, const std::string& staff,
                                        const std::string& staffName, int lines) {
    dtpRunsheetDate.setValue(ToLocal(date));
    txtAreaCode.setText(area);
    lblAreaNameValue.setCaption(areaName);
    txtStaffCode.setText(staff);
    lblStaffNameValue.setCaption(staffName);
    // The count must match the lines taken up: with zero, the next consignee entered would be
    // treated as the sheet's first and replace strLastConsignee.
    documentCount_ = lines;
    lblNoOfDocumentsValue.setCaption(std::to_string(lines));
}

// At the main office a date outside the working month is moved into it
// first.
void TypedEntryFrame::DateEntered() {
    // When the date was moved, the step ends here, and the number box is neither enabled nor
    // focused by this Enter.
    if (gMainOffice && MoveIntoWorkingMonth(dtpRunsheetDate))
        return;
    txtRunsheetNo.setEnabled(true);
    Focus(txtRunsheetNo);
}

void TypedEntryFrame::PartyEntered() {
    // The code is recorded before party_.Entered() runs, so the macro keeps the text as it stood
    // when Enter was pressed.
    if (blnMacro)
        macro_.partyCode = txtPartyCode.text();
    party_.Entered();
}

void TypedEntryFrame::PartyPicked() {
    party_.Picked();
    // Here the order is the reverse of PartyEntered: the box holds the picked code only after
    // party_.Picked().
    if (blnMacro)
        macro_.partyCode = TrimBlanks(txtPartyCode.text());
}

void TypedEntryFrame::ConsigneeEntered() {
    const std::string name = TrimBlanks(txtConsigneeName.text());
    if (name.empty()) {
        Say("Consignee Name should not be blank", gCompanyName);
        txtConsigneeName.setText("");
        return;
    }
    if (blnMacro)
        macro_.consignee = name;
    // The first line's consignee becomes the name that TakeLineBoxes compares with, so that line
    // stays in the current group instead of opening a new one.
    if (documentCount_ == 0)
        strLastConsignee = name;
    txtAddress2.setEnabled(true);
    Focus(txtAddress2);
}

void TypedEntryFrame::Address2Entered() {
    if (blnMacro)
        macro_.address1 = TrimBlanks(txtAddress2.text());
    Focus(txtAddress3);
}

void TypedEntryFrame::ConsignmentKeyDown(int& keyCode) {
    switch (keyCode) {
    // Up keeps its key code, while the two page keys are zeroed because they start a command.
    case ui::key::Up:
        Focus(origin_ ? static_cast<ui::Control&>(*origin_) : txtStaffCode);
        break;
    case ui::key::PageUp:
        keyCode = 0;
        StartMacro();
        break;
    case ui::key::PageDown:
        keyCode = 0;
        StoreRepeatLine();
        break;
    default:
        break;
    }
}

// Returns true when the key was F2 or F6 and has been used up, so the caller can tell whether it
// still has to handle it.
bool TypedEntryFrame::EditOrSaveKey(int& keyCode) {
    if (keyCode == ui::key::F2) {
        keyCode = 0;
        OpenEditor();
        return true;
    }
    if (keyCode == ui::key::F6) {
        keyCode = 0;
        SaveSheet();
        return true;
    }
    return false;
}

std::string TypedEntryFrame::TakeLineBoxes(ComputerLine& line) {
    party_.CreateWhenAsked(gUserName);
    const std::string typed = TrimBlanks(txtConsigneeName.text());
    line.consignee = typed;
    // The split leaves its two halves in shared variables, so they are joined again at once,
    // before another split can overwrite them.
    if (SplitAtApostrophe(txtConsigneeName))
        line.consignee = gTextBeforeApostrophe + "'" + gTextAfterApostrophe;
    line.address1 = TrimBlanks(txtAddress2.text());
    line.address2 = TrimBlanks(txtAddress3.text());
    // A changed consignee gets the next group: with intGroupNo 1 and "A" as the last consignee,
    // "A" gives 1 and "B" gives 2. Neither intGroupNo nor strLastConsignee is changed here, so
    // taking the boxes alone uses up no group number. The comparison uses the trimmed name as
    // typed, which is also returned to the caller.
    line.groupNo = typed != strLastConsignee ? intGroupNo + 1 : intGroupNo;
    return typed;
}

void TypedEntryFrame::RefuseLine(const std::string& prompt, const std::string& title) {
    Say(prompt, title);
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
}

// The dummy POD entry hands its new consignment back into the four boxes (on
// a sheet with origins it copies the sheet's date and origin too); the focus
// comes back to the consignment box whatever it did.
void TypedEntryFrame::OfferDummyPod(bool fromRepeat) {
    DummyPodOpener opener;
    if (origin_) {
        opener.manual = true;
        opener.runsheetDate = &dtpRunsheetDate;
        opener.origin = origin_;
    }
    opener.consignmentNo = &txtConsignmentNo;
    opener.consigneeName = &txtConsigneeName;
    opener.address2 = &txtAddress2;
    opener.address3 = &txtAddress3;
    // The namespace is spelled out because the member function of the same name hides the free
    // one. The offer is made in both cases; fromRepeat only decides whether an accepted offer
    // enables the consignment box.
    if (runsheet::OfferDummyPod(app(), opener, fromRepeat) && fromRepeat)
        txtConsignmentNo.setEnabled(true);
    Focus(txtConsignmentNo);
}

void TypedEntryFrame::StartMacro() {
    Say("Macro Started", gCompanyName);
    blnMacro = true;
    // An earlier recording is dropped whole. The origin is read now, since it comes before the
    // consignment box and its step may already be past; the other fields fill as their boxes are
    // entered.
    macro_ = {};
    if (origin_)
        macro_.origin = TrimBlanks(origin_->text());
    Focus(txtConsignmentNo);
}

std::optional<std::string> TypedEntryFrame::RepeatTyped() {
    // Without a recorded consignee there is nothing to repeat, so a macro just started gives no
    // result until ConsigneeEntered has accepted a name.
    if (!blnMacro || macro_.consignee.empty())
        return std::nullopt;
    const std::string typed = TrimBlanks(txtConsignmentNo.text());
    if (typed.empty()) {
        // A blank box leads to the dummy POD offer and still returns nothing, even if the offer
        // filled the box; the repeat key has to be pressed again to use that number.
        OfferDummyPod(true);
        return std::nullopt;
    }
    return typed;
}

} // namespace despatchly::runsheet
