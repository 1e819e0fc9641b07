#pragma once

// The run sheet closing screens this build has, by their form names.

namespace despatchly::runsheet {

// Registers frmDRS_TimeEntry and frmDRSEntry with the screen registry.
void RegisterClosingScreens();

} // namespace despatchly::runsheet
