#pragma once

// The cash-on-delivery screens in the shell's screen registry.

namespace despatchly::cod {

void RegisterCodScreens();

} // namespace despatchly::cod
