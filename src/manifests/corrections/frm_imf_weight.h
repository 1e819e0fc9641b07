#pragma once

// frmImfWeight, "Incoming Manifest Weight Update": a branch's delivery areas
// with a tick each; the ticked ones take their cash-on-delivery weights from
// the incoming manifests.

#include "platform/ui/ui.h"

#include <string>

namespace despatchly::manifests {

class frmImfWeight : public ui::Form {
public:
    explicit frmImfWeight(ui::Application& app);

    ui::Label& lblTitle;
    ui::ComboBox& cboBranch;
    ui::ListBox& lstArea;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void WireEvents();
    void LoadWeightUpdateAreas(const std::string& branch);
    void Save();
};

// A line of the area list: the code in 10 characters, "-", the name in 30.
std::string WeightAreaLine(const std::string& code, const std::string& name);
// The area code a list line starts with.
std::string WeightAreaCode(const std::string& line);

} // namespace despatchly::manifests
