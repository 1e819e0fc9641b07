#pragma once

// The laser layout of a "ScannerParty" run sheet: the lines of other
// stations, then the home station's, grouped by consignee, with group and
// pass footers, under the page header; pages break on a budget of line
// units.

#include "runsheet/print/laser_job.h"

namespace despatchly::runsheet {

LaserJobOutcome PrintPartyRunsheetLaser(const LaserJobPlace& place, const LaserRunsheet& runsheet);

} // namespace despatchly::runsheet
