/*
 * Starts the desktop program: the screens, printers, preview and windows are set up first, then
 * shell::Main runs the start-up and Qt's event loop takes over. The windows are built on app and
 * printers, so they are declared after them and destroyed before them.
 */
#include <QApplication>

#include "app/station_screens.h"
#include "platform/gfx/printers.h"
#include "platform/qt/front_end.h"
#include "platform/ui/application.h"
#include "printing/frm_page_preview.h"
#include "printing/print_preview_module.h"
#include "shell/program_end.h"
#include "shell/program_folder.h"
#include "shell/shell_windows.h"
#include "shell/startup.h"

using namespace despatchly;

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Despatchly");
    ui::Application app("Despatchly");
    qtui::QtFrontEnd frontEnd(app);

    app::RegisterStationScreens();

    gfx::Printers printers;
    printing::InstallPrintPreviewServices(printers, printing::frmPagePreview::factory(app, printers));
    shell::ShellWindows windows(app, printers, shell::ProgramFolder());
    shell::InstallShellWindows(windows);
    shell::SetProgramEndHandler([] { QApplication::quit(); });

    // A start-up that does not reach the login ends here with exit code 0, without entering the
    // event loop.
    if (shell::Main(app) != shell::StartupOutcome::ReadyForLogin)
        return 0;
    return QApplication::exec();
}
