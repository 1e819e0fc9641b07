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
#include "runsheet/entry/pending_line_editor.h"
#include "runsheet/entry/typed_entry_frame.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmComputerRunSheet : public TypedEntryFrame {
public:
    frmComputerRunSheet(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder = {});

    ui::Label& lblRunSheetDateValue;
    ui::Label& lblRunSheetNoValue;

    void RunSheetControlsClear() override;
    // The current run sheet's grid laid out in its frame.
    void Grid_Format() override;

    PendingLineEditor& editor() { return editor_; }
    int GroupNo() const { return intGroupNo; }

private:
    void LayOut();
    void WireHeaderKeys();
    void WireLineKeys();
    void Opening() override;

    // The header (screen.cpp).
    void NewRunsheet() override;
    void ResumeLines(const std::vector<PendingLine>& lines);
    // Esc in the header: New waits with the focus.
    void LeaveHeader() override;

    // The line's last box (party.cpp).
    void StoreLine();
    // Only the count shows them.
    void ShowStoredLines() override { ShowPendingLinesOf(Owner()); }

    // The consignment box (consignment.cpp).
    void ConsignmentKeyDown(int& keyCode) override;
    void ConsignmentEntered() override;
    void StoreRepeatLine() override;
    void OpenEditor() override;
    // A refusal told, the box emptied for the next code.
    void Refuse(ComputerRefusal refusal, std::int64_t consignmentNo);
    // The line stored under the scan lock and counted; false after a refusal.
    bool Store(ComputerLine line);
    ComputerLine LineOf(const std::string& origin, std::int64_t consignmentNo) const;

    // The number and the save (save.cpp).
    void RunsheetNoEntered();
    void ContinueRunsheet(std::int64_t number, const TypedNumberLine& line);
    void SaveSheet() override;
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
    int intPrintStatus = 0;
    // The origin of the code last split by Enter, and the consignment Enter
    // accepted since the last stored line.
    std::string strOrigin;
    std::optional<CheckedCode> accepted_;
    // The run sheet number typed and accepted in "Manual" mode.
    std::optional<std::int64_t> checkedNumber_;
};

} // namespace despatchly::runsheet
