#pragma once

// Screens are opened by their form name ("frmAreaMaster"). Each screen
// registers a factory for its name once; the commands then open it through
// the screen set of the run, which makes the form object on first use and
// keeps it while it stays loaded.
//
//     ScreenRegistry::Register("frmAreaMaster", [](ScreenContext& context) {
//         return std::make_unique<frmAreaMaster>(context.app);
//     });
//     ...
//     Screens::Of(app).open("frmAreaMaster", ui::ShowMode::Modeless);
//
// A name with no factory is a screen this build does not have: opening it
// tells the user so and opens nothing.
//
// Every screen made here has its handlers run under the program's guard
// (shell/screen_guard.h): a failure no handler expects is told, or ends
// the program, whichever screen it is.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/form.h"

namespace despatchly::gfx {
class Printers;
}
namespace despatchly::ui {
class Application;
}

namespace despatchly::shell {

// What a screen may need when it is made.
struct ScreenContext {
    ui::Application& app;
    gfx::Printers& printers;
    std::filesystem::path programFolder;
};

// Makes a screen's form object; the form's name must be the registered one.
using ScreenFactory = std::function<std::unique_ptr<ui::Form>(ScreenContext&)>;

// The screens this build has, for the whole process.
class ScreenRegistry {
public:
    // Replaces any factory registered before under that name.
    static void Register(std::string formName, ScreenFactory factory);
    static void Unregister(std::string_view formName);
    static bool IsRegistered(std::string_view formName);
    // An empty function when the name has no factory.
    static ScreenFactory Find(std::string_view formName);
};

// A registration for the lifetime of the object (a test's fake screen, or a
// screen made from what one run holds): the factory that was registered
// before (or none) comes back when it goes.
class ScopedScreenRegistration {
public:
    ScopedScreenRegistration(std::string formName, ScreenFactory factory);
    ~ScopedScreenRegistration();
    ScopedScreenRegistration(const ScopedScreenRegistration&) = delete;
    ScopedScreenRegistration& operator=(const ScopedScreenRegistration&) = delete;

private:
    std::string formName_;
    ScreenFactory previous_;
};

// The screens of one program run: their form objects, made through the
// registry. Reachable from any screen by Of(); should a second set be made
// for the same application, the newest serves until it goes.
class Screens {
public:
    Screens(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // The newest screen set of the application; std::logic_error when it has none.
    static Screens& Of(ui::Application& app);

    ui::Application& app() const { return context_.app; }
    const ScreenContext& context() const { return context_; }

    // The loaded form of that name, if any.
    ui::Form* loaded(std::string_view formName) const;

    // The form loaded: the loaded object when there is one, else a new
    // object from the factory, loaded (its Load runs). A failure its Load
    // lets through is told by the guard and leaves the form unloaded. Null
    // when this build has no such screen; nothing is shown then.
    ui::Form* load(std::string_view formName);

    // Loads the screen and shows it. A screen that was not loaded gets
    // `adjust` between its Load and its showing; a loaded screen shown
    // modeless is shown again as it is. When this build has no such screen
    // the user is told "<what> is not available in this build." (`what`
    // defaults to the form name) and false comes back.
    bool open(std::string_view formName, ui::ShowMode mode, const std::function<void(ui::Form&)>& adjust = {},
              std::string_view what = {});

private:
    ScreenContext context_;
    std::map<std::string, std::unique_ptr<ui::Form>, std::less<>> forms_;
};

// "<what> is not available in this build."
std::string ScreenNotAvailableMessage(std::string_view what);

} // namespace despatchly::shell
