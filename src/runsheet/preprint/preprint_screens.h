#pragma once

// The pre-printed stationery screens this build has, by their form names.

namespace despatchly::runsheet {

// Registers frmRSPrint, frmRunsheetBarCode, frmBarCode_Scan and
// frmMissingNoEntry with the screen registry.
void RegisterPreprintScreens();

} // namespace despatchly::runsheet
