#pragma once

// What the run sheets typed at the computer share: the date and number of
// the header with the staff boxes, the party, consignee and address boxes of
// each line (on a manual sheet an origin box first), the entry macro's record
// of a consignee, and the dummy POD offered for an empty consignment number.
// The computer and the manual run sheet screens stand on it.

#include "common/field_rows.h"
#include "runsheet/entry/computer_lines.h"
#include "runsheet/entry/party_boxes.h"
#include "runsheet/entry/pending_line_editor.h"
#include "runsheet/entry/runsheet_entry_frame.h"
#include "runsheet/entry/staff_boxes.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class TypedEntryFrame : public RunsheetEntryFrame {
public:
    ui::DatePicker& dtpRunsheetDate;
    ui::TextBox& txtRunsheetNo;
    ui::ListBox& lstStaffCode;
    ui::Label& lblStaffNameValue;

protected:
    // Each line starts with its origin box; nullptr where it has none.
    ui::TextBox* const origin_;

public:
    ui::TextBox& txtPartyCode;
    ui::ListBox& lstPartyCode;
    ui::TextBox& txtConsigneeName;
    ui::TextBox& txtAddress2;
    ui::TextBox& txtAddress3;

    void RunSheetControlsClear() override;
    void EachDocumentControlClear() override;

    bool MacroOn() const { return blnMacro; }

protected:
    struct TypedSettings {
        // Each line starts with its origin ("txtOrigin").
        bool originBox = false;
        // No party in the party list, no staff member in the staff list.
        std::function<void()> noParties;
        std::function<void()> noStaff;
    };
    TypedEntryFrame(ui::Application& app, std::filesystem::path programFolder, Settings settings,
                    TypedSettings typed);

    // The field rows: date and number, area and staff, the line's first
    // rows (`lineRows`), party, consignee, address and the document count;
    // the lists and hints under and beside them.
    static constexpr common::FieldColumn kColumn{240, 2280, 420, 330};
    void LayOutColumn(const common::FieldRow& date, const common::FieldRow& number,
                      std::initializer_list<common::FieldRow> lineRows);
    // Tab goes down the column, then to New, Exit, the edit frame's
    // controls, and the weight, grid and contact boxes.
    void SetColumnTabOrder(PendingLineEditor& editor);

    // Highlighting, the picker's default date and the two pick lists.
    void WireTypedBoxes();
    // Enter in the date checks it; Esc gives the header up.
    void WireDateKeys();
    // Enter checks the code, F3 opens its list, Esc as `esc` says.
    void WireAreaAndStaff(OnEsc esc);
    // The party code, the consignee name and the first address line.
    void WirePartyAndConsignee();

    // Up goes back to the origin (or to the staff code on a sheet without
    // one); Page Up starts the macro and Page Down stores its repeat line.
    void ConsignmentKeyDown(int& keyCode) override;
    // F2 opens the lines for correction, F6 saves the sheet; false for any
    // other key.
    bool EditOrSaveKey(int& keyCode);
    // A line starts in its origin box where the sheet has one.
    ui::TextBox& LineStartBox() override { return origin_ ? *origin_ : txtConsignmentNo; }

    // A new sheet's boxes emptied and enabled, the group count started.
    void ClearSheet();
    // A run sheet taken up again: its header as stored, its line count.
    void ShowTakenUpHeader(const db::DateTime& date, const std::string& area, const std::string& areaName,
                           const std::string& staff, const std::string& staffName, int lines);

    // The line's last boxes taken into `line`, a party asked for created
    // first: the consignee (an apostrophe in it kept), the address lines
    // trimmed, and the group number, one up on a change of consignee.
    // Returns the consignee as typed, trimmed.
    std::string TakeLineBoxes(ComputerLine& line);
    // A refused consignment told; the box emptied for the next code.
    void RefuseLine(const std::string& prompt, const std::string& title);
    void OfferDummyPod(bool fromRepeat);
    void StartMacro();
    // The consignment number typed for a repeat line; none when the macro
    // has no consignee yet, or when the box was empty and the dummy POD was
    // offered instead.
    std::optional<std::string> RepeatTyped();

    virtual void LeaveHeader() = 0;
    virtual void StoreRepeatLine() = 0;
    virtual void OpenEditor() = 0;
    virtual void SaveSheet() = 0;

    PartyBoxes party_;
    StaffBoxes staff_;
    int intGroupNo = 1;
    // The consignee of the last line stored; the group number goes up with
    // each change of consignee.
    std::string strLastConsignee;
    // The entry macro: recording, and what it remembered.
    bool blnMacro = false;
    struct MacroRecord {
        std::string origin;
        std::string partyCode;
        std::string consignee;
        std::string address1;
        std::string address2;
    };
    MacroRecord macro_;

private:
    void DateEntered();
    void PartyEntered();
    void PartyPicked();
    void ConsigneeEntered();
    void Address2Entered();
};

} // namespace despatchly::runsheet
