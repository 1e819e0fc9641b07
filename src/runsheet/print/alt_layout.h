#pragma once

// The alternative laser layout of a run sheet: the other stations' lines,
// then the home station's on a page of their own, in "Courier New" with
// consignee groups shown by "--do--", each group closed by its COD amount
// (other stations) and its document count under a dashed rule; pages break
// where the paper is full. Every line printed gets its page data, and a
// reprinted line is to be transferred again.

#include "runsheet/print/laser_job.h"

namespace despatchly::runsheet {

LaserJobOutcome PrintAltRunsheetLaser(const LaserJobPlace& place, const LaserRunsheet& runsheet);

} // namespace despatchly::runsheet
