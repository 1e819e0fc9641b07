#pragma once

// Registers the incoming manifest report screens with the screen registry
// under their form names; the program calls it once at start.

namespace despatchly::reports {

void RegisterManifestReportScreens();

} // namespace despatchly::reports
