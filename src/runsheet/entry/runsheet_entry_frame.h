#pragma once

// What the run sheet entry screens share: the header boxes and their checks
// in the screen's order, the scan box with its key handling, the code split
// and the look-ups of a scan, the refusal display, this PC's pending lines
// (New R.Sheet with resume or drop), the line grid, the contact frame and the
// save with its print offer. Each screen adds its own boxes and keys and
// says, in its Settings, what differs: its code rules, its checks and their
// order, its grid columns and how it prints.

#include "platform/ui/ui.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/entry_header.h"
#include "runsheet/entry/entry_save.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/entry/pending_lines.h"
#include "runsheet/entry/scan_checks.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace despatchly::runsheet {

// The checks a scan makes of the header and line boxes before its code;
// each sends the operator to the box it names.
enum class HeaderCheck {
    DeliveryType,    // "Select Delivery Type"
    Pieces,          // "Enter No. Of Pieces", "Enter Correct No. Of Pieces"
    Staff,           // "Enter Staff Name"
    AreaCode,        // "Enter Area Code"
    AreaName,        // "Enter Correct Area Code": a code without its name
    AreaCodeOrName,  // "Enter Area Code" for either
    WeightLimit,     // "Weight is Greater than 2000 kg. ..."
    AreaInBranch,    // "Area Code Not Found. Select Correct Branch Code"
    Weight,          // "Enter weight"
    VehicleType,     // "Select Vehicle Type"
};

// What a column of the line grid shows.
enum class LineColumn { Serial, Origin, ConsignmentNo, Weight, Mobile, Consignee, Cod, Pieces };
struct GridColumn {
    LineColumn shows;
    const char* caption;
    int width;  // twips
};

// The date a saved run sheet's print gives as its creation.
enum class PrintedCreation { SaveClock, RunsheetDay };

class RunsheetEntryFrame : public ui::Form {
public:
    ui::Label& lblTitle;
    ui::ComboBox& cboDeliveryType;
    ui::DatePicker& dtpRunSheetDate;
    ui::Label& lblRunSheetDateValue;
    ui::Label& lblRunSheetNoValue;
    ui::TextBox& txtRSNo;
    ui::TextBox& txtAreaCode;
    ui::Label& lblAreaNameValue;
    ui::ListBox& lstAreaCode;
    ui::TextBox& txtStaffCode;
    ui::TextBox& txtMobileNo;
    ui::TextBox& txtPieces;
    ui::TextBox& txtWeight;
    ui::ComboBox& cboVehicleType;
    ui::TextBox& txtCODAmount;
    ui::TextBox& txtConsignmentNo;
    ui::Label& lblKeyValueStatus;
    ui::Label& lblNoOfDocumentsValue;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdReturn;
    ui::Label& lblMessage;
    ui::FlexGrid& msgGrid;
    ui::Frame& fraContact;
    ui::TextBox& txtContact;
    ui::TextBox& txtMobile;

    // Public procedures other screens may call.
    void EnableControls(bool on);
    void RunSheetControlsClear();
    virtual void EachDocumentControlClear() = 0;
    // The empty grid under the screen's headings.
    virtual void Grid_Format();

    int DocumentCount() const { return documentCount_; }

protected:
    struct Settings {
        std::string formName;
        std::string title;
        AreaOrder areaOrder = AreaOrder::ByCode;
        CodeRules codeRules;
        SameDayRule sameDayRule = SameDayRule::Scanner;
        // In the order they are made.
        std::vector<HeaderCheck> headerChecks;
        // From column 1; column 0 stays blank and narrow.
        std::vector<GridColumn> columns;
        // Each key typed in the scan box, and in the contact boxes.
        std::function<void(int&)> scanKeyFilter;
        std::function<void(int&)> contactNameFilter;
        std::function<void(int&)> contactNumberFilter;
        // A consignment missing from the local manifest is told in a message
        // box instead of on the status line.
        bool localManifestRefusalInBox = false;
        // New R.Sheet starts without a vehicle type.
        bool vehicleClearedWithHeader = false;
        // The save leaves the entry boxes disabled.
        bool disabledAfterSave = false;
        LaserLayout printLayout = LaserLayout::Scanner;
        PrintedCreation printedCreation = PrintedCreation::SaveClock;
    };

    RunsheetEntryFrame(ui::Application& app, std::filesystem::path programFolder, Settings settings);

    // The order Tab goes through the screen's controls, its own and the
    // shared ones.
    void SetTabOrder(std::initializer_list<ui::Control*> order);

    virtual void Opening() = 0;
    virtual void NewRunsheet() = 0;
    // The scan box's keys other than F3 (the delivery type).
    virtual void ConsignmentKeyDown(int& keyCode) = 0;
    virtual void ConsignmentEntered() = 0;

    // Box wiring: Enter runs `enter`, Up goes to `up`, Esc leaves the entry
    // as `esc` says; every other key goes through `filter`.
    enum class OnEsc { Nothing, Leave, EmptyAndLeave };
    void WireHeaderBox(ui::TextBox& box, std::function<void(int&)> filter, std::function<void()> enter, OnEsc esc,
                       ui::Control* up = nullptr);
    // Up in `box` goes to `target`, after `also`.
    void WireUp(ui::TextBox& box, ui::Control& target, std::function<void()> also = {});
    // A number box of the line: Enter runs `enter` only for a value other
    // than 0; Esc empties `emptiedOnEsc` and leaves the entry.
    void WireNumberBox(ui::TextBox& box, int decimals, std::function<void()> enter, ui::TextBox& emptiedOnEsc,
                       ui::Control* up = nullptr);
    // Enter in a pick list runs `picked`; Esc hides it and goes back to
    // `back`.
    void WirePickList(ui::ListBox& list, ui::TextBox& back, std::function<void()> picked);
    // Enter in the vehicle type goes to `next` once one is chosen.
    void WireVehicleType(ui::Control& next);

    // The opening both screens make: the background, the server's day, the
    // pop-ups and the grid hidden (with `alsoHidden`), the vehicle types.
    void OpenFrame(std::initializer_list<ui::Control*> alsoHidden);
    void ShowRunsheetDate(const db::DateTime& date);
    // Pending lines stay in the database; the next New R.Sheet offers them.
    void LeaveEntry();
    void DeliveryTypeEntered();

    // The checks of the settings in their order; false after the message
    // of the first that fails.
    bool HeaderReady();
    // Enter in the scan box: the status line emptied and the header
    // checked; the scanned text, none when a check failed.
    std::optional<std::string> ReadyScan();
    // The scanned code split by the screen's rules; none after a refusal
    // ("Enter Correct Origin" or none), with the box emptied.
    std::optional<CheckedCode> SplitScan(const std::string& scanned);
    // A COD consignment has ten digits ("Enter Correct 10 Digit COD
    // Consignment No.") and an amount ("Enter COD Amount").
    bool CodNumberComplete(const CheckedCode& code);
    bool CodAmountGiven(const CheckedCode& code);

    // What the engine answers for a scan in one trip: the server's clock
    // (when asked), the booking (for the station's origins), the incoming
    // manifest line and the refusal of the checks.
    struct ScanLookup {
        std::optional<db::DateTime> now;
        std::optional<Booking> booking;
        std::optional<ManifestLine> manifest;
        std::optional<ScanRefusal> refusal;
    };
    ScanLookup LookUpScan(const CheckedCode& code, const std::string& scanned, bool withClock, bool withBooking);

    // The refusal on the status line (or in a message box), the box emptied.
    void Refuse(const std::string& text, bool inMessageBox = false);
    void Refuse(const ScanRefusal& refusal);

    // The consignee's mobile number for the line: empty when none was typed,
    // none after "Enter Correct 10 digit Mobile No".
    std::optional<std::string> LineMobile();
    // The manifest line's weight and pieces shown; its weight, or the typed
    // one without a manifest line.
    db::Decimal TakeManifestWeight(const std::optional<ManifestLine>& manifest);
    // What every line takes from the scan and the header boxes.
    ScannedValues ScanValues(const CheckedCode& code, const db::DateTime& now) const;
    NewPendingLine LineOf(const ScannedValues& values) const;
    // The line stored under the station's scan lock; the refusal, if any.
    std::optional<ScanRefusal> StoreLine(const CheckedCode& code, const NewPendingLine& line);

    // The grid column of `shows`, and a line put in a grid row.
    int ColumnOf(LineColumn shows) const;
    void ShowLine(int row, const PendingLine& line);

    // Asks whether to continue with this PC's unsaved lines; false once they
    // are dropped.
    bool ResumeWanted();
    // The header taken from the first resumed line.
    void ResumeHeader(const PendingLine& first);

    // The trip's contact asked for; accepted, the run sheet is saved.
    void StartContact();
    // The pending lines saved as one run sheet and the print offered.
    void SaveRunsheet();

    PendingOwner Owner() const;
    void Say(const std::string& prompt, const std::string& title = {});
    void Focus(ui::Control& control);

    // The run sheet's date, the server's day at the opening and at New
    // R.Sheet: every line of the run sheet is stored, found and saved under
    // it, also after midnight.
    db::DateTime runsheetDate_;
    int documentCount_ = 0;
    AreaBoxes area_;
    HeaderArea headerArea_;
    ContactFrame contact_;

private:
    void WireFrame();
    bool Passes(HeaderCheck check);
    void PrintSaved(std::int64_t number, const SavedRunsheet& saved);

    std::filesystem::path programFolder_;
    Settings settings_;
    bool focusNewOnShow_ = false;
};

} // namespace despatchly::runsheet
