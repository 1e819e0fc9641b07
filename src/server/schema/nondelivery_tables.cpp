// The non-delivery register of every monthly database: one row per action on
// an undelivered consignment (a normal non-delivery, a reminder, a return to
// origin or a misroute), keyed by the reference number the server hands out.

#include "server/schema/catalog.h"

namespace despatchly::server {

void declareNonDeliveryTables(Catalog& catalog) {
    // Destination and FDestination hold station names (CityMaster.CityName);
    // the address lines hold what a run sheet line holds.
    catalog.add(Table{"tab_NonDelivery",
                      DatabaseKind::Monthly,
                      {bigintColumn("ReferenceNo").required(), dateColumn("NDDate"), bigintColumn("ConsignNo"),
                       textColumn("Destination", 50), textColumn("BranchCode", 15), dateColumn("BookingDate"),
                       textColumn("FromAddr1", 60), textColumn("FromAddr2", 60), textColumn("FromAddr3", 60),
                       textColumn("FromAddr4", 60), textColumn("ToAddr1", 60), textColumn("ToAddr2", 60),
                       textColumn("ToAddr3", 60), textColumn("ToAddr4", 60), textColumn("ReasonCode", 10),
                       textColumn("Remarks1", 100), textColumn("Remarks2", 100), textColumn("Status", 20),
                       integerColumn("RemainderNo"), textColumn("FDestination", 50), textColumn("CreateUser", 30),
                       dateTimeColumn("CreateDate"), textColumn("ModiUser", 30), dateTimeColumn("ModiDate"),
                       decimalColumn("Weight", 18, 3).defaultsTo("0"), integerColumn("NoOfPcs"),
                       dateTimeColumn("EntryDate")},
                      {"ReferenceNo"},
                      {},
                      {{"NDDate"}, {"ConsignNo"}}});

    // The period report's counts (NonDelivery): one row per reason or per
    // branch, and one per action of the consignment-wise kind, each run's
    // rows its own.
    catalog.addWorkTable(Table{"NonDelivery_temp",
                      DatabaseKind::Monthly,
                      {textColumn("PCName", 50).required(), textColumn("Code", 15), textColumn("Name", 60),
                       bigintColumn("Locals"), bigintColumn("Others"), bigintColumn("NonDelivery")},
                      {},
                      {},
                      {{"RunKey"}}});
    catalog.addWorkTable(Table{"NonDeliveryCosignment_temp",
                      DatabaseKind::Monthly,
                      {textColumn("PCName", 50).required(), textColumn("Code", 15), textColumn("Name", 60),
                       textColumn("Orgin", 10), textColumn("Consignment", 20), textColumn("Reason", 10)},
                      {},
                      {},
                      {{"RunKey"}}});

    // PCs storing a reminder take turns on this row, so the duplicate test
    // and the insert of one date, consignment and origin never race.
    catalog.add(Table{"tab_NonDeliveryLock",
                      DatabaseKind::Monthly,
                      {textColumn("LockName", 30).required(), bigintColumn("Taken").required().defaultsTo("0")},
                      {"LockName"},
                      {}});
}

} // namespace despatchly::server
