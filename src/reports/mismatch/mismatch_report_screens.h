#pragma once

namespace despatchly::reports {

// Registers the mismatch report screens under their form names.
void RegisterMismatchReportScreens();

} // namespace despatchly::reports
