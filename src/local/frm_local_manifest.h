#pragma once

// frmLocalManifest, "Local Manifest Entry (HO-Branch)": the day's local
// manifest of a branch is started and each scanned document is checked
// against the station table and the incoming manifest weights and stored at
// once as the next numbered line of that date and branch.

#include "local/local_entry_form.h"

#include <cstdint>
#include <string>

namespace despatchly::local {

class frmLocalManifest : public LocalEntryForm {
public:
    frmLocalManifest(ui::Application& app, gfx::Printers& printers);

    ui::CheckBox& chkLock;
    ui::TextBox& txtTotalDocs;
    ui::Label& lblPrintKey;
    ui::Label& lblLockKey;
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
    void WireOwnKeys();
    void WireEditFrame();
    void LayOutEditFrame(int left, int top);
    void StartEntry() override;
    db::Recordset BranchRows() override;
    void LookUpWeight(const runsheet::CheckedCode& code) override;
    void RemarksUp() override;
    void TakeUpExtras(int row) override;
    void ScanBoxKey(int& key) override;
    bool KeepRemarks() const override;
    void AfterNewLine() override;
    std::vector<ui::TextBox*> OwnBoxes() override;
    void OpenEditFrame();
    void FindEditConsignment();
    void PickEditBranch();
    void MoveEditConsignment();
    void PrintComplete(bool special);

    // The consignment the edit frame found.
    std::string editOrigin_;
    std::int64_t editNumber_ = 0;
};

} // namespace despatchly::local
