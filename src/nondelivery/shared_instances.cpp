/*
 * Keeps one instance of each record access class in a file-level pointer, made on demand and
 * dropped by the function registered for program close.
 */
#include "nondelivery/shared_instances.h"

#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "shell/startup.h"

#include <memory>

namespace despatchly::nondelivery {

namespace {

std::unique_ptr<clsMaster> masterInstance;
std::unique_ptr<clsNonDelivery> nonDeliveryInstance;

template <class T>
T& created(std::unique_ptr<T>& slot) {
    if (!slot) {
        // The static is one per T, so a class registers the close once, however often its slot is
        // filled.
        static const bool registered = [] {
            shell::AtProgramClose(CloseRecordAccessInstances);
            return true;
        }();
        (void)registered;
        slot = std::make_unique<T>();
    }
    return *slot;
}

} // namespace

clsMaster& gMaster() { return created(masterInstance); }
clsNonDelivery& gNonDelivery() { return created(nonDeliveryInstance); }

void CloseRecordAccessInstances() {
    masterInstance.reset();
    nonDeliveryInstance.reset();
}

} // namespace despatchly::nondelivery
