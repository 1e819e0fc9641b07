#pragma once

// frmReturnPODCheck, "Return POD Entry - Consign No. Check Runsheet." (the
// older entry): for one return date, branch, delivery area and run sheet
// number each consignment whose proof came back is scanned; an accepted scan
// becomes a numbered ReturnPOD line and its run sheet line is set delivered.
// Lines are re-keyed with F2 and deleted with F5 in the grid.

#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace despatchly::runsheet {
struct CheckedCode;
}

namespace despatchly::pod {

class frmReturnPODCheck : public ui::Form {
public:
    explicit frmReturnPODCheck(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblRtnDate;
    ui::DatePicker& dtpRtnDate;
    ui::Label& lblBranch;
    ui::TextBox& txtBranchCode;
    ui::Label& lblManifestBy;
    ui::TextBox& txtManifestBy;
    ui::Label& lblStaff;
    ui::TextBox& txtStaffName;
    ui::Label& lblArea;
    ui::TextBox& txtAreaCode;
    ui::Label& lblTotal;
    ui::TextBox& txtTotalDocs;
    ui::Label& lblRunSheet;
    ui::TextBox& txtRunSheetNo;
    ui::Label& lblPickCaption;
    ui::Label& lblPickCenter;
    ui::Label& lblConsignment;
    ui::TextBox& txtConsignmentNo;
    ui::Label& lblSerialCaption;
    ui::Label& lblSerialNo;
    ui::Label& lblMessage;
    ui::FlexGrid& msgGrid;
    ui::Frame& fraIndicator;
    ui::Label& lblEdit;
    ui::Label& lblDelete;
    ui::Label& lblSelectGrid;
    ui::Label& lblNew;
    ui::Label& lblEscape;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdExit;
    // Made last, so they are drawn over the boxes they drop from.
    ui::ListBox& lstBranchCode;
    ui::ListBox& lstAreaCode;

private:
    // The screen and its header (frm_return_pod_check.cpp).
    void LayOut();
    void WireHeader();
    void Opening();
    void StartEntry();
    void Cancel();
    void Control_Clear();
    void ControlEnable(bool on);
    void DateEntered();
    void Load_BranchCodes();
    void BranchPicked();
    bool Load_AreaNames();
    void AreaPicked();
    void RunsheetEntered();
    void LookUpHeader(std::int64_t runsheetNo);

    // The scan, the grid and its keys (return_pod_check_scan.cpp).
    void WireScan();
    void Grid_Format();
    void LoadReturnPODGrid();
    void ScrollToLastLine();
    void ScanEntered();
    bool RecordScan(const runsheet::CheckedCode& code);
    bool EditLine(const runsheet::CheckedCode& code);
    void SelectGrid();
    void LeaveGrid();
    void EditRow();
    void DeleteRow();
    void ShowGridLegend(bool inGrid);

    db::DateTime ReturnDay() const;
    std::int64_t RunsheetNo() const;

    std::filesystem::path programFolder_;

    std::string mBranchCode;
    std::int64_t mDelyId = 0;
    std::string mRunAreaCode;
    int mLineCount = 0;
    // F2 in the grid arms an edit of the line; the next scan that is on a run
    // sheet of the date replaces it.
    bool mEditArmed = false;
    std::int64_t mEditSerialNo = 0;
    std::string mEditOrigin;
    std::int64_t mEditConsignmentNo = 0;
};

} // namespace despatchly::pod
