#pragma once

// frmLocalManifest, "Local Manifest Entry (HO-Branch)": the day's local
// manifest of a branch is started and each scanned document is checked
// against the station table and the incoming manifest weights and stored at
// once as the next numbered line of that date and branch.

#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <string>

namespace despatchly::local {

class frmLocalManifest : public ui::Form {
public:
    explicit frmLocalManifest(ui::Application& app);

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

private:
    void LayOut();
    void Wire();
    void WireEntryKeys();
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
    db::DateTime ManifestDate() const;
    std::string BranchCode() const;

    std::string origin_;
    std::string number_;
    int listedLines_ = 0;
};

} // namespace despatchly::local
