#pragma once

// frmCOD_RS, "COD Delivery RunSheet Entry": cash-on-delivery consignments
// handed out one at a time. New R.Sheet starts the screen (taking up this
// PC's unsaved COD lines of the day or dropping them); the header names the
// branch, one of its COD areas, the staff and the vehicle. Each consignment
// is scanned (its details filled from the COD master or the booking),
// completed in the boxes below, checked against the local manifest, the
// delivered lines and the day's run sheets, stored as a pending line of this
// PC and at once saved as a run sheet of its own under the server's next
// number, with the offer to print it on laser paper.

#include "runsheet/entry/pending_line_editor.h"
#include "runsheet/entry/scanner_entry_frame.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::cod {

class frmCOD_RS : public runsheet::ScannerEntryFrame {
public:
    explicit frmCOD_RS(ui::Application& app, std::filesystem::path programFolder = {});

    ui::TextBox& txtBranch;
    ui::ListBox& lstBranch;
    ui::Label& lblF1;
    ui::TextBox& txtConsigneeName;
    ui::TextBox& txtAddress2;
    ui::TextBox& txtAddress3;
    ui::CommandButton& cmdSelect;
    // The pick frame of the day's COD consignments on the local manifest.
    ui::Frame& fraConNo;
    ui::ListBox& lstConNo;
    ui::CheckBox& chkSelect;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdfraCancel;

    void EachDocumentControlClear() override;
    void RunSheetControlsClear() override;
    int GroupNo() const { return intGroupNo; }
    runsheet::PendingLineEditor& editor() { return editor_; }

private:
    // The controls, their places and their keys (frm_cod_rs.cpp).
    void LayOut();
    void WireHeaderKeys();
    void WireLineKeys();
    void Opening() override;

    // The header: branch, COD area and staff (cod_rs_header.cpp).
    bool LoadCodBranches();
    bool LoadCodAreas();
    void ShowBranchList();
    void BranchEntered();
    void BranchPicked();
    void ShowAreaList();
    void AreaEntered();
    void AreaPicked();
    void StaffEntered();
    void ChangeBranch();

    // New R.Sheet (cod_rs_new.cpp).
    void NewRunsheet() override;
    void NewRefused() override;
    void ResumeLines(const std::vector<runsheet::PendingLine>& lines);

    // The scan's two steps and the boxes between them (cod_rs_scan.cpp).
    void ConsignmentKeyDown(int& keyCode) override;
    void ConsignmentEntered() override;
    void FillFromCodMaster(const std::string& scanned);
    void MobileEntered();
    void ConsigneeEntered();
    void CodAmountEntered();
    void AddCodConsignment(const runsheet::CheckedCode& code, const db::DateTime& now);

    // The save and its print (cod_rs_save.cpp). `day` is the run sheet's.
    void SaveAndPrintCodRunsheet(const db::DateTime& day);
    // Each run sheet saved leaves the screen ready for the next scan.
    bool ShowSaved(const runsheet::NumberedRunsheet& saved) override;

    // The lines as stored, the edit grid closed, and the pick frame
    // (cod_rs_pick.cpp).
    void ShowStoredLines() override;
    void EditorClosed();
    void LayOutPickFrame();
    void WirePickFrame();
    void ShowPickList();
    void PrepareRunsheets();
    void ClosePickFrame();

    // This PC's COD lines of `day`.
    runsheet::PendingOwner OwnerOn(const db::DateTime& day) const;

    // The code split by the last first step that accepted it; none before
    // one, after a refusal and once its line is stored.
    std::optional<runsheet::CheckedCode> scannedCode_;
    int intGroupNo = 1;
    // The list was just filled from stored lines.
    bool blnGridRefilled = false;
    runsheet::PendingLineEditor editor_;
};

} // namespace despatchly::cod
