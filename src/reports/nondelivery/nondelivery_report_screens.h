#pragma once

// Registers the non-delivery report screens with the screen registry under
// their form names; the program calls it once at start.

namespace despatchly::reports {

void RegisterNonDeliveryReportScreens();

} // namespace despatchly::reports
