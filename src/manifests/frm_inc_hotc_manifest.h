#pragma once

// frmIncHOTCManifest, "Incoming HOTC Manifest Entry - Scanner.": parcels of
// an arriving manifest are scanned, weighed on the serial scale (or their
// weight typed) and stored one by one on the manifest the header names; the
// grid shows the manifest's last lines, which can be corrected (F2) or
// deleted (F5).

#include "manifests/manifest_scan_frame.h"
#include "manifests/weighing_scale.h"
#include "platform/serial/port_map.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace despatchly::manifests {

class frmIncHOTCManifest : public ManifestScanFrame {
public:
    frmIncHOTCManifest(ui::Application& app, std::filesystem::path programFolder = {},
                       serial::PortMap ports = serial::PortMap());

    ui::ComboBox& cboPickCenter;
    ui::ComboBox& cboOTC;
    ui::Label& lblStatusHint;
    ui::Timer& Timer1;
    ui::Timer& tmrScaleWait;

    bool ScaleReadingOn() const { return scaleReadingOn_; }

private:
    enum class Reading { None, OnFocus, OnTick };

    void AddCaptions();
    void WireEvents();
    void WireHeaderKeys();

    void Opening() override;
    void ClearManifestEntry() override;
    void StartWithNew() override;
    ui::Control& AfterManifestDate() override { return cboOTC; }
    db::Recordset GridLines() override;
    void ShowOwnColumns(int row, const std::vector<db::Value>& line) override;
    std::string GridSelection() const override;
    LineKey RowManifest(int row) const override;
    void TakeOwnColumns(int row) override;

    void OriginEntered();
    void ManifestNoEntered();
    void StatusEntered();

    void ConsignmentKeyDown(int& keyCode) override;
    std::optional<std::string> CutBoxCode();
    bool CodManifestNoGiven();
    void Scan();
    void SelectGridAtStatus();
    void WeightKeyDown(int& keyCode);
    void Save();
    // The tests on the server's clock `server`.
    bool SaveTestsPass(const db::DateTime& server);
    // `listed`: the grid shows the saved line already.
    void AfterSave(bool editWithOwnConsignment, bool listed = false);

    void StartReading(Reading kind);
    void FinishReading();
    void WeightGotFocus();
    void WeightLostFocus();

    serial::PortMap ports_;
    WeighingScale scale_;
    bool scaleReadingOn_ = false;
    Reading reading_ = Reading::None;
    bool manifestFromSeries_ = false;
    // The consignment (origin and number) whose save last failed with the
    // weight the box still holds: only that consignment scanned again keeps
    // the weight.
    std::optional<std::pair<std::string, std::string>> weightOf_;
};

} // namespace despatchly::manifests
