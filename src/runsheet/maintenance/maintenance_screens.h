#pragma once

// The run sheet maintenance screens this build has, by their form names.

namespace despatchly::runsheet {

// Registers frmRunsheetDelete, frmEditRunsheet, frmRunsheetEdit,
// frmRunsheetAdd and frmRunsheetCancel with the screen registry.
void RegisterMaintenanceScreens();

} // namespace despatchly::runsheet
