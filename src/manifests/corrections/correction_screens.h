#pragma once

namespace despatchly::manifests {

// Registers the screens that correct and complete scanned manifests: the
// consignment weight change, the weight-update areas, the manifest receiver
// entry and the OTC weight upload.
void RegisterManifestCorrectionScreens();

} // namespace despatchly::manifests
