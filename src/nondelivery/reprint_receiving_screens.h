#pragma once

namespace despatchly::nondelivery {

// Registers the letter reprints, the misroute covering letters, the
// main-office receiving window and the branch non-delivery documents report
// with the shell's screen registry.
void RegisterReprintAndReceivingScreens();

} // namespace despatchly::nondelivery
