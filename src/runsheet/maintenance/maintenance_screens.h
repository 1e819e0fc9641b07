#pragma once

// The run sheet maintenance screens this build has, by their form names.

namespace despatchly::runsheet {

// Registers the run sheet maintenance screens (frmRunsheetDelete,
// frmEditRunsheet, frmRunsheetEdit, frmRunsheetAdd, frmConsignmentMove and
// frmRunsheetCancel) with the screen registry.
void RegisterMaintenanceScreens();

} // namespace despatchly::runsheet
