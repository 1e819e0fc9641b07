#pragma once

// The consignment history query: for one consignment number and one of its
// origins, its run sheet lines beside their returned PODs, the delivery
// status of the last returned line, the incoming manifests that brought it
// and the non-delivery actions recorded on it. It only reads.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

namespace despatchly::queries {

class frmRunQuery : public reports::ReportScreen {
public:
    frmRunQuery(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    void FormatLoadEntryGrid();
    void FormatNonDeliveryGrid();
    void FormatIncomingGrid();
    void FormatReturnPODGrid();
    void FillLoadEntryGrid(long long number, const std::string& origin, const std::optional<db::DateTime>& date);
    void FillIncomingManifestGrid(long long number, const std::optional<std::string>& origin);
    void FillNonDeliveryGrid(long long number, const std::string& origin);
    void LoadNonDeliveryOrigins(long long number);
    void LoadRunsheetDates(long long number, const std::string& origin);

    ui::Label& lblConNo;
    ui::TextBox& txtConsignMentNo;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::Label& lblRSDate;
    ui::ComboBox& cboRSDate;
    ui::Label& lblLoadEntry;
    ui::FlexGrid& msgRunsheetDetails;
    ui::Label& lblReturnPOD;
    ui::FlexGrid& msgReturnPOD;
    ui::Label& lblIncoming;
    ui::FlexGrid& msgIncoming;
    ui::Label& lblNonDelivery;
    ui::FlexGrid& msgDeliveryDetails;
    ui::Label& lblStatusCaption;
    ui::Label& lblDeliveryStatus;

private:
    void build();
    long long number() const;
    std::string origin() const;
    void numberEntered();
    void originEntered();
    void dateEntered();

    // The dates the date list offers, entry by entry.
    std::vector<db::DateTime> dates_;
};

} // namespace despatchly::queries
