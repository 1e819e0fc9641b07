#pragma once

// The demo's counter work that an operator does on the screens themselves:
// each is opened through its menu command on the logged-in program and
// typed as its operator types, so its rows are written by the screen's own
// statements. The PC's clock stands at the day worked.

#include "platform/db/value.h"
#include "platform/ui/clock.h"

#include <cstdint>
#include <string>
#include <vector>

namespace despatchly::app {

class DemoProgram;

struct DemoConsignment {
    std::string origin;
    std::int64_t number;
};

// The PC's clock, and the server's the program's connections read, at the
// moment `worked`.
void SetDemoClock(DemoProgram& program, const ui::LocalTime& worked);
// The clocks back at the PC's own time.
void ResetDemoClock(DemoProgram& program);

// Dummy POD > "&Dummy POD": one auto-numbered dummy POD each, with its slip.
struct DemoDummyPod {
    std::string origin;  // letters
    std::string sender;
};
void EnterDummyPods(DemoProgram& program, const std::vector<DemoDummyPod>& pods);

// Manifest receiver entry: each manifest of the day handed over from one
// employee (barcode) to another.
void EnterManifestHandOvers(DemoProgram& program, const std::vector<std::int64_t>& manifests,
                            const std::string& givenBy, const std::string& receivedBy);

// Mobile No Entry (a main office's): the consignee's mobile number of each
// undelivered consignment, put on its run sheet line.
struct DemoMobileNo {
    DemoConsignment consignment;
    std::string mobile;
};
void EnterMobileNumbers(DemoProgram& program, const std::vector<DemoMobileNo>& numbers);

// Post Card Entry: a card for each consignment, with the non-delivery
// reason's name.
struct DemoPostCard {
    DemoConsignment consignment;
    std::string reasonName;
};
void EnterPostCards(DemoProgram& program, const std::vector<DemoPostCard>& cards, const std::string& branch);

// Return POD Check Entry: the POD slips of a run sheet of the day scanned
// back, reason by reason in the order given (the undelivered ones first),
// with the last delivery time.
struct DemoReturnPods {
    std::string reason;
    std::vector<DemoConsignment> lines;
};
void EnterReturnPods(DemoProgram& program, std::int64_t runsheetNo, const std::vector<DemoReturnPods>& slips,
                     int lastDeliveryHour);

// Return POD Entry - Consign No. Check Runsheet (the older entry, opened by
// its command): POD slips of a run sheet of the day scanned into the return
// POD master under the branch's first delivery area.
struct DemoPodCheck {
    std::string branch;
    std::string staffName;
    std::int64_t runsheetNo;
    std::vector<DemoConsignment> lines;
};
void EnterReturnPodChecks(DemoProgram& program, const DemoPodCheck& check);

// Delivery Expense Invoice Generate: the delivered incoming consignments of
// the period shown for every origin to bill, and their GST cargo invoices
// created, one per origin.
void CreateDeliveryInvoices(DemoProgram& program, const db::DateTime& from, const db::DateTime& to);

// Cargo Master: a branch's rate type "Local" with its delivery, service and
// transport rates.
struct DemoCargoRates {
    std::string branch;
    std::string delivery, service, transport;
};
void EnterCargoRates(DemoProgram& program, const std::vector<DemoCargoRates>& branches);

// Cargo Amount Calculation: the cargo delivered on `day` at the local rates
// loaded, all of it selected and saved into the cargo register.
void CalculateCargo(DemoProgram& program, const db::DateTime& day);

// OTC weight Upload: the OTC's workbook of the day's parcels with their
// pieces and weights, read and saved; each line must be saved.
struct DemoOtcLine {
    DemoConsignment consignment;
    int pieces;
    std::string weight;
};
void UploadOtcWeights(DemoProgram& program, const db::DateTime& day, const std::vector<DemoOtcLine>& lines);

} // namespace despatchly::app
