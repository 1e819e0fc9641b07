#pragma once

// frmRetPODCheckEntry, "Return POD Entry - Consign No. Check Runsheet.": a
// delivery run sheet (DRS) brought back signed is taken by its number after
// the run sheet checks, then each returned consignment is scanned and its
// line marked with the return POD, its reason and the consignee's mobile
// number; the first write of a DRS also stores its return-POD header.

#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace despatchly::pod {

class frmRetPODCheckEntry : public ui::Form {
public:
    explicit frmRetPODCheckEntry(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblRtnDate;
    ui::DatePicker& dtpRtnDate;
    ui::Label& lblRSDate;
    ui::DatePicker& dtpRSDate;
    ui::Label& lblManifestBy;
    ui::TextBox& txtManifestBy;
    ui::Label& lblBranch;
    ui::TextBox& txtBranchCode;
    ui::Label& lblStaff;
    ui::TextBox& txtStaffName;
    ui::Label& lblArea;
    ui::TextBox& txtAreaCode;
    ui::Label& lblTotal;
    ui::TextBox& txtTotalDocs;
    ui::Label& lblRunSheet;
    ui::TextBox& txtRunSheetNo;
    ui::Label& lblPTime;
    ui::DatePicker& dtpPTime;
    ui::Label& lblLastDrsCaption;
    ui::Label& lblLastDrsTime;
    ui::Label& lblTotDocsCaption;
    ui::Label& lblTotDocs;
    ui::Label& lblSerialCaption;
    ui::Label& lblSerialNo;
    ui::Label& lblMessage;
    ui::Label& lblDelvyPoints;
    ui::TextBox& txtDelvyPoints;
    ui::Label& lblReason;
    ui::TextBox& txtReasonCode;
    ui::TextBox& txtReasonName;
    ui::Label& lblMobile;
    ui::TextBox& txtMobileNo;
    ui::Label& lblConsignment;
    ui::TextBox& txtConsignmentNo;
    ui::FlexGrid& msgGrid;
    ui::Frame& fraIndicator;
    ui::Label& Label3;
    ui::Label& lblEdit;
    ui::Label& lblSelectGrid;
    ui::Label& lblNew;
    ui::Label& lblEscape;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdChange;
    ui::CommandButton& cmdDelete;
    ui::CommandButton& cmdExit;
    ui::CommandButton& cmdLink;
    ui::Frame& fraDRSNo;
    ui::Label& lblCRunsheet;
    ui::DatePicker& dtpCRunsheet;
    ui::Label& lblCboBranch;
    ui::ComboBox& cboBranch;
    ui::Label& lblCboArea;
    ui::ComboBox& cboAreaName;
    ui::Label& lblCboDRS;
    ui::ComboBox& cboDRSNo;
    ui::Label& lblCRunsheetDate;
    ui::DatePicker& dtpCRunsheetDate;
    ui::Label& lblCboCBranch;
    ui::ComboBox& cboCBranch;
    ui::Label& lblCboCArea;
    ui::ComboBox& cboCAreaName;
    ui::Label& lblChDRSNo;
    ui::TextBox& txtChDRSNo;
    ui::CommandButton& cmdCChange;
    ui::CommandButton& cmdCExit;
    // Made last, so they are drawn over the boxes they drop from.
    ui::ListBox& lstBranchCode;
    ui::ListBox& lstAreaCode;
    ui::ListBox& lstReasonCode;

    std::int16_t LoadDetails() const { return mLoadDetails; }

private:
    // The screen, its header and the run sheet checks (frm_ret_pod_check_entry.cpp).
    void LayOut();
    void WireHeader();
    void Opening();
    void New();
    void Reset();
    void Grid_Format();
    void LoadDRSGrid();
    void ControlEnable(bool on);
    void Control_Clear();
    void DateEntered(ui::DatePicker& picker, ui::Control& next);
    void Load_BranchCodes();
    void BranchPicked();
    bool Load_AreaNames();
    void AreaPicked();
    void RunsheetChecks();
    bool IsUsersRunsheet(std::int32_t number, const db::DateTime& day);
    bool IsProperlyClosed(std::int32_t number, const db::DateTime& day);
    void LookUpHeader(std::int32_t number, const db::DateTime& day);
    void ClearRunsheetBoxes();
    void LastTimeEntered();
    void Say(const std::string& prompt, const std::string& title = {});

    // The consignment scan and the grid keys (ret_pod_scan.cpp).
    void WireScan();
    void DelvyPointsEntered();
    bool DelvyPointsStand();
    void ShowReasonList();
    void ReasonEntered();
    void MobileEntered();
    bool MobileOfScan(std::string& mobile, int& smsStatus);
    void FocusOrHeader(ui::Control& box);
    void ScanEntered();
    void NormalWrite(const std::string& mobile, int smsStatus);
    void EditWrite(const std::string& mobile, int smsStatus);
    void WriteHeader();
    void AfterWrite();
    void SelectGrid();
    void EditRow();
    void DeleteRow();
    void LeaveGrid();
    void ShowLegend(bool inGrid);
    bool IsEditMode() const { return mEntryMode == "EditMode"; }
    bool NeedsNoDelvyPoints() const;

    // The frame that moves or clears a whole DRS (ret_pod_change.cpp).
    void LayOutChangeFrame();
    void WireChangeFrame();
    void OpenChangeFrame(bool deleteMode);
    void ChangeFrameEnable(bool on);
    void ChangeFrame_Clear();
    // Fills the list from the rows' first field; false after "Record Not Found".
    bool FillList(ui::ComboBox& list, std::string_view sql, const db::Params& params);
    void NewDrsNoEntered();
    void ChangeAction();

    std::filesystem::path programFolder_;

    std::string mBranchCode;
    std::int16_t mLoadDetails = 0;
    std::int16_t mScannedCount = 0;
    std::string mEntryMode;
    std::int64_t mEditLineId = 0;
    std::int32_t mEditSerialNo = 0;
    std::string mOrigin;
    std::string mConsignmentNo;
    std::string mChangeMode;
    // The grid rows' lines, by row: their keys and stored serials.
    std::vector<std::int64_t> rowLineIds_;
    std::vector<std::int32_t> rowSerials_;
};

} // namespace despatchly::pod
