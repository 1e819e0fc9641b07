#pragma once

// The run sheet and non-delivery consignment query: for one consignment
// number under one of its origins, every run sheet line it went out on, the
// delivery status of the latest, its non-delivery actions and the post
// cards sent for it. It only reads.

#include <string>

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

namespace despatchly::queries {

class frmConsignWiseGridQuery : public reports::ReportScreen {
public:
    frmConsignWiseGridQuery(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    void FormatRunsheetGrid();
    void FormatNonDeliveryGrid();
    void FormatPostCardGrid();
    void FillPostCardGrid(const std::string& origin);

    ui::Label& lblTitle;
    ui::Label& lblConNo;
    ui::TextBox& txtConsignMentNo;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::Label& lblRunsheet;
    ui::FlexGrid& msgRunsheetDetails;
    ui::Label& lblNonDelivery;
    ui::Label& lblStatusCaption;
    ui::Label& lblDeliveryStatus;
    ui::FlexGrid& msgDeliveryDetails;
    ui::Label& lblPost;
    ui::FlexGrid& msg;

private:
    void build();
    void numberEntered();
    void originEntered();
    void showPostCards(bool shown);
    // Whether the origin's lines were found; the delivery status of the
    // latest of them in `delivered`.
    bool fillRunsheetGrid(long long number, const std::string& origin, bool& delivered);
    void fillNonDeliveryGrid(long long number, const std::string& origin);
};

} // namespace despatchly::queries
