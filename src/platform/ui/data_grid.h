#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/edit_buffer.h"
#include "platform/ui/row_source.h"

namespace despatchly::ui {

struct DataGridColumn {
    std::string caption;
    std::string dataField; // the source column it shows (letter case ignored)
    int width = 1500;      // twips
    // Empty, a number format ("0", "0.00", "#,##0.00") or a date format
    // ("dd-MMM-yyyy") applied to values the source gives as ISO dates.
    std::string format;
    bool locked = false;
};

// A grid bound to a row source. Binding gives one column per source
// column, captioned with its name; screens then set captions, fields and
// widths. Row is the current row (-1 when there is none). Typing in a cell
// edits it; Enter, a move to another cell or commitEdit() takes the change:
// BeforeColUpdate may cancel it (the cell keeps being edited), otherwise the
// source is written and AfterColUpdate fires. Esc drops the edit.
class DataGrid : public Control {
public:
    DataGrid(Form& form, std::string name, int index);

    void setRowSource(std::shared_ptr<RowSource> source);
    RowSource* rowSource() const { return source_.get(); }
    // Reads the source again; the current row stays when it still exists.
    void refresh();

    int columnCount() const { return static_cast<int>(columns_.size()); }
    DataGridColumn& column(int i);
    const DataGridColumn& column(int i) const;
    void setColumn(int i, DataGridColumn column);
    void setColumnCount(int n);

    int rowCount() const { return source_ ? source_->rowCount() : 0; }
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    int firstRow() const { return firstRow_; }
    int visibleRows() const;
    int rowHeight() const { return rowHeight_; }

    // A cell as shown (formatted); empty for a null.
    std::string cellText(int row, int col) const;
    // The current row's cell of a column; error 6148 when there is no
    // current row (an empty grid).
    std::string columnText(int col) const;

    bool isEditing() const { return editing_.has_value(); }
    const std::string& editText() const;
    void commitEdit();
    void cancelEdit();

    std::function<void(int col, const std::string& oldValue, bool& cancel)> onBeforeColUpdate;
    std::function<void(int col)> onAfterColUpdate;
    std::function<void()> onRowColChange;

    void userClickCell(int row, int col);
    void userDblClickCell(int row, int col);
    // The user typed a whole new value into a cell and left it.
    void userEditCell(int row, int col, const std::string& text);
    void keyDownDefault(int keyCode, int shift) override;
    void keyPressDefault(int keyAscii) override;

private:
    int sourceColumn(int col) const;
    void moveTo(int row, int col);
    void scrollIntoView();

    std::shared_ptr<RowSource> source_;
    std::vector<DataGridColumn> columns_;
    int row_ = -1, col_ = 0, firstRow_ = 0;
    int rowHeight_ = 255;
    std::optional<EditBuffer> editing_;
};

// A value formatted for display: numbers by "0.00"-style patterns, ISO dates
// by date picker formats; other values unchanged.
std::string formatValue(const std::string& value, const std::string& format);

} // namespace despatchly::ui
