#pragma once

// The shared instances gMaster and gNonDelivery (declared with their
// classes): each created on first use (a failed creation leaves none, so the
// next use tries again), kept until the program ends, and closed then.

namespace despatchly::nondelivery {

// Drops both instances; their connections close, errors ignored.
void CloseRecordAccessInstances();

} // namespace despatchly::nondelivery
