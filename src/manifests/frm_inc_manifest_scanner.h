#pragma once

// frmIncManifestScanner, "Incoming Manifest Entry - Scanner": documents of
// arriving document manifests are scanned one by one onto the manifest of
// their date and origin, numbered and stored at once; the grid lists the
// day's lines of the chosen branch, which can be corrected (F2) or deleted
// (F5) from it.

#include "manifests/entry_helpers.h"
#include "manifests/manifest_lines.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::manifests {

struct DocumentLine;

class frmIncManifestScanner : public ui::Form {
public:
    frmIncManifestScanner(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblHeading;
    ui::DatePicker& dtpManifestDate;
    ui::ComboBox& cboBranch;
    ui::TextBox& txtOrigin;
    ui::TextBox& txtManifestNo;
    ui::TextBox& txtManifestBy;
    ui::TextBox& txtNoDocs;
    ui::TextBox& txtWeight;
    ui::ComboBox& cboRemarks;
    ui::ComboBox& cboStatus;
    ui::TextBox& txtNoOfPcs;
    ui::CheckBox& chkLock;
    ui::TextBox& txtConsignmentNo;
    ui::Label& lblSerialNoValue;
    ui::CheckBox& chkLoadLate;
    ui::Label& lblTotalCount;
    ui::Label& lblNew;
    ui::Label& lblRem;
    ui::Label& Label1;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdReturn;
    ui::Label& lblMessage;
    ui::CheckBox& chkGrid;
    ui::CheckBox& chkDisplayAll;
    ui::Frame& fraIndicator;
    ui::Label& lblEscape;
    ui::Label& lblEdit;
    ui::Label& lblDelete;
    ui::Label& lblSelectGrid;
    ui::FlexGrid& msgGrid;

    // The number of lines the grid lists.
    int ListedLineCount() const { return listedLineCount_; }

private:
    void AddCaptions();
    void WireEvents();
    void WireHeaderKeys();
    void Opening();

    void ClearManifestEntry();
    void EnableManifestEntry(bool on);
    void FormatManifestGrid();
    void CancelManifestEntry();
    void LoadManifestEntryGrid();
    void ClearEditState();

    void StartWithNew();
    void StartWithF1();
    void ContinueTypedManifest();
    void WeightEntered();
    void StatusEntered();

    void ConsignmentKeyDown(int& keyCode);
    void Scan();
    bool ScanTestsPass(const std::string& code);
    DocumentLine LineFromScreen() const;
    void AfterSave(bool keepWeightAndStatus);
    void ShowManifest(const std::string& origin, std::int64_t manifestNo);
    void RejectScan();
    void SayLineChanged();
    void HoldScan();

    void SelectGrid();
    void GridKeyDown(int& keyCode);
    std::optional<LineRef> RowLine(int row) const;
    void TakeRowForEdit(int row);
    void DeleteRow(int row);
    void ShowGridHints(bool gridHasFocus);

    std::filesystem::path programFolder_;
    std::unique_ptr<LateArrivalBox> lateArrival_;
    std::string scanOrigin_;
    std::string scanNumber_;
    // The line taken with F2 while it is being edited.
    std::optional<LineRef> edited_;
    int listedLineCount_ = 0;
    db::DateTime listedDate_;
};

} // namespace despatchly::manifests
