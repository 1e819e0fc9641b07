#pragma once

// The entry frame the local manifest and local misroute screens share: a
// date and branch are taken up, each scanned document is checked and stored
// at once as the next numbered line of its register, and the grid lists this
// machine's lines with F3 (select), F2 (edit), F5 (delete) and Esc. Each
// screen adds its own fields and tells where it differs.

#include "common/entry_grid_rows.h"
#include "local/local_manifest_lines.h"
#include "local/local_manifest_prints.h"
#include "platform/db/recordset.h"
#include "platform/gfx/printers.h"
#include "platform/ui/ui.h"
#include "runsheet/entry/consignment_code.h"

#include <optional>
#include <string>
#include <vector>

namespace despatchly::local {

// What a screen tells the frame about itself.
struct LocalEntryKind {
    const LineTable& table;
    const char* exitButton;                 // the name of the closing button
    std::vector<const char*> statuses;      // the status box's items
    const char* deletionEntryType;          // the deletion log's entry type
    const SummaryTexts& summary;            // F6's note
};

class LocalEntryForm : public ui::Form {
public:
    ui::Label& lblTitle;
    ui::DatePicker& dtpManifestDate;
    ui::TextBox& txtBranchName;
    ui::ListBox& lstBranchName;
    ui::Label& lblBranchCode;
    ui::TextBox& txtRemarks;
    ui::ComboBox& cboStatus;
    ui::TextBox& txtConsignmentNo;
    ui::TextBox& txtWeight;
    ui::Label& lblSerialNoValue;
    ui::Label& lblDisplay;
    ui::FlexGrid& msgGrid;
    ui::CheckBox& chkDisplayAll;
    ui::Frame& fraIndicator;
    ui::Label& lblEscape;
    ui::Label& lblEdit;
    ui::Label& lblDelete;
    ui::Label& lblSelectGrid;
    ui::CommandButton& cmdNew;

protected:
    LocalEntryForm(ui::Application& app, const char* name, const LocalEntryKind& kind, gfx::Printers& printers);

    // The fields of the frame's form; call once the screen's own controls
    // are added and placed: places the status line, legend, grid and
    // "Display All" from `top` down, wires the keys and clears the screen.
    // The bottom of what it placed.
    int SetUpFrame(int top);

    // "&New": the screen's start of a header.
    virtual void StartEntry() = 0;
    // The branches the list offers: BranchCode, BranchName, MainBranch.
    virtual db::Recordset BranchRows() = 0;
    // The document's stored weight into the weight box, when known.
    virtual void LookUpWeight(const runsheet::CheckedCode& code) = 0;
    // Where Up in the remark box goes.
    virtual void RemarksUp() = 0;
    // The misroute type of the next stored line.
    virtual std::string LineType() const { return {}; }
    // What F2 takes up beyond the frame's fields.
    virtual void TakeUpExtras(int row) = 0;
    // Keys of the scan box the frame does not handle.
    virtual void ScanBoxKey(int& key) { (void)key; }
    virtual bool KeepRemarks() const { return false; }
    virtual void AfterNewLine() {}
    // The screen's own boxes, cleared and enabled with the frame's.
    virtual std::vector<ui::TextBox*> OwnBoxes() { return {}; }

    void ClearEntryScreen();
    void EnableEntryFields(bool on);
    void CancelEntry();
    // The date fixed to the server's and the branch list offered.
    void FixManifestDate();
    void PrintSummary();
    db::DateTime ManifestDate() const;
    std::string BranchCode() const;
    ui::CommandButton& ExitButton() { return exit_; }
    gfx::Printers& printers() { return printers_; }
    static int UpperKey(int key) { return key >= 'a' && key <= 'z' ? key - 32 : key; }

private:
    void WireHeaderKeys();
    void WireEntryKeys();
    void WireScanBox();
    void WireGrid();
    bool LoadBranchList();
    void ChooseListedBranch();
    void Scan();
    void RefuseScan();
    void ShowNextSerialNo();
    void FormatEntryGrid();
    void LoadEntryGrid();
    void ShowLegend(bool gridMode);
    void SelectGrid();
    void TakeUpLine();
    void SaveEdit(const runsheet::CheckedCode& code);
    void AfterStoredLine();
    void DeleteGridLine();
    LocalManifestLine LineOnScreen(const runsheet::CheckedCode& code) const;

protected:
    bool getBranchName(const std::string& branchCode);

private:
    const LocalEntryKind& kind_;
    ui::CommandButton& exit_;
    gfx::Printers& printers_;
    int listedLines_ = 0;
    bool activating_ = false;

    std::optional<common::TakenUpRow> edited_;
};

} // namespace despatchly::local
