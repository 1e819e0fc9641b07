/*
 * Enters the four pending screens in the shell's registry, each under its form name with a
 * function that builds it. No form is built here: that happens when such a function is called, and
 * its caller then owns the form.
 */
#include "pending/pending_screens.h"

#include <memory>

#include "pending/frm_pending_doc_entry.h"
#include "pending/frm_pending_doc_report.h"
#include "pending/frm_post_card_entry.h"
#include "pending/frm_post_card_entry_report.h"
#include "shell/screen_registry.h"

namespace despatchly::pending {

void RegisterPendingScreens() {
    // The return type is spelled out so that each function hands back the base form type;
    // otherwise it would be deduced as the concrete form's. This screen needs only the
    // application, while the other three also take the printers and the program folder.
    shell::ScreenRegistry::Register("frmPendingDocEntry", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmPendingDocEntry>(context.app);
    });
    shell::ScreenRegistry::Register("frmPendingDocReport", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmPendingDocReport>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmPostCardEntry", [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
        return std::make_unique<frmPostCardEntry>(context.app, context.printers, context.programFolder);
    });
    shell::ScreenRegistry::Register("frmPostCardEntryReport",
                                    [](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                        return std::make_unique<frmPostCardEntryReport>(context.app, context.printers,
                                                                                        context.programFolder);
                                    });
}

} // namespace despatchly::pending
