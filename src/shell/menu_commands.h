#pragma once

// The commands behind the main window's menu items, and those that no menu
// item invokes, as one table: each command's click-time gate, the mode
// values it writes, the screen it opens modal or modeless and the
// adjustments it makes to that screen between loading and showing it.

#include <span>
#include <string_view>

#include "platform/ui/form.h"

namespace despatchly::ui {
class Application;
}

namespace despatchly::shell {

class Screens;

// What a command tests when it is clicked, beyond what the main window's
// load gave the menu.
enum class CommandGate {
    None,
    MainOffice,             // only in a main-office installation
    MainOfficeNotOperator,  // only in a main-office installation, and never for the category "Operator"
};

// One change to a loaded screen before it is shown. Positions are in twips;
// the Top or Left of another control is its value at that moment.
struct ScreenAdjustment {
    enum class Op {
        Caption,            // control's caption = text
        Show,               // control visible
        Hide,               // control hidden
        TopOf,              // control's Top = Top of the control `text` + offset
        LeftOf,             // control's Left = Left of the control `text` + offset
        FormCaption,        // the window's caption = text
        AppendFormCaption,  // text appended to the window's caption
    };
    Op op;
    const char* control;  // unused for the window's caption
    const char* text = nullptr;
    int offset = 0;
};

struct MenuCommand {
    const char* item;    // the menu item's control name, or the command's name when no item invokes it
    const char* screen;  // the form name the command opens
    ui::ShowMode show;
    void (*writeModes)() = nullptr;  // the mode values written, in order
    CommandGate gate = CommandGate::None;
    const char* refusal = nullptr;   // the message of a failed gate; none: nothing is said
    std::span<const ScreenAdjustment> adjustments = {};
};

// The command of that item or name; null when there is none ("     E&xit"
// is the main window's own, "Party Rate Details Report" has no command).
const MenuCommand* FindMenuCommand(std::string_view item);

// Runs the command: gate, mode values, screen loaded, adjusted and shown.
// An item without a command does nothing.
void RunMenuCommand(Screens& screens, std::string_view item);

// Applies the adjustments in order; std::logic_error names a control the
// screen does not have.
void AdjustScreen(ui::Form& screen, std::span<const ScreenAdjustment> adjustments);

// Commands that no menu item invokes, for the screens that want them.
void ShowCargoDestination(ui::Application& app);
void ShowCargoCalculate(ui::Application& app);
void ShowCargoMaster(ui::Application& app);
void ShowOthersDestination(ui::Application& app);
void ShowCargoMapping(ui::Application& app);
void ShowCargoUpdate(ui::Application& app);
void ShowCargoInvoice(ui::Application& app);
void ShowCargoInvoiceCumulative(ui::Application& app);
void ShowCargoReportModeless(ui::Application& app);
void ShowPeriodicReport(ui::Application& app);
void ShowReturnPODCheck(ui::Application& app);
void ShowBranchwiseConvertText(ui::Application& app);
void ShowConversion(ui::Application& app);
void ShowViewFile(ui::Application& app);
void ShowMobileNoReport(ui::Application& app);

// The separate program "Aboutus.exe" of the program folder, started with
// no arguments, with sys::ChildEnvironment() (no database credentials), and
// not waited for; nothing happens when there is no such file. False when nothing
// was started.
bool RunAboutProgram(ui::Application& app);

} // namespace despatchly::shell
