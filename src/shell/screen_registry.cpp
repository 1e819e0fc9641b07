#include "shell/screen_registry.h"

#include <stdexcept>
#include <vector>

#include "platform/ui/application.h"
#include "shell/screen_guard.h"

namespace despatchly::shell {

namespace {

std::map<std::string, ScreenFactory, std::less<>>& factories() {
    static std::map<std::string, ScreenFactory, std::less<>> table;
    return table;
}

// The screen sets of each application that has one, the newest last.
std::map<const ui::Application*, std::vector<Screens*>>& screenSets() {
    static std::map<const ui::Application*, std::vector<Screens*>> sets;
    return sets;
}

} // namespace

void ScreenRegistry::Register(std::string formName, ScreenFactory factory) {
    if (!factory) throw std::invalid_argument("no factory given for the screen " + formName);
    factories()[std::move(formName)] = std::move(factory);
}

void ScreenRegistry::Unregister(std::string_view formName) {
    if (auto it = factories().find(formName); it != factories().end()) factories().erase(it);
}

bool ScreenRegistry::IsRegistered(std::string_view formName) { return factories().contains(formName); }

ScreenFactory ScreenRegistry::Find(std::string_view formName) {
    const auto it = factories().find(formName);
    return it == factories().end() ? ScreenFactory{} : it->second;
}

ScopedScreenRegistration::ScopedScreenRegistration(std::string formName, ScreenFactory factory)
    : formName_(std::move(formName)), previous_(ScreenRegistry::Find(formName_)) {
    ScreenRegistry::Register(formName_, std::move(factory));
}

ScopedScreenRegistration::~ScopedScreenRegistration() {
    if (previous_)
        ScreenRegistry::Register(formName_, std::move(previous_));
    else
        ScreenRegistry::Unregister(formName_);
}

Screens::Screens(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : context_{app, printers, std::move(programFolder)} {
    screenSets()[&app].push_back(this);
}

Screens::~Screens() {
    forms_.clear();
    auto& sets = screenSets()[&context_.app];
    std::erase(sets, this);
    if (sets.empty()) screenSets().erase(&context_.app);
}

Screens& Screens::Of(ui::Application& app) {
    const auto it = screenSets().find(&app);
    if (it == screenSets().end()) throw std::logic_error("the application has no screen set");
    return *it->second.back();
}

ui::Form* Screens::loaded(std::string_view formName) const {
    const auto it = forms_.find(formName);
    return it != forms_.end() && it->second->isLoaded() ? it->second.get() : nullptr;
}

ui::Form* Screens::load(std::string_view formName) {
    if (ui::Form* form = loaded(formName)) return form;
    const ScreenFactory factory = ScreenRegistry::Find(formName);
    if (!factory) return nullptr;
    // An unloaded screen starts afresh, as a new object: nothing it held on
    // its last use carries over.
    std::unique_ptr<ui::Form> form = factory(context_);
    if (!form || form->name() != formName)
        throw std::logic_error("the factory of " + std::string(formName) + " made another screen");
    // Every handler of every screen runs under the program's guard, its
    // Load too.
    GuardHandlers(*form);
    auto& slot = forms_[std::string(formName)];
    slot = std::move(form);
    // A Load the guard stopped leaves no half-open screen: the form goes
    // unloaded, without the closing handlers of a screen that never opened.
    bool opened = false;
    std::function<void()> onLoad = std::move(slot->onLoad);
    slot->onLoad = [&] {
        if (onLoad) onLoad();
        opened = true;
    };
    slot->load();
    slot->onLoad = std::move(onLoad);
    if (!opened && slot->isLoaded()) {
        slot->onQueryUnload = {};
        slot->onUnload = {};
        slot->unload();
    }
    return slot.get();
}

bool Screens::open(std::string_view formName, ui::ShowMode mode, const std::function<void(ui::Form&)>& adjust,
                   std::string_view what) {
    if (ui::Form* form = loaded(formName)) {
        form->show(mode);
        return true;
    }
    ui::Form* form = load(formName);
    if (!form) {
        app().msgBox(ScreenNotAvailableMessage(what.empty() ? formName : what));
        return false;
    }
    // Its Load may have unloaded it again (a screen refusing to open).
    if (!form->isLoaded()) return true;
    if (adjust) adjust(*form);
    form->show(mode);
    return true;
}

std::string ScreenNotAvailableMessage(std::string_view what) {
    return std::string(what) + " is not available in this build.";
}

} // namespace despatchly::shell
