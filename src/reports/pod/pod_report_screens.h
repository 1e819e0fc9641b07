#pragma once

// Registers the proof-of-delivery and delivery report screens with the
// screen registry under their form names; the program calls it once at
// start.

namespace despatchly::reports {

void RegisterPodReportScreens();

} // namespace despatchly::reports
