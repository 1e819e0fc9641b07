#pragma once

// Registers the run sheet report screens with the screen registry under
// their form names; the program calls it once at start.

namespace despatchly::reports {

void RegisterRunsheetReportScreens();

} // namespace despatchly::reports
