#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/edit_buffer.h"

namespace despatchly::ui {

enum class SpreadCellType { Text, Number, Date, CheckBox, ComboBox, Button };

// A spreadsheet grid: cells addressed by column and row, both counted from
// 1 (row 0 and column 0 are the headings). A cell is written and read
// through the active cell (ActiveCol, ActiveRow, Text), as the screens did.
// Typing in an unlocked cell enters edit mode (EditMode fires with start),
// Enter or a move leaves it (EditMode with end and whether the text
// changed). A click on a button or check box cell fires ButtonClicked; a
// check box cell is edited by the click itself, between an EditMode start
// and an EditMode end. A check box keeps whatever value the program sets
// (1, -1, 0 ...); a user's click clears a set box (any value but 0 or
// empty) and sets a clear one to 1.
class SpreadGrid : public Control {
public:
    SpreadGrid(Form& form, std::string name, int index);

    int maxRows() const { return maxRows_; }
    void setMaxRows(int rows);
    int maxCols() const { return maxCols_; }
    void setMaxCols(int cols);

    int activeCol() const { return col_; }
    int activeRow() const { return row_; }
    void setActiveCol(int col);
    void setActiveRow(int row);
    void setActiveCell(int col, int row);

    // The active cell.
    std::string text() const { return cellText(col_, row_); }
    void setText(std::string text) { setCellText(col_, row_, std::move(text)); }
    SpreadCellType cellType() const { return cellType(col_, row_); }
    void setCellType(SpreadCellType type) { setCellType(col_, row_, type); }
    bool locked() const { return locked(col_, row_); }
    void setLocked(bool on) { setLocked(col_, row_, on); }
    // Combo box cells: the items (tab-separated, as set at design) and the
    // chosen one.
    std::vector<std::string> typeComboItems() const { return comboItems(col_, row_); }
    void setTypeComboItems(std::vector<std::string> items) { setComboItems(col_, row_, std::move(items)); }
    int typeComboIndex() const { return comboIndex(col_, row_); }
    void setTypeComboIndex(int i) { setComboIndex(col_, row_, i); }

    std::string cellText(int col, int row) const;
    void setCellText(int col, int row, std::string text);
    // Writes a row's cells from column 1 on, one text a column, as
    // setCellText would each, in one change (a report's row as it is read).
    void setRowTexts(int row, std::span<const std::string> texts);
    // The cell read as a number: the number its text begins with (blanks
    // skipped), 0 when it begins with none.
    double cellNumber(int col, int row) const;
    // Empties the text and box value of every cell below the heading row
    // and right of the heading column; types, locks and lists stay.
    void clearCells();
    // The type every cell of the column has unless given one of its own.
    void setColumnCellType(int col, SpreadCellType type);
    // Number cells keep a value put in rounded to two decimals within
    // +-9999999999.99 and show it so ("12.50"); an empty text stays empty.
    // The program's values are held to that range; an edit of the user's
    // beyond it is refused (see onNumberTooLarge).
    static constexpr double kNumberBound = 9999999999.99;
    // Date cells keep a day from 1 January 1990 to 31 December 2100 as
    // "dd/mm/yyyy"; a text that is no such day (written d/m/yyyy with "/",
    // "-" or "." between) leaves the cell empty.
    static constexpr int kFirstDateYear = 1990, kLastDateYear = 2100;
    // Deletes a row: the rows below move up and the sheet has one row fewer.
    void deleteRow(int row);
    // Every row's height (twips); 0: the front end's own.
    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int twips) { assign(rowHeight_, twips, Prop::Layout); }
    SpreadCellType cellType(int col, int row) const;
    void setCellType(int col, int row, SpreadCellType type);
    bool locked(int col, int row) const;
    void setLocked(int col, int row, bool on);
    // Locked cells refuse edits only while the sheet is protected.
    bool protect() const { return protect_; }
    void setProtect(bool on) { assign(protect_, on, Prop::Style); }
    // The whole sheet locked against the user: no cell is edited, no box
    // ticked.
    bool sheetLocked() const { return sheetLocked_; }
    void setSheetLocked(bool on) { assign(sheetLocked_, on, Prop::Style); }
    std::vector<std::string> comboItems(int col, int row) const;
    void setComboItems(int col, int row, std::vector<std::string> items);
    int comboIndex(int col, int row) const;
    void setComboIndex(int col, int row, int i);
    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // The selected block (first and last column and row).
    struct Block {
        int col = 1, row = 1, col2 = 1, row2 = 1;
    };
    Block selection() const { return selection_; }
    void setSelection(int col, int row, int col2, int row2);
    void clearRange(int col, int row, int col2, int row2);

    bool isEditing() const { return editing_.has_value(); }
    // What has been typed into the active cell so far while it is edited.
    const std::string& editText() const;

    std::function<void(int col, int row, bool starting, bool changeMade)> onEditMode;
    // An edit of a number cell ended on a number beyond kNumberBound: the
    // cell keeps the text it had, and this fires in place of onChange and
    // the end of onEditMode.
    std::function<void(int col, int row)> onNumberTooLarge;
    std::function<void(int col, int row)> onButtonClicked;
    std::function<void(int col, int row)> onChange;
    std::function<void(int col, int row, int newCol, int newRow, bool& cancel)> onLeaveCell;

    // Moves the active cell as the user's keys do: editing ends first, and
    // LeaveCell may refuse the move (false).
    bool moveTo(int col, int row);

    void userClickCell(int col, int row);
    void userEditCell(int col, int row, const std::string& text);
    void userPickComboItem(int col, int row, int item);
    void keyDownDefault(int keyCode, int shift) override;
    void keyPressDefault(int keyAscii) override;

private:
    // What a cell holds besides its text; most cells have none of their own.
    struct Attributes {
        SpreadCellType type = SpreadCellType::Text;
        bool typeSet = false;  // else the column's type
        bool locked = false;
        std::vector<std::string> items;
        int comboIndex = -1;
    };
    const Attributes* attributes(int col, int row) const;
    Attributes& attributesRef(int col, int row);
    SpreadCellType typeOf(int col, int row, const Attributes* a) const;
    // One row's texts in one buffer, column after column (column 0 the
    // row's heading), each its length and then its characters; the columns
    // past the last one written are empty.
    class RowTexts {
    public:
        std::string_view text(std::size_t col) const;
        void set(std::size_t col, std::string_view text);
        // Keeps the first `columns` columns.
        void truncate(std::size_t columns);
        // Empties the columns from `first` to `last`.
        void clear(std::size_t first, std::size_t last);
        // Room for `bytes` of lengths and texts in all.
        void reserve(std::size_t bytes);

    private:
        // Where column `col` (one written) begins in cells_.
        std::size_t offset(std::size_t col) const;

        std::string cells_;
        std::uint32_t columns_ = 0;
    };
    // Writes one checked cell, normalised to its type, without telling anyone.
    void putText(int col, int row, std::string_view text);
    void checkCell(int col, int row) const;
    bool editable(int col, int row) const;
    void beginEdit();
    void endEdit();

    int maxRows_ = 100, maxCols_ = 10;
    int col_ = 1, row_ = 1;
    bool protect_ = true;
    bool sheetLocked_ = false;
    int rowHeight_ = 0;
    std::map<int, SpreadCellType> columnTypes_;
    // The texts row by row (row 0 the headings); a row holds nothing until
    // one of its cells is written, so a sheet grows by a row in constant
    // time.
    std::vector<RowTexts> texts_ = std::vector<RowTexts>(maxRows_ + 1);
    // By row, then column.
    std::map<std::pair<int, int>, Attributes> attributes_;
    std::map<int, int> colWidths_;
    Block selection_;
    std::optional<EditBuffer> editing_;
    std::string textBeforeEdit_;
};

} // namespace despatchly::ui
