#pragma once

// The laser layout of a "COD" run sheet: every line in serial order,
// grouped by consignee with each group's count and amount, under the COD
// page header; pages break on a budget of line units, and the last page
// ends with the run sheet's totals and the signature line.

#include "runsheet/print/laser_job.h"

namespace despatchly::runsheet {

LaserJobOutcome PrintCodRunsheetLaser(const LaserJobPlace& place, const LaserRunsheet& runsheet);

} // namespace despatchly::runsheet
