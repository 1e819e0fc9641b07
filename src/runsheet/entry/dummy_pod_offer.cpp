/*
 * Puts a yes/no question and, on Yes, opens the entry form with a callback that passes the opener
 * on; a form that is not a DummyPodEntry opens without it.
 */
#include "runsheet/entry/dummy_pod_offer.h"

#include "common/shared_state.h"
#include "shell/screen_registry.h"

namespace despatchly::runsheet {

bool OfferDummyPod(ui::Application& app, const common::DummyPodOpener& opener, bool fromRepeat) {
    const ui::MsgResult answer =
        app.msgBox("Do you want to create Dummy POD ?", fromRepeat ? ui::MsgIcon::None : ui::MsgIcon::Question,
                   common::gCompanyName, ui::MsgButtons::YesNo, fromRepeat ? 1 : 2);
    // Any answer but Yes opens nothing.
    if (answer != ui::MsgResult::Yes)
        return false;
    shell::Screens::Of(app).open("frmPodCreate", ui::ShowMode::Modal, [&opener](ui::Form& entry) {
        if (auto* pod = dynamic_cast<common::DummyPodEntry*>(&entry))
            pod->OpenedBy(opener);
    });
    return true;
}

} // namespace despatchly::runsheet
