// Every screen the menu opens, on a branch's and on a main office's demo
// station: after New (or Add) each enabled text box and each editable cell
// of a sheet takes values a counter can type or paste, key by key and
// pasted, then Enter and the screen's save. The program goes on, each
// action tells at most one message, and a value that is refused changes no
// table.

#include "demo_station.h"

#include "app/demo_program.h"
#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/headless/driver.h"
#include "platform/ui/menu.h"
#include "platform/ui/spread_grid.h"
#include "platform/ui/text_box.h"
#include "shell/main_window.h"
#include "shell/menu_commands.h"
#include "shell/program_end.h"
#include "shell/screen_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace despatchly::app {
namespace {

using common::gAdminConnection;
using common::gMainConnection;

// The values: numbers past 32 bits, past ten digits and past 64 bits, the
// signs and zero, a long text, one character nobody sees, a double's
// largest power of ten.
struct TypedValue {
    const char* name;
    std::string text;
};

std::string LongText() {
    std::string text;
    text.reserve(100000);
    while (text.size() < 100000) text += "1234567890";
    return text;
}

const std::vector<TypedValue>& Values() {
    static const std::vector<TypedValue> values = {
        {"2147483648", "2147483648"},
        {"9999999999", "9999999999"},
        {"99999999999999999999", "99999999999999999999"},
        {"-1", "-1"},
        {"0", "0"},
        {"-", "-"},
        {"100 000 characters", LongText()},
        {"U+200B", "\u200B"},
        {"1e308", "1e308"},
    };
    return values;
}

// Typed key by key, a text runs this far: the keys after it are handled as
// the ones before (a box's length or filter has long refused them), and
// typing all of it would take the suite's time. Pasted, it goes in whole.
constexpr std::size_t kTypedLength = 1000;

// Messages a screen tells together for one action, as its design has it:
// the first, then the second. An empty period on the incoming cargo report
// tells that it has no destinations and no regions.
const std::set<std::pair<std::string, std::string>> kToldTogether = {
    {"There is No Destination Details", "There is No cboRegion Details"},
};

// How the notice of a paste cut to the box's length begins.
constexpr const char* kPasteCut = "The pasted text is longer than this box takes";

// The stations walked, each in slices of its screens: one ctest entry a
// slice, so that they run side by side.
enum class Station { Branch, MainOffice };
constexpr int kSlices = 6;

const char* StationName(Station station) { return station == Station::Branch ? "branch" : "main office"; }

// A box or a cell the walk types into.
struct Target {
    std::string control;
    int index = -1;
    bool cell = false;
    int col = 0, row = 0;  // a cell's
    std::string name() const {
        std::string text = control + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
        if (cell) text += " cell " + std::to_string(col) + "," + std::to_string(row);
        return text;
    }
};

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Usable(const ui::Control& control) { return control.isShown() && control.isEnabledInContainer(); }

// The screen's button of one of these names (letter case aside), shown and
// enabled; none when it has none.
ui::CommandButton* ButtonOf(ui::Form& form, const std::set<std::string>& names) {
    for (const auto& control : form.controls()) {
        auto* button = dynamic_cast<ui::CommandButton*>(control.get());
        if (button && names.contains(Lower(button->name())) && Usable(*button)) return button;
    }
    return nullptr;
}

const std::set<std::string> kNewButtons = {"cmdnew", "cmdadd"};
const std::set<std::string> kSaveButtons = {"cmdsave", "cmdupdate", "cmdupdae", "cmdshow", "cmdok", "cmd_ok",
                                            "cmdprocess", "cmdconvert"};

// A sheet's cell the user can type into: a text, number or date cell the
// sheet does not lock.
bool Editable(const ui::SpreadGrid& sheet, int col, int row) {
    if (sheet.sheetLocked() || (sheet.protect() && sheet.locked(col, row))) return false;
    const ui::SpreadCellType type = sheet.cellType(col, row);
    return type == ui::SpreadCellType::Text || type == ui::SpreadCellType::Number ||
           type == ui::SpreadCellType::Date;
}

// The enabled, shown text boxes and the editable cells of the grids' first
// row (a sheet's, a bound grid's) or last (a grid that takes typed keys), in
// the form's order.
std::vector<Target> TargetsOf(ui::Form& form) {
    std::vector<Target> targets;
    for (const auto& control : form.controls()) {
        if (!Usable(*control)) continue;
        if (auto* box = dynamic_cast<ui::TextBox*>(control.get()); box && !box->locked()) {
            targets.push_back({box->name(), box->index()});
        } else if (auto* sheet = dynamic_cast<ui::SpreadGrid*>(control.get())) {
            for (int col = 1; col <= sheet->maxCols(); ++col)
                if (sheet->maxRows() >= 1 && Editable(*sheet, col, 1))
                    targets.push_back({sheet->name(), sheet->index(), true, col, 1});
        } else if (auto* data = dynamic_cast<ui::DataGrid*>(control.get())) {
            // A bound grid: the unlocked columns of its first row.
            if (data->rowCount() > 0)
                for (int col = 0; col < data->columnCount(); ++col)
                    if (!data->column(col).locked) targets.push_back({data->name(), data->index(), true, col, 0});
        } else if (auto* grid = dynamic_cast<ui::FlexGrid*>(control.get()); grid && grid->onKeyPress) {
            // A grid that takes typed keys into its cells: each cell of its
            // last row below the headings.
            const int row = grid->rows() - 1;
            if (row >= grid->fixedRows())
                for (int col = grid->fixedCols(); col < grid->cols(); ++col)
                    targets.push_back({grid->name(), grid->index(), true, col, row});
        }
    }
    return targets;
}

// The text boxes shown but disabled (or locked) once New is pressed: they
// open after another box, a list or the header is filled, which the walk
// does not do.
std::string ClosedBoxesOf(ui::Form& form) {
    std::string names;
    for (const auto& control : form.controls()) {
        auto* box = dynamic_cast<ui::TextBox*>(control.get());
        if (box && box->isShown() && (!box->isEnabledInContainer() || box->locked()))
            names += " " + box->name() + (box->index() >= 0 ? "(" + std::to_string(box->index()) + ")" : "");
    }
    return names;
}

// The rows of every table of the month's and the administration database,
// in one statement each.
class TableCounts {
public:
    TableCounts() {
        for (db::Connection* connection : {gMainConnection.get(), gAdminConnection.get()}) {
            if (!connection) continue;
            const bool sqlite = connection->engine() == db::Engine::Sqlite;
            db::Recordset tables = connection->query(
                sqlite ? "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"
                       : "SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
                         "AND table_type = 'BASE TABLE' ORDER BY table_name");
            std::string sql;
            for (; !tables.eof(); tables.moveNext()) {
                const std::string name = tables.field(0).asText();
                names_.push_back(name);
                sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT " + std::to_string(names_.size()) +
                       ", COUNT(*) FROM \"" + name + "\"";
            }
            statements_.push_back({connection, sql});
        }
    }
    std::size_t tables() const { return names_.size(); }
    std::vector<long long> read() const {
        std::vector<long long> counts(names_.size());
        for (const auto& [connection, sql] : statements_) {
            if (sql.empty()) continue;
            for (db::Recordset rows = connection->query(sql); !rows.eof(); rows.moveNext())
                counts[static_cast<std::size_t>(rows.field(0).asInteger() - 1)] = rows.field(1).asInteger();
        }
        return counts;
    }
    // The tables whose counts differ.
    std::string changed(const std::vector<long long>& before, const std::vector<long long>& after) const {
        std::string text;
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (before[i] != after[i])
                text += (text.empty() ? "" : ", ") + names_[i] + " " + std::to_string(before[i]) + " -> " +
                        std::to_string(after[i]);
        return text;
    }

private:
    std::vector<std::string> names_;
    std::vector<std::pair<db::Connection*, std::string>> statements_;
};

bool IsSuccess(const std::string& prompt) {
    const std::string lower = Lower(prompt);
    for (const char* word : {"success", "saved", "added", "updated", "converted", "stored"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// A demo station of each kind, made once a process, and the program logged
// in on it, with a driver that records what a user could not do instead of
// throwing.
class Walk {
public:
    explicit Walk(Station station)
        : station_(station),
          demo_(station == Station::MainOffice ? std::vector<std::string>{"--main-office", "--masters-only"}
                                               : std::vector<std::string>{"--masters-only"}) {}
    ~Walk() { stop(); }

    const DemoStation& demo() const { return demo_; }

    void start() {
        program_ = std::make_unique<DemoProgram>("ADMIN", "DEMO123");
        const auto now = program_->driver().clock().now();
        driver_ = std::make_unique<ui::headless::Driver>(program_->app(),
                                                         [this](const std::string& failure) { failures_.push_back(failure); });
        driver_->clock().setNow(now);
        counts_ = std::make_unique<TableCounts>();
    }
    // The walk's driver goes first and the program's comes back, so that
    // the program closes as it was started.
    void stop() {
        if (!program_) return;
        driver_.reset();
        program_->app().setFrontEnd(&program_->driver());
        program_->app().setClock(&program_->driver().clock());
        program_.reset();
        shell::ResetProgramEnd();
    }

    // The menu's commands that open a screen, in the menu's order.
    std::vector<std::string> menuItems() {
        std::vector<std::string> items;
        std::function<void(const ui::MenuItem&)> under = [&](const ui::MenuItem& menu) {
            for (const auto& item : menu.items()) {
                if (!item->items().empty()) {
                    under(*item);
                    continue;
                }
                const shell::MenuCommand* command = shell::FindMenuCommand(item->name());
                if (command && shell::ScreenRegistry::IsRegistered(command->screen)) items.push_back(item->name());
            }
        };
        under(program_->mainWindow().menu());
        return items;
    }

    // Opens the screen through its menu item and runs `body` on it, then
    // closes it. False when it did not open.
    bool onScreen(const std::string& item, const std::function<void(ui::Form&)>& body) {
        const shell::MenuCommand* command = shell::FindMenuCommand(item);
        bool shown = false;
        const auto run = [&](ui::Form& form) {
            shown = true;
            body(form);
            if (form.isLoaded() && !shell::ProgramEnded()) form.unload();
        };
        if (command->show == ui::ShowMode::Modal) driver_->onModal(command->screen, run);
        try {
            shell::RunMenuCommand(program_->screens(), item);
            if (!shown && command->show == ui::ShowMode::Modeless)
                if (ui::Form* form = program_->screens().loaded(command->screen)) run(*form);
        } catch (const std::exception& e) {
            note(item + ": opening threw " + e.what());
        } catch (const ui::headless::DriverFailure& f) {
            note(item + ": opening failed: " + f.message);
        }
        return shown;
    }

    // The walk of one screen.
    void walkScreen(const std::string& item) {
        const shell::MenuCommand* command = shell::FindMenuCommand(item);
        const std::string screen = command->screen;
        std::vector<Target> targets;
        driver_->clearMessages();
        failures_.clear();
        std::string closed;
        const bool opened = onScreen(item, [&](ui::Form& form) {
            pressNew(form);
            targets = TargetsOf(form);
            closed = ClosedBoxesOf(form);
        });
        if (!opened) {
            std::string why;
            for (const std::string& failure : failures_) why += " {" + failure + "}";
            note(screen + " (" + item + "): does not open here" + told() + why);
            return;
        }
        if (!closed.empty()) note(screen + " (" + item + "): boxes closed after New:" + closed);
        restartIfEnded(screen);
        ++screens_;
        for (const Target& target : targets) {
            target.cell ? ++cells_ : ++boxes_;
            walkTarget(item, screen, target);
        }
        restartIfEnded(screen);
    }

    std::size_t screens() const { return screens_; }
    std::size_t boxes() const { return boxes_; }
    std::size_t cells() const { return cells_; }
    std::size_t trials() const { return trials_; }
    std::size_t tables() const { return counts_ ? counts_->tables() : 0; }
    const std::vector<std::string>& faults() const { return faults_; }
    const std::vector<std::string>& notes() const { return notes_; }

private:
    struct Trial {
        const TypedValue* value;
        bool pasted;
    };

    void pressNew(ui::Form& form) {
        if (ui::CommandButton* button = ButtonOf(form, kNewButtons)) {
            driver_->click(*button);
            driver_->clearMessages();
        }
    }

    // Every value, typed and pasted, into one box or cell; the screen opened
    // again where a save left the box closed.
    void walkTarget(const std::string& item, const std::string& screen, const Target& target) {
        std::vector<Trial> trials;
        for (const TypedValue& value : Values()) {
            // A key types only the characters of the station's code page.
            if (static_cast<unsigned char>(value.text[0]) < 0x80) trials.push_back({&value, false});
            trials.push_back({&value, true});
        }
        std::size_t next = 0;
        while (next < trials.size()) {
            restartIfEnded(screen);
            const std::size_t from = next;
            onScreen(item, [&](ui::Form& form) {
                pressNew(form);
                while (next < trials.size() && reachable(form, target)) {
                    runTrial(form, screen, target, trials[next]);
                    ++next;
                    if (shell::ProgramEnded() || !form.isLoaded() || !form.visible()) break;
                }
            });
            if (next == from) {
                note(screen + " " + target.name() + ": cannot be reached after " +
                                 (from == 0 ? std::string("New") : trials[from - 1].value->name) + told());
                break;
            }
        }
    }

    ui::Control* find(ui::Form& form, const Target& target) const { return form.find(target.control, target.index); }

    bool reachable(ui::Form& form, const Target& target) {
        ui::Control* control = find(form, target);
        return program_->app().activeForm() == &form && control && control->canFocusNow();
    }

    void runTrial(ui::Form& form, const std::string& screen, const Target& target, const Trial& trial) {
        ++trials_;
        const std::string what =
            screen + " " + target.name() + " " + trial.value->name + (trial.pasted ? " pasted" : " typed");
        driver_->clearMessages();
        failures_.clear();
        const std::vector<long long> before = counts_->read();
        std::vector<std::string> faults;
        // One action of the user (a key, a click): at most one message,
        // a question aside. The notice that a paste was cut to the box's
        // length tells of the paste itself, not of the value.
        const auto action = [&](const char* name, const std::function<void()>& act) {
            const std::size_t shown = driver_->messages().size();
            try {
                act();
            } catch (const std::exception& e) {
                faults.push_back(std::string("an exception out of ") + name + ": " + e.what());
            } catch (const ui::headless::DriverFailure&) {
                // kept in failures_
            }
            std::size_t told = 0;
            std::string prompts;
            for (std::size_t i = shown; i < driver_->messages().size(); ++i) {
                const ui::MessageBox& box = driver_->messages()[i].box;
                prompts += " [" + box.prompt.substr(0, 120) + "]";
                const bool together =
                    i > shown && kToldTogether.contains({driver_->messages()[i - 1].box.prompt, box.prompt});
                if (box.icon != ui::MsgIcon::Question && !box.prompt.starts_with(kPasteCut) && !together) ++told;
            }
            if (told > 1) faults.push_back(std::to_string(told) + " messages on " + name + ":" + prompts);
        };
        const auto onForm = [&] {
            return !shell::ProgramEnded() && form.isLoaded() && program_->app().activeForm() == &form;
        };
        if (target.cell) {
            action("a click on the cell", [&] {
                ui::Control* grid = find(form, target);
                if (dynamic_cast<ui::FlexGrid*>(grid) || dynamic_cast<ui::DataGrid*>(grid))
                    driver_->clickCell(target.control, target.row, target.col);
                else
                    driver_->clickCell(target.control, target.col, target.row);
            });
        } else {
            // Given the focus as a user does, its text erased.
            action("the focus", [&] { driver_->focus(*find(form, target)); });
            if (onForm()) action("Ctrl+A", [&] { driver_->pressCtrl('A'); });
            if (onForm()) action("Delete", [&] { driver_->press(ui::key::Delete); });
        }
        const std::string& text = trial.value->text;
        if (trial.pasted) {
            program_->app().setClipboardText(text);
            if (onForm()) action("the paste", [&] { driver_->pressCtrl('V'); });
        } else {
            for (std::size_t i = 0; i < std::min(text.size(), kTypedLength) && onForm(); ++i)
                action("a key", [&] { driver_->type(std::string_view(text).substr(i, 1)); });
        }
        if (!shell::ProgramEnded() && form.isLoaded() && program_->app().activeForm() == &form)
            action("Enter", [&] { driver_->press(ui::key::Return); });
        if (!shell::ProgramEnded() && form.isLoaded() && program_->app().activeForm() == &form)
            if (ui::CommandButton* save = ButtonOf(form, kSaveButtons))
                action("the save", [&] { driver_->click(*save); });
        if (shell::ProgramEnded()) {
            faults = {"the program ends:" + told()};
        } else {
            const std::vector<long long> after = counts_->read();
            const std::vector<std::string> prompts = driver_->prompts();
            const bool refused = !prompts.empty() && std::none_of(prompts.begin(), prompts.end(), IsSuccess);
            if (refused && after != before)
                faults.push_back("a table changed on a refusal (" + counts_->changed(before, after) + ")" + told());
        }
        for (const std::string& fault : faults) {
            faults_.push_back(std::string(StationName(station_)) + " " + what + ": " + fault);
        }
    }

    void note(const std::string& text) { notes_.push_back(std::string(StationName(station_)) + ": " + text); }

    std::string told() const {
        std::string text;
        for (const std::string& prompt : driver_->prompts()) text += " [" + prompt.substr(0, 160) + "]";
        return text;
    }

    // After an ended program the station is logged in to again.
    void restartIfEnded(const std::string& screen) {
        if (!shell::ProgramEnded()) return;
        note(screen + ": the program was started again after it ended");
        stop();
        start();
    }

    Station station_;
    DemoStation demo_;
    std::unique_ptr<DemoProgram> program_;
    std::unique_ptr<ui::headless::Driver> driver_;
    std::unique_ptr<TableCounts> counts_;
    std::vector<std::string> failures_;
    std::vector<std::string> faults_;
    std::vector<std::string> notes_;
    std::size_t screens_ = 0, boxes_ = 0, cells_ = 0, trials_ = 0;
};

struct Slice {
    Station station;
    int slice;
};

class TypedValuesWalk : public ::testing::TestWithParam<Slice> {};

TEST_P(TypedValuesWalk, EveryBoxAndCellTakesWhatACounterTypes) {
    const Slice slice = GetParam();
    const auto started = std::chrono::steady_clock::now();
    Walk walk(slice.station);
    ASSERT_EQ(walk.demo().code, 0) << walk.demo().err.str();
    walk.start();
    const std::vector<std::string> items = walk.menuItems();
    ASSERT_GT(items.size(), 100u);
    for (std::size_t i = static_cast<std::size_t>(slice.slice); i < items.size(); i += kSlices)
        walk.walkScreen(items[i]);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("walked on the %s, slice %d of %d: %zu screens, %zu boxes, %zu cells, %zu trials, %zu tables, "
                "%.1f s\n",
                StationName(slice.station), slice.slice + 1, kSlices, walk.screens(), walk.boxes(), walk.cells(),
                walk.trials(), walk.tables(), seconds);
    for (const std::string& note : walk.notes()) std::printf("not reached: %s\n", note.c_str());
    EXPECT_GT(walk.screens(), 0u);
    for (const std::string& fault : walk.faults()) ADD_FAILURE() << fault;
}

std::vector<Slice> Slices() {
    std::vector<Slice> slices;
    for (Station station : {Station::Branch, Station::MainOffice})
        for (int k = 0; k < kSlices; ++k) slices.push_back({station, k});
    return slices;
}

INSTANTIATE_TEST_SUITE_P(Stations, TypedValuesWalk, ::testing::ValuesIn(Slices()),
                         [](const ::testing::TestParamInfo<Slice>& info) {
                             return std::string(info.param.station == Station::Branch ? "Branch" : "MainOffice") +
                                    std::to_string(info.param.slice + 1);
                         });

} // namespace
} // namespace despatchly::app
