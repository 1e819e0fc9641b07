#pragma once

// What the two document manifest scanning screens share beyond the manifest
// frame: the remarks and weight hints, the weight box, the origin, "Manifest
// By", remarks and status keys, the scan box's keys and a refused scan. Each
// screen says where the keys lead and what a scan stores.

#include "manifests/manifest_scan_frame.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace despatchly::manifests {

class DocumentScanFrame : public ManifestScanFrame {
public:
    ui::Label& lblRem;
    ui::Label& Label1;

protected:
    // The title the deletion log gives both screens' lines.
    static constexpr const char* kEntryType = "Incoming Manifest - Scanner";

    DocumentScanFrame(ui::Application& app, std::filesystem::path programFolder, std::string formName,
                      std::vector<std::string> headings, std::vector<int> widths);

    // The opening both make: a blank entry on the server's day, the hints
    // hidden.
    void OpenDocumentEntry();
    void FormatManifestGrid() override;
    ui::Control& AfterManifestDate() override { return txtOrigin; }

    // Enter in the origin: a blank one runs `blank`; a station of CityMaster
    // closes the box and goes to `next`; another is refused ("Enter Correct
    // Origin Code").
    void WireOriginKeys(std::function<void()> blank, ui::Control& next);
    // Enter in "Manifest By": a blank one is refused ("Manifest By Should
    // Not be Blank"), another runs `accepted`.
    void WireManifestByKeys(ui::Control* up, std::function<void()> accepted);

    // The scan box's keys: Esc cancels, Up goes back to AboveScan(), F1
    // starts a new entry, F2 goes to the weight, F3 to the grid, F4 to the
    // remarks, Enter scans.
    void ConsignmentKeyDown(int& keyCode) override;
    virtual ui::Control& AboveScan() = 0;
    virtual void SelectGridKey() = 0;
    virtual void Scan() = 0;
    // Enter in the status list.
    virtual void StatusEntered() = 0;

    // A refused scan: the edit given up, the box emptied for the next.
    void RejectScan();

    // The date of the lines the grid lists.
    db::DateTime listedDate_;

private:
    void WireDocumentKeys();
};

} // namespace despatchly::manifests
