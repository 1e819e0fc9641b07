#pragma once

// The run sheet entry screens this build has, by their form names. The main
// window's items set the load number and the mode (and the pickup-centre
// flag or the party type) and open their screen modal.

namespace despatchly::runsheet {

// Registers frmScannerRunSheet, frmScannerParty, frmScannerManualRunSheet,
// frmComputerRunSheet, frmManualRunSheet and frmPickupRunsheet with the
// screen registry.
void RegisterRunsheetEntryScreens();

} // namespace despatchly::runsheet
