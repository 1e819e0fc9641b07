#pragma once

// frmMF_ReceiverEntry, "Incoming Manifest Receiver Entry.": the hand-over of
// an incoming manifest, who gave it and who received it, by their employee
// barcodes, one row per day and manifest number.

#include "platform/ui/ui.h"

namespace despatchly::manifests {

class frmMF_ReceiverEntry : public ui::Form {
public:
    explicit frmMF_ReceiverEntry(ui::Application& app);

    ui::Label& lblTitle;
    ui::DatePicker& dtpTranDate;
    ui::TextBox& txtManifestNo;
    ui::TextBox& txtGivenBy;
    ui::TextBox& txtReceivedBy;
    ui::TextBox& txtRemarks;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void WireEvents();
    void New();
    void Save();
    void EnableBoxes(bool on);
};

} // namespace despatchly::manifests
