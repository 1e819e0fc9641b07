#pragma once

// The master screens that choose a row from a list of names (reasons,
// parties): "&Edit" and "&Delete" show the list ordered by name, Enter on
// it picks the row to edit or deletes it after asking with its name;
// "&Print" prints at once. F3 in the code box shows the list in any mode.

#include <string>

#include "masters/master_frame.h"

namespace despatchly::masters {

class ListMasterFrame : public MasterFrame {
public:
    ui::ListBox& list;
    ui::Label& lblView;
    ui::Label& lblCancel;
    ui::Label& lblCode;
    ui::Label& lblName;
    ui::TextBox& codeBox;
    ui::TextBox& nameBox;

    struct Layout {
        Settings frame;
        std::string titleLabel;
        std::string listName, codeBoxName, nameBoxName;
        std::string codeLabel, nameLabel;
        std::string emptyMessage, emptyTitle;  // "&Edit" or "&Delete" on an empty table
        std::string duplicateMessage;
        // All rows ordered by name, with the name and code columns named
        // below; the rows of one code; the delete of one code; the print.
        std::string listSql, existsSql, deleteSql, printSql;
        std::string codeColumn, nameColumn;
    };

protected:
    ListMasterFrame(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder, Layout layout);

    // "&New" after the mode and the buttons are set.
    virtual void startNew() = 0;
    // The further fields of the row picked for editing (the code and name
    // boxes are filled); the focus then goes to the code box.
    virtual void pickRow(const std::string& code) = 0;
    // Where Up arrow on "&Save" goes.
    virtual ui::Control& aboveSave() = 0;
    virtual MasterPrintLayout printLayout() const = 0;

    void LoadList();
    // Esc in a field: the browse buttons, the focus on "&New".
    bool cancelled(int keyAscii);
    // Shows "F3 - View" (and "Esc - Cancel") while a box has the focus.
    void showHintsWhileFocused(ui::TextBox& box, bool withCancel, bool hideBothWhenLeft);

    bool keyTakenForNew(db::Connection& connection) override;
    void keyTakenAtSave() override;
    std::vector<Required> requiredFields() override;

    const Layout& layout() const { return layout_; }
    const std::string& oldCode() const { return oldCode_; }

private:
    void wireEvents();
    void choose(std::string_view mode);
    void listEnter();
    void deletePicked(const std::string& code, const std::string& name);
    // A code entered: the duplicate check in mode "New", then the name box.
    void codeAccepted();
    bool codeExists(db::Connection& connection) const;

    Layout layout_;
    std::string oldCode_;
};

} // namespace despatchly::masters
