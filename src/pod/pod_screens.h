#pragma once

namespace despatchly::pod {

// Registers the dummy POD screens under their form names.
void RegisterPodScreens();

} // namespace despatchly::pod
