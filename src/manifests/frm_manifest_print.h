#pragma once

// frmManifestPrint, "Incoming Manifest - Print": the document manifests of
// one day, chosen by sending station and number (blank: all), shown in a
// grid and printed one manifest per half-page sheet.

#include "platform/db/connection.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::manifests {

class frmManifestPrint : public ui::Form {
public:
    frmManifestPrint(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder = {});

    ui::DatePicker& dtpFromDate;
    ui::ComboBox& cboOrigin;
    ui::ComboBox& cboMFNo;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgManifest;

    // One manifest's sheet on the current printer (see incoming_manifest_sheet.h).
    void Incoming_Manifest_Half_Print(db::Connection& connection, const db::DateTime& manifestDate,
                                      const std::string& destination, double manifestNo);

private:
    void LayOut();
    void WireEvents();
    void FlexFormat();
    void ControlClear();
    void Show();
    void Print();
    // The date, the sending station (blank: all) and the number (none: all)
    // on the screen.
    struct Choice {
        db::DateTime date;
        std::string destination;
        std::optional<std::int64_t> number;
        // The condition on the date, the station unless blank, and the number.
        std::string condition(db::Params& params, const std::string& station) const;
    };
    Choice Chosen() const;

    gfx::Printers& printers_;
    const std::filesystem::path programFolder_;
};

} // namespace despatchly::manifests
