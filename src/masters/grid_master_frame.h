#pragma once

// The master screens that choose a row from a grid (areas, staff): a code
// box, a name box and the branch list, then the screen's further fields;
// "&Edit", "&Delete" and "&Print" show the grid, and Enter on it picks the
// row to edit, deletes it after asking, or prints the whole table.

#include <string>
#include <vector>

#include "masters/master_frame.h"
#include "platform/db/recordset.h"
#include "platform/ui/flex_grid.h"

namespace despatchly::masters {

class GridMasterFrame : public MasterFrame {
public:
    ui::Label& lblCode;
    ui::Label& lblName;
    ui::Label& lblBranch;
    ui::TextBox& codeBox;
    ui::TextBox& nameBox;
    ui::ComboBox& cboBCode;
    ui::FlexGrid& msgArea;

    struct GridColumn {
        std::string heading;
        int width = 1200;
        ui::CellAlign align = ui::CellAlign::LeftCenter;
    };
    struct Layout {
        Settings frame;
        std::string titleLabel;
        std::string codeBoxName, nameBoxName;
        std::string codeLabel, nameLabel;
        int codeLength = 10, nameLength = 30;
        int serialWidth = 600;            // of the "S.No" column
        std::vector<GridColumn> columns;  // after "S.No"
        std::string duplicateMessage;
        // Statements: all rows for the grid and for the print; the rows of one
        // key (one parameter) for the duplicate check; the delete of one key.
        std::string gridSql, printSql, existsSql, deleteSql;
        // The print: report title, code and name headings, and the columns
        // printed in each line.
        std::string reportTitle, codeHeading, nameHeading;
        std::string codeColumn, nameColumn;
    };

protected:
    GridMasterFrame(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                    Layout layout);

    // The grid's cells after "S.No" for one table row.
    virtual std::vector<std::string> gridCells(const db::Recordset& row) const = 0;
    // The key as the statements take it; throws std::invalid_argument when
    // the text is not a valid key.
    virtual db::Value keyValue(const std::string& code) const = 0;
    // The picked grid row's key (the code as shown) and further fields.
    virtual void pickRow(int row) = 0;
    // A typed key of the code or name box, already in upper case; Esc never
    // reaches these.
    virtual void codeKey(int& keyAscii) = 0;
    virtual void nameKey(int& keyAscii) = 0;
    // Enter in the code box with a code typed.
    virtual void codeEntered() = 0;
    // Enter in the branch list with a branch picked: the ready state unless
    // the screen has further fields.
    virtual void branchEntered() { readyToSave(); }
    // Load of the window, after the frame's own steps.
    virtual void loadFurther() {}
    // After a save was committed and announced.
    virtual void afterSave() {}

    void SetFieldState(bool on);
    void LoadGrid();
    void FormatGrid(std::size_t rows);
    // The buttons in the ready state with the focus on "&Save".
    void readyToSave();
    // Whether a row with this key exists, on the main connection.
    bool codeExists(db::Connection& connection, const std::string& code) const;

    bool keyTakenForNew(db::Connection& connection) override;
    void keyTakenAtSave() override;
    std::vector<Required> requiredFields() override;

    const Layout& layout() const { return layout_; }

private:
    void wireEvents();
    void onLoadWindow();
    void onActivateWindow();
    void clearCodeAndName();
    void chooseFromGrid(std::string_view mode);
    void gridEnter();
    void deletePicked();
    void save();
    MasterPrintLayout printLayout() const;

    Layout layout_;
};

} // namespace despatchly::masters
