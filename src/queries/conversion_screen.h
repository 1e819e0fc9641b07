#pragma once

// What the conversion screens share: the date of the run sheet lines, Convert
// and Exit, and a busy bar from 0 to 100 that a timer steps on every 30 ms.
// On load the window takes its picture, the upload folder is made, the date
// is today's and the bar is hidden at 0; the date takes its default on
// focus, Enter in it (once inside the working month) goes on to the screen's
// next control and Esc to Exit; Convert runs the screen's conversion, a
// database failure told with the bar hidden.

#include <filesystem>
#include <functional>
#include <string>

#include "reports/frame/report_screen.h"

namespace despatchly::queries {

class ConversionScreen : public reports::ReportScreen {
public:
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::CommandButton& cmdConvert;
    ui::CommandButton& cmdExit;

protected:
    // `barName` names the busy bar, `folder` gives the folder the files go
    // to; the controls of the screen's own are added after these.
    ConversionScreen(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                     std::string formName, const std::string& barName, std::filesystem::path (*folder)());

    // Enter in the date leads to `next`; `loaded` runs last on load.
    void wireConversion(ui::Control& next, std::function<void()> loaded = {});
    virtual void convert() = 0;

    ui::ProgressBar& busyBar() { return bar_; }
    ui::Timer& timer() { return timer_; }

private:
    ui::ProgressBar& bar_;
    ui::Timer& timer_;
    std::filesystem::path (*folder_)();
};

} // namespace despatchly::queries
