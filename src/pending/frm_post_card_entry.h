#pragma once

// The post card register of the month (PostCardEntry): a row for each post
// card sent to an undelivered consignment's consignee, with the branch, the
// post card reason and the non-delivery reason by name. New adds rows; Edit,
// Delete and Print work on the rows of a period listed in a grid.

#include <chrono>
#include <string>
#include <vector>

#include "masters/master_frame.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"

namespace despatchly::pending {

class frmPostCardEntry : public masters::MasterFrame {
public:
    frmPostCardEntry(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Splits the consignment box at its first digit into the origin and the
    // number.
    void SeparateFunction();
    void SetPostCardButtons(bool idle) { SetButtonState(idle); }
    void EnablePostCardFields(bool enabled);
    void FormatPostCardGrid();
    void LoadPostCardGrid();

    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblConsignmentNo;
    ui::TextBox& txtConsignmentNo;
    ui::Label& lblBCode;
    ui::ComboBox& cboBCode;
    ui::Label& lblPostReason;
    ui::ComboBox& cboPostReason;
    ui::Label& lblNonDelReason;
    ui::ComboBox& cboNonDelReason;
    ui::Frame& fraList;
    ui::Label& lblFrom;
    ui::DatePicker& DTPFrom;
    ui::Label& lblTo;
    ui::DatePicker& DTPTo;
    ui::FlexGrid& msgArea;
    ui::Label& lblCancel;

private:
    void build();
    void wireEvents();
    void clearFields();
    void toIdle();
    void showList(std::string_view mode);
    void hideList();
    void gridEnter();
    // One row of the list, as it was read.
    struct Listed {
        long long id;
        std::chrono::local_days day;
        std::string consignment, branch, postCardReason, nonDeliveryReason;
    };
    // The grid row's values into the entry fields; null (and told) when the
    // row lists no post card.
    const Listed* loadPicked(int row);
    void deletePicked(int row);
    void printList();
    void save();
    db::Params period() const;

    std::vector<Required> requiredFields() override;
    bool readyForSave() override;
    // Nothing keeps a consignment to one card a date: no key to be taken.
    bool keyTakenForNew(db::Connection&) override { return false; }
    void keyTakenAtSave() override {}
    void insertRow(db::Connection& connection) override;
    void updateRow(db::Connection& connection) override;
    db::StoredQuery storedRow() const override;
    std::string updatedMessage() const override;

    std::string origin_, number_;
    // The listed rows, from grid row 1.
    std::vector<Listed> listed_;
    // The row loaded for editing; 0 when none.
    long long pickedId_ = 0;
    // Whether the last update found its row.
    bool updateFound_ = false;
};

} // namespace despatchly::pending
