#pragma once

// frmLocalManifest, "Local Manifest Entry (HO-Branch)": the day's local
// manifest of a branch is started and each scanned document is checked
// against the station table and the incoming manifest weights and stored at
// once as the next numbered line of that date and branch.

#include "platform/db/value.h"
#include "platform/gfx/printers.h"
#include "platform/ui/ui.h"
#include "runsheet/entry/consignment_code.h"

#include <cstdint>
#include <optional>

#include <string>

namespace despatchly::local {

class frmLocalManifest : public ui::Form {
public:
    frmLocalManifest(ui::Application& app, gfx::Printers& printers);

    ui::Label& lblTitle;
    ui::DatePicker& dtpManifestDate;
    ui::TextBox& txtBranchName;
    ui::ListBox& lstBranchName;
    ui::Label& lblBranchCode;
    ui::TextBox& txtRemarks;
    ui::CheckBox& chkLock;
    ui::ComboBox& cboStatus;
    ui::TextBox& txtConsignmentNo;
    ui::TextBox& txtWeight;
    ui::Label& lblSerialNoValue;
    ui::TextBox& txtTotalDocs;
    ui::Label& lblDisplay;
    ui::FlexGrid& msgGrid;
    ui::CheckBox& chkDisplayAll;
    ui::Frame& fraIndicator;
    ui::Label& lblEscape;
    ui::Label& lblEdit;
    ui::Label& lblDelete;
    ui::Label& lblSelectGrid;
    ui::Label& lblPrintKey;
    ui::Label& lblLockKey;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdComplete;
    ui::CommandButton& cmdSplPrint;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& cmdExit;
    ui::Frame& fraEdit;
    ui::DatePicker& dtpEditDate;
    ui::TextBox& txtEditConNo;
    ui::TextBox& txtEditBranch;
    ui::CommandButton& cmdFind;
    ui::CommandButton& cmdUpdate;
    ui::CommandButton& cmdCancel;

private:
    void LayOut();
    void Wire();
    void WireEntryKeys();
    void WireGrid();
    void WireEditFrame();
    void LayOutEditFrame(int left, int top);
    void ClearEntryScreen();
    void EnableEntryFields(bool on);
    void CancelEntry();
    void StartManifest();
    void FixManifestDate();
    bool LoadBranchList();
    void ChooseListedBranch();
    void BranchByName();
    void Scan();
    void RefuseScan();
    void ShowNextSerialNo();
    void ShowTotalDocs();
    void FormatManifestGrid();
    void LoadManifestGrid();
    void ShowLegend(bool gridMode);
    void SelectGrid();
    void TakeUpLine();
    void SaveEdit(const runsheet::CheckedCode& code);
    void AfterStoredLine();
    void DeleteGridLine();
    bool getBranchName(const std::string& branchCode);
    void OpenEditFrame();
    void FindEditConsignment();
    void PickEditBranch();
    void MoveEditConsignment();
    void PrintComplete(bool special);
    void PrintSummary();
    db::DateTime ManifestDate() const;
    std::string BranchCode() const;

    gfx::Printers& printers_;
    int listedLines_ = 0;
    bool activating_ = false;

    // The line taken up with F2 until its edit ends.
    struct EditedLine {
        int serialNo = 0;
        std::string origin;
        std::string number;
        std::string branch;
    };
    std::optional<EditedLine> edited_;
    // The consignment the edit frame found.
    std::string editOrigin_;
    std::int64_t editNumber_ = 0;
};

} // namespace despatchly::local
