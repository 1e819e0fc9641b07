#pragma once

// frmComputerRunSheet, "Delivery RunSheet Entry": a delivery run sheet typed
// at the computer. After area and staff (on a manual run sheet the date and
// the number printed on the sheet first), each consignment is typed with a
// party code or a consignee name and two address lines, and stored at once:
// as a pending line of this PC ("ScannerParty"), or under the typed number
// ("Manual"). F2 opens the lines for correction; F6 saves the run sheet
// under the server's next number (nothing is printed) or registers the typed
// number. Page Up starts the entry macro, and Page Down stores the next
// consignment number for the consignee it remembered.

#include "platform/gfx/printers.h"
#include "runsheet/entry/computer_lines.h"
#include "runsheet/entry/party_boxes.h"
#include "runsheet/entry/pending_line_editor.h"
#include "runsheet/entry/runsheet_entry_frame.h"
#include "runsheet/entry/staff_boxes.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmComputerRunSheet : public RunsheetEntryFrame {
public:
    frmComputerRunSheet(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder = {});

    ui::DatePicker& dtpRunsheetDate;
    ui::Label& lblRunSheetDateValue;
    ui::TextBox& txtRunsheetNo;
    ui::Label& lblRunSheetNoValue;
    ui::ListBox& lstStaffCode;
    ui::Label& lblStaffNameValue;
    ui::TextBox& txtPartyCode;
    ui::ListBox& lstPartyCode;
    ui::TextBox& txtConsigneeName;
    ui::TextBox& txtAddress2;
    ui::TextBox& txtAddress3;

    void RunSheetControlsClear() override;
    void EachDocumentControlClear() override;
    // The current run sheet's grid laid out in its frame.
    void Grid_Format() override;

    PendingLineEditor& editor() { return editor_; }
    int GroupNo() const { return intGroupNo; }

private:
    void LayOut();
    void WireEvents();
    void WireHeaderKeys();
    void WireLineKeys();
    void Opening() override;

    // The header (screen.cpp).
    void NewRunsheet() override;
    void ResumeLines(const std::vector<PendingLine>& lines);
    void DateEntered();

    // Consignee and address (party.cpp).
    void ConsigneeEntered();
    void Address2Entered();
    void StoreLine();

    // The consignment box (consignment.cpp).
    void ConsignmentKeyDown(int& keyCode) override;
    void ConsignmentEntered() override;
    void OfferDummyPod(bool fromRepeat);
    void StartMacro();
    void StoreRepeatLine();
    void OpenEditor();
    // A refusal told, the box emptied for the next code.
    void Refuse(ComputerRefusal refusal, std::int64_t consignmentNo);
    // The line stored under the scan lock and counted; false after a refusal.
    bool Store(ComputerLine line);
    ComputerLine LineOf(const std::string& origin, std::int64_t consignmentNo) const;

    // The number and the save (save.cpp).
    void RunsheetNoEntered();
    void ContinueRunsheet(std::int64_t number, const TypedNumberLine& line);
    void SaveRunsheet();
    void SaveNumberedRunsheet();
    void RegisterTypedRunsheet();
    void ContactAccepted() override {}  // the screen has no contact frame

    bool ManualMode() const;
    // This PC's lines of today in the screen's mode: in "Manual" mode those
    // under the checked number, otherwise the unnumbered ones.
    PendingOwner Owner() const;
    // Today by the PC's clock.
    db::DateTime Today() const;

    gfx::Printers& printers_;
    PendingLineEditor editor_;
    PartyBoxes party_;
    StaffBoxes staff_;
    int intGroupNo = 1;
    int intPrintStatus = 0;
    std::string strPreviousConsignee;
    // The origin of the code last split by Enter, and the consignment Enter
    // accepted since the last stored line.
    std::string strOrigin;
    std::optional<CheckedCode> accepted_;
    // The entry macro: recording, and what it remembered.
    bool blnMacro = false;
    std::string strMacroConsignee;
    std::string strMacroAddress1;
    std::string strMacroAddress2;
    // The run sheet number typed and accepted in "Manual" mode.
    std::optional<std::int64_t> checkedNumber_;
};

} // namespace despatchly::runsheet
