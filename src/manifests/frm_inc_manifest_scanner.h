#pragma once

// frmIncManifestScanner, "Incoming Manifest Entry - Scanner": documents of
// arriving document manifests are scanned one by one onto the manifest of
// their date and origin, numbered and stored at once; the grid lists the
// day's lines of the chosen branch, which can be corrected (F2) or deleted
// (F5) from it.

#include "manifests/manifest_scan_frame.h"

#include <filesystem>
#include <string>

namespace despatchly::manifests {

class frmIncManifestScanner : public ManifestScanFrame {
public:
    frmIncManifestScanner(ui::Application& app, std::filesystem::path programFolder = {});

    ui::TextBox& txtNoDocs;
    ui::Label& lblTotalCount;
    ui::Label& lblRem;
    ui::Label& Label1;
    ui::CheckBox& chkDisplayAll;

private:
    void AddCaptions();
    void WireEvents();
    void WireHeaderKeys();

    void Opening() override;
    void StartWithNew() override;
    ui::Control& AfterManifestDate() override { return txtOrigin; }
    void FormatManifestGrid() override;
    db::Recordset GridLines() override;
    void ShowOwnColumns(int row, const std::vector<db::Value>& line) override;
    LineKey RowManifest(int row) const override;
    void TakeOwnColumns(int row) override;
    void EndEditAfterDelete(const LineRef& deleted) override;

    void ContinueTypedManifest();
    void WeightEntered();
    void StatusEntered();

    void ConsignmentKeyDown(int& keyCode) override;
    void Scan();
    bool ScanTestsPass(const std::string& code);
    void AfterSave(bool keepWeightAndStatus);
    void ShowManifest(const std::string& origin, std::int64_t manifestNo);
    void RejectScan();
    void HoldScan();

    db::DateTime listedDate_;
};

} // namespace despatchly::manifests
