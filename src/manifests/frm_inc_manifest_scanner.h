#pragma once

// frmIncManifestScanner, "Incoming Manifest Entry - Scanner": documents of
// arriving document manifests are scanned one by one onto the manifest of
// their date and origin, numbered and stored at once; the grid lists the
// day's lines of the chosen branch, which can be corrected (F2) or deleted
// (F5) from it.

#include "manifests/document_lines.h"
#include "manifests/document_scan_frame.h"

#include <filesystem>
#include <string>

namespace despatchly::manifests {

class frmIncManifestScanner : public DocumentScanFrame {
public:
    frmIncManifestScanner(ui::Application& app, std::filesystem::path programFolder = {});

    ui::TextBox& txtNoDocs;
    ui::Label& lblTotalCount;
    ui::CheckBox& chkDisplayAll;

private:
    void WireHeaderKeys();

    void Opening() override;
    void StartWithNew() override;
    db::Recordset GridLines() override;
    void ShowOwnColumns(int row, const std::vector<db::Value>& line) override;
    std::string GridSelection() const override;
    LineKey RowManifest(int row) const override;
    void TakeOwnColumns(int row) override;
    void EndEditAfterDelete(const LineRef& deleted) override;

    void ContinueTypedManifest();
    void WeightEntered();
    void StatusEntered() override;

    ui::Control& AboveScan() override { return cboStatus; }
    void SelectGridKey() override { SelectGrid(); }
    void Scan() override;
    // What a scan reads in its first trip: the server's clock and, for a
    // code that cuts into an origin and a number, the origin's city and the
    // look-ups of a new line without the lock.
    struct ScanReads {
        db::DateTime now;
        std::optional<bool> city;
        std::vector<db::Recordset> lookups;
    };
    ScanReads ReadForScan(const std::string& code);
    bool ScanTestsPass(const std::string& code, const ScanReads& reads);
    // The new line in its place in the grid, the places above it one up.
    void ListScannedLine(const DocumentSave& save, const DocumentLine& line);
    // `listed`: the grid shows the saved line already.
    void AfterSave(bool keepWeightAndStatus, bool listed = false);
    void ShowManifest(const std::string& origin, std::int64_t manifestNo);
    void HoldScan();
};

} // namespace despatchly::manifests
