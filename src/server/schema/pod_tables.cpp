// The proof-of-delivery records of every monthly database: the dummy PODs
// saved at the station (no key: the slip and the report find a record by
// origin and consignment number), the return-POD header of each delivery run
// sheet that came back, the lines of the older return-POD entry with their
// locks, and the areas whose lines need no barcode DRS number.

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

    // One row per returned DRS, found by its number; inserted once, never
    // changed.
    catalog.add(Table{"tab_ReturnPODMaster",
                      DatabaseKind::Monthly,
                      {dateColumn("ReturnPODDate"), dateColumn("RunsheetDate"), textColumn("BranchCode", 50),
                       textColumn("StaffName", 50), textColumn("DlyAreaName", 50), integerColumn("TotDocs"),
                       integerColumn("RSNo"), textColumn("ManifestBy", 30), textColumn("MachineId", 50),
                       textColumn("CreateUser", 30), textColumn("CreateDate", 25), textColumn("LastDelvyTime", 20),
                       integerColumn("DelvyPoint")},
                      {},
                      {},
                      {{"RSNo"}}});

    // One line per consignment whose proof came back on a return date,
    // numbered within its run sheet, return date and delivery area.
    catalog.add(Table{"ReturnPOD",
                      DatabaseKind::Monthly,
                      {dateColumn("ReturnDate"), textColumn("ManifestBy", 30), integerColumn("DelyId"),
                       textColumn("StaffName", 50), textColumn("RunAreaCode", 10), integerColumn("TotalDocs"),
                       textColumn("Origin", 3), bigintColumn("RunSheetNo"), bigintColumn("ConsignmentNo"),
                       integerColumn("SerialNo"), textColumn("EntryTime", 8), textColumn("MachineId", 50),
                       textColumn("CreateUser", 30), dateTimeColumn("CreateDate")},
                      {},
                      {},
                      {{"ReturnDate", "Origin", "ConsignmentNo"}, {"RunSheetNo", "ReturnDate", "DelyId"}, {"DelyId"}}});

    // One row per run sheet, return date and delivery area, and one per
    // return date: a scan, an edit or a delete of the older return-POD
    // lines takes them first, so two PCs neither give one serial twice nor
    // record one consignment twice on a date.
    catalog.add(Table{"ReturnPODLock",
                      DatabaseKind::Monthly,
                      {textColumn("LockName", 60).required(), bigintColumn("Taken").required().defaultsTo("0")},
                      {"LockName"},
                      {}});

    catalog.add(Table{"RUN_LED_EXCEPTION_AREA",
                      DatabaseKind::Monthly,
                      {textColumn("AreaCode", 10).required()},
                      {"AreaCode"},
                      {}});
}

} // namespace despatchly::server
