// The records of closing run sheets: the undelivered consignments scanned
// when a run sheet comes back, each consignment's return scan at the DRS
// entry, the per run sheet totals the DRS time entry checks against, and the
// logs of later reason and mobile number changes.

#include "server/schema/catalog.h"

namespace despatchly::server {

namespace {

constexpr DatabaseKind kMonthly = DatabaseKind::Monthly;

// Per saved run sheet: its branch, its lines and its last printed page.
constexpr const char* kRunsheetTotals =
    "SELECT m.RunsheetNo AS RUNSHEETNO, m.RunsheetDate AS RUNSHEETDATE, m.BranchCode AS BRANCHCODE, "
    "CAST((SELECT COUNT(*) FROM RunsheetDetails d WHERE d.RunsheetNo = m.RunsheetNo "
    "AND d.RunsheetDate = m.RunsheetDate) AS INTEGER) AS TOT_DOCS, "
    "(SELECT MAX(d.PageNo) FROM RunsheetDetails d WHERE d.RunsheetNo = m.RunsheetNo "
    "AND d.RunsheetDate = m.RunsheetDate) AS TOT_PAGES "
    "FROM RunsheetMaster m";

} // namespace

void declareClosingTables(Catalog& catalog) {
    // One row per undelivered consignment scanned at DRS-IN, by the code as
    // scanned; the key keeps two PCs from storing one scan twice.
    catalog.add(Table{"tbl_DRS_TIME_NON_DELVY_CONNO",
                      kMonthly,
                      {dateColumn("DRS_DATE").required(), integerColumn("RS_NO").required(),
                       textColumn("CONSIGNMENTNO", 20).required(), integerColumn("CANCELSTATUS").defaultsTo("0"),
                       integerColumn("SCAN_STATUS").defaultsTo("0"), textColumn("CREATEUSER", 30),
                       dateTimeColumn("CREATEDATE"), textColumn("CREATEMACHINE", 50), textColumn("MODIUSER", 30),
                       dateTimeColumn("MODIDATE"), textColumn("MODIMACHINE", 50)},
                      {"DRS_DATE", "RS_NO", "CONSIGNMENTNO"},
                      {}});

    // The first return scan of each consignment of a run sheet date.
    catalog.add(Table{"tbl_DRS_Entry",
                      kMonthly,
                      {dateColumn("EntryDate"), dateColumn("RunsheetDate").required(), integerColumn("RunsheetNo"),
                       textColumn("Origin", 10).required(), bigintColumn("ConsignmentNo").required(),
                       textColumn("Received_By", 50), integerColumn("TotNoDocs"), textColumn("Reason", 10),
                       dateTimeColumn("DRS_ScanTime")},
                      {"RunsheetDate", "Origin", "ConsignmentNo"},
                      {}});

    catalog.add(View{"VW_RUNSHEET_DETAILS", kMonthly, kRunsheetTotals});

    // The log of reason changes of run sheet lines; the last three columns
    // are left empty by the reason update.
    catalog.add(Table{"tbl_ND_Reason_Update",
                      kMonthly,
                      {dateColumn("TRAN_DATE"), textColumn("BRANCHCODE", 15), integerColumn("DRS_NO"),
                       textColumn("CONSIGNMENTNO", 20), textColumn("OLD_REASONCODE", 10),
                       textColumn("NEW_REASONCODE", 10), textColumn("CREATE_USER", 30), dateTimeColumn("CREATE_DATE"),
                       textColumn("CREATE_MACHINE", 50), textColumn("MODI_USER", 30), dateTimeColumn("MODI_DATE"),
                       textColumn("MODI_MACHINE", 50)},
                      {},
                      {}});

    // The log of consignees' mobile numbers recorded for undelivered lines.
    catalog.add(Table{"TBL_ND_MOBILE_UPDATE",
                      kMonthly,
                      {dateColumn("TRAN_DATE"), integerColumn("DRS_NO"), textColumn("CONSIGNMENTNO", 20),
                       textColumn("MOBILE_NO", 20), textColumn("CREATE_USER", 30), dateTimeColumn("CREATE_DATE"),
                       textColumn("CREATE_MACHINE", 50)},
                      {},
                      {}});
}

} // namespace despatchly::server
