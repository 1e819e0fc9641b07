#pragma once

#include "common/lookup_statement.h"
#include "common/recordset_row_source.h"
#include "platform/ui/ui.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::common {

// What the two look-up windows share. The window runs the caller's
// statement on gMainConnection, lists its rows in three columns, lets the
// user narrow the list by typing the beginning of a value of the column the
// search options name (the database narrows it, on each key release), and
// hands the chosen row back in gLookupValue1 to gLookupValue3. A statement
// without rows shows no window. Ok and Enter take the current row, Cancel and
// Esc give three empty values, the close box leaves them as they were.
class LookupWindow : public ui::Form {
public:
    // One list column as the caller names it: the result column (it may
    // carry a table prefix, "AM.AREANAME") and its heading.
    struct ColumnArgument {
        std::string field;
        std::string heading;
    };

    // In tab order: the search box takes the focus when the window opens.
    ui::TextBox& txtSearch;
    ui::DataGrid& Grid;
    std::array<ui::OptionButton*, 3> OptSearch;
    ui::CommandButton& cmd_ok;
    ui::CommandButton& cmd_cancel;
    ui::Label& lblSearch;
    ui::Label& lblSearchOn;

protected:
    LookupWindow(ui::Application& app, std::string name, ui::Color background);

    // Lists the statement's rows and, when there are any, shows the window
    // modally until the user has chosen or cancelled. A failing statement
    // throws to the caller before anything is shown.
    void Run(LookupStatement query, const std::array<ColumnArgument, 3>& columns, const std::string& caption);

    // Sets each list column's result column, heading and width once rows are
    // found; the twins differ here.
    virtual void ArrangeColumns() = 0;
    // A list column: the result column it shows (a blank column without
    // one), its width in twips and its heading.
    void SetListColumn(int index, const std::optional<std::string>& resultColumn, int width, std::string heading);

    const ColumnArgument& Argument(int index) const { return arguments_.at(index); }
    // The result column a list column's field names, as the statement gives it.
    const std::optional<std::string>& ResultColumn(int index) const { return resultColumns_.at(index); }

private:
    void WireEvents();
    void Centre();
    int SearchColumn() const;
    void SearchKeyUp(int keyCode);
    void ReadList(const LookupStatement& statement);
    void FocusList();
    void Choose();
    void Cancel();

    std::array<ColumnArgument, 3> arguments_;
    std::array<std::optional<std::string>, 3> resultColumns_;
    LookupStatement full_;
    LookupStatement current_;
    std::shared_ptr<RecordsetRowSource> Data1;
};

// A heading as the list shows it once rows are found: trimmed and followed
// by one blank; an empty heading stays empty.
std::string ListHeading(const std::string& heading);

} // namespace despatchly::common
