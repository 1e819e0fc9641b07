#pragma once

// frmIncHOTCManifest, "Incoming HOTC Manifest Entry - Scanner.": parcels of
// an arriving manifest are scanned, weighed on the serial scale (or their
// weight typed) and stored one by one on the manifest the header names; the
// grid shows the manifest's last lines, which can be corrected (F2) or
// deleted (F5).

#include "manifests/entry_helpers.h"
#include "manifests/manifest_lines.h"
#include "manifests/weighing_scale.h"
#include "platform/serial/port_map.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::manifests {

struct ParcelLine;

class frmIncHOTCManifest : public ui::Form {
public:
    frmIncHOTCManifest(ui::Application& app, std::filesystem::path programFolder = {},
                       serial::PortMap ports = serial::PortMap());

    ui::Label& lblHeading;
    ui::DatePicker& dtpManifestDate;
    ui::ComboBox& cboBranch;
    ui::ComboBox& cboPickCenter;
    ui::ComboBox& cboOTC;
    ui::TextBox& txtOrigin;
    ui::TextBox& txtManifestNo;
    ui::TextBox& txtManifestBy;
    ui::ComboBox& cboRemarks;
    ui::CheckBox& chkLock;
    ui::ComboBox& cboStatus;
    ui::TextBox& txtConsignmentNo;
    ui::TextBox& txtNoOfPcs;
    ui::TextBox& txtWeight;
    ui::Label& lblSerialNoValue;
    ui::Label& lblMessage;
    ui::CheckBox& chkLoadLate;
    ui::CheckBox& chkGrid;
    ui::FlexGrid& msgGrid;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdReturn;
    ui::Label& lblNew;
    ui::Label& lblStatusHint;
    ui::Frame& fraIndicator;
    ui::Label& lblEdit;
    ui::Label& lblDelete;
    ui::Label& lblSelectGrid;
    ui::Label& lblEscape;
    ui::Timer& Timer1;
    ui::Timer& tmrScaleWait;

    int ListedLineCount() const { return listedLineCount_; }
    bool ScaleReadingOn() const { return scaleReadingOn_; }

private:
    enum class Reading { None, OnFocus, OnTick };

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
    void OriginEntered();
    void ManifestNoEntered();
    void StatusEntered();

    void ScanKeyDown(int& keyCode);
    void Scan();
    void WeightKeyDown(int& keyCode);
    void Save();
    bool SaveTestsPass();
    ParcelLine LineFromScreen() const;
    void AfterSave(bool editWithOwnConsignment);

    void StartReading(Reading kind);
    void FinishReading();
    void WeightGotFocus();
    void WeightLostFocus();

    void SelectGrid();
    void GridKeyDown(int& keyCode);
    std::optional<LineRef> RowLine(int row) const;
    void TakeRowForEdit(int row);
    void DeleteRow(int row);
    void ShowGridHints(bool gridHasFocus);

    std::filesystem::path programFolder_;
    serial::PortMap ports_;
    std::unique_ptr<LateArrivalBox> lateArrival_;
    WeighingScale scale_;
    bool scaleReadingOn_ = false;
    Reading reading_ = Reading::None;
    std::string scanOrigin_;
    std::string scanNumber_;
    std::optional<LineRef> edited_;
    bool manifestFromSeries_ = false;
    int listedLineCount_ = 0;
};

} // namespace despatchly::manifests
