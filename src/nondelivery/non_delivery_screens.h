#pragma once

namespace despatchly::nondelivery {

// Registers the non-delivery screens with the shell's screen registry.
void RegisterNonDeliveryScreens();

} // namespace despatchly::nondelivery
