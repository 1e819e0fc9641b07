/*
 * Builds the controls that the date-driven conversion screens have in common and connects their
 * events. The constructor sets the controls up; a derived screen then calls wireConversion() once
 * its own controls exist, since the control that follows the date is passed in. From there the
 * convert button leads through guarded() to the derived convert().
 */
#include "queries/conversion_screen.h"

#include <system_error>

#include "platform/ui/keys.h"
#include "queries/upload_files.h"

namespace despatchly::queries {

ConversionScreen::ConversionScreen(ui::Application& app, gfx::Printers& printers,
                                   std::filesystem::path programFolder, std::string formName,
                                   const std::string& barName, std::filesystem::path (*folder)())
    : ReportScreen(app, printers, std::move(programFolder), std::move(formName)),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      cmdConvert(add<ui::CommandButton>("cmdConvert")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      bar_(add<ui::ProgressBar>(barName)),
      timer_(add<ui::Timer>("Timer1")),
      folder_(folder) {
    bar_.setMin(0);
    bar_.setMax(100);
    timer_.setInterval(30);
}

void ConversionScreen::wireConversion(ui::Control& next, std::function<void()> loaded) {
    onLoad = [this, loaded = std::move(loaded)] {
        loadBackground();
        // A folder that cannot be made does not stop the load; the error is dropped here.
        std::error_code ignored;
        std::filesystem::create_directories(folder_(), ignored);
        setToday({&dtpDate});
        bar_.setVisible(false);
        bar_.setValue(0);
        if (loaded) loaded();
    };
    onActivate = [this] { focusFirst({&dtpDate}); };
    defaultOnFocus(dtpDate);
    // `next` is held by reference, so it must live as long as this handler.
    reports::OnKeyDown(dtpDate, {{ui::key::Return,
                                  [this, &next] {
                                      if (inWorkingMonth(dtpDate, reports::WorkingDay::Picked)) next.setFocus();
                                  }},
                                 {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    cmdConvert.onClick = [this] {
        // convert() may be left by an exception with the bar showing, so a false from guarded()
        // hides it.
        if (!guarded([this] { convert(); })) bar_.setVisible(false);
    };
    cmdExit.onClick = [this] { unload(); };
    timer_.onTimer = [this] { AdvanceBusyBar(bar_); };
}

} // namespace despatchly::queries
