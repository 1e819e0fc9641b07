#pragma once

// The laser layout of a "Scanner" run sheet: the lines of other stations,
// then the home station's, 13 lines a page under the page header, each
// pass closed by its summary and signature block.

#include "runsheet/print/laser_job.h"

namespace despatchly::runsheet {

LaserJobOutcome PrintScannerRunsheetLaser(const LaserJobPlace& place, const LaserRunsheet& runsheet);

} // namespace despatchly::runsheet
