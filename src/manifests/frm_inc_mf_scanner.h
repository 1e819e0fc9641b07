#pragma once

// frmIncMFScanner, the second "Incoming Manifest Entry - Scanner": documents
// scanned without a manifest number, numbered per date and workstation; the
// grid lists the workstation's lines of the date, which can be corrected
// (F2) or deleted (F5). A consignment on a parcel manifest of the date takes
// that line's weight, status and remark.

#include "manifests/document_scan_frame.h"

#include <filesystem>
#include <string>

namespace despatchly::manifests {

struct MachineLine;

class frmIncMFScanner : public DocumentScanFrame {
public:
    frmIncMFScanner(ui::Application& app, std::filesystem::path programFolder = {});

private:
    void WireHeaderKeys();

    void Opening() override;
    void StartWithNew() override;
    db::Recordset GridLines() override;
    void ShowOwnColumns(int, const std::vector<db::Value>&) override {}
    std::string GridSelection() const override { return DayText(PickerDay(dtpManifestDate)); }
    LineKey RowManifest(int row) const override;
    void TakeOwnColumns(int) override {}
    bool DeleteListedLine(const LineRef& line) override;
    void ShowAfterDelete() override;

    ui::Control& AboveScan() override { return txtWeight; }
    void SelectGridKey() override;
    void StatusEntered() override;
    void Scan() override;
    // The cut of the code into origin and number; false when it is refused.
    bool CutPasses(const std::string& code);
    void ReturnStatusForHomeStation();
    // The weight box holds no more than its column keeps; else the operator
    // is told and sent there.
    bool WeightFits();
    void TakeOverParcelLine(MachineLine& line);
    void AfterSave(bool keepStatus);
};

} // namespace despatchly::manifests
