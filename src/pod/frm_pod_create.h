#pragma once

// frmPodCreate, "Dummy POD Entry": a dummy proof-of-delivery record for a
// consignment that came without a number, numbered from the server's
// "DUMMY POD" series or typed, printed as a slip and, when a run sheet
// screen opened it, handed back into that screen's boxes.

#include "common/dummy_pod_opener.h"
#include "platform/ui/ui.h"

#include <filesystem>
#include <optional>
#include <string>

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::pod {

class frmPodCreate : public ui::Form, public common::DummyPodEntry {
public:
    frmPodCreate(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder = {});

    void OpenedBy(const common::DummyPodOpener& opener) override { opener_ = opener; }

    ui::Label& lblTitle;
    ui::DatePicker& dtpPodCreateDate;
    ui::CheckBox& chkAutogenerate;
    ui::TextBox& txtOrigin;
    ui::TextBox& txtWeight;
    ui::TextBox& txtNoOfPcs;
    ui::TextBox& txtConsignmentNo;
    ui::TextBox& txtFromAddress1;
    ui::TextBox& txtFromAddress2;
    ui::TextBox& txtFromAddress3;
    ui::TextBox& txtToAddress1;
    ui::TextBox& txtToAddress2;
    ui::TextBox& txtToAddress3;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdReturn;
    ui::CommandButton& cmdReprint;
    ui::Frame& fraReprint;
    ui::TextBox& txtRePrint;

private:
    void LayOut();
    void Wire();
    void WireAddress(ui::TextBox& box, ui::Control& next, ui::Control& up, const char* blankMessage);
    void EnableEntryFields(bool enabled);
    void ClearEntryFields();
    void CancelPodEntry();
    void New();
    void OriginEntered();
    void PiecesEntered();
    void ConsignmentEntered();
    bool NumberIsTaken(std::int64_t number);
    void Save();
    bool SaveChecks();
    void Refuse(const std::string& message, ui::Control& field);
    void HandBack();
    void Reprint();

    gfx::Printers& printers_;
    std::optional<common::DummyPodOpener> opener_;
};

} // namespace despatchly::pod
