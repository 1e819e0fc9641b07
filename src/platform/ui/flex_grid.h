#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/packed_rows.h"

namespace despatchly::ui {

enum class CellAlign {
    LeftTop = 0, LeftCenter = 1, LeftBottom = 2,
    CenterTop = 3, CenterCenter = 4, CenterBottom = 5,
    RightTop = 6, RightCenter = 7, RightBottom = 8,
    General = 9,
};
enum class GridMerge { Never = 0, Free = 1, RestrictRows = 2, RestrictColumns = 3, RestrictAll = 4 };
enum class GridSelection { Free = 0, ByRow = 1, ByColumn = 2 };

// A flex grid: a table of text cells, the first FixedRows rows and FixedCols
// columns being headings. Row and Col are the current cell; setting them
// also sets RowSel and ColSel. The arrow keys, Page Up/Down, Home and End
// move the current cell among the non-fixed cells (RowColChange fires).
class FlexGrid : public Control {
public:
    FlexGrid(Form& form, std::string name, int index);

    int rows() const { return static_cast<int>(rows_.size()); }
    int cols() const { return cols_; }
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    // The cell's text, as a copy: the rows keep their texts packed.
    std::string textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, std::string text);
    // Writes `texts` into the row's cells from column 0, as one change;
    // cells past them keep theirs. More texts than columns throws and
    // changes nothing.
    void setRowTexts(int row, std::span<const std::string> texts);
    void setRowTexts(int row, std::span<const std::string_view> texts);
    // The current cell's text (as textMatrix).
    std::string text() const { return textMatrix(row_, col_); }
    void setText(std::string text) { setTextMatrix(row_, col_, std::move(text)); }
    // Bold of the current cell.
    bool cellFontBold() const;
    void setCellFontBold(bool bold);
    bool cellBold(int row, int col) const;
    // Back colour of the current cell; a cell never given one shows the
    // grid's own background.
    Color cellBackColor() const;
    void setCellBackColor(Color color);
    std::optional<Color> cellBack(int row, int col) const;
    // Fore (text) colour of the current cell; a cell never given one shows
    // the grid's own fore colour.
    Color cellForeColor() const;
    void setCellForeColor(Color color);
    std::optional<Color> cellFore(int row, int col) const;

    int row() const { return row_; }
    int col() const { return col_; }
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    void setRow(int row);
    void setCol(int col);
    void setRowSel(int row);
    void setColSel(int col);
    int topRow() const { return topRow_; }
    void setTopRow(int row);
    // How many rows fit below the fixed rows at the grid's height.
    int visibleRows() const;

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    CellAlign colAlignment(int col) const;
    void setColAlignment(int col, CellAlign align);

    GridMerge mergeCells() const { return merge_; }
    void setMergeCells(GridMerge mode) { assign(merge_, mode, Prop::Style); }
    bool mergeRow(int row) const;
    void setMergeRow(int row, bool on);
    bool mergeCol(int col) const;
    void setMergeCol(int col, bool on);
    // How many cells, starting at this one, show as one merged cell to the
    // right and downwards (1 when not merged). Only a cell that starts a
    // run reports its length; a cell inside a run reports 0.
    int mergedAcross(int row, int col) const;
    int mergedDown(int row, int col) const;

    // Whether the rows follow the scroll box while it is dragged (else
    // only when it is let go).
    bool scrollTrack() const { return scrollTrack_; }
    void setScrollTrack(bool on) { assign(scrollTrack_, on, Prop::Style); }

    GridSelection selectionMode() const { return selection_; }
    void setSelectionMode(GridSelection mode) { assign(selection_, mode, Prop::Style); }

    // Empties every cell; rows and columns stay.
    void clear();
    // Adds a row with tab-separated cell texts at `at` (-1: at the end).
    void addItem(const std::string& tabbedText, int at = -1);
    void removeItem(int row);
    // The selected cells as text: tabs between cells, CR between rows.
    std::string clip() const;
    // Places text into the selected cells from the top-left one: tabs move
    // to the next cell, CR (or CR LF) to the next row; text beyond the
    // selection is dropped and cells it does not reach keep theirs.
    void setClip(const std::string& text);

    std::function<void()> onRowColChange;
    std::function<void()> onSelChange;
    // The rows were scrolled (TopRow changed by the user); the current
    // cell stays where it was.
    std::function<void()> onScroll;

    // The user scrolled so that `topRow` is the first row below the fixed ones.
    void userScroll(int topRow);

    // The user clicked a cell (the current cell moves there, then Click).
    void userClickCell(int row, int col);
    void userDblClickCell(int row, int col);
    void keyDownDefault(int keyCode, int shift) override;

private:
    static constexpr int kDefaultRowHeight = 240;  // twips
    // What a cell may show besides its text.
    struct Look {
        bool bold = false;
        std::optional<Color> back;
        std::optional<Color> fore;
    };
    // A row holds no looks until one of its cells is given one, then one
    // for every column. Its texts are kept apart, in texts_.
    struct Row {
        std::unique_ptr<Look[]> looks;
        int height = kDefaultRowHeight;
        bool merge = false;
    };
    void checkCell(int row, int col) const;
    std::string_view cellText(int row, int col) const;
    template <class Text>
    void writeRowTexts(int row, std::span<const Text> texts);
    // Writes one checked cell without telling anyone.
    void putText(int row, int col, std::string_view text);
    const Look* look(int row, int col) const;
    Look& writableLook(int row, int col);
    void setCurrent(int row, int col, bool fireEvents);
    void scrollIntoView();
    bool sameHorizontally(int row, int col) const;
    bool sameVertically(int row, int col) const;

    std::vector<Row> rows_;
    // Row by row, as many texts as were written up to the last one; the
    // columns past them are empty.
    PackedRows texts_;
    std::string packing_;  // a row's texts being packed
    int cols_ = 2;
    int fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1, topRow_ = 1;
    std::vector<int> colWidths_;
    std::vector<CellAlign> colAlign_;
    std::vector<bool> mergeCols_;
    GridMerge merge_ = GridMerge::Never;
    GridSelection selection_ = GridSelection::Free;
    bool scrollTrack_ = false;
};

} // namespace despatchly::ui
