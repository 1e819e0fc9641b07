#pragma once

// The cargo rate master: for each branch its rate type and the delivery,
// service and transport rates per kilogram of cargo classed Local and of
// cargo classed Others (CargoMaster), added, changed and deleted here,
// listed in a grid and printed as a rate list on "VKM3".

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/gfx/printers.h"
#include "platform/ui/ui.h"

namespace despatchly::cargo {

class frmCargoMas : public ui::Form {
public:
    enum class Mode { New, Edit, Delete, Print };

    frmCargoMas(ui::Application& app, gfx::Printers& printers);

    void Load_BranchCode();
    void load_BranchName();
    void LoadCargoRateGrid();
    void FormatCargoRateGrid();
    void LockLocalRateFields() { lockRates(true, true); }
    void UnlockLocalRateFields() { lockRates(true, false); }
    void LockOtherRateFields() { lockRates(false, true); }
    void UnlockOtherRateFields() { lockRates(false, false); }
    void ClearRateFields();
    void ResetCargoRateEntry();
    Mode mode() const { return mode_; }

    ui::Label& lblHeading;
    ui::Label& lblBranchCode;
    ui::ComboBox& cboBCode;
    ui::Label& lblBranchName;
    ui::Label& lblBName;
    ui::Label& lblRateType;
    ui::OptionButton& Option1;
    ui::OptionButton& Option2;
    ui::OptionButton& Option3;
    ui::Label& lblLocal;
    ui::Label& lblOther;
    ui::Label& lblDelivery;
    ui::Label& lblService;
    ui::Label& lblTransport;
    ui::TextBox& txtLocalDelivery;
    ui::TextBox& txtLocalService;
    ui::TextBox& txtLocalTransport;
    ui::TextBox& txtOtherDelivery;
    ui::TextBox& txtOtherService;
    ui::TextBox& txtOtherTransport;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdDelete;
    ui::CommandButton& cmdReturn;
    ui::Frame& fraCargo;
    ui::FlexGrid& msgCargo;

private:
    void build();
    void wireEvents();
    void wireKeys();
    void lockRates(bool local, bool locked);
    void optionLeft(ui::OptionButton& option);
    void pickRow();
    void Save();
    void saveNew(const std::string& code, const std::string& type);
    void saveEdit(const std::string& code, const std::string& type);
    void saveDelete(const std::string& code);
    void printRateList();
    ui::OptionButton* chosenOption();

    gfx::Printers& printers_;
    Mode mode_ = Mode::New;
};

} // namespace despatchly::cargo
