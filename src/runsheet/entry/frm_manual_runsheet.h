#pragma once

// frmManualRunSheet, "Manual Runsheet Entry": a run sheet written by hand on
// pre-numbered paper, keyed in under its printed number. The operator picks
// the date, types the number (new, or a sheet of that date taken up again),
// the area and the staff member once, then one line per consignment: origin,
// consignment number, party code, consignee name and two address lines.
// Each line is stored at once under the number; an empty number offers a
// dummy POD; Page Up and Page Down record and repeat a consignee; F2 opens
// the sheet's lines for correction; F6 registers the sheet's header.

#include "runsheet/entry/computer_lines.h"
#include "runsheet/entry/manual_sheet.h"
#include "runsheet/entry/pending_line_editor.h"
#include "runsheet/entry/typed_entry_frame.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmManualRunSheet : public TypedEntryFrame {
public:
    explicit frmManualRunSheet(ui::Application& app, std::filesystem::path programFolder = {});

    ui::TextBox& txtOrigin;

    // The edit grid laid out in its frame.
    void GridFormat() { editor_.GridFormat(); }

    PendingLineEditor& editor() { return editor_; }

private:
    void LayOut();
    void WireHeaderKeys();
    void WireLineKeys();
    void Opening() override;

    // The header (frm_manual_runsheet.cpp).
    void NewRunsheet() override;
    void RunsheetNoEntered();
    void TakeUp(std::int64_t number, const SheetNumber& sheet);
    // Esc: the boxes disabled, New waiting; what is stored stays.
    void EndEntry();
    void LeaveHeader() override { EndEntry(); }

    // The lines and the save (manual_runsheet_lines.cpp).
    void OriginKeyDown(int& keyCode);
    void OriginEntered();
    void ConsignmentEntered() override;
    void StopMacro();
    void StoreRepeatLine() override;
    void StoreLine();
    // The count of the sheet's lines, of every PC.
    void ShowStoredLines() override;
    void OpenEditor() override;
    void SaveSheet() override;
    void ContactAccepted() override {}  // the screen has no contact frame

    // The sheet its lines go under: the number and date as the header
    // accepted them.
    struct Sheet {
        std::int64_t number = 0;
        db::DateTime date;
    };
    PendingOwner Owner() const;
    db::DateTime PickerDay() const;
    void RefuseConsignment(ComputerRefusal refusal);
    // A line of the sheet, numbered after its lines, in the current group.
    ComputerLine LineOf(const std::string& origin, std::int64_t consignmentNo, const std::string& area,
                        const std::string& staff) const;

    PendingLineEditor editor_;
    // The number the header accepted, and the consignment the check accepted
    // since the last line (with the origin, area and staff it was checked
    // under).
    std::optional<Sheet> sheet_;
    struct Accepted {
        std::string origin;
        std::int64_t consignmentNo = 0;
        std::string numberText;
        std::string area;
        std::string staff;
    };
    std::optional<Accepted> accepted_;
};

} // namespace despatchly::runsheet
