#pragma once

// frmDRSEntry, "Delivery Runsheet Entry - Runsheet wise": a run sheet back
// from its trip, whose in time is recorded, gets each undelivered or COD
// consignment's outcome (reason, mobile number, COD amount) one by one, and
// its close then marks every line still without a reason delivered.

#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::runsheet {

class frmDRSEntry : public ui::Form {
public:
    explicit frmDRSEntry(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblHeading;
    ui::DatePicker& dtpRunsheetDate;
    ui::TextBox& txtRunsheetNo;
    ui::Label& lblAreaCode;
    ui::Label& lblStaffCode;
    ui::Label& lblDocs;
    ui::Label& lblNDDocs;
    ui::DatePicker& dtpDRSDate;
    ui::TextBox& txtReceivedBy;
    ui::TextBox& txtReasonCode;
    ui::TextBox& txtReasonName;
    ui::TextBox& txtMobileNo;
    ui::TextBox& txtCODAmt;
    ui::TextBox& txtConsignmentNo;
    ui::CheckBox& chkConNo;
    ui::FlexGrid& msgGrid;
    ui::Frame& fraIndicator;
    ui::Label& lblEscape;
    ui::Label& lblEdit;
    ui::Label& lblSelectGrid;
    ui::ListBox& lstReasonCode;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdComplete;
    ui::CommandButton& cmdReturn;

private:
    // The run sheet the number step admitted: every write and the close act
    // on it, and only while the number box still shows it.
    struct Admitted {
        std::int32_t runsheetNo = 0;
        db::DateTime date;
        std::string branch;
    };
    // The grid line picked with F2, as the grid shows it.
    struct PickedLine {
        std::string origin;
        std::string number;
    };

    void LayOut();
    void Wire();
    void WireOutcomeFields();

    // Run sheet selection.
    void ClearEntry();
    void SetEntryEnabled(bool on);
    void CancelEntry();
    void FormatEntryGrid();
    void CountRunsheetDocs();
    void CountNonDeliveredDocs();
    void LoadOpenConsignments();
    void DateEntered();
    void RunsheetEntered();
    // The admitted run sheet while the box still shows its number;
    // otherwise "Enter Runsheet No" with the focus in the box.
    const Admitted* AdmittedInBox();

    // Consignment outcome.
    void ReasonKey(int key);
    void MobileEntered();
    void ConsignmentKey(int key);
    void GridKey(int key);
    void ConsignmentEntered();
    bool CountAllowsAnotherNonDelivery(const Admitted& runsheet, bool lineAlreadyNotDelivered);

    // Close.
    void CloseRunsheet();

    std::optional<Admitted> admitted_;
    std::optional<PickedLine> picked_;
    bool editMode_ = false;
    int loadedRows_ = 0;
};

} // namespace despatchly::runsheet
