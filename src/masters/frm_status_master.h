#pragma once

// The status and remarks masters: one screen for the two short lists of
// texts the incoming-manifest lines offer (StatusMaster, RemarksMaster).
// The shared gStatusMasterKind chooses the list; every action reads it when
// it runs, and the captions follow it whenever the screen is shown.

#include <string>

#include "masters/master_frame.h"

namespace despatchly::masters {

// What differs between the two lists.
struct StatusKind {
    std::string kind;          // "Status" or "Remarks"
    std::string table, nameColumn;
    std::string title;         // caption after the company name, and the title label
    std::string listSql;       // the pick list in its own order
    std::string emptyMessage, emptyTitle;
    std::string printTitle, printHeading;
};
// The list gStatusMasterKind names; anything but "Remarks" is the statuses.
const StatusKind& CurrentStatusKind();

class frmStatusMaster : public MasterFrame {
public:
    frmStatusMaster(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::ListBox& lstStatusMaster;
    ui::Label& lblStatusID;
    ui::Label& lblStatusName;
    ui::Label& lblView;
    ui::Label& lblCancel;
    ui::TextBox& txtStatusId;
    ui::TextBox& txtStatusName;

private:
    void wireEvents();
    // The captions and labels of the current kind; a change of kind also
    // returns the screen to idle, so no entry of one list is saved into the
    // other.
    void followKind();
    void toIdle();
    void ShowList();
    void listEnter();
    void deletePicked(const std::string& name);
    void idEntered();
    void nameEntered();
    bool IsIdFree();
    bool IsNameFree();
    void LoadStatusId(const std::string& name);
    MasterPrintLayout printLayout() const;

    bool keyTakenForNew(db::Connection&) override { return false; }
    void insertRow(db::Connection& connection) override;
    void updateRow(db::Connection& connection) override;
    db::StoredQuery storedRow() const override;
    void keyTakenAtSave() override;
    std::vector<Required> requiredFields() override;

    std::string shownKind_;
    std::string currentName_;
};

} // namespace despatchly::masters
