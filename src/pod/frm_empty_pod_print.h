#pragma once

// frmEmptyPODPrint, "Empty Dummy POD Print": one blank dummy POD slip a
// click, for the staff to fill in by hand. It reads and writes nothing.

#include "platform/ui/ui.h"

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::pod {

class frmEmptyPODPrint : public ui::Form {
public:
    frmEmptyPODPrint(ui::Application& app, gfx::Printers& printers);

    ui::Label& lblTitle;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    gfx::Printers& printers_;
};

} // namespace despatchly::pod
