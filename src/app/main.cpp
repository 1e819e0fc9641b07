#include <QApplication>

#include "platform/qt/front_end.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

using namespace despatchly;

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Despatchly");
    ui::Application app("Despatchly");
    qtui::QtFrontEnd frontEnd(app);

    // Until the shell's start-up and login land: the main window alone.
    ui::Form mainForm(app, "frmMain", ui::FormKind::MdiParent);
    mainForm.setCaption("Despatchly");
    mainForm.move(0, 0, 1024 * ui::kTwipsPerPixel, 768 * ui::kTwipsPerPixel);
    auto& file = mainForm.menu().add("mnuFile", "&File");
    file.add("mnuExit", "&Exit").onClick = [&] { mainForm.unload(); };

    return frontEnd.run(mainForm);
}
