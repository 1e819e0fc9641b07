#pragma once

namespace despatchly::manifests {

// Registers the incoming-manifest scanning screens with the screen registry
// under their form names (frmIncManifestScanner, frmIncHOTCManifest).
void RegisterManifestScreens();

} // namespace despatchly::manifests
