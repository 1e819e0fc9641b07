#include "common/lookup_window.h"

#include "common/database_failure.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/error.h"

#include <utility>

namespace despatchly::common {

namespace {

constexpr int kWindowWidth = 7800;
constexpr int kWindowHeight = 5700;

// The pointer shows the wait cursor while the list is first read, also when
// the statement fails.
class WaitPointer {
public:
    explicit WaitPointer(ui::Application& app) : app_(app) { app_.setMousePointer(ui::MousePointer::Hourglass); }
    ~WaitPointer() { app_.setMousePointer(ui::MousePointer::Default); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    ui::Application& app_;
};

db::Connection& MainConnection() {
    if (!gMainConnection)
        throw db::DbError(db::DbError::Code::Usage, "The monthly database is not open.");
    return *gMainConnection;
}

std::vector<std::string> ResultColumnsOf(const db::Recordset& rows) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < rows.fieldCount(); ++i) names.push_back(rows.fieldName(i));
    return names;
}

bool IsListMoveKey(int keyCode) {
    return keyCode == ui::key::Up || keyCode == ui::key::Down || keyCode == ui::key::PageUp ||
           keyCode == ui::key::PageDown;
}

} // namespace

std::string ListHeading(const std::string& heading) {
    if (heading.empty()) return heading;
    return Trim(heading) + " ";
}

LookupWindow::LookupWindow(ui::Application& app, std::string name, ui::Color background)
    : ui::Form(app, std::move(name)),
      txtSearch(add<ui::TextBox>("txtSearch")),
      Grid(add<ui::DataGrid>("Grid")),
      OptSearch{&add<ui::OptionButton>("OptSearch", 0), &add<ui::OptionButton>("OptSearch", 1),
                &add<ui::OptionButton>("OptSearch", 2)},
      cmd_ok(add<ui::CommandButton>("cmd_ok")),
      cmd_cancel(add<ui::CommandButton>("cmd_cancel")),
      lblSearch(add<ui::Label>("lblSearch")),
      lblSearchOn(add<ui::Label>("lblSearchOn")) {
    setCaption("Help");
    setBackColor(background);
    setKeyPreview(true);
    move(0, 0, kWindowWidth, kWindowHeight);

    Grid.move(120, 120, 7440, 3300);
    lblSearchOn.setCaption("Search on");
    lblSearchOn.move(120, 3540, 1000, 255);
    for (int i = 0; i < 3; ++i) OptSearch[i]->move(1200 + i * 2100, 3510, 2000, 300);
    lblSearch.setCaption("Type in your search");
    lblSearch.move(120, 3960, 1800, 255);
    txtSearch.move(2000, 3930, 5560, 315);
    cmd_ok.setCaption("&Ok");
    cmd_ok.move(4800, 4560, 1215, 375);
    cmd_cancel.setCaption("&Cancel");
    cmd_cancel.move(6345, 4560, 1215, 375);
    WireEvents();
}

void LookupWindow::WireEvents() {
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Escape) {
            keyCode = 0;
            Cancel();
        } else if (keyCode == ui::key::Up || keyCode == ui::key::Down) {
            FocusList();
        }
    };
    // Every key but the list's own moves goes back to the search box, Enter
    // too: Ok is pressed from the search box alone.
    Grid.onKeyDown = [this](int& keyCode, int) {
        if (!IsListMoveKey(keyCode) && txtSearch.canFocusNow()) txtSearch.setFocus();
    };
    Grid.onDblClick = [this] {
        if (Grid.row() >= 0 && !Trim(Grid.cellText(Grid.row(), Grid.col())).empty()) Choose();
    };
    txtSearch.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return) {
            keyCode = 0;
            Choose();
        }
    };
    txtSearch.onKeyPress = [](int& keyAscii) { FilterUpperKey(keyAscii); };
    txtSearch.onKeyUp = [this](int& keyCode, int) { SearchKeyUp(keyCode); };
    cmd_ok.onClick = [this] { Choose(); };
    cmd_cancel.onClick = [this] { Cancel(); };
}

void LookupWindow::Run(LookupStatement query, const std::array<ColumnArgument, 3>& columns,
                       const std::string& caption) {
    std::optional<WaitPointer> wait(std::in_place, app());
    arguments_ = columns;
    full_ = std::move(query);
    current_ = full_;
    txtSearch.setText({});
    for (int i = 0; i < 3; ++i) OptSearch[i]->setCaption(columns[i].heading);
    OptSearch[0]->setValue(true);

    db::Connection& connection = MainConnection();
    Data1 = std::make_shared<RecordsetRowSource>([this, &connection] {
        return connection.query(current_.sql, current_.params);
    });
    if (Data1->rowCount() == 0) return;

    const auto names = ResultColumnsOf(Data1->recordset());
    for (int i = 0; i < 3; ++i) {
        resultColumns_[i] = ResolveLookupColumn(names, columns[i].field);
        // A column the statement does not give cannot be searched.
        OptSearch[i]->setEnabled(resultColumns_[i].has_value());
    }
    Grid.setRowSource(Data1);
    Grid.setColumnCount(3);
    for (int i = 0; i < 3; ++i) {
        ui::DataGridColumn blank;
        blank.caption = columns[i].heading;
        blank.locked = true;
        Grid.setColumn(i, std::move(blank));
    }
    ArrangeColumns();
    setCaption(caption + " - Help ");
    Centre();
    wait.reset();
    show(ui::ShowMode::Modal);
}

void LookupWindow::SetListColumn(int index, const std::optional<std::string>& resultColumn, int width,
                                 std::string heading) {
    ui::DataGridColumn column = Grid.column(index);
    column.dataField = resultColumn.value_or(std::string{});
    column.width = width;
    column.caption = std::move(heading);
    Grid.setColumn(index, std::move(column));
}

void LookupWindow::Centre() {
    setTop(app().screenHeight() / 2 - height() / 2);
    setLeft(app().screenWidth() / 2 - width() / 2);
}

int LookupWindow::SearchColumn() const {
    for (int i = 0; i < 3; ++i)
        if (OptSearch[i]->value()) return i;
    return 0;
}

void LookupWindow::SearchKeyUp(int keyCode) {
    if (keyCode == ui::key::F2 || keyCode == ui::key::F8) return;
    if (keyCode == ui::key::Control || IsListMoveKey(keyCode)) {
        FocusList();
        ReadList(current_);
        return;
    }
    const auto& column = resultColumns_[SearchColumn()];
    LookupStatement next = txtSearch.text().empty() || !column
                               ? full_
                               : NarrowLookupStatement(full_, *column, txtSearch.text());
    // A list left empty by the last search shows everything again first.
    if (Grid.row() < 0) next = full_;
    ReadList(next);
}

void LookupWindow::ReadList(const LookupStatement& statement) {
    const LookupStatement before = std::exchange(current_, statement);
    try {
        Grid.refresh();
    } catch (const db::DbError& e) {
        current_ = before;
        TellDatabaseFailure(app(), e);
    }
}

void LookupWindow::FocusList() {
    if (!Grid.hasFocus() && Grid.canFocusNow()) Grid.setFocus();
}

void LookupWindow::Choose() {
    try {
        std::array<std::string, 3> chosen;
        for (int i = 0; i < 3; ++i) chosen[i] = Grid.columnText(i);
        gLookupValue1 = std::move(chosen[0]);
        gLookupValue2 = std::move(chosen[1]);
        gLookupValue3 = std::move(chosen[2]);
    } catch (const ui::UiError& e) {
        // An emptied list has no current row to give.
        if (e.number() == ui::error::NoCurrentRow) app().msgBox("Invalid Search Code", ui::MsgIcon::Critical);
        gLookupValue1.clear();
        gLookupValue2.clear();
    }
    unload();
}

void LookupWindow::Cancel() {
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    unload();
}

} // namespace despatchly::common
