#pragma once

// The offer of a dummy POD that the run sheet screens make when Enter or
// the repeat key finds no consignment number: on Yes the dummy POD entry
// opens modally, told who opened it, and hands its saved consignment back
// into the opener's boxes.

#include "common/dummy_pod_opener.h"
#include "platform/ui/ui.h"

namespace despatchly::runsheet {

// "Do you want to create Dummy POD ?": a question with No the default, or,
// from the repeat key, without an icon and with Yes the default. True when
// the entry was opened.
bool OfferDummyPod(ui::Application& app, const common::DummyPodOpener& opener, bool fromRepeat);

} // namespace despatchly::runsheet
