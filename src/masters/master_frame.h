#pragma once

// The frame every master screen shares: the six buttons and the mode they
// set, the browse and ready states of the buttons, the window's caption and
// background, the save of one row in a transaction with its stamps, the
// delete of one row and the printed list.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "masters/master_print.h"
#include "platform/db/lost_commit.h"
#include "platform/db/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"

namespace despatchly::db {
class Connection;
class DbError;
}
namespace despatchly::gfx {
class Printers;
}

namespace despatchly::masters {

// The mode the buttons set; nothing resets it.
inline constexpr std::string_view kModeNew = "New";
inline constexpr std::string_view kModeEdit = "Edit";
inline constexpr std::string_view kModeDelete = "Delete";
inline constexpr std::string_view kModePrint = "Print";

// The PC clock's date and time to the second: the stamp of a row written now
// by the masters that stamp with the workstation's time. Those stamped with
// the server's time write SERVER_NOW() in their statements.
db::DateTime StampNow(const ui::Application& app);

// The typed key in upper case (ASCII letters only).
void ToUpperKey(int& keyAscii);

// The trimmed text of a list or combo box's current entry; empty when none.
std::string CurrentEntry(const ui::ListControl& list);
// Selects the first entry whose trimmed text equals `text`; false (the
// selection kept) when none does.
bool SelectEntry(ui::ListControl& list, std::string_view text);

// What a failed save or delete tells: a lost connection (or a save whose
// outcome is unknown) as such, as every screen does; a statement the server
// refused, which rolled the transaction back, as `problem` ("Problem in
// Insert and Update") under `title`.
void TellSaveFailure(ui::Application& app, const db::DbError& error, const char* problem, const std::string& title);

class MasterFrame : public ui::Form {
public:
    ui::Label& lblTitle;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdEdit;
    ui::CommandButton& cmdSave;
    ui::CommandButton& cmdDelete;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReturn;

    const std::string& mode() const { return mode_; }

    struct Settings {
        std::string formName;
        std::string title;             // after the company name and " - " in the caption
        bool printFollowsState = true; // "&Print" takes part in SetButtonState
        MasterPrintMessages printMessages;
        // A key the table refuses in mode "Edit" is told as the duplicate it
        // is (keyTakenAtSave), as in mode "New"; otherwise it is a failed save.
        bool editRefusalIsDuplicate = false;
        // "BackScreen.jpg" of the program folder as the window's background.
        bool backgroundPicture = true;
        // False: the caption is the title alone.
        bool companyInCaption = true;
    };

protected:
    MasterFrame(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                Settings settings);

    // "&New", "&Edit", "&Delete" (and "&Print" where it follows) get `browse`,
    // "&Save" the opposite; "E&xit" stays enabled.
    void SetButtonState(bool browse);
    // The browse state with the focus on "&New".
    void toBrowse();
    void setMode(std::string_view mode) { mode_ = std::string(mode); }
    bool inMode(std::string_view mode) const { return mode_ == mode; }
    bool editing() const { return inMode(kModeNew) || inMode(kModeEdit); }

    // The caption and the background picture, for the Load of the window.
    void loadFrame();
    // Fills a branch list with the distinct branch codes of the branch table.
    void fillBranchCodes(ui::ListControl& list);

    // Saves the screen's row in one transaction on the main connection: in
    // mode "New" after checking inside it that the key is still free, in
    // mode "Edit" under the old key. The user hears of a save only once it is
    // committed; a commit whose answer the lost connection took is read back
    // (storedRow) and told as the save it was. A statement that failed shows
    // "Problem in Insert and Update", a lost connection is told as such, and
    // either leaves the data as it was.
    enum class SaveOutcome { Saved, NothingToSave, KeyTaken, Failed };
    SaveOutcome saveRow();
    // The screen's own checks before anything is written; it shows what is
    // wrong itself. False stops the save.
    virtual bool readyForSave() { return true; }
    // What no row is saved without: its code and its name (the name alone
    // where the table has no code to type), and any further field the
    // screen asks for first, in the order asked: each field, its text and
    // what a blank one tells. Every save checks them before readyForSave.
    // The row's key is a code: one that does not show as what it holds
    // (IsVisibleCode) is refused as a blank one.
    struct Required {
        ui::Control& field;
        std::string text;
        std::string prompt;
        bool key = false;
    };
    virtual std::vector<Required> requiredFields() = 0;
    // What the screen writes; called inside the transaction.
    virtual bool keyTakenForNew(db::Connection& connection) = 0;
    virtual void insertRow(db::Connection& connection) = 0;
    virtual void updateRow(db::Connection& connection) = 0;
    // A select that finds the screen's row as its save writes it.
    virtual db::StoredQuery storedRow() const = 0;
    // What a committed save in mode "Edit" tells.
    virtual std::string updatedMessage() const { return "Successfully Updated"; }
    // The table refused the key: taken between the check on the code box and
    // the save (mode "New", or mode "Edit" where the screen says so).
    virtual void keyTakenAtSave() = 0;

    // Deletes one row with a statement of the screen; `rowSql`, with the
    // same parameters, selects the row while it is there, which tells a
    // commit whose answer was lost. A refusal is shown and the data stays
    // whole. True when the row was deleted.
    bool deleteRow(std::string_view sql, std::string_view rowSql, const db::Params& params);

    // Reads the rows to print and prints them; "Records Not Found" for an
    // empty table. True when the print reached its end (or nothing was to be
    // printed).
    bool printRows(std::string_view sql, const MasterPrintLayout& layout);

    // Messages titled with the company name.
    void inform(const std::string& prompt);
    // A field to fill: the prompt (titled with the application title), then
    // the focus there when it can take it.
    void askFor(const std::string& prompt, ui::Control& field);

    gfx::Printers& printers_;

private:
    // Every required field filled; else the first blank one is asked for.
    bool requiredGiven();

    std::filesystem::path programFolder_;
    Settings settings_;
    std::string mode_;
};

} // namespace despatchly::masters
