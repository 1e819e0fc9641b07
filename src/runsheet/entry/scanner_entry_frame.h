#pragma once

// What the scanner run sheet screens share on top of the entry frame: the
// delivery and vehicle types, the barcode DRS number, the line boxes
// (pieces, consignee mobile number, COD amount), the status line, the header
// checks in each screen's order, the look-ups of a scan against this PC's
// pending lines, New R.Sheet's resume or drop, and the save under the
// server's next number with its print offer.

#include "runsheet/entry/entry_save.h"
#include "runsheet/entry/laser_print_hook.h"
#include "runsheet/entry/runsheet_entry_frame.h"
#include "runsheet/entry/scan_checks.h"

#include <filesystem>
#include <functional>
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

// The date a saved run sheet's print gives as its creation.
enum class PrintedCreation { SaveClock, RunsheetDay };

class ScannerEntryFrame : public RunsheetEntryFrame {
public:
    ui::ComboBox& cboDeliveryType;
    ui::DatePicker& dtpRunSheetDate;
    ui::Label& lblRunSheetDateValue;
    ui::Label& lblRunSheetNoValue;
    ui::TextBox& txtRSNo;
    ui::TextBox& txtMobileNo;
    ui::TextBox& txtPieces;
    ui::ComboBox& cboVehicleType;
    ui::TextBox& txtCODAmount;
    ui::Label& lblKeyValueStatus;
    ui::Label& lblMessage;

    void EnableControls(bool on) override;
    void RunSheetControlsClear() override;

protected:
    struct ScannerSettings {
        SameDayRule sameDayRule = SameDayRule::Scanner;
        // Each key typed in the scan box.
        std::function<void(int&)> scanKeyFilter;
        // In the order they are made.
        std::vector<HeaderCheck> headerChecks;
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

    ScannerEntryFrame(ui::Application& app, std::filesystem::path programFolder, Settings settings,
                      ScannerSettings scanner);

    // Enter in the vehicle type goes to `next` once one is chosen.
    void WireVehicleType(ui::Control& next);

    // The opening both screens make: the blank screen, the server's day,
    // the vehicle types, New waiting.
    void OpenFrame(std::initializer_list<ui::Control*> alsoHidden);
    void ShowRunsheetDate(const db::DateTime& date);
    void DeliveryTypeEntered();

    // Enter in the scan box: the status line emptied and the header
    // checked; the scanned text, none when a check failed.
    std::optional<std::string> ReadyScan();
    // The checks of the settings in their order; false after the message
    // of the first that fails.
    bool HeaderReady();
    // A COD consignment has ten digits ("Enter Correct 10 Digit COD
    // Consignment No.") and an amount ("Enter COD Amount").
    bool CodNumberComplete(const CheckedCode& code);
    bool CodAmountGiven(const CheckedCode& code);
    // The COD amount box holds no more than its column keeps; else the
    // operator is told and sent there.
    bool CodAmountFits();
    // The weight box holds a weight the line's column keeps; otherwise it is
    // refused at the box.
    bool WeightFits();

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

    // Asks whether to continue with this PC's unsaved lines; false once they
    // are dropped.
    bool ResumeWanted();
    // This PC's stale lines of the mode dropped (each logged), today's
    // counted and offered: true when the operator takes them up, after
    // `resume` has shown them; otherwise they are dropped and the list is
    // laid out empty.
    bool OfferPendingLines(const std::function<void(const std::vector<PendingLine>&)>& resume);
    // The header taken from the first resumed line.
    void ResumeHeader(const PendingLine& first);

    // The pending lines saved as one run sheet and the print offered.
    void ContactAccepted() override { SaveRunsheet(); }
    void SaveRunsheet();
    // A saved run sheet shown: its number, the print offered, the screen
    // waiting for New R.Sheet; whether the screen takes the next scan
    // without it.
    virtual bool ShowSaved(const NumberedRunsheet& saved);
    // Before the screen takes another scan or save: a save whose outcome
    // could not be told looked for on the server (a DbError while it is
    // still out of reach, the doubt kept) and the screen made to match what
    // is stored: the run sheet shown as saved, or its lines told as still
    // unsaved. False when the key is not to be taken.
    bool SaveSettled();
    // Set by a save in doubt.
    std::optional<NumberedRunsheet> saveInDoubt_;
    // Enter in the scan box: the scan taken once a save in doubt is
    // settled; told as not taken when that save was made and the screen
    // waits for New R.Sheet.
    void ScanAfterSettling();

    // This PC's pending lines, as every scanner screen shows them.
    void ShowStoredLines() override;

    PendingOwner Owner() const;

    // The run sheet's date, the server's day at the opening and at New
    // R.Sheet: every line of the run sheet is stored, found and saved under
    // it, also after midnight.
    db::DateTime runsheetDate_;
    HeaderArea headerArea_;

private:
    void WireScannerBoxes();
    bool Passes(HeaderCheck check);
    void PrintSaved(const NumberedRunsheet& saved);

    ScannerSettings scanner_;
};

} // namespace despatchly::runsheet
