/*
 * Lets a test choose a run sheet from the menu and look into the window that opens. Scripts for
 * the windows are registered before the menu command runs, because the windows are modal and the
 * command does not return until they close. The choice, the preview callback and the record of
 * opened windows are kept in the station, where the scripts find them.
 */
#include "preview_station.h"

#include "platform/ui/list_controls.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/print/text_print_screens.h"
#include "shell/menu_commands.h"

namespace despatchly::testing {

using namespace common;

namespace {

const char* const kOpenedWindows[] = {"frmRunsheetReport", "frmRunsheetEdit", "frmRunsheetAdd",
                                      "frmRunsheetReportPreprint"};

} // namespace

PreviewStation::PreviewStation() {
    runsheet::RegisterTextPrintScreens();
    // Editing, adding and the preprinted report are replaced by empty forms of the same name, so a
    // test can see that they were opened without running them. The preview itself stays real.
    for (const char* name : {"frmRunsheetEdit", "frmRunsheetAdd", "frmRunsheetReportPreprint"})
        standIns_.push_back(std::make_unique<shell::ScopedScreenRegistration>(
            name, [name](shell::ScreenContext& context) { return std::make_unique<ui::Form>(context.app, name); }));
    driver.clock().setNow(runsheet::ToLocal(db::DateTime::dateTime(2025, 1, 14, 10, 15, 0)));
}

PreviewStation::~PreviewStation() {
    shell::ScreenRegistry::Unregister("frmRunsheetNoSelect");
    shell::ScreenRegistry::Unregister("frmRunsheetReport");
}

// The script of a window the selection may open; scripts left from an
// earlier choice act for the current one.
void PreviewStation::expectWindow(const std::string& name) {
    driver.onModal(name, [this, name](ui::Form& form) {
        // Number and date are copied as the window opens, since a later selection can change the
        // shared values.
        opened.push_back({name, gSelectedRunsheetNo, gSelectedRunsheetDate});
        if (name == "frmRunsheetReport" && inPreview_) {
            inPreview_(dynamic_cast<runsheet::frmRunsheetReport&>(form));
            if (form.isLoaded()) driver.click("cmdExit");
            return;
        }
        form.unload();
    });
}

void PreviewStation::select(const std::string& menuItem, const Choice& choice,
                            std::function<void(runsheet::frmRunsheetReport&)> inPreview) {
    inPreview_ = std::move(inPreview);
    // Prepared for each window the menu item might lead to, as the script does not know beforehand
    // which one it will be.
    for (const char* name : kOpenedWindows) expectWindow(name);
    driver.onModal("frmRunsheetNoSelect", [this, choice](ui::Form&) {
        driver.click("cmdEnter");
        if (choice.date) driver.setDate("dtpRunsheetDate", runsheet::ToLocal(*choice.date));
        driver.press(ui::key::Return);
        if (!choice.number.empty()) {
            driver.type(choice.number);
            driver.press(ui::key::Return);
        } else {
            driver.press(ui::key::Return);
            auto& list = driver.get<ui::ListBox>("lstRunsheetClose");
            // Filled only when no number is given; after a choice by number it still holds the
            // entries of an earlier one.
            listed.clear();
            for (int i = 0; i < list.listCount(); ++i) listed.push_back(list.list(i));
            if (list.listCount() > 0) {
                driver.pick("lstRunsheetClose", choice.listEntry);
                driver.press(ui::key::Return);
            }
        }
        // With nothing to show, for example after an empty list, cmdScreen is disabled and the
        // script leaves by Exit, so the modal window cannot stay open.
        driver.click(driver.get<ui::CommandButton>("cmdScreen").enabled() ? "cmdScreen" : "cmdExit");
    });
    shell::RunMenuCommand(screens, menuItem);
}

void PreviewStation::preview(const std::string& menuItem, std::int64_t runsheetNo,
                             std::function<void(runsheet::frmRunsheetReport&)> inPreview) {
    select(menuItem, {std::to_string(runsheetNo)}, std::move(inPreview));
}

std::string PreviewStation::Details(const runsheet::frmRunsheetReport& window, int row) {
    std::string text = window.msgGrid.textMatrix(row, 3);
    // For a cell of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
    // whole text is erased and the result is empty.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace despatchly::testing
