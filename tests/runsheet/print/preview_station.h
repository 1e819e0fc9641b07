#pragma once

// A station for the run sheet selection screen and the preview: the text
// print station with the screens registered, the PC's clock on the run
// sheet date, and stand-ins for the maintenance windows and the pre-printed
// preview that record the run sheet they were opened for.

#include "runsheet/print/frm_runsheet_report.h"
#include "shell/screen_registry.h"
#include "text_station.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace despatchly::testing {

class PreviewStation : public TextStation {
public:
    // The window the selection opened and the run sheet handed to it.
    struct Opened {
        std::string window;
        long runsheetNo = 0;
        db::DateTime runsheetDate;
    };

    PreviewStation();
    ~PreviewStation();

    // How the user chooses in the selection screen.
    struct Choice {
        std::string number;       // typed; empty: Enter on the empty box and the list entry `listEntry`
        int listEntry = 0;
        std::optional<db::DateTime> date{}; // another date typed into the picker
    };

    // Runs the menu item; in the selection screen the user presses
    // "&Enter", takes the date, chooses and presses "&Screen" (when it is
    // enabled, else "E&xit"). `inPreview` runs inside the preview window,
    // which is then closed.
    void select(const std::string& menuItem, const Choice& choice,
                std::function<void(runsheet::frmRunsheetReport&)> inPreview = {});
    // The preview of a run sheet of the test date chosen by its number.
    void preview(const std::string& menuItem, std::int64_t runsheetNo,
                 std::function<void(runsheet::frmRunsheetReport&)> inPreview);

    // Column 3 of a grid row, trailing blanks dropped.
    static std::string Details(const runsheet::frmRunsheetReport& window, int row);

    std::vector<Opened> opened;
    // The list entries the selection screen offered last.
    std::vector<std::string> listed;

private:
    void expectWindow(const std::string& name);

    std::vector<std::unique_ptr<shell::ScopedScreenRegistration>> standIns_;
    std::function<void(runsheet::frmRunsheetReport&)> inPreview_;

public:
    shell::Screens screens{app, printers, station.folders().root()};
};

} // namespace despatchly::testing
