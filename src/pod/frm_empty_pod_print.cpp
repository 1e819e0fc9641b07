#include "pod/frm_empty_pod_print.h"

#include "pod/dummy_pod_slip.h"

namespace despatchly::pod {

frmEmptyPODPrint::frmEmptyPODPrint(ui::Application& app, gfx::Printers& printers)
    : ui::Form(app, "frmEmptyPODPrint"),
      lblTitle(add<ui::Label>("lblTitle")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      printers_(printers) {
    setCaption("Empty Dummy POD Print");
    move(0, 0, 5400, 2400);
    lblTitle.setCaption("Dummy POD - (Empty Slip Print)");
    lblTitle.setFontBold(true);
    lblTitle.move(240, 240, 4800, 360);
    cmdPrint.setCaption("&Dummy POD Print");
    cmdPrint.move(480, 1020, 2280, 480);
    cmdPrint.setTabIndex(0);
    cmdExit.setCaption("E&xit");
    cmdExit.move(3000, 1020, 1800, 480);
    cmdExit.setTabIndex(1);
    cmdPrint.onClick = [this] { PrintEmptyDummyPod(this->app(), printers_); };
    cmdExit.onClick = [this] { unload(); };
}

} // namespace despatchly::pod
