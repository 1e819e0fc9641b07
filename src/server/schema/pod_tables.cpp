// The dummy proof-of-delivery records of every monthly database: one row per
// dummy POD saved at the station. No key: the slip and the report find a
// record by origin and consignment number.

#include "server/schema/catalog.h"

namespace despatchly::server {

void declarePodTables(Catalog& catalog) {
    catalog.add(Table{"DummyPOD",
                      DatabaseKind::Monthly,
                      {dateColumn("PodDate"), textColumn("Origin", 3), bigintColumn("ConsignmentNo"),
                       textColumn("FromAddress1", 30), textColumn("FromAddress2", 30), textColumn("FromAddress3", 30),
                       textColumn("ToAddress1", 30), textColumn("ToAddress2", 30), textColumn("ToAddress3", 30),
                       textColumn("CreateUser", 30), dateTimeColumn("CreateDate"), decimalColumn("Weight", 18, 3),
                       textColumn("NoOfPcs", 20), textColumn("MACHINEID", 50), textColumn("BranchCode", 15)},
                      {},
                      {},
                      {{"Origin", "ConsignmentNo"}, {"PodDate"}}});
}

} // namespace despatchly::server
